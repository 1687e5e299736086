#pragma once
#include <array>
#include <memory>
#include <vector>

#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/input/Touch.h"
#include "game/core/Face.h"
#include "game/core/LoadChain.h"
#include "game/core/MyMovie.h"
#include "game/core/StarEffect.h"
#include "game/core/SubBarSlide.h"
#include "game/pages/nail/NailGuide.h"
#include "game/pages/nail/NailHands.h"
#include "game/pages/nail/NailStrip.h"

namespace game {

// Page 5: the chosen character's two hands from above, lying on a pad with a
// pillow. Seven tools along the bottom (length, two polish palettes,
// bracelets, rings, stickers, remover), the open tool's items on a strip
// above them. Nails are lengthened and polished by a touch, rubbed clean
// with a tissue; bracelets, rings and stickers are dragged out of the strip
// onto the hands, and worn bracelets and rings can be dragged to another
// place or off. A tap on the pad or the pillow away from the hands changes
// its design. Every change is stored at once.
class Nail : public Face {
 public:
  Nail();
  ~Nail() override;

  // The pictures the page's load chains load as it builds, in their order:
  // its atlases, then the first tool page's strip.
  static std::vector<engine::PictureRequest> picturesAhead();

  void createAsset() override;
  void removeAsset() override;

  // The open tool page (nail::ToolPage), the picked item + 1 (0: none).
  int toolPage() const { return numPage_; }
  int picked() const { return nowSub_; }
  bool built() const { return hands_.made(); }
  const nail::NailHands& hands() const { return hands_; }
  const nail::NailGuide& guide() const { return guide_; }
  const nail::NailStrip* strip() const { return strip_.get(); }
  // The full-page shield is up (a tool change or an arrow step is under way).
  bool shielded() const { return imgMask_ && imgMask_->parent() == this; }

 private:
  // Frame (Nail.cpp)
  void loadStep(int step);
  void build();
  void addScenery();
  void addBars();
  void addToolButtons();
  void addArrows();
  engine::ImagePtr shieldImage(double width, double height, const std::string& name);
  void onDecorTouch(engine::Event& event);
  void changeDecorate(const engine::Touch& touch, const engine::DisplayObject* on);
  bool onHands(double stageX, double stageY) const;
  void advanceDesign(const engine::DisplayObject* target);
  void saveTheGame();
  // A star burst at a page point, drawn at `scale`.
  void burst(engine::Point at, double scale, std::optional<double> startSize = std::nullopt);
  void showEffect(const std::string& kind, double x, double y);
  double ratioY2() const;

  // Tool change and strip (NailToolChange.cpp)
  void triggerMain(engine::Event& event);
  void restackLowerBar();
  void shield(bool on);
  void setNailTouches(bool on);
  void setRemover(bool on);
  void swapStrip();
  void loadStrip();
  void stripReady();
  void slideUpEnded();
  void triggerLR(engine::Event& event);
  void onItem(int item, const engine::Touch& touch);
  void pick(int item);
  void onNextFrame(std::function<void()> run);

  // Polish, length and remover (NailPolish.cpp)
  void touchcolor(engine::Event& event);
  void changeNail(int finger);
  void touchclear(engine::Event& event);
  void placeTissue(const engine::Touch& touch);
  void clearNail(int finger, double x, double y);

  // Decorations (NailDecorate.cpp)
  void dragFromStrip(int item, const engine::Touch& touch);
  void dropFromStrip(int item, double x, double stageY);
  void changeDec(MyMovie& clip, int frame);
  void missed(double x, double stageY);
  void touchWorn(engine::Event& event, int slot, bool ring);
  void grab(MyMovie& clip, int slot, bool ring, const engine::Touch& touch);
  void follow(MyMovie& clip, bool ring, const engine::Touch& touch);
  void letGo(MyMovie& clip, bool ring, const engine::Touch& touch);
  void bringToTop(MyMovie& clip);
  MyMovie* clipOfSlot(bool ring, int slot) const;

  bool firstTime_ = true;
  int numPage_ = nail::kLength;
  int oldnum_ = nail::kLength;
  int nowSub_ = 0;
  int character_ = 1;

  LoadChain chain_;
  engine::TextureAtlasPtr pageAtlas_, pad1Atlas_, pad2Atlas_, pillowAtlas_, nailAtlas_, decorationAtlas_,
      arrowAtlas_;
  engine::TexturePtr shieldTexture_;

  engine::ImagePtr imgMask_, imgMask2_, imgNailBG_, imgTissue_, imgHand_, imgNailBar2_, imgNailBar_,
      imgSelectMain_, imgDrag_;
  MyMoviePtr mcPad1_, mcPad2_, mcPillow_;
  std::array<engine::ButtonPtr, nail::kToolCount> tools_;
  engine::ButtonPtr bleft_, bright_;
  nail::NailHands hands_;
  std::unique_ptr<nail::NailStrip> strip_;
  std::unique_ptr<SubBarSlide> slide_;
  nail::NailGuide guide_;
  PageEffects effects_{PageEffects::Page::Nail};

  engine::ListenerId nailTouches_ = 0, remover_ = 0, nextFrame_ = 0;
  std::array<int, nail::kFingers> countclear_{};
  // The worn decoration being dragged: its slot and where it stood.
  int nowTouch_ = 0;
  double grabX_ = 0, grabY_ = 0, grabScaleX_ = 1, grabScaleY_ = 1;
};

}  // namespace game
