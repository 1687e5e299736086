// The Facebook wrapper as the hub makes and tears down around it.
#include "game/core/SharedState.h"
#include "game/services/SocialShare.h"
#include "tests/services/ServicesRig.h"

namespace {

using game::state;
using Kind = game::SocialReport::Kind;

class ShareOnHub : public servicestest::ServicesTest {
 protected:
  void setUpFacebook() {
    setSetting("facebookAppId", "app-id-value");
    setSetting("storeLink", "https://store.example/tivana");
    setSetting("websiteLink", "https://maker.example");
  }
  // The hub's "ShareEnd" events from now on.
  void countEndings() {
    hub().addEventListener(game::hubevents::kShareEnd, [this](engine::Event&) { ++endings; });
  }
  int endings = 0;
};

TEST_F(ShareOnHub, EachHubStartMakesANewWrapperUntilOneFindsFacebook) {
  struct Case {
    const char* name;
    bool facebook;
  };
  for (const Case& c : {Case{"without Facebook", false}, Case{"with Facebook", true}}) {
    SCOPED_TRACE(c.name);
    fakes.social->facebook = c.facebook;
    // The settings must be in place before the start, because the wrapper made during it decides
    // then whether it is set up.
    setUpFacebook();
    startToTitle();
    const game::SocialShare* first = state().conFacebook.get();
    ASSERT_TRUE(first);
    backgroundAndBack();  // torn down and started again
    waitForCover();
    EXPECT_EQ(state().conFacebook.get() == first, c.facebook);
    EXPECT_EQ(state().statusFace, c.facebook);
    // Two hub starts give one initialisation, since the working wrapper is kept. The case without
    // Facebook runs first and adds nothing, so the list needs no clearing in between.
    EXPECT_EQ(fakes.social->initialised.size(), c.facebook ? 1u : 0u);
    EXPECT_EQ(fakes.social->listenerCount(), c.facebook ? 1u : 0u);
    endProcess();
  }
}

TEST_F(ShareOnHub, ATeardownDropsAPostUnderWaySoALateAnswerReachesNothing) {
  setUpFacebook();
  startToTitle();
  auto picture = std::make_shared<engine::Bitmap>(4, 4, 0xFF112233);
  const std::weak_ptr<engine::Bitmap> kept = picture;
  // The move leaves the wrapper as the picture's owner, so the weak pointer shows when the wrapper
  // drops it.
  state().conFacebook->initialit(std::move(picture), hub());
  EXPECT_TRUE(state().processing);  // the login runs
  // A deactivation with processing set would leave the hub up, and the teardown this test is about
  // would not happen.
  state().processing = false;       // as when the game leaves for a web page
  app().lifecycle().deactivate();
  ASSERT_TRUE(hub().tornDown());
  EXPECT_TRUE(kept.expired());
  countEndings();
  // With a post waiting, the first answer would send the photo and the second would end the post
  // with an event. After the teardown neither may happen.
  fakes.social->report(Kind::LoggedIn);
  fakes.social->report(Kind::LoginFailed);
  EXPECT_TRUE(fakes.social->postedTexts.empty());
  EXPECT_EQ(endings, 0);
}

TEST_F(ShareOnHub, ALoginInAnotherApplicationMayTakeLongerThanTheTimeoutAndStillPosts) {
  setUpFacebook();
  startToTitle();
  countEndings();
  state().conFacebook->initialit(std::make_shared<engine::Bitmap>(4, 4, 0xFF112233), hub());
  app().lifecycle().deactivate();  // the login application takes the foreground
  EXPECT_FALSE(hub().tornDown());
  advanceMs(120000);  // four times the timeout
  app().lifecycle().activate();
  advanceMs(29000);  // back in the game, the login's answer is waited for
  EXPECT_EQ(endings, 0);
  fakes.social->report(Kind::LoggedIn);
  EXPECT_EQ(fakes.social->postedTexts.size(), 1u);
  advanceMs(29000);  // the post's answer has a wait of its own
  EXPECT_EQ(endings, 0);
  fakes.social->report(Kind::RawResponse, R"({"id": "1234_5678"})");
  EXPECT_EQ(endings, 1);
  EXPECT_EQ(state().mtext, game::SocialShare::kRawResponse);

  // A login that stays silent once the game is back fails 30 s after the return.
  state().conFacebook->initialit(std::make_shared<engine::Bitmap>(4, 4, 0xFF112233), hub());
  app().lifecycle().deactivate();
  advanceMs(60000);
  app().lifecycle().activate();
  advanceMs(29000);
  EXPECT_EQ(endings, 1);
  advanceMs(1000);
  EXPECT_EQ(endings, 2);
  EXPECT_EQ(state().mtext, "timeout");
}

}  // namespace
