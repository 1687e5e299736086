/*
 * Fades one black image in and out over a page, changing its alpha in a frame listener. Both
 * directions run through fade(), and frame_ holds the one listener that may be active. make() has
 * to come before the first fade, as the fades use image_ unchecked.
 */
#include "game/pages/travel/TravelCover.h"

#include "game/core/Face.h"
#include "game/core/LoadChain.h"
#include "game/pages/travel/TravelLayout.h"

namespace game::travel {
namespace {
constexpr int kCoverWidth = 768, kCoverHeight = 1366;
constexpr uint32_t kOpaqueBlack = 0xFF000000;
}  // namespace

void TravelCover::make() {
  dispose();
  texture_ = LoadChain::texture(engine::Bitmap(kCoverWidth, kCoverHeight, kOpaqueBlack));
  image_ = std::make_shared<engine::Image>(texture_);
  image_->setName("imgBlack");
}

void TravelCover::fadeIn(engine::Container& page, std::function<void()> opaque) {
  stop();
  image_->setAlpha(0);
  image_->setPosition(kBackdropAt.x, kBackdropAt.y);
  page.addChild(image_);  // on top, also when it was already on the page
  fade(kStep, std::move(opaque));
}

void TravelCover::fadeOut(std::function<void()> gone) {
  fade(-kStep, [this, gone = std::move(gone)] {
    image_->removeFromParent();
    gone();
  });
}

void TravelCover::fade(double delta, std::function<void()> done) {
  stop();
  frame_ = image_->addEventListener(engine::events::kEnterFrame, [this, delta, done](engine::Event&) {
    image_->setAlpha(image_->alpha() + delta);
    if (image_->alpha() != (delta > 0 ? 1 : 0)) return;
    // Stops before the callback, because `done` may start the next fade: loadPickedDestination()
    // can call fadeOut() from here, and stopping afterwards would end that new fade.
    stop();
    done();
  });
}

// A frame_ of 0 means no fade is running, so extra calls do no harm.
void TravelCover::stop() {
  if (frame_ == 0) return;
  image_->removeEventListener(engine::events::kEnterFrame, frame_);
  frame_ = 0;
}

void TravelCover::dispose() {
  if (!image_) return;
  stop();
  Face::removeAndDispose(image_);
  Face::release(texture_);
}

}  // namespace game::travel
