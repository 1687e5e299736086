/*
 * Builds the clips of both hands from a stored look and turns them back into one. Nails are added
 * first and decorations second, and since each clip goes on top of the page, that order is also
 * the stacking. From then on the clips hold the state: the page changes frames and visibility, and
 * writeTo reads them out. The clip arrays stay empty until the add calls and are emptied again by
 * forget.
 */
#include "game/pages/nail/NailHands.h"

#include <algorithm>

#include "game/pages/nail/NailValue.h"

namespace game::nail {
namespace {

// The frames of a prefix, made up to `count` with blank ones when the picture
// did not load, so every stored value still has a frame to keep it and the
// look written back from the clips loses nothing.
std::vector<engine::TexturePtr> framesOf(const engine::TextureAtlas* atlas, const std::string& prefix, int count) {
  // A missing atlas counts as one with no frames: a nail clip then gets 63 blanks. Frames beyond
  // the count are kept.
  std::vector<engine::TexturePtr> frames = atlas ? atlas->getTextures(prefix) : std::vector<engine::TexturePtr>{};
  if (static_cast<int>(frames.size()) < count) {
    frames.resize(count, engine::Texture::empty(1, 1));
  }
  return frames;
}

MyMoviePtr makeClip(engine::Container& page, const engine::TextureAtlas* atlas, const std::string& prefix, int count,
                    const std::string& name, const ClipPlace& place) {
  auto clip = std::make_shared<MyMovie>(framesOf(atlas, prefix, count), NailHands::kFps, false);
  clip->setName(name);
  clip->setPosition(place.x, place.y);
  // A dir of -1 mirrors the picture: the first nail, scale 0.7425, gets scaleX -0.7425 while
  // scaleY stays positive.
  clip->setScaleX(place.scale * place.dir);
  clip->setScaleY(place.scale);
  clip->setRotation(place.angle * kDegree);
  page.addChild(clip);
  return clip;
}

}  // namespace

void NailHands::addNails(engine::Container& page, const engine::TextureAtlas* nails, const CharacterLook& look) {
  for (int i = 0; i < kFingers; ++i) {
    nails_[i] = makeClip(page, nails, isThumb(i) ? "nailThumb" : "nail", kLastNailValue + 1, "nail" + fingerName(i), kNailPlaces[i]);
    // A nail's value is its frame with no shift, so a stored value outside the range is pulled to
    // the nearest end: 70 becomes 62, -1 becomes 0.
    nails_[i]->setCurrentFrame(std::clamp(look.nail[i], 0, kLastNailValue));
  }
}

// Call after addNails, or the stickers end up beneath the nails. Within the call, stickers lie
// lowest, then bracelets, then rings.
void NailHands::addDecorations(engine::Container& page, const engine::TextureAtlas* decorations,
                               const CharacterLook& look) {
  for (int i = 0; i < kFingers; ++i) {
    stickers_[i] = makeClip(page, decorations, "sticker", kStickerItems, "sticker" + fingerName(i), stickerPlace(i));
    showDecoration(*stickers_[i], look.sticker[i]);
  }
  const char* sides[2] = {"braceletL", "braceletR"};
  for (int side = 0; side < 2; ++side) {
    bracelets_[side] = makeClip(page, decorations, "bracelet", kBraceletItems, sides[side], kBraceletPlaces[side]);
    showDecoration(*bracelets_[side], look.bracelet[side]);
  }
  for (int i = 0; i < kFingers; ++i) {
    rings_[i] = makeClip(page, decorations, "ring", kRingItems, "ring" + fingerName(i), kRingPlaces[i]);
    showDecoration(*rings_[i], look.ring[i]);
  }
}

// Only lets go of the pointers; the clips are not taken off the page here. Afterwards made() is
// false and the accessors must not be used.
void NailHands::forget() {
  nails_ = {};
  stickers_ = {};
  rings_ = {};
  bracelets_ = {};
}

// Needs both add calls done, since every clip is read. Other fields of the look are left as they
// were.
void NailHands::writeTo(CharacterLook& look) const {
  for (int i = 0; i < kFingers; ++i) {
    look.nail[i] = nails_[i]->currentFrame();
    look.ring[i] = decorationValue(*rings_[i]);
    look.sticker[i] = decorationValue(*stickers_[i]);
  }
  for (int side = 0; side < 2; ++side) look.bracelet[side] = decorationValue(*bracelets_[side]);
}

// Value 0 or less means nothing worn; value 4 shows frame 3.
void NailHands::showDecoration(MyMovie& clip, int value) {
  if (value <= 0) {
    clip.setCurrentFrame(0);
    clip.setVisible(false);
    return;
  }
  wear(clip, value - 1);
}

void NailHands::wear(MyMovie& clip, int frame) {
  clip.setCurrentFrame(frame);
  clip.setVisible(true);
}

// Visibility alone decides whether something is worn, so hiding a clip is enough to take a piece
// off, whatever frame it stays on. A visible frame 0 gives 1, which keeps the first item apart
// from none.
int NailHands::decorationValue(const MyMovie& clip) { return clip.visible() ? clip.currentFrame() + 1 : 0; }

}  // namespace game::nail
