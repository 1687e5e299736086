// The free cut's pieces, put together by the game's own rules: each side
// falls as one sheet of hair at every cut, and where pieces overlap only the
// upper one holds the colour, so a piece that fades alone (the dye's fade
// takes them one by one) never shows a darker block.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "game/pages/look/CutHair.h"
#include "tests/art/PackPictures.h"
#include "tests/art/PageCoverage.h"

using arttest::Coverage;
using arttest::Placed;

namespace {

// The group's window, in its own units, that holds every piece.
constexpr int kLeft = 100, kTop = 100, kWidth = 600, kHeight = 650;
// Where the middle of the face lies in the group: left of it the
// character's right side, right of it her left side.
constexpr int kMiddle = 382;

struct Pieces {
  std::vector<engine::Bitmap> pictures;
  std::vector<Placed> sides;
  std::vector<Placed> all;
};

// The visible pieces at these levels, in draw order, each at its place.
Pieces freeCut(const std::array<int, 6>& levels) {
  const arttest::CutHairPack pack = arttest::cutHairPack();
  const engine::Bitmap& headPicture = pack.headPicture;
  const engine::Bitmap& sidePicture = pack.sidePicture;
  game::CutHair cut = game::buildCutHair(pack.headAtlas.get(), pack.sideAtlas.get());
  game::applyCutLevels(cut, levels);
  std::vector<const engine::Image*> shown;
  std::vector<const engine::Bitmap*> from;
  const auto keep = [&](const engine::Image& piece, const engine::Bitmap& picture) {
    if (!piece.visible() || !piece.texture()) return;
    shown.push_back(&piece);
    from.push_back(&picture);
  };
  for (const auto& piece : cut.left) keep(*piece, sidePicture);
  for (const auto& piece : cut.right) keep(*piece, sidePicture);
  const size_t sideCount = shown.size();
  for (const auto& piece : cut.head) keep(*piece, headPicture);
  keep(*cut.cap, headPicture);
  Pieces pieces;
  pieces.pictures.reserve(shown.size());
  for (size_t i = 0; i < shown.size(); ++i) {
    pieces.pictures.push_back(arttest::frameBitmap(*from[i], *shown[i]->texture()));
    const Placed at{&pieces.pictures.back(), shown[i]->x(), shown[i]->y(), shown[i]->scaleX(), shown[i]->scaleY()};
    pieces.all.push_back(at);
    if (i < sideCount) pieces.sides.push_back(at);
  }
  return pieces;
}

// How many runs of hair a row holds between two columns, apart by more than
// a pixel or two (the edges of a picture sampled between pixels).
int runsOnRow(const Coverage& hair, int y, int from, int to) {
  constexpr int kSeam = 3;
  int runs = 0, gap = kSeam;
  for (int x = from; x < to; ++x) {
    if (!hair.covered(x, y)) {
      ++gap;
      continue;
    }
    if (gap >= kSeam) ++runs;
    gap = 0;
  }
  return runs;
}

// The lowest row of a half of the window that holds any hair.
int lowestRow(const Coverage& hair, int from, int to) {
  for (int y = hair.bottom() - 1; y >= hair.top(); --y) {
    for (int x = from; x < to; ++x) {
      if (hair.covered(x, y)) return y;
    }
  }
  return hair.top();
}

}  // namespace

TEST(CutHairPieces, EachSideFallsWithoutGapsAtEveryCut) {
  // From below the fringe down to just above the strand points, every row
  // of a side is one run: no row shows the page between the bands of a side.
  constexpr int kBelowFringe = 366;
  constexpr int kPoints = 16;
  for (int cut = 1; cut <= 6; ++cut) {
    const Pieces pieces = freeCut({1, 1, cut, 1, cut, 1});
    const Coverage hair(pieces.sides, kLeft, kTop, kWidth, kHeight);
    for (const auto& [from, to] : {std::pair{kLeft, kMiddle}, std::pair{kMiddle, kLeft + kWidth}}) {
      const int bottom = lowestRow(hair, from, to) - kPoints;
      for (int y = kBelowFringe; y < bottom; ++y) {
        ASSERT_LE(runsOnRow(hair, y, from, to), 1) << "cut " << cut << ", row " << y << ", columns from " << from;
      }
    }
  }
}

TEST(CutHairPieces, NoTwoPiecesBothHoldTheColourOfOnePixel) {
  for (int slide = 1; slide <= 6; ++slide) {
    const Pieces pieces = freeCut({1, std::min(slide, 4), 1, slide, 1, slide});
    std::vector<Coverage> each;
    for (const Placed& piece : pieces.all) each.emplace_back(std::vector<Placed>{piece}, kLeft, kTop, kWidth, kHeight);
    // The fringe lies over the top of the sides and may be cut away while
    // they stay, so only the sides under it keep their colour there; the
    // cap, which always shows, clears everything under it.
    int hair = 0, doubled = 0;
    for (int y = kTop; y < kTop + kHeight; ++y) {
      for (int x = kLeft; x < kLeft + kWidth; ++x) {
        int sides = 0, head = 0;
        bool any = false;
        for (size_t i = 0; i < each.size(); ++i) {
          const bool solid = each[i].at(x, y) >= 0.99;
          (i < pieces.sides.size() ? sides : head) += solid ? 1 : 0;
          any = any || each[i].covered(x, y);
        }
        const bool cap = each.back().at(x, y) >= 0.99;
        hair += any ? 1 : 0;
        doubled += sides > 1 || head > 1 || (cap && sides > 0) ? 1 : 0;
      }
    }
    EXPECT_LT(doubled, hair / 200) << "slide " << slide << ": " << doubled << " of " << hair << " pixels";
  }
}
