#include "tests/pages/LookFixtures.h"

#include <cstdio>
#include <functional>

#include "tests/support/TestPictures.h"

namespace pagestest {

using game::look::Side;

std::vector<std::string> numberedFrames(const std::string& prefix, int count, int first) {
  std::vector<std::string> names;
  // Counts on from first, so "LashL1" with two frames gives LashL10000 and LashL10001.
  for (int i = first; i < first + count; ++i) {
    char digits[8];
    std::snprintf(digits, sizeof digits, "%04d", i);
    names.push_back(prefix + digits);
  }
  return names;
}

std::vector<std::string> joined(const std::vector<std::vector<std::string>>& lists) {
  std::vector<std::string> all;
  for (const auto& list : lists) all.insert(all.end(), list.begin(), list.end());
  return all;
}

namespace {

std::vector<std::string> valueFrames(const std::function<std::string(int)>& name, int first, int last) {
  std::vector<std::string> names;
  // Both ends are included: 1 to 11 gives eleven names.
  for (int v = first; v <= last; ++v) names.push_back(name(v));
  return names;
}

std::vector<std::string> pairFrames(std::string (*frame)(Side, int)) {
  return joined({valueFrames([frame](int v) { return frame(Side::Left, v); }, 1, 11),
                 valueFrames([frame](int v) { return frame(Side::Right, v); }, 1, 11)});
}

}  // namespace

game::FaceTextures fixtureFace(int clipFrames, int size) {
  using namespace game::look;
  // The four levels of both sides share one atlas; with two frames a clip it holds 4 * 2 * 2 = 16
  // frames.
  std::vector<std::vector<std::string>> lashes;
  for (int level = 1; level <= 4; ++level) {
    lashes.push_back(numberedFrames(lashClipPrefix(Side::Left, level), clipFrames));
    lashes.push_back(numberedFrames(lashClipPrefix(Side::Right, level), clipFrames));
  }
  // Both eye atlases hold the clips of both sides, and only their colour tells them apart.
  const auto eyes = joined({numberedFrames(eyeClipPrefix(Side::Left), clipFrames),
                            numberedFrames(eyeClipPrefix(Side::Right), clipFrames)});
  // Filled by position: cheeks, eyeshadow, left eye, right eye, lashes, mouth. The mouth is a
  // plain picture without frame names.
  return {testkit::solidFrameAtlas(pairFrames(cheekFrame), size, 0xFFFF8080),
          testkit::solidFrameAtlas(pairFrames(eyeshadowFrame), size, 0xFF9040C0),
          testkit::solidFrameAtlas(eyes, size, 0xFF4060FF),
          testkit::solidFrameAtlas(eyes, size, 0xFF40A0FF),
          testkit::solidFrameAtlas(joined(lashes), size, 0xFF202020),
          engine::Texture::fromBitmap(engine::Bitmap(size, size, 0xFFE02040))};
}

game::HairTextures fixtureCutHair(int pieceFrames, int size) {
  using namespace game::look;
  std::vector<std::vector<std::string>> head{{kCapFrame}}, sides;
  for (int piece = 1; piece <= 6; ++piece) {
    // The head has five pieces and each side six, so the last round adds side pieces only.
    if (piece <= 5) head.push_back(numberedFrames(headPiecePrefix(piece), pieceFrames));
    sides.push_back(numberedFrames(sidePiecePrefix(Side::Left, piece), pieceFrames));
    sides.push_back(numberedFrames(sidePiecePrefix(Side::Right, piece), pieceFrames));
  }
  return {nullptr, testkit::solidFrameAtlas(joined(head), size, 0xFF805020),
          testkit::solidFrameAtlas(joined(sides), size, 0xFFA07030)};
}

// Nail values start at 0, which has a frame of its own, making 63 frames.
engine::TextureAtlasPtr fixtureNails(int size) {
  return testkit::solidFrameAtlas(valueFrames(game::look::nailFrame, 0, 62), size, 0xFFFF40A0);
}

engine::TextureAtlasPtr fixtureDecorations(int size) {
  using namespace game::look;
  auto some = [](std::optional<std::string> (*frame)(int), int last) {
    // The range must start at 1: value 0 has no frame, and the optional may not be read then.
    return valueFrames([frame](int v) { return *frame(v); }, 1, last);
  };
  return testkit::solidFrameAtlas(joined({some(stickerFrame, 10), some(ringFrame, 11), some(braceletFrame, 11)}),
                                  size, 0xFFFFD040);
}

}  // namespace pagestest
