#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/Button.h"
#include "engine/display/ClipContainer.h"
#include "engine/display/Image.h"
#include "engine/display/Touch.h"
#include "game/core/LoadChain.h"
#include "game/core/SwipeStrip.h"

namespace game::nail {

// The lower strip of the nail page: the holder (at 85, 680) with a 600-wide
// window over the strip of the open tool page's items, laid on a transparent
// background so a swipe can start between them, and the marker of the
// picked item. Each tool page loads its own strip picture; only the open
// one is kept. Pages 1 to 5 swipe and have arrows; page 6 has neither.
class NailStrip {
 public:
  // A touch on item `item` (0-based, by its button's name "btnsub" + (item + 1)).
  using ItemTouch = std::function<void(int item, const engine::Touch& touch)>;

  NailStrip(engine::ButtonPtr left, engine::ButtonPtr right, engine::TexturePtr marker, double ratioY2);
  ~NailStrip();
  NailStrip(const NailStrip&) = delete;
  NailStrip& operator=(const NailStrip&) = delete;

  const engine::ContainerPtr& holder() const { return holder_; }
  const engine::ClipContainerPtr& window() const { return window_; }
  // The strip of the loaded page, or null.
  const engine::ContainerPtr& strip() const { return strip_; }
  SwipeStrip* swipe() const { return swipe_.get(); }
  const engine::ImagePtr& marker() const { return marker_; }

  // The strip picture of tool page 1..6.
  static std::string file(int page);
  // Loads the strip of tool page 1..6; `ready` runs once it is in the window.
  void load(int page, ItemTouch onItem, std::function<void()> ready);
  // Takes the items, the marker and the background out of the strip.
  void clear();
  // Drops a pending load and frees the strip picture and the background.
  void release();

  // The item buttons in strip order (slot order).
  const std::vector<engine::ButtonPtr>& items() const { return items_; }
  engine::Button* item(int item) const;
  // Shows the marker over a picked item.
  void mark(int item);

 private:
  void build(int page, const ItemTouch& onItem);
  void addItem(int page, int slot, const ItemTouch& onItem);

  double ratioY2_;
  engine::ButtonPtr left_, right_;
  engine::ContainerPtr holder_ = std::make_shared<engine::Container>();
  engine::ClipContainerPtr window_;
  engine::ContainerPtr strip_;
  engine::ImagePtr marker_, background_;
  std::vector<engine::ButtonPtr> items_;
  std::unique_ptr<SwipeStrip> swipe_;
  engine::TextureAtlasPtr atlas_;
  engine::TexturePtr backgroundTexture_;
  int loading_ = 0;
  std::function<void()> ready_;
  ItemTouch onItem_;
  LoadChain chain_;
};

}  // namespace game::nail
