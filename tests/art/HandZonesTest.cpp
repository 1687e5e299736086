// No tap can miss by drawing: every nail and sticker picture, at the place the
// nail page shows it on either hand, lies inside the nail zone of the page's
// own table that takes the taps of polish and length and the rubs of the
// remover, so a tap on anything a player sees of a nail lands on that nail.
// (Worn rings and bracelets take touches on their own pictures.)
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/bitmap/PngFile.h"
#include "game/pages/nail/NailLayout.h"
#include "tests/art/PackPictures.h"

namespace {

using game::nail::ClipPlace;
using game::nail::kFingers;

// How far, in page units, a drawn pixel may stand outside its zone: the
// edge of its antialiasing and the rounding of the frame's rectangle.
constexpr double kSlack = 3;
// A pixel a player can see.
constexpr uint8_t kSeen = 40;

// The page point of the centre of pixel (px, py) of a frame drawn at `place`
// (scaleX = scale x dir, rotated by the angle), the frame `scale` pixels a unit.
engine::Point placed(const ClipPlace& place, double px, double py, double scale) {
  const double lx = (px + 0.5) / scale * place.scale * place.dir;
  const double ly = (py + 0.5) / scale * place.scale;
  const double a = place.angle * game::nail::kDegree;
  return {place.x + lx * std::cos(a) - ly * std::sin(a), place.y + lx * std::sin(a) + ly * std::cos(a)};
}

// How far the farthest seen pixel of the frame lies outside the zone (0 when
// all lie inside).
double overshoot(const engine::Bitmap& frame, double scale, const ClipPlace& place, const engine::Rect& zone) {
  double worst = 0;
  for (int y = 0; y < frame.height(); ++y) {
    for (int x = 0; x < frame.width(); ++x) {
      if (frame.pixel(x, y)[3] < kSeen) continue;
      const engine::Point p = placed(place, x, y, scale);
      const double out = std::max({zone.x - p.x, p.x - zone.right(), zone.y - p.y, p.y - zone.bottom(), 0.0});
      worst = std::max(worst, out);
    }
  }
  return worst;
}

// Every frame of `prefix` in the atlas `description`, shown at each finger's
// place, lies in that finger's nail zone.
struct HandPictures {
  std::string description;
  std::string prefix;
  std::vector<int> fingers;
  ClipPlace (*place)(int finger);
};

ClipPlace nailPlace(int finger) { return game::nail::kNailPlaces[finger]; }

// The fingers that show the thumbs' nail frames, or the other ones, or all.
enum class Which { Fingers, Thumbs, All };
std::vector<int> fingers(Which which) {
  std::vector<int> chosen;
  for (int f = 0; f < kFingers; ++f) {
    if (which == Which::All || game::nail::isThumb(f) == (which == Which::Thumbs)) chosen.push_back(f);
  }
  return chosen;
}

}  // namespace

TEST(HandZones, EveryNailAndStickerLiesInsideTheNailZoneThatTakesItsTaps) {
  const std::vector<HandPictures> table = {
      {"nailAllXML", "nail", fingers(Which::Fingers), nailPlace},
      {"nailAllXML", "nailThumb", fingers(Which::Thumbs), nailPlace},
      {"handDecorateXML", "sticker", fingers(Which::All), game::nail::stickerPlace},
  };
  for (const HandPictures& pictures : table) {
    const auto& need = arttest::describedNeed(pictures.description);
    const auto picture = engine::readPngFile(arttest::packPath(need.picture));
    ASSERT_TRUE(picture) << need.picture;
    const auto atlas = arttest::sizeOnlyAtlas(need);
    for (const std::string& name : atlas->getNames(pictures.prefix)) {
      // A prefix match on "nail" also takes the thumbs' frames, which the fingers never show.
      if (pictures.prefix == "nail" && name.rfind("nailThumb", 0) == 0) continue;
      const auto texture = atlas->getTexture(name);
      const engine::Bitmap frame = arttest::frameBitmap(*picture, *texture);
      for (int finger : pictures.fingers) {
        const double out = overshoot(frame, texture->scale(), pictures.place(finger),
                                     game::nail::nailZones().zones()[finger]);
        EXPECT_LE(out, kSlack) << name << " on finger " << finger << " stands " << out << " units outside its zone";
      }
    }
  }
}
