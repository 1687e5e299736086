// The hair page's picture list, which the hub decodes ahead while its cover
// waits, against what the page's load chains load.
#include <gtest/gtest.h>

#include "game/core/SharedState.h"
#include "tests/hair/HairRig.h"
#include "tests/support/game/ChainPictures.h"

namespace {

// The look is stored by the test itself, while the two guide flags go in through the rig's
// options.
struct Visit {
  pagestest::StoredLook look;
  bool washGuideDone, cutGuideDone;
};

// The guide flags vary along with the looks, because guide pictures are loaded while that guide is
// due. The list has to follow both, and also cope with two different lenses, the same lens twice,
// and the free cut "00".
const Visit kVisits[] = {
    {{"a fresh record, both guides due", 1, {"01", "04"}, 1, 1, 1}, false, false},
    {{"the other character's fresh record, both guides due", 2, {"13", "06"}, 1, 1, 1}, false, false},
    {{"a named style and two lenses, both guides done", 2, {"09", "03"}, 5, 2, 7}, true, true},
    {{"a named style and the same lens twice, both guides done", 1, {"16", "07"}, 3, 3, 4}, true, true},
    {{"a free cut, only the cut guide due", 1, {"00", "02"}, 1, 6, 1}, true, false},
};

TEST(HairPictures, TheListIsWhatTheChainsLoad) {
  if (!pagestest::artPackBuilt()) GTEST_SKIP() << "the art pack is not built (target art_pack)";
  for (const Visit& visit : kVisits) {
    SCOPED_TRACE(visit.look.what);
    pagestest::expectListedPicturesLoad(game::kHair, [&visit](const std::function<void()>& beforePage) {
      // The character goes in as an option, since the rig selects it.
      hairtest::HairRig::Options options;
      options.character = visit.look.character;
      options.washGuideDone = visit.washGuideDone;
      options.cutGuideDone = visit.cutGuideDone;
      hairtest::HairRig rig(options);
      // Stored after the rig is made. The rig's constructor writes its own default style, colour
      // and levels into the look and would otherwise replace this one. beforePage follows, while
      // the page has not been shown yet.
      visit.look.store();
      beforePage();
      ASSERT_TRUE(rig.show());
    });
  }
}

}  // namespace
