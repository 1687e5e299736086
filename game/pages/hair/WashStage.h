#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/display/Image.h"
#include "engine/display/Touch.h"
#include "game/core/HitZones.h"
#include "game/core/MyMovie.h"

namespace game {
class Hair;
}

namespace game::hair {

// The hair page's first stage, five steps with one right tool each:
//  1 shower ("btntool1"): the stored hair turns into a wet free cut, saved;
//  2 shampoo ("btntool2"): from the clip's frame 49, rubbing every cell;
//  3 rinse ("btntool1"): the foam falls away;
//  4 dryer (picked up from "btntool3"): 300 frames of blowing over the hair;
//  5 brush (picked up from "btntool4"): 125 counted downward strokes.
// Any other tool plays "wrong" and changes nothing. The wash tutorial follows
// the same steps. Brushing done, the page covers itself and hands over to
// the cut stage. Destroying the stage takes its pictures and handlers away.
class WashStage {
 public:
  static constexpr int kShampooReadyFrame = 49;
  static constexpr int kBlowFrames = 300;
  static constexpr int kBrushStrokes = 125;
  static constexpr double kBlowZoneBottom = 768;  // page y, edge included
  static constexpr double kScreenMiddle = 384;   // x of the left half's right edge, included

  explicit WashStage(Hair& page);
  ~WashStage();
  WashStage(const WashStage&) = delete;
  WashStage& operator=(const WashStage&) = delete;

  // Listens for the dryer and brush grabs; the page's step is 1.
  void begin();
  // "triggered" of a wash tool button.
  void onTool(const std::string& name);
  // Drops every handler of the stage (the page is leaving).
  void stop();

  // For tests.
  int touchedCells() const;
  int cellCount() const { return maxWash_; }
  int blowingFrames() const { return fullBar_; }
  bool blowing() const { return dryopen_; }
  const std::array<int, 3>& brushCounts() const { return arrayBrush_; }
  const std::vector<engine::ImagePtr>& bubbles() const { return bubbles_; }
  const MyMoviePtr& shampooClip() const { return mcShampoo_; }
  bool listensToShampoo() const { return touchWash_ != 0; }
  const engine::ImagePtr& dryer() const { return dryer_; }
  const engine::ImagePtr& comb() const { return comb_; }
  const std::array<MyMoviePtr, 3>& combClips() const { return combClips_; }

 private:
  using Touch = engine::Touch;

  void listen(engine::ListenerId& id, void (WashStage::*handler)(const Touch&));
  void unlisten(engine::ListenerId& id);
  void wrong();
  void takeTool(int index);
  void stepDone(int nextTool);

  void startShower();
  void showShower();
  void afterWash();
  void startRinse();
  void afterWash2();
  void addReturnClip();
  void startFoamFall();
  void stopFoamFall();

  void startShampoo();
  void watchShampoo();
  void touchWash(const Touch& touch);
  void createBubble(double x, double pageY);
  void plusBar();

  void touchDryAndComb(const Touch& touch);
  void grabDryer(const Touch& touch);
  void placeDryer(double x, double pageY);
  void touchDryer(const Touch& touch);
  void startBlowing(double x);
  void stopBlowing();
  void switchSide(double x);
  void plusBar2();

  void createHairComb();
  void grabBrush(const Touch& touch);
  void placeComb(double x, double pageY);
  void touchBrush(const Touch& touch);
  void countStroke(int zone, double pageY);
  void plusBar3();

  Hair& page_;
  double pageY(const Touch& touch) const;

  engine::ListenerId touchDryAndComb_ = 0, touchWash_ = 0, touchDryer_ = 0, touchBrush_ = 0;
  engine::ListenerId shampooWatch_ = 0, foamFall_ = 0, dryProgress_ = 0;

  // Shampoo.
  HitZones cells_;
  std::array<bool, 33> arrayHead_{};
  int maxWash_ = 33;
  bool finWash_ = false;
  int newbub_ = 1, dubbub_ = 1;
  bool closeeye_ = false;
  MyMoviePtr mcShampoo_, blueBackHair_, showerHair_;
  std::vector<engine::ImagePtr> bubbles_;

  // Dryer.
  engine::ImagePtr dryer_;
  int fullBar_ = 0;
  bool dryopen_ = false;
  bool dryLeft_ = true;  // dryside: the half of the screen it blows on

  // Brush.
  HitZones brushZones_;
  std::array<int, 3> arrayBrush_{};
  double lastBrushY_ = 0;  // beginpoint[1]
  engine::ImagePtr comb_;
  // Top, screen-left and screen-right: hairHeadCombUp, hairHeadCombRight, hairHeadCombLeft.
  std::array<MyMoviePtr, 3> combClips_;
};

}  // namespace game::hair
