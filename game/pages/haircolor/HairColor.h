#pragma once
#include <array>
#include <vector>

#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/display/Touch.h"
#include "engine/runtime/Timer.h"
#include "game/core/Face.h"
#include "game/core/LoadChain.h"
#include "game/core/MyMovie.h"
#include "game/core/SoundRepeat.h"
#include "game/core/StarEffect.h"
#include "game/pages/guide/GuideOverlay.h"
#include "game/pages/haircolor/DyeHairSlot.h"
#include "game/pages/look/LookRenderer.h"

namespace game {

// Page 3: the chosen character in the salon chair with her face and stored
// hair, and a bar of seven colour buttons. The player picks a colour, then
// touches the hair: a dye clip plays, the eyes close, the hair re-tinted in
// the new colour fades in over 100 frames, and a sparkle ends the dye. The
// colour is written into the look when the dye starts and saved when the
// copy is fully shown and when the page leaves. Until the colour guide has
// been finished once it leads the first dye in two steps.
class HairColor : public Face {
 public:
  static constexpr int kColours = 7;
  // Child indices: the hair sits at 11, a new hair goes in at 12, under the front.
  static constexpr int kHairIndex = 11;
  static constexpr int kNewHairIndex = 12;

  HairColor();
  ~HairColor() override;

  // The pictures the page's load chains load as it builds, in their order:
  // its own, her face, then her hair in its colour.
  static std::vector<engine::PictureRequest> picturesAhead();

  void createAsset() override;
  void removeAsset() override;

  // The colour chosen on the bar (1..7), 0 before any.
  int selColor() const { return selColor_; }
  bool dyeing() const { return dyeing_; }
  const GuideOverlay& guide() const { return guide_; }
  // The hair shown (main slot) and the copy fading in (change slot), or null.
  const engine::DisplayObjectPtr& shownHair() const { return main_.hair(); }
  const engine::DisplayObjectPtr& fadingHair() const { return change_.hair(); }

 private:
  void loadStep(int step);
  void build();
  void addFace();
  void addBar();
  void hairShown();
  void triggerMain(engine::Event& event);
  void moveMarker(int colour);
  void touchColor(engine::Event& event);
  bool inHairZone(const engine::Touch& touch) const;
  int currentColour() const;
  void lockButtons(bool locked);
  void changeColor(int colour);
  void gethair();
  void fadeIn();
  void copyShown();
  void mainReloaded();
  void delayfinish();
  void listen(bool on);
  void freeTextures();

  int character_ = 1;
  int selColor_ = 0;
  bool firstTime_ = true;
  bool dyeing_ = false;

  LoadChain chain_;
  engine::TexturePtr backdrop_, mouth_;
  engine::TextureAtlasPtr colorTool_, colorAsset_, eyeLeft_, eyeRight_, lash_, cheek_, eyeshadow_;
  haircolor::DyeHairSlot main_, change_;

  FaceLayers face_;
  std::array<engine::ButtonPtr, kColours> buttons_;
  engine::ImagePtr marker_;
  MyMoviePtr mcDiy_;
  SoundRepeat diysound_{0};
  engine::Timer myTimer_{200, 1};
  engine::Timer myTimer2_{800, 1};
  engine::ListenerId touchListener_ = 0;
  engine::ListenerId fadeListener_ = 0;
  PageEffects effects_{PageEffects::Page::HairColor};
  GuideOverlay guide_{*this};
};

}  // namespace game
