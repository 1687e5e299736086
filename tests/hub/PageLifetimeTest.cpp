// Every page the hub takes down is destroyed: nothing of it (no frame
// handler, slide or strip holding on to it) outlives the page change, so
// visiting a station again and again leaves no page object behind.
#include <memory>
#include <vector>

#include "game/core/SharedState.h"
#include "tests/support/game/HubFixture.h"

namespace {

using game::state;

// A page that outlives its visit does so on the first; a few more show none builds up.
constexpr int kVisits = 3;

struct Visit {
  const char* name;
  int page;
  int between;  // the page shown between two visits
};

class PageLifetime : public hubtest::HubTest, public ::testing::WithParamInterface<Visit> {};

TEST_P(PageLifetime, EveryVisitsPageIsDestroyedOnceTheHubRemovesIt) {
  const Visit& visit = GetParam();
  startToTitle();
  state().selChar = 1;
  std::vector<std::weak_ptr<game::Face>> visited;
  for (int i = 0; i < kVisits; ++i) {
    changeTo(visit.page);
    ASSERT_EQ(pageShown(), visit.page);
    visited.push_back(hub().currentPage());
    changeTo(visit.between);
    ASSERT_EQ(pageShown(), visit.between);
    ASSERT_TRUE(visited.back().expired()) << "visit " << i + 1 << " of " << visit.name << " is still alive";
  }
}

INSTANTIATE_TEST_SUITE_P(Pages, PageLifetime,
                         ::testing::Values(Visit{"title", game::kTitle, game::kOption},
                                           Visit{"options", game::kOption, game::kTitle},
                                           Visit{"travel", game::kTravel, game::kTitle},
                                           Visit{"hair", game::kHair, game::kTitle},
                                           Visit{"hairColour", game::kHairColor, game::kTitle},
                                           Visit{"makeup", game::kMakeup, game::kTitle},
                                           Visit{"nail", game::kNail, game::kTitle}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
