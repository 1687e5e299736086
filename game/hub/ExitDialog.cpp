/*
 * Builds the dialog's parts once and puts them on or takes them off the hub as one block. The
 * order in parts_ is both the order of adding and the stacking order, and keepOnTop() restores it
 * when other children have gone above. Empty parts_ means the dialog is not built or already
 * disposed, and showing it then does nothing.
 */
#include "game/hub/ExitDialog.h"

#include "engine/display/Quad.h"
#include "engine/display/Touch.h"
#include "game/core/Face.h"
#include "game/core/SharedState.h"
#include "game/pages/look/PageParts.h"

namespace game {
namespace {

// Indexes into pictures_, in the order of kFiles.
enum Picture { kBackground, kExit, kResume };

}  // namespace

void ExitDialog::build() {
  const double ratioY2 = state().ratioY2;
  auto cover = std::make_shared<engine::Quad>(768, 1366, 0x000000);
  cover->setAlpha(0.7);
  cover->setName("exitCover");
  auto resume = namedImage(pictures_[kResume], "resume", {158.65, 544.4 + ratioY2});
  auto exit = namedImage(pictures_[kExit], "exit", {396.85, 544.4 + ratioY2});
  for (const auto& button : {resume, exit}) {
    button->addEventListener(engine::events::kTouch, [this](engine::Event& event) { onBTN(event); });
  }
  // Bottom part first: the dark cover has to come before the others or it would lie over them.
  parts_ = {cover, namedImage(pictures_[kBackground], "exitBg", {101.85, 312.4 + ratioY2}), resume, exit};
}

void ExitDialog::addRemoveExit(bool show) {
  if (parts_.empty() || show == showing_) return;
  showing_ = show;
  for (const auto& part : parts_) {
    if (show) {
      hub_.addChild(part);
    } else {
      hub_.removeChild(part);
    }
  }
}

void ExitDialog::onBTN(engine::Event& event) {
  const auto& touch = static_cast<engine::TouchEvent&>(event);
  const auto* target = dynamic_cast<engine::DisplayObject*>(event.currentTarget());
  // Both images share this handler, so the current target tells which one was touched.
  if (!target || !touch.touchOn(target, engine::TouchPhase::Began)) return;
  if (target->name() == "resume") {
    addRemoveExit(false);
  } else if (exitApp_) {
    exitApp_();
  }
}

void ExitDialog::keepOnTop() {
  if (!showing_) return;
  // With 10 children and 4 parts the block must fill places 6 to 9.
  const int first = hub_.numChildren() - static_cast<int>(parts_.size());
  for (size_t i = 0; i < parts_.size(); ++i) {
    if (hub_.getChildAt(first + static_cast<int>(i)) != parts_[i]) {
      // One part out of place moves them all. Each goes to the very top in turn, so the last one,
      // "exit", ends highest and the block keeps its order.
      for (const auto& part : parts_) hub_.setChildIndex(part.get(), hub_.numChildren() - 1);
      return;
    }
  }
}

void ExitDialog::dispose() {
  // The pictures are kept here; freePictures() releases them separately.
  for (auto& part : parts_) part->dispose();
  parts_.clear();
  showing_ = false;
}

void ExitDialog::freePictures() {
  for (auto& picture : pictures_) Face::release(picture);
}

}  // namespace game
