// The hair page's frame: what it loads, where it puts things, the rebuilt cut
// stage, and a teardown at any moment of the wash.
#include <gtest/gtest.h>

#include "engine/display/Button.h"
#include "engine/render/Texture.h"
#include "game/core/SharedState.h"
#include "tests/hair/HairRig.h"
#include "tests/support/TestFolders.h"

using namespace game;
using hairtest::HairRig;

namespace {

// A macro because GTEST_SKIP returns from the function it stands in. Inside a helper function it
// would end the helper and the test would carry on.
#define REQUIRE_ART_PACK() \
  if (!pagestest::artPackBuilt()) GTEST_SKIP() << "the art pack is not built (target art_pack)"

// For the free cut "00" the third and fifth levels decide: both must be at least 5. So 5 and 4 is
// long, 5 and 5 is short. A named style goes by its name and ignores the levels, which is why "13"
// stays long with 6 and 6.
TEST(HairPage, ShortOrLongFollowsTheStoredStyleAndTheSideCuts) {
  struct Case {
    std::string style;
    std::array<int, 6> levels;
    bool isShort;
  };
  const Case cases[] = {
      {"00", {1, 1, 5, 1, 4, 1}, false}, {"00", {1, 1, 4, 1, 5, 1}, false}, {"00", {1, 1, 5, 1, 5, 1}, true},
      {"00", {1, 1, 6, 1, 6, 1}, true},  {"14", {1, 1, 1, 1, 1, 1}, true},  {"24", {1, 1, 1, 1, 1, 1}, true},
      {"13", {1, 1, 6, 1, 6, 1}, false}, {"02", {1, 1, 1, 1, 1, 1}, true},  {"01", {1, 1, 1, 1, 1, 1}, false},
  };
  for (const Case& c : cases) {
    // Starts from a full default look, so that the style and the levels are the only differences
    // between the cases.
    CharacterLook look = CharacterLook::defaults(1);
    look.hair[0] = c.style;
    look.hair2 = c.levels;
    EXPECT_EQ(Hair::isShort(look), c.isShort) << c.style << " " << c.levels[2] << "/" << c.levels[4];
  }
}

// With no pictures at all, every load fails with one log line, in order, and
// the page still gets ready.
TEST(HairPage, TheLoadChainLoadsExactlyItsFilesAndGoesOnWithoutThem) {
  struct Case {
    const char* what;
    HairRig::Options options;
    std::vector<std::string> files;
  };
  // The folder holds no pictures, so each load the page tries leaves its line in the log and the
  // log becomes the load order.
  const std::string empty = testkit::processFolder("hair-no-pictures");
  // The eye picture is expected twice: loads are not merged when both eyes name the same file.
  const std::vector<std::string> face1 = {"assetFace/cha01Eye1.png", "assetFace/cha01Eye1.png", "assetFace/cha01Lash.png",
                                          "assetFace/cha01Mouth1.png", "assetFace/cha01Cheek.png",
                                          "assetFace/cha01ES.png"};
  // `head` and `tail` come in by value, so the appending works on a copy and `face1` can be used
  // again for the next case.
  auto files = [&](std::vector<std::string> head, const std::vector<std::string>& face, std::vector<std::string> tail) {
    head.insert(head.end(), face.begin(), face.end());
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
  };
  const std::vector<std::string> tools = {"assetHair/hairToolAni1.png", "assetHair/hairAsset.png"};
  // The cases switch the parts of the chain that vary. A short style takes hairWetAndDryS2 in
  // place of hairWetAndDry2, the arrows load while the wash guide is due, smallcut while the cut
  // guide is due, and "00" needs an A and a B file where a named style needs one. Levels 5 and 6
  // make the free cut short.
  std::vector<Case> cases = {
      {"a named long style, no guide done",
       {.assets = empty},
       files({"assetHair/hairBG.png", "assetHair/hairWetAndDry2.png", tools[0], tools[1]}, face1,
             {"guide/allarrow.png", "guide/smallcut.png", "assetAllHair/hair01color01.png"})},
      {"a short free cut, both guides done",
       {.style = "00", .levels = {1, 1, 5, 2, 6, 1}, .washGuideDone = true, .cutGuideDone = true, .assets = empty},
       files({"assetHair/hairBG.png", "assetHair/hairWetAndDryS2.png", tools[0], tools[1]}, face1,
             {"assetAllHair/hair00color01A.png", "assetAllHair/hair00color01B.png"})},
      {"Zuli, a short named style, the wash guide done",
       {.character = 2, .style = "14", .washGuideDone = true, .assets = empty},
       files({"assetHair/hairBG.png", "assetHair/hairWetAndDryS2.png", tools[0], tools[1]},
             {"assetFace/cha02Eye1.png", "assetFace/cha02Eye1.png", "assetFace/cha02Lash.png",
              "assetFace/cha02Mouth1.png", "assetFace/cha02Cheek.png", "assetFace/cha02ES.png"},
             {"guide/smallcut.png", "assetAllHair/hair14color01.png"})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A rig of its own for each case, because the log it collects must hold this case's loads
    // alone.
    HairRig rig(c.options);
    ASSERT_TRUE(rig.show());
    EXPECT_EQ(rig.missingPictures(), c.files);
    // The page still builds its front hair right above the stored hair, though neither has a
    // picture.
    EXPECT_EQ(rig.page().getChildAt(Hair::kStoredHairIndex + 1)->name(), "hairFront");
  }
}

TEST(HairPage, LaysOutTheLookAndTheToolsOnBothScreens) {
  REQUIRE_ART_PACK();
  for (double height : {1024.0, 1366.0}) {
    for (const std::string style : {"05", "00"}) {
      SCOPED_TRACE(testing::Message() << height << " " << style);
      // The levels matter for "00" alone: there the 3 in first place picks which head pieces are
      // visible.
      HairRig rig(HairRig::Options{.height = height, .style = style, .levels = {3, 2, 1, 1, 1, 1}});
      ASSERT_TRUE(rig.show());
      Hair& page = rig.page();
      // The difference between the page's layout on the two screens. Positions with r2 added move
      // with the height, while those without it, such as the hair at 107 and its front at 709.4,
      // stay put.
      const double r2 = rig.r2();
      const std::vector<std::string> order = {"hairBG", "body",   "cheekL", "cheekR", "mouth", "eshadowL",
                                              "eshadowR", "eyeL", "eyeR",   "lashL",  "lashR"};
      for (size_t i = 0; i < order.size(); ++i) EXPECT_EQ(page.getChildAt(int(i))->name(), order[i]);
      const auto hair = page.getChildAt(Hair::kStoredHairIndex);
      if (style == "00") {
        EXPECT_EQ(hair->name(), "hairShow");
        EXPECT_EQ(hair->x(), 0);
        EXPECT_FALSE(page.storedHair().cut->head[0]->visible()) << "top cut 3 hides pieces 1 and 2";
        EXPECT_EQ(page.storedHair().cut->head[2]->currentFrame(), 1);
      } else {
        // Compared by pointer, so the child at this index must be the very object that
        // storedHair() hands out.
        EXPECT_EQ(hair.get(), page.storedHair().namedStyle.get());
        EXPECT_DOUBLE_EQ(hair->x(), 108);
        EXPECT_DOUBLE_EQ(hair->y(), 107);
        EXPECT_DOUBLE_EQ(hair->scaleX(), 0.55);
      }
      EXPECT_DOUBLE_EQ(page.getChildAt(Hair::kStoredHairIndex + 1)->y(), 709.4);
      EXPECT_DOUBLE_EQ(page.getChildByName("hairBar")->y(), 894.75 + r2);
      for (int n = 0; n < 4; ++n) {
        // The tools stand at 50.75, 225.6, 400.45 and 575.3. A small tolerance is allowed for the
        // rounding in the sum.
        EXPECT_NEAR(page.toolButton(n)->x(), 50.75 + 174.85 * n, 1e-9);
        EXPECT_DOUBLE_EQ(page.toolButton(n)->y(), 909 + r2);
        // Found by its name, wash tool n + 1 shows that tool's pictures.
        const std::string tool = std::to_string(n + 1);
        const auto* button = dynamic_cast<const engine::Button*>(page.member("btntool" + tool).get());
        ASSERT_TRUE(button);
        EXPECT_EQ(button->upState().get(), page.textures().hair->getTexture("washHairTool" + tool).get());
        EXPECT_EQ(button->downState().get(), page.textures().hair->getTexture("washHairTool" + tool + "b").get());
        EXPECT_TRUE(button->upState());
      }
      EXPECT_DOUBLE_EQ(page.cutButton(0)->x(), 768);
      EXPECT_DOUBLE_EQ(page.cutButton(0)->y(), 880 + r2);
      // The cut buttons are 128 apart, from 768 for the first to 768 + 640 = 1408 for the sixth.
      for (int n = 1; n < 6; ++n) EXPECT_DOUBLE_EQ(page.cutButton(n)->x(), 768 + 128 * n);
      EXPECT_FALSE(page.steamBlocker()->visible());
      EXPECT_TRUE(page.nextMarker()->visible());
      EXPECT_FALSE(page.selectMarker()->visible());
      EXPECT_DOUBLE_EQ(page.nextMarker()->x(), 60.75);
      EXPECT_DOUBLE_EQ(page.nextMarker()->y(), 869 + r2);
      EXPECT_DOUBLE_EQ(page.nextMarker()->rotation(), 0.2);
      EXPECT_EQ(page.bar().back()->alpha(), 0);
      EXPECT_DOUBLE_EQ(page.bar().fill()->x(), -620);
      EXPECT_TRUE(page.guide().isGuide());
      // The guide's layer hangs on the hub and not on the page, so removing the page does not by
      // itself remove it. The teardown test relies on the hub ending up empty.
      EXPECT_EQ(page.guide().layerImage()->parent(), &rig.rig().hub());
      // The whole list is compared, so a second ready event would fail as well.
      EXPECT_EQ(rig.hubEvents(), (std::vector<std::string>{hubevents::kLoadingComplete}));
    }
  }
}

TEST(HairPage, AFinishedWashGuideIsNotShownAgain) {
  REQUIRE_ART_PACK();
  {
    // This block ends before the second rig is made. Both rigs write the same shared state and set
    // the one log sink, so they must not overlap.
    HairRig first(HairRig::Options{});
    ASSERT_TRUE(first.show());
    first.washAll();
    EXPECT_TRUE(state().allGuide[0].flags[0]);
    first.rig().takeDown();
  }
  // A new visit reads the stored flag.
  HairRig second(HairRig::Options{.washGuideDone = true});
  ASSERT_TRUE(second.show());
  EXPECT_FALSE(second.page().guide().isGuide());
  EXPECT_FALSE(second.page().textures().arrowGuide) << "its pictures are not loaded either";
  // The page is the hub's one child, so no guide layer was added.
  EXPECT_EQ(second.rig().hub().numChildren(), 1);
}

TEST(HairPage, ARebuiltPageGoesStraightToTheCutStageUnderTheHubsCover) {
  REQUIRE_ART_PACK();
  // The four cut files are left out of this pack, so their loads show up as log lines that can be
  // counted at the end.
  HairRig rig(HairRig::Options{.style = "00", .washGuideDone = true, .assets = hairtest::packWithoutCutFiles()});
  // Set after the rig has opened the stored game and before show(), since the page has to find the
  // wash finished when it is built.
  state().washFin = true;
  // Forty frames are enough to build the page but not to reach the cut stage. The page must hold
  // back its ready event until then, or the hub would uncover it half made.
  EXPECT_FALSE(rig.show(40)) << "built, but not ready before the cut stage";
  EXPECT_FALSE(rig.page().wash());
  EXPECT_FALSE(rig.page().storedHair().cut) << "the stored hair goes";
  EXPECT_FALSE(rig.page().textures().wetDry);
  EXPECT_TRUE(rig.page().passScene());
  EXPECT_TRUE(rig.hubEvents().empty());
  ASSERT_TRUE(rig.rig().framesUntil([&] { return !rig.hubEvents().empty(); }));
  EXPECT_EQ(rig.hubEvents(), (std::vector<std::string>{hubevents::kLoadingComplete}));
  // One line for each of the four missing files. The event must not come before the last of them
  // has been tried.
  EXPECT_EQ(rig.missingPictures().size(), 4u) << "ready once the cut files are in";
  EXPECT_EQ(rig.page().step(), Hair::kCut);
}

// A teardown at each moment of the wash leaves nothing behind.
TEST(HairPage, LeavingAtAnyMomentOfTheWashLeavesNothingBehind) {
  REQUIRE_ART_PACK();
  // `reach` takes a shown page to the moment in question, and `recordChanged` tells whether the
  // stored style has turned into "00" by then. That happens when the first shower is complete,
  // hence false for the first three rows.
  struct Moment {
    const char* what;
    std::function<void(HairRig&)> reach;
    bool recordChanged;
  };
  // The first two rows do nothing in `reach`: they differ in how many frames show() is given
  // below. The last three differ just in the frames after the wash, 10, 40 and 92, which lands
  // them in three parts of the hand-over to the cut stage.
  const std::vector<Moment> moments = {
      {"while loading", [](HairRig&) {}, false},
      {"at the start", [](HairRig&) {}, false},
      {"in the first shower", [](HairRig& rig) { rig.tapTool(1), rig.frames(100); }, false},
      {"after the first shower", [](HairRig& rig) { rig.shower(); }, true},
      {"while shampooing",
       [](HairRig& rig) {
         // The finger is left down here, so the teardown comes in the middle of a drag.
         rig.shower(), rig.shampooUntilReady();
         rig.down(300, 300 + rig.r2()), rig.move(320, 300 + rig.r2());
       },
       true},
      {"in the rinse", [](HairRig& rig) { rig.shower(), rig.shampooUntilReady(), rig.rubEveryCell(), rig.tapTool(1), rig.frames(100); }, true},
      {"while blowing",
       [](HairRig& rig) {
         // The dryer is still held over the hair when the page goes, with 20 frames of blowing
         // done.
         rig.shower(), rig.shampooUntilReady(), rig.rubEveryCell(), rig.rinse(), rig.grabDryer();
         rig.move(300, 400 + rig.r2()), rig.frames(20);
       },
       true},
      {"while brushing",
       [](HairRig& rig) {
         // Goes down on the brush and moves onto the hair without lifting, so the page is taken
         // down with a stroke under way.
         rig.shower(), rig.shampooUntilReady(), rig.rubEveryCell(), rig.rinse(), rig.blowFully();
         const engine::Point brush = rig.toolCentre(4);
         rig.down(brush.x, brush.y), rig.move(300, 200 + rig.r2()), rig.move(300, 220 + rig.r2());
       },
       true},
      {"under the cover", [](HairRig& rig) { rig.washAll(), rig.frames(10); }, true},
      {"waiting for the cut files", [](HairRig& rig) { rig.washAll(), rig.frames(40); }, true},
      {"loading the cut files", [](HairRig& rig) { rig.washAll(), rig.frames(92); }, true},
  };
  for (const Moment& moment : moments) {
    SCOPED_TRACE(moment.what);
    {
      // A new rig for each moment, so that nothing left by one teardown can hide in the next.
      HairRig rig;
      const int texturesBefore = engine::TextureStorage::liveCount();  // the hub's wait picture among them
      // Decided by the row's text, so renaming "while loading" in the table would change what that
      // row tests.
      const bool loading = std::string(moment.what) == "while loading";
      // show() must fail after 3 frames for the loading row and succeed within 600 for the others.
      // EXPECT_NE covers both: false against true, true against false.
      EXPECT_NE(rig.show(loading ? 3 : 600), loading);
      moment.reach(rig);
      rig.rig().takeDown();
      EXPECT_EQ(rig.rig().hub().numChildren(), 0) << "no guide object stays on the hub";
      // Taken after the teardown, because leaving the page may itself store something. From here
      // on nothing may change.
      const CharacterLook after = state().look(1);
      const std::vector<std::string> playedBefore = rig.played();
      rig.frames(400);  // timers, tweens, frame handlers and loads would run here
      EXPECT_EQ(state().look(1), after);
      for (const std::string& sound : rig.stillPlaying()) {
        // Short one-shot sounds may ring on. Anything else still going, such as a shower or the
        // shampoo, should have been stopped with the page.
        EXPECT_TRUE(sound == "press" || sound == "star" || sound == "wrong") << sound << " still plays";
      }
      EXPECT_EQ(rig.played().size(), playedBefore.size()) << "nothing started after the teardown";
      // The rig starts with style "01", so "00" can come from the wash alone.
      EXPECT_EQ(after.hair[0] == "00", moment.recordChanged);
      EXPECT_EQ(engine::TextureStorage::liveCount(), texturesBefore) << "the page freed what it loaded";
    }
  }
}

}  // namespace
