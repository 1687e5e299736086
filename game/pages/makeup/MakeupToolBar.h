#pragma once
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/display/Button.h"
#include "engine/display/ClipContainer.h"
#include "engine/display/Image.h"
#include "engine/display/Touch.h"
#include "engine/runtime/FileLoader.h"
#include "game/core/SubBarSlide.h"
#include "game/core/SwipeStrip.h"
#include "game/pages/makeup/ItemStrip.h"
#include "game/pages/makeup/MakeupLayout.h"

namespace game {
class Makeup;
}

namespace game::makeup {

// The makeup page's tool bar: the six tool buttons, changing tools, the
// item bar's slide down and up around every change, the items of each tool
// (lenses and eyeshadow in the bar holder, cheeks and lips on a swipeable
// strip), the choice of an item, and the selection markers. While a change
// runs, the page's shield covers the bar until the new tool is ready.
class MakeupToolBar {
 public:
  using PaintHandler = std::function<void(const engine::Touch&)>;

  explicit MakeupToolBar(Makeup& page);
  ~MakeupToolBar();
  MakeupToolBar(const MakeupToolBar&) = delete;
  MakeupToolBar& operator=(const MakeupToolBar&) = delete;

  // The main and minor bars and the strip arrows, not on the page yet.
  void makeBars();
  // The bars, the tool buttons and the markers on the page, and the lens bar loading.
  void addBars();
  // The tool now current is ready: its guide step, if due, and the shield off.
  void toolReady();
  // The lens or eyeshadow items take touches, or not; other tools' items are left as they are.
  void setItemsTouchable(bool touchable);
  void visibleArrow(bool shown);
  // The page-wide touch handler of the tool now current; empty for none.
  void setPaintHandler(PaintHandler handler);
  // The clean-up buttons' marker, and the eyeshadow items' one.
  const engine::ImagePtr& subMarker() const { return imgSelectSub_; }
  // The lens item `item` (1..10).
  const engine::ButtonPtr& item(int item) const { return items_[item - 1]; }
  // The page leaves: its loads, handlers, swipe and slide go.
  void stop();

  // What tests and scripts look at.
  int makeupMainTool() const { return makeupMainTool_; }
  int nowsub() const { return nowsub_; }
  const engine::ContainerPtr& sprBar() const { return sprBar_; }
  const std::shared_ptr<ItemStrip>& sprTool() const { return sprTool_; }
  bool barSliding() const { return barSlide_ && barSlide_->sliding(); }
  bool itemsLoading() const { return itemLoad_.pending(); }

 private:
  using ItemTouch = std::function<void(engine::Event&, int)>;

  void addToolButtons();
  void addMarkers();
  void triggerMain(int tool);
  void leaveTool(int oldTool);
  void startSlideDown();
  void subbar();
  void buildTool();
  void slideUpWith(const std::function<void()>& create);
  void loadItems(const std::function<void()>& create);
  void createBarItems();
  void createStripItems();
  void createButton(int item, engine::Point at, engine::Container& parent, const ItemTouch& onTouch);
  void removeItems();
  void triggerSub(engine::Event& event, int item);
  void triggerLR(engine::Event& event);

  Makeup& page_;
  int makeupMainTool_ = kLenses;
  int nowsub_ = 0;
  engine::ImagePtr mainBar_, minorBar_;
  engine::ContainerPtr sprBar_;
  engine::ClipContainerPtr sprMask_;
  std::shared_ptr<ItemStrip> sprTool_;
  engine::ButtonPtr butLeft_, butRight_;
  std::array<engine::ButtonPtr, kTools> butTool_;
  std::vector<engine::ButtonPtr> items_;
  engine::ImagePtr imgBGBar_, imgSelectMain_, imgSelectSub_, imgSelectSubInside_;
  engine::PictureLoad itemLoad_;
  std::unique_ptr<SwipeStrip> swipe_;
  std::unique_ptr<SubBarSlide> barSlide_;
  engine::ListenerId paint_ = 0;
};

}  // namespace game::makeup
