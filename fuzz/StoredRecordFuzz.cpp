// The stored-record reader and the stored game's checks on whatever bytes a
// damaged or hostile file can hold.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/runtime/StoredRecord.h"
#include "game/core/MyShare.h"
#include "game/core/SharedState.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string folder = [] {
    const auto path = std::filesystem::temp_directory_path() / ("tivana-fuzz-" + std::to_string(::getpid()));
    engine::StoredRecord::setDataFolder(path.string());
    engine::setLogSink([](const std::string&) {});
    return path.string();
  }();
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder + "/root");
  std::ofstream(folder + "/root/salon.json", std::ios::binary).write(reinterpret_cast<const char*>(data), size);
  game::state() = game::SharedState{};
  game::MyShare::checks();
  return 0;
}
