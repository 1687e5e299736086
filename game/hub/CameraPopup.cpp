/*
 * Runs the share-or-save dialog as a small state machine: open() builds the choices, choose()
 * starts the work, and finish() shows the outcome and enables OK. The visible parts are children
 * of the hub, stacked relative to the flash and to imgPop_. Results may come late, so a save is
 * tied to a token that its callbacks hold weakly and a post to a flag. close() clears both, and a
 * late result then finds nothing to finish.
 */
#include "game/hub/CameraPopup.h"

#include "engine/core/Log.h"
#include "engine/display/Touch.h"
#include "engine/runtime/PictureRoll.h"
#include "game/core/SharedState.h"
#include "game/hub/AtlasFrame.h"
#include "game/hub/Main.h"
#include "game/services/SocialShare.h"

namespace game {
namespace {

constexpr double kCoverWidth = 768, kCoverHeight = 1366, kCoverAlpha = 0.5;
constexpr double kDimmedAlpha = 0.4;
// Inside this box (stage units, y less ratioY2, edges inside) a touch keeps the pop-up.
constexpr engine::Rect kInsideBox{125, 385, 520, 255};

// Where a message picture goes; y is without ratioY2, which makeImage() adds.
struct MessageSpot {
  const char* name;
  double x, y;
};
constexpr MessageSpot kMessages[] = {{"saving", 225, 457.3}, {"complete", 206.45, 457.3}, {"fail", 216, 441}};

double ratioY2() { return state().ratioY2; }

}  // namespace

void CameraPopup::open(std::shared_ptr<engine::Bitmap> picture, const engine::DisplayObject& flash) {
  close();
  picture_ = std::move(picture);
  stage_ = Stage::Choosing;
  // Each part takes the flash's current index and pushes the flash up by one. With the flash at 9
  // the cover gets 9, then imgPop_ gets 10, so later parts lie above earlier ones and the flash
  // stays on top.
  auto belowFlash = [&](const engine::DisplayObjectPtr& object) {
    hub_.addChildAt(object, hub_.getChildIndex(&flash));
  };
  imgCamera_ = std::make_shared<engine::Quad>(kCoverWidth, kCoverHeight, 0x000000);
  imgCamera_->setName("imgCamera");
  imgCamera_->setY(state().ratioY);
  imgCamera_->setAlpha(kCoverAlpha);
  belowFlash(imgCamera_);
  imgPop_ = makeImage("cameraPop", 127.9, 389.35);
  // Not touchable, so a touch on it lands on the cover below, where touchOut() tells inside from
  // outside by position.
  imgPop_->setTouchable(false);
  belowFlash(imgPop_);
  imgtext1_ = makeImage("saveshare", 294.45, 419.6);
  belowFlash(imgtext1_);
  btnshare_ = makeButton("bshare", "shareface", "sharefaceb", 255.25, 478.9);
  belowFlash(btnshare_);
  btnsave_ = makeButton("bsave", "savealbum", "savealbumb", 255.4, 541.5);
  belowFlash(btnsave_);
  coverTouch_ = imgCamera_->addEventListener(engine::events::kTouch, [this](engine::Event& e) { touchOut(e); });
}

// Also called by open() and the destructor, so it has to work in every stage with some parts
// absent. The listener goes while the cover still exists.
void CameraPopup::close() {
  if (imgCamera_ && coverTouch_) imgCamera_->removeEventListener(engine::events::kTouch, coverTouch_);
  coverTouch_ = 0;
  removeChoices();
  Face::removeAndDispose(imgCamera_);
  Face::removeAndDispose(imgPop_);
  Face::removeAndDispose(imgtext2_);
  Face::removeAndDispose(btnok_);
  messageName_.clear();
  picture_.reset();
  waiting_.reset();
  awaitingPost_ = false;
  stage_ = Stage::Closed;
}

void CameraPopup::removeChoices() {
  Face::removeAndDispose(imgtext1_);
  Face::removeAndDispose(btnshare_);
  Face::removeAndDispose(btnsave_);
}

// The buttons are told apart by name, and the stage must fit as well, so a trigger that comes out
// of turn does nothing.
void CameraPopup::triggershare(engine::Event& event) {
  const auto* button = dynamic_cast<const engine::DisplayObject*>(event.currentTarget());
  if (!button) return;
  if (stage_ == Stage::Choosing && (button->name() == "bshare" || button->name() == "bsave")) {
    choose(button->name() == "bshare");
  } else if (stage_ == Stage::Done && button->name() == "bok") {
    close();
  }
}

void CameraPopup::touchOut(engine::Event& event) {
  const auto touch = static_cast<engine::TouchEvent&>(event).touchOn(imgCamera_.get(), engine::TouchPhase::Began);
  // The box spans x 125 to 645 and y 385 to 640 before ratioY2. With ratioY2 at 50, a touch at y
  // 420 is tested as 370, which is outside, and closes the pop-up.
  if (!touch || kInsideBox.contains(touch->globalX, touch->globalY - ratioY2())) return;
  close();
}

void CameraPopup::choose(bool share) {
  // After a choice an outside touch no longer closes the pop-up; the cover itself stays. The id is
  // zeroed so that close() does not remove the listener a second time.
  imgCamera_->removeEventListener(engine::events::kTouch, coverTouch_);
  coverTouch_ = 0;
  removeChoices();
  showMessage("saving");
  btnok_ = makeButton("bok", "okbtn", "okbtnb", 320.1, 525.85);
  btnok_->setAlpha(kDimmedAlpha);
  btnok_->setTouchable(false);
  insertJustAbovePop(btnok_);
  // Set before the work starts: a result that came during the call would set Done, and setting
  // Waiting afterwards would overwrite it.
  stage_ = Stage::Waiting;
  if (!share) {
    save();
  } else if (const auto& facebook = state().conFacebook) {
    // Raised before the call, so that shareEnded() accepts an end reported while the call is still
    // running.
    awaitingPost_ = true;
    facebook->initialit(picture_, hub_);
  } else {
    engine::logLine("Camera: no Facebook wrapper to share the picture with");
    finish("fail");
  }
}

void CameraPopup::save() {
  // With no picture roll no result would come, so the pop-up closes without showing "fail".
  if (!engine::PictureRoll::isSupported()) {
    close();
    return;
  }
  // Only the lifetime of this value matters, not its number. finish() and close() release it,
  // which expires `awaited` in both callbacks before they touch `this`. A later save has a token
  // of its own.
  waiting_ = std::make_shared<int>(0);
  const std::weak_ptr<int> awaited = waiting_;
  engine::PictureRoll::addBitmap(
      *picture_,
      [this, awaited] {
        if (!awaited.expired()) finish("complete");
      },
      [this, awaited](const std::string&) {
        if (!awaited.expired()) finish("fail");
      });
}

void CameraPopup::shareEnded() {
  // The flag is raised only by choose(), so an end that this pop-up did not ask for is ignored.
  if (!awaitingPost_) return;
  finish(state().mtext == SocialShare::kRawResponse ? "complete" : "fail");
}

// Needs btnok_, which choose() builds before any work starts. Both waits are cleared first, so a
// second result cannot finish the pop-up again.
void CameraPopup::finish(const std::string& message) {
  waiting_.reset();
  awaitingPost_ = false;
  showMessage(message);
  btnok_->setAlpha(1);
  btnok_->setTouchable(true);
  // The message has just been placed directly above imgPop_; moving OK there gives the order
  // imgPop_, OK, message.
  insertJustAbovePop(btnok_);
  btnok_->addEventListener(engine::events::kTriggered, [this](engine::Event& e) { triggershare(e); });
  stage_ = Stage::Done;
}

void CameraPopup::showMessage(const std::string& name) {
  Face::removeAndDispose(imgtext2_);
  for (const MessageSpot& spot : kMessages) {
    // The message's name is also the name of its atlas frame.
    if (name == spot.name) imgtext2_ = makeImage(name, spot.x, spot.y);
  }
  if (!imgtext2_) return;
  imgtext2_->setTouchable(false);
  insertJustAbovePop(imgtext2_);
  messageName_ = name;
}

engine::ButtonPtr CameraPopup::makeButton(const std::string& name, const std::string& up, const std::string& down,
                                          double x, double y) {
  const auto& atlas = state().textureCameraAsset;
  auto button = std::make_shared<engine::Button>(atlasFrame(atlas, up), atlasFrame(atlas, down));
  button->setName(name);
  button->setPosition(x, y + ratioY2());
  // OK gets its listener in finish(), once there is a result to confirm.
  if (name != "bok") {
    button->addEventListener(engine::events::kTriggered, [this](engine::Event& e) { triggershare(e); });
  }
  return button;
}

engine::ImagePtr CameraPopup::makeImage(const std::string& frame, double x, double y) {
  auto image = std::make_shared<engine::Image>(atlasFrame(state().textureCameraAsset, frame));
  image->setName(frame);
  image->setPosition(x, y + ratioY2());
  return image;
}

void CameraPopup::insertJustAbovePop(const engine::DisplayObjectPtr& object) {
  // A part already on the hub is only moved; a new one is added.
  if (object->parent() == &hub_) {
    hub_.setChildIndex(object.get(), hub_.getChildIndex(imgPop_.get()) + 1);
  } else {
    hub_.addChildAt(object, hub_.getChildIndex(imgPop_.get()) + 1);
  }
}

}  // namespace game
