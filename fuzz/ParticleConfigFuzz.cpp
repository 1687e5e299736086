// The particle configuration reader on any document.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "engine/particles/ParticleConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // A static initialiser, so the silent log sink is installed once, on the first input.
  static const bool quiet = (engine::setLogSink([](const std::string&) {}), true);
  (void)quiet;
  const auto config =
      engine::ParticleConfig::fromXml(std::string(reinterpret_cast<const char*>(data), size), "fuzz.pex");
  // Whatever the input, the particle limit must come out within 0 to 10000; any other value traps
  // and so counts as a crash.
  if (config.maxParticles < 0 || config.maxParticles > 10000) __builtin_trap();
  return 0;
}
