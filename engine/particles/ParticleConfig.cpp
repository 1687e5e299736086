#include "engine/particles/ParticleConfig.h"

#include <pugixml.hpp>
#include <strings.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

const double kRadiansPerDegree = std::acos(-1) / 180;

using Names = std::vector<const char*>;

// The first element under `root` with one of `names`, ignoring case.
pugi::xml_node element(const pugi::xml_node& root, const Names& names) {
  for (const pugi::xml_node& node : root.children()) {
    for (const char* name : names) {
      if (strcasecmp(node.name(), name) == 0) return node;
    }
  }
  return {};
}

// The numbers a document may hold: a damaged or hostile one can say anything,
// and a pool of 4e22 particles or a NaN lifespan is no emitter.
constexpr double kMostParticles = 10000;
constexpr double kLargestNumber = 1e6;

// Reads the numbers of one document, holding each to its sane range and
// remembering the first that was not, for the document's one log line.
class Numbers {
 public:
  explicit Numbers(const pugi::xml_node& root) : root_(root) {}

  double value(const Names& names, double low = -kLargestNumber, double high = kLargestNumber) {
    return held(names.front(), element(root_, names).attribute("value").as_double(0), low, high);
  }
  double attribute(const char* name, const char* part) {
    return held(name, element(root_, {name}).attribute(part).as_double(0), -kLargestNumber, kLargestNumber);
  }
  // The first number out of its range ("maxParticles 4e+22"), or empty.
  const std::string& firstOutOfRange() const { return firstOutOfRange_; }

 private:
  double held(const std::string& name, double number, double low, double high) {
    const double sane = std::isfinite(number) ? std::clamp(number, low, high) : 0;
    if (sane != number && firstOutOfRange_.empty()) {
      std::ostringstream text;
      text << name << " " << number;
      firstOutOfRange_ = text.str();
    }
    return sane;
  }

  pugi::xml_node root_;
  std::string firstOutOfRange_;
};

// The plain numbers of a document, under every name they are known by. Names
// match without regard to case, so "particleLifeSpanVariance" and
// "FinishParticleSizeVariance", as some editors write them, read too.
struct NumberField {
  Names names;
  double ParticleConfig::*member;
  bool inDegrees;
};

const NumberField kNumberFields[] = {
    {{"particleLifeSpan"}, &ParticleConfig::lifespan, false},
    {{"particleLifespanVariance"}, &ParticleConfig::lifespanVariance, false},
    {{"angle"}, &ParticleConfig::angle, true},
    {{"angleVariance"}, &ParticleConfig::angleVariance, true},
    {{"startParticleSize"}, &ParticleConfig::startSize, false},
    {{"startParticleSizeVariance"}, &ParticleConfig::startSizeVariance, false},
    {{"finishParticleSize"}, &ParticleConfig::finishSize, false},
    {{"finishParticleSizeVariance"}, &ParticleConfig::finishSizeVariance, false},
    {{"rotationStart"}, &ParticleConfig::rotationStart, true},
    {{"rotationStartVariance"}, &ParticleConfig::rotationStartVariance, true},
    {{"rotationEnd"}, &ParticleConfig::rotationEnd, true},
    {{"rotationEndVariance"}, &ParticleConfig::rotationEndVariance, true},
    {{"speed"}, &ParticleConfig::speed, false},
    {{"speedVariance"}, &ParticleConfig::speedVariance, false},
    {{"radialAcceleration"}, &ParticleConfig::radialAcceleration, false},
    {{"radialAccelVariance", "radialAccelerationVariance"}, &ParticleConfig::radialAccelerationVariance, false},
    {{"tangentialAcceleration"}, &ParticleConfig::tangentialAcceleration, false},
    {{"tangentialAccelVariance", "tangentialAccelerationVariance"}, &ParticleConfig::tangentialAccelerationVariance, false},
    {{"maxRadius"}, &ParticleConfig::maxRadius, false},
    {{"maxRadiusVariance"}, &ParticleConfig::maxRadiusVariance, false},
    {{"minRadius"}, &ParticleConfig::minRadius, false},
    {{"minRadiusVariance"}, &ParticleConfig::minRadiusVariance, false},
    {{"rotatePerSecond"}, &ParticleConfig::rotatePerSecond, true},
    {{"rotatePerSecondVariance"}, &ParticleConfig::rotatePerSecondVariance, true},
};

Point point(Numbers& numbers, const char* name) { return {numbers.attribute(name, "x"), numbers.attribute(name, "y")}; }

ParticleColor color(Numbers& numbers, const char* name) {
  return {numbers.attribute(name, "red"), numbers.attribute(name, "green"), numbers.attribute(name, "blue"),
          numbers.attribute(name, "alpha")};
}

// The document names GL blend factors; adding onto what is there (a
// destination factor of GL_ONE) is the only other mode particles use.
BlendMode blendModeOf(Numbers& numbers) {
  constexpr int kGlOne = 1;
  return numbers.value({"blendFuncDestination"}) == kGlOne ? BlendMode::Add : BlendMode::Normal;
}

}  // namespace

ParticleConfig ParticleConfig::fromXml(const std::string& xml, const std::string& source) {
  pugi::xml_document document;
  const pugi::xml_parse_result parsed = document.load_string(xml.c_str());
  const pugi::xml_node root = document.document_element();
  if (!parsed || !root) {
    logLine("particles: cannot read the emitter \"" + source + "\" (" + parsed.description() + "); it emits nothing");
    return {};
  }
  ParticleConfig c;
  Numbers numbers(root);
  c.emitterType = numbers.value({"emitterType"}) == 1 ? EmitterType::Radial : EmitterType::Gravity;
  c.maxParticles = static_cast<int>(numbers.value({"maxParticles"}, 0, kMostParticles));
  c.duration = element(root, {"duration"}) ? numbers.value({"duration"}) : -1;
  for (const NumberField& field : kNumberFields) {
    c.*field.member = numbers.value(field.names) * (field.inDegrees ? kRadiansPerDegree : 1);
  }
  c.positionVariance = point(numbers, "sourcePositionVariance");
  c.gravity = point(numbers, "gravity");
  c.startColor = color(numbers, "startColor");
  c.startColorVariance = color(numbers, "startColorVariance");
  c.finishColor = color(numbers, "finishColor");
  c.finishColorVariance = color(numbers, "finishColorVariance");
  c.blendMode = blendModeOf(numbers);
  if (!numbers.firstOutOfRange().empty()) {
    logLine("particles: the emitter \"" + source + "\" has numbers out of range (" + numbers.firstOutOfRange() +
            "); each is held to its range");
  }
  return c;
}

}  // namespace engine
