// Leaving the makeup page at any moment: nothing late reaches it, nothing of
// it runs on, every picture goes, and the record is saved.
#include <gtest/gtest.h>

#include <functional>

#include "game/core/SharedState.h"
#include "tests/makeup/MakeupRig.h"

namespace {

using makeuptest::MakeupRig;

struct LeaveCase {
  const char* name;
  // Brings the page to the moment of leaving; the stored field and value that must be saved.
  std::function<void(MakeupRig&)> reach;
  const char* field;
  int value;
};

class MakeupTeardownTest : public ::testing::TestWithParam<LeaveCase> {};

TEST_P(MakeupTeardownTest, LeavingMidLoadLeavesNothingBehind) {
  const LeaveCase& c = GetParam();
  MakeupRig m(1);
  MakeupRig::finishGuides();
  c.reach(m);
  const std::shared_ptr<game::Makeup> page = std::static_pointer_cast<game::Makeup>(m.rig().page());
  const size_t eventsBefore = m.rig().hubEvents().size();
  m.rig().takeDown();
  m.frames(30);
  EXPECT_EQ(m.rig().hubEvents().size(), eventsBefore);
  EXPECT_EQ(page->numChildren(), 0);
  EXPECT_FALSE(page->hasEventListener(engine::events::kEnterFrame));
  EXPECT_FALSE(page->hasEventListener(engine::events::kTouch));
  const game::makeup::MakeupTextures& t = page->textures();
  for (const auto& atlas : {t.page, t.applicators, t.face.cheek, t.face.eyeshadow, t.face.eyeLeft, t.face.eyeRight,
                            t.face.lash, t.hair.cutHead, t.hair.cutSide, t.items, t.guide}) {
    EXPECT_EQ(atlas, nullptr);
  }
  for (const auto& texture : {t.background, t.face.mouth, t.hair.namedStyle, t.mask, t.stripBackground}) {
    EXPECT_EQ(texture, nullptr);
  }
  EXPECT_EQ(MakeupRig::stored(std::string("c1") + c.field), c.value);
}

INSTANTIATE_TEST_SUITE_P(
    Moments, MakeupTeardownTest,
    ::testing::Values(
        // A look changed but not yet saved is saved when the page goes.
        LeaveCase{"duringTheLoadChain",
                  [](MakeupRig& m) {
                    game::state().look(1).eyel = 4;
                    m.start(3);
                  },
                  "eyel", 4},
        LeaveCase{"whileTheEyesReload",
                  [](MakeupRig& m) {
                    ASSERT_TRUE(m.show());
                    m.drag(m.centreOf(*m.item(2)), {485, 423}, 3);
                    ASSERT_TRUE(m.framesUntil([&] { return !m.page().face().layers().eyeL; }, 60));
                  },
                  "eyel", 3},
        LeaveCase{"whileTheMouthReloads",
                  [](MakeupRig& m) {
                    ASSERT_TRUE(m.show());
                    ASSERT_TRUE(m.chooseTool(5));
                    m.tapItem(4);
                    m.down(390, 545);
                    for (int i = 0; i < 35; ++i) m.rig().harness().move(390 + i % 2, 545);
                    m.frames(1);  // all 35 moves in one frame: the mouth load has just begun
                  },
                  "mouth", 5},
        LeaveCase{"whileTheBarSlides",
                  [](MakeupRig& m) {
                    ASSERT_TRUE(m.show());
                    const engine::Point at = m.centreOf(*m.child("btool4"));
                    m.tapAt(at.x, at.y);
                    m.frames(16);  // down, and the cheek atlas loading
                    game::state().look(1).cheekl = 6;  // not saved until the page goes
                  },
                  "cheekl", 6}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
