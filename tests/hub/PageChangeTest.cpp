// A page change under the wait cover: its timeline, effect atlases, music and caption.
#include "engine/display/Stage.h"
#include "engine/text/TextField.h"
#include "game/core/SharedState.h"
#include "tests/support/game/HubFixture.h"

namespace {

using game::state;

// Measures the change in frames: framesUntil returns how many ran, so the counts below pin the
// length of each phase.
class PageChange : public hubtest::HubTest {
 protected:
  // -1 stands for no cover at all, to keep that apart from a cover that is still fully
  // transparent. A wait for a value below 1 therefore also ends if the cover is gone.
  double coverAlpha() { return child("imgWaitBG") ? child("imgWaitBG")->alpha() : -1; }
  int bgmusicPlays() { return static_cast<int>(sounds->playsOf("bgmusic").size()); }
  // Null when there is no caption on the hub. The caption keeps the text field, so use the pointer
  // only while the caption stands.
  engine::TextField* captionText() {
    auto* caption = dynamic_cast<engine::Container*>(child("sprLabel"));
    return caption ? dynamic_cast<engine::TextField*>(caption->getChildByName("txtLabel").get()) : nullptr;
  }
};

TEST_F(PageChange, CoverInHalfASecondEffectsHalfASecondPageCoverOutAndTheCaptionSlides) {
  startToTitle();
  state().selChar = 1;
  hub().startPageChange(game::kMakeup);
  EXPECT_EQ(coverAlpha(), 0);
  EXPECT_EQ(framesUntil([&] { return coverAlpha() == 1; }), 20);
  EXPECT_EQ(pageShown(), game::kTitle);
  EXPECT_EQ(framesUntil([&] { return pageShown() != game::kTitle; }), 30);  // 500 ms
  // Once the title goes, no page is on the hub while the effect atlases load; 0 stands for that
  // gap.
  EXPECT_EQ(pageShown(), 0);
  framesUntil([&] { return state().textureStar3 != nullptr; });
  EXPECT_TRUE(state().textureStar && state().textureStar2);
  // 0.5 s on the engine clock, whose first 1/60 s runs in the frame the last atlas came.
  EXPECT_EQ(framesUntil([&] { return pageShown() != 0; }), 29);
  EXPECT_EQ(pageShown(), game::kMakeup);
  // The new page goes in at the very bottom, so the cover remains above it until it has faded.
  EXPECT_EQ(hub().getChildIndex(hub().currentPage().get()), 0);
  EXPECT_EQ(state().nowPage, game::kMakeup);
  const int plays = bgmusicPlays();
  framesUntil([&] { return coverAlpha() < 1; });
  // The wait above already ran the first frame of the fade, so 19 more make 20.
  EXPECT_EQ(framesUntil([&] { return !child("imgWaitBG"); }), 19);
  EXPECT_EQ(bgmusicPlays(), plays);  // the music already played at a volume above 0 goes on
  // The caption slides down 20 frames, holds 2.5 s and goes back up in 20 frames.
  ASSERT_TRUE(captionText());
  EXPECT_EQ(captionText()->text(), "Make Up");
  EXPECT_EQ(child("sprLabel")->y(), -100);
  EXPECT_EQ(framesUntil([&] { return child("sprLabel")->y() == 0; }), 20);
  // 2.5 s at 60 frames a second are 150; the wait ends with the first step upwards, which leaves
  // 19 of 20 for the next line.
  EXPECT_EQ(framesUntil([&] { return child("sprLabel")->y() < 0; }), 150);
  EXPECT_EQ(framesUntil([&] { return !child("sprLabel"); }), 19);
}

// The pages follow each other in one run, so an atlas left from the page before would show up.
// From makeup to nail, for example, star2 and star3 must go and smoke must come.
TEST_F(PageChange, TheEffectAtlasesFollowTheTargetPageAndAllGoAtEveryChange) {
  struct Expected {
    int page;
    bool star, star2, star3, smoke;
  };
  startToTitle();
  // Set directly, which spares the tap on the title and the wait for the voice.
  state().selChar = 2;
  for (const Expected& e : {Expected{game::kHair, true, false, false, false},
                            Expected{game::kHairColor, true, false, false, false},
                            Expected{game::kMakeup, true, true, true, false},
                            Expected{game::kNail, true, false, false, true},
                            Expected{game::kOption, false, false, false, false}}) {
    changeTo(e.page);
    EXPECT_EQ(state().textureStar != nullptr, e.star) << e.page;
    EXPECT_EQ(state().textureStar2 != nullptr, e.star2) << e.page;
    EXPECT_EQ(state().textureStar3 != nullptr, e.star3) << e.page;
    EXPECT_EQ(state().textureSmoke != nullptr, e.smoke) << e.page;
  }
}

TEST_F(PageChange, TheCaptionSpeaksThePlayersLanguage) {
  struct Case {
    const char* language;
    int page;
    const char* text;
    // The height of the text within the caption depends on the language: 2 for Thai, -3 for
    // English.
    double y;
  };
  startToTitle();
  state().selChar = 1;
  state().mytravel = 1;
  for (const Case& c : {Case{"th", game::kMakeup, "แต่งหน้า", 2}, Case{"en", game::kMakeup, "Make Up", -3},
                        Case{"th", game::kHair, "ตัดแต่งทรงผม", 2}, Case{"en", game::kHairColor, "Hair dye", -3},
                        Case{"en", game::kNail, "Manicure", -3}, Case{"th", game::kTravel, "ท่องเที่ยว", 2}}) {
    // Switched between changes without a restart, so the caption has to read the language anew at
    // each change.
    state().mainlng = c.language;
    changeTo(c.page);
    ASSERT_TRUE(captionText()) << c.text;
    EXPECT_EQ(captionText()->text(), c.text);
    EXPECT_EQ(captionText()->y(), c.y);
  }
  changeTo(game::kOption);
  EXPECT_FALSE(child("sprLabel"));
}

TEST_F(PageChange, ACaptionStillShowingIsCutShortWhenTheNextPageIsReady) {
  startToTitle();
  state().selChar = 1;
  changeTo(game::kHair);
  // The caption has slid in after 20 frames and holds for 150, so it is at rest in full view when
  // the next change begins.
  frames(30);
  auto* first = child("sprLabel");
  ASSERT_TRUE(first);
  hub().startPageChange(game::kHairColor);
  framesUntil([&] { return pageShown() == game::kHairColor && coverAlpha() < 1; });
  // The old pointer is only compared and not followed, as its caption may be destroyed by now.
  EXPECT_NE(child("sprLabel"), first);
  EXPECT_EQ(hub().getChildByName("sprLabel"), nullptr);
}

TEST_F(PageChange, TheCoverTakesEveryTouchWhileItIsOn) {
  startToTitle();
  hub().startPageChange(game::kOption);
  // The cover is still fading in at this point, yet it must take touches from the start and not
  // just once it is opaque.
  frames(5);
  int pageTouches = 0;
  hub().currentPage()->addEventListener(engine::events::kTouch, [&](engine::Event&) { ++pageTouches; });
  tap(200, 500);  // on the title's character choice, under the cover
  EXPECT_EQ(pageTouches, 0);
  auto* hit = app().engine().stage().hitTest(50, 50);
  EXPECT_EQ(hit, child("imgWaitBG"));
}

TEST_F(PageChange, TheTravelPageBringsItsOwnMusicAndAStationAfterItRestartsBgmusic) {
  startToTitle();
  state().selChar = 1;
  state().mytravel = 2;
  changeTo(game::kHair);
  const int plays = bgmusicPlays();
  changeTo(game::kTravel);
  // Travel plays music of its own, so going there does not start bgmusic again.
  EXPECT_EQ(bgmusicPlays(), plays);
  changeTo(game::kNail);
  // Between two stations the music would simply go on; after travel it has to be started anew.
  EXPECT_EQ(bgmusicPlays(), plays + 1);
}

TEST_F(PageChange, FromOptionsBackToTheTitleNoCaptionAndTheChoiceIsArmedAfterTheCover) {
  startToTitle();
  changeTo(game::kOption);
  hub().currentPage()->dispatchOnMain(game::hubevents::kBackFromOption);
  framesUntil([&] { return pageShown() == game::kTitle; });
  // Counted while the cover is still on, so a restart during its fade-out would be noticed.
  const int plays = bgmusicPlays();
  waitForCover();
  EXPECT_EQ(bgmusicPlays(), plays);
  EXPECT_FALSE(child("sprLabel"));
  tap(600, 500);
  EXPECT_EQ(state().selChar, 2);
}

TEST_F(PageChange, WithTheVolumeAtZeroEveryChangeRestartsTheMusicUntilItIsRaised) {
  // Set before the start, so the first play of the music already happens at volume 0 and does not
  // count as music that may go on.
  state().mvolume = 0;
  startToTitle();
  state().selChar = 1;
  changeTo(game::kHair);
  const int start = bgmusicPlays();
  changeTo(game::kHairColor);
  EXPECT_EQ(bgmusicPlays(), start + 1);
  state().mvolume = 0.5;
  changeTo(game::kMakeup);
  // The last start was still at volume 0, so this change starts the music once more, now at 0.5.
  // From then on it runs through, and the change to nail adds nothing.
  EXPECT_EQ(bgmusicPlays(), start + 2);
  changeTo(game::kNail);
  EXPECT_EQ(bgmusicPlays(), start + 2);
}

}  // namespace
