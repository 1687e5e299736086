#pragma once
#include <string>
#include <vector>

#include "engine/display/Image.h"
#include "engine/runtime/FileLoader.h"
#include "game/core/Face.h"
#include "game/core/LoadChain.h"
#include "game/pages/look/LookRenderer.h"
#include "game/pages/makeup/Applicators.h"
#include "game/pages/makeup/CleanUpTool.h"
#include "game/pages/makeup/EyeTools.h"
#include "game/pages/makeup/MakeupFace.h"
#include "game/pages/makeup/MakeupGuide.h"
#include "game/pages/makeup/MakeupTextures.h"
#include "game/pages/makeup/MakeupToolBar.h"
#include "game/pages/makeup/RubbingTools.h"

namespace game {

// Page 4: the close-up of the chosen character's face and shoulders, her
// stored hair on top, and six tools in the lower bar: lenses (dragged onto
// an eye), lashes (brushed up and outward), eyeshadow, blush and lipstick
// (a colour tapped, then rubbed on), and the clean-up tool. Every change of
// the face is written to the look record and saved at once; a first visit
// is guided tool by tool.
//
// The page itself loads the pictures, lays out the background, shirt, body
// and stored hair, holds the full-screen shield, and takes everything down
// when it goes. Its parts do the rest: the face layers and eye states
// (MakeupFace), the tool bar with its items (MakeupToolBar), the pictures
// that follow the finger (Applicators), the lens and lash tools (EyeTools),
// the colours rubbed on (RubbingTools), the clean-up tool (CleanUpTool) and
// the tutorial (MakeupGuide).
class Makeup : public Face {
 public:
  Makeup();
  ~Makeup() override;

  // The pictures the page's load chain loads as it builds, in its order.
  static std::vector<engine::PictureRequest> picturesAhead();

  void createAsset() override;
  void removeAsset() override;

  // The chosen character, 1 or 2.
  int character() const { return character_; }
  // The face and hair as the look record has them, at the close-up's places.
  LookRenderer renderer() const;
  // The full-screen shield: on top it takes every touch on the page.
  void showMask(bool shown);

  // The page's parts.
  makeup::MakeupFace& face() { return face_; }
  makeup::MakeupToolBar& toolBar() { return toolBar_; }
  makeup::Applicators& applicators() { return applicators_; }
  makeup::EyeTools& eyeTools() { return eyeTools_; }
  makeup::RubbingTools& rubbingTools() { return rubbingTools_; }
  makeup::CleanUpTool& cleanUp() { return cleanUp_; }
  makeup::MakeupGuide& guide() { return guide_; }
  makeup::MakeupTextures& textures() { return textures_; }

  // What tests and scripts look at.
  bool built() const { return built_; }
  const makeup::MakeupFace& face() const { return face_; }
  const makeup::MakeupToolBar& toolBar() const { return toolBar_; }
  const makeup::CleanUpTool& cleanUp() const { return cleanUp_; }
  const engine::ImagePtr& imgMask() const { return imgMask_; }
  const makeup::MakeupGuide& guide() const { return guide_; }
  const makeup::MakeupTextures& textures() const { return textures_; }

 private:
  void loadMakeupTexture(int step);
  void build();
  void addFixedPictures();
  void addHair();
  void goDispatch();
  static bool allGuidesDone();

  makeup::MakeupTextures textures_;
  LoadChain chain_;
  int character_ = 1;
  bool built_ = false;
  engine::ImagePtr imgMask_;
  StoredHair hair_;

  makeup::MakeupGuide guide_;
  makeup::MakeupFace face_;
  makeup::MakeupToolBar toolBar_;
  makeup::Applicators applicators_;
  makeup::EyeTools eyeTools_;
  makeup::RubbingTools rubbingTools_;
  makeup::CleanUpTool cleanUp_;
};

}  // namespace game
