/*
 * Builds the face, hair and hand pictures of one character from the stored look and the textures a
 * page has loaded. Typically a look value gives a frame name, the frame is found in an atlas, and
 * the picture is placed from a position table and put into the caller's slot. Still face parts go
 * through addLayer, moving ones through addClip, and hand parts through handImage. The order of
 * calls is the order in which layers enter the slot, and addFace keeps it bottom to top.
 */
#include "game/pages/look/LookRenderer.h"

#include "game/pages/look/LookFrames.h"
#include "game/pages/look/LookNames.h"

namespace game {
namespace {

using look::Side;

constexpr double kFaceClipFps = 20;
constexpr double kPercent = 100;

engine::ImagePtr handImage(const engine::TextureAtlas* atlas, const std::string& frame, const std::string& name,
                           const look::HandRow& row, LayerSlot& slot) {
  auto image = std::make_shared<engine::Image>(look::lookFrame(atlas, frame));
  image->setName(name);
  placeByHandRow(*image, row);
  slot.put(image);
  return image;
}

}  // namespace

void placeByHandRow(engine::DisplayObject& picture, const look::HandRow& row) {
  picture.setPosition(row.x, row.y);
  // The sign of direction goes into the x scale only: 80 percent with direction -1 gives -0.8
  // across and 0.8 down, a mirrored picture of the same size.
  picture.setScaleX(row.scalePercent / kPercent * row.direction);
  picture.setScaleY(row.scalePercent / kPercent);
  picture.setRotation(row.degrees * look::kDegreesToRadians);
}

LookRenderer::LookRenderer(const CharacterLook& look, int character)
    : LookRenderer(look, character, look::standardFace(character), look::kLayerScale) {}

// Both references are kept as pointers, so the look and the face positions must outlive the
// renderer; a later change to the look shows in the next add call.
LookRenderer::LookRenderer(const CharacterLook& look, int character, const look::FacePositions& face,
                           double layerScale)
    : look_(&look), character_(character), face_(&face), layerScale_(layerScale) {}

engine::ImagePtr LookRenderer::addLayer(engine::TexturePtr texture, const char* name, engine::Point at,
                                        LayerSlot& slot) const {
  auto image = look::placed(std::make_shared<engine::Image>(std::move(texture)), name, at, layerScale_);
  slot.put(image);
  return image;
}

// The prefix picks a whole run of frames, where addLayer takes one finished texture.
MyMoviePtr LookRenderer::addClip(const engine::TextureAtlas* atlas, const std::string& prefix, const char* name,
                                 engine::Point at, LayerSlot& slot) const {
  auto clip = look::placed(std::make_shared<MyMovie>(look::lookClipFrames(atlas, prefix), kFaceClipFps, true), name,
                           at, layerScale_);
  slot.put(clip);
  clip->playMC();
  return clip;
}

std::pair<engine::ImagePtr, engine::ImagePtr> LookRenderer::addCheeks(const engine::TextureAtlas* atlas,
                                                                      LayerSlot& slot) const {
  auto left = addLayer(look::lookFrame(atlas, look::cheekFrame(Side::Left, look_->cheekl)), "cheekL", face_->cheekL, slot);
  auto right =
      addLayer(look::lookFrame(atlas, look::cheekFrame(Side::Right, look_->cheekr)), "cheekR", face_->cheekR, slot);
  return {left, right};
}

engine::ImagePtr LookRenderer::addMouth(const engine::TexturePtr& texture, LayerSlot& slot) const {
  return addLayer(texture, "mouth", face_->mouth, slot);
}

std::pair<engine::ImagePtr, engine::ImagePtr> LookRenderer::addEyeshadow(const engine::TextureAtlas* atlas,
                                                                         LayerSlot& slot) const {
  auto left = addLayer(look::lookFrame(atlas, look::eyeshadowFrame(Side::Left, look_->eshadowl)), "eshadowL",
                       face_->eshadowL, slot);
  auto right = addLayer(look::lookFrame(atlas, look::eyeshadowFrame(Side::Right, look_->eshadowr)), "eshadowR",
                        face_->eshadowR, slot);
  return {left, right};
}

std::pair<MyMoviePtr, MyMoviePtr> LookRenderer::addEyes(const engine::TextureAtlas* left,
                                                        const engine::TextureAtlas* right, LayerSlot& slot) const {
  auto eyeL = addClip(left, look::eyeClipPrefix(Side::Left), "eyeL", face_->eyeL, slot);
  auto eyeR = addClip(right, look::eyeClipPrefix(Side::Right), "eyeR", face_->eyeR, slot);
  return {eyeL, eyeR};
}

std::pair<MyMoviePtr, MyMoviePtr> LookRenderer::addLashes(const engine::TextureAtlas* atlas, LayerSlot& slot) const {
  // The level chooses both the frames and the place: level 3 on the left asks for "LashL3" and for
  // the position of that level, so both must come from the same value.
  auto lashL = addClip(atlas, look::lashClipPrefix(Side::Left, look_->lashl), "lashL",
                       face_->lash(Side::Left, look_->lashl), slot);
  auto lashR = addClip(atlas, look::lashClipPrefix(Side::Right, look_->lashr), "lashR",
                       face_->lash(Side::Right, look_->lashr), slot);
  return {lashL, lashR};
}

FaceLayers LookRenderer::addFace(const FaceTextures& textures, LayerSlot& slot) const {
  FaceLayers layers;
  // This order is the stacking order, with the cheeks at the bottom and the lashes over the eyes.
  // Each layer enters the slot as it is made, so moving a line changes the picture.
  std::tie(layers.cheekL, layers.cheekR) = addCheeks(textures.cheek.get(), slot);
  layers.mouth = addMouth(textures.mouth, slot);
  std::tie(layers.eshadowL, layers.eshadowR) = addEyeshadow(textures.eyeshadow.get(), slot);
  std::tie(layers.eyeL, layers.eyeR) = addEyes(textures.eyeLeft.get(), textures.eyeRight.get(), slot);
  std::tie(layers.lashL, layers.lashR) = addLashes(textures.lash.get(), slot);
  return layers;
}

StoredHair LookRenderer::addHair(const HairTextures& textures, const HairPlacement& placement, LayerSlot& slot) const {
  StoredHair hair;
  // One member of StoredHair is filled: here the picture, with cut left empty; further down the
  // cut, with namedStyle left null. Callers can test which one they got.
  if (!look::isFreeCut(*look_)) {
    hair.namedStyle = look::placed(std::make_shared<engine::Image>(textures.namedStyle), "hairStyle",
                                   placement.namedStyleAt, placement.namedStyleScale);
    slot.put(hair.namedStyle);
    return hair;
  }
  hair.cut = buildCutHair(textures.cutHead.get(), textures.cutSide.get());
  // The levels act on the pieces; place and scale act on the whole group, so the pieces keep their
  // positions relative to each other.
  applyCutLevels(*hair.cut, look_->hair2);
  hair.cut->group->setPosition(placement.cutGroupAt.x, placement.cutGroupAt.y);
  hair.cut->group->setScale(placement.cutGroupScale);
  slot.put(hair.cut->group);
  return hair;
}

HandLayers LookRenderer::addFingers(const engine::TextureAtlas* nails, const engine::TextureAtlas* decorations,
                                    LayerSlot& slot) const {
  const look::HandTable& table = look::standardHands(character_);
  HandLayers hands;
  for (size_t i = 0; i < hands.nails.size(); ++i) {
    const std::string number = std::to_string(i + 1);
    // Each finger gets a nail, even for value 0, which asks for "nail00". A nail value is used as
    // it stands, while sticker 3 asks for "sticker2". A sticker takes its nail's row so that it
    // lies on the nail, and absent items stay null in the arrays.
    hands.nails[i] = handImage(nails, look::nailFrame(look_->nail[i]), "nail" + number, table.nails[i], slot);
    if (auto sticker = look::stickerFrame(look_->sticker[i])) {
      hands.stickers[i] = handImage(decorations, *sticker, "sticker" + number, table.nails[i], slot);
    }
    if (auto ring = look::ringFrame(look_->ring[i])) {
      hands.rings[i] = handImage(decorations, *ring, "ring" + number, table.rings[i], slot);
    }
  }
  return hands;
}

engine::ImagePtr LookRenderer::addBracelet(Bracelet which, const engine::TextureAtlas* decorations,
                                           LayerSlot& slot) const {
  const look::HandTable& table = look::standardHands(character_);
  const bool first = which == Bracelet::First;
  // The numbering is crossed: First reads bracelet[1] and Second reads bracelet[0], and the name,
  // frame and table row must all follow the same choice.
  auto frame = look::braceletFrame(look_->bracelet[first ? 1 : 0]);
  if (!frame) return nullptr;
  return handImage(decorations, *frame, first ? "bracelet1" : "bracelet2",
                   first ? table.firstBracelet : table.secondBracelet, slot);
}

}  // namespace game
