// The nail page's decorations: bracelets, rings and stickers dragged out of
// the strip onto a wrist, a finger or a nail, and worn bracelets and rings
// dragged to another place or off the hands.
#include "game/core/SharedState.h"
#include "game/core/SoundLoad.h"
#include "game/pages/look/LookNames.h"
#include "game/pages/look/PageParts.h"
#include "game/pages/nail/Nail.h"

namespace game {

using namespace nail;

namespace {
constexpr double kDecorBurstScale = 2, kDecorStartSize = 20.24;
constexpr double kBraceletBurstScale = 2.5, kBraceletStartSize = 8;
constexpr double kSmokeDx = 250, kSmokeDy = 300;

// Bracelet and ring numbers go through twoDigits, while a sticker's is written unpadded: item 3 of
// the sticker page asks for "stickB3". A page that is neither bracelets nor rings gets a sticker
// name.
std::string dragPictureName(int page, int item) {
  if (page == kBracelets) return "bracelet" + look::twoDigits(item);
  if (page == kRings) return "ring" + look::twoDigits(item);
  return "stickB" + std::to_string(item);
}
}  // namespace

// The picture is made on the first move rather than on the press, so a plain tap shows none. That
// first move takes no look at the line; from the second on, a touch above kDragOutLine + 2 x
// ratioY2 (702 when ratioY2 is 20) tells the strip's swipe that the item has left it.
void Nail::dragFromStrip(int item, const engine::Touch& touch) {
  const double x = touch.globalX, y = touch.globalY, r2 = ratioY2();
  switch (touch.phase) {
    case engine::TouchPhase::Began: removeAndDispose(imgDrag_); break;
    case engine::TouchPhase::Moved:
      if (!imgDrag_) {
        SoundLoad::play("pressmenu");
        imgDrag_ = namedImage(decorationAtlas_->getTexture(dragPictureName(numPage_, item)), "imgDrag", {0, 0});
        // Keeps the picture, which lies under the finger, from taking the touch itself.
        imgDrag_->setTouchable(false);
        addChild(imgDrag_);
      } else if (y < kDragOutLine + 2 * r2 && strip_->swipe()) {
        strip_->swipe()->dragOut();
      }
      // Centred on the finger; ratioY2 comes off because touches are in stage units and the page
      // hangs that far below the stage's top.
      imgDrag_->setPosition(x - imgDrag_->width() / 2, y - imgDrag_->height() / 2 - r2);
      break;
    case engine::TouchPhase::Ended:
      removeAndDispose(imgDrag_);
      // A release that never left the strip changes nothing and makes no miss smoke.
      if (strip_->swipe() && strip_->swipe()->draggedOut()) dropFromStrip(item, x, y);
      break;
  }
}

// Zone numbers start at 1, with 0 for no hit, hence zone - 1 as the clip index. The item number
// doubles as the clip's frame: item 3 shows frame 3 and is stored as value 4.
void Nail::dropFromStrip(int item, double x, double stageY) {
  const double r2 = ratioY2();
  MyMovie* slot = nullptr;
  const char* sound = "";
  if (numPage_ == kBracelets) {
    const int zone = wristZones(r2).atStage(x, stageY, r2);
    if (zone) slot = &hands_.bracelet(zone - 1), sound = "bracelet";
  } else if (numPage_ == kRings) {
    const int zone = ringZones().atStage(x, stageY, r2);
    if (zone) slot = &hands_.ring(zone - 1), sound = "ring";
  } else {
    const int zone = nailZones().atStage(x, stageY, r2);
    if (zone) slot = &hands_.sticker(zone - 1), sound = "sticker";
  }
  if (!slot) {
    missed(x, stageY);
    return;
  }
  SoundLoad::play(sound);
  changeDec(*slot, item);
}

// Used both for a drop from the strip and for a worn piece moved to another slot. The frame is set
// before the save, since the look is read back from the clips.
void Nail::changeDec(MyMovie& clip, int frame) {
  NailHands::wear(clip, frame);
  if (guide_.showing()) {
    // A worn piece can be moved while another tool's guide is up. The guide then ends without its
    // flag, so it can still come due later; on the ring page (4) flag 3 is set.
    const bool decorationPage = numPage_ >= kBracelets && numPage_ <= kStickers;
    guide_.end(decorationPage ? std::optional<int>(NailGuide::flagOfPage(numPage_)) : std::nullopt);
  }
  // The slot is recognised by the clip's address, as the caller passes no index.
  for (int side = 0; side < 2; ++side) {
    if (&clip == &hands_.bracelet(side)) burst(kBraceletBurst[side], kBraceletBurstScale, kBraceletStartSize);
  }
  for (int i = 0; i < kFingers; ++i) {
    if (&clip == &hands_.ring(i)) burst(kRingBurst[i], kDecorBurstScale, kDecorStartSize);
    if (&clip == &hands_.sticker(i)) burst(kNailBurst[i], kDecorBurstScale, kDecorStartSize);
  }
  saveTheGame();
}

void Nail::missed(double x, double stageY) {
  SoundLoad::play("addhair");
  showEffect("smoke", x + kSmokeDx, stageY + kSmokeDy - ratioY2());
}

void Nail::touchWorn(engine::Event& event, int slot, bool ring) {
  MyMovie* clip = clipOfSlot(ring, slot);
  const auto touch = static_cast<engine::TouchEvent&>(event).touchOn(clip);
  if (!touch) return;
  switch (touch->phase) {
    case engine::TouchPhase::Began: grab(*clip, slot, ring, *touch); break;
    case engine::TouchPhase::Moved: follow(*clip, ring, *touch); break;
    case engine::TouchPhase::Ended: letGo(*clip, ring, *touch); break;
  }
}

// Slots count from 1 like the hit zones, so a nonzero zone number can be passed straight in.
MyMovie* Nail::clipOfSlot(bool ring, int slot) const {
  return ring ? &hands_.ring(slot - 1) : &hands_.bracelet(slot - 1);
}

void Nail::grab(MyMovie& clip, int slot, bool ring, const engine::Touch& touch) {
  SoundLoad::play("pressmenu");
  nowTouch_ = slot;
  bringToTop(clip);
  // Place and scale are noted before the ring is resized, because letGo puts them back. A ring on
  // the screen-left hand has a negative scaleX, so setScale(1) also unmirrors it during the drag.
  grabX_ = clip.x(), grabY_ = clip.y(), grabScaleX_ = clip.scaleX(), grabScaleY_ = clip.scaleY();
  if (ring) clip.setScale(1);
  follow(clip, ring, touch);
  imgTissue_->setVisible(false);
}

void Nail::follow(MyMovie& clip, bool ring, const engine::Touch& touch) {
  const double x = touch.globalX, y = touch.globalY - ratioY2();
  if (ring) {
    const engine::Point offset = kRingFollow[nowTouch_ - 1];
    clip.setPosition(x + offset.x, y + offset.y);
    return;
  }
  // Bracelet 1 is mirrored and reaches left from its x, the other reaches right, so half the width
  // is added or taken to centre either on the finger. With width 200 and the finger at 300 they
  // stand at 400 and 200.
  const double halfWidth = clip.width() / 2;
  clip.setPosition(nowTouch_ == 1 ? x + halfWidth : x - halfWidth, y - clip.height() / 2);
}

// Let go over its own place it stays; over another it moves there, replacing
// what was worn there; anywhere else it comes off.
void Nail::letGo(MyMovie& clip, bool ring, const engine::Touch& touch) {
  // A clip belongs to its slot for good, so it goes home first and only frame and visibility pass
  // between slots. Ring 2 at frame 4 dropped on zone 7 sets ring 7 to frame 4 and hides ring 2.
  clip.setPosition(grabX_, grabY_);
  if (ring) clip.setScaleX(grabScaleX_), clip.setScaleY(grabScaleY_);
  const double r2 = ratioY2();
  const int zone = ring ? ringZones().atStage(touch.globalX, touch.globalY, r2)
                        : wristZones(r2).atStage(touch.globalX, touch.globalY, r2);
  if (zone != nowTouch_) {
    if (zone) {
      SoundLoad::play(ring ? "ring" : "bracelet");
      changeDec(*clipOfSlot(ring, zone), clip.currentFrame());
    } else {
      missed(touch.globalX, touch.globalY);
    }
    clip.setVisible(false);
  }
  imgTissue_->setVisible(true);
  // changeDec has already saved, but with the old slot still visible; this save records it as
  // empty.
  saveTheGame();
}

// The grabbed clip changes places with the topmost bracelet or ring.
void Nail::bringToTop(MyMovie& clip) {
  // The search starts from the clip itself, so nothing is swapped when it is already topmost. A
  // swap leaves the other children's order untouched, and the bracelets and rings keep the same
  // set of layers between them.
  const engine::DisplayObject* top = &clip;
  auto consider = [&](const MyMoviePtr& other) {
    if (getChildIndex(other.get()) > getChildIndex(top)) top = other.get();
  };
  for (int side = 0; side < 2; ++side) consider(hands_.braceletPtr(side));
  for (int i = 0; i < kFingers; ++i) consider(hands_.ringPtr(i));
  if (top != &clip) swapChildren(&clip, top);
}

}  // namespace game
