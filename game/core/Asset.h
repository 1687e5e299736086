#pragma once
#include <pugixml.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace game {

// The catalogue of data built into the program: the atlas description of
// every atlas picture of the pack (looked up by names the pages compose at
// run time), the two particle configurations with their particle picture, and
// the bold caption font.
class Asset {
 public:
  // The name the caption's text field asks for to get the built-in font.
  static constexpr const char* kBoldFontName = "THSarabunNew";

  // True when a description of that name is built in.
  static bool has(const std::string& name);
  // A freshly parsed copy of the description; an unknown name logs one line
  // and gives an empty document.
  static std::unique_ptr<pugi::xml_document> description(const std::string& name);
  // The particle-designer text of "particleStar" or "particle"; an unknown
  // name logs one line and gives an empty text.
  static std::string particleConfig(const std::string& name);
  // The PNG file of the particle picture "texture".
  static const std::vector<uint8_t>& particleTexturePng();
  // The TrueType file of the bold caption font.
  static const std::vector<uint8_t>& boldFontData();
};

}  // namespace game
