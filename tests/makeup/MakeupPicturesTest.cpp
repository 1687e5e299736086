// The makeup page's picture list, which the hub decodes ahead while its
// cover waits, against what the page's load chain loads.
#include <gtest/gtest.h>

#include "game/core/SharedState.h"
#include "game/pages/makeup/MakeupLayout.h"
#include "tests/makeup/MakeupRig.h"
#include "tests/support/game/ChainPictures.h"

namespace {

struct Visit {
  pagestest::StoredLook look;
  bool guidesDone;
};

const Visit kVisits[] = {
    {{"a first visit with a named style", 1, {"03", "02"}, 1, 1, 1}, false},
    {{"guides done, a free cut and two lenses", 2, {"00", "05"}, 3, 7, 4}, true},
    {{"guides done, the same lens twice", 1, {"17", "07"}, 6, 6, 11}, true},
};

TEST(MakeupPictures, TheListIsWhatTheChainLoads) {
  if (!pagestest::artPackBuilt()) GTEST_SKIP() << "the art pack is not built (target art_pack)";
  for (const Visit& visit : kVisits) {
    SCOPED_TRACE(visit.look.what);
    const auto open = [&visit](const std::function<void()>& beforePage) {
      makeuptest::MakeupRig rig(visit.look.character);
      if (visit.guidesDone) makeuptest::MakeupRig::finishGuides();
      visit.look.store();
      beforePage();
      ASSERT_TRUE(rig.show());
    };
    // The first tool's items load once the page is built, outside its chain.
    pagestest::expectListedPicturesLoad(game::kMakeup, open,
                                        {game::makeup::itemAtlasFile(game::makeup::kLenses, visit.look.character).path});
  }
}

}  // namespace
