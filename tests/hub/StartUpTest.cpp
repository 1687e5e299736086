// The cold start, counted in displayed frames, and the start placement.
#include <algorithm>
#include <cmath>
#include <mutex>

#include "engine/runtime/AssetPath.h"
#include "engine/runtime/FileLoader.h"
#include "engine/runtime/PictureDecode.h"
#include "game/core/MyShare.h"
#include "game/core/SharedState.h"
#include "game/pages/look/LookNames.h"
#include "tests/support/game/HubFixture.h"

namespace {

using hubtest::HubTest;

class StartUp : public HubTest {
 protected:
  double alphaOf(const std::string& name) {
    auto* object = child(name);
    return object ? object->alpha() : -1;
  }
};

TEST_F(StartUp, ColdStartShowsLogoAndLoadingPictureForTheirFramesThenBuildsTheTitleUnderThem) {
  launch();
  // Black first: the loading background until the logo comes.
  ASSERT_TRUE(child("bglogoquad"));
  framesUntil([&] { return child("imgLogo") != nullptr; });
  EXPECT_FALSE(child("bglogoquad"));
  EXPECT_DOUBLE_EQ(alphaOf("imgLogo"), 0.05);  // the frame it comes is the first of its fade
  EXPECT_EQ(framesUntil([&] { return alphaOf("imgLogo") == 1; }), 19);
  EXPECT_EQ(framesUntil([&] { return alphaOf("imgLogo") < 1; }), 180);  // held 3000 ms
  EXPECT_EQ(framesUntil([&] { return !child("imgLogo"); }), 19);        // out over 20 frames
  ASSERT_TRUE(child("imgLoadTitle"));
  EXPECT_EQ(alphaOf("imgLoadTitle"), 0);
  EXPECT_EQ(framesUntil([&] { return alphaOf("imgLoadTitle") == 1; }), 20);
  EXPECT_EQ(pageShown(), 0);
  EXPECT_EQ(framesUntil([&] { return pageShown() != 0; }), 180);  // held 3000 ms
  EXPECT_EQ(pageShown(), game::kTitle);
  EXPECT_EQ(hub().getChildIndex(hub().currentPage().get()), 0);
  EXPECT_EQ(hub().currentPage()->y(), game::state().ratioY2);
  framesUntil([&] { return !hubEvents.empty(); });
  EXPECT_EQ(hubEvents, std::vector<std::string>{"firsttitle"});
  EXPECT_FALSE(game::state().firstTime);
  // The loading picture fades out over the title in 20 steps (the first may
  // come in the frame the title reported ready).
  const int stepsTaken = static_cast<int>(std::lround((1 - alphaOf("imgLoadTitle")) / 0.05));
  EXPECT_LE(stepsTaken, 1);
  EXPECT_EQ(framesUntil([&] { return !child("imgLoadTitle"); }), 20 - stepsTaken);
  EXPECT_TRUE(game::state().everPlay);
}

// The pictures a cold start expects are decoded once each, by the load that
// takes them, the title's in the stored look (expected once it is read) and
// none for a look that is not the stored one.
TEST_F(StartUp, AColdStartDecodesEachPictureOnceAndTheTitlesInTheStoredLook) {
  startToTitle();
  game::state().look(1).late = "05";
  game::MyShare::saveGame();
  endProcess();
  std::mutex mutex;
  std::vector<std::string> decoded;
  engine::setPictureDecodeWatch([&](const std::string& file) {
    std::lock_guard<std::mutex> lock(mutex);
    decoded.push_back(file);
  });
  startToTitle();
  engine::FileLoader::waitIdle();
  engine::setPictureDecodeWatch(nullptr);
  const auto fileOf = [](const std::string& style) {
    return engine::resolveAssetPathQuietly(game::look::namedStyleFile(style).path).value_or(style);
  };
  EXPECT_EQ(std::count(decoded.begin(), decoded.end(), fileOf("05")), 1);
  EXPECT_EQ(std::count(decoded.begin(), decoded.end(), fileOf("01")), 0);
  std::sort(decoded.begin(), decoded.end());
  EXPECT_EQ(std::adjacent_find(decoded.begin(), decoded.end()), decoded.end()) << "a file decoded twice";
}

TEST_F(StartUp, TheStartPlacementComesOnTheFirstColdStartAndEveryFifthAfter) {
  std::vector<int> counters;
  int placements = 0;
  for (int start = 1; start <= 7; ++start) {
    startToTitle();
    counters.push_back(game::state().numPlayHaven);
    endProcess();
  }
  for (const auto& line : logLines) placements += line.find("placement \"") != std::string::npos;
  // The stored counter starts at 4; a start that finds it at 4 asks for a placement and sets it to 0.
  EXPECT_EQ(counters, (std::vector<int>{0, 1, 2, 3, 4, 0, 1}));
  EXPECT_EQ(placements, 2);
}

}  // namespace
