#pragma once
#include <array>
#include <optional>
#include <utility>

#include "engine/display/Image.h"
#include "engine/render/TextureAtlas.h"
#include "game/core/CharacterLook.h"
#include "game/core/MyMovie.h"
#include "game/pages/look/CutHair.h"
#include "game/pages/look/LayerSlot.h"
#include "game/pages/look/LookTables.h"

namespace game {

// The pictures a page loaded for the face layers.
struct FaceTextures {
  engine::TextureAtlasPtr cheek, eyeshadow, eyeLeft, eyeRight, lash;
  engine::TexturePtr mouth;
};

// The nine face layers, bottom to top.
struct FaceLayers {
  engine::ImagePtr cheekL, cheekR, mouth, eshadowL, eshadowR;
  MyMoviePtr eyeL, eyeR, lashL, lashR;
};

// The tinted pictures a page loaded for the stored hair: the named style's,
// or the free cut's two atlases.
struct HairTextures {
  engine::TexturePtr namedStyle;
  engine::TextureAtlasPtr cutHead, cutSide;
};

// Where a page shows the stored hair.
struct HairPlacement {
  engine::Point cutGroupAt;
  double cutGroupScale = 1;
  engine::Point namedStyleAt;
  double namedStyleScale = 1;
};

// The stored hair as drawn: a named style's picture, or the free cut.
struct StoredHair {
  engine::ImagePtr namedStyle;
  std::optional<CutHair> cut;
};

// Nails, stickers and rings by finger; no sticker or ring where the value is 0.
struct HandLayers {
  std::array<engine::ImagePtr, 10> nails, stickers, rings;
};

enum class Bracelet { First, Second };  // first shows bracelet[1], second bracelet[0]

// Turns one character's stored look into display objects. It reads the look
// each time it builds and never writes it; the objects belong to the page
// that asked for them. A page gives the face positions and layer scale it
// draws at (the standard tables at 0.55 unless told), and for every call the
// slot its layers go into; left layers go before right ones. A frame missing
// from an atlas makes a layer that draws nothing.
class LookRenderer {
 public:
  LookRenderer(const CharacterLook& look, int character);
  LookRenderer(const CharacterLook& look, int character, const look::FacePositions& face, double layerScale);

  std::pair<engine::ImagePtr, engine::ImagePtr> addCheeks(const engine::TextureAtlas* atlas, LayerSlot& slot) const;
  engine::ImagePtr addMouth(const engine::TexturePtr& texture, LayerSlot& slot) const;
  std::pair<engine::ImagePtr, engine::ImagePtr> addEyeshadow(const engine::TextureAtlas* atlas, LayerSlot& slot) const;
  // Looping clips at 20 frames per second, playing from frame 0.
  std::pair<MyMoviePtr, MyMoviePtr> addEyes(const engine::TextureAtlas* left, const engine::TextureAtlas* right,
                                            LayerSlot& slot) const;
  std::pair<MyMoviePtr, MyMoviePtr> addLashes(const engine::TextureAtlas* atlas, LayerSlot& slot) const;
  // Cheeks, mouth, eyeshadow, eyes and lashes, in that order.
  FaceLayers addFace(const FaceTextures& textures, LayerSlot& slot) const;

  // The named style's picture, or the free cut's group with the cut levels shown.
  StoredHair addHair(const HairTextures& textures, const HairPlacement& placement, LayerSlot& slot) const;

  // The ten fingers at the standard hand tables, finger by finger: nail, then sticker, then ring.
  HandLayers addFingers(const engine::TextureAtlas* nails, const engine::TextureAtlas* decorations,
                        LayerSlot& slot) const;
  // Null (and nothing added) when that bracelet's value is 0.
  engine::ImagePtr addBracelet(Bracelet which, const engine::TextureAtlas* decorations, LayerSlot& slot) const;

 private:
  engine::ImagePtr addLayer(engine::TexturePtr texture, const char* name, engine::Point at, LayerSlot& slot) const;
  MyMoviePtr addClip(const engine::TextureAtlas* atlas, const std::string& prefix, const char* name, engine::Point at,
                     LayerSlot& slot) const;

  const CharacterLook* look_;
  int character_;
  const look::FacePositions* face_;
  double layerScale_;
};

// Places a hand picture by a table row: scale in percent, mirrored by the
// direction, turned by the angle.
void placeByHandRow(engine::DisplayObject& picture, const look::HandRow& row);

}  // namespace game
