// The stored-record reader and the stored game's checks on whatever bytes a
// damaged or hostile file can hold.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/runtime/StoredRecord.h"
#include "game/core/MyShare.h"
#include "game/core/SharedState.h"

// The same bytes stand in for all three records of the stored game, so that
// one input reaches the look, the guide and the start counter.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string folder = [] {
    const auto path = std::filesystem::temp_directory_path() / ("tivana-fuzz-" + std::to_string(::getpid()));
    engine::StoredRecord::setDataFolder(path.string());
    engine::setLogSink([](const std::string&) {});
    return path.string();
  }();
  static const std::vector<std::filesystem::path> files = {
      engine::StoredRecord("salon", engine::RecordLocation::Root).filePath(),
      engine::StoredRecord("salon/guide").filePath(), engine::StoredRecord("salon/playhavenNum").filePath()};
  std::filesystem::remove_all(folder);
  for (const auto& file : files) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), size);
  }
  game::state() = game::SharedState{};
  game::MyShare::checks();
  return 0;
}
