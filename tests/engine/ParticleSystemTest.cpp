/*
 * Follows a particle emitter from its XML document to drawn pixels. Documents are built from
 * snippets and parsed by ParticleConfig::fromXml; the config then goes either to a ParticleSystem
 * or straight to spawnParticle and advanceParticle, which need no clock. A ParticleSystem moves
 * only while it is on the harness clock, so its tests add it there, start it and count frames of
 * 1/60 s. Expected counts and sizes are worked out from those frames, the emission rate and the
 * particles' lives. Tests that look at no pixels ask the harness for Drawing::None.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/display/Quad.h"
#include "engine/particles/ParticleSystem.h"
#include "tests/support/RuntimeTestSupport.h"
#include "tests/support/EngineHarness.h"

namespace {

using engine::Particle;
using engine::ParticleConfig;
using engine::ParticleSystem;

// The arc cosine of -1 is pi, correct to a double's precision, so EXPECT_DOUBLE_EQ can compare
// converted angles with multiples of it.
const double kPi = std::acos(-1);

// A particle-designer document with the given elements inside its root.
std::string document(const std::string& elements) {
  // The elements keep their order, which matters: when a name occurs twice the first one counts,
  // so a test overrides a value by putting its own element in front.
  return "<?xml version=\"1.0\"?>\n<particleEmitterConfig>\n" + elements + "</particleEmitterConfig>\n";
}

// A stream prints six significant digits by default. The values used here, such as 2.5, 0.25 and
// 771, pass through unchanged; a longer number would be rounded in the document.
std::string valueElement(const std::string& name, double v) {
  std::ostringstream out;
  out << "<" << name << " value=\"" << v << "\"/>\n";
  return out.str();
}

// A short round burst: 40 particles a lifespan, living 0.6 s give or take 0.2 s.
const char* kSparkle = R"(
  <sourcePositionVariance x="4" y="4"/>
  <speed value="120"/> <speedVariance value="60"/>
  <particleLifeSpan value="0.6"/> <particleLifespanVariance value="0.2"/>
  <angle value="0"/> <angleVariance value="360"/>
  <startColor red="1" green="0.85" blue="0.95" alpha="1"/>
  <finishColor red="1" green="1" blue="1" alpha="0"/>
  <maxParticles value="40"/>
  <startParticleSize value="24"/> <startParticleSizeVariance value="8"/>
  <finishParticleSize value="4"/>
  <duration value="-1"/>
  <blendFuncSource value="770"/> <blendFuncDestination value="1"/>
)";

// White, so that the colour on screen comes from the particle alone. The side matters to the
// drawing test, where a 16 texel picture is shown 32 wide.
engine::TexturePtr whiteSquare(int side = 16) { return engine::Texture::fromBitmap(engine::Bitmap(side, side, 0xFFFFFFFF)); }

// The seed is set before the system is handed out, so no particle can be born from another random
// sequence and a test sees the same particles on each run.
std::shared_ptr<ParticleSystem> makeSystem(const std::string& elements, uint64_t seed = 7) {
  auto system = std::make_shared<ParticleSystem>(ParticleConfig::fromXml(document(elements), "test"), whiteSquare());
  system->seedRandom(seed);
  return system;
}

// --- Reading documents ---------------------------------------------------------

TEST(ParticleConfig, ReadsTheEmitterAndTurnsDegreesIntoRadians) {
  // None of the elements added here repeats a name from the sparkle, so the first-one-counts rule
  // does not come into play.
  const ParticleConfig c = ParticleConfig::fromXml(document(std::string(kSparkle) + R"(
    <emitterType value="1"/> <maxRadius value="100"/> <maxRadiusVariance value="5"/>
    <minRadius value="10"/> <minRadiusVariance value="2"/>
    <rotatePerSecond value="90"/> <rotatePerSecondVariance value="45"/>
    <rotationStart value="180"/> <rotationEndVariance value="90"/>
    <gravity x="3" y="300"/> <tangentialAcceleration value="-7"/>)"),
                                                    "sparkle");
  EXPECT_EQ(c.emitterType, ParticleConfig::EmitterType::Radial);
  EXPECT_EQ(c.maxParticles, 40);
  EXPECT_DOUBLE_EQ(c.lifespan, 0.6);
  EXPECT_DOUBLE_EQ(c.lifespanVariance, 0.2);
  EXPECT_DOUBLE_EQ(c.positionVariance.x, 4);
  // Angles are written in degrees and kept in radians: 360 becomes 2 pi here, and 90 degrees a
  // second becomes pi / 2 below. Speeds, sizes and accelerations keep their numbers.
  EXPECT_DOUBLE_EQ(c.angleVariance, 2 * kPi);
  EXPECT_DOUBLE_EQ(c.speed, 120);
  EXPECT_DOUBLE_EQ(c.startSizeVariance, 8);
  EXPECT_DOUBLE_EQ(c.finishSize, 4);
  EXPECT_DOUBLE_EQ(c.startColor.g, 0.85);
  EXPECT_DOUBLE_EQ(c.finishColor.a, 0);
  EXPECT_DOUBLE_EQ(c.duration, -1);
  EXPECT_EQ(c.blendMode, engine::BlendMode::Add);
  EXPECT_DOUBLE_EQ(c.maxRadius, 100);
  EXPECT_DOUBLE_EQ(c.minRadius, 10);
  EXPECT_DOUBLE_EQ(c.minRadiusVariance, 2);
  EXPECT_DOUBLE_EQ(c.rotatePerSecond, kPi / 2);
  EXPECT_DOUBLE_EQ(c.rotationStart, kPi);
  EXPECT_DOUBLE_EQ(c.rotationEndVariance, kPi / 2);
  EXPECT_DOUBLE_EQ(c.gravity.y, 300);
  EXPECT_DOUBLE_EQ(c.tangentialAcceleration, -7);
  EXPECT_DOUBLE_EQ(c.radialAcceleration, 0) << "a missing value is 0";
}

// One row of the table below: an element name and the field it must fill. The pointer to member
// lets a single test body read whichever field the row names, as long as it is a double.
struct Spelling {
  const char* name;
  double ParticleConfig::*field;
};

class SpellingVariants : public ::testing::TestWithParam<Spelling> {};

TEST_P(SpellingVariants, AllRead) {
  // The document holds just this one element. A field that was not read would be 0, so finding 2.5
  // proves that this spelling reached it.
  const ParticleConfig c = ParticleConfig::fromXml(document(valueElement(GetParam().name, 2.5)), "variant");
  EXPECT_DOUBLE_EQ(c.*(GetParam().field), 2.5);
}

// Rows that share a field differ only in a capital letter or in Accel for Acceleration, and both
// must be read. The closing lambda names each test after its element, so a new name must be unique
// and made of letters, digits and underscores, as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(
    Names, SpellingVariants,
    ::testing::Values(Spelling{"particleLifespanVariance", &ParticleConfig::lifespanVariance},
                      Spelling{"particleLifeSpanVariance", &ParticleConfig::lifespanVariance},
                      Spelling{"FinishParticleSizeVariance", &ParticleConfig::finishSizeVariance},
                      Spelling{"finishParticleSizeVariance", &ParticleConfig::finishSizeVariance},
                      Spelling{"radialAccelVariance", &ParticleConfig::radialAccelerationVariance},
                      Spelling{"radialAccelerationVariance", &ParticleConfig::radialAccelerationVariance},
                      Spelling{"tangentialAccelVariance", &ParticleConfig::tangentialAccelerationVariance},
                      Spelling{"tangentialAccelerationVariance", &ParticleConfig::tangentialAccelerationVariance},
                      Spelling{"minRadius", &ParticleConfig::minRadius},
                      Spelling{"minRadiusVariance", &ParticleConfig::minRadiusVariance}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ParticleConfig, NormalBlendingUnlessTheDestinationFactorIsOne) {
  // Builds a document with only the two factors in it. The pairs below vary the source under the
  // same destination, showing that 1 and 770 as source give the same mode.
  const auto blend = [](int source, int destination) {
    return ParticleConfig::fromXml(
               document(valueElement("blendFuncSource", source) + valueElement("blendFuncDestination", destination)), "b")
        .blendMode;
  };
  EXPECT_EQ(blend(1, 771), engine::BlendMode::Normal);
  EXPECT_EQ(blend(770, 771), engine::BlendMode::Normal);
  EXPECT_EQ(blend(770, 1), engine::BlendMode::Add);
  EXPECT_EQ(blend(1, 1), engine::BlendMode::Add);
}

TEST(ParticleConfig, ADamagedDocumentIsLoggedOnceAndItsSystemEmitsNothingButStillCompletes) {
  std::vector<std::string> log;
  // The sink holds a reference to the local log, so it has to be taken out before that vector goes
  // away. That happens ahead of the first ASSERT, which could otherwise leave the test with the
  // sink still in place.
  engine::setLogSink([&](const std::string& line) { log.push_back(line); });
  const ParticleConfig c = ParticleConfig::fromXml("<particleEmitterConfig><speed value=", "broken.pex");
  engine::setLogSink({});
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log.front().find("broken.pex"), std::string::npos);
  EXPECT_EQ(c.maxParticles, 0);

  testkit::EngineHarness harness(100, 100, testkit::EngineHarness::Drawing::None);
  auto system = std::make_shared<ParticleSystem>(c, whiteSquare());
  int completes = 0;
  system->addEventListener(engine::events::kComplete, [&](engine::Event&) { ++completes; });
  harness.clock().add(system);
  // Ten frames are 0.167 s, past the 0.1 s of emission. With a maximum of 0 there is no last
  // particle to wait for, yet an owner listening for completion must still hear of it once.
  system->start(0.1);
  harness.frames(10);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(system->numParticles(), 0);
}

// --- Emission and completion ------------------------------------------------------

TEST(ParticleSystem, ABurstOfATenthOfASecondCompletesOnceWhenItsLastParticleDiesAndLeavesTheClock) {
  testkit::EngineHarness harness(768, 1024, testkit::EngineHarness::Drawing::None);
  auto system = makeSystem(kSparkle);
  system->setEmitterPosition(300, 400);
  harness.stage().addChild(system);
  harness.clock().add(system);
  int completes = 0;
  // Starts at -1, a count no system can report, so the 0 expected later can only have been written
  // by the listener.
  int aliveAtComplete = -1;
  system->addEventListener(engine::events::kComplete, [&](engine::Event&) {
    ++completes;
    aliveAtComplete = system->numParticles();
  });
  system->start(0.1);

  // Births are due every 0.6 / 40 = 0.015 s from the start: 7 of them before 0.1 s.
  harness.frames(6);
  // Six frames are 0.1 s. Births fall at 0, 0.015 and so on up to 0.09, and the next, at 0.105,
  // comes too late. None of the seven can have died yet, because the shortest life is 0.6 - 0.2 =
  // 0.4 s.
  EXPECT_EQ(system->numParticles(), 7);
  EXPECT_FALSE(system->isEmitting());
  double lastDeath = 0;  // seconds from now
  // Lives vary, so the last particle born need not be the last to die; the longest remaining life
  // decides.
  for (const Particle& p : system->particles()) lastDeath = std::max(lastDeath, p.lifespan - p.age);
  // Rounded up, since a particle dying between two frames is gone at the later one. The small
  // subtraction keeps a rounding error from adding a frame: 30.0000000001 counts as 30, not 31.
  const int framesToLastDeath = static_cast<int>(std::ceil(lastDeath * 60 - 1e-9));

  harness.frames(framesToLastDeath - 1);
  EXPECT_EQ(completes, 0) << "a particle is still alive";
  EXPECT_GE(system->numParticles(), 1);
  EXPECT_TRUE(harness.clock().contains(system.get()));
  // This one frame has to do everything: the last particle dies, the event is sent with none left
  // alive, and the system leaves the clock.
  harness.frames(1);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(aliveAtComplete, 0);
  EXPECT_FALSE(harness.clock().contains(system.get()));
  harness.frames(120);
  EXPECT_EQ(completes, 1) << "sent once";
  EXPECT_EQ(system->parent(), &harness.stage()) << "taking it down is the owner's business";
}

TEST(ParticleSystem, NeverHoldsMoreThanItsMaximumHoweverLongParticlesLive) {
  testkit::EngineHarness harness(768, 1024, testkit::EngineHarness::Drawing::None);
  // Lives of 0.1 to 1.9 s at an emission rate set for 1 s: without a cap the count would pass 30.
  auto system = makeSystem(R"(<maxParticles value="30"/> <particleLifeSpan value="1"/>
                                <particleLifespanVariance value="0.9"/> <speed value="50"/>)");
  harness.clock().add(system);
  system->start();
  int most = 0;
  // Ten seconds, many times the longest life, checked after each frame so that a brief overshoot
  // cannot slip by between checks.
  for (int frame = 0; frame < 600; ++frame) {
    harness.frames(1);
    most = std::max(most, system->numParticles());
    ASSERT_LE(system->numParticles(), 30) << "frame " << frame;
  }
  // The limit has to be reached exactly. If the count stayed below 30, the check in the loop would
  // pass without ever testing the cap.
  EXPECT_EQ(most, 30);
  // Five seconds in one step are longer than the longest life of 1.9 s, so births and deaths fall
  // together inside a single advance and the cap must hold there too.
  harness.clock().advanceTicks(engine::EngineClock::kTicksPerSecond * 5);  // one long step
  EXPECT_LE(system->numParticles(), 30);
}

TEST(ParticleSystem, StopEndsEmissionAndCompletesAfterTheParticlesInFlightDie) {
  testkit::EngineHarness harness(768, 1024, testkit::EngineHarness::Drawing::None);
  auto system = makeSystem(kSparkle);
  harness.clock().add(system);
  int completes = 0;
  system->addEventListener(engine::events::kComplete, [&](engine::Event&) { ++completes; });
  system->start();
  harness.frames(120);
  EXPECT_TRUE(system->isEmitting());
  // Forty births per 0.6 s and a mean life of 0.6 s keep roughly 40 alive, so 20 leaves wide room
  // for chance while proving there is something in flight to wait for.
  EXPECT_GT(system->numParticles(), 20);
  system->stop();
  const int inFlight = system->numParticles();
  harness.frames(1);
  // At most, not fewer: in a single frame it may be that no particle dies.
  EXPECT_LE(system->numParticles(), inFlight) << "no new particles";
  // With the frame above this makes 49 frames, one more than the 48 that a life of 0.8 s takes, so
  // even a particle born just before the stop is gone.
  harness.frames(48);  // the longest life is 0.8 s
  EXPECT_EQ(completes, 1);
}

TEST(ParticleSystem, StartWithoutADurationEmitsForTheDocumentsDuration) {
  testkit::EngineHarness harness(768, 1024, testkit::EngineHarness::Drawing::None);
  auto system = makeSystem(valueElement("duration", 0.25) + kSparkle);  // the first of two values counts
  harness.clock().add(system);
  system->start();
  // Fourteen frames are 0.233 s, still inside the duration. Checking on both sides of the
  // fifteenth pins the end to the exact frame.
  harness.frames(14);
  EXPECT_TRUE(system->isEmitting());
  harness.frames(1);
  EXPECT_FALSE(system->isEmitting()) << "0.25 s is 15 frames";
}

TEST(ParticleSystem, MovesOnlyOnAClockAndLifespanAndStartSizeCanBeSetAfterwards) {
  testkit::EngineHarness harness(768, 1024, testkit::EngineHarness::Drawing::None);
  auto system = makeSystem(R"(<maxParticles value="10"/> <particleLifeSpan value="1"/>
                                <startParticleSize value="8"/> <finishParticleSize value="8"/>)");
  // Started before it is on the clock. The ten frames that follow do not count against it: its
  // first particle is born only once the clock moves it.
  system->start();
  harness.frames(10);
  EXPECT_EQ(system->numParticles(), 0) << "not on the clock";

  // The rate is the maximum divided by the lifespan, 10 / 0.5 = 20 births a second.
  system->setLifespan(0.5);  // also doubles the emission rate: one birth every 0.05 s
  system->setStartSize(40);
  harness.clock().add(system);
  harness.frames(1);
  ASSERT_EQ(system->numParticles(), 1);
  EXPECT_DOUBLE_EQ(system->particles().front().lifespan, 0.5);
  // The particle was born at the very start of the frame and has aged all of it. Its size runs
  // from 40 to 8 over 0.5 s, so after 1/60 s it is 40 - 32 / 30, about 38.93.
  EXPECT_NEAR(system->particles().front().size, 40 - 32 * (1.0 / 60) / 0.5, 1e-9);
  harness.frames(59);
  // A full second has passed. One birth every 0.05 s and a life of 0.5 s leave 10 alive, which is
  // also the maximum.
  EXPECT_EQ(system->numParticles(), 10);
}

TEST(ParticleSystem, TheSameSeedGivesTheSameParticles) {
  // Each run builds its own harness and system, so the seed is the only thing that differs between
  // runs. Positions are compared in the order the system holds its particles, exactly and without
  // tolerance.
  const auto run = [](uint64_t seed) {
    testkit::EngineHarness harness(768, 1024, testkit::EngineHarness::Drawing::None);
    auto system = makeSystem(kSparkle, seed);
    harness.clock().add(system);
    system->start();
    harness.frames(30);
    std::vector<double> xs;
    for (const Particle& p : system->particles()) xs.push_back(p.x);
    return xs;
  };
  EXPECT_EQ(run(11), run(11));
  // Without this the check above would also pass if the seed had no effect on the particles at
  // all.
  EXPECT_NE(run(11), run(12));
}

// --- Motion -------------------------------------------------------------------------

ParticleConfig steadyConfig(const std::string& elements) {
  // Comes first, so the life of 2 s wins over one in the given elements. Variances left out are 0,
  // which makes spawned particles exact whatever the random source gives.
  return ParticleConfig::fromXml(document("<particleLifeSpan value=\"2\"/>" + elements), "motion");
}

void liveFor(Particle& p, const ParticleConfig& c, double seconds, double emitterX = 0, double emitterY = 0) {
  // Steps of one frame, as on the clock. Rounding the count matters because a product such as 59.0
  // / 60 * 60 may land a hair above a whole number, and comparing with it directly would then take
  // one step too many.
  for (int step = 0; step < std::lround(seconds * 60); ++step) engine::advanceParticle(p, c, emitterX, emitterY, 1.0 / 60);
}

TEST(ParticleMotion, AGravityParticleFliesAtItsSpeedAndFallsWithGravity) {
  const ParticleConfig c = steadyConfig(R"(<speed value="100"/> <angle value="0"/> <gravity x="0" y="200"/>)");
  engine::RandomSource random(1);
  Particle p = engine::spawnParticle(c, 10, 20, random);
  // The emitter is left at (0, 0) although the particle was born at (10, 20): a particle of this
  // kind flies on from its birth point and does not follow the emitter.
  liveFor(p, c, 1);
  EXPECT_NEAR(p.x, 10 + 100, 1e-6);
  // Sixty steps only approximate the curve. Changing the velocity before each move gives a fall of
  // 101.67, changing it after gives 98.33; the tolerance of 2 admits either.
  EXPECT_NEAR(p.y, 20 + 0.5 * 200, 2) << "y-down: gravity 200 pulls it 100 down in a second";
}

TEST(ParticleMotion, RadialAccelerationPushesAwayFromTheBirthPointAndTangentialTurnsClockwise) {
  const ParticleConfig c = steadyConfig("");
  // Filled by hand instead of spawned, to place it away from its birth point without any velocity.
  // Half a second at 30 and 60 then gives velocities of exactly 15 and 30.
  Particle p;
  p.lifespan = 2;
  p.x = 10;  // right of its birth point (0, 0)
  p.radialAcceleration = 30;
  p.tangentialAcceleration = 60;
  engine::advanceParticle(p, c, 0, 0, 0.5);
  EXPECT_DOUBLE_EQ(p.velocityX, 15) << "outwards";
  EXPECT_DOUBLE_EQ(p.velocityY, 30) << "a quarter clockwise of outwards is down";
}

TEST(ParticleMotion, ARadialParticleCirclesTheEmitterFromTheMaximumToTheMinimumRadius) {
  const ParticleConfig c =
      steadyConfig(R"(<emitterType value="1"/> <maxRadius value="100"/> <minRadius value="0"/> <rotatePerSecond value="90"/>)");
  engine::RandomSource random(1);
  Particle p = engine::spawnParticle(c, 200, 200, random);
  EXPECT_DOUBLE_EQ(p.radius, 100);
  liveFor(p, c, 1.0 / 60, 200, 200);
  // One frame of 90 degrees a second is 1.5 degrees. The radius falls from 100 to 0 over the life
  // of 2 s, which is 50 a second, so after one frame it is about 99.17.
  const double angle = kPi / 2 / 60, radius = 100 - 50.0 / 60;
  EXPECT_NEAR(p.x, 200 - std::cos(angle) * radius, 1e-9) << "it starts on the emitter's left";
  EXPECT_NEAR(p.y, 200 - std::sin(angle) * radius, 1e-9);
  // One second in all: the angle is now 90 degrees and the radius 50, which puts the particle
  // straight above the emitter at (300, 150). The position is worked out from the emitter passed
  // to each step, so the move carries over whole.
  liveFor(p, c, 59.0 / 60, 300, 200);  // the emitter moved right by 100; the particle follows it
  EXPECT_NEAR(p.x, 300, 1e-6);
  EXPECT_NEAR(p.y, 200 - 50, 1e-6) << "a quarter turn on, at half the radius";
}

TEST(ParticleMotion, SizeRotationAndColourMoveEvenlyToTheirFinishValuesAndLifeEndsOnTime) {
  const ParticleConfig c = steadyConfig(R"(<startParticleSize value="20"/> <finishParticleSize value="4"/>
      <rotationStart value="0"/> <rotationEnd value="180"/>
      <startColor red="1" green="0.5" blue="0" alpha="1"/> <finishColor red="0" green="0.5" blue="1" alpha="0"/>)");
  engine::RandomSource random(1);
  Particle p = engine::spawnParticle(c, 0, 0, random);
  // One second is half of the 2 s life, so each value stands halfway: size 20 to 4 gives 12,
  // rotation 0 to 180 degrees gives a quarter turn, and red 1 to 0 gives 0.5.
  engine::advanceParticle(p, c, 0, 0, 1);
  EXPECT_DOUBLE_EQ(p.size, 12);
  EXPECT_DOUBLE_EQ(p.rotation, kPi / 2);
  EXPECT_DOUBLE_EQ(p.color.r, 0.5);
  EXPECT_DOUBLE_EQ(p.color.a, 0.5);
  EXPECT_TRUE(p.alive());
  // Only one second of life is left, so the step is cut to that. Taking all five seconds at 8 a
  // second would bring the size to 12 - 40 = -28.
  engine::advanceParticle(p, c, 0, 0, 5);
  EXPECT_FALSE(p.alive());
  EXPECT_DOUBLE_EQ(p.size, 4) << "not moved past the end of its life";
}

// --- Drawing --------------------------------------------------------------------------

TEST(ParticleSystem, DrawsEveryParticleInOneBatchCentredOnItAtItsSize) {
  testkit::EngineHarness harness(200, 200);
  auto system = std::make_shared<ParticleSystem>(steadyConfig(R"(<maxParticles value="30"/>
      <startParticleSize value="32"/> <finishParticleSize value="32"/>
      <startColor red="1" green="0" blue="0" alpha="1"/> <finishColor red="1" green="0" blue="0" alpha="1"/>)"),
                                                 whiteSquare(16));
  // The emitter's position is inside the system and the system's is on the stage; they add up to
  // (50 + 20, 60 + 10) = (70, 70).
  system->setEmitterPosition(50, 60);
  system->setPosition(20, 10);
  harness.stage().addChild(system);
  harness.clock().add(system);
  system->start();
  harness.frames(30);
  // With a single particle, one draw call would say nothing about batching.
  ASSERT_GT(system->numParticles(), 1);
  EXPECT_EQ(harness.engine().lastDrawCalls(), 1);
  const engine::Bitmap shot = harness.capture();
  harness.writePng(shot, "particles_still.png");
  // Still particles at the emitter, 32 wide (the texture's 16 doubled), in the stage at (70, 70).
  EXPECT_EQ(shot.argbAt(70, 70), 0xFFFF0000u);
  // The square covers 54 to 86 both ways. This sample lies just inside its corner; the two below
  // lie just outside its left and bottom edges.
  EXPECT_EQ(shot.argbAt(55, 55), 0xFFFF0000u);
  EXPECT_EQ(shot.argbAt(52, 70) >> 24, 0u);
  EXPECT_EQ(shot.argbAt(70, 88) >> 24, 0u);
  EXPECT_EQ(system->hitTest(0, 0), nullptr);
  EXPECT_EQ(harness.stage().hitTest(70, 70), &harness.stage()) << "particles take no touches";
}

// --- The game's own emitters --------------------------------------------------------

class BuiltInEmitters : public ::testing::TestWithParam<const char*> {};

TEST_P(BuiltInEmitters, ReadAndBurstToCompletion) {
  const std::string path = std::string(TEST_SOURCE_DIR) + "/../game/data/particles/" + GetParam() + ".pex";
  const std::string text = runtime_test::readFile(path);
  // A text that comes back empty skips the test instead of failing it, so the suite can run
  // without the game's data.
  if (text.empty()) GTEST_SKIP() << "no " << path;
  const ParticleConfig c = ParticleConfig::fromXml(text, path);
  EXPECT_GT(c.maxParticles, 0);
  EXPECT_GT(c.lifespan, 0);
  testkit::EngineHarness harness(768, 1024);
  harness.stage().addChild(std::make_shared<engine::Quad>(768, 1024, 0x202028));  // a backdrop to see them on
  auto system = std::make_shared<ParticleSystem>(c, whiteSquare());
  system->setEmitterPosition(384, 512);
  harness.stage().addChild(system);
  harness.clock().add(system);
  int completes = 0;
  system->addEventListener(engine::events::kComplete, [&](engine::Event&) { ++completes; });
  system->start(0.1);
  harness.frames(12);
  harness.writePng(harness.capture(), std::string("emitter_") + GetParam() + ".png");
  // Another four seconds for the last particles to die. An emitter whose particles live longer
  // than that would need more frames here.
  harness.frames(240);
  EXPECT_EQ(completes, 1);
}

// Each name serves twice, as the file to read under the particles folder and as part of the
// picture written out.
INSTANTIATE_TEST_SUITE_P(Game, BuiltInEmitters, ::testing::Values("particleStar", "particle"));

}  // namespace

TEST(ParticleConfig, NumbersOutOfAllReasonAreHeldToSaneRangesWithOneLogLine) {
  std::vector<std::string> log;
  engine::setLogSink([&](const std::string& line) { log.push_back(line); });
  // Two kinds of bad number are mixed here. Finite ones are held to a limit, 4e22 to 10000 and
  // 1e300 to 1e6, while nan and the infinities become 0. Good values beside them, such as the
  // gravity's y of 2, stay as written.
  const ParticleConfig c = ParticleConfig::fromXml(
      document(R"(<maxParticles value="4e22"/> <speed value="nan"/> <particleLifeSpan value="-inf"/>
                  <gravity x="1e300" y="2"/> <startColor red="inf" green="0.5" blue="0" alpha="1"/>)"),
      "hostile.pex");
  engine::setLogSink({});
  EXPECT_EQ(c.maxParticles, 10000);
  EXPECT_EQ(c.speed, 0);
  EXPECT_EQ(c.lifespan, 0);  // not a number at all: as if missing
  EXPECT_EQ(c.gravity.x, 1e6);
  EXPECT_EQ(c.gravity.y, 2);
  EXPECT_EQ(c.startColor.r, 0);
  // Five values were out of range, yet they share one line, which names the document and at least
  // the maximum.
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log.front().find("hostile.pex"), std::string::npos);
  EXPECT_NE(log.front().find("maxParticles"), std::string::npos);
  // A sane document says nothing.
  engine::setLogSink([&](const std::string& line) { log.push_back(line); });
  // The log still holds its one line from before, so a size that stays at 1 shows this document
  // added nothing.
  ParticleConfig::fromXml(document(kSparkle), "sparkle.pex");
  engine::setLogSink({});
  EXPECT_EQ(log.size(), 1u);
}
