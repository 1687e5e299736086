// The PNG reader on any bytes.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/bitmap/PngFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  (void)engine::decodePng(std::vector<uint8_t>(data, data + size));
  return 0;
}
