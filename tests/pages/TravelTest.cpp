// The travel page: the build of every destination for both characters, the
// change of destination under the black cover, picks at every moment of a
// change, teardown in every state, and the music.
#include <gtest/gtest.h>

#include "engine/render/Texture.h"
#include "engine/runtime/AssetPath.h"
#include "game/core/Music.h"
#include "game/core/SharedState.h"
#include "game/pages/travel/Travel.h"
#include "game/pages/travel/TravelLayout.h"
#include "tests/support/game/PageRig.h"

using namespace game;

namespace {

// A test opens the travel page for a character and a destination, then changes the place by
// writing state().mytravel and calling changePlace(). The black cover fades in over 20 frames, the
// new pictures load behind it, they are swapped in together, and the cover fades out over 20 more.
// page()->destination() follows the swap and not the pick, so during a change it differs from
// mytravel; the tests use it to find the moment of the swap. Pictures are identified by the file
// they came from.
std::vector<std::string> childNames(const engine::Container& container) {
  std::vector<std::string> names;
  for (const auto& child : container.children()) names.push_back(child->name());
  return names;
}

// The names from the first child up to and including `last`.
std::vector<std::string> namesUpTo(const engine::Container& container, const std::string& last) {
  // If no child is called last, the result is the full list, so a comparison with a shorter
  // expected list still fails.
  std::vector<std::string> names;
  for (const auto& child : container.children()) {
    names.push_back(child->name());
    if (child->name() == last) break;
  }
  return names;
}

class TravelTest : public ::testing::Test {
 public:
  // The choice goes into state() before the page is made, as the page is given no arguments. A
  // failed show is only reported, since ASSERT is not possible in a function that returns a value.
  std::shared_ptr<Travel> open(int character, int destination) {
    state().selChar = character;
    state().mytravel = destination;
    auto page = std::make_shared<Travel>();
    EXPECT_TRUE(rig.show(page));
    return page;
  }

  // The destination file an image of the page shows.
  std::string shown(const std::string& name) { return pagestest::fixtureFileOf(page()->getChildByName(name).get()); }
  // Backdrop, outfit and accessory all show destination `m`.
  bool showsDestination(int m) {
    // The character is optional in the state and is read here without a check, so open() or the
    // test itself must have set it.
    const int k = *state().selChar;
    return shown("backdrop") == travel::backdropFile(m).path && shown("outfit") == travel::outfitFile(k, m).path &&
           shown("accessory") == travel::accessoryFile(k, m).path;
  }
  // An unchecked cast to a page the rig owns: call it again after each open() instead of keeping
  // the pointer.
  Travel* page() { return static_cast<Travel*>(rig.page().get()); }
  void pick(int destination) {
    // Comes first, because changePlace() takes no argument and finds the new destination here.
    state().mytravel = destination;
    page()->changePlace();
  }
  // Picks a destination and runs frames until it has been swapped in.
  bool changeTo(int destination) {
    pick(destination);
    // Returns at the swap, while the cover is still fading out; tests that need the change to be
    // over also wait for the cover to leave the page. False means the frames ran out.
    return rig.framesUntil([&] { return page()->destination() == destination; });
  }
  // Keeps only background music, in order of starting and with repeats, so a track that was
  // needlessly restarted shows up twice. rfind with position 0 is a test for the beginning of the
  // name.
  std::vector<std::string> musicPlays() {
    std::vector<std::string> music;
    for (const std::string& name : rig.playedNames()) {
      if (name.rfind("travel", 0) == 0 || name == "bgmusic") music.push_back(name);
    }
    return music;
  }

  pagestest::PageRig rig;
};

}  // namespace

TEST_F(TravelTest, EveryDestinationBuildsForBothCharactersWithItsMusic) {
  for (int k = 1; k <= 2; ++k) {
    for (int m = 1; m <= travel::kDestinations; ++m) {
      open(k, m);
      EXPECT_EQ(rig.hubEvents().back(), hubevents::kLoadingComplete);
      EXPECT_TRUE(showsDestination(m)) << k << " at " << m;
      // ASSERT, because the next line reads the track's name through this pointer.
      ASSERT_TRUE(music().bgsound());
      EXPECT_EQ(music().bgsound()->name(), m == 1 || m == 3 || m == 6 || m == 9 || m == 10 ? "travel1" : "travel2");
      const auto outfit = page()->getChildByName("outfit"), accessory = page()->getChildByName("accessory");
      const engine::Point outfitAt = travel::outfitAt(k, m), accessoryAt = travel::accessoryAt(k, m);
      EXPECT_DOUBLE_EQ(outfit->x(), outfitAt.x);
      EXPECT_DOUBLE_EQ(accessory->y(), accessoryAt.y);
      rig.takeDown();
    }
  }
  // Two characters at ten destinations, each page announcing itself exactly once.
  EXPECT_EQ(rig.hubEvents().size(), 20u);
}

TEST_F(TravelTest, DestinationSixMovesOutfitAndAccessory) {
  EXPECT_NEAR(travel::outfitAt(1, 6).x, 28.1, 1e-9);
  EXPECT_EQ(travel::outfitAt(1, 6).y, 460.45);
  EXPECT_EQ(travel::accessoryAt(1, 6).x, 197);
  EXPECT_DOUBLE_EQ(travel::accessoryAt(1, 6).y, -36.35);
  EXPECT_DOUBLE_EQ(travel::accessoryAt(2, 6).x, 109.2);
  EXPECT_EQ(travel::accessoryAt(2, 6).y, -39);
  EXPECT_EQ(travel::outfitAt(2, 6).x, 4.2);
  // Destination five is the contrast: there the same accessory slot stands at 337, against 197 at
  // six.
  EXPECT_EQ(travel::accessoryAt(1, 5).x, 337);
}

TEST_F(TravelTest, BuildOrderWithHandsAndBracelets) {
  struct Case {
    int character, destination;
    std::array<int, 2> bracelet;
    std::vector<std::string> fromHand;
  };
  // A bracelet of 0 means none. The slots and names run crosswise: {0, 3} shows only bracelet1 and
  // {3, 0} only bracelet2. The first character has a second hand at destination five but not at
  // one, while the second character has it in each case here, between the two bracelets.
  const Case cases[] = {
      {1, 1, {0, 0}, {"hand", "accessory"}},
      {1, 1, {3, 4}, {"hand", "bracelet1", "bracelet2", "accessory"}},
      {1, 5, {0, 0}, {"hand", "hand2", "accessory"}},
      {1, 5, {3, 4}, {"hand", "bracelet1", "bracelet2", "hand2", "accessory"}},
      {2, 1, {0, 0}, {"hand", "hand2", "accessory"}},
      {2, 6, {3, 4}, {"hand", "bracelet1", "hand2", "bracelet2", "accessory"}},
      {2, 5, {0, 3}, {"hand", "bracelet1", "hand2", "accessory"}},
      {2, 5, {3, 0}, {"hand", "hand2", "bracelet2", "accessory"}},
  };
  for (const Case& c : cases) {
    state().look(c.character).bracelet = c.bracelet;
    open(c.character, c.destination);
    // These five come first in each case; "hairStyle" stands there because both characters wear a
    // named style by default.
    std::vector<std::string> expected{"backdrop", "body", "sprface", "outfit", "hairStyle"};
    expected.insert(expected.end(), c.fromHand.begin(), c.fromHand.end());
    EXPECT_EQ(namesUpTo(*page(), "accessory"), expected) << c.character << " at " << c.destination;
    EXPECT_EQ(page()->getChildAt(page()->numChildren() - 1)->name(), "nail10");
    rig.takeDown();
    state().look(c.character).bracelet = {0, 0};
  }
}

TEST_F(TravelTest, FreeCutDrawsThePiecesInTheirGroup) {
  // Style "00" is the free cut, which is drawn from separate pieces in a "hairShow" group instead
  // of one picture.
  state().look(2).hair = {"00", "05"};
  open(2, 3);
  const auto hair = std::dynamic_pointer_cast<engine::Container>(page()->getChildByName("hairShow"));
  ASSERT_TRUE(hair);
  EXPECT_EQ(hair->numChildren(), 18);
  EXPECT_DOUBLE_EQ(hair->x(), 1.53);
  EXPECT_DOUBLE_EQ(hair->scaleX(), 0.955);
  // Backdrop, body, face and outfit take places 0 to 3, so the group sits exactly where the single
  // hair picture would.
  EXPECT_EQ(page()->getChildIndex(hair.get()), 4);
  const auto face = std::dynamic_pointer_cast<engine::Container>(page()->getChildByName("sprface"));
  EXPECT_EQ(face->numChildren(), 9);
  EXPECT_DOUBLE_EQ(face->y(), -1);
}

TEST_F(TravelTest, AChangeFadesTheCoverInSwapsEverythingTogetherAndFadesOut) {
  open(1, 1);
  const auto before = childNames(*page());
  // Held so that the end of the test can tell whether the same body object is still there or a new
  // one was made.
  const auto body = page()->getChildByName("body");
  pick(2);
  EXPECT_EQ(page()->getChildAt(page()->numChildren() - 1)->name(), "imgBlack");
  EXPECT_EQ(page()->cover().alpha(), 0);
  // 19 steps of 0.05 give 0.95: the cover is not yet opaque, so the old destination must still be
  // whole.
  rig.frames(19);
  EXPECT_DOUBLE_EQ(page()->cover().alpha(), 0.95);
  EXPECT_TRUE(showsDestination(1));
  rig.frames(1);
  EXPECT_EQ(page()->cover().alpha(), 1);
  // The condition turns true as soon as one of the three pictures has changed, so the check after
  // it would catch a swap spread over several frames.
  ASSERT_TRUE(rig.framesUntil([&] { return !showsDestination(1); }, 10));
  EXPECT_TRUE(showsDestination(2));  // all three at once
  // The fade-out takes its first step in the frame of the swap, its last 19 frames later.
  EXPECT_DOUBLE_EQ(page()->cover().alpha(), 0.95);
  // Down to 0.05, the last visible step; the next frame reaches 0 and also takes the cover off the
  // page.
  rig.frames(18);
  EXPECT_TRUE(page()->cover().onPage());
  rig.frames(1);
  EXPECT_FALSE(page()->cover().onPage());
  EXPECT_EQ(childNames(*page()), before);  // the new pictures took the old places
  EXPECT_EQ(page()->getChildByName("body"), body);
  EXPECT_EQ(page()->destination(), 2);
}

TEST_F(TravelTest, TheSecondHandFollowsTheDestination) {
  state().look(1).bracelet = {6, 0};
  open(1, 5);
  // Looks the hand up afresh each time, since a change can remove it and add another. It must be
  // on the page when this is called.
  auto hand2Index = [&] { return page()->getChildIndex(page()->getChildByName("hand2").get()); };
  EXPECT_EQ(hand2Index(), page()->getChildIndex(page()->getChildByName("bracelet2").get()) + 1);
  ASSERT_TRUE(changeTo(7));
  EXPECT_FALSE(page()->getChildByName("hand2"));
  ASSERT_TRUE(changeTo(5));
  // Coming back to five puts the hand into its old place among the children and not at the end, on
  // top of everything.
  EXPECT_EQ(hand2Index(), page()->getChildIndex(page()->getChildByName("bracelet2").get()) + 1);
  rig.takeDown();

  state().look(1).bracelet = {0, 0};
  open(1, 7);
  ASSERT_TRUE(changeTo(5));
  // Without bracelets there is nothing to follow but the first hand, and the page was opened at a
  // destination where no second hand was built.
  EXPECT_EQ(hand2Index(), page()->getChildIndex(page()->getChildByName("hand").get()) + 1);
  rig.takeDown();

  state().look(2).bracelet = {2, 2};
  open(2, 1);
  const int zuliIndex = hand2Index();
  ASSERT_TRUE(changeTo(4));
  // The second character has the hand at both destinations, so a change must leave its place
  // alone.
  EXPECT_EQ(hand2Index(), zuliIndex);
}

TEST_F(TravelTest, MusicPlaysOnBetweenDestinationsOfTheSameNumber) {
  open(1, 1);
  pick(3);
  ASSERT_TRUE(rig.framesUntil([&] { return !page()->cover().onPage(); }));
  // One and three share "travel1", so the list still has its single entry from the opening.
  EXPECT_EQ(musicPlays(), std::vector<std::string>{"travel1"});
  pick(2);
  ASSERT_TRUE(rig.framesUntil([&] { return !page()->cover().onPage(); }));
  EXPECT_EQ(musicPlays(), (std::vector<std::string>{"travel1", "travel2"}));
  // The old track has to stop when the new one starts; otherwise two would be playing.
  EXPECT_EQ(rig.sounds().playing().size(), 1u);
}

TEST_F(TravelTest, PicksAtEveryMomentOfAChangeNeverMixDestinations) {
  struct Case {
    const char* moment;
    std::function<void(TravelTest&)> during;
    int shownAtEnd;
  };
  const Case cases[] = {
      {"fade-in", [](TravelTest& t) { t.rig.frames(5); t.pick(3); }, 3},
      {"loading", [](TravelTest& t) { t.rig.frames(21); t.pick(4); }, 4},
      {"fade-out", [](TravelTest& t) {
         t.rig.framesUntil([&] { return t.page()->destination() == 2; });
         t.rig.frames(10);
         t.pick(5);
       }, 5},
  };
  for (const Case& c : cases) {
    open(1, 1);
    pick(2);
    c.during(*this);
    // The limit makes a cover that never goes away fail the check below instead of hanging the
    // test.
    for (int frame = 0; frame < 200 && page()->cover().onPage(); ++frame) {
      rig.frames(1);
      // Checked in each frame, because a mixture could last for only one. Destination two is
      // allowed, as it may be swapped in before the later pick is.
      const bool oneDestination = showsDestination(1) || showsDestination(2) || showsDestination(c.shownAtEnd);
      ASSERT_TRUE(oneDestination) << c.moment << " at frame " << frame;
    }
    EXPECT_FALSE(page()->cover().onPage()) << c.moment;
    EXPECT_TRUE(showsDestination(c.shownAtEnd)) << c.moment;
    rig.takeDown();
  }
}

TEST_F(TravelTest, APickDuringTheFadeInRestartsItAndOneDuringTheFadeOutStartsANewChange) {
  open(1, 1);
  pick(2);
  rig.frames(5);
  pick(3);
  // Five steps had brought the cover to 0.25; the new pick starts it from 0 again, so a full 20
  // frames are needed.
  EXPECT_EQ(page()->cover().alpha(), 0);
  rig.frames(20);
  EXPECT_EQ(page()->cover().alpha(), 1);
  ASSERT_TRUE(rig.framesUntil([&] { return page()->destination() == 3; }));
  rig.frames(9);
  // 0.95 in the frame of the swap, less nine steps of 0.05, is 0.5. Repeated subtraction leaves a
  // rounding error, hence the tolerance.
  EXPECT_NEAR(page()->cover().alpha(), 0.5, 1e-9);
  pick(4);
  EXPECT_EQ(page()->cover().alpha(), 0);
  EXPECT_EQ(page()->getChildAt(page()->numChildren() - 1)->name(), "imgBlack");
  ASSERT_TRUE(rig.framesUntil([&] { return page()->destination() == 4 && !page()->cover().onPage(); }));
}

TEST_F(TravelTest, TakingThePageDownInAnyStateFreesEverythingOnce) {
  const int texturesBefore = engine::TextureStorage::liveCount();
  struct Moment {
    bool built;  // wait for the build first
    std::function<void(TravelTest&)> then;
  };
  const Moment moments[] = {
      {false, [](TravelTest& t) { t.rig.frames(3); }},  // still building
      {true, [](TravelTest& t) { t.pick(2); t.rig.frames(8); }},   // fading in
      {true, [](TravelTest& t) { t.pick(2); t.rig.frames(21); }},  // loading the new pictures
      {true, [](TravelTest& t) {                                   // fading out
         t.pick(2);
         t.rig.framesUntil([&] { return t.page()->destination() == 2; });
         t.rig.frames(4);
       }},
  };
  for (const Moment& moment : moments) {
    state().selChar = 2;
    state().mytravel = 1;
    auto travel = std::make_shared<Travel>();
    // With 0 frames show() must report an unfinished page, and with 600 a built one, so its result
    // equals the flag in both kinds of case.
    EXPECT_EQ(rig.show(travel, moment.built ? 600 : 0), moment.built);
    moment.then(*this);
    // Weak pointers watch the children without keeping them alive. The test still holds the page
    // itself, so a child the page forgot to release would be found below.
    std::vector<std::weak_ptr<engine::DisplayObject>> shown;
    for (const auto& child : travel->children()) shown.push_back(child);
    rig.takeDown();
    rig.frames(60);  // late completions and fades find nothing
    EXPECT_EQ(travel->numChildren(), 0);
    // The page forgets what it showed: nothing of it outlives the teardown.
    for (const auto& object : shown) EXPECT_TRUE(object.expired());
    EXPECT_FALSE(travel->cover().onPage());
    EXPECT_EQ(engine::TextureStorage::liveCount(), texturesBefore);
  }
}

TEST_F(TravelTest, AChangePictureThatDoesNotLoadLeavesTheOldOne) {
  open(2, 1);
  // The asset root is shared by the whole process, so it is remembered and put back once the
  // change is over.
  const std::string root = engine::assetRoot();
  engine::setAssetRoot(root + "/nothing-here");
  pick(2);
  // The change runs to its end although the pictures fail: destination() says two and the music
  // moves on, while the three old pictures stay together.
  ASSERT_TRUE(rig.framesUntil([&] { return page()->destination() == 2 && !page()->cover().onPage(); }));
  engine::setAssetRoot(root);
  EXPECT_TRUE(showsDestination(1));
  EXPECT_EQ(music().bgsound()->name(), "travel2");
}

TEST_F(TravelTest, APickWhileThePageBuildsIsShownOnceItIsBuilt) {
  state().selChar = 1;
  state().mytravel = 1;
  // The result is not checked, as with 0 frames the page cannot be built yet.
  rig.show(std::make_shared<Travel>(), 0);
  rig.frames(4);
  pick(8);
  ASSERT_TRUE(rig.framesUntil([&] { return page()->built(); }));
  // The page is first built for the destination it was opened with, and the change to eight begins
  // at once, so the cover is already up when the build is done.
  EXPECT_TRUE(page()->cover().onPage());
  ASSERT_TRUE(rig.framesUntil([&] { return !page()->cover().onPage(); }));
  EXPECT_TRUE(showsDestination(8));
}

TEST_F(TravelTest, AnEyePictureShownOnBothSidesIsLoadedOnce) {
  struct Eyes {
    int left, right;
  };
  std::vector<int> held;  // GPU pictures the built page holds, per pair of eyes
  for (const Eyes eyes : {Eyes{3, 3}, Eyes{3, 4}}) {
    const int before = engine::TextureStorage::liveCount();
    state().look(2).eyel = eyes.left;
    state().look(2).eyer = eyes.right;
    open(2, 1);
    // The difference from the count taken just before, so textures held outside the page do not
    // matter.
    held.push_back(engine::TextureStorage::liveCount() - before);
    rig.takeDown();
    rig.frames(2);
    EXPECT_EQ(engine::TextureStorage::liveCount(), before);
  }
  // The two looks differ only in the right eye, so the one extra texture is its picture; with
  // equal eyes both sides use a single one.
  EXPECT_EQ(held[1] - held[0], 1);
}
