/*
 * Runs a step function one number at a time: start sets the counter to 1, load hands a picture to
 * its handler and frees it, and the chain advances once the texture uploads have drained.
 * Completions capture this, so cancel, which the destructor also calls, is what keeps a late one
 * from reaching a chain that is gone or restarted.
 */
#include "game/core/LoadChain.h"

#include "engine/render/TextureUploads.h"
#include "engine/time/PlatformTime.h"
#include "game/core/Asset.h"

namespace game {

LoadChain::LoadChain(StepFunction stepFunction) : stepFunction_(std::move(stepFunction)) {}

LoadChain::~LoadChain() { cancel(); }

void LoadChain::start() {
  cancel();
  counter_ = 1;
  stepFunction_(counter_);
}

engine::PicturesAhead& LoadChain::ahead() {
  static engine::PicturesAhead pictures;
  return pictures;
}

void LoadChain::load(const engine::PictureRequest& request, Loaded loaded) {
  load_ = ahead().load(request, [this, loaded = std::move(loaded)](engine::Bitmap bitmap) {
    loaded(bitmap);
    bitmap.dispose();
    // The handler loaded again: the step goes on with that picture.
    if (load_.pending()) return;
    nextAfterUploads();
  });
}

void LoadChain::nextAfterUploads() {
  uploadWait_.reset();
  // The step's picture goes up in bands at the turns of the loop, between frames as well.
  if (engine::textureUploads::pending()) engine::textureUploads::send(engine::textureUploads::kBetweenFramesMs);
  if (!engine::textureUploads::pending()) return next();
  // What is left goes up at the next turn of the clock.
  uploadWait_ = std::make_shared<bool>(true);
  // The callback tests its weak token before it touches this: cancel, a restart or the chain's
  // destruction lets the token expire, and the posted turn then does nothing.
  engine::platformTime().post([this, wait = std::weak_ptr<bool>(uploadWait_)] {
    if (!wait.expired()) nextAfterUploads();
  });
}

void LoadChain::skip() { next(); }

void LoadChain::cancel() {
  load_.cancel();
  uploadWait_.reset();
}

void LoadChain::next() {
  ++counter_;
  // The counter moves before the question is asked, so when mayGoOn_ says no, counter() already
  // names the step that was held back.
  if (!mayGoOn_ || mayGoOn_()) stepFunction_(counter_);
}

engine::TexturePtr LoadChain::texture(const engine::Bitmap& bitmap) { return engine::Texture::fromBitmap(bitmap); }

engine::TextureAtlasPtr LoadChain::atlas(const engine::Bitmap& bitmap, const std::string& descriptionName,
                                         double scale) {
  auto picture = engine::Texture::fromBitmap(bitmap, scale);
  if (bitmap.empty()) return std::make_shared<engine::TextureAtlas>(picture, pugi::xml_document());
  return std::make_shared<engine::TextureAtlas>(picture, *Asset::description(descriptionName));
}

std::string LoadChain::descriptionName(const std::string& picturePath) {
  // Without a slash, npos + 1 wraps to 0 and the whole path is taken as the name.
  std::string name = picturePath.substr(picturePath.find_last_of('/') + 1);
  if (name.size() > 4 && name.compare(name.size() - 4, 4, ".png") == 0) name.resize(name.size() - 4);
  return name + "XML";
}

}  // namespace game
