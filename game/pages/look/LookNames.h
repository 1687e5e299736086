#pragma once
#include <optional>
#include <string>

#include "game/core/CharacterLook.h"

namespace game::look {

// A side of the face or the hair, as the character sees it: her left is drawn
// on the screen's right.
enum class Side { Left, Right };

// n written with at least two digits ("07", "54").
std::string twoDigits(int n);

// Frames of the face atlases for a look value.
std::string cheekFrame(Side side, int value);      // "CheekLAll" + two digits of value - 1
std::string eyeshadowFrame(Side side, int value);  // "EyeShadowLAll" + two digits of value - 1
std::string eyeClipPrefix(Side side);              // "EyeLAll", "EyeRAll"
std::string lashClipPrefix(Side side, int level);  // "LashL" + level

// Frames of the hand atlases; the items give nothing for a value of 0 (none).
std::string nailFrame(int value);                    // "nail" + two digits of value
std::optional<std::string> stickerFrame(int value);  // "sticker" + (value - 1)
std::optional<std::string> ringFrame(int value);     // "ring" + two digits of value - 1
std::optional<std::string> braceletFrame(int value); // "bracelet" + two digits of value - 1

// Frames of the free-cut hair atlases; pieces are numbered from 1, the lowest.
std::string sidePiecePrefix(Side side, int piece);  // "hairLeft3no", "hairRight3no"
std::string headPiecePrefix(int piece);             // "hairHead2no"
inline constexpr const char* kCapFrame = "hairHead";

// A picture file of the look and the built-in description that makes it an
// atlas (empty for a plain picture).
struct LookFile {
  std::string path;
  std::string description;
  bool operator==(const LookFile&) const = default;
};
LookFile eyeFile(int character, int value);
LookFile lashFile(int character);
LookFile cheekFile(int character);
LookFile eyeshadowFile(int character);
LookFile mouthFile(int character, int value);
LookFile namedStyleFile(const std::string& style);
LookFile cutHairHeadFile();  // head pieces and the cap (atlas A)
LookFile cutHairSideFile();  // side pieces (atlas B)
LookFile nailFile();
LookFile decorationFile();  // stickers, rings and bracelets

// True for the free cut (style "00"), drawn from pieces.
bool isFreeCut(const CharacterLook& look);
// The colour-table row that tints the look's hair: colour "0k" is row k - 1.
int hairTintRow(const CharacterLook& look);

}  // namespace game::look
