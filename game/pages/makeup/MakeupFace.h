#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/bitmap/Bitmap.h"
#include "engine/runtime/FileLoader.h"
#include "engine/runtime/Timer.h"
#include "game/core/StarEffect.h"
#include "game/pages/look/LookRenderer.h"

namespace game {
class Makeup;
}

namespace game::makeup {

// The face layers of the makeup page and the eye states. The layers lie in
// a fixed order above the body and under the hair: cheeks, mouth,
// eyeshadow, eyes, lashes (left before right). A layer that is being
// rebuilt is simply absent; the others keep their order. Every change the
// tools make passes through updateFace, which writes the look record,
// rebuilds the layer pair, shows the change's sparkle and saves.
//
// The eye and lash clips blink in step. The eyes close while eyeshadow is
// the tool, and in clean-up each eye that still has shadow stays closed.
// While the eye pictures reload, the eye work asked for meanwhile (eye
// checks, a lash rebuild, a closing run) waits until both new eyes are in.
class MakeupFace {
 public:
  explicit MakeupFace(Makeup& page);
  MakeupFace(const MakeupFace&) = delete;
  MakeupFace& operator=(const MakeupFace&) = delete;

  // The first build: every layer from the pictures of the load chain.
  void addLayers();
  // The one way the tools change the face: `select` is the new value of
  // the field of `type` (kEye .. kMouth), on the side last set.
  void updateFace(int select, int type);
  // The side ("left" or "right") that the next two-sided change goes to.
  void setSide(bool left) { side_ = left ? "left" : "right"; }
  // The eye value written when the closing run has ended.
  void setGetthat(int value) { getthat_ = value; }
  // Both eyes close; then the eye of the side takes the value of setGetthat
  // (the eye reset adds its wash sparkle).
  void startClosingRun(bool eyeReset);
  void showEffect(const std::string& kind);
  // Eyes and lashes all on the left eye's frame, playing together.
  void promtEye();
  // The eye-state flags at a change to `tool`; the check follows 200 ms later.
  void toolChanged(int tool);
  // The shadowed eyes again from the record, checked 1 s later.
  void recheckShadow();
  // The eye-state check again in 1 s.
  void restartCheck() { restartTimer(myTimer2_); }
  // A lid counts for the tissue only while its eye has shadow.
  bool shadowed(bool left) const { return left ? meesl_ : meesr_; }
  // The page is leaving: loads, handlers, timers and held work go.
  void stop();

  // What tests look at.
  const FaceLayers& layers() const { return layers_; }

 private:
  // The nine face layers, bottom to top; null where one is being rebuilt.
  std::array<engine::DisplayObject*, 9> faceInOrder() const;
  int layerIndex(const engine::DisplayObject* layer) const;
  void keepFaceUntouchable();
  void updateCheek();
  void updateES();
  void updateLash();
  void updateMouth();
  void createMouth(engine::Bitmap& bitmap);
  void updateEye();
  void loadEye(bool left);
  void createEye();
  void writeSide(int select, int& left, int& right);
  bool eyesIn() const { return layers_.eyeL && layers_.eyeR; }
  // Runs `work` now when both eyes are in, else when they arrive.
  void withEyes(std::function<void()> work);
  void checkface();
  void changeFace();
  void closeEye(const MyMoviePtr& eye, const MyMoviePtr& lash);
  void openEye(const MyMoviePtr& eye, const MyMoviePtr& lash);
  void playAllEyes();
  void stopAllEyes();
  void restartTimer(engine::Timer& timer);

  Makeup& page_;
  FaceLayers layers_;
  engine::PictureLoad mouthLoad_, eyeLoad_;
  std::string side_ = "left";
  int getthat_ = 1;
  bool meesl_ = false, meesr_ = false;
  std::vector<std::function<void()>> heldEyeWork_;
  engine::Timer myTimer2_, myTimer3_;
  engine::ListenerId afterClose_ = 0;
  PageEffects effects_{PageEffects::Page::Makeup};
};

}  // namespace game::makeup
