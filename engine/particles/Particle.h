#pragma once
#include "engine/particles/ParticleConfig.h"
#include "engine/runtime/Random.h"

namespace engine {

// One particle in flight. Positions are in the particle system's own
// coordinates; rates of change are per second of the particle's life.
struct Particle {
  double x = 0, y = 0;
  double age = 0, lifespan = 0;
  double size = 0, sizeDelta = 0;
  double rotation = 0, rotationDelta = 0;
  ParticleColor color, colorDelta;
  // Gravity emitters: where the particle was born, its velocity, and its own
  // radial and tangential accelerations.
  double startX = 0, startY = 0, velocityX = 0, velocityY = 0;
  double radialAcceleration = 0, tangentialAcceleration = 0;
  // Radial emitters: the circle it turns on about the emitter.
  double radius = 0, radiusDelta = 0, angle = 0, angleDelta = 0;

  bool alive() const { return age < lifespan; }
};

// A particle born now at an emitter at (emitterX, emitterY). Every spread of
// the configuration is drawn from `random`. Over its life the particle's size,
// rotation and colour move evenly from their start values to their finish
// values; a lifespan of 0 or less gives a particle that is already dead.
Particle spawnParticle(const ParticleConfig& config, double emitterX, double emitterY, RandomSource& random);

// Moves a particle on by `seconds`, but never past the end of its life.
//
// Gravity emitters: the particle set off from its birth point at its speed in
// its direction. Each step its velocity gains, times the step's length,
//   - the gravity of the configuration;
//   - the radial acceleration, along the line from the birth point to the
//     particle (positive pushes it away; it gives no push at the birth point
//     itself);
//   - the tangential acceleration, across that line: the same line turned a
//     quarter clockwise on the y-down canvas;
// and then the particle moves by its new velocity times the step.
//
// Radial emitters: the particle turns about the emitter's current position
// (so it follows the emitter) at its angle and radius: it sits at
// (emitter - cos(angle) * radius, emitter - sin(angle) * radius). The angle
// grows by the turn per second and the radius goes evenly from the maximum
// radius at birth to the minimum radius at death.
void advanceParticle(Particle& particle, const ParticleConfig& config, double emitterX, double emitterY,
                     double seconds);

}  // namespace engine
