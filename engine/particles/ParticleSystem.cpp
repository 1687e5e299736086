/*
 * Runs an emitter on whole clock ticks. start() opens a span of emission, and each advanceTicks()
 * moves the living particles, removes the dead and then adds the births that fell due. That order
 * frees places for newborns and keeps them from being moved twice. The configuration is read at
 * each birth, so a changed lifespan or start size shapes later particles and leaves those in
 * flight as they are.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/Painter.h"

namespace engine {
namespace {

double unit(double v) { return std::clamp(v, 0.0, 1.0); }

// Packs the colour as 0xRRGGBB, each part held to 0..1 first: (1, 0.5, 0) gives 0xFF8000.
uint32_t rgbOf(const ParticleColor& c) {
  const auto channel = [](double v) { return static_cast<uint32_t>(std::lround(unit(v) * 255)); };
  return channel(c.r) << 16 | channel(c.g) << 8 | channel(c.b);
}

}  // namespace

ParticleSystem::ParticleSystem(ParticleConfig config, TexturePtr texture)
    : config_(std::move(config)), texture_(std::move(texture)) {
  setBlendMode(config_.blendMode);
  particles_.reserve(static_cast<size_t>(std::max(0, config_.maxParticles)));
}

void ParticleSystem::start(double seconds) {
  emitting_ = running_ = true;
  nextBirth_ = static_cast<double>(elapsed_);
  emitEnd_ = seconds < 0 ? std::numeric_limits<int64_t>::max()
                         : elapsed_ + std::llround(seconds * EngineClock::kTicksPerSecond);
}

void ParticleSystem::stop() {
  emitting_ = false;
  // The minimum keeps an end that has already passed. running_ stays set, so advanceTicks() can
  // still send "complete" after the last particle dies.
  emitEnd_ = std::min(emitEnd_, elapsed_);
}

double ParticleSystem::ticksBetweenBirths() const {
  constexpr double kShortestLife = 0.01;
  // A lifespan of 2 s and 100 particles give a birth every 0.02 s. Both floors keep the gap above
  // zero, without which the loop in emitUntil() would not end.
  return std::max(config_.lifespan, kShortestLife) * EngineClock::kTicksPerSecond / std::max(config_.maxParticles, 1);
}

void ParticleSystem::advanceTicks(int64_t ticks) {
  if (ticks <= 0) return;
  const double seconds = static_cast<double>(ticks) / EngineClock::kTicksPerSecond;
  for (Particle& particle : particles_) advanceParticle(particle, config_, emitterX_, emitterY_, seconds);
  std::erase_if(particles_, [](const Particle& particle) { return !particle.alive(); });
  const int64_t now = elapsed_ + ticks;
  if (emitting_) emitUntil(std::min(now, emitEnd_), now);
  elapsed_ = now;
  if (emitting_ && elapsed_ >= emitEnd_) emitting_ = false;
  if (running_ && !emitting_ && particles_.empty()) {
    // The old run is closed before the event goes out, so a listener that calls start() does not
    // have its new run undone here.
    running_ = false;
    leaveClock();
    dispatchEventWith(events::kComplete);
  }
}

// Births fall due one gap apart from the start; each newborn has already
// lived from its birth to `now`. A birth due while the system is full is lost.
void ParticleSystem::emitUntil(int64_t until, int64_t now) {
  const double gap = ticksBetweenBirths();
  // A birth due exactly at `until` is not made in this call.
  for (; nextBirth_ < static_cast<double>(until); nextBirth_ += gap) {
    if (numParticles() >= config_.maxParticles) continue;
    Particle particle = spawnParticle(config_, emitterX_, emitterY_, random_);
    // Measured to `now`, not `until`: when emission ends partway through a step, the newborn still
    // lives the rest of it.
    advanceParticle(particle, config_, emitterX_, emitterY_, (now - nextBirth_) / EngineClock::kTicksPerSecond);
    if (particle.alive()) particles_.push_back(particle);
  }
}

Rect ParticleSystem::bounds(const DisplayObject* space) const { return transformedBounds({}, space); }

void ParticleSystem::render(Painter& painter, const RenderState& state) {
  if (!texture_) return;
  const double w = texture_->width(), h = texture_->height();
  if (w <= 0) return;
  const Rect centred{-w / 2, -h / 2, w, h};
  RenderState each = state;
  for (const Particle& p : particles_) {
    const double scale = p.size / w, cosR = std::cos(p.rotation), sinR = std::sin(p.rotation);
    // Scales and turns about the quad's centre, then moves it to the particle's place. A size of
    // 32 on a texture 64 wide scales both sides by 0.5.
    each.toTarget = Matrix{scale * cosR, scale * sinR, -scale * sinR, scale * cosR, p.x, p.y}.then(state.toTarget);
    each.alpha = state.alpha * unit(p.color.a);
    painter.drawQuad(each, centred, texture_.get(), rgbOf(p.color));
  }
}

void ParticleSystem::dispose() {
  // With running_ cleared, a disposed system sends no "complete".
  emitting_ = running_ = false;
  particles_.clear();
  leaveClock();
  DisplayObject::dispose();
}

}  // namespace engine
