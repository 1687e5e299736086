// The scenario script reader on any text: a script it takes has only finite
// numbers in range.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/script/ScenarioScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  const auto script = game::ScenarioScript::parse(std::string(reinterpret_cast<const char*>(data), size), error);
  if (!script) return 0;
  for (const auto& step : script->steps) {
    for (const double number : step.numbers) {
      if (!std::isfinite(number) || std::fabs(number) > 1e9) __builtin_trap();
    }
  }
  return 0;
}
