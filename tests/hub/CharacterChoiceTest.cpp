// The character choice on the title: the band, the name plates, the voice and the hair page.
#include "game/core/SharedState.h"
#include "tests/support/game/HubFixture.h"

namespace {

using game::state;

// Drives the title by single touch phases as well as by whole taps, so that the plates can be
// looked at while the finger is still down.
class CharacterChoice : public hubtest::HubTest {
 protected:
  // Runs one frame per phase, so a check after the call sees the page's answer to that phase
  // alone, before the next one is queued.
  void touch(engine::TouchPhase phase, double x, double y) {
    app().engine().touches().enqueue(phase, x, y);
    frames(1);
  }
  // Neither the page nor the member is checked for null, so call it only while the title is shown.
  engine::DisplayObject& plate(const char* name) { return *hub().currentPage()->member(name); }
};

struct Band {
  const char* name;
  int screenHeight;
  double x, y;  // y is taken from the band's edges of that screen below
  // Empty when the tap must choose nobody; it then compares equal to an untouched selChar.
  std::optional<int> chosen;
};
// GoogleTest finds this by the argument's namespace and prints the case's name when a check fails.
void PrintTo(const Band& value, std::ostream* out) { *out << value.name; }


class ChoiceBand : public CharacterChoice, public ::testing::WithParamInterface<Band> {};

// The exact middle belongs to the left half: of 768 across, x = 384 gives 1 and 384.5 gives 2.
// Both edges of the band count as inside, so y = 210 chooses and 209.5 does not.
TEST_P(ChoiceBand, ATapChoosesByItsHalfInsideTheBandOnly) {
  const Band& band = GetParam();
  // The height moves the band: with 1366 the top is 210 + 171 = 381 and the bottom 860 + 171 + 50
  // = 1081.
  launch(768, band.screenHeight);
  // A tap sent earlier could miss the choice, so the title must be up, its loading picture gone
  // and a hub event recorded.
  framesUntil([&] { return pageShown() == game::kTitle && !child("imgLoadTitle") && !hubEvents.empty(); });
  frames(1);
  tap(band.x, band.y);
  EXPECT_EQ(state().selChar, band.chosen);
}

// On 768 x 1024 the band is 210 <= y <= 860; on 768 x 1366 (ratioY2 171, plusbar 50) 381 <= y <= 1081.
INSTANTIATE_TEST_SUITE_P(
    Edges, ChoiceBand,
    ::testing::Values(Band{"middle_is_tivana", 1024, 384, 500, 1}, Band{"right_of_middle_is_zuli", 1024, 384.5, 500, 2},
                      Band{"top_edge_inside", 1024, 100, 210, 1}, Band{"above_top_edge", 1024, 100, 209.5, {}},
                      Band{"bottom_edge_inside", 1024, 700, 860, 2}, Band{"below_bottom_edge", 1024, 700, 860.5, {}},
                      Band{"tall_top_edge_inside", 1366, 100, 381, 1}, Band{"tall_above_top", 1366, 100, 380.5, {}},
                      Band{"tall_bottom_edge_inside", 1366, 700, 1081, 2},
                      Band{"tall_below_bottom", 1366, 700, 1081.5, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CharacterChoice, PlatesGrowUnderTheFingerAndTheEndPointChooses) {
  startToTitle();
  touch(engine::TouchPhase::Began, 200, 500);
  EXPECT_EQ(plate("imgFontTivana").scaleX(), 1.08);
  EXPECT_EQ(plate("imgFontTivana").x(), 67.75);
  EXPECT_EQ(plate("imgFontTivana").y(), 776.95);
  EXPECT_EQ(plate("imgFontZuli").scaleX(), 1);
  touch(engine::TouchPhase::Moved, 600, 500);
  EXPECT_EQ(sounds->playsOf("press").size(), 1u);  // started once its file loaded
  EXPECT_EQ(plate("imgFontTivana").scaleX(), 1);
  EXPECT_EQ(plate("imgFontTivana").x(), 78.25);
  EXPECT_EQ(plate("imgFontZuli").scaleX(), 1.08);
  EXPECT_EQ(plate("imgFontZuli").y(), 793.35);
  touch(engine::TouchPhase::Moved, 600, 100);  // out of the band: both small
  EXPECT_EQ(plate("imgFontZuli").scaleX(), 1);
  EXPECT_EQ(plate("imgFontTivana").scaleX(), 1);
  // The finger left the band and came back; where it lifts decides, not where it went down (200,
  // the left half).
  touch(engine::TouchPhase::Ended, 600, 600);  // ends inside the right half
  EXPECT_EQ(state().selChar, 2);
  EXPECT_EQ(plate("imgFontZuli").scaleX(), 1);
  EXPECT_EQ(plate("imgFontZuli").x(), 505.55);
}

TEST_F(CharacterChoice, ATouchThatBeganOutsideTheBandChoosesNothing) {
  startToTitle();
  // y = 100 lies above the band's top edge at 210, and sliding into the band afterwards does not
  // make up for it.
  touch(engine::TouchPhase::Began, 200, 100);
  touch(engine::TouchPhase::Moved, 200, 500);
  touch(engine::TouchPhase::Ended, 200, 500);
  EXPECT_EQ(state().selChar, std::nullopt);
  EXPECT_TRUE(sounds->playsOf("press").empty());
}

TEST_F(CharacterChoice, TheVoiceEndsAndTheHairPageOpensWithTheChosenCharacter) {
  startToTitle();
  tap(200, 500);
  EXPECT_EQ(state().selChar, 1);
  frames(1);
  ASSERT_EQ(sounds->playsOf("tivana").size(), 1u);
  ASSERT_TRUE(child("imgWaitBG"));
  // With the frame above that makes twenty, enough for the cover's whole fade if it did not wait
  // for the voice.
  frames(19);
  EXPECT_EQ(child("imgWaitBG")->alpha(), 0);  // the cover waits for the voice
  int pageTouches = 0;                         // and takes the touches meanwhile
  hub().currentPage()->addEventListener(engine::events::kTouch, [&](engine::Event&) { ++pageTouches; });
  tap(600, 500);
  EXPECT_EQ(pageTouches, 0);
  // The tap at x = 600 would have made this 2 had it reached the title.
  EXPECT_EQ(state().selChar, 1);
  framesUntil([&] { return pageShown() == game::kHair; });
  EXPECT_TRUE(sounds->playsOf("tivana").front().ended);
  waitForCover();
  EXPECT_EQ(state().nowPage, game::kHair);
}

TEST_F(CharacterChoice, AVoiceThatCannotPlayStillOpensTheHairPage) {
  // Set before the title starts, so the sound is already missing when the choice asks for it. The
  // page change must not hang on an end of voice that cannot come.
  sounds->setMissing("zuli");
  startToTitle();
  tap(600, 500);
  framesUntil([&] { return pageShown() == game::kHair; });
  EXPECT_EQ(state().selChar, 2);
}

}  // namespace
