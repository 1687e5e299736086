// Both characters drawn on the real GL path at the travel page's placement:
// every layer's pixels cover the box its table row gives. A capture of each
// character, with a dot on every layer's origin, is written for a person to
// look at.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/display/Container.h"
#include "engine/display/StageCapture.h"
#include "game/pages/look/LookRenderer.h"
#include "tests/pages/LookFixtures.h"
#include "tests/support/EngineHarness.h"

using namespace game;

namespace {

// Builds a fully dressed character through the look renderer and compares each layer's drawn
// pixels with a box computed separately from the position tables. Face layers go into a scaled
// group, while hair, hands and bracelets go straight onto the page, so the expected placements are
// worked out by two different rules. Every layer is then captured by itself and measured. The
// fixture atlases must be made with this same frame size, since the expected boxes are computed
// from it.
constexpr int kFrameSize = 32;
// Used twice: set on the face group itself, and passed in the placement for the hair, which has no
// group of its own here.
constexpr double kGroupScale = 0.955;

// Where a layer should be: origin, scales and turn, worked out from the tables.
struct Expected {
  engine::DisplayObjectPtr layer;
  double x, y, scaleX, scaleY, radians;
};

engine::Rect expectedBox(const Expected& e) {
  // Scales, turns and shifts all four corners and keeps the extremes, because a mirrored or turned
  // layer can have any corner outermost. With x 100, scaleX -1 and no turn, the 32 unit frame
  // covers 68 to 100, to the left of its origin.
  double minX = 1e9, minY = 1e9, maxX = -1e9, maxY = -1e9;
  for (double u : {0.0, double(kFrameSize)}) {
    for (double v : {0.0, double(kFrameSize)}) {
      const double x = e.x + std::cos(e.radians) * e.scaleX * u - std::sin(e.radians) * e.scaleY * v;
      const double y = e.y + std::sin(e.radians) * e.scaleX * u + std::cos(e.radians) * e.scaleY * v;
      minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
    }
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

// The box of the pixels drawn at all.
engine::Rect drawnBox(const engine::Bitmap& picture) {
  int minX = picture.width(), minY = picture.height(), maxX = -1, maxY = -1;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      if ((picture.argbAt(x, y) >> 24) == 0) continue;
      minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
    }
  }
  // The maxima are pixel indexes, so 1 is added: pixels 3 to 6 are 4 wide. A picture with nothing
  // drawn, 768 wide, gives x 768 and width -768, which fails the comparison instead of passing as
  // an empty box.
  return {double(minX), double(minY), double(maxX + 1 - minX), double(maxY + 1 - minY)};
}

void markOrigin(engine::Bitmap& picture, double x, double y) {
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      // Rounds down so that -0.5 becomes -1 and not 0. An origin may lie outside the picture, and
      // the parts of its dot that do are skipped.
      const int px = static_cast<int>(std::floor(x)) + dx, py = static_cast<int>(std::floor(y)) + dy;
      if (px < 0 || py < 0 || px >= picture.width() || py >= picture.height()) continue;
      uint8_t* p = picture.pixel(px, py);
      p[0] = 255, p[1] = 0, p[2] = 0, p[3] = 255;
    }
  }
}

CharacterLook everythingWorn(int character) {
  // A 0 in sticker, ring or bracelet means nothing is worn, so each gets a non-zero value to have
  // a layer to measure. The lashes differ so that a left and right mix-up shows.
  CharacterLook look = CharacterLook::defaults(character);
  look.hair[0] = "00";
  look.lashl = 2;
  look.lashr = 4;
  look.sticker.fill(3);
  look.ring.fill(5);
  look.bracelet = {2, 7};
  return look;
}

class LookRendered : public ::testing::TestWithParam<int> {};

}  // namespace

TEST_P(LookRendered, EveryLayerLandsWhereItsTableSays) {
  const int k = GetParam();
  testkit::EngineHarness harness(768, 1024);
  const FaceTextures face = pagestest::fixtureFace(2, kFrameSize);
  const HairTextures hair = pagestest::fixtureCutHair(6, kFrameSize);
  const auto nails = pagestest::fixtureNails(kFrameSize);
  const auto decorations = pagestest::fixtureDecorations(kFrameSize);
  const CharacterLook look = everythingWorn(k);

  auto page = std::make_shared<engine::Container>();
  harness.stage().addChild(page);
  const engine::Point faceAt = k == 1 ? engine::Point{85, 1} : engine::Point{2, -1};
  const engine::Point hairAt = k == 1 ? engine::Point{83.53, -1.86} : engine::Point{1.53, -1.86};
  auto faceGroup = std::make_shared<engine::Container>();
  faceGroup->setScale(kGroupScale);
  faceGroup->setPosition(faceAt.x, faceAt.y);
  page->addChild(faceGroup);

  LookRenderer renderer(look, k);
  LayerSlot faceSlot(*faceGroup), pageSlot(*page);
  const FaceLayers layers = renderer.addFace(face, faceSlot);
  const StoredHair stored = renderer.addHair(hair, {hairAt, kGroupScale, {}, 1}, pageSlot);
  const HandLayers hands = renderer.addFingers(nails.get(), decorations.get(), pageSlot);
  auto first = renderer.addBracelet(Bracelet::First, decorations.get(), pageSlot);
  auto second = renderer.addBracelet(Bracelet::Second, decorations.get(), pageSlot);

  std::vector<Expected> expected;
  const double layerScale = kGroupScale * look::kLayerScale;
  auto inGroup = [&](engine::DisplayObjectPtr layer, engine::Point at, engine::Point offset) {
    // The offset is in page units and is not scaled; only the table position is. For character 1 a
    // face layer at x 100 lands at 85 + 0.955 * 100 = 180.5.
    expected.push_back({layer, offset.x + kGroupScale * at.x, offset.y + kGroupScale * at.y, layerScale, layerScale, 0});
  };
  const look::FacePositions& f = look::standardFace(k);
  inGroup(layers.cheekL, f.cheekL, faceAt);
  inGroup(layers.cheekR, f.cheekR, faceAt);
  inGroup(layers.mouth, f.mouth, faceAt);
  inGroup(layers.eshadowL, f.eshadowL, faceAt);
  inGroup(layers.eshadowR, f.eshadowR, faceAt);
  inGroup(layers.eyeL, f.eyeL, faceAt);
  inGroup(layers.eyeR, f.eyeR, faceAt);
  // Lash positions are stored as left and right pairs, and styles count from 1: left style 2 reads
  // entry 2, right style 4 reads entry 7.
  inGroup(layers.lashL, f.lashes[2 * (look.lashl - 1)], faceAt);
  inGroup(layers.lashR, f.lashes[2 * (look.lashr - 1) + 1], faceAt);
  const look::CutPiecePositions& pieces = look::standardCutPieces();
  for (int i = 0; i < 6; ++i) {
    inGroup(stored.cut->left[i], pieces.left[i], hairAt);
    inGroup(stored.cut->right[i], pieces.right[i], hairAt);
  }
  for (int i = 0; i < 5; ++i) inGroup(stored.cut->head[i], pieces.head[i], hairAt);
  inGroup(stored.cut->cap, pieces.cap, hairAt);
  auto byRow = [&](engine::DisplayObjectPtr layer, const look::HandRow& row) {
    // Hand rows are already in page units, so no group scale applies. The direction goes into
    // scaleX alone, which mirrors the layer without flipping it upside down.
    expected.push_back({layer, row.x, row.y, row.scalePercent / 100 * row.direction, row.scalePercent / 100,
                        row.degrees * look::kDegreesToRadians});
  };
  const look::HandTable& table = look::standardHands(k);
  for (int i = 0; i < 10; ++i) {
    byRow(hands.nails[i], table.nails[i]);
    byRow(hands.stickers[i], table.nails[i]);
    byRow(hands.rings[i], table.rings[i]);
  }
  byRow(first, table.firstBracelet);
  byRow(second, table.secondBracelet);
  // 9 face layers; 6 + 6 + 5 + 1 hair pieces; 30 nails, stickers and rings plus 2 bracelets.
  ASSERT_EQ(expected.size(), 9u + 18u + 32u);

  harness.frames(1);
  for (const Expected& e : expected) {
    ASSERT_TRUE(e.layer);
    // Captured alone, because neighbouring layers overlap and their pixels would widen the
    // measured box.
    const engine::Bitmap alone = engine::captureStage(harness.engine().painter(), harness.stage(), 768, 1024, {0, 0, 768, 1024}, {}, e.layer.get());
    const engine::Rect drawn = drawnBox(alone), want = expectedBox(e);
    // Drawn boxes are whole pixels while expected ones are fractional, as with a hair offset of
    // 83.53, so each edge may be off by up to one pixel.
    EXPECT_NEAR(drawn.x, want.x, 1.0) << e.layer->name();
    EXPECT_NEAR(drawn.y, want.y, 1.0) << e.layer->name();
    EXPECT_NEAR(drawn.right(), want.right(), 1.0) << e.layer->name();
    EXPECT_NEAR(drawn.bottom(), want.bottom(), 1.0) << e.layer->name();
  }

  engine::Bitmap overlay = harness.capture();
  // The dots mark the computed origins, not the drawn ones, so a misplaced layer shows up apart
  // from its dot.
  for (const Expected& e : expected) markOrigin(overlay, e.x, e.y);
  harness.writePng(overlay, "look-travel-placement-c" + std::to_string(k) + ".png");
}

INSTANTIATE_TEST_SUITE_P(BothCharacters, LookRendered, ::testing::Values(1, 2));
