#include "engine/particles/ParticleConfig.h"

#include <pugixml.hpp>
#include <strings.h>

#include <cmath>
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

double value(const pugi::xml_node& root, const Names& names) {
  return element(root, names).attribute("value").as_double(0);
}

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

Point point(const pugi::xml_node& root, const char* name) {
  const pugi::xml_node node = element(root, {name});
  return {node.attribute("x").as_double(0), node.attribute("y").as_double(0)};
}

ParticleColor color(const pugi::xml_node& root, const char* name) {
  const pugi::xml_node node = element(root, {name});
  return {node.attribute("red").as_double(0), node.attribute("green").as_double(0),
          node.attribute("blue").as_double(0), node.attribute("alpha").as_double(0)};
}

// The document names GL blend factors; adding onto what is there (a
// destination factor of GL_ONE) is the only other mode particles use.
BlendMode blendModeOf(const pugi::xml_node& root) {
  constexpr int kGlOne = 1;
  return value(root, {"blendFuncDestination"}) == kGlOne ? BlendMode::Add : BlendMode::Normal;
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
  c.emitterType = value(root, {"emitterType"}) == 1 ? EmitterType::Radial : EmitterType::Gravity;
  c.maxParticles = static_cast<int>(std::max(0.0, value(root, {"maxParticles"})));
  c.duration = element(root, {"duration"}) ? value(root, {"duration"}) : -1;
  for (const NumberField& field : kNumberFields) {
    c.*field.member = value(root, field.names) * (field.inDegrees ? kRadiansPerDegree : 1);
  }
  c.positionVariance = point(root, "sourcePositionVariance");
  c.gravity = point(root, "gravity");
  c.startColor = color(root, "startColor");
  c.startColorVariance = color(root, "startColorVariance");
  c.finishColor = color(root, "finishColor");
  c.finishColorVariance = color(root, "finishColorVariance");
  c.blendMode = blendModeOf(root);
  return c;
}

}  // namespace engine
