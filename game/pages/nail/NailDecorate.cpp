/*
 * Two kinds of drag, from the strip and from a worn clip, meet in changeDec, which puts the item
 * on a hand clip, bursts stars over it and has the page store the look. Touches arrive in stage
 * units: the zone tests take them together with ratioY2, while positions on the page have it
 * subtracted. Zones and slots count from 1 so that 0 can mean a miss; clip indices are one less. A
 * single nowTouch_ and grab position serve whichever worn clip is held.
 */
#include "game/pages/nail/NailDecorate.h"

#include "game/core/SoundLoad.h"
#include "game/pages/look/LookNames.h"
#include "game/pages/look/PageParts.h"
#include "game/pages/nail/Nail.h"

namespace game::nail {

namespace {
// Burst points are given before these scales: the first nail's (25, 220) at scale 2 lands at (50,
// 440), inside that nail's zone.
constexpr double kDecorBurstScale = 2, kDecorStartSize = 20.24;
constexpr double kBraceletBurstScale = 2.5, kBraceletStartSize = 8;
constexpr double kSmokeDx = 250, kSmokeDy = 300;

// A page other than bracelets or rings gets a sticker name with the plain number: item 3 gives
// "stickB3".
std::string dragPictureName(int page, int item) {
  if (page == kBracelets) return "bracelet" + look::twoDigits(item);
  if (page == kRings) return "ring" + look::twoDigits(item);
  return "stickB" + std::to_string(item);
}
}  // namespace

NailDecorate::NailDecorate(Nail& page) : page_(page) {}

NailDecorate::~NailDecorate() = default;

// Slots are passed as index + 1 to match the zone numbers that letGo compares them with.
void NailDecorate::listenToWorn() {
  const NailHands& hands = page_.hands();
  for (int side = 0; side < 2; ++side) {
    hands.bracelet(side).addEventListener(engine::events::kTouch,
                                          [this, side](engine::Event& e) { touchWorn(e, side + 1, false); });
  }
  for (int i = 0; i < kFingers; ++i) {
    hands.ring(i).addEventListener(engine::events::kTouch, [this, i](engine::Event& e) { touchWorn(e, i + 1, true); });
  }
}

void NailDecorate::dragFromStrip(int item, const engine::Touch& touch, const NailStrip& strip) {
  const double x = touch.globalX, y = touch.globalY, r2 = page_.ratioY2();
  switch (touch.phase) {
    case engine::TouchPhase::Began: Face::removeAndDispose(imgDrag_); break;
    case engine::TouchPhase::Moved:
      // The picture is made on the first move, so a plain tap on an item shows none. Only a later
      // move can report the drag-out to the strip; with a ratioY2 of 10 the line lies at 662 + 20
      // = 682.
      if (!imgDrag_) {
        SoundLoad::play("pressmenu");
        imgDrag_ = namedImage(page_.decorationPictures().getTexture(dragPictureName(page_.toolPage(), item)),
                              "imgDrag", {0, 0});
        imgDrag_->setTouchable(false);
        page_.addChild(imgDrag_);
      } else if (y < kDragOutLine + 2 * r2 && strip.swipe()) {
        strip.swipe()->dragOut();
      }
      imgDrag_->setPosition(x - imgDrag_->width() / 2, y - imgDrag_->height() / 2 - r2);
      break;
    case engine::TouchPhase::Ended:
      Face::removeAndDispose(imgDrag_);
      // An item released before it crossed the drag-out line is neither worn nor counted as a
      // miss.
      if (strip.swipe() && strip.swipe()->draggedOut()) dropFromStrip(item, x, y);
      break;
  }
}

void NailDecorate::dropFromStrip(int item, double x, double stageY) {
  const double r2 = page_.ratioY2();
  const NailHands& hands = page_.hands();
  MyMovie* slot = nullptr;
  const char* sound = "";
  if (page_.toolPage() == kBracelets) {
    const int zone = wristZones(r2).atStage(x, stageY, r2);
    if (zone) slot = &hands.bracelet(zone - 1), sound = "bracelet";
  } else if (page_.toolPage() == kRings) {
    const int zone = ringZones().atStage(x, stageY, r2);
    if (zone) slot = &hands.ring(zone - 1), sound = "ring";
  } else {
    const int zone = nailZones().atStage(x, stageY, r2);
    if (zone) slot = &hands.sticker(zone - 1), sound = "sticker";
  }
  if (!slot) {
    missed(x, stageY);
    return;
  }
  SoundLoad::play(sound);
  // The item number is also the frame: item 4 shows frame 4, which the look holds as value 5.
  changeDec(*slot, item);
}

// Strip drops and moved worn pieces both come here, so the open page need not match the clip: a
// ring moved while a polish page is open ends a running guide with no flag set.
void NailDecorate::changeDec(MyMovie& clip, int frame) {
  NailHands::wear(clip, frame);
  NailGuide& guide = page_.guide();
  if (guide.showing()) {
    const int page = page_.toolPage();
    const bool decorationPage = page >= kBracelets && page <= kStickers;
    guide.end(decorationPage ? std::optional<int>(NailGuide::flagOfPage(page)) : std::nullopt);
  }
  const NailHands& hands = page_.hands();
  for (int side = 0; side < 2; ++side) {
    // The clip is recognised by its address, so it has to be one of the hands' own clips to get
    // its burst.
    if (&clip == &hands.bracelet(side)) page_.burst(kBraceletBurst[side], kBraceletBurstScale, kBraceletStartSize);
  }
  for (int i = 0; i < kFingers; ++i) {
    if (&clip == &hands.ring(i)) page_.burst(kRingBurst[i], kDecorBurstScale, kDecorStartSize);
    if (&clip == &hands.sticker(i)) page_.burst(kNailBurst[i], kDecorBurstScale, kDecorStartSize);
  }
  page_.saveTheGame();
}

void NailDecorate::missed(double x, double stageY) {
  SoundLoad::play("addhair");
  page_.showEffect("smoke", x + kSmokeDx, stageY + kSmokeDy - page_.ratioY2());
}

void NailDecorate::touchWorn(engine::Event& event, int slot, bool ring) {
  MyMovie* clip = clipOfSlot(ring, slot);
  const auto touch = static_cast<engine::TouchEvent&>(event).touchOn(clip);
  if (!touch) return;
  switch (touch->phase) {
    case engine::TouchPhase::Began: grab(*clip, slot, ring, *touch); break;
    case engine::TouchPhase::Moved: follow(*clip, ring, *touch); break;
    case engine::TouchPhase::Ended: letGo(*clip, ring, *touch); break;
  }
}

MyMovie* NailDecorate::clipOfSlot(bool ring, int slot) const {
  return ring ? &page_.hands().ring(slot - 1) : &page_.hands().bracelet(slot - 1);
}

// The order matters: follow reads nowTouch_ to pick the ring's offset, and the place and scales
// must be saved before setScale and follow overwrite them. The tissue stays hidden until letGo.
void NailDecorate::grab(MyMovie& clip, int slot, bool ring, const engine::Touch& touch) {
  SoundLoad::play("pressmenu");
  nowTouch_ = slot;
  bringToTop(clip);
  grabX_ = clip.x(), grabY_ = clip.y(), grabScaleX_ = clip.scaleX(), grabScaleY_ = clip.scaleY();
  if (ring) clip.setScale(1);
  follow(clip, ring, touch);
  page_.polish().showTissue(false);
}

void NailDecorate::follow(MyMovie& clip, bool ring, const engine::Touch& touch) {
  const double x = touch.globalX, y = touch.globalY - page_.ratioY2();
  if (ring) {
    const engine::Point offset = kRingFollow[nowTouch_ - 1];
    clip.setPosition(x + offset.x, y + offset.y);
    return;
  }
  // With a width of 100 and a touch at x 200, slot 1 stands at 250 and slot 2 at 150. The
  // screen-left hand is drawn mirrored, so its clip reaches left from its origin and both end up
  // centred on the touch.
  const double halfWidth = clip.width() / 2;
  clip.setPosition(nowTouch_ == 1 ? x + halfWidth : x - halfWidth, y - clip.height() / 2);
}

// Let go over its own place it stays; over another it moves there, replacing
// what was worn there; anywhere else it comes off.
void NailDecorate::letGo(MyMovie& clip, bool ring, const engine::Touch& touch) {
  // The clip goes home first, since even a hidden one must stand at its own finger or wrist when
  // an item is next put on it. The zone test uses the touch point and is not affected.
  clip.setPosition(grabX_, grabY_);
  if (ring) clip.setScaleX(grabScaleX_), clip.setScaleY(grabScaleY_);
  const double r2 = page_.ratioY2();
  const int zone = ring ? ringZones().atStage(touch.globalX, touch.globalY, r2)
                        : wristZones(r2).atStage(touch.globalX, touch.globalY, r2);
  if (zone != nowTouch_) {
    if (zone) {
      SoundLoad::play(ring ? "ring" : "bracelet");
      changeDec(*clipOfSlot(ring, zone), clip.currentFrame());
    } else {
      missed(touch.globalX, touch.globalY);
    }
    // A move and a miss both empty the old slot, as a hidden clip counts as value 0. On a move
    // changeDec has stored the look with this clip still visible, so the save below is what
    // records the empty slot.
    clip.setVisible(false);
  }
  page_.polish().showTissue(true);
  page_.saveTheGame();
}

// The grabbed clip changes places with the topmost bracelet or ring.
void NailDecorate::bringToTop(MyMovie& clip) {
  // Starting from the clip itself means no swap when it is already the highest. Stickers are not
  // compared.
  const engine::DisplayObject* top = &clip;
  auto consider = [&](const MyMoviePtr& other) {
    if (page_.getChildIndex(other.get()) > page_.getChildIndex(top)) top = other.get();
  };
  for (int side = 0; side < 2; ++side) consider(page_.hands().braceletPtr(side));
  for (int i = 0; i < kFingers; ++i) consider(page_.hands().ringPtr(i));
  if (top != &clip) page_.swapChildren(&clip, top);
}

}  // namespace game::nail
