// The cut stage on the hair page: the tools, the strokes and their zones,
// the extension, the rollers and the steam, the style book's choice, the
// recognised style, the guides of the first cut stage, and the stage rebuilt
// after a return from the background.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/runtime/Random.h"
#include "engine/runtime/StoredRecord.h"
#include "game/core/MyShare.h"
#include "game/core/SharedState.h"
#include "game/pages/hair/CutGuide.h"
#include "game/pages/hair/CutStage.h"
#include "game/pages/hair/Hair.h"
#include "game/services/Analytics.h"
#include "tests/hair/RecordingAnalytics.h"
#include "tests/hair/HairRig.h"

using namespace game;
using namespace game::hair;

namespace {

nlohmann::json storedUser() { return engine::StoredRecord("salon", engine::RecordLocation::Root).data()["user"]; }
bool storedGuide(int entry) { return engine::StoredRecord("salon/guide").data()["ob"][entry]["gValue"].get<bool>(); }

constexpr int kBookFrames = 61;

// The hair page taken to its cut stage: after a wash (the hand-over run
// straight from the laid-out page, with the stored hair gone as the first
// shower takes it), or rebuilt after a return from the background.
class CutRig {
 public:
  struct Options {
    hairtest::HairRig::Options page{.washGuideDone = true, .cutGuideDone = true};
    bool extendGuideDone = true;
    bool rebuilt = false;
  };

  explicit CutRig(const Options& options) : hair_(options.page) {
    state().allGuide[2].flags[0] = options.extendGuideDone;
    state().conGoogle = true;
    state().washFin = options.rebuilt;
    engine::randomSource().seed(5);
    setAnalytics(std::make_unique<hairtest::RecordingAnalytics>(events_));
    if (options.rebuilt) {
      ready_ = hair_.show(900);
      return;
    }
    ready_ = hair_.show();
    if (!ready_) return;
    page().removeStoredHair();
    page().arrayCutHair() = options.page.levels;
    page().cutProcess();
    ready_ = rig().framesUntil([&] { return page().cut() != nullptr; });
  }
  ~CutRig() { setAnalytics(nullptr); }

  bool ready() const { return ready_; }
  Hair& page() { return hair_.page(); }
  CutStage& cut() { return *page().cut(); }
  pagestest::PageRig& rig() { return hair_.rig(); }
  double r2() const { return state().ratioY2; }
  const std::vector<std::string>& events() const { return events_; }
  // The menu button's pulse: "playanimate" and "stopanimate", in order.
  std::vector<std::string> pulses() const {
    std::vector<std::string> sent = hair_.hubEvents();
    std::erase(sent, hubevents::kLoadingComplete);
    return sent;
  }
  const CutLevels& levels() { return page().arrayCutHair(); }

  void frames(int count) { rig().frames(count); }
  void tapOn(const engine::DisplayObject& object) {
    const engine::Rect box = object.bounds(nullptr);
    rig().harness().tap(box.x + box.width / 2, box.y + box.height / 2);
    frames(1);
  }
  void tapTool(int tool) { tapOn(*page().cutButton(tool - 1)); }
  // A touch at a page point.
  void tapPage(double x, double y) {
    rig().harness().tap(x, y + r2());
    frames(1);
  }
  // A stroke in page units from one point to another, in one move.
  void strokePage(double x1, double y1, double x2, double y2) {
    hair_.down(x1, y1 + r2());
    hair_.move(x2, y2 + r2());
    hair_.up(x2, y2 + r2());
  }
  // Strokes that hit each zone once, wherever its tip is now.
  void cutTop() { strokePage(300, 200, 330, 230); }
  void cutRight() { strokePage(330, kCalY[levels()[2] - 1] - 20, 340, kCalY[levels()[2] - 1] - 10); }
  void cutLeft() { strokePage(435, kCalY[levels()[4] - 1] - 20, 445, kCalY[levels()[4] - 1] - 10); }
  void slideRight() { strokePage(280, 370, 282, 380); }
  void slideLeft() { strokePage(476, 370, 478, 380); }
  void slideTop() { cutTop(); }
  void openBookAtPage(int page) {
    tapTool(CutStage::kBook);
    frames(kBookFrames);
    for (int p = state().fashionPage; p < page; ++p) tapOn(*cut().book()->sprite()->getChildByName("btnRight"));
  }
  void chooseUpper() {
    rig().harness().tap(380, 200);
    frames(kBookFrames + 1);
  }
  void fillRollers() {
    for (int slot = 1; slot <= kRollerSlots; ++slot) {
      if (!cut().rollers().enabled(slot)) continue;
      const engine::Rect zone = rollerSlot(slot, levels()).zones[0];
      tapPage(zone.x + zone.width / 2, zone.y + zone.height / 2);
    }
  }
  // The steam and its result, up to the tools being ready again.
  bool steam() {
    tapTool(CutStage::kSteam);
    return rig().framesUntil([&] { return page().step() == Hair::kCut; }, 600);
  }
  int starts(const std::string& sound) { return static_cast<int>(rig().sounds().playsOf(sound).size()); }

 private:
  hairtest::HairRig hair_;
  std::vector<std::string> events_;
  bool ready_ = false;
};

#define SKIP_WITHOUT_ART() \
  if (!pagestest::artPackBuilt()) GTEST_SKIP() << "the art pack is not built (target art_pack)"

}  // namespace

TEST(CutStage, AScriptedNamedStyle) {
  SKIP_WITHOUT_ART();
  CutRig cut(CutRig::Options{});
  ASSERT_TRUE(cut.ready());
  cut.openBookAtPage(4);
  cut.chooseUpper();
  EXPECT_EQ(cut.events(), std::vector<std::string>{"Hair/choose:7"});
  EXPECT_TRUE(cut.cut().card().shown());
  // The card's numbers, read from the page: style 7 takes 3 top cuts and 4 top
  // slides, no right cut and 2 right slides, 5 left cuts and 4 left slides.
  std::vector<int> counts;
  for (int k = 1; k <= 6; ++k) {
    const auto number = std::dynamic_pointer_cast<MyMovie>(cut.page().getChildByName("gu0" + std::to_string(k)));
    counts.push_back(number ? number->currentFrame() : -1);
  }
  EXPECT_EQ(counts, (std::vector<int>{3, 4, 0, 2, 5, 4}));
  // Style 7: top cut 4, top slide 5, right cut 1, right slide 3, left cut 6, left slide 5.
  cut.tapTool(CutStage::kScissors);
  for (int i = 0; i < 3; ++i) cut.cutTop();
  for (int i = 0; i < 5; ++i) cut.cutLeft();
  cut.tapTool(CutStage::kSlide);
  for (int i = 0; i < 4; ++i) cut.slideTop();
  for (int i = 0; i < 2; ++i) cut.slideRight();
  for (int i = 0; i < 4; ++i) cut.slideLeft();
  ASSERT_EQ(cut.levels(), (CutLevels{4, 5, 1, 3, 6, 5}));
  cut.tapTool(CutStage::kRollers);
  cut.fillRollers();
  EXPECT_EQ(cut.cut().rollers().nowRoll(), 7);
  ASSERT_TRUE(cut.steam());

  EXPECT_EQ(storedUser()["c1hair"], nlohmann::json::array({"07", "02"}));
  EXPECT_EQ(storedUser()["c1Late"], "07");
  EXPECT_EQ(storedUser()["c1hair2"], nlohmann::json::array({4, 5, 1, 3, 6, 5}));
  ASSERT_TRUE(cut.cut().stylePicture());
  EXPECT_EQ(cut.page().getChildIndex(cut.cut().stylePicture().get()), 11);
  EXPECT_FALSE(cut.cut().hairDesign().group->visible());
  EXPECT_EQ(cut.pulses(), (std::vector<std::string>{"stopanimate", "playanimate"}));
  EXPECT_FALSE(cut.cut().card().shown());
  EXPECT_EQ(cut.cut().rollers().nowRoll(), 0);
  EXPECT_FALSE(cut.page().getChildByName("theRoll1"));

  // Only the book works now: the covers take the other tools' taps.
  cut.tapTool(CutStage::kScissors);
  EXPECT_EQ(cut.cut().cutMenu(), CutStage::kNone);
  cut.openBookAtPage(1);
  cut.chooseUpper();
  EXPECT_FALSE(cut.cut().stylePicture());
  EXPECT_TRUE(cut.cut().hairDesign().group->visible());
  EXPECT_FALSE(cut.page().getChildByName("maskTool2"));
  EXPECT_EQ(storedUser()["c1hair"], nlohmann::json::array({"00", "02"}));
  EXPECT_EQ(cut.levels(), (CutLevels{1, 1, 1, 1, 1, 1}));
  cut.tapTool(CutStage::kScissors);
  EXPECT_EQ(cut.cut().cutMenu(), CutStage::kScissors);
}

TEST(CutStage, TheGuidedFirstRunReachesStyleOne) {
  SKIP_WITHOUT_ART();
  CutRig::Options options;
  options.page.cutGuideDone = false;
  options.extendGuideDone = false;
  options.page.draw = true;
  CutRig cut(options);
  ASSERT_TRUE(cut.ready());
  const GuideOverlay& guide = cut.page().guide();
  ASSERT_TRUE(guide.isGuide());
  EXPECT_EQ(guide.stepGuide(), kStepBook);
  EXPECT_EQ(guide.caption()->text(), "Select your hairstyle first!");
  cut.tapTool(CutStage::kScissors);  // locked
  EXPECT_EQ(cut.cut().cutMenu(), CutStage::kNone);

  cut.tapTool(CutStage::kBook);
  cut.frames(kBookFrames);
  EXPECT_EQ(guide.stepGuide(), kStepChoose);
  EXPECT_FALSE(cut.cut().book()->sprite()->getChildByName("btnRight")->touchable());
  cut.rig().harness().tap(380, 500);  // the lower style is refused
  cut.frames(1);
  EXPECT_TRUE(cut.cut().book()->isDown());
  cut.chooseUpper();
  EXPECT_EQ(guide.stepGuide(), kStepScissors);

  cut.tapTool(CutStage::kScissors);
  EXPECT_EQ(guide.stepGuide(), kStepTopCuts);
  cut.cutRight();  // not the step's action
  EXPECT_EQ(cut.levels()[2], 1);
  cut.cutTop();
  ASSERT_TRUE(guide.pointer());
  EXPECT_FALSE(guide.pointer()->visible());  // the pointer goes at the first cut, the step stays
  EXPECT_EQ(guide.stepGuide(), kStepTopCuts);
  cut.cutTop();
  cut.cutTop();
  EXPECT_EQ(guide.stepGuide(), kStepRightCut);
  cut.cutRight();
  EXPECT_EQ(guide.stepGuide(), kStepLeftCut);
  cut.cutLeft();
  EXPECT_EQ(guide.stepGuide(), kStepSlideTool);
  cut.tapTool(CutStage::kSlide);
  EXPECT_EQ(guide.stepGuide(), kStepTopSlide);
  cut.slideRight();  // side slides are refused during a guide
  EXPECT_EQ(cut.levels()[3], 1);
  cut.slideTop();
  EXPECT_EQ(guide.stepGuide(), kStepRollerTool);
  cut.tapTool(CutStage::kRollers);
  EXPECT_EQ(guide.stepGuide(), kStepRollers);
  EXPECT_EQ(cut.cut().rollers().maxRoll(), 10);
  cut.fillRollers();
  EXPECT_EQ(guide.stepGuide(), kStepSteam);
  EXPECT_FALSE(storedGuide(1));
  ASSERT_TRUE(cut.steam());

  EXPECT_EQ(storedUser()["c1hair"], nlohmann::json::array({"01", "02"}));
  EXPECT_EQ(storedUser()["c1hair2"], nlohmann::json::array({4, 2, 2, 1, 2, 1}));
  EXPECT_TRUE(storedGuide(1));
  EXPECT_FALSE(guide.isGuide());

  // The extension guide at the extension's first use: it ends at the first
  // touch in one of its zones.
  cut.openBookAtPage(1);
  cut.chooseUpper();
  cut.tapTool(CutStage::kExtension);
  ASSERT_TRUE(guide.isGuide());
  EXPECT_FALSE(cut.page().cutButton(0)->touchable());
  cut.tapPage(20, 20);  // outside the zones
  EXPECT_TRUE(guide.isGuide());
  cut.tapPage(300, 200);
  EXPECT_FALSE(guide.isGuide());
  EXPECT_TRUE(storedGuide(2));
  EXPECT_TRUE(cut.page().cutButton(0)->touchable());
}

TEST(CutStage, StrokesActOnceAtTheirEndOnTheFirstZoneCrossed) {
  SKIP_WITHOUT_ART();
  CutRig cut(CutRig::Options{});
  ASSERT_TRUE(cut.ready());
  cut.tapTool(CutStage::kScissors);
  cut.tapPage(300, 200);  // a tap without a move cuts nothing
  EXPECT_EQ(cut.levels(), (CutLevels{1, 1, 1, 1, 1, 1}));
  EXPECT_EQ(cut.starts("scizzor"), 0);

  // Down on a right strand, across it and up into the top: one right cut, at the end.
  cut.rig().harness().down(215, 560 + cut.r2());
  cut.frames(1);
  cut.rig().harness().move(215, 650 + cut.r2());
  cut.frames(1);
  cut.rig().harness().move(300, 200 + cut.r2());
  cut.frames(1);
  EXPECT_EQ(cut.levels()[2], 1);
  EXPECT_EQ(cut.cut().trail().effect()->alpha(), 1);  // the trail shows while a cut is drawn
  cut.rig().harness().up(300, 200 + cut.r2());
  cut.frames(1);
  EXPECT_EQ(cut.levels(), (CutLevels{1, 1, 2, 1, 1, 1}));
  EXPECT_EQ(cut.cut().trail().effect()->alpha(), 0);
  cut.frames(1);  // the sound has loaded
  EXPECT_EQ(cut.starts("scizzor"), 1);
  EXPECT_EQ(storedUser()["c1hair2"], nlohmann::json::array({1, 1, 2, 1, 1, 1}));
  EXPECT_FALSE(cut.cut().hairDesign().right[0]->visible());

  // The right cut's eleven pieces fall, and each goes when it shows frame 8.
  ASSERT_EQ(cut.cut().falling().pieces().size(), 11u);
  cut.frames(25);  // eight frames of a 25 fps clip
  EXPECT_TRUE(cut.cut().falling().pieces().empty());
  EXPECT_FALSE(cut.page().getChildByName("mcCut1"));

  // A zone at its limit refuses with no sound and no save.
  for (int i = 0; i < 6; ++i) cut.cutTop();
  EXPECT_EQ(cut.levels()[0], 5);
  EXPECT_EQ(cut.starts("scizzor"), 5);
}

TEST(CutStage, TheExtensionTakesBackAShortWashInTheOrderItCame) {
  SKIP_WITHOUT_ART();
  CutRig::Options options;
  options.page.style = "02";  // a short style: the wash left the sides at cut 5, slide 3
  options.page.levels = {1, 1, 5, 3, 5, 3};
  CutRig cut(options);
  ASSERT_TRUE(cut.ready());
  ASSERT_FALSE(cut.page().hairLong());
  EXPECT_FALSE(cut.cut().hairDesign().right[3]->visible());
  EXPECT_EQ(cut.cut().hairDesign().right[4]->currentFrame(), 2);
  cut.tapTool(CutStage::kExtension);
  const std::vector<CutLevels> after = {
      {1, 1, 5, 2, 5, 3}, {1, 1, 5, 1, 5, 3}, {1, 1, 4, 1, 5, 3},
      {1, 1, 3, 1, 5, 3}, {1, 1, 2, 1, 5, 3}, {1, 1, 1, 1, 5, 3},
  };
  for (const CutLevels& levels : after) {
    cut.tapPage(200, 500);
    EXPECT_EQ(cut.levels(), levels);
  }
  cut.tapPage(200, 500);  // the list is empty now
  EXPECT_EQ(cut.starts("addhair"), 6);
  EXPECT_EQ(storedUser()["c1hair2"], nlohmann::json::array({1, 1, 1, 1, 5, 3}));
  EXPECT_TRUE(cut.cut().hairDesign().right[0]->visible());
}

TEST(CutStage, RollersFillTheEnabledSlotsThenUncoverTheSteam) {
  SKIP_WITHOUT_ART();
  CutRig::Options options;
  options.page.levels = {1, 1, 3, 4, 1, 1};  // right slide 4: slots 5, 7, 9 go
  CutRig cut(options);
  ASSERT_TRUE(cut.ready());
  cut.tapTool(CutStage::kRollers);
  const Rollers& rollers = cut.cut().rollers();
  EXPECT_EQ(rollers.maxRoll(), 7);
  cut.tapPage(250, 380);  // slot 5, disabled
  EXPECT_EQ(rollers.nowRoll(), 0);
  cut.tapPage(315, 180);  // slot 1
  cut.tapPage(315, 180);  // again: a random empty slot
  EXPECT_EQ(rollers.nowRoll(), 2);
  int elsewhere = 0;
  for (int slot = 2; slot <= kRollerSlots; ++slot) elsewhere += rollers.roller(slot) ? 1 : 0;
  EXPECT_EQ(elsewhere, 1);
  EXPECT_TRUE(cut.page().steamBlocker()->visible());
  for (int i = 0; i < 5; ++i) cut.tapPage(315, 180);
  EXPECT_EQ(rollers.nowRoll(), 7);
  EXPECT_TRUE(rollers.full());
  EXPECT_FALSE(cut.page().steamBlocker()->visible());
  EXPECT_EQ(cut.starts("roll"), 7);

  // Another tool puts them all away and covers the steam again.
  cut.tapTool(CutStage::kScissors);
  EXPECT_EQ(rollers.nowRoll(), 0);
  EXPECT_FALSE(cut.page().getChildByName("theRoll1"));
  EXPECT_TRUE(cut.page().steamBlocker()->visible());
}

TEST(CutStage, PressesOfTheToolInHandAndDuringTheSteam) {
  SKIP_WITHOUT_ART();
  CutRig cut(CutRig::Options{});
  ASSERT_TRUE(cut.ready());
  cut.tapTool(CutStage::kScissors);
  cut.tapTool(CutStage::kScissors);  // the tool in hand again: nothing, no sound
  EXPECT_EQ(cut.starts("press"), 1);
  cut.tapTool(CutStage::kRollers);
  cut.fillRollers();
  cut.tapTool(CutStage::kSteam);
  EXPECT_EQ(cut.page().step(), Hair::kBusy);
  EXPECT_FALSE(cut.cut().trail().effect());
  cut.tapTool(CutStage::kBook);
  EXPECT_EQ(cut.starts("wrong"), 1);
  ASSERT_TRUE(cut.rig().framesUntil([&] { return cut.page().step() == Hair::kCut; }));
  // A free cut keeps every tool, its return clip stands where the cover stood.
  EXPECT_EQ(storedUser()["c1hair"], nlohmann::json::array({"00", "02"}));
  ASSERT_TRUE(cut.page().getChildByName("pinkBackHair"));
  EXPECT_DOUBLE_EQ(cut.page().getChildByName("pinkBackHair")->y(), -532.4);
  EXPECT_TRUE(cut.cut().trail().effect());
  cut.tapTool(CutStage::kRollers);
  cut.fillRollers();
  ASSERT_TRUE(cut.steam());
  int returnClips = 0;
  for (const auto& child : cut.page().children()) returnClips += child->name() == "pinkBackHair" ? 1 : 0;
  EXPECT_EQ(returnClips, 1);
}

class RebuiltCutStage : public ::testing::TestWithParam<double> {};

// The cut stage rebuilt after a return from the background with a stored look.
CutRig::Options rebuiltWith(double height, const std::string& style, const CutLevels& levels) {
  CutRig::Options options;
  options.page.height = height;
  options.page.style = style;
  options.page.levels = levels;
  options.rebuilt = true;
  return options;
}

TEST_P(RebuiltCutStage, ANamedStyleIsReadyOnlyOnceItsPictureShows) {
  SKIP_WITHOUT_ART();
  CutRig named(rebuiltWith(GetParam(), "07", {4, 5, 1, 3, 6, 5}));
  ASSERT_TRUE(named.ready());
  // Ready only once the named picture shows, the tools covered.
  ASSERT_TRUE(named.cut().stylePicture());
  EXPECT_EQ(named.page().getChildIndex(named.cut().stylePicture().get()), 11);
  EXPECT_TRUE(named.page().getChildByName("maskTool2"));
  EXPECT_EQ(named.pulses(), std::vector<std::string>{"playanimate"});
}

TEST_P(RebuiltCutStage, AFreeCutStartsAgainAtFullLength) {
  SKIP_WITHOUT_ART();
  CutRig cut(rebuiltWith(GetParam(), "00", {3, 2, 4, 1, 2, 2}));
  ASSERT_TRUE(cut.ready());
  EXPECT_EQ(storedUser()["c1hair"], nlohmann::json::array({"00", "02"}));
  EXPECT_EQ(storedUser()["c1hair2"], nlohmann::json::array({1, 1, 1, 1, 1, 1}));
  EXPECT_TRUE(cut.cut().live().undoList(CutZone::Right).empty());
}

INSTANTIATE_TEST_SUITE_P(Screens, RebuiltCutStage, ::testing::Values(1024.0, 1366.0));

// Pictures of every moment of the guided cut stage on both screens, in both
// languages, under the build tree's test-output (cutstage-*) for a person to look at.
class CutStageCaptures : public ::testing::TestWithParam<std::tuple<double, const char*>> {};

namespace {
int brightness(uint32_t argb) { return ((argb >> 16) & 0xFF) + ((argb >> 8) & 0xFF) + (argb & 0xFF); }

// The share of the pixels that differ between two pictures of one size.
double changedShare(const engine::Bitmap& a, const engine::Bitmap& b) {
  int changed = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) changed += a.argbAt(x, y) != b.argbAt(x, y);
  }
  return static_cast<double>(changed) / (static_cast<double>(a.width()) * a.height());
}
}  // namespace

TEST_P(CutStageCaptures, GuidedRun) {
  SKIP_WITHOUT_ART();
  const auto [height, language] = GetParam();
  CutRig::Options options;
  options.page.height = height;
  options.page.cutGuideDone = false;
  options.extendGuideDone = false;
  options.page.draw = true;
  options.page.language = language;
  CutRig cut(options);
  ASSERT_TRUE(cut.ready());
  cut.frames(70);  // the hand-over's cover has gone
  const std::string name = "cutstage-" + std::to_string(static_cast<int>(height)) + "-" + language + "-";
  // Each moment shows something new: a real share of the screen changes from the one before.
  engine::Bitmap last;
  const auto capture = [&](const std::string& moment) {
    auto& harness = cut.rig().harness();
    engine::Bitmap shot = harness.capture();
    harness.writePng(shot, name + moment + ".png");
    if (last.width() > 0) {
      EXPECT_GT(changedShare(last, shot), 0.005) << moment << " looks as the moment before";
    }
    last = shot;
    return shot;
  };
  const engine::Point face{384, 420 + cut.r2()};
  const engine::Bitmap bookTool = capture("01-book-tool");
  const engine::Rect bookButton = cut.page().cutButton(0)->bounds(nullptr);
  EXPECT_GT(brightness(testkit::pixelAt(bookTool, bookButton.x + bookButton.width / 2, bookButton.y + 30)),
            2 * brightness(testkit::pixelAt(bookTool, face.x, face.y)))
      << "the guide dims the page and leaves the book tool lit";
  cut.tapTool(CutStage::kBook);
  cut.frames(kBookFrames);
  capture("02-book");
  cut.chooseUpper();
  cut.tapTool(CutStage::kScissors);
  capture("03-top-cuts");
  cut.cutTop();
  cut.cutTop();
  capture("04-falling-hair");
  cut.cutTop();
  cut.frames(30);
  capture("05-right-cut");
  cut.cutRight();
  cut.cutLeft();
  cut.tapTool(CutStage::kSlide);
  capture("06-top-slide");
  cut.slideTop();
  cut.tapTool(CutStage::kRollers);
  cut.frames(30);
  capture("07-rollers");
  cut.fillRollers();
  cut.frames(30);
  capture("08-steam-tool");
  cut.tapTool(CutStage::kSteam);
  cut.frames(150);
  capture("09-steam");
  ASSERT_TRUE(cut.rig().framesUntil([&] { return cut.page().step() == Hair::kCut; }));
  cut.frames(40);
  const engine::Bitmap named = capture("10-named-style");
  EXPECT_GT(brightness(testkit::pixelAt(named, face.x, face.y)), brightness(testkit::pixelAt(bookTool, face.x, face.y)) * 3 / 2)
      << "the guide's dim is gone with the guide";
  cut.openBookAtPage(3);
  capture("11-book-page-3");
  cut.chooseUpper();
  cut.tapTool(CutStage::kExtension);
  capture("12-extension-guide");
}

INSTANTIATE_TEST_SUITE_P(ScreensAndLanguages, CutStageCaptures,
                         ::testing::Combine(::testing::Values(1024.0, 1366.0), ::testing::Values("en", "th")));
