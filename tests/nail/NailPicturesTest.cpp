// The nail page's picture list, which the hub decodes ahead while its cover
// waits, against what the page's load chains load.
#include <gtest/gtest.h>

#include "game/core/SharedState.h"
#include "tests/nail/NailRig.h"
#include "tests/support/game/ChainPictures.h"

namespace {

TEST(NailPictures, TheListIsWhatTheChainsLoad) {
  if (!pagestest::artPackBuilt()) GTEST_SKIP() << "the art pack is not built (target art_pack)";
  for (const bool guided : {true, false}) {
    SCOPED_TRACE(guided ? "guides due" : "guides done");
    pagestest::expectListedPicturesLoad(game::kNail, [guided](const std::function<void()>& beforePage) {
      nailtest::NailRig rig(1024, guided);
      beforePage();
      ASSERT_TRUE(rig.open());
      rig.takeDown();
    });
  }
}

}  // namespace
