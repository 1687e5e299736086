#include "tools/artgen/HandModel.h"

#include <cmath>
#include <vector>

#include "tools/artgen/Decorations.h"

namespace artgen {
namespace {

// The degree of the game's tables: (22/7)/180 radians.
constexpr double kRadiansPerDegree = 0.01746031746031746;
// A nail picture has its plate at the top (Decorations.h) and the finger
// running up from under it to its root far above: the finger is a little
// narrower than the plate and its rounded end lies under the shortest nail,
// so that the nail drawn over it hides its tip wherever the hand's picture
// ends.
constexpr double kNailMiddle = kFingerNail.middle();
constexpr Point kFingertip{kNailMiddle, 10};
constexpr double kFingerRoot = -120;
constexpr double kFingerWidth = 26;
// A bracelet picture is 180 x 110 with the wrist through its middle.
constexpr Point kBraceletCentre{90, 55};

Point add(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
Point scaled(Point a, double s) { return {a.x * s, a.y * s}; }

// A limb of even width along the points, outlined in the shade.
void limb(Canvas& c, const std::vector<Point>& along, double width, const Colour& skin, const Colour& shade) {
  for (const auto& [colour, stroke] : {std::pair{shade, width + 3}, std::pair{skin, width}}) {
    c.moveTo(along.front().x, along.front().y);
    for (size_t i = 1; i < along.size(); ++i) c.lineTo(along[i].x, along[i].y);
    c.stroke(colour, stroke);
  }
}

}  // namespace

Point HandSpot::map(Point local) const {
  const double s = scalePercent / 100;
  const double a = degrees * kRadiansPerDegree;
  const double lx = local.x * s * direction;
  const double ly = local.y * s;
  return {x + lx * std::cos(a) - ly * std::sin(a), y + lx * std::sin(a) + ly * std::cos(a)};
}

Point HandSpot::turn(Point local) const {
  const Point origin = map({0, 0});
  const Point tip = map(local);
  const double length = std::hypot(tip.x - origin.x, tip.y - origin.y);
  return {(tip.x - origin.x) / length, (tip.y - origin.y) / length};
}

void drawHand(Canvas& c, const HandPose& pose, const Colour& skin, const Colour& shade) {
  const Point wrist = pose.bracelet.map(kBraceletCentre);
  const double wristWidth = pose.bracelet.scalePercent / 100 * 120;
  limb(c, {pose.shoulder, pose.elbow}, wristWidth * 1.35, skin, shade);
  limb(c, {pose.elbow, wrist}, wristWidth, skin, shade);
  // The palm joins the wrist to the roots of the four fingers.
  std::vector<Point> palm = {wrist};
  Point knuckleSum{0, 0};
  for (int i = 0; i < 5; ++i) {
    const HandSpot& nail = pose.nails[i];
    const Point root = nail.map({kNailMiddle, kFingerRoot * 0.55});
    palm.push_back(root);
    knuckleSum = add(knuckleSum, root);
  }
  const Point palmCentre = scaled(add(scaled(knuckleSum, 1.0 / 5), wrist), 0.5);
  c.blob({wrist, palm[1], palm[2], palm[3], palm[4], palm[5]});
  c.fillThenStroke(skin, shade, 2);
  c.circle(palmCentre.x, palmCentre.y, wristWidth * 0.55);
  c.fill(skin);
  for (const HandSpot& nail : pose.nails) {
    const double width = kFingerWidth * nail.scalePercent / 100;
    const Point tip = nail.map(kFingertip);
    const Point root = nail.map({kNailMiddle, kFingerRoot});
    const Point into = scaled(add(root, palmCentre), 0.5);
    // From the palm the finger bends at its root to run straight under its nail.
    limb(c, {into, root, tip}, width, skin, shade);
  }
}

}  // namespace artgen
