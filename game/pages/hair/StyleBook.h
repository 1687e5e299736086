#pragma once
#include <array>
#include <functional>
#include <memory>

#include "engine/display/Button.h"
#include "engine/display/Container.h"
#include "engine/render/TextureAtlas.h"
#include "engine/runtime/Tween.h"
#include "game/core/MyMovie.h"
#include "game/pages/hair/StyleRecognition.h"

namespace game::hair {

// The style book of the cut stage: a sprite on the hub that drops from hub
// y -750 to 0 in 1 s and shows the 24 named styles, two a page over twelve
// pages, each with its recipe. While it is down an invisible catcher takes
// every hub touch above the tool bar. A touch that begins and ends on a
// style (x 280..490; upper y 55..375, lower y 400..720) chooses it. The page
// it shows is state().fashionPage, so within one cut stage it reopens where
// it was closed. During the cut guide only the upper style can be chosen
// and the close and arrow buttons are locked until it is.
class StyleBook {
 public:
  struct Hooks {
    std::function<void()> down;     // the drop has ended; the book takes touches
    std::function<void()> up;       // the rise has ended
    std::function<void()> closing;  // the close button was pressed; the book rises next
    std::function<void(int style, BookSlot slot)> chosen;  // the book stays down; the page raises it
  };
  static constexpr double kUpY = -750;
  static constexpr double kMoveSeconds = 1;

  // `pageAtlas` holds the book, close and arrow pictures; `bookAtlas` the
  // style buttons, the style pictures and the numbers.
  StyleBook(engine::Container& hub, engine::TextureAtlasPtr pageAtlas, engine::TextureAtlasPtr bookAtlas, Hooks hooks);
  ~StyleBook();
  StyleBook(const StyleBook&) = delete;
  StyleBook& operator=(const StyleBook&) = delete;

  // Drops the book, open at state().fashionPage; `guided` while the cut guide runs.
  void open(bool guided);
  // Raises the book (untouchable at once); the up hook runs at the top.
  void rise();
  // Down and usable (mePopup).
  bool isDown() const { return down_; }
  // Takes the book off the hub and frees its parts (the page is leaving).
  void remove();

  const std::shared_ptr<engine::Container>& sprite() const { return sprite_; }

 private:
  void build();
  engine::ButtonPtr addButton(const char* up, const char* down, const char* name, engine::Point at,
                              const engine::TextureAtlasPtr& atlas);
  void showPage();
  void renewNumbers();
  void removeNumbers();
  void whendown();
  void whenup();
  void triggerFashion(engine::Event& event);
  void turn(int by);
  void lockGuideButtons(bool locked);
  void touchGetFashion(engine::Event& event);
  void moveTo(double y, std::function<void()> done);

  engine::Container& hub_;
  engine::TextureAtlasPtr pageAtlas_, bookAtlas_;
  Hooks hooks_;
  bool guided_ = false;
  bool down_ = false;
  bool armed_ = false;

  std::shared_ptr<engine::Container> sprite_;
  engine::ButtonPtr close_, left_, right_, upperStyle_, lowerStyle_;
  MyMoviePtr upperPicture_, lowerPicture_;
  std::array<MyMoviePtr, 12> numbers_;
  std::unique_ptr<engine::Tween> tween_;
  engine::ListenerId touchListener_ = 0;
};

}  // namespace game::hair
