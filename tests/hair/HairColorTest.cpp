// The hair-colour page: its build, the colour buttons and the hair touch,
// a dye from start to sparkle, the guide of the first dye, leaving mid-dye.
#include <gtest/gtest.h>


#include <nlohmann/json.hpp>

#include "engine/display/Button.h"
#include "engine/render/Texture.h"
#include "engine/runtime/StoredRecord.h"
#include "game/core/MyShare.h"
#include "game/core/SharedState.h"
#include "game/pages/haircolor/HairColor.h"
#include "game/services/Analytics.h"
#include "tests/hair/RecordingAnalytics.h"
#include "tests/support/game/PageRig.h"

using namespace game;

namespace {

// Reads the record through a StoredRecord of its own and not through state(), so a test can tell a
// look changed in memory from a saved one. Right after the hair touch of the guided dye, state()
// holds colour "06" while this still gives "04".
nlohmann::json storedUser() { return engine::StoredRecord("salon", engine::RecordLocation::Root).data()["user"]; }
// Entry 3 matches allGuide[3], the flag that show() sets. get<bool>() throws when the stored value
// is not a boolean, which fails the test.
bool storedColourGuide() {
  return engine::StoredRecord("salon/guide").data()["ob"][3]["gValue"].get<bool>();
}

// In page units. touchHair() and the captures add ratioY2 to y, so the same point is hit on
// screens of either height.
constexpr double kHairX = 380, kHairY = 400;
constexpr int kTimerFrames = 48;  // 800 ms at 60 frames a second

// Shows the page for character 1 with style "01" in colour "04", so 4 is the current colour unless
// a test changes the look before show(). The tests press a colour, touch the hair and step frames,
// then compare the page, the shared state, the stored record, the sounds and the analytics events.
class HairColorPage : public ::testing::Test {
 protected:
  // A skip here also skips the test body, but gtest still runs TearDown(), which then finds an
  // empty rig_.
  void SetUp() override {
    if (!pagestest::artPackBuilt()) GTEST_SKIP() << "the art pack is not built (target art_pack)";
    rig_ = std::make_unique<pagestest::PageRig>(1024, testkit::EngineHarness::Drawing::Gl,
                                                pagestest::artPackRoot());
    // The look and the other state are set after checks(), so the test's values stand whatever the
    // opened game holds.
    MyShare::checks();
    state().selChar = 1;
    state().look(1).hair = {"01", "04"};
    state().conGoogle = true;
    // The recorder works on events_, which belongs to this fixture. TearDown() takes it out before
    // the members are destroyed.
    setAnalytics(std::make_unique<hairtest::RecordingAnalytics>(events_));
  }
  void TearDown() override {
    // The rig goes before the recorder, so anything the page reports while the rig is taken down
    // still has somewhere to go.
    rig_.reset();
    setAnalytics(nullptr);
  }

  // The flag is set before the page is made, because it decides whether the guide appears. Each
  // call makes a new page and lets go of the last one in page_. The ASSERT leaves just this
  // helper: a test goes on after a failed show.
  void show(bool guideDone) {
    state().allGuide[3].flags[0] = guideDone;
    page_ = std::make_shared<HairColor>();
    ASSERT_TRUE(rig_->show(page_));
  }
  // Needs a shown page and a colour from 1 to kColours, since the child found is dereferenced
  // without a check. The cast relies on the page using Button for these children.
  engine::Button& button(int colour) {
    return static_cast<engine::Button&>(*page_->getChildByName("btncolor" + std::to_string(colour)));
  }
  // Taps the middle of the button's box as it stands on the stage, so it follows the layout of the
  // screen. The extra frame lets the page act on the tap before a test looks at the result.
  void press(int colour) {
    const engine::Rect box = button(colour).bounds(nullptr);
    rig_->harness().tap(box.x + box.width / 2, box.y + box.height / 2);
    rig_->frames(1);
  }
  // Takes page units and adds the ratioY2 shift, because the harness works in stage units.
  void touchHair(double x = kHairX, double y = kHairY) {
    rig_->harness().tap(x, y + state().ratioY2);
    rig_->frames(1);
  }
  // True when all the buttons agree with `expected`. With a mixture both calls give false, so
  // buttonsTouchable(false) is a stronger claim than the negation of buttonsTouchable(true).
  bool buttonsTouchable(bool expected) {
    for (int colour = 1; colour <= HairColor::kColours; ++colour) {
      if (button(colour).touchable() != expected) return false;
    }
    return true;
  }
  // Counts plays since the rig was made, including those already over or stopped.
  int starts(const std::string& sound) { return static_cast<int>(rig_->sounds().playsOf(sound).size()); }
  // The frames the copy takes to be fully shown, from its first frame on the
  // page (which already raised it once) until the page takes it off.
  int fadeFrames() {
    EXPECT_TRUE(rig_->framesUntil([&] { return page_->fadingHair() != nullptr; }));
    // The EXPECT above does not leave the function, so a copy that did not appear has to be caught
    // here before it is dereferenced.
    if (!page_->fadingHair()) return 0;
    EXPECT_DOUBLE_EQ(page_->fadingHair()->alpha(), 0.01);
    // The first frame has already been counted, with alpha at 0.01. Rising by 0.01 a frame, the
    // copy reaches 1 on frame 100, the number the tests expect. The limit of 200 ends the loop if
    // the fade stalls.
    int frames = 1;
    while (page_->fadingHair() && page_->fadingHair()->alpha() < 1 && frames < 200) {
      rig_->frames(1);
      ++frames;
    }
    return frames;
  }

  // The rig is declared first and so would be destroyed last, but TearDown() resets it earlier by
  // hand.
  std::unique_ptr<pagestest::PageRig> rig_;
  std::shared_ptr<HairColor> page_;
  std::vector<std::string> events_;
};

}  // namespace

TEST_F(HairColorPage, ChildrenStandInTheirOrder) {
  show(true);
  struct Case {
    int index;
    const char* name;
  };
  // The seven colour buttons fill places 14 to 20 and the marker comes last at 21, which gives the
  // 22 children. Places 2 to 10 are covered by the count alone.
  const Case cases[] = {{0, "hairBG"},     {1, "body"},       {11, "hairStyle"}, {12, "hairFront"},
                        {13, "hairBar"},   {14, "btncolor1"}, {20, "btncolor7"}, {21, "selectit"}};
  // Fatal on purpose: the loop below dereferences children by index and must not run on a shorter
  // list.
  ASSERT_EQ(page_->numChildren(), 22);
  for (const Case& c : cases) EXPECT_EQ(page_->getChildAt(c.index)->name(), c.name) << c.index;
  EXPECT_DOUBLE_EQ(button(7).x(), 674.2);
  EXPECT_DOUBLE_EQ(page_->getChildAt(11)->scaleX(), 0.55);
  EXPECT_EQ(page_->getChildByName("selectit")->alpha(), 0);
  EXPECT_FALSE(page_->guide().isGuide());
}

// Follows the guide through both steps with current colour 4 and new colour 6. Step 1 waits for a
// different colour, step 2 for the hair, and the guide counts as done in the record after the hair
// touch, not after the choice.
TEST_F(HairColorPage, GuidedDyeFromFourToSix) {
  show(false);
  ASSERT_EQ(page_->guide().stepGuide(), 1);
  EXPECT_EQ(page_->guide().caption()->text(), "Choose hair color");
  press(4);  // the current colour changes nothing in step 1
  EXPECT_EQ(page_->guide().stepGuide(), 1);
  EXPECT_EQ(page_->selColor(), 0);
  touchHair();  // no colour chosen yet
  EXPECT_FALSE(page_->dyeing());

  press(6);
  EXPECT_EQ(page_->guide().stepGuide(), 2);
  EXPECT_EQ(page_->guide().caption()->text(), "Tap on hair");
  EXPECT_EQ(page_->selColor(), 6);
  // Step 2 locks all the colours, so the hair is the one thing left to touch.
  EXPECT_TRUE(buttonsTouchable(false));
  EXPECT_FALSE(storedColourGuide());

  touchHair();
  EXPECT_FALSE(page_->guide().isGuide());
  EXPECT_TRUE(storedColourGuide());
  EXPECT_TRUE(page_->dyeing());
  EXPECT_EQ(state().look(1).hair[1], "06");
  EXPECT_EQ(storedUser()["c1hair"], nlohmann::json::array({"01", "04"}));  // written, not saved yet
  EXPECT_EQ(starts("haircolor"), 1);
  ASSERT_TRUE(page_->getChildByName("mcDiy"));

  // The record still held "04" when the dye began. Once the copy is fully shown it holds "06",
  // while the star sound has yet to come.
  EXPECT_EQ(fadeFrames(), 100);
  EXPECT_EQ(storedUser()["c1hair"], nlohmann::json::array({"01", "06"}));
  EXPECT_EQ(starts("star"), 0);
  // The dye outlasts the fade. Its end plays the star, removes "mcDiy" and the copy, and gives the
  // buttons back.
  ASSERT_TRUE(rig_->framesUntil([&] { return !page_->dyeing(); }));
  EXPECT_EQ(starts("star"), 1);
  EXPECT_FALSE(page_->getChildByName("mcDiy"));
  EXPECT_FALSE(page_->fadingHair());
  // The hair left on the page must stand at the fixed index, or the front hair and the buttons
  // above it would be layered wrongly.
  EXPECT_EQ(page_->getChildIndex(page_->shownHair().get()), HairColor::kHairIndex);
  EXPECT_TRUE(buttonsTouchable(true));
  // The press on 4 is logged although the guide refused it, so the event tells of a press and not
  // of a choice.
  EXPECT_EQ(events_, (std::vector<std::string>{"Hair Color/choose:4", "Hair Color/choose:6"}));
}

TEST_F(HairColorPage, TheGuideSpeaksThaiAndNeverShowsOnceDone) {
  state().mainlng = "th";
  show(false);
  EXPECT_EQ(page_->guide().caption()->text(), "เลือกยาย้อมสีผม");
  // The first page has to leave the rig before show() puts a second one on it.
  rig_->takeDown();
  show(true);
  EXPECT_FALSE(page_->guide().isGuide());
  EXPECT_TRUE(buttonsTouchable(true));
}

// Two things are needed for a dye: a chosen colour that differs from the current one, and a touch
// that went down inside the hair zone. Each is left out in turn before the touch that works.
TEST_F(HairColorPage, OnlyANewColourAndATouchBeganOnTheHairDye) {
  show(true);
  press(4);  // outside the guide the current colour is chosen too
  EXPECT_EQ(page_->selColor(), 4);
  EXPECT_EQ(page_->getChildByName("selectit")->alpha(), 1);
  touchHair();
  EXPECT_FALSE(page_->dyeing());

  press(2);
  // The finger lifts on the hair, at the very point that touchHair() uses, so the place where it
  // went down is what decides.
  rig_->harness().down(100, 400);  // begins outside the zone and moves onto the hair
  rig_->harness().move(kHairX, kHairY);
  rig_->harness().up(kHairX, kHairY);
  rig_->frames(1);
  EXPECT_FALSE(page_->dyeing());
  touchHair(kHairX, 760);  // below the zone
  EXPECT_FALSE(page_->dyeing());

  touchHair();
  ASSERT_TRUE(page_->dyeing());
  press(5);  // locked during the dye
  // Colour 2 is the one being dyed. Had the press on 5 counted, selColor() would have changed in
  // the middle of the dye.
  EXPECT_EQ(page_->selColor(), 2);
}

TEST_F(HairColorPage, AFreeCutKeepsItsLevels) {
  // Set after SetUp() and before show(), as the page picks its hair from the look it finds. Style
  // "00" gives a child named "hairShow" in place of "hairStyle".
  state().look(1).hair = {"00", "01"};
  state().look(1).hair2 = {3, 2, 4, 1, 5, 2};
  show(true);
  ASSERT_EQ(page_->getChildAt(HairColor::kHairIndex)->name(), "hairShow");
  press(3);
  touchHair();
  EXPECT_EQ(fadeFrames(), 100);
  ASSERT_TRUE(rig_->framesUntil([&] { return !page_->dyeing(); }));
  EXPECT_EQ(storedUser()["c1hair"], nlohmann::json::array({"00", "03"}));
  // The dye may change the colour in c1hair from "01" to "03", but the six cut levels have to come
  // back as they were.
  EXPECT_EQ(storedUser()["c1hair2"], nlohmann::json::array({3, 2, 4, 1, 5, 2}));
  EXPECT_EQ(page_->getChildAt(HairColor::kHairIndex)->name(), "hairShow");
}

TEST_F(HairColorPage, LeavingMidDyeStoresTheNewColourAndFreesEveryPicture) {
  // Taken before the page exists, so textures belonging to the rig cancel out and the later
  // comparison counts the page's own.
  const int before = engine::TextureStorage::liveCount();
  show(true);
  press(6);
  touchHair();
  ASSERT_TRUE(rig_->framesUntil([&] { return page_->fadingHair() != nullptr; }));  // the copy is loaded too
  rig_->takeDown();
  // The fade had just begun, yet the record has the new colour: taking the page down saves it
  // without waiting for the fade to finish.
  EXPECT_EQ(storedUser()["c1hair"], nlohmann::json::array({"01", "06"}));
  EXPECT_EQ(engine::TextureStorage::liveCount(), before);
  const auto dye = rig_->sounds().playsOf("haircolor");
  ASSERT_EQ(dye.size(), 1u);
  // The dye sound must be stopped with the page and not left to run out.
  EXPECT_TRUE(dye[0].stoppedAtMs);
  rig_->frames(kTimerFrames);  // no timer of the page runs on
  EXPECT_EQ(starts("star"), 0);
}

// Pictures of every moment of a guided dye on both screens, in both
// languages, under the build tree's test-output (haircolor-*) for a person to look at.
class HairColorCaptures : public ::testing::TestWithParam<std::tuple<double, const char*>> {};

// Runs the guided dye with character 2, saving a picture at four moments, and then compares a few
// pixels as a rough check that the pictures show what they should.
TEST_P(HairColorCaptures, GuidedDye) {
  if (!pagestest::artPackBuilt()) GTEST_SKIP() << "the art pack is not built (target art_pack)";
  const auto [height, language] = GetParam();
  pagestest::PageRig rig(height, testkit::EngineHarness::Drawing::Gl, pagestest::artPackRoot());
  MyShare::checks();
  state().selChar = 2;
  state().look(2).hair = {"07", "04"};
  state().mainlng = language;
  auto page = std::make_shared<HairColor>();
  ASSERT_TRUE(rig.show(page));
  // Height and language go into the name so that the four runs do not overwrite one another, as in
  // "haircolor-1024-en-1-choose.png".
  const std::string name = std::to_string(static_cast<int>(height)) + "-" + language + "-";
  // Writes the picture to disk and also returns it, so the checks at the end read the same pixels
  // a person sees.
  const auto capture = [&](const std::string& moment) {
    engine::Bitmap shot = rig.harness().capture();
    rig.harness().writePng(shot, "haircolor-" + name + moment + ".png");
    return shot;
  };
  const engine::Bitmap choose = capture("1-choose");
  const engine::Rect six = page->getChildByName("btncolor6")->bounds(nullptr);
  rig.harness().tap(six.x + six.width / 2, six.y + six.height / 2);
  rig.frames(1);
  const engine::Bitmap tapHair = capture("2-tap-hair");
  rig.harness().tap(kHairX, kHairY + state().ratioY2);
  // 48 + 50 = 98 frames. The fade alone takes 100, so the dye is still going on when this picture
  // is taken.
  rig.frames(kTimerFrames + 50);
  capture("3-dyeing");
  ASSERT_TRUE(rig.framesUntil([&] { return !page->dyeing(); }));
  rig.frames(30);  // the eyes open again
  const engine::Bitmap dyed = capture("4-dyed");

  // A point of the hair, and one of the wall that the guide never uncovers.
  const int hairX = 300, hairY = 300 + static_cast<int>(state().ratioY2), wallX = 100, wallY = hairY - 200;
  // Adds red, green and blue, leaving alpha out, for a value from 0 to 765.
  const auto light = [](const engine::Bitmap& shot, int x, int y) {
    const uint32_t argb = testkit::pixelAt(shot, x, y);
    return ((argb >> 16) & 0xFF) + ((argb >> 8) & 0xFF) + (argb & 0xFF);
  };
  // The factor is one and a half in whole numbers: from a sum of 200 the lit hair has to pass 300.
  // That leaves room for differences in drawing while still telling lit from dimmed.
  EXPECT_GT(light(tapHair, hairX, hairY), light(choose, hairX, hairY) * 3 / 2) << "the second step lights the hair";
  // An exact match is asked for here, as nothing at this point may change between the two steps.
  EXPECT_EQ(light(tapHair, wallX, wallY), light(choose, wallX, wallY)) << "and leaves the wall dimmed";
  EXPECT_NE(testkit::pixelAt(dyed, hairX, hairY), testkit::pixelAt(tapHair, hairX, hairY)) << "the hair took colour 6";
  EXPECT_GT(light(dyed, wallX, wallY), light(tapHair, wallX, wallY) * 3 / 2) << "the guide's dim is gone";
}

// Two heights by two languages make four runs.
INSTANTIATE_TEST_SUITE_P(ScreensAndLanguages, HairColorCaptures,
                         ::testing::Combine(::testing::Values(1024.0, 1366.0), ::testing::Values("en", "th")));
