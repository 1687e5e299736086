#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/geom/Rect.h"
#include "engine/text/TextFormat.h"

namespace game {

// One step of a station's tutorial: the rectangle left clear of the dim
// layer, the caption and the step's extras. Everything is in page units (the
// 768 x 1024 page drawn at hub y = ratioY2) unless said otherwise.
struct GuideStep {
  // An extra picture of the guide-picture atlas ("arrow", "curve", "rotate").
  struct Picture {
    std::string frame;
    engine::Point at;  // page point; on the hub it stands at y + ratioY2
    double rotation = 0;  // radians
  };
  // A looping pointer clip of the pointer-clip atlas ("cblue", "cred"), 12 fps.
  struct Pointer {
    std::string prefix;
    engine::Point at;  // page point; on the hub it stands at y + ratioY2
    bool mirrored = false;
  };

  GuideStep() = default;
  // A step that frames hole and captions it in a box boxWidth wide.
  GuideStep(const engine::Rect& hole, double boxWidth, engine::HAlign align, std::string english, std::string thai);

  engine::Rect hole;
  // The caption box (twi x the), its alignment (tpos) and texts (ten, tth).
  double boxWidth = 400, boxHeight = 82;
  engine::HAlign align = engine::HAlign::Center;
  std::string english, thai;
  // How far the caption's top sits above the hole's top (tpy), and its extra
  // x offset (tpx; see GuideOverlay::RightCaption for which way it goes).
  double above = 80;
  double shift = 0;
  // A caption placed at a fixed page point instead of by the hole.
  std::optional<engine::Point> captionAt;
  // A second clear rectangle, in the layer's own half-size units.
  std::optional<engine::Rect> secondHole;
  std::optional<Picture> picture;
  std::optional<Pointer> pointer;
};

using GuideSteps = std::vector<GuideStep>;

}  // namespace game
