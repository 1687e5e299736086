// The hair-colour page's picture list, which the hub decodes ahead while its
// cover waits, against what the page's load chains load.
#include <gtest/gtest.h>

#include "game/core/MyShare.h"
#include "game/core/SharedState.h"
#include "game/pages/haircolor/HairColor.h"
#include "tests/support/game/ChainPictures.h"
#include "tests/support/game/PageRig.h"

namespace {

// Each row is stored and shown in a run of its own. Style "00" in the second row is the free cut,
// the other rows name a style. The first two of the three trailing numbers are the lenses, so 9, 5
// asks for two different ones and 4, 4 for one lens in both places.
const pagestest::StoredLook kLooks[] = {
    {"a named style in its colour", 1, {"01", "04"}, 1, 1, 1},
    {"a free cut and two lenses", 2, {"00", "06"}, 2, 9, 5},
    {"the same lens twice", 2, {"22", "01"}, 4, 4, 10},
};

TEST(HairColorPictures, TheListIsWhatTheChainsLoad) {
  if (!pagestest::artPackBuilt()) GTEST_SKIP() << "the art pack is not built (target art_pack)";
  for (const pagestest::StoredLook& stored : kLooks) {
    SCOPED_TRACE(stored.what);
    // The steps keep an order: the rig stands first, checks() opens the stored game, and the look
    // is stored over it. beforePage runs after that and before the page is made, so whatever it
    // does meets this row's look and none of the page's loads.
    pagestest::expectListedPicturesLoad(game::kHairColor, [&stored](const std::function<void()>& beforePage) {
      pagestest::PageRig rig(1024, testkit::EngineHarness::Drawing::None, pagestest::artPackRoot());
      game::MyShare::checks();
      game::state().selChar = stored.character;
      stored.store();
      beforePage();
      ASSERT_TRUE(rig.show(std::make_shared<game::HairColor>()));
      rig.takeDown();
    });
  }
}

}  // namespace
