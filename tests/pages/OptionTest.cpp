// The options page: its build, the volume knob through every touch phase,
// the language buttons, the reset, the credits panel's fades and touch
// gating, its links, back and rate, what is saved and what survives a restart.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/display/Button.h"
#include "engine/render/Texture.h"
#include "engine/runtime/StoredRecord.h"
#include "game/core/Music.h"
#include "game/core/MyShare.h"
#include "game/core/SharedState.h"
#include "game/pages/option/Option.h"
#include "tests/support/game/PageRig.h"

using namespace game;

namespace {

// Each test drives a real Option page through a PageRig: touches go in at the harness, frames are
// stepped by hand, and results are read from the page's objects, from the live state() and from
// the "salon" stored record. The last two are kept apart on purpose: a volume can change in
// state() and not yet be saved. Slider figures share one geometry: the knob's left edge runs from
// 124.8 to 589.6, so a volume v puts it at 124.8 + v * 464.8. Tests that show several pages take
// each one down before opening the next.
constexpr double kRounding = 1e-12;

// Opens a record anew for each call and returns the user part by value, so the result stays valid
// after the temporary record is gone.
nlohmann::json storedUser() { return engine::StoredRecord("salon", engine::RecordLocation::Root).data()["user"]; }

// Writes only mvolume and leaves state() alone. A test plants a value the page would not write
// itself, such as 0.9, and finding it there later means nothing was saved in between.
void storeSentinel(double volume) {
  engine::StoredRecord record("salon", engine::RecordLocation::Root);
  record.data()["user"]["mvolume"] = volume;
  record.flush();
}

class OptionTest : public ::testing::Test {
 protected:
  // A failed show is reported with EXPECT, because ASSERT cannot be used in a function that
  // returns a value; the test then carries on to page().
  Option& open() {
    EXPECT_TRUE(rig.show(std::make_shared<Option>()));
    return page();
  }
  // The cast is unchecked, so this holds only while the rig shows an Option.
  Option& page() { return static_cast<Option&>(*rig.page()); }
  // Looks among the page's own children first and in the credits panel second, so a page child
  // wins if both have the name. A name in neither gives null, which centreOf() dereferences. The
  // raw pointer owns nothing and must not be used after takeDown().
  engine::DisplayObject* find(const std::string& name) {
    if (auto object = page().getChildByName(name)) return object.get();
    return page().credits().panel()->getChildByName(name).get();
  }
  engine::Point centreOf(const engine::DisplayObject* object) {
    const engine::Rect box = object->bounds(nullptr);
    return {box.x + box.width / 2, box.y + box.height / 2};
  }
  void tap(const std::string& name) {
    const engine::Point at = centreOf(find(name));
    rig.harness().tap(at.x, at.y);
  }
  // The volumes the "press" sounds started at (they start once loaded, a frame later).
  std::vector<double> pressVolumes() {
    // Each call moves the page on by one frame, which matters to tests that count frames. The list
    // covers the whole test so far, not just the time since the last call.
    rig.frames(1);
    std::vector<double> volumes;
    for (const auto& play : rig.sounds().playsOf("press")) volumes.push_back(play.startVolume);
    return volumes;
  }
  // This is the knob's left edge, not its middle, so a knob centred under a finger at x is
  // expected at x minus half its width.
  double knobX() { return page().slider().knob()->x(); }

  pagestest::PageRig rig;
};

}  // namespace

TEST_F(OptionTest, BuildsInOrderWithTheMarkerOnTheStoredLanguage) {
  // "de" has no button of its own; the marker then stands at the English place, 211.
  for (const auto& [language, markerX] : {std::pair{"th", 388.3}, std::pair{"en", 211.0}, std::pair{"de", 211.0}}) {
    state().mainlng = language;
    Option& option = open();
    std::vector<std::string> names;
    for (const auto& child : option.children()) names.push_back(child->name());
    // The whole list is compared, so an added, missing or reordered child fails here, not only a
    // misnamed one.
    EXPECT_EQ(names, (std::vector<std::string>{"imgBG", "imgUp", "imgDown", "imgSel", "btnThai", "btnEng", "btnReset",
                                               "btnBack", "bgbar", "clip", "drag", "credits", "rates", "sprcredits"}));
    EXPECT_DOUBLE_EQ(find("imgSel")->x(), markerX);
    EXPECT_EQ(find("imgDown")->scaleY(), -1);
    const auto& panel = *option.credits().panel();
    EXPECT_EQ(panel.alpha(), 0);
    EXPECT_FALSE(panel.touchable());
    names.clear();
    for (const auto& child : panel.children()) names.push_back(child->name());
    EXPECT_EQ(names, (std::vector<std::string>{"bgcredits", "imgUp2", "imgDown2", "link1", "link2", "link3", "link4",
                                               "vocabText", "creditback"}));
    EXPECT_EQ(static_cast<engine::TextField*>(find("vocabText"))->text(), "Version 1.0.9");
    rig.takeDown();
  }
}

TEST_F(OptionTest, OpeningAppliesTheStoredVolumeHeldOnTheTrackAndSavesNothing) {
  // A volume read from the stored game (out of range there falls back to 0.25),
  // or one in memory beyond the track, which the knob holds at its ends.
  struct Case {
    bool stored;
    double volumeBefore, knob, volume;
  };
  // The fallback 0.25 puts the knob at 124.8 + 0.25 * 464.8 = 241. Volumes above 1 and below 0 in
  // memory end at 589.6 and 124.8, and the volume itself is pulled to 1 or 0 with them.
  const Case cases[] = {{true, 0.6, 124.8 + 0.6 * 464.8, 0.6},
                        {true, 1.7, 241, 0.25},
                        {true, -0.3, 241, 0.25},
                        {false, 1.7, 589.6, 1},
                        {false, -0.3, 124.8, 0}};
  for (const Case& c : cases) {
    // Gives the test a background track, whose channel must take on the page's volume too.
    music().playBG("bgmusic");
    state() = SharedState{};
    if (c.stored) {
      storeSentinel(c.volumeBefore);
      // Reads the stored volume into state(), so it has to run after the case's volume is stored
      // and before 0.9 replaces it.
      MyShare::checks();
    } else {
      state().mvolume = c.volumeBefore;
    }
    // From here the record and state() disagree, so a save by the page would overwrite the 0.9
    // checked at the end.
    storeSentinel(0.9);
    open();
    EXPECT_NEAR(knobX(), c.knob, kRounding) << c.volumeBefore;
    // The fill moves with the knob at a fixed distance: a knob at 241 puts it at -193.5.
    EXPECT_NEAR(page().slider().fill()->x(), c.knob - 434.5, kRounding);
    EXPECT_NEAR(state().mvolume, c.volume, kRounding);
    EXPECT_NEAR(music().bgsound()->channel()->volume(), c.volume, kRounding);
    rig.takeDown();
    // Read after the teardown, so this covers closing the page as well as opening it.
    EXPECT_EQ(storedUser()["mvolume"], 0.9);
  }
}

TEST_F(OptionTest, TheKnobFollowsTheFingerAndSetsTheVolumeOnEveryMoveAndRelease) {
  state().mvolume = 0.5;
  open();
  const double y = centreOf(find("drag")).y;
  const double halfKnob = page().slider().knob()->width() / 2;
  storeSentinel(0.9);

  const double before = knobX();
  // Pressing off centre makes the jump to the finger visible; a press in the middle would leave
  // the knob where it was.
  rig.harness().down(before + 3, y);  // a little right of the knob's left edge
  rig.frames(1);
  EXPECT_NEAR(knobX(), before + 3 - halfKnob, kRounding);  // centred under the finger
  EXPECT_NEAR(state().mvolume, 0.5, kRounding);  // not yet
  EXPECT_EQ(storedUser()["mvolume"], 0.9);
  // ASSERT, because the next line indexes the list. The finger rests during the extra frames, so
  // they change neither knob nor volume.
  ASSERT_EQ(pressVolumes().size(), 1u);
  EXPECT_NEAR(pressVolumes()[0], 0.5, kRounding);  // at the volume before the touch

  struct Move {
    double fingerX, knob;
  };
  // 700 and 10 lie beyond the two ends and give volumes 1 and 0. The last move returns to the
  // middle, showing that the knob comes off an end again.
  const Move moves[] = {{400, 400 - halfKnob}, {700, 589.6}, {10, 124.8}, {300, 300 - halfKnob}};
  for (const Move& move : moves) {
    rig.harness().move(move.fingerX, y + 200);  // the touch stays with the knob off it too
    rig.frames(1);
    EXPECT_NEAR(knobX(), move.knob, kRounding) << move.fingerX;
    EXPECT_NEAR(page().slider().fill()->x(), move.knob - 434.5, kRounding);
    // The factor is 1 / 464.8, the inverse of the track length: a knob at 357.2 is 232.4 along the
    // track and gives 0.5.
    const double volume = (move.knob - 124.8) * 0.0021514629948364886;
    EXPECT_NEAR(state().mvolume, volume, kRounding);
    EXPECT_NEAR(storedUser()["mvolume"].get<double>(), volume, kRounding);
  }
  rig.harness().up(300, y);
  rig.frames(1);
  EXPECT_NEAR(state().mvolume, (300 - halfKnob - 124.8) * 0.0021514629948364886, kRounding);
  // Still the one sound from the first touch: neither the moves nor the release add another.
  EXPECT_EQ(pressVolumes().size(), 1u);
}

TEST_F(OptionTest, ATapOnTheKnobCentresItUnderTheFingerAndChangesTheVolumeAtRelease) {
  state().mvolume = 0;
  open();
  const engine::Point knob = centreOf(find("drag"));
  const double halfKnob = page().slider().knob()->width() / 2;
  // At volume 0 the knob stands at the left end, so only a shift to the right can show. Ten to the
  // right puts its edge at 134.8 and, at release, the volume at 10 / 464.8, about 0.0215.
  rig.harness().down(knob.x + 10, knob.y);
  rig.frames(1);
  EXPECT_NEAR(knobX(), knob.x + 10 - halfKnob, kRounding);
  EXPECT_EQ(state().mvolume, 0);
  rig.harness().up(knob.x + 10, knob.y);
  rig.frames(1);
  EXPECT_NEAR(knobX(), knob.x + 10 - halfKnob, kRounding);
  EXPECT_NEAR(state().mvolume, (knobX() - 124.8) * 0.0021514629948364886, kRounding);
  EXPECT_NEAR(storedUser()["mvolume"].get<double>(), state().mvolume, kRounding);
}

TEST_F(OptionTest, LanguageButtonsMoveTheMarkerAndSave) {
  open();
  // Thai goes first because the page opens in English; that way both taps change something.
  tap("btnThai");
  EXPECT_EQ(state().mainlng, "th");
  EXPECT_DOUBLE_EQ(find("imgSel")->x(), 388.3);
  EXPECT_EQ(storedUser()["mainlng"], "th");
  tap("btnEng");
  EXPECT_EQ(state().mainlng, "en");
  EXPECT_DOUBLE_EQ(find("imgSel")->x(), 211);
  EXPECT_EQ(storedUser()["mainlng"], "en");
  EXPECT_EQ(pressVolumes().size(), 2u);
}

TEST_F(OptionTest, ResetRestoresTheDefaultsWithTwoPresses) {
  state().mvolume = 0.8;
  state().mainlng = "th";
  open();
  tap("btnReset");
  rig.frames(1);
  EXPECT_EQ(state().mainlng, "en");
  EXPECT_DOUBLE_EQ(find("imgSel")->x(), 211);
  EXPECT_NEAR(knobX(), 241, kRounding);
  EXPECT_EQ(state().mvolume, 0.25);
  const auto volumes = pressVolumes();
  // The first sound starts at the old volume, 0.8, and the second at the restored 0.25, so the
  // second press has to come after the volume is reset.
  ASSERT_EQ(volumes.size(), 2u);
  EXPECT_NEAR(volumes[0], 0.8, kRounding);
  EXPECT_NEAR(volumes[1], 0.25, kRounding);
  EXPECT_EQ(storedUser()["mainlng"], "en");
  EXPECT_EQ(storedUser()["mvolume"].get<double>(), 0.25);
}

TEST_F(OptionTest, AVolumeOpenedAndSavedAgainAndAgainStaysExactlyWhatItWas) {
  // The knob dragged past the right end is exactly full volume.
  open();
  const engine::Point knob = centreOf(find("drag"));
  rig.harness().down(knob.x, knob.y);
  // The track is 464.8 long, so 600 to the right passes its end from any starting place.
  rig.harness().move(knob.x + 600, knob.y);
  rig.harness().up(knob.x + 600, knob.y);
  rig.frames(1);
  // Compared without tolerance: a result a hair under 1 from multiplying by the factor would fail.
  EXPECT_EQ(storedUser()["mvolume"].get<double>(), 1.0);
  rig.takeDown();
  // Each round reads the stored game, opens the page and saves unchanged (a language button).
  for (const double volume : {1.0, 0.6, 0.1 + 0.2}) {
    storeSentinel(volume);
    // Repeating the round lets a tiny error per save add up, and the exact comparison below
    // catches even the first one.
    for (int round = 0; round < 10; ++round) {
      // Clears the live volume, so that the one the page opens with has to come from the record.
      state() = SharedState{};
      MyShare::checks();
      open();
      tap("btnEng");
      rig.takeDown();
      ASSERT_EQ(storedUser()["mvolume"].get<double>(), volume) << "round " << round;
    }
  }
}

TEST_F(OptionTest, TheCreditsPanelBlocksThePageUntilItHasFadedOut) {
  // The number in the variable is one less than that in the button's name: link3 opens LINK2. It
  // is set before the page opens and removed at the end, so later tests in the process do not see
  // it.
  setenv("TIVANA_SOUND_CREDIT_LINK2", "https://sounds.example/two", 1);
  open();
  const auto& panel = page().credits().panel();
  auto* back = find("creditback");
  auto* link = find("link3");
  tap("credits");  // the frame of the press already takes the first step
  EXPECT_DOUBLE_EQ(panel->alpha(), 0.05);
  EXPECT_TRUE(panel->touchable());
  EXPECT_FALSE(back->touchable());
  tap("btnThai");  // the panel takes it
  EXPECT_EQ(state().mainlng, "en");
  // The fade takes 20 steps of 0.05: one in the frame of the opening tap, one in that of the
  // blocked Thai tap, and these 18.
  rig.frames(18);
  EXPECT_EQ(panel->alpha(), 1);
  const engine::Point linkAt = centreOf(link);
  rig.harness().down(linkAt.x, linkAt.y);
  rig.frames(1);  // full alpha, noticed one frame later: still dead
  // The links come alive between press and release. The press landed on a dead link, so the
  // release must not open it; only the complete tap that follows does.
  rig.harness().up(linkAt.x, linkAt.y);
  EXPECT_TRUE(rig.openedAddresses().empty());
  EXPECT_TRUE(back->touchable());
  EXPECT_TRUE(link->touchable());
  rig.harness().tap(linkAt.x, linkAt.y);
  EXPECT_EQ(rig.openedAddresses(), std::vector<std::string>{"https://sounds.example/two"});

  tap("creditback");
  EXPECT_DOUBLE_EQ(panel->alpha(), 0.95);
  EXPECT_FALSE(back->touchable());
  // The tap on the back button took the first step down to 0.95; these 19 bring it to exactly 0,
  // yet the panel goes on taking touches for one more frame.
  rig.frames(19);
  EXPECT_EQ(panel->alpha(), 0);
  EXPECT_TRUE(panel->touchable());
  tap("btnThai");  // noticed in this frame's fade step, after the touch: still blocked
  EXPECT_EQ(state().mainlng, "en");
  EXPECT_FALSE(panel->touchable());
  tap("btnThai");
  EXPECT_EQ(state().mainlng, "th");
  unsetenv("TIVANA_SOUND_CREDIT_LINK2");
}

TEST_F(OptionTest, BackAndRateButtons) {
  open();
  std::vector<std::string> lines;
  // The sink holds a reference to the local lines, so it must be removed before they go out of
  // scope.
  engine::setLogSink([&lines](const std::string& line) { lines.push_back(line); });
  tap("rates");
  engine::setLogSink({});
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "rate prompt: not supported here; no rating dialog to show"), 1);
  EXPECT_EQ(pressVolumes().size(), 1u);
  tap("btnBack");
  EXPECT_EQ(rig.hubEvents().back(), hubevents::kBackFromOption);
  // Two in total, one from rate and one from back, as the list is not cleared between calls.
  EXPECT_EQ(pressVolumes().size(), 2u);
}

TEST_F(OptionTest, VolumeAndLanguageSurviveARestart) {
  open();
  tap("btnThai");
  const engine::Point knob = centreOf(find("drag"));
  rig.harness().down(knob.x, knob.y);
  rig.harness().move(knob.x + 150, knob.y);
  rig.harness().up(knob.x + 150, knob.y);
  rig.frames(1);
  const double volume = state().mvolume;
  // Pressing the middle of the knob does not shift it, so the whole 150 counts: 0.25 + 150 / 464.8
  // is about 0.573.
  EXPECT_NEAR(volume, 0.25 + 150 / 464.8, 1e-9);  // the drag moved it
  rig.takeDown();
  // Stands in for the restart: the live state is gone, and what follows can only come from the
  // stored record.
  state() = SharedState{};
  MyShare::checks();
  EXPECT_EQ(state().mainlng, "th");
  EXPECT_NEAR(state().mvolume, volume, kRounding);
}

TEST_F(OptionTest, APageTakenDownWhileLoadingFreesWhatItHas) {
  const int texturesBefore = engine::TextureStorage::liveCount();
  for (int frames : {0, 1, 2, 3}) {
    // show() gives up after the stated frames and returns false, so the page is still loading when
    // it is taken down.
    EXPECT_FALSE(rig.show(std::make_shared<Option>(), frames));
    rig.takeDown();
    // Gives loads already under way time to finish after their page has gone; a texture kept by
    // one of them would raise the count.
    rig.frames(10);
    EXPECT_EQ(engine::TextureStorage::liveCount(), texturesBefore);
  }
  EXPECT_TRUE(rig.hubEvents().empty());
}
