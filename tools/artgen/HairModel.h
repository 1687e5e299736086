#pragma once
#include "engine/bitmap/ColorTransform.h"
#include "tools/artgen/Character.h"

namespace artgen {

// The six levels of a cut, as the look record keeps them: top cut 1..5, top
// slide 1..5, then cut and slide 1..6 of the character's right side (screen
// left) and of her left side (screen right). All 1 is the uncut hair.
struct CutLevels {
  int topCut = 1;
  int topSlide = 1;
  int rightCut = 1;
  int rightSlide = 1;
  int leftCut = 1;
  int leftSlide = 1;
};

// The levels that the game recognises as named style 1..24.
CutLevels levelsOfStyle(int style);

// The base hair colour "01": a mid brown that every tint row turns into a
// visibly different colour.
namespace hairColour {
inline constexpr Colour kBase = Colour::hex(0x8E5B3A);
inline constexpr Colour kLight = Colour::hex(0xB07C52);
inline constexpr Colour kDark = Colour::hex(0x6A4128);
inline constexpr Colour kLine = Colour::hex(0x55331F);
// The game's tint of hair colour "01".."07" (row colour - 1 of its colour
// table), which it lays over the base colour of every hair picture.
engine::ColorTransform tint(int colour);
}  // namespace hairColour

// Close-up heights where a side ends when cut to level 1..6 and where fringe
// piece 1..5 ends (piece 1 the longest).
double sideTip(int cutLevel);
double fringeTip(int piece);

// The pieces of the free cut, in close-up units. A side piece band k (1 the
// lowest) is full down to sideTip(k) and ends in strand points up to 24
// below it; frame 0..5 thins its strands. A
// fringe piece k ends at fringeTip(k); frame 0..3 thins it. The cap covers the
// crown and the tops of all pieces.
void drawSidePiece(Canvas& canvas, Side side, int piece, int frame);
void drawFringePiece(Canvas& canvas, int piece, int frame);
void drawCap(Canvas& canvas);
// The height of the top of the crown above x, where anything worn on the
// head rests (the cap's locks reach a little higher and dip a little lower).
double crownTopAt(double x);
// The whole free cut as the look renderer shows it for these levels.
void drawFreeCut(Canvas& canvas, const CutLevels& levels);

}  // namespace artgen
