#pragma once
#include "tools/drawing/Canvas.h"

namespace artgen {

// The two playable characters. Every face and hair picture is drawn in
// close-up units, the scale at which the makeup page shows the face; other
// pages show the same drawing smaller.
enum class Who { Tivana = 1, Zuli = 2 };
// The character's own left (drawn on the screen's right) or right.
enum class Side { Left, Right };

struct CharacterLook {
  Colour skin;
  Colour skinShade;
  Colour iris;
  Colour brow;
  Colour lips;
  Point irisLeft;   // close-up centre of the left iris (screen right)
  Point irisRight;
  double eyeScale;  // Zuli's eyes are a little smaller and narrower
  double eyeTilt;   // how far the outer corner rises
  double chinY;
  double jawWidth;
};

const CharacterLook& lookOf(Who who);
int characterNumber(Who who);

// Close-up to page: page point = scale x close-up point + offset.
struct PageMap {
  double scale;
  Point offset;
};
inline constexpr PageMap kCloseUp{1, {0, 0}};
// Prepares the canvas of a picture whose top-left corner lies at `origin` on
// a page that shows the close-up through `map`, so that drawing may use
// close-up units.
void enterCloseUp(Canvas& canvas, Point origin, PageMap map = kCloseUp);

// How far open an eye is at each frame of the 33-frame eye and lash clips:
// open, closing from frame 17, shut at 24, open again at 32.
double eyeOpenness(int frame);

// Adds the outline of the character's face, chin to forehead, to the path.
void drawFaceOutline(Canvas& canvas, Who who);
// The bare head: face, ears, nose, brows and neck, no eyes, mouth or hair.
void drawHead(Canvas& canvas, Who who);
// An eye with the given iris colour, opened by 0 (shut: only the lid line) to 1.
void drawEye(Canvas& canvas, Who who, Side side, double openness, const Colour& iris);
// The upper lashes of an eye at a lash level 1..4, following the lid.
void drawLashes(Canvas& canvas, Who who, Side side, int level, double openness);
void drawMouth(Canvas& canvas, Who who, const Colour& lips);
void drawBlush(Canvas& canvas, Side side, const Colour& colour);
void drawEyeshadow(Canvas& canvas, Who who, Side side, const Colour& colour);
// A whole face with its own open eyes and lips: the pictures with no layers.
void drawFullFace(Canvas& canvas, Who who);
// Close-up height below the bottom of every screen on every page.
inline constexpr double kBelowEveryScreen = 2500;
// Shoulders and top in the given colours, from the neckline down to `bottom`.
void drawTop(Canvas& canvas, const Colour& colour, const Colour& trim, double bottom);
// The top the character wears in the salon, down past the bottom of the
// screen, and her bust in it with her own face.
void drawSalonTop(Canvas& canvas, Who who);
void drawBust(Canvas& canvas, Who who);

}  // namespace artgen
