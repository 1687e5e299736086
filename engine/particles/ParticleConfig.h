#pragma once
#include <string>

#include "engine/geom/Rect.h"
#include "engine/render/BlendMode.h"

namespace engine {

// A colour with alpha, each part 0..1 (parts may leave that range while a
// particle's colour moves; they are held to it when drawn).
struct ParticleColor {
  double r = 0, g = 0, b = 0, a = 0;
};

// An emitter as a particle-designer document describes it. Times are in
// seconds, angles in radians (the document gives degrees), sizes in pixels.
// Every value has a spread: a particle takes value + spread * u, with u drawn
// evenly from -1..1.
struct ParticleConfig {
  // Gravity emitters throw particles out at a speed and let forces act on
  // them; radial emitters turn them about the emitter on a shrinking circle.
  enum class EmitterType { Gravity = 0, Radial = 1 };

  EmitterType emitterType = EmitterType::Gravity;
  int maxParticles = 0;
  // Seconds a start() without a duration emits for; negative: until stopped.
  double duration = -1;
  double lifespan = 1, lifespanVariance = 0;
  Point positionVariance;  // particles are born this far about the emitter
  double angle = 0, angleVariance = 0;  // the direction a particle sets off in
  double startSize = 0, startSizeVariance = 0, finishSize = 0, finishSizeVariance = 0;
  double rotationStart = 0, rotationStartVariance = 0, rotationEnd = 0, rotationEndVariance = 0;
  ParticleColor startColor, startColorVariance, finishColor, finishColorVariance;
  BlendMode blendMode = BlendMode::Normal;

  // Gravity emitters.
  double speed = 0, speedVariance = 0;
  Point gravity;
  double radialAcceleration = 0, radialAccelerationVariance = 0;
  double tangentialAcceleration = 0, tangentialAccelerationVariance = 0;

  // Radial emitters.
  double maxRadius = 0, maxRadiusVariance = 0, minRadius = 0, minRadiusVariance = 0;
  double rotatePerSecond = 0, rotatePerSecondVariance = 0;

  // Reads a document (the common .pex form). Names are matched without
  // regard to case, and the spellings the format is known under are all
  // read; a missing value is 0. A document that cannot be read is said in one
  // log line naming `source`, and gives an emitter of no particles.
  static ParticleConfig fromXml(const std::string& xml, const std::string& source);
};

}  // namespace engine
