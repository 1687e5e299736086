// Particle bursts from the built-in configurations that go away by themselves.
#include <gtest/gtest.h>

#include "game/core/CutEffect.h"
#include "game/core/TouchEffect.h"
#include "tests/support/EngineHarness.h"

namespace {

// The harness is declared first, so it is built before the constructor uses its stage and is
// destroyed after the page.
struct Page {
  testkit::EngineHarness harness{768, 1024, testkit::EngineHarness::Drawing::None};
  engine::ContainerPtr page = std::make_shared<engine::Container>();
  Page() { harness.stage().addChild(page); }

  template <class Effect>
  std::shared_ptr<Effect> startOnPage(double seconds) {
    // The effect goes on both the clock and the page before it starts; the tests then watch it
    // leave each of them.
    auto effect = std::make_shared<Effect>();
    effect->setEmitterPosition(300, 400);
    harness.clock().add(effect);
    page->addChild(effect);
    effect->start(seconds);
    return effect;
  }
};

}  // namespace

TEST(TouchEffect, ABurstOfATenthOfASecondFreesItselfAfterItsLastParticle) {
  // Taken before the effect exists, so the later counts are relative and do not depend on pictures
  // held elsewhere.
  const int livePictures = engine::TextureStorage::liveCount();
  Page p;
  auto effect = p.startOnPage<game::TouchEffect>(0.1);
  EXPECT_EQ(engine::TextureStorage::liveCount(), livePictures + 1);
  // Six displayed frames at 60 a second are the whole 0.1 s: emission is over, but particles
  // already out are still alive and keep the effect on the page.
  p.harness.frames(6);
  EXPECT_FALSE(effect->isEmitting());
  EXPECT_GT(effect->numParticles(), 0);
  EXPECT_EQ(effect->parent(), p.page.get());

  int frames = 0;
  while (effect->parent() && frames < 600) p.harness.frames(1), ++frames;
  EXPECT_LT(frames, 600);
  EXPECT_EQ(effect->numParticles(), 0);
  EXPECT_FALSE(p.harness.clock().contains(effect.get()));
  // The test still holds the effect here, so the count can only have dropped because the effect
  // let go of its picture on finishing, not because it was destroyed.
  EXPECT_EQ(engine::TextureStorage::liveCount(), livePictures);
}

TEST(CutEffect, EmitsUntilStoppedAndIsNotRemovedTwiceAfterItsPageTookItAway) {
  const int livePictures = engine::TextureStorage::liveCount();
  Page p;
  auto trail = p.startOnPage<game::CutEffect>(-1);
  p.harness.frames(120);
  EXPECT_TRUE(trail->isEmitting());

  // The cut stage stops it and takes it off the page, but it is still on the clock.
  trail->stop();
  p.page->removeChild(trail);
  // Takes the trail's place as the page's single child. If the finishing effect removed a child
  // from its former page again, the count below would be 0.
  auto other = std::make_shared<engine::Container>();
  p.page->addChild(other);
  p.harness.frames(300);
  EXPECT_EQ(p.page->numChildren(), 1);
  EXPECT_FALSE(p.harness.clock().contains(trail.get()));
  EXPECT_EQ(engine::TextureStorage::liveCount(), livePictures);
  trail->dispose();  // the page's own free after the effect's is harmless
  EXPECT_EQ(engine::TextureStorage::liveCount(), livePictures);
}
