#pragma once
#include <memory>
#include <string>

#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/TextureAtlas.h"
#include "engine/text/TextField.h"
#include "game/core/Face.h"
#include "game/core/MyMovie.h"
#include "game/pages/guide/GuideStep.h"

namespace game {

// Which stored guide flag a tutorial ends with: entry `entry` of the guide
// progress (0 "0-wash", 1 "1-cut", 2 "2-extend", 3 "3-color", 4 "4-makeup",
// 5 "5-nail"), flag `index` of that entry (0 for the one-flag entries).
struct GuideFlag {
  int entry = 0;
  int index = 0;
  bool isSet() const;
  void set() const;
};

// The tutorial layer every station shares. The page owns one and drives it
// with its own step table:
//
//   GuideOverlay guide(*this);                  // the page; its hub gets the layer
//   guide.setPictures(arrowAtlas, pointerAtlas); // extras' atlases (either may be null)
//   guide.setToolLock("btncut", 6);             // optional: buttons the lock works on
//   guide.start(steps, {0, 0});                 // shows step 1 unless the flag is set
//   ... the player makes the step's action:      guide.takeDown();
//   ... the action's result is complete:         guide.next();
//   ... the guide's last action:                 guide.finish();  // flag set, saved, layer freed
//   ... the page leaves mid-guide:               guide.dispose(); // flag stays false
//
// While a step shows, the whole screen is dimmed (black at 0.6) except the
// step's hole(s), and the caption (Verdana 32, white, English when mainlng
// is "en", Thai otherwise) and the extras stand above everything else on the
// hub. The dim layer is a half-size picture (384 x 683) shown at double size
// from hub y ratioY, redrawn only when a step is shown. Nothing of the guide
// takes touches: the player reaches the page and the menu through it, and
// only the tool lock (enableButtons) keeps buttons from being pressed.
//
// Every call is safe when no guide runs (it does nothing), so the page need
// not check isGuide() first.
class GuideOverlay {
 public:
  static constexpr double kLayerWidth = 384, kLayerHeight = 683;
  static constexpr double kDimAlpha = 0.6;
  static constexpr double kPointerFps = 12;
  static constexpr double kCaptionSize = 32;

  // How a "right" caption uses the step's x offset: the hair page takes it
  // off (mirroring "left", which adds it); the makeup and nail pages ignore it.
  enum class RightCaption { SubtractsShift, IgnoresShift };

  explicit GuideOverlay(Face& page, RightCaption rightCaption = RightCaption::SubtractsShift);
  ~GuideOverlay();
  GuideOverlay(const GuideOverlay&) = delete;
  GuideOverlay& operator=(const GuideOverlay&) = delete;

  // The atlases of the extra pictures and of the pointer clips.
  void setPictures(engine::TextureAtlasPtr pictures, engine::TextureAtlasPtr pointers);
  // The buttons enableButtons() locks: page members prefix + 1 .. prefix + count.
  void setToolLock(std::string prefix, int count);

  // Starts a tutorial on `steps` unless `flag` is already set (then false and
  // nothing happens): the layer is made and the first step shows. Steps are
  // numbered from `firstNumber` (1 on the hair and colour pages, 0 on the
  // makeup and nail pages). A guide already running is replaced.
  bool start(GuideSteps steps, GuideFlag flag, int firstNumber = 1);
  // Shows step `number` of the table (a number outside it logs one line).
  void show(int number);
  // The step after the current one (nextGuide*).
  void next();
  // Takes the step showing down (delGuide): extras and caption go, the layer
  // turns clear but stays on the hub.
  void takeDown();
  // Ends the tutorial: the step comes down, the flag is set and saved, the
  // layer is freed, and a tool lock in use unlocks every button.
  void finish();
  // The page is leaving: everything of the guide leaves the hub and is freed;
  // the flag is not touched, so the next visit starts again.
  void dispose();

  // The tool lock (enableBTN): every locked button first becomes
  // untouchable; then 1..count unlocks that one, count + 1 unlocks all, and 0
  // leaves all locked.
  void enableButtons(int n);
  // Hides the pointer clip of the step showing (the cut stage does so after
  // the first of several cuts), leaving the step up.
  void hidePointer();

  bool isGuide() const { return running_; }
  // The step showing, or the last one shown while taken down.
  int stepGuide() const { return step_; }
  bool stepShowing() const { return showing_; }
  int count() const { return static_cast<int>(steps_.size()); }

  // For tests and captures: what is on the hub now (null when absent).
  const engine::ImagePtr& layerImage() const { return layerImage_; }
  const engine::TextFieldPtr& caption() const { return caption_; }
  const engine::ImagePtr& picture() const { return picture_; }
  const MyMoviePtr& pointer() const { return pointer_; }
  const engine::RenderTexture* layer() const { return layer_.get(); }

 private:
  void makeLayer();
  void freeLayer();
  void drawLayer(const GuideStep& step);
  void makeCaption(const GuideStep& step);
  void makeExtras(const GuideStep& step);
  void putOnHub();
  void removeExtras();
  engine::Container* hub() const;

  Face& page_;
  RightCaption rightCaption_;
  engine::TextureAtlasPtr pictures_, pointers_;
  std::string lockPrefix_;
  int lockCount_ = 0;

  GuideSteps steps_;
  GuideFlag flag_;
  int firstNumber_ = 1;
  int step_ = 0;
  bool running_ = false;
  bool showing_ = false;

  std::unique_ptr<engine::RenderTexture> layer_;
  engine::ImagePtr layerImage_;
  std::shared_ptr<engine::Quad> black_;
  engine::TextFieldPtr caption_;
  engine::ImagePtr picture_;
  MyMoviePtr pointer_;
};

}  // namespace game
