// The title atlas and its darkened copy, which come in one step of the hub's chain.
#include <algorithm>

#include "engine/runtime/AssetPath.h"
#include "game/core/SharedState.h"
#include "tests/support/game/HubFixture.h"
#include "tests/support/TestFolders.h"

namespace {

using hubtest::HubTest;

class TitleAtlas : public HubTest {};

TEST_F(TitleAtlas, AMissingOneIsNamedOnceAndTheTitleStillComesWithTwoEmptyAtlases) {
  engine::setAssetRoot(testkit::freshTestFolder());  // no pictures at all
  startToTitle();
  EXPECT_EQ(pageShown(), game::kTitle);
  const auto naming = std::count_if(logLines.begin(), logLines.end(), [](const std::string& line) {
    return line.find("titleAsset.png") != std::string::npos;
  });
  EXPECT_EQ(naming, 1);
  ASSERT_TRUE(game::state().texturetitleAsset && game::state().texturetitleAssetBlack);
  EXPECT_TRUE(game::state().texturetitleAssetBlack->getNames().empty());
}

}  // namespace
