#pragma once
#include <cstdint>
#include <span>
#include <string_view>

// The data compiled into the program from the art pack: made at build time by
// embedgen, read through game::Asset.
namespace game::data {

struct NamedText {
  std::string_view name;
  std::string_view text;
};

// Atlas descriptions under their lookup names, sorted by name.
std::span<const NamedText> atlasDescriptions();
// Particle-designer configurations, sorted by name.
std::span<const NamedText> particleConfigurations();
// The PNG file of the particle picture.
std::span<const uint8_t> particleTexturePng();
// The TrueType file of the bold caption font.
std::span<const uint8_t> boldFontTtf();

}  // namespace game::data
