// The Facebook photo post with a scripted client: set-up from settings, the
// login and post flow, how every kind of event ends it, and what it keeps.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Log.h"
#include "engine/time/PlatformTime.h"
#include "game/core/Face.h"
#include "game/core/SharedState.h"
#include "game/services/SocialShare.h"
#include "tests/services/FakeServices.h"
#include "tests/support/ScopedEnvironment.h"

namespace {

using game::SocialShare;
using game::state;
using Kind = game::SocialReport::Kind;

// A JSON object with an id and no error, which the tests below expect to end a post as
// kRawResponse.
constexpr const char* kPosted = R"({"id": "1234_5678"})";

// A hub that counts "ShareEnd", a client that says Facebook is there, and
// the settings a share needs.
class Share : public ::testing::Test {
 protected:
  void SetUp() override {
    // The state is shared by the whole process, so whatever an earlier test left in it must go
    // before a wrapper writes statusFace or mtext.
    state() = game::SharedState{};
    environment.set("TIVANA_FACEBOOK_APP_ID", "app-id-value");
    environment.set("TIVANA_STORE_LINK", "https://store.example/tivana");
    environment.set("TIVANA_WEBSITE_LINK", "https://maker.example");
    engine::setLogSink([this](const std::string& line) { logLines.push_back(line); });
    // mtext is copied at the moment of the event, so the wrapper has to set it before it
    // dispatches "ShareEnd", and a later report can't change what was recorded.
    hub->addEventListener(game::hubevents::kShareEnd, [this](engine::Event&) { endings.push_back(state().mtext); });
  }
  void TearDown() override {
    // The sink holds a pointer to this fixture, so it must be taken out before the fixture and its
    // logLines are destroyed.
    engine::setLogSink({});
    state() = game::SharedState{};
  }
  // A new picture to share; the test keeps only a weak hold on it.
  void startPost(SocialShare& share) {
    // The only strong reference is moved into the wrapper, so picture_ expires as soon as the
    // wrapper lets go. That makes pictureKept() a direct test of what the wrapper still holds.
    auto picture = std::make_shared<engine::Bitmap>(4, 4, 0xFF112233);
    picture_ = picture;
    share.initialit(std::move(picture), *hub);
  }
  bool pictureKept() const { return !picture_.expired(); }

  std::shared_ptr<servicestest::FakeSocial> client = std::make_shared<servicestest::FakeSocial>();
  std::shared_ptr<game::Face> hub = std::make_shared<game::Face>();
  std::vector<std::string> endings;  // mtext at each "ShareEnd"
  std::vector<std::string> logLines;
  testkit::ScopedEnvironment environment;

 private:
  std::weak_ptr<const engine::Bitmap> picture_;
};

// Set-up happens in the constructor, so each case arranges client and settings first and builds
// its wrapper last. Short of full set-up, the wrapper stays inert: no initialise call, no
// listener, statusFace false and exactly one log line with the reason.
TEST_F(Share, FacebookIsSetUpOnlyWithAClientThatHasItAndTheSettings) {
  struct Case {
    const char* name;
    bool supported, facebook;
    const char* unset;  // a setting left out, or null
    const char* logged;
  };
  // The first case lacks both the client and Facebook, and its log line names the client, so that
  // check has to come first.
  const Case cases[] = {
      {"no client", false, false, nullptr, "Facebook: no sharing client here"},
      {"no Facebook", true, false, nullptr, "Facebook: the sharing client has no Facebook"},
      {"no app id", true, true, "TIVANA_FACEBOOK_APP_ID", "Facebook: not set up (missing facebookAppId); staying inert"},
      {"no store link", true, true, "TIVANA_STORE_LINK", "Facebook: not set up (missing storeLink); staying inert"},
      {"set up", true, true, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    state() = game::SharedState{};
    client->supported = c.supported;
    client->facebook = c.facebook;
    client->initialised.clear();
    logLines.clear();
    // The override lives for one pass of the loop. The next case needs the setting back, or its
    // log line would name the wrong one.
    testkit::ScopedEnvironment local;
    if (c.unset) local.set(c.unset, "");
    SocialShare share(client);
    const bool setUp = c.logged == nullptr;
    EXPECT_EQ(share.isActive(), setUp);
    EXPECT_EQ(state().statusFace, setUp);
    EXPECT_EQ(client->initialised, setUp ? std::vector<std::string>{"app-id-value|"} : std::vector<std::string>{});
    EXPECT_EQ(client->listenerCount(), setUp ? 1u : 0u);
    EXPECT_EQ(logLines, setUp ? std::vector<std::string>{} : std::vector<std::string>{c.logged});
  }
}

TEST_F(Share, ThePostTextIsThreeLinesAndALinkWithALineBreakIsRefused) {
  const std::string text = SocialShare::postText("https://store.example/tivana", "https://maker.example");
  EXPECT_EQ(text, "Tivana Rudod\nPlay Now at https://store.example/tivana\nVisit our website https://maker.example");
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2);
  // The link goes into the post text, where a line break would add a line of its own, so the
  // wrapper refuses it at set-up.
  environment.set("TIVANA_WEBSITE_LINK", "https://maker.example\nA fourth line");
  SocialShare share(client);
  EXPECT_FALSE(share.isActive());
  EXPECT_FALSE(state().statusFace);
  // The refusal is logged once and without the text after the line break, so a bad setting can't
  // spill into the log.
  ASSERT_EQ(logLines.size(), 1u);
  EXPECT_EQ(logLines[0].find("fourth"), std::string::npos);
}

TEST_F(Share, AlreadyLoggedInThePhotoGoesAtOnceAndItsAnswerEndsItAsComplete) {
  // With a login already there, startPost posts before it returns, and no login is asked for.
  client->loggedIn = true;
  SocialShare share(client);
  startPost(share);
  EXPECT_EQ(client->logins, 0);
  EXPECT_EQ(client->postedTexts, (std::vector<std::string>{SocialShare::postText("https://store.example/tivana",
                                                                                 "https://maker.example")}));
  // The picture is held until the answer arrives. The answer then frees it and ends the post but
  // leaves processing set, unlike the failures in the table further down.
  EXPECT_TRUE(state().processing);
  EXPECT_TRUE(pictureKept());
  client->report(Kind::RawResponse, kPosted);
  EXPECT_EQ(endings, (std::vector<std::string>{SocialShare::kRawResponse}));
  EXPECT_TRUE(state().processing);  // cleared by the next activation
  EXPECT_FALSE(pictureKept());
}

TEST_F(Share, NotLoggedInTheLoginComesFirstThenThePost) {
  SocialShare share(client);
  startPost(share);
  EXPECT_EQ(client->logins, 1);
  EXPECT_TRUE(client->postedTexts.empty());
  EXPECT_TRUE(state().processing);
  // The login's answer sends the waiting post but doesn't end anything: "ShareEnd" waits for the
  // answer to the post itself.
  client->report(Kind::LoggedIn);
  EXPECT_EQ(client->postedTexts.size(), 1u);
  EXPECT_TRUE(endings.empty());
  // An answer with post_id in place of id counts as complete too.
  client->report(Kind::RawResponse, R"({"post_id": "99"})");
  EXPECT_EQ(endings, (std::vector<std::string>{SocialShare::kRawResponse}));
}

TEST_F(Share, EveryKindOfEventSetsMtextAndTheOnesThatEndAPostEndIt) {
  struct Row {
    Kind kind;
    const char* response;
    const char* mtext;
    bool processingAfter;
    bool ends;
  };
  // Only loggedIn and the raw responses leave processing set, and only loggedIn leaves the post
  // running. The last three rows show what makes a raw response an error: an error member, an
  // error even beside an id, and text that isn't JSON.
  const Row rows[] = {
      {Kind::DialogCancelled, "", "dialogCancelled", false, true},
      {Kind::DialogFailed, "", "dialogFailed", false, true},
      {Kind::DialogFinished, "", "dialogFinished", false, true},
      {Kind::LoggedIn, "", "loggedIn", true, false},
      {Kind::LoggedOut, "", "loggedOut", false, true},
      {Kind::LoginCancelled, "", "loginCancelled", false, true},
      {Kind::LoginFailed, "", "loginFailed", false, true},
      {Kind::RequestFailed, "", "requestFailed", false, true},
      {Kind::RawResponse, kPosted, "rawResponse", true, true},
      {Kind::RawResponse, R"({"error": {"message": "expired"}})", "rawResponseError", true, true},
      {Kind::RawResponse, R"({"id": "1", "error": "partial"})", "rawResponseError", true, true},
      {Kind::RawResponse, "<html>busy</html>", "rawResponseError", true, true},
  };
  // Being logged in makes startPost post at once, so each row's event meets a post under way and
  // not a pending login.
  client->loggedIn = true;
  SocialShare share(client);
  for (const Row& row : rows) {
    // The response is part of the trace because three rows share the mtext "rawResponseError".
    SCOPED_TRACE(row.mtext + std::string(" ") + row.response);
    endings.clear();
    startPost(share);
    client->report(row.kind, row.response);
    EXPECT_EQ(state().mtext, row.mtext);
    EXPECT_EQ(state().processing, row.processingAfter);
    EXPECT_EQ(endings, row.ends ? std::vector<std::string>{row.mtext} : std::vector<std::string>{});
    EXPECT_EQ(pictureKept(), !row.ends);
    // The loggedIn row leaves its post running, so it is dropped here to let the next row start
    // from an idle wrapper with its own picture.
    share.dropPost();
  }
}

TEST_F(Share, ALoginThatEndsWithoutAPostLeavesNothingForALaterLogin) {
  for (const Kind ending : {Kind::LoginCancelled, Kind::LoginFailed}) {
    client->postedTexts.clear();
    endings.clear();
    SocialShare share(client);
    startPost(share);
    client->report(ending);
    EXPECT_EQ(endings.size(), 1u);
    EXPECT_FALSE(state().processing);
    EXPECT_FALSE(pictureKept());
    // A login that succeeds after the failure was reported finds no picture waiting, so it must
    // neither post nor end the share a second time.
    client->report(Kind::LoggedIn);
    EXPECT_TRUE(client->postedTexts.empty());
    EXPECT_EQ(endings.size(), 1u);
  }
}

TEST_F(Share, AClientThatStaysSilentEndsThePostAsFailedAtTheTimeout) {
  // The game's own timeout, 30 s, from the post, or for a login from its
  // start or the game's last return to the front; the time away does not count.
  struct Case {
    const char* name;
    bool loggedIn;
    // Runs between the start of the post and the measured 30 s, and must leave the game in front
    // with a full wait ahead.
    std::function<void(SocialShare&)> beforeTheWait;
  };
  const Case cases[] = {
      {"a post", true, [](SocialShare&) {}},
      {"a login in the game", false, [](SocialShare&) {}},
      {"a login, back in the game",
       false,
       [](SocialShare& share) {
         // Ten seconds of the first wait are used up before the game leaves. If they still counted
         // after the return, the post would end after 20 s and not 30.
         engine::platformTime().advanceMs(10000);
         share.setInFront(false);
         engine::platformTime().advanceMs(90000);
         share.setInFront(true);
       }},
      {"a login, away twice",
       false,
       [](SocialShare& share) {
         // The second return starts the wait afresh. Were the 20 s between the two stays away
         // counted, only 10 s would be left and the check at 29999 ms would fail.
         share.setInFront(false);
         engine::platformTime().advanceMs(20000);
         share.setInFront(true);
         engine::platformTime().advanceMs(20000);
         share.setInFront(false);
         engine::platformTime().advanceMs(20000);
         share.setInFront(true);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    endings.clear();
    client->loggedIn = c.loggedIn;
    client->postedTexts.clear();
    SocialShare share(client);
    startPost(share);
    c.beforeTheWait(share);
    // 29999 ms and then 1 ms pin the timeout to exactly 30000 ms after the last start of the wait.
    engine::platformTime().advanceMs(29999);
    EXPECT_TRUE(endings.empty());
    engine::platformTime().advanceMs(1);
    EXPECT_EQ(endings, (std::vector<std::string>{"timeout"}));
    EXPECT_FALSE(state().processing);
    EXPECT_FALSE(pictureKept());
    client->report(Kind::LoggedIn);  // too late: nothing more is posted
    client->report(Kind::RawResponse, kPosted);
    // The one post of the logged-in case went out in startPost. In the login cases the answer came
    // too late, so the count stays 0.
    EXPECT_EQ(client->postedTexts.size(), c.loggedIn ? 1u : 0u);
    EXPECT_EQ(endings.size(), 1u);
  }
  // A timeout that isn't a number makes set-up fail; the wrapper doesn't fall back to 30 s.
  environment.set("TIVANA_SHARE_TIMEOUT_SECONDS", "soon");
  EXPECT_FALSE(SocialShare(client).isActive());
}

TEST_F(Share, NoEventReachesAHubThatIsGoneOrWasNeverGiven) {
  SocialShare share(client);
  // Without a post there is no hub to tell, but the event must still be recorded in mtext.
  client->report(Kind::LoggedOut);  // no post was ever started
  EXPECT_EQ(state().mtext, "loggedOut");
  startPost(share);
  hub.reset();  // the hub is gone while the login runs
  client->report(Kind::LoginFailed);
  // The picture is freed even though nobody is left to hear how the post ended.
  EXPECT_FALSE(pictureKept());
  hub = std::make_shared<game::Face>();
  // The listener added in SetUp went with the old hub, so the new one needs its own for a stray
  // "ShareEnd" to show up in endings.
  hub->addEventListener(game::hubevents::kShareEnd, [this](engine::Event&) { endings.push_back(state().mtext); });
  startPost(share);
  share.dropPost();  // the hub's teardown
  client->report(Kind::RequestFailed);
  EXPECT_TRUE(endings.empty());
  EXPECT_FALSE(pictureKept());
  // Both ways of ending, by event and by dropPost, must also cancel the timeout, or it would fire
  // later on the shared clock.
  EXPECT_EQ(engine::platformTime().pendingCount(), 0u);
}

TEST_F(Share, ANewWrapperAtEachHubStartLeavesNoListenerBehind) {
  {
    // Two wrappers live side by side for a moment, as when a new one is made before it replaces
    // the old.
    auto first = std::make_shared<SocialShare>(client);
    auto second = std::make_shared<SocialShare>(client);
    EXPECT_EQ(client->listenerCount(), 2u);
    // The assignment destroys the first wrapper, whose destructor has to take its listener off the
    // client.
    first = second;
    EXPECT_EQ(client->listenerCount(), 1u);
    client->loggedIn = true;
    startPost(*second);
    client->report(Kind::RawResponse, kPosted);
    EXPECT_EQ(endings.size(), 1u);  // one wrapper heard it
  }
  EXPECT_EQ(client->listenerCount(), 0u);
}

TEST_F(Share, WithoutFacebookAPostEndsAtTheNextTurnAsUnsupportedKeepingNothing) {
  client->facebook = false;
  SocialShare share(client);
  startPost(share);
  EXPECT_FALSE(pictureKept());
  EXPECT_FALSE(state().processing);
  // The end isn't reported from inside initialit: the caller finishes its own work first, and
  // "ShareEnd" comes when the clock next moves.
  EXPECT_TRUE(endings.empty());
  engine::platformTime().advanceMs(1);
  EXPECT_EQ(endings, (std::vector<std::string>{SocialShare::kUnsupported}));
  EXPECT_FALSE(state().processing);
  EXPECT_EQ(client->logins + static_cast<int>(client->postedTexts.size()), 0);
}

}  // namespace
