// Star and smoke bursts: clips by kind, end frames, one report each, and how pages show them.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "game/core/StarEffect.h"
#include "tests/support/NumberedAtlas.h"
#include "tests/support/EngineHarness.h"

using game::PageEffects;
using game::StarEffect;

namespace {

// The defaults are just long enough: 8 star frames end at index 7 and 15 smoke frames at index 14,
// the end frames the effects wait for.
game::EffectAtlases fixtureAtlases(int starFrames = 8, int smokeFrames = 15) {
  return {uitest::numberedAtlas("bigEffectA", starFrames), uitest::numberedAtlas("bigEffectB", starFrames),
          uitest::numberedAtlas("bigEffectC", starFrames), uitest::numberedAtlas("smoke", smokeFrames)};
}

struct Page {
  testkit::EngineHarness harness{768, 1024, testkit::EngineHarness::Drawing::None};
  engine::ContainerPtr page = std::make_shared<engine::Container>();
  int completes = 0;
  Page() {
    harness.stage().addChild(page);
    // The listener sits on the page, not on the effect, so it counts reports that travel up from a
    // child. It captures this, so a Page has to stay where it was built.
    page->addEventListener(StarEffect::kCompleteEffect, [this](engine::Event&) { ++completes; });
  }
};

// A scaleX of -1 is a mirrored clip, drawn to the left of its x.
struct Spot {
  double x, y, rotation, scaleX;
};

}  // namespace

TEST(StarEffect, EveryKindBuildsItsClipsAndEndsOnceOnItsEndFrame) {
  struct Case {
    std::string kind;
    std::string prefix;
    std::vector<Spot> spots;  // in child order, bottom first
    int endFrame;
  };
  const std::vector<Case> cases{
      {"eyeL", "bigEffectA", {{523.5, 295.5, 0, 1}}, 7},
      {"eyeR", "bigEffectB", {{103, 295.5, 0, 1}}, 7},
      {"cheekL", "bigEffectA", {{555.05, 419.12, 0.5, 1}}, 7},
      {"cheekR", "bigEffectB", {{99.49, 501.36, -0.5, 1}}, 7},
      {"mouth", "bigEffectC", {{232, 502, 0, 1}}, 7},
      {"washHair", "bigEffectA", {{523.5, 265.5, 0, 1}, {240, 265.5, 0, -1}}, 7},
      {"nail", "bigEffectA", {{280.5, 265.5, 0, 1}, {240, 265.5, 0, -1}}, 7},
      {"smoke", "smoke", {{10, 0, 0, 1}, {-10, 0, 0, -1}}, 14},
      {"combHair",
       "bigEffectA",
       {{503.5, 205.5, 0, 1}, {260, 205.5, 0, -1}, {523.5, 465.5, 0, 1}, {240, 465.5, 0, -1}},
       7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    Page p;
    const auto atlases = fixtureAtlases(12, 20);  // longer than needed: the effect ends part way
    auto effect = std::make_shared<StarEffect>(atlases);
    p.page->addChild(effect);
    effect->createAsset(c.kind);

    // Stops the test on a wrong count, so the loop below does not ask for children that are not
    // there.
    ASSERT_EQ(effect->numChildren(), static_cast<int>(c.spots.size()));
    const auto sheet = c.prefix == "smoke" ? atlases.smoke
                       : c.prefix == "bigEffectA" ? atlases.star
                       : c.prefix == "bigEffectB" ? atlases.star2
                                                  : atlases.star3;
    for (size_t i = 0; i < c.spots.size(); ++i) {
      auto clip = std::dynamic_pointer_cast<game::MyMovie>(effect->getChildAt(static_cast<int>(i)));
      ASSERT_TRUE(clip);
      EXPECT_DOUBLE_EQ(clip->x(), c.spots[i].x);
      EXPECT_DOUBLE_EQ(clip->y(), c.spots[i].y);
      EXPECT_DOUBLE_EQ(clip->rotation(), c.spots[i].rotation);
      EXPECT_DOUBLE_EQ(clip->scaleX(), c.spots[i].scaleX);
      EXPECT_FALSE(clip->loop());
      EXPECT_TRUE(clip->isPlaying());
      // Compares texture pointers, which is why the same atlases object is handed to the effect
      // and kept for this lookup.
      EXPECT_EQ(clip->texture(), sheet->getTexture(c.prefix + "00"));
    }

    // 15 fps (30 for smoke) at 60 displayed frames: the end frame shows after
    // 28 displayed frames and is seen on the next frame's check.
    auto lead = std::dynamic_pointer_cast<game::MyMovie>(effect->getChildAt(c.kind == "combHair" ? 2 : 0));
    // At 15 fps a clip frame lasts four displayed frames, so frame 7 comes after 7 x 4 = 28. Smoke
    // at 30 fps takes two each, and 14 x 2 is 28 as well, so one count serves every kind.
    p.harness.frames(28);
    EXPECT_EQ(lead->currentFrame(), c.endFrame);
    EXPECT_EQ(p.completes, 0);
    p.harness.frames(1);
    EXPECT_EQ(p.completes, 1);
    // On ending, the effect drops its clips but stays on the page as an empty container. Taking
    // that off is left to PageEffects, which this test does not use.
    EXPECT_EQ(effect->numChildren(), 0);
    EXPECT_EQ(effect->parent(), p.page.get());
    EXPECT_FALSE(p.harness.clock().contains(lead.get()));
    // Another second of frames, to show that the report is not repeated.
    p.harness.frames(60);
    EXPECT_EQ(p.completes, 1);
  }
}

TEST(StarEffect, ClipsWithTooFewFramesEndTheEffectAtOnceWithOneLogLine) {
  std::vector<std::string> lines;
  engine::setLogSink([&](const std::string& line) { lines.push_back(line); });
  Page p;
  // Five frames end at index 4, so the end frame 7 could not be reached and waiting for it would
  // leave the effect running for good.
  auto effect = std::make_shared<StarEffect>(fixtureAtlases(5));
  p.page->addChild(effect);
  effect->createAsset("eyeL");
  p.harness.frames(1);
  // The sink holds a reference to the local lines, so it is replaced before the assertions, one of
  // which can leave the test early.
  engine::setLogSink({});
  EXPECT_EQ(p.completes, 1);
  EXPECT_EQ(effect->numChildren(), 0);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("bigEffectA"), std::string::npos);
}

TEST(PageEffects, EachPagePlacesItsEffects) {
  struct Case {
    PageEffects::Page page;
    std::string kind;
    double atX, atY;
    double x, y;
  };
  // The offset depends on both page and kind: on the makeup page washHair moves down by 30 while
  // mouth stays at 0. The nail page's smoke follows the given point, less (255, 375): 400 - 255 =
  // 145 and 500 - 375 = 125.
  const std::vector<Case> cases{
      {PageEffects::Page::Hair, "combHair", 0, 0, 0, 0},
      {PageEffects::Page::HairColor, "washHair", 0, 0, 0, 0},
      {PageEffects::Page::Makeup, "washHair", 0, 0, 0, 30},
      {PageEffects::Page::Makeup, "mouth", 0, 0, 0, 0},
      {PageEffects::Page::Nail, "smoke", 400, 500, 145, 125},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    Page p;
    PageEffects effects(c.page);
    auto shown = effects.show(*p.page, c.kind, c.atX, c.atY, fixtureAtlases());
    // The last child is drawn on top, so the effect covers the rest of the page.
    EXPECT_EQ(p.page->getChildIndex(shown.get()), p.page->numChildren() - 1);
    EXPECT_DOUBLE_EQ(shown->x(), c.x);
    EXPECT_DOUBLE_EQ(shown->y(), c.y);
    EXPECT_DOUBLE_EQ(shown->scaleX(), 1);
    EXPECT_GT(shown->numChildren(), 0);
  }
}

TEST(PageEffects, MakeupAndNailPagesReplaceARunningEffect) {
  for (auto page : {PageEffects::Page::Makeup, PageEffects::Page::Nail}) {
    Page p;
    PageEffects effects(page);
    auto first = effects.show(*p.page, "nail", 0, 0, fixtureAtlases());
    p.harness.frames(10);
    auto second = effects.show(*p.page, "nail", 0, 0, fixtureAtlases());
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_EQ(p.page->numChildren(), 1);
    // A full run takes 29 displayed frames, so 40 see the second effect through. The single report
    // is the second's: the first was taken off after 10 frames and makes none.
    p.harness.frames(40);
    EXPECT_EQ(p.completes, 1);
    EXPECT_EQ(p.page->numChildren(), 0);
    EXPECT_TRUE(effects.running().empty());
  }
}

TEST(PageEffects, HairAndColourPagesRemoveTheEffectThatFinished) {
  for (auto page : {PageEffects::Page::Hair, PageEffects::Page::HairColor}) {
    Page p;
    PageEffects effects(page);
    auto first = effects.show(*p.page, "eyeL", 0, 0, fixtureAtlases());
    // Staggers the two runs. The first ends at frame 29, when the second has run for 19; the
    // second then needs the 10 more given below. On these pages both run side by side.
    p.harness.frames(10);
    auto second = effects.show(*p.page, "eyeR", 0, 0, fixtureAtlases());
    p.harness.frames(19);  // the first ends
    EXPECT_EQ(p.completes, 1);
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_EQ(second->parent(), p.page.get());
    EXPECT_EQ(second->numChildren(), 1);  // not cut short
    p.harness.frames(10);
    EXPECT_EQ(p.completes, 2);
    // Unlike a bare StarEffect, one shown through PageEffects has its container taken off the page
    // as well.
    EXPECT_EQ(p.page->numChildren(), 0);  // no empty container left behind
    EXPECT_TRUE(effects.running().empty());
  }
}

TEST(PageEffects, ALeavingPageKeepsItsEffectsInItsTree) {
  Page p;
  auto effects = std::make_unique<PageEffects>(PageEffects::Page::Hair);
  auto shown = effects->show(*p.page, "mouth", 0, 0, fixtureAtlases());
  // Called before the object is destroyed, while the effect is still running, so its later report
  // does not reach a PageEffects that is gone.
  effects->stopListening();
  effects.reset();
  p.harness.frames(40);
  EXPECT_EQ(p.completes, 1);  // the page's own listener still hears it
  // With nothing listening to remove it, the finished effect stays a child of the page.
  EXPECT_EQ(shown->parent(), p.page.get());
}
