// The wash stage on the drawn art pack, step by step, with and without its tutorial.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/core/MyShare.h"
#include "game/core/SharedState.h"
#include "game/pages/hair/CutStage.h"
#include "tests/hair/HairRig.h"

using namespace game;
using hairtest::HairRig;

namespace {

// Drives the wash with touches and counted frames, from the shower through shampoo, rinse and
// dryer to the brush and the hand-over to the cut stage. Each step accepts its own tool, passes
// through a busy state while it runs and then opens the next, so the rig's helpers have to be
// called in that order. Results are read from the page, from the wash stage and from the shared
// state, which also holds the character's look and the tutorial flags. The skip is a macro because
// GTEST_SKIP returns from the function it stands in, and a helper would only leave itself.
#define REQUIRE_ART_PACK() \
  if (!pagestest::artPackBuilt()) GTEST_SKIP() << "the art pack is not built (target art_pack)"

// An empty text stands for no caption at all, which is how the tests see that one was taken down.
std::string captionText(HairRig& rig) {
  const auto& caption = rig.page().guide().caption();
  return caption ? caption->text() : "";
}

int count(const std::vector<std::string>& names, const std::string& name) {
  return static_cast<int>(std::count(names.begin(), names.end(), name));
}

// The look as stored on disk, read back into the shared state.
CharacterLook storedLook(int character) {
  const CharacterLook shown = state().look(character);
  // The defaults overwrite the look in memory before the read, so a look that was never saved
  // cannot pass for a stored one. The look on screen is put back afterwards, and the caller sees
  // no change.
  state().look(character) = CharacterLook::defaults(character);
  MyShare::checks();
  const CharacterLook stored = state().look(character);
  state().look(character) = shown;
  return stored;
}

TEST(WashStage, TheTutorialLeadsThroughEveryStepFromTheShowerToTheBrush) {
  REQUIRE_ART_PACK();
  HairRig rig;
  ASSERT_TRUE(rig.show());
  Hair& page = rig.page();
  EXPECT_EQ(captionText(rig), "Tap to wash hair");
  for (int n = 0; n < 4; ++n) EXPECT_TRUE(page.toolButton(n)->touchable()) << "the wash locks no tool";

  // The shower: 4000 ms until the hair is a wet free cut, saved.
  rig.tapTool(1);
  EXPECT_EQ(page.step(), Hair::kBusy);
  EXPECT_EQ(captionText(rig), "") << "taken down at the tap";
  EXPECT_EQ(count(rig.hubEvents(), hubevents::kStopAnimate), 1);
  // At 60 frames a second 4000 ms are 240 frames: these 238 stop just short, and the 2 further on
  // complete them.
  rig.frames(238);
  EXPECT_EQ(state().look(1).hair, (std::array<std::string, 2>{"01", "04"})) << "not yet at 3990 ms";
  ASSERT_TRUE(page.storedHair().namedStyle);
  rig.frames(2);
  EXPECT_EQ(state().look(1).hair, (std::array<std::string, 2>{"00", "02"}));
  EXPECT_EQ(state().look(1).hair2, (std::array<int, 6>{1, 1, 1, 1, 1, 1}));
  EXPECT_EQ(storedLook(1).hair, (std::array<std::string, 2>{"00", "02"})) << "and saved";
  EXPECT_FALSE(page.storedHair().namedStyle) << "the stored hair is gone";
  ASSERT_TRUE(page.wetLeft());
  EXPECT_EQ(page.wetLeft()->parent(), &page);
  EXPECT_TRUE(page.wetLeft()->visible());
  EXPECT_FALSE(page.wetRight()->visible());
  EXPECT_EQ(page.step(), Hair::kShampoo);
  EXPECT_EQ(captionText(rig), "Tap to shampoo");

  // The shampoo: rubbing before the clip's frame 49 counts nothing.
  rig.tapTool(2);
  EXPECT_EQ(captionText(rig), "");
  // This stroke crosses the hair while the clip is still in its opening, so it must leave the cell
  // count at 0.
  rig.dragOnPage(260, 198, 510, 198, 20);
  EXPECT_EQ(rig.wash().touchedCells(), 0);
  const MyMoviePtr& clip = rig.wash().shampooClip();
  ASSERT_TRUE(rig.rig().framesUntil([&] { return clip->currentFrame() == 48; }));
  // One more frame gives the stage time to react to the clip, so that the check does not simply
  // come too early.
  rig.frames(1);
  EXPECT_FALSE(rig.wash().listensToShampoo()) << "not at frame 48";
  ASSERT_TRUE(rig.rig().framesUntil([&] { return clip->currentFrame() == 49; }));
  rig.frames(1);
  EXPECT_TRUE(rig.wash().listensToShampoo()) << "from frame 49";
  EXPECT_EQ(captionText(rig), "Drag your finger into hair");
  // Long hair has 33 cells, and the step is complete when each has been touched once.
  rig.rubEveryCell();
  EXPECT_EQ(rig.wash().touchedCells(), 33);
  EXPECT_EQ(page.step(), Hair::kRinse);
  EXPECT_FALSE(rig.wash().listensToShampoo()) << "with the tutorial, the last cell ends the rubbing";
  EXPECT_FALSE(rig.wash().bubbles().empty());
  EXPECT_EQ(captionText(rig), "Tap to wash shampoo");

  // The rinse takes the foam away.
  rig.rinse();
  EXPECT_TRUE(rig.wash().bubbles().empty());
  EXPECT_FALSE(rig.wash().shampooClip());
  EXPECT_EQ(page.step(), Hair::kDry);
  EXPECT_EQ(captionText(rig), "Tap hairdryer");

  // The dryer: exactly 300 frames of blowing.
  rig.grabDryer();
  EXPECT_EQ(captionText(rig), "Drag around to blow hair") << "the next step shows at once";
  rig.move(300, 420 + rig.r2());
  // The count stands at 299 after 298 frames because one was already counted by the end of the
  // move. The single frame that follows makes it 300 and ends the step.
  rig.frames(298);
  EXPECT_EQ(rig.wash().blowingFrames(), 299);
  EXPECT_EQ(page.step(), Hair::kBusy);
  rig.frames(1);
  EXPECT_EQ(page.step(), Hair::kBrush);
  EXPECT_FALSE(page.wetLeft()) << "the wet clips go";
  EXPECT_TRUE(rig.wash().combClips()[0]);
  EXPECT_EQ(captionText(rig), "Tap hairbrush");
  // The finger is still down when the step changes, so it is lifted here before the brush is
  // touched.
  rig.up(300, 420 + rig.r2());

  // The brush: 125 counted strokes end the wash and the tutorial.
  const engine::Point brush = rig.toolCentre(4);
  rig.down(brush.x, brush.y);
  EXPECT_EQ(captionText(rig), "Drag down on hair to brush");
  EXPECT_TRUE(page.guide().picture()) << "the arrow beside the hair";
  rig.up(brush.x, brush.y);
  // A page other than 1 is set so that the end of the wash can be seen to put it back to 1.
  state().fashionPage = 3;
  rig.brushFully();
  // The zones are the top, the left side and the right side, and their limits add up to the 125
  // strokes.
  EXPECT_EQ(rig.wash().brushCounts(), (std::array<int, 3>{45, 40, 40}));
  EXPECT_FALSE(page.guide().isGuide());
  EXPECT_TRUE(state().allGuide[0].flags[0]);
  EXPECT_EQ(state().fashionPage, 1);
  ASSERT_TRUE(page.cover());
  EXPECT_EQ(page.cover()->parent(), &page);
  EXPECT_EQ(count(rig.played(), "wrong"), 0);
  EXPECT_EQ(count(rig.played(), "star"), 5) << "the end of each step";
}

TEST(WashStage, AWrongToolPlaysWrongAndChangesNothing) {
  REQUIRE_ART_PACK();
  HairRig rig(HairRig::Options{.washGuideDone = true});
  ASSERT_TRUE(rig.show());
  // In each state, the tools that are not its own; 5 and 6 are the touches
  // beginning on the dryer's and the brush's boxes.
  struct State {
    int step;
    std::vector<int> wrongTools;
  };
  // Row s of this table belongs to entry s of the list below. Each entry leads on from the state
  // before it on the same rig, so the two lists must keep the same order.
  const std::vector<State> states = {
      {Hair::kShower, {2, 3, 4}}, {Hair::kShampoo, {1, 3, 4}}, {Hair::kRinse, {2, 3, 4}}, {Hair::kDry, {1, 2, 4}}};
  const std::vector<std::function<void()>> reach = {
      [] {}, [&] { rig.shower(); }, [&] { rig.shampooUntilReady(), rig.rubEveryCell(); }, [&] { rig.rinse(); }};
  for (size_t s = 0; s < states.size(); ++s) {
    reach[s]();
    ASSERT_EQ(rig.page().step(), states[s].step);
    for (int tool : states[s].wrongTools) {
      SCOPED_TRACE(testing::Message() << "step " << states[s].step << ", tool " << tool);
      // The list of played sounds grows through the whole test, so each try is compared with the
      // count just before it.
      const int wrongBefore = count(rig.played(), "wrong");
      const CharacterLook before = state().look(1);
      if (tool <= 2) {
        rig.tapTool(tool);
      } else {
        // The dryer and the brush are tools to be held, so they are pressed and released at their
        // centres. The checks below then make sure that neither was left in the hand.
        const engine::Point at = rig.toolCentre(tool);
        rig.down(at.x, at.y);
        rig.up(at.x, at.y);
      }
      rig.frames(2);  // a sound plays once its file has loaded
      EXPECT_EQ(count(rig.played(), "wrong"), wrongBefore + 1);
      EXPECT_EQ(rig.page().step(), states[s].step);
      EXPECT_EQ(state().look(1), before);
      EXPECT_FALSE(rig.wash().dryer());
      EXPECT_FALSE(rig.wash().comb());
    }
  }
  // A tap on the shampoo during the first shower is wrong too.
  HairRig second(HairRig::Options{.washGuideDone = true});
  ASSERT_TRUE(second.show());
  second.tapTool(1);
  // No frames are asked for between the two taps, so this one falls within the shower's 4000 ms.
  second.tapTool(2);
  second.frames(2);
  EXPECT_EQ(count(second.played(), "wrong"), 1);
  EXPECT_FALSE(second.wash().shampooClip());
}

TEST(WashStage, ShortHairHasSeventeenCellsAndShortBaseLevels) {
  REQUIRE_ART_PACK();
  HairRig rig(HairRig::Options{.style = "14", .washGuideDone = true});
  ASSERT_TRUE(rig.show());
  EXPECT_FALSE(rig.page().hairLong());
  rig.shower();
  // Short hair does not go back to level 1 everywhere: only the first two fields do, and the
  // others take 5 and 3 in turn. Long hair gets 1 in all six.
  EXPECT_EQ(state().look(1).hair2, (std::array<int, 6>{1, 1, 5, 3, 5, 3}));
  rig.shampooUntilReady();
  EXPECT_EQ(rig.wash().cellCount(), 17);
  // The strands below the fourth row are no cells of short hair.
  rig.dragOnPage(206, 583, 564, 583, 40);
  EXPECT_EQ(rig.wash().touchedCells(), 0);
  // The bar's fill starts at -620 and moves right by an equal share for each cell. With 17 cells a
  // share is about 36.47, so one cell brings it to about -583.53.
  const double fillStep = 620.0 / 17;
  rig.dragOnPage(260, 198, 270, 198, 4);  // cell 1 only
  EXPECT_EQ(rig.wash().touchedCells(), 1);
  EXPECT_NEAR(rig.page().bar().fill()->x(), -620 + fillStep, 1e-9);
  rig.rubEveryCell();
  EXPECT_EQ(rig.page().step(), Hair::kRinse);
  EXPECT_TRUE(rig.wash().listensToShampoo()) << "without the tutorial, foam goes on until the rinse";
  const size_t bubbles = rig.wash().bubbles().size();
  // Every cell is already touched, so this stroke can add bubbles but no progress.
  rig.dragOnPage(260, 198, 510, 198, 40);
  EXPECT_GT(rig.wash().bubbles().size(), bubbles);
}

TEST(WashStage, TheDryerCountsOnlyWhileBlowingOverTheHair) {
  REQUIRE_ART_PACK();
  HairRig rig(HairRig::Options{.washGuideDone = true});
  ASSERT_TRUE(rig.show());
  rig.shower();
  rig.shampooUntilReady();
  rig.rubEveryCell();
  rig.rinse();
  rig.grabDryer();
  const double r2 = rig.r2();
  rig.move(300, 800 + r2);  // below the blowing zone
  rig.frames(100);
  // Holding the dryer is not enough: 100 frames below the zone count nothing.
  EXPECT_EQ(rig.wash().blowingFrames(), 0);
  EXPECT_FALSE(rig.wash().blowing());
  rig.move(300, 768 + r2);  // its bottom edge blows
  // The blowing starts with the move itself, and the clip, the sound and the closed eyes follow
  // without a further wait.
  EXPECT_TRUE(rig.wash().blowing());
  EXPECT_TRUE(rig.page().wetLeft()->isPlaying());
  EXPECT_EQ(rig.page().sounds().direName(), "dopen");
  EXPECT_EQ(rig.page().face().eyeL->currentFrame(), MyMovie::kClosedFrame);
  // Crossing to the other half swaps the visible wet clip and turns the dryer, whose scale is 1 on
  // the right and -1 on the left.
  rig.move(500, 400 + r2);  // over to the right half: the other clip
  EXPECT_FALSE(rig.page().wetLeft()->visible());
  EXPECT_TRUE(rig.page().wetRight()->visible());
  EXPECT_TRUE(rig.page().wetRight()->isPlaying());
  EXPECT_EQ(rig.wash().dryer()->scaleX(), 1);
  rig.up(500, 400 + r2);
  EXPECT_FALSE(rig.wash().blowing());
  EXPECT_TRUE(rig.page().wetLeft()->visible()) << "at rest the left clip shows";
  EXPECT_FALSE(rig.page().wetRight()->visible());
  EXPECT_EQ(rig.page().sounds().direName(), "dclose");
  // Read after the finger is up, so that 50 idle frames can be shown to add nothing.
  const int counted = rig.wash().blowingFrames();
  rig.frames(50);
  EXPECT_EQ(rig.wash().blowingFrames(), counted);
  // A new touch anywhere over the hair goes on with the same dryer.
  rig.down(200, 300 + r2);
  EXPECT_EQ(rig.wash().dryer()->scaleX(), -1) << "mirrored on the left half";
  // The new touch accounts for one count itself. If 10 were counted before, the touch makes 11 and
  // these 288 frames make 299, so the next frame is the 300th.
  rig.frames(300 - counted - 2);
  EXPECT_EQ(rig.page().step(), Hair::kBusy);
  rig.frames(1);
  EXPECT_EQ(rig.page().step(), Hair::kBrush);
}

TEST(WashStage, OnlyDownwardStrokesInsideAZoneCountUpToItsLimit) {
  REQUIRE_ART_PACK();
  struct Case {
    const char* what;
    std::string style;
    std::vector<std::array<double, 2>> moves;  // page points, one touch
    std::array<int, 3> counts;
  };
  const std::vector<Case> cases = {
      {"up the top", "01", {{300, 320}, {300, 300}, {300, 200}}, {0, 0, 0}},
      {"down the top", "01", {{300, 140}, {300, 150}, {300, 160}}, {2, 0, 0}},
      {"sideways", "01", {{200, 200}, {250, 200}, {300, 200}}, {0, 0, 0}},
      {"from the top into a side", "01", {{250, 320}, {250, 330}, {250, 340}}, {0, 2, 0}},
      {"outside every zone", "01", {{100, 100}, {100, 200}, {100, 300}}, {0, 0, 0}},
      {"short sides low down", "14", {{500, 500}, {500, 520}, {500, 530}, {500, 600}}, {0, 0, 1}},
      {"long sides low down", "01", {{500, 500}, {500, 520}, {500, 530}, {500, 600}}, {0, 0, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets a rig of its own, because the counts and the height of the last move carry
    // over from stroke to stroke.
    HairRig rig(HairRig::Options{.style = c.style, .washGuideDone = true});
    ASSERT_TRUE(rig.show());
    rig.washUntilBrush();
    rig.down(c.moves[0][0], c.moves[0][1] + rig.r2());
    // The first move repeats the point of the touch and goes nowhere, so three points give at most
    // two strokes. Moving down from 140 to 150 and 160 counts 2.
    for (const auto& [x, y] : c.moves) rig.move(x, y + rig.r2());
    EXPECT_EQ(rig.wash().brushCounts(), c.counts);
    // A new stroke counts only from below the last move of the one before.
    const auto& last = c.moves.back();
    rig.up(last[0], last[1] + rig.r2());
    const std::array<int, 3> before = rig.wash().brushCounts();
    rig.down(300, 140 + rig.r2());
    rig.move(300, 150 + rig.r2());
    // After the case that ends at 160, a move to 150 is still above that point and adds nothing,
    // although it goes down within its own touch.
    const bool belowLast = last[1] < 150;
    EXPECT_EQ(rig.wash().brushCounts()[0], before[0] + (belowLast ? 1 : 0));
  }
}

TEST(WashStage, EachBrushZoneStopsAtItsLimitAndTheWashEndsAtTheHundredAndTwentyFifth) {
  REQUIRE_ART_PACK();
  HairRig rig(HairRig::Options{.washGuideDone = true});
  ASSERT_TRUE(rig.show());
  rig.washUntilBrush();
  // Each move goes down 2.2 units, and the top takes the first 45 strokes and ignores the rest.
  rig.dragOnPage(300, 131, 300, 329, 90);  // 90 downward moves over the top
  EXPECT_EQ(rig.wash().brushCounts(), (std::array<int, 3>{45, 0, 0}));
  EXPECT_EQ(rig.wash().combClips()[0]->currentFrame(), 3) << "a frame on at 15, 30 and 45";
  // The stroke starts below 329, where the last one ended, so it counts from the beginning until
  // the side is full at 40.
  rig.dragOnPage(250, 335, 250, 700, 60);
  EXPECT_EQ(rig.wash().brushCounts(), (std::array<int, 3>{45, 40, 0}));
  EXPECT_EQ(rig.wash().combClips()[1]->currentFrame(), 2);
  rig.down(500, 335 + rig.r2());
  rig.move(500, 336 + rig.r2());  // above the last stroke's end: not counted
  // These 39 moves all count, since the uncounted move to 336 became the new point to compare
  // with. The total is then 45 + 40 + 39 = 124.
  for (int i = 2; i <= 40; ++i) rig.move(500, 335 + i + rig.r2());
  EXPECT_FALSE(rig.page().cover());
  // One stroke is worth 620 / 125 = 4.96, so after 124 the fill stands at -4.96, one stroke short
  // of full.
  EXPECT_NEAR(rig.page().bar().fill()->x(), -620 + 124 * 4.96, 1e-9);
  rig.move(500, 376 + rig.r2());
  EXPECT_TRUE(rig.page().cover()) << "the 125th stroke ends the wash mid-stroke";
  EXPECT_FALSE(rig.wash().comb());
  // The wash is over, so a further move with the finger still down must not raise the count.
  rig.move(500, 400 + rig.r2());
  EXPECT_EQ(rig.wash().brushCounts()[2], 40);
}

TEST(WashStage, BrushingDoneCoversThePageAndLoadsTheFourCutFilesInOrder) {
  REQUIRE_ART_PACK();
  // The pack leaves out the cut stage's pictures, so each load shows up by name in the list of
  // missing ones, and that list reveals both the moment and the order.
  HairRig rig(HairRig::Options{.washGuideDone = true, .assets = hairtest::packWithoutCutFiles()});
  ASSERT_TRUE(rig.show());
  rig.washAll();
  ASSERT_TRUE(rig.page().cover());
  const double startAlpha = rig.page().cover()->alpha();
  EXPECT_LT(startAlpha, 0.05) << "the lift's frame is the fade's first";
  rig.frames(15);
  EXPECT_GT(rig.page().cover()->alpha(), startAlpha);
  rig.frames(15);  // 0.5 s
  EXPECT_EQ(rig.page().cover()->alpha(), 1);
  EXPECT_FALSE(rig.page().wash()) << "the wash stage has handed over";
  EXPECT_EQ(rig.page().bar().back()->alpha(), 0);
  EXPECT_TRUE(rig.missingPictures().empty());
  // These 58 frames stay just under the 1000 ms, and the 10 after them pass it with room for the
  // four loads.
  rig.frames(58);
  EXPECT_TRUE(rig.missingPictures().empty()) << "1000 ms pass before the first load";
  rig.frames(10);
  EXPECT_EQ(rig.missingPictures(), (std::vector<std::string>{"assetHair/hairFashion.png", "assetHair/bigHair1.png",
                                                              "assetHair/bigHair2.png", "assetHair/hairToolAni2.png"}));
  EXPECT_TRUE(state().washFin);
  // The page goes on to the cut step even though none of the four pictures was found.
  EXPECT_EQ(rig.page().step(), Hair::kCut);
}

// The cover fades out over the cut stage's first second; a tap on the style
// book meanwhile reaches the book, which drops.
TEST(WashStage, TheBookOpensToATapWhileTheCoverFadesOut) {
  REQUIRE_ART_PACK();
  HairRig rig(HairRig::Options{.washGuideDone = true, .cutGuideDone = true});
  ASSERT_TRUE(rig.show());
  rig.washAll();
  ASSERT_TRUE(rig.rig().framesUntil([&] { return rig.page().cut() != nullptr; }));
  // The test keeps its own pointer, because the page lets go of the cover once the fade is over.
  const engine::ImagePtr cover = rig.page().cover();
  ASSERT_TRUE(cover);
  rig.frames(10);
  const engine::Rect book = rig.page().cutButton(0)->bounds(nullptr);
  rig.rig().harness().tap(book.x + book.width / 2, book.y + book.height / 2);
  rig.frames(1);
  EXPECT_GT(cover->alpha(), 0) << "the cover is still fading";
  EXPECT_EQ(rig.page().cut()->cutMenu(), hair::CutStage::kBook);
  ASSERT_TRUE(rig.page().cut()->book());
  // 61 frames are enough for the book's one-second drop and for what is left of the cover's fade.
  rig.frames(61);
  EXPECT_DOUBLE_EQ(rig.page().cut()->book()->sprite()->y(), 0) << "the book is down";
  EXPECT_FALSE(rig.page().cover()) << "and the cover gone";
}

}  // namespace
