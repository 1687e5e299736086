// Going to the background tears the hub down; coming back lands where the player was.
#include "engine/render/Texture.h"
#include "engine/time/PlatformTime.h"
#include "game/core/SharedState.h"
#include "tests/support/game/HubFixture.h"

namespace {

using game::state;

// Tests drive the application's lifecycle directly. What is alive before the hub starts is the
// measure for what may be left after each teardown.
class Teardown : public hubtest::HubTest {
 protected:
  void SetUp() override {
    HubTest::SetUp();
    // Taken after the fixture's own set-up and before a test starts the hub, so textures the
    // fixture holds are not counted as left over.
    texturesBefore_ = engine::TextureStorage::liveCount();
  }

  // Deactivates and checks that nothing of the hub is left alive or pending.
  void toBackground() {
    app().lifecycle().deactivate();
    EXPECT_TRUE(hub().tornDown());
    EXPECT_EQ(hub().numChildren(), 0);
    EXPECT_EQ(engine::TextureStorage::liveCount(), texturesBefore_) << "textures left after the teardown";
    EXPECT_EQ(engine::platformTime().pendingCount(), 0u) << "timers, tweens or sounds left pending";
    EXPECT_EQ(app().engine().clock().pendingCalls(), 0u) << "delayed calls left pending";
    frames(30);  // time goes on in the background
  }

  // Activating only begins the return, so the wait lets the cover finish before a page is checked.
  // Tests that look at the middle of a return call activate() themselves.
  void backToFront() {
    app().lifecycle().activate();
    waitForCover();
  }

  int texturesBefore_ = 0;
};

struct Remembered {
  const char* name;
  int page;
};
void PrintTo(const Remembered& value, std::ostream* out) { *out << value.name; }


class ReturnTo : public Teardown, public ::testing::WithParamInterface<Remembered> {};

TEST_P(ReturnTo, TheRememberedPageAndCharacter) {
  const int page = GetParam().page;
  startToTitle();
  state().selChar = 2;
  state().mytravel = 3;
  if (page != game::kTitle) changeTo(page);
  // Drops the events of the first start, so the list below holds only what the return reported.
  hubEvents.clear();
  toBackground();
  EXPECT_EQ(state().playPage, page);
  EXPECT_EQ(state().playChar, 2);
  backToFront();
  EXPECT_EQ(pageShown(), page);
  EXPECT_EQ(pagesOnHub(), 1);
  EXPECT_EQ(state().selChar, 2);
  EXPECT_EQ(state().mytravel, 3);
  EXPECT_EQ(hubEvents, std::vector<std::string>{"loadingcomplete"});
  EXPECT_FALSE(state().firstTime);
  // Relies on the order of the page constants: title and options have to lie outside the range
  // from hair to travel.
  const bool withMenu = page >= game::kHair && page <= game::kTravel;
  EXPECT_EQ(child("btnmenu1") != nullptr, withMenu);
  EXPECT_EQ(child("sprLabel") != nullptr, withMenu);
}

INSTANTIATE_TEST_SUITE_P(Pages, ReturnTo,
                         ::testing::Values(Remembered{"title", game::kTitle}, Remembered{"hair", game::kHair},
                                           Remembered{"makeup", game::kMakeup}, Remembered{"travel", game::kTravel},
                                           Remembered{"options", game::kOption}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Teardown, DuringTheHalfSecondAfterTheCoverTheOldPageComesBack) {
  startToTitle();
  hub().startPageChange(game::kHair);
  // Waits for the cover to be opaque; ten more frames are still within the half second, which is
  // 30 frames, so the title has not been replaced.
  framesUntil([&] { return child("imgWaitBG") && child("imgWaitBG")->alpha() == 1; });
  frames(10);
  toBackground();
  backToFront();
  EXPECT_EQ(pageShown(), game::kTitle);
  EXPECT_EQ(pagesOnHub(), 1);
}

TEST_F(Teardown, DuringTheEffectLoadsOrTheDelayBeforeTheNewPageOnePageComesBack) {
  for (bool loaded : {false, true}) {
    startToTitle();
    state().selChar = 1;
    hub().startPageChange(game::kMakeup);
    // No page is on the hub at either moment. The star texture tells them apart: still null while
    // the effects load, set during the delay before the new page.
    framesUntil([&] { return pageShown() == 0 && (state().textureStar3 != nullptr) == loaded; });
    toBackground();
    backToFront();
    // A page change that survived the teardown would have time to show up in these frames.
    frames(60);
    EXPECT_EQ(pageShown(), game::kTitle) << (loaded ? "in the delay" : "while loading");
    EXPECT_EQ(pagesOnHub(), 1);
    endProcess();
  }
}

TEST_F(Teardown, DuringTheReturnsOwnCoverFadeTheHubStartsOnceMore) {
  startToTitle();
  changeTo(game::kNail);
  toBackground();
  app().lifecycle().activate();
  framesUntil([&] { return child("imgWaitBG") != nullptr; });
  frames(5);
  // Makes sure that the second teardown really falls within the fade.
  ASSERT_LT(child("imgWaitBG")->alpha(), 1);
  toBackground();
  backToFront();
  // The nail page was not back on the hub when the second teardown came, yet it is still the one
  // remembered.
  EXPECT_EQ(pageShown(), game::kNail);
  EXPECT_EQ(pagesOnHub(), 1);
}

TEST_F(Teardown, DuringTheVoiceOfTheChoiceNoPageChangeFollowsTheReturn) {
  startToTitle();
  tap(200, 500);
  ASSERT_EQ(state().selChar, 1);
  // The voice must still be sounding, or the teardown would come too late to interrupt what
  // follows it.
  ASSERT_FALSE(sounds->playing().empty());
  toBackground();
  backToFront();
  // More than three seconds, enough for a leftover page change to show. The choice itself is kept.
  frames(200);
  EXPECT_EQ(pageShown(), game::kTitle);
  EXPECT_EQ(pagesOnHub(), 1);
  EXPECT_EQ(state().selChar, 1);
}

TEST_F(Teardown, TheExitDialogIsNotShownAfterTheReturn) {
  startToTitle();
  app().keys().keyDown(engine::kKeyBack);
  ASSERT_TRUE(hub().exitDialogShowing());
  toBackground();
  backToFront();
  EXPECT_FALSE(hub().exitDialogShowing());
  EXPECT_FALSE(child("exitCover"));
}

TEST_F(Teardown, BeforeTheFirstTitleTheReturnIsAColdStartAgain) {
  launch();
  framesUntil([&] { return child("imgLogo") != nullptr; });
  toBackground();
  // The first title was never reached, and the return has to start from the logo.
  EXPECT_FALSE(state().everPlay);
  app().lifecycle().activate();
  framesUntil([&] { return child("imgLogo") != nullptr; });
  framesUntil([&] { return !hubEvents.empty(); });
  // A return to a remembered page reports "loadingcomplete" instead, so this event marks the cold
  // start.
  EXPECT_EQ(hubEvents, std::vector<std::string>{"firsttitle"});
}

}  // namespace
