/*
 * Paints the heads, eyes, lips, make-up and tops of two characters as vector shapes, with sizes
 * and colours taken from one constant record per character. The eye parts take their curves from
 * eyeShape and draw through inEyeSpace, so lid, lashes and eyeshadow meet on the same line, and
 * one description serves both eyes. Paint order does the hiding: drawHead works from back to
 * front, and drawFullFace then adds eyes, lashes and mouth. Functions that move or clip the canvas
 * restore it before returning, except enterCloseUp, whose transform stays in force for the drawing
 * that follows.
 */
#include "tools/artgen/Character.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace artgen {
namespace {

constexpr Colour kLidLine = Colour::hex(0x3A2418);
constexpr Colour kEyeWhite = Colour::hex(0xFFFFFF);

// The values fill CharacterLook by position, so moving or inserting a field there means reordering
// both records here.
const CharacterLook kTivana{Colour::hex(0xFBDCC6), Colour::hex(0xEDB79A), Colour::hex(0x9A5B2E),
                            Colour::hex(0x8A5634), Colour::hex(0xF2899A), {484.5, 422.3}, {295, 422.3},
                            1.0,  0,  608, 1.0};
const CharacterLook kZuli{Colour::hex(0xC98B5F), Colour::hex(0xA86E45), Colour::hex(0x2E9E5B),
                          Colour::hex(0x33200F), Colour::hex(0xC45E5E), {484.5, 423}, {294.5, 423},
                          0.93, 7, 622, 0.9};

// A cubic curve of an eye, in the eye's own units: x grows from the inner
// corner (toward the nose) to the outer one, y grows down, the iris centre is
// the origin.
struct Cubic {
  Point p0, p1, p2, p3;

  // The weights add up to 1, so t = 0 gives p0 and t = 1 gives p3; halfway the point is (p0 + 3 p1
  // + 3 p2 + p3) / 8.
  Point at(double t) const {
    const double u = 1 - t;
    return {u * u * u * p0.x + 3 * u * u * t * p1.x + 3 * u * t * t * p2.x + t * t * t * p3.x,
            u * u * u * p0.y + 3 * u * u * t * p1.y + 3 * u * t * t * p2.y + t * t * t * p3.y};
  }
  // The derivative of at(), not of unit length: drawLashes divides by its length before using it
  // as a direction.
  Point slope(double t) const {
    const double u = 1 - t;
    return {3 * u * u * (p1.x - p0.x) + 6 * u * t * (p2.x - p1.x) + 3 * t * t * (p3.x - p2.x),
            3 * u * u * (p1.y - p0.y) + 6 * u * t * (p2.y - p1.y) + 3 * t * t * (p3.y - p2.y)};
  }
};

Point lerp(Point a, Point b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

// Blending the four control points blends the whole curve, so a point at a fixed t travels in a
// straight line from a to b.
Cubic lerp(const Cubic& a, const Cubic& b, double t) {
  return {lerp(a.p0, b.p0, t), lerp(a.p1, b.p1, t), lerp(a.p2, b.p2, t), lerp(a.p3, b.p3, t)};
}

struct EyeShape {
  Cubic upperOpen;  // inner corner to outer corner
  Cubic lower;      // outer corner back to inner corner
  Cubic shut;       // the lid line of the closed eye, inner to outer
};

// The three curves share both corners, so the corners stay put while the lid moves. For Zuli
// (scale 0.93, tilt 7) the outer corner is at (48.36, -14.44). The lower curve runs backwards so
// that it closes the outline begun by the upper one.
EyeShape eyeShape(Who who) {
  const CharacterLook& look = lookOf(who);
  const double s = look.eyeScale;
  const double tilt = look.eyeTilt;
  const Point inner{-50 * s, 4 * s};
  const Point outer{52 * s, -8 * s - tilt};
  return {{inner, {-40 * s, -48 * s}, {28 * s, -56 * s - tilt}, outer},
          {outer, {44 * s, 30 * s}, {-22 * s, 46 * s}, inner},
          {inner, {-28 * s, 24 * s}, {26 * s, 20 * s - tilt / 2}, outer}};
}

// Clamping keeps the lid between its shut and fully open curves for an openness outside 0 to 1.
Cubic upperLid(const EyeShape& shape, double openness) {
  return lerp(shape.shut, shape.upperOpen, std::clamp(openness, 0.0, 1.0));
}

// Leaves out p0: the curve starts at the path's current point, so the caller must already have
// moved there.
void curveTo(Canvas& c, const Cubic& curve) { c.curveTo(curve.p1.x, curve.p1.y, curve.p2.x, curve.p2.y, curve.p3.x, curve.p3.y); }

// Runs `draw` in the eye's own units: origin at the iris centre, x toward
// the outer corner (the right eye is the mirror image of the left).
template <typename Draw>
void inEyeSpace(Canvas& c, Who who, Side side, Draw draw) {
  const CharacterLook& look = lookOf(who);
  const Point centre = side == Side::Left ? look.irisLeft : look.irisRight;
  c.save();
  c.translate(centre.x, centre.y);
  // Flipping after the move mirrors about the iris centre: on Tivana's right eye, centred at x
  // 295, an own x of 50 lands at 245.
  if (side == Side::Right) c.scale(-1, 1);
  draw();
  c.restore();
}

// The neck and the skin inside the shirt's neckline, down to the neckline.
void neckPath(Canvas& c) {
  c.moveTo(342, 540);
  c.lineTo(342, 596);
  c.curveTo(336, 616, 320, 628, 300, 632);
  // The same neckline curve as in drawTop; change both together or skin and shirt no longer meet.
  c.curveTo(330, 690, 450, 690, 480, 632);
  c.curveTo(460, 628, 444, 616, 438, 596);
  c.lineTo(438, 540);
  c.closePath();
}

void drawNeck(Canvas& c, const CharacterLook& look) {
  neckPath(c);
  c.fill(look.skin);
  c.save();
  neckPath(c);
  c.clip();
  c.ellipse(390, look.chinY + 10, 56, 24);
  c.fill(look.skinShade.withAlpha(0.8));
  c.restore();
}

// Lists one half from the forehead down, then the chin, then the mirrored half going back up. The
// narrower jaw scales distances from the centre line x = 390: the point 132 out lies at 258 for
// Tivana and 271.2 for Zuli.
std::vector<Point> faceOutline(const CharacterLook& look) {
  const double j = look.jawWidth;
  const double chin = look.chinY;
  const std::vector<Point> half = {{390, 286},
                                   {300, 296},
                                   {246, 345},
                                   {230, 430},
                                   {236, 500},
                                   {390 - 132 * j, 560},
                                   {390 - 88 * j, chin - 30},
                                   {390 - 40 * j, chin - 6}};
  std::vector<Point> points = half;
  points.push_back({390, chin});
  // Stops before the first point, which lies on the centre line and would be its own mirror image,
  // a duplicate.
  for (auto it = half.rbegin(); it != half.rend() - 1; ++it) points.push_back({780 - it->x, it->y});
  return points;
}

void drawEar(Canvas& c, const CharacterLook& look, double x) {
  c.ellipse(x, 468, 17, 34);
  c.fillThenStroke(look.skin, look.skinShade, 2);
  c.ellipse(x, 470, 8, 20);
  c.fill(look.skinShade.withAlpha(0.7));
}

// Placed from the iris centre but not multiplied by eyeScale, so both characters get brows of one
// size, Zuli's 6 units higher.
void drawBrow(Canvas& c, Who who, Side side) {
  const CharacterLook& look = lookOf(who);
  inEyeSpace(c, who, side, [&] {
    const double lift = who == Who::Zuli ? -6 : 0;
    c.moveTo(-44, -66 + lift);
    c.curveTo(-20, -90 + lift, 30, -92 + lift, 60, -66 + lift);
    c.curveTo(30, -82 + lift, -16, -80 + lift, -44, -60 + lift);
    c.closePath();
    c.fill(look.brow);
  });
}

void drawNose(Canvas& c, const CharacterLook& look) {
  c.moveTo(396, 478);
  c.curveTo(400, 492, 402, 500, 394, 508);
  c.stroke(look.skinShade, 3);
  c.ellipse(384, 510, 4, 2.5);
  c.fill(look.skinShade);
}

}  // namespace

const CharacterLook& lookOf(Who who) { return who == Who::Tivana ? kTivana : kZuli; }
int characterNumber(Who who) { return who == Who::Tivana ? 1 : 2; }

// Maps p to scale x p + offset - origin. With scale 0.5, offset (100, 40) and origin (150, 60),
// the point (390, 300) lands at (145, 130). Moving before scaling keeps offset and origin in page
// units.
void enterCloseUp(Canvas& canvas, Point origin, PageMap map) {
  canvas.translate(-origin.x + map.offset.x, -origin.y + map.offset.y);
  canvas.scale(map.scale, map.scale);
}

// Frames 24 and 25 are both 0, so the eye stays shut for two frames. Frame 20 reads closing[3],
// 0.55; negative frames and those past 32 count as open.
double eyeOpenness(int frame) {
  static const double closing[] = {1, 0.85, 0.7, 0.55, 0.4, 0.25, 0.1, 0};        // frames 17..24
  static const double opening[] = {0, 0.15, 0.3, 0.5, 0.7, 0.85, 0.95, 1};        // frames 25..32
  if (frame <= 16) return 1;
  if (frame <= 24) return closing[frame - 17];
  if (frame <= 32) return opening[frame - 25];
  return 1;
}

void drawFaceOutline(Canvas& c, Who who) { c.blob(faceOutline(lookOf(who))); }

// The hair, drawn once for both girls, keeps clear of either girl's face;
// where the other girl's jaw reaches past this one's, the sliver beside her
// neck is the neck in the hair's shadow, and a thin rim of shadow round both
// jaws closes the seam along the hair's edge.
void drawJawShadow(Canvas& c, Who who) {
  const Colour& shade = lookOf(who).skinShade;
  c.save();
  // Keeps the shadow off the temples and forehead, where the outlines would otherwise leave a rim
  // too.
  c.rect(0, 480, 780, 260);
  c.clip();
  for (Who either : {Who::Tivana, Who::Zuli}) {
    drawFaceOutline(c, either);
    c.fill(shade, true);
    c.stroke(shade, 5);
  }
  // Beside the neck, down to the shoulders, where the side pieces of a free
  // cut cannot reach (their pictures begin further out): the neck's shadow.
  neckPath(c);
  // Half the line's width falls outside the path, reaching 26 units out from x 342 to 316 and from
  // 438 to 464. drawNeck must come afterwards to cover the inner half.
  c.stroke(shade, 52);
  c.restore();
}

void drawHead(Canvas& c, Who who) {
  const CharacterLook& look = lookOf(who);
  drawJawShadow(c, who);
  drawNeck(c, look);
  // The ears go under the face, which hides their inner halves.
  drawEar(c, look, 232);
  drawEar(c, look, 548);
  drawFaceOutline(c, who);
  c.fill(look.skin);
  drawNose(c, look);
  drawBrow(c, who, Side::Left);
  drawBrow(c, who, Side::Right);
}

void drawEye(Canvas& c, Who who, Side side, double openness, const Colour& iris) {
  const EyeShape shape = eyeShape(who);
  const Cubic lid = upperLid(shape, openness);
  const double s = lookOf(who).eyeScale;
  inEyeSpace(c, who, side, [&] {
    // Even a shut lid leaves a strip above the lower outline: for Tivana the two pass at about y
    // 16 and 28 in the middle. Skipping the eyeball here keeps that strip from showing.
    if (openness > 0.02) {
      c.save();
      // The eye shows where the open eye's outline and the region below the
      // current lid overlap.
      c.moveTo(shape.upperOpen.p0.x, shape.upperOpen.p0.y);
      curveTo(c, shape.upperOpen);
      curveTo(c, shape.lower);
      c.closePath();
      c.clip();
      // Widened by 10 at both corners and carried down to y 90, past the lower outline, so that
      // this second clip cuts away nothing but what lies above the lid.
      c.moveTo(lid.p0.x - 10, lid.p0.y);
      c.lineTo(lid.p0.x, lid.p0.y);
      curveTo(c, lid);
      c.lineTo(lid.p3.x + 10, lid.p3.y);
      c.lineTo(80, 90);
      c.lineTo(-80, 90);
      c.closePath();
      c.clip();
      c.rect(-80, -90, 160, 180);
      c.fill(kEyeWhite);
      c.ellipse(0, 3 * s, 33 * s, 40 * s);
      c.fillVertical(iris.shade(-0.45), iris.shade(0.25), -37 * s, 43 * s);
      c.ellipse(0, 3 * s, 33 * s, 40 * s);
      c.stroke(iris.shade(-0.6), 3);
      c.ellipse(0, 6 * s, 15 * s, 19 * s);
      c.fill(iris.shade(-0.75));
      c.circle(-12 * s, -14 * s, 10 * s);
      c.fill(kEyeWhite);
      c.circle(13 * s, 18 * s, 5 * s);
      c.fill(kEyeWhite.withAlpha(0.85));
      c.rect(-80, -90, 160, 180);
      // The lid's shadow follows the lid: on Tivana's open eye it fades out from y -39.5 to -17.5.
      c.fillVertical(Colour::hex(0x6B4A8A, 0.25), Colour::hex(0x6B4A8A, 0), lid.at(0.5).y, lid.at(0.5).y + 22);
      // Drops both clips, which would otherwise trim the lid lines to the inside of the eye.
      c.restore();
      c.moveTo(shape.lower.p0.x - 4, shape.lower.p0.y + 2);
      curveTo(c, shape.lower);
      // Reaches full strength at half open; at openness 0.25 the alpha is 0.275.
      c.stroke(kLidLine.withAlpha(0.55 * std::min(1.0, openness * 2)), 2.5);
    }
    c.moveTo(lid.p0.x, lid.p0.y);
    curveTo(c, lid);
    c.stroke(kLidLine, 6);
  });
}

void drawLashes(Canvas& c, Who who, Side side, int level, double openness) {
  const EyeShape shape = eyeShape(who);
  const Cubic lid = upperLid(shape, openness);
  // Level 1 gives 4 lashes of length 14, level 4 gives 10 of length 38.
  const int count = 2 + 2 * level;
  const double length = 6 + 8 * level;
  inEyeSpace(c, who, side, [&] {
    c.moveTo(lid.p0.x + 10, lid.p0.y - 1);
    curveTo(c, {{lid.p0.x + 10, lid.p0.y - 1}, lid.p1, lid.p2, {lid.p3.x + 4, lid.p3.y - 2}});
    c.stroke(kLidLine.shade(-0.3), 4 + level);
    for (int i = 0; i < count; ++i) {
      // Leaves the inner part of the lid bare: four lashes stand at 0.475, 0.65, 0.825 and 1.
      const double t = 0.3 + 0.7 * (i + 1) / count;
      const Point root = lid.at(t);
      const Point d = lid.slope(t);
      // At t = 1 the slope is 3 (p3 - p2), so the lid's last two points must stay apart or this is
      // zero.
      const double norm = std::hypot(d.x, d.y);
      // Up and outward on an open lid, hanging down on a shut one.
      const Point up{d.y / norm, -d.x / norm};
      const Point down{d.y / norm * 0.6 + 0.4, std::fabs(d.x / norm)};
      const double o = std::clamp(openness, 0.0, 1.0);
      Point dir = lerp(down, {up.x + 0.5 * t, up.y}, o);
      // The blend of two directions is not of unit length. On a level, half-open lid at t = 0.6 it
      // is (0.35, 0), pointing straight outward.
      const double dirNorm = std::hypot(dir.x, dir.y);
      dir = {dir.x / dirNorm, dir.y / dirNorm};
      // A lash at the outer corner has its full length when open and 0.55 of it when shut: 38 and
      // 20.9 at level 4.
      const double reach = length * (0.6 + 0.4 * t) * (0.55 + 0.45 * o);
      const Point tip{root.x + dir.x * reach + 4 * t, root.y + dir.y * reach};
      c.moveTo(root.x - 2, root.y);
      c.curveTo(root.x + dir.x * reach * 0.5, root.y + dir.y * reach * 0.5, tip.x - 2, tip.y, tip.x, tip.y);
      c.curveTo(tip.x - 1, tip.y + 2, root.x + dir.x * reach * 0.5 + 3, root.y + dir.y * reach * 0.5 + 2,
                root.x + 3, root.y);
      c.closePath();
      c.fillThenStroke(kLidLine.shade(-0.3), kLidLine.shade(-0.3), 1.5);
    }
  });
}

void drawMouth(Canvas& c, Who who, const Colour& lips) {
  const Point centre = who == Who::Tivana ? Point{393.5, 545.5} : Point{389, 548};
  c.save();
  c.translate(centre.x, centre.y);
  const double w = who == Who::Tivana ? 22 : 24;
  c.moveTo(-w, 0);
  c.curveTo(-w * 0.6, -8, -w * 0.3, -10, 0, -5);
  c.curveTo(w * 0.3, -10, w * 0.6, -8, w, 0);
  c.curveTo(w * 0.55, 16, -w * 0.55, 16, -w, 0);
  c.closePath();
  c.fillThenStroke(lips, lips.shade(-0.35), 1.5);
  c.moveTo(-w, 0);
  c.curveTo(-w * 0.4, 4, w * 0.4, 4, w, 0);
  c.stroke(lips.shade(-0.5), 2);
  c.ellipse(w * 0.25, 7, w * 0.25, 2.5);
  c.fill(Colour::hex(0xFFFFFF, 0.55));
  c.restore();
}

void drawBlush(Canvas& c, Side side, const Colour& colour) {
  const Point centre = side == Side::Left ? Point{505, 545} : Point{280, 545};
  c.save();
  c.translate(centre.x, centre.y);
  // Flattens the circle and its gradient alike, into an oval 50 by 31.
  c.scale(1, 0.62);
  c.circle(0, 0, 50);
  c.fillRadial(colour.withAlpha(0.75), colour.withAlpha(0), 0, 0, 50);
  for (int i = -1; i <= 1; ++i) {
    c.moveTo(i * 14 - 5, 8);
    c.lineTo(i * 14 + 3, -8);
    c.stroke(Colour::hex(0xFFFFFF, 0.45), 2.5);
  }
  c.restore();
}

void drawEyeshadow(Canvas& c, Who who, Side side, const Colour& colour) {
  const EyeShape shape = eyeShape(who);
  inEyeSpace(c, who, side, [&] {
    // Rests on the shut lid's line, whatever the eye's openness; the second curve takes the
    // control points in reverse because it runs back to the inner corner.
    const Cubic& shut = shape.shut;
    c.moveTo(shut.p0.x - 6, shut.p0.y);
    c.curveTo(-44, -58, 28, -74, shut.p3.x + 14, shut.p3.y - 14);
    c.curveTo(shut.p2.x + 4, shut.p2.y, shut.p1.x, shut.p1.y, shut.p0.x - 6, shut.p0.y);
    c.closePath();
    c.fillVertical(colour.withAlpha(0.1), colour.withAlpha(0.9), -70, 10);
  });
}

void drawFullFace(Canvas& c, Who who) {
  const CharacterLook& look = lookOf(who);
  drawHead(c, who);
  for (Side side : {Side::Left, Side::Right}) {
    drawEye(c, who, side, 1, look.iris);
    drawLashes(c, who, side, 1, 1);
  }
  drawMouth(c, who, look.lips);
}

void drawTop(Canvas& c, const Colour& colour, const Colour& trim, double bottom) {
  c.save();
  c.moveTo(300, 632);
  c.curveTo(230, 640, 130, 650, 80, 720);
  c.curveTo(40, 780, 30, 900, 30, 1300);
  // The side curves end at y 1300, so `bottom` must not be less, or the edges run back up.
  c.lineTo(30, bottom);
  c.lineTo(750, bottom);
  c.lineTo(750, 1300);
  c.curveTo(750, 900, 740, 780, 700, 720);
  c.curveTo(650, 650, 550, 640, 480, 632);
  c.curveTo(450, 690, 330, 690, 300, 632);
  c.closePath();
  c.fillThenStroke(colour, colour.shade(-0.3), 3);
  c.moveTo(300, 632);
  c.curveTo(330, 690, 450, 690, 480, 632);
  c.stroke(trim, 12);
  c.restore();
}

void drawSalonTop(Canvas& c, Who who) {
  if (who == Who::Tivana) {
    drawTop(c, Colour::hex(0xF06292), Colour::hex(0xFFFFFF), kBelowEveryScreen);
  } else {
    drawTop(c, Colour::hex(0x26C6DA), Colour::hex(0xFFD54F), kBelowEveryScreen);
  }
}

void drawBust(Canvas& c, Who who) {
  drawSalonTop(c, who);
  drawFullFace(c, who);
}

}  // namespace artgen
