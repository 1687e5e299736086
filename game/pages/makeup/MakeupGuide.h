#pragma once
#include "engine/render/TextureAtlas.h"
#include "game/core/Face.h"
#include "game/pages/guide/GuideOverlay.h"

namespace game::makeup {

// The makeup station's tutorial, guide "4-makeup": one sub-guide per tool,
// each with its own flag (flag tool - 1). A sub-guide shows when its tool is
// ready and its flag is false, while every tool button is locked; the
// colour tools move on to their "apply" step when a colour is tapped; the
// tool's first success ends it (flag set and saved, buttons unlocked).
class MakeupGuide {
 public:
  // Steps 0..8 of the table: the step each tool starts on, and the "apply"
  // steps the colour tools move on to.
  static constexpr int kApplyEyeshadow = 6, kApplyCheek = 7, kApplyLips = 8;

  explicit MakeupGuide(Face& page);

  // The pointer pictures ("arrow", "curve", "rotate"); the tool buttons are page members "btool1".."btool6".
  void setPictures(engine::TextureAtlasPtr pictures);
  // The sub-guide of `tool`, when its flag is false: all tools lock and its first step shows.
  void start(int tool);
  // A colour was tapped: a colour tool's step showing gives way to its apply step.
  void colourChosen(int tool);
  // The tool did what its sub-guide asked: the flag is set and saved, the tools unlock.
  void end();
  // The page leaves: everything of the guide goes; the flag stays as it is.
  void dispose() { overlay_.dispose(); }

  bool showing() const { return overlay_.isGuide(); }
  static bool done(int tool);
  const GuideOverlay& overlay() const { return overlay_; }

 private:
  GuideOverlay overlay_;
};

// The table of the makeup tutorial (the bar holes move with the bar on tall screens).
GuideSteps makeupSteps(double ratioY2);

}  // namespace game::makeup
