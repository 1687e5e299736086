/*
 * Works out a particle's state at birth and its motion afterwards. spawnParticle draws all the
 * random spreads and turns each finish value into a rate per second, so advanceParticle needs no
 * random numbers and mostly adds rate times step. The fields of both emitter types are filled at
 * birth; the configuration's type then decides which of them move the particle.
 */
#include "engine/particles/Particle.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

ParticleColor spreadColor(const ParticleColor& base, const ParticleColor& spread, RandomSource& random) {
  const auto part = [&](double value, double by) { return value + by * (random.next() * 2 - 1); };
  // Braces evaluate left to right, so red, green, blue and alpha take their draws in that order
  // and a seed repeats the same colours.
  return {part(base.r, spread.r), part(base.g, spread.g), part(base.b, spread.b), part(base.a, spread.a)};
}

ParticleColor perSecond(const ParticleColor& from, const ParticleColor& to, double seconds) {
  return {(to.r - from.r) / seconds, (to.g - from.g) / seconds, (to.b - from.b) / seconds, (to.a - from.a) / seconds};
}

void moveOn(ParticleColor& color, const ParticleColor& delta, double seconds) {
  color.r += delta.r * seconds;
  color.g += delta.g * seconds;
  color.b += delta.b * seconds;
  color.a += delta.a * seconds;
}

}  // namespace

Particle spawnParticle(const ParticleConfig& config, double emitterX, double emitterY, RandomSource& random) {
  const auto spread = [&](double value, double by) { return value + by * (random.next() * 2 - 1); };
  Particle p;
  p.lifespan = spread(config.lifespan, config.lifespanVariance);
  // Leaves before the divisions by life below. Age 0 is not less than this lifespan, so alive() is
  // false.
  if (p.lifespan <= 0) return p;
  const double life = p.lifespan;

  // The point that the accelerations measure from is the emitter itself, without the position
  // spread added to x and y below.
  p.startX = emitterX;
  p.startY = emitterY;
  p.x = spread(emitterX, config.positionVariance.x);
  p.y = spread(emitterY, config.positionVariance.y);

  const double angle = spread(config.angle, config.angleVariance);
  const double speed = spread(config.speed, config.speedVariance);
  p.velocityX = speed * std::cos(angle);
  p.velocityY = speed * std::sin(angle);
  p.radialAcceleration = spread(config.radialAcceleration, config.radialAccelerationVariance);
  p.tangentialAcceleration = spread(config.tangentialAcceleration, config.tangentialAccelerationVariance);

  p.angle = angle;
  p.angleDelta = spread(config.rotatePerSecond, config.rotatePerSecondVariance);
  p.radius = spread(config.maxRadius, config.maxRadiusVariance);
  // A drawn radius of 100, an end radius of 20 and a life of 4 s give -20 a second.
  p.radiusDelta = (spread(config.minRadius, config.minRadiusVariance) - p.radius) / life;

  // A size never falls to nothing, so a particle always shows.
  constexpr double kSmallestSize = 0.1;
  p.size = std::max(kSmallestSize, spread(config.startSize, config.startSizeVariance));
  p.sizeDelta = (std::max(kSmallestSize, spread(config.finishSize, config.finishSizeVariance)) - p.size) / life;
  p.rotation = spread(config.rotationStart, config.rotationStartVariance);
  p.rotationDelta = (spread(config.rotationEnd, config.rotationEndVariance) - p.rotation) / life;
  p.color = spreadColor(config.startColor, config.startColorVariance, random);
  p.colorDelta = perSecond(p.color, spreadColor(config.finishColor, config.finishColorVariance, random), life);
  return p;
}

void advanceParticle(Particle& p, const ParticleConfig& config, double emitterX, double emitterY, double seconds) {
  // Cut to the life that is left: at age 1.5 of 2, a call for 0.75 s moves the particle by 0.5 s
  // only.
  const double step = std::min(seconds, p.lifespan - p.age);
  if (step <= 0) return;
  p.age += step;
  if (config.emitterType == ParticleConfig::EmitterType::Radial) {
    p.angle += p.angleDelta * step;
    p.radius += p.radiusDelta * step;
    p.x = emitterX - std::cos(p.angle) * p.radius;
    p.y = emitterY - std::sin(p.angle) * p.radius;
  } else {
    const double dx = p.x - p.startX, dy = p.y - p.startY;
    // At the start point dx and dy are 0; the floor avoids dividing by zero and leaves the
    // direction (0, 0), so neither acceleration acts there.
    const double distance = std::max(0.01, std::hypot(dx, dy));
    const double outX = dx / distance, outY = dy / distance;  // unit vector from the birth point
    // A particle straight to the right has the direction (1, 0), so a positive tangential
    // acceleration adds to velocityY alone.
    p.velocityX += step * (config.gravity.x + outX * p.radialAcceleration - outY * p.tangentialAcceleration);
    p.velocityY += step * (config.gravity.y + outY * p.radialAcceleration + outX * p.tangentialAcceleration);
    p.x += p.velocityX * step;
    p.y += p.velocityY * step;
  }
  p.size += p.sizeDelta * step;
  p.rotation += p.rotationDelta * step;
  moveOn(p.color, p.colorDelta, step);
}

}  // namespace engine
