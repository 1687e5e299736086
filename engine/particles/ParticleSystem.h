#pragma once
#include <cstdint>
#include <vector>

#include "engine/display/DisplayObject.h"
#include "engine/particles/Particle.h"
#include "engine/particles/ParticleConfig.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Random.h"
#include "engine/time/EngineClock.h"

namespace engine {

// Particles from a particle-designer emitter, each drawn as the texture
// centred on it, sized (its size over the texture's width), turned and
// tinted by its colour; all in one batch. It moves only while on an engine
// clock. Emission runs at maxParticles / lifespan particles a second, so a
// steady stream keeps about maxParticles alive; never more than that are.
// When emission has ended and the last particle has died the system sends
// "complete", once per start, and leaves its clock. It takes no touches and
// measures nothing (its bounds are a point at its origin).
class ParticleSystem : public DisplayObject, public Animatable {
 public:
  ParticleSystem(ParticleConfig config, TexturePtr texture);

  double emitterX() const { return emitterX_; }
  double emitterY() const { return emitterY_; }
  void setEmitterPosition(double x, double y) { emitterX_ = x, emitterY_ = y; }
  // Seconds a particle lives; setting it also sets the emission rate.
  double lifespan() const { return config_.lifespan; }
  void setLifespan(double seconds) { config_.lifespan = seconds; }
  double startSize() const { return config_.startSize; }
  void setStartSize(double size) { config_.startSize = size; }
  int maxParticles() const { return config_.maxParticles; }
  int numParticles() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }
  bool isEmitting() const { return emitting_; }

  // Emits for the configuration's duration (negative: until stopped).
  void start() { start(config_.duration); }
  // Emits for `seconds` (negative: until stopped); the first particle comes at once.
  void start(double seconds);
  // Ends emission; the particles in flight live out their lives.
  void stop();
  // Makes the particles' spreads repeat the same row.
  void seedRandom(uint64_t seed) { random_.seed(seed); }

  void advanceTicks(int64_t ticks) override;
  Rect bounds(const DisplayObject* space) const override;
  DisplayObject* hitTest(double, double) override { return nullptr; }
  void render(Painter& painter, const RenderState& state) override;
  // Ends emission, drops the particles and leaves the clock.
  void dispose() override;

 private:
  void emitUntil(int64_t until, int64_t now);
  double ticksBetweenBirths() const;

  ParticleConfig config_;
  TexturePtr texture_;
  RandomSource random_;
  std::vector<Particle> particles_;
  double emitterX_ = 0, emitterY_ = 0;
  // Clock ticks this system has lived, when its emission ends and when its
  // next particle is due. Whole ticks keep a 0.1 s burst exactly 6 frames long.
  int64_t elapsed_ = 0;
  int64_t emitEnd_ = 0;
  double nextBirth_ = 0;
  bool emitting_ = false;
  bool running_ = false;  // started, and "complete" not yet sent
};

using ParticleSystemPtr = std::shared_ptr<ParticleSystem>;

}  // namespace engine
