#pragma once
#include <array>
#include <memory>
#include <optional>

#include "engine/display/Image.h"
#include "engine/display/Touch.h"
#include "game/core/LoadChain.h"
#include "game/core/MyMovie.h"
#include "game/pages/hair/CutTrail.h"
#include "game/pages/hair/FallingHair.h"
#include "game/pages/hair/LiveCut.h"
#include "game/pages/hair/RecipeCard.h"
#include "game/pages/hair/Rollers.h"
#include "game/pages/hair/StyleBook.h"

namespace game {
class Hair;
}

namespace game::hair {

// The hair page's cut stage: six tools in the bottom bar (1 the style book,
// 2 scissors, 3 slide, 4 extension, 5 rollers, 6 steam) work on the live
// hair through six levels. Scissors and slide act once per stroke, at its
// end, on the first zone the stroke crossed; the extension takes back a
// zone's newest action; the rollers fill their slots and uncover the steam.
// Every accepted action sounds, stores the levels in the look and saves.
// The steam ends in the style recognition: a named style's picture takes
// the live hair's place and only the book stays usable until a new choice.
// The cut guide leads the first cut stage through a named style, and the
// extension guide explains the extension at its first use.
class CutStage {
 public:
  enum Tool { kNone = 0, kBook = 1, kScissors = 2, kSlide = 3, kExtension = 4, kRollers = 5, kSteam = 6 };

  explicit CutStage(Hair& page);
  ~CutStage();
  CutStage(const CutStage&) = delete;
  CutStage& operator=(const CutStage&) = delete;

  // The stage begins: the live hair, its start, the tools moved in.
  void begin();
  // A cut tool (1..6) was pressed.
  void onTool(int tool);
  // The page is leaving: handlers, timers, the book, the trail, the falling
  // hair and the rollers go, and the stage's own pictures are freed.
  void stop();

  // For tests and captures.
  int cutMenu() const { return cutMenu_; }
  const LiveCut& live() const { return *live_; }
  const CutHair& hairDesign() const { return hairDesign_; }
  const Rollers& rollers() const { return rollers_; }
  const FallingHair& falling() const { return falling_; }
  const CutTrail& trail() const { return trail_; }
  const RecipeCard& card() const { return card_; }
  StyleBook* book() const { return book_.get(); }
  const engine::ImagePtr& stylePicture() const { return imgHairHair_; }

 private:
  void prepareCut();
  void tweenTool();
  void startCutGuide();
  bool cutGuide() const;
  std::array<engine::Rect, 6> toolRects() const;

  void putAway(int tool);
  void setToolsTouchable(bool touchable);
  void markTool(int tool);
  void showBlocker(bool shown);
  void pressBook();
  void pressStrokeTool(int tool);
  void pressExtension();
  void pressRollers();
  void pressSteam();
  void listen(bool on);
  void onTouch(engine::Event& event);

  void stroke(const engine::Touch& touch, const engine::Point& at);
  CutZone zoneAt(double x, double y) const;
  void strokeEnded(CutZone zone);
  bool guideAccepts(CutZone zone, CutKind kind) const;
  void accepted(CutZone zone, CutKind kind);
  void advanceCutGuide(CutZone zone, CutKind kind);
  void extend(const engine::Point& at);
  void touchRoll(const engine::Point& at);
  void rollersFull();
  void checkFromRoll();
  void store();

  void openBook();
  void whendown();
  void whenup();
  void bookClosing();
  void choose(int style, BookSlot slot);
  void raiseBook();
  void removeStylePicture();

  void showSmoke();
  void afterWash3();
  void afterWash3Rebuilt();
  void loadStylePicture();
  void startResultTimer(std::function<void()> then);
  void gotoReplay();
  void replayRebuilt();
  void showNamedPicture();
  void truereplay();
  void coverTools();
  void removeMaskMenu();

  Hair& page_;
  bool rebuilt_ = false;
  int cutMenu_ = kNone;
  int guideStep_ = 1;
  bool extending_ = false;  // the extension guide shows
  bool pressRoll_ = false;
  bool memask_ = false;

  CutZone firsttouch_ = CutZone::None;
  engine::Point old_;
  engine::ListenerId toolListener_ = 0;

  CutHair hairDesign_;
  std::unique_ptr<LiveCut> live_;
  FallingHair falling_;
  Rollers rollers_;
  CutTrail trail_;
  RecipeCard card_;
  std::unique_ptr<StyleBook> book_;
  std::array<engine::ImagePtr, 5> covers_;

  LoadChain styleChain_;
  engine::TexturePtr textureHairHair_;
  engine::ImagePtr imgHairHair_;
  MyMoviePtr smoke_, pinkBackHair_;
};

}  // namespace game::hair
