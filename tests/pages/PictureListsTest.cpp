// The title's and the options' picture lists, which the hub decodes ahead
// while it waits, against what their load chains load.
#include <gtest/gtest.h>

#include "game/core/PageFactory.h"
#include "game/core/SharedState.h"
#include "tests/support/game/ChainPictures.h"
#include "tests/support/game/PageRig.h"

namespace {

using namespace game;

struct Case {
  const char* what;
  int page;
  // The stored state the list depends on.
  std::function<void()> store;
};

const Case kCases[] = {
    {"the title, each her own style", kTitle, [] {}},
    {"the title, one style and colour for both", kTitle,
     [] {
       for (int c : {1, 2}) state().look(c) = {.hair = {"07", "02"}, .late = "07"};
     }},
    {"the options", kOption, [] {}},
};

TEST(PictureLists, TheTitleAndTheOptionsLoadWhatTheyList) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    pagestest::expectListedPicturesLoad(c.page, [&c](const std::function<void()>& beforePage) {
      pagestest::PageRig rig;
      c.store();
      beforePage();
      ASSERT_TRUE(rig.show(PageFactory::make(c.page)));
      rig.takeDown();
    });
  }
}

}  // namespace
