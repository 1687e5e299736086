/*
 * Turns the numbers and strings stored in a character's look into the file paths, atlas frame
 * names and tint row used to draw it. File functions go through picture or atlas, which add the
 * folder and extension; frame functions join a kind, a side and a number. The code keeps no state,
 * and only hairTintRow reports bad input, with a log line.
 */
#include "game/pages/look/LookNames.h"

#include <charconv>
#include <cstdio>

#include "engine/core/Log.h"

namespace game::look {
namespace {

constexpr int kHairColours = 7;

const char* sideLetter(Side side) { return side == Side::Left ? "L" : "R"; }

// The zero is fixed text, so character 2 gives "cha02" and only single digits keep the two-digit
// form.
std::string face(int character) { return "cha0" + std::to_string(character); }

// A plain picture.
LookFile picture(const std::string& folder, const std::string& name) {
  return {folder + name + ".png", ""};
}

// An atlas picture: its description is named after the file.
LookFile atlas(const std::string& folder, const std::string& name) {
  return {folder + name + ".png", name + "XML"};
}

// Stored item values start at 1 while frames start at 0, so sticker 1 is "sticker0" and ring 1 is
// "ring00". Only 0 means no item.
std::optional<std::string> itemFrame(const std::string& kind, int value, bool twoDigitNumber) {
  if (value == 0) return std::nullopt;
  return kind + (twoDigitNumber ? twoDigits(value - 1) : std::to_string(value - 1));
}

}  // namespace

std::string twoDigits(int n) {
  // Room for any int: at most 11 characters with the sign, plus the closing zero.
  char digits[16];
  std::snprintf(digits, sizeof digits, "%02d", n);
  return digits;
}

std::string cheekFrame(Side side, int value) {
  return std::string("Cheek") + sideLetter(side) + "All" + twoDigits(value - 1);
}

std::string eyeshadowFrame(Side side, int value) {
  return std::string("EyeShadow") + sideLetter(side) + "All" + twoDigits(value - 1);
}

std::string eyeClipPrefix(Side side) { return std::string("Eye") + sideLetter(side) + "All"; }

std::string lashClipPrefix(Side side, int level) {
  return std::string("Lash") + sideLetter(side) + std::to_string(level);
}

std::string nailFrame(int value) { return "nail" + twoDigits(value); }
std::optional<std::string> stickerFrame(int value) { return itemFrame("sticker", value, false); }
std::optional<std::string> ringFrame(int value) { return itemFrame("ring", value, true); }
std::optional<std::string> braceletFrame(int value) { return itemFrame("bracelet", value, true); }

std::string sidePiecePrefix(Side side, int piece) {
  return std::string(side == Side::Left ? "hairLeft" : "hairRight") + std::to_string(piece) + "no";
}

std::string headPiecePrefix(int piece) { return "hairHead" + std::to_string(piece) + "no"; }

LookFile eyeFile(int character, int value) {
  return atlas("assetFace/", face(character) + "Eye" + std::to_string(value));
}
LookFile lashFile(int character) { return atlas("assetFace/", face(character) + "Lash"); }
LookFile cheekFile(int character) { return atlas("assetFace/", face(character) + "Cheek"); }
LookFile eyeshadowFile(int character) { return atlas("assetFace/", face(character) + "ES"); }
LookFile mouthFile(int character, int value) {
  return picture("assetFace/", face(character) + "Mouth" + std::to_string(value));
}
// The name is fixed to color01 for every hair colour; the stored colour reaches the picture as a
// tint row.
LookFile namedStyleFile(const std::string& style) { return picture("assetAllHair/", "hair" + style + "color01"); }
LookFile cutHairHeadFile() { return atlas("assetAllHair/", "hair00color01A"); }
LookFile cutHairSideFile() { return atlas("assetAllHair/", "hair00color01B"); }
LookFile nailFile() { return atlas("assetNail/", "nailAll"); }
LookFile decorationFile() { return atlas("assetNail/", "handDecorate"); }

bool isFreeCut(const CharacterLook& look) { return look.hair[0] == "00"; }

int hairTintRow(const CharacterLook& look) {
  const std::string& colour = look.hair[1];
  int number = 0;
  // The whole string must be a number from 1 to 7: "07" gives row 6, while "", "08" and "3x" are
  // logged and give row 0. from_chars reports no error for "3x", so the end pointer is checked
  // too.
  const auto [end, error] = std::from_chars(colour.data(), colour.data() + colour.size(), number);
  if (error != std::errc() || end != colour.data() + colour.size() || number < 1 || number > kHairColours) {
    engine::logLine("look: hair colour \"" + colour + "\" is not 01..07; drawn as 01");
    return 0;
  }
  return number - 1;
}

}  // namespace game::look
