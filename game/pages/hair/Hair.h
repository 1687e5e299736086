#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/runtime/Timer.h"
#include "engine/runtime/Tween.h"
#include "game/core/Face.h"
#include "game/core/LoadChain.h"
#include "game/pages/look/LookNames.h"
#include "game/core/MyMovie.h"
#include "game/core/StarEffect.h"
#include "game/pages/guide/GuideOverlay.h"
#include "game/pages/hair/HairSounds.h"
#include "game/pages/hair/HairTextures.h"
#include "game/pages/hair/ProgressBar.h"
#include "game/pages/look/LookRenderer.h"

namespace game {

namespace hair {
class WashStage;
class CutStage;
}

// Page 2, the hair salon: the selected character with her stored look, then
// the wash stage (shower, shampoo, rinse, dryer, brush) and the cut stage.
//
// The page's own frame: the load chain (backdrop, wet or dry hair by the
// short/long rule, wash tools, hair atlas, six face pictures, the guide
// pictures while their guides are unfinished), the look display (face layers,
// then the stored hair at child index 11), the layout (front, tool bar, four
// wash tools, six cut tools waiting off screen, the steam blocker, the
// markers and the progress bar), the wash tutorial, and the teardown.
//
// Where the cut stage begins: brushing ends the wash with cutProcess(), which
// frees the wash pictures, waits 1000 ms, loads the four cut-stage files in
// order and then calls prepareCut(). A page rebuilt after a return from the
// background while the cut stage was showing (washFin) goes straight to
// cutProcess() under the hub's wait cover. prepareCut() is where the cut
// stage's own code takes over; the cut tools' "triggered" go to onCutTool().
class Hair : public Face {
 public:
  // Stage states: 1..5 the wash steps, 0 busy, 6 the cut stage.
  enum Step { kBusy = 0, kShower = 1, kShampoo = 2, kRinse = 3, kDry = 4, kBrush = 5, kCut = 6 };
  static constexpr int kStoredHairIndex = 11;

  Hair();
  ~Hair() override;

  // The pictures the page loads as it builds, in its chains' order.
  static std::vector<engine::PictureRequest> picturesAhead();

  void createAsset() override;
  void removeAsset() override;

  // Short or long hair, decided once from the stored look.
  static bool isShort(const CharacterLook& look);
  // The wet and dry hair atlas of that length.
  static look::LookFile wetDryFile(const CharacterLook& look);

  // --- What the stages share ---
  int step() const { return step_; }
  void setStep(int step) { step_ = step; }
  bool hairLong() const { return hairLong_; }
  int character() const { return character_; }
  CharacterLook& look();
  std::array<int, 6>& arrayCutHair() { return arrayCutHair_; }
  bool passScene() const { return passScene_; }

  hair::HairTextures& textures() { return textures_; }
  hair::HairSounds& sounds() { return sounds_; }
  hair::ProgressBar& bar() { return bar_; }
  GuideOverlay& guide() { return guide_; }
  const FaceLayers& face() const { return face_; }
  const MyMoviePtr& wetLeft() const { return mcHairWetL_; }
  const MyMoviePtr& wetRight() const { return mcHairWetR_; }
  void dropWetClips();
  // "btntool1".."btntool4" (index 0..3) and "btncut1".."btncut6" (index 0..5).
  const engine::ButtonPtr& toolButton(int index) const { return tools_[index]; }
  const engine::ButtonPtr& cutButton(int index) const { return cuts_[index]; }
  const engine::ImagePtr& steamBlocker() const { return imgMaskLast_; }
  const MyMoviePtr& selectMarker() const { return imgSelectMain_; }
  const MyMoviePtr& nextMarker() const { return imgNext_; }
  // The markers: the tool in use shows imgSelectMain, the next tool imgNext.
  void markToolInUse(const engine::DisplayObject& button);
  void markNextTool(const engine::DisplayObject& button);

  // Eyes and lashes: close (to frame 24), hold closed, or blink on again.
  void closeEyes();
  void holdEyesClosed();
  void resumeEyes();
  // Hair pictures of the stages go just under the front picture, as the stored hair does.
  void addUnderFront(const engine::DisplayObjectPtr& picture);
  // The stored hair display goes (the first shower, the rebuilt cut stage).
  void removeStoredHair();
  const StoredHair& storedHair() const { return storedHair_; }

  // A star or smoke burst at the page origin.
  void showEffect(const std::string& kind);
  // The shower routine: a top clip from the tool atlas and its sound, the
  // eyes close, and after 1200 ms and 4000 ms the given handlers. Variants
  // 1 and 3 are the showers, 7 the cut stage's steam.
  void playWash(int variant, std::function<void()> at1200, std::function<void()> at4000);
  // The top clip of the last shower ("blueHair", "pinkHair"), or null.
  void removeTopClip();
  engine::Timer& myTimer3() { return *myTimer3_; }

  // Brushing is done: the wait picture fades in over the page in 0.5 s, then cutProcess().
  void coverAndHandOver();
  // The hand-over to the cut stage (see the top of this file).
  void cutProcess();
  // The cut stage begins: the four cut files have loaded.
  void prepareCut();
  // "triggered" of a cut tool.
  void onCutTool(const std::string& name);

  // For tests: the wash stage while it runs, and the hand-over's cover.
  hair::WashStage* wash() const { return wash_.get(); }
  hair::CutStage* cut() const { return cut_.get(); }
  const engine::ImagePtr& cover() const { return loading_; }

 private:
  void loadAllTexture(int step);
  void loadFace(int step);
  void loadWetDry();
  void build();
  void loadStoredHair(int step);
  void afterHair();
  void layOut();
  engine::ButtonPtr createButton(const std::string& name, const std::string& up, engine::Point at);
  MyMoviePtr createMarker(const std::string& name);
  void startWashGuide();
  void onTrigger(engine::Event& event);
  void loadCutFiles(int step);

  int character_ = 1;
  int step_ = kShower;
  bool hairLong_ = true;
  std::array<int, 6> arrayCutHair_{1, 1, 1, 1, 1, 1};
  bool passScene_ = false;
  bool firstTime_ = true;

  hair::HairTextures textures_;
  LoadChain loadTexture_;
  LoadChain hairChain_;
  LoadChain cutChain_;
  hair::HairSounds sounds_;
  hair::ProgressBar bar_;
  GuideOverlay guide_;
  PageEffects effects_{PageEffects::Page::Hair};
  std::unique_ptr<hair::WashStage> wash_;
  std::unique_ptr<hair::CutStage> cut_;

  std::unique_ptr<engine::Timer> myTimer_, myTimer2_, myTimer3_, newTimer_;
  std::unique_ptr<engine::Tween> coverTween_;

  engine::ImagePtr backdrop_, body_, hairFront_, hairBar_, imgMaskLast_, loading_;
  FaceLayers face_;
  StoredHair storedHair_;
  MyMoviePtr mcHairWetL_, mcHairWetR_;
  std::array<engine::ButtonPtr, 4> tools_;
  std::array<engine::ButtonPtr, 6> cuts_;
  MyMoviePtr imgSelectMain_, imgNext_;
  MyMoviePtr topClip_;
  engine::ListenerId triggerListener_ = 0;
};

}  // namespace game
