#pragma once
#include <cstdint>
#include <string>

#include "engine/text/FontRegistry.h"

namespace engine {

enum class HAlign { Left = 0, Center = 1, Right = 2 };
enum class VAlign { Top = 0, Center = 1, Bottom = 2 };

// How a text field draws its text: font (by registered name), size in
// pixels, weight, colour (0xRRGGBB) and where the lines sit in the box.
struct TextFormat {
  std::string font = FontRegistry::kDefaultFamily;
  double size = 12;
  bool bold = false;
  uint32_t rgb = 0x000000;
  HAlign hAlign = HAlign::Center;
  VAlign vAlign = VAlign::Center;

  bool operator==(const TextFormat&) const = default;
};

}  // namespace engine
