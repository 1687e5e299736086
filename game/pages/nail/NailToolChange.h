#pragma once
#include <array>
#include <functional>
#include <memory>

#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/display/Touch.h"
#include "engine/render/TextureAtlas.h"
#include "game/core/SubBarSlide.h"
#include "game/pages/nail/NailLayout.h"
#include "game/pages/nail/NailStrip.h"

namespace game {
class Nail;
}

namespace game::nail {

// The nail page's tool bar and its lower strip. The main bar carries the
// seven tool buttons ("btntool" + tool, members of the page) and the marker
// of the open tool; the lower bar carries the open tool's strip with its
// arrows. A tool change shields the page, slides the lower bar down,
// replaces its strip and slides it back up (the remover leaves it down); the
// first strip of a visit ends the page's start-up instead of sliding. The
// arrows step the strip, and a touch on an item picks it (polish, length) or
// drags it out (decorations).
class NailToolChange {
 public:
  explicit NailToolChange(Nail& page);
  ~NailToolChange();
  NailToolChange(const NailToolChange&) = delete;
  NailToolChange& operator=(const NailToolChange&) = delete;

  // The full-page shield, made before the scenery (it is not added yet).
  void makeShield();
  // The strip bar, the main bar, the tool buttons, the arrows and the tool marker, on top of the page.
  void addBars(const engine::TextureAtlas& pictures);
  // The strip holder, on top of the page.
  void addStrip(const engine::TextureAtlas& pictures);
  // The length page opens: its strip loads, and its readiness ends the start-up.
  void start();
  // The page is leaving: a pending strip load is dropped and the strip picture freed.
  void releaseStrip();
  // The page is leaving: the slide lets go of the page, and a pending next-frame step goes.
  void stop();

  // The open tool page (ToolPage), the picked item + 1 (0: none).
  int page() const { return numPage_; }
  int picked() const { return nowSub_; }
  const NailStrip* strip() const { return strip_.get(); }
  // The full-page shield is up (a tool change or an arrow step is under way).
  bool shielded() const;

 private:
  void addToolButtons(const engine::TextureAtlas& pictures);
  void addArrows(const engine::TextureAtlas& pictures);
  void triggerMain(engine::Event& event);
  void restackLowerBar();
  void shield(bool on);
  void swapStrip();
  void loadStrip();
  void stripReady();
  void slideUpEnded();
  void triggerLR(engine::Event& event);
  void onItem(int item, const engine::Touch& touch);
  void pick(int item);
  void onNextFrame(std::function<void()> run);

  Nail& page_;
  bool firstTime_ = true;
  int numPage_ = kLength;
  int oldnum_ = kLength;
  int nowSub_ = 0;

  engine::ImagePtr imgMask_, imgNailBar2_, imgNailBar_, imgSelectMain_;
  std::array<engine::ButtonPtr, kToolCount> tools_;
  engine::ButtonPtr bleft_, bright_;
  std::unique_ptr<NailStrip> strip_;
  std::unique_ptr<SubBarSlide> slide_;
  engine::ListenerId nextFrame_ = 0;
};

}  // namespace game::nail
