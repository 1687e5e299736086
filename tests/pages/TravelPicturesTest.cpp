// The travel page's picture list, which the hub decodes ahead while its cover
// waits, against what the page's build chain loads.
#include <gtest/gtest.h>

#include "game/core/SharedState.h"
#include "game/pages/travel/Travel.h"
#include "tests/support/game/ChainPictures.h"
#include "tests/support/game/PageRig.h"

namespace {

struct Trip {
  pagestest::StoredLook look;
  int destination;
};

const Trip kTrips[] = {
    {{"a named style, own eyes, the first destination", 1, {"01", "04"}, 1, 1, 1}, 1},
    {{"a named style, the same lens twice", 2, {"13", "05"}, 6, 6, 3}, 4},
    {{"a free cut and two lenses", 1, {"00", "07"}, 2, 9, 8}, 7},
    {{"a free cut, own left eye and a lens", 2, {"00", "01"}, 1, 11, 11}, 10},
};

TEST(TravelPictures, TheListIsWhatTheChainLoads) {
  for (const Trip& trip : kTrips) {
    SCOPED_TRACE(trip.look.what);
    pagestest::expectListedPicturesLoad(game::kTravel, [&trip](const std::function<void()>& beforePage) {
      pagestest::PageRig rig;
      game::state().selChar = trip.look.character;
      game::state().mytravel = trip.destination;
      trip.look.store();
      beforePage();
      ASSERT_TRUE(rig.show(std::make_shared<game::Travel>()));
    });
  }
}

}  // namespace
