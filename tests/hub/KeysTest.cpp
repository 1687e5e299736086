// The hardware keys and the exit dialog.
#include <memory>

#include "game/core/SharedState.h"
#include "game/services/Analytics.h"
#include "tests/support/game/HubFixture.h"

namespace {

using game::state;

// Turns the analytics calls into lines of text, in call order, so that a test can compare the
// whole sequence at once. It holds a reference to the caller's vector, which must outlive it.
class RecordingAnalytics : public game::Analytics {
 public:
  explicit RecordingAnalytics(std::vector<std::string>& calls) : calls_(calls) {}
  bool isSupported() const override { return true; }
  // The first argument is left out of the line, so the expected text has just the app and its
  // version.
  void open(const std::string&, const std::string& app, const std::string& version) override {
    calls_.push_back("open " + app + " " + version);
  }
  void pageView(const std::string& path) override { calls_.push_back("view " + path); }
  void event(const std::string& category, const std::string& label) override {
    calls_.push_back("event " + category + " " + label);
  }
  void close() override { calls_.push_back("close"); }

 private:
  std::vector<std::string>& calls_;
};

class Keys : public hubtest::HubTest {
 protected:
  // Runs until the exit dialog is built (the logo's fade has begun).
  void toLogo() {
    launch();
    framesUntil([&] { return child("imgLogo") != nullptr; });
  }
  // The result goes straight to tap. The child is not checked for null, so the dialog must be
  // showing when its buttons are looked up.
  engine::Point centreOf(const std::string& name) {
    const auto bounds = child(name)->bounds(nullptr);
    return {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
  }
};

TEST_F(Keys, BeforeTheDialogIsBuiltTheKeysDoNothingAndBackDoesNotQuit) {
  launch();
  // There is no wait for the logo here, so the keys arrive before the dialog exists.
  for (int code : {engine::kKeyBack, engine::kKeyMenu, engine::kKeySearch}) app().keys().keyDown(code);
  EXPECT_FALSE(hub().exitDialogShowing());
  EXPECT_FALSE(app().lifecycle().quitRequested());
}

TEST_F(Keys, BackMenuAndSearchShowTheDialogOnTopAndOnlyBackLosesItsOwnAction) {
  struct Case {
    int code;
    bool prevented;
  };
  for (const Case& key : {Case{engine::kKeyBack, true}, Case{engine::kKeyMenu, false}, Case{engine::kKeySearch, false}}) {
    // The endProcess at the bottom of the loop lets every key start from a fresh launch, with no
    // dialog left over from the key before.
    toLogo();
    int laterListenerCalls = 0;
    // Added after the launch, so it stands behind the hub's own listener; a count of 0 means that
    // the hub stopped the event there.
    app().keys().onKeyDown([&](engine::KeyEvent&) { ++laterListenerCalls; });
    const engine::KeyEvent event = app().keys().keyDown(key.code);
    EXPECT_TRUE(hub().exitDialogShowing());
    EXPECT_EQ(event.defaultPrevented(), key.prevented);
    EXPECT_EQ(laterListenerCalls, 0) << "the key reached another listener";
    EXPECT_FALSE(app().lifecycle().quitRequested());
    // The last child is drawn above the others, so the dialog's button is on top.
    EXPECT_EQ(hub().getChildIndex(child("exit")), hub().numChildren() - 1);
    endProcess();
  }
}

TEST_F(Keys, OtherKeysAreIgnored) {
  toLogo();
  // 65 is none of the three handled keys, so the event must stay free for other listeners.
  const engine::KeyEvent event = app().keys().keyDown(65);
  EXPECT_FALSE(hub().exitDialogShowing());
  EXPECT_FALSE(event.propagationStopped());
}

TEST_F(Keys, ResumeHidesTheDialogAndTheStartUpGoesOn) {
  toLogo();
  app().keys().keyDown(engine::kKeyBack);
  // Looked up while the dialog is up; the tap then takes both the dialog and its cover away, and
  // the start-up runs on to the title.
  const auto resume = centreOf("resume");
  tap(resume.x, resume.y);
  EXPECT_FALSE(hub().exitDialogShowing());
  EXPECT_FALSE(child("exitCover"));
  framesUntil([&] { return pageShown() == game::kTitle; });
}

TEST_F(Keys, ExitClosesTheAnalyticsAndQuits) {
  std::vector<std::string> calls;
  // Must come before the launch, because the open and the first page view are expected from the
  // start-up itself.
  game::setAnalytics(std::make_unique<RecordingAnalytics>(calls));
  toLogo();
  app().keys().keyDown(engine::kKeyMenu);
  const auto exit = centreOf("exit");
  tap(exit.x, exit.y);
  EXPECT_TRUE(app().lifecycle().quitRequested());
  EXPECT_EQ(calls, (std::vector<std::string>{"open Tivana Rudod 1.0.8", "view Home", "close"}));
  // Drops the recorder before the vector it refers to goes out of scope. The checks above do not
  // leave the test early, so this line is reached even when they fail.
  game::setAnalytics(nullptr);
}

TEST_F(Keys, TheDialogShieldsTheCharacterChoiceAndStaysOnTopOfLaterCovers) {
  startToTitle();
  app().keys().keyDown(engine::kKeyBack);
  // On the bare title this point chooses character 1; here the dialog's cover has to catch it.
  tap(200, 500);
  EXPECT_EQ(state().selChar, std::nullopt);
  // A page change puts a new cover on the hub, which must slip in below the open dialog: the hit
  // test still finds the dialog's cover, and the exit button stays the last child.
  hub().startPageChange(game::kOption);
  frames(1);
  EXPECT_EQ(app().engine().stage().hitTest(50, 50), child("exitCover"));
  EXPECT_EQ(hub().getChildIndex(child("exit")), hub().numChildren() - 1);
}

}  // namespace
