// assetFace/: the face layers of both characters, drawn in close-up units and
// cut into frames whose corners lie where the makeup page puts them.
#include <array>

#include "game/layout/FaceLayers.h"
#include "tools/artgen/Character.h"
#include "tools/artgen/Folders.h"
#include "tools/artgen/Palettes.h"

namespace artgen {
namespace {

// Shared by the eye and lash clips, which both pass the frame number to eyeOpenness; equal lengths
// keep lids and lashes in step.
constexpr int kEyeFrames = 33;

// The corners come from the game's own layout table, so the art is cut where that table places
// each layer.
const game::layout::FaceLayers& layersOf(Who who) { return game::layout::closeUpLayers(characterNumber(who)); }

// The eye frames of one character.
struct EyeFrame {
  int width, height;
};
EyeFrame eyeFrameOf(Who who) { return who == Who::Tivana ? EyeFrame{124, 132} : EyeFrame{116, 124}; }

// Lash frames are taller than the lash itself so that the lashes of a shut
// eye, which hang lower, stay inside the frame.
constexpr int kLashWidth = 200;
constexpr int kLashHeight = 170;

// A close-up drawing cut out at a layer's corner.
template <typename Fn>
Draw atCorner(Point corner, Fn draw) {
  // Corner and drawing are copied into the result, so it can be run after this call returns.
  // Whatever the drawing itself captured by reference must still live by then.
  return [corner, draw](Canvas& c) {
    enterCloseUp(c, corner);
    draw(c);
  };
}

// Value 1 is the character's own iris; 2 to 11 select strip items 0 to 9, so value 4 takes
// lensColours()[2]. Smaller values would index before the array.
Colour irisFor(Who who, int eyeValue) {
  return eyeValue == 1 ? lookOf(who).iris : lensColours()[eyeValue - 2];
}

void addEyes(Catalog& catalog, Who who, const std::string& stem) {
  const game::layout::FaceLayers& layers = layersOf(who);
  const EyeFrame frame = eyeFrameOf(who);
  // One atlas for each eye value. The clip names are the same in all of them, so the colour is
  // told by the file name alone.
  for (int v = 1; v <= 11; ++v) {
    const Colour iris = irisFor(who, v);
    AtlasEntry& atlas = catalog.atlas(stem + "Eye" + std::to_string(v) + ".png");
    for (Side side : {Side::Left, Side::Right}) {
      const Point corner = side == Side::Left ? layers.eyeL : layers.eyeR;
      atlas.clip(side == Side::Left ? "EyeLAll" : "EyeRAll", kEyeFrames, frame.width, frame.height,
                 [who, side, iris, corner](Canvas& c, int frame, int) {
                   // The openness depends on the frame number, known only while drawing, so the
                   // cut-out is built here and run at once. That is why capturing by reference is
                   // enough; the parameter frame hides the outer frame size.
                   atCorner(corner, [&](Canvas& cc) { drawEye(cc, who, side, eyeOpenness(frame), iris); })(c);
                 });
    }
  }
}

void addLashes(Catalog& catalog, Who who, const std::string& stem) {
  AtlasEntry& atlas = catalog.atlas(stem + "Lash.png");
  for (Side side : {Side::Left, Side::Right}) {
    for (int level = 1; level <= 4; ++level) {
      // The corner depends on the level as well as the side, so it is looked up anew for each
      // clip.
      const Point corner = layersOf(who).lashAt(side == Side::Left, level);
      atlas.clip(std::string(side == Side::Left ? "LashL" : "LashR") + std::to_string(level), kEyeFrames,
                 kLashWidth, kLashHeight, [who, side, level, corner](Canvas& c, int frame, int) {
                   atCorner(corner, [&](Canvas& cc) { drawLashes(cc, who, side, level, eyeOpenness(frame)); })(c);
                 });
    }
  }
}

// Eleven frames per side: 00 bare (transparent), then the ten strip colours.
void addMakeupLayer(Catalog& catalog, const std::string& path, const std::string& stem, int width, int height,
                    Point left, Point right, const std::array<Colour, 10>& colours,
                    void (*paint)(Canvas&, Side, const Colour&)) {
  AtlasEntry& atlas = catalog.atlas(path);
  for (Side side : {Side::Left, Side::Right}) {
    const Point corner = side == Side::Left ? left : right;
    for (int v = 0; v <= 10; ++v) {
      const std::string name = stem + (side == Side::Left ? "LAll" : "RAll") + twoDigits(v);
      // The colours are held by reference, so the array passed in must outlive the catalogue's
      // drawings; a temporary would not do. Frame 00 is still added though nothing is painted,
      // which keeps the numbering whole: frame 03 uses colours[2], the strip item for look value
      // 4.
      atlas.frame(name, width, height, atCorner(corner, [side, v, &colours, paint](Canvas& c) {
                    if (v > 0) paint(c, side, colours[v - 1]);
                  }));
    }
  }
}

void addMouths(Catalog& catalog, Who who, const std::string& stem) {
  const Point corner = layersOf(who).mouth;
  for (int v = 1; v <= 11; ++v) {
    // Numbered like the eyes, by look value with 1 as the natural colour, not like the makeup
    // frames, which start from a bare 00.
    const Colour lips = v == 1 ? lookOf(who).lips : lipstickColours()[v - 2];
    catalog.picture(stem + "Mouth" + std::to_string(v) + ".png", 70, 50,
                    atCorner(corner, [who, lips](Canvas& c) { drawMouth(c, who, lips); }));
  }
}

// addMakeupLayer takes a plain function pointer with no place for the character, so these two
// wrappers fix it. Blush needs none, as drawBlush does not ask for a character.
void paintTivanaShadow(Canvas& c, Side side, const Colour& colour) { drawEyeshadow(c, Who::Tivana, side, colour); }
void paintZuliShadow(Canvas& c, Side side, const Colour& colour) { drawEyeshadow(c, Who::Zuli, side, colour); }

}  // namespace

void addFaceArt(Catalog& catalog) {
  for (Who who : {Who::Tivana, Who::Zuli}) {
    // The zero before the number is literal text, so the names keep two digits only for character
    // numbers below 10.
    const std::string stem = "assetFace/cha0" + std::to_string(characterNumber(who));
    const game::layout::FaceLayers& layers = layersOf(who);
    addEyes(catalog, who, stem);
    addLashes(catalog, who, stem);
    addMakeupLayer(catalog, stem + "Cheek.png", "Cheek", 150, 120, layers.cheekL, layers.cheekR, blushColours(),
                   &drawBlush);
    addMakeupLayer(catalog, stem + "ES.png", "EyeShadow", 140, 130, layers.eshadowL, layers.eshadowR,
                   eyeshadowColours(), who == Who::Tivana ? &paintTivanaShadow : &paintZuliShadow);
    addMouths(catalog, who, stem);
  }
}

}  // namespace artgen
