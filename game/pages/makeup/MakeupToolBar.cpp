/*
 * Runs a change of tool as a chain of callbacks, each step starting the next when its animation or
 * load ends. A tap reaches triggerMain, which raises the page's shield, then leaveTool, the slide
 * down, subbar, buildTool, the item load, the slide up and toolReady, which drops the shield.
 * makeupMainTool_ holds the new tool from the tap onward, so later steps read it there, and
 * nowsub_ is the chosen item, 0 for none. makeBars comes before addBars, which puts its pictures
 * on the page and enters the same chain at buildTool for the first tool.
 */
#include "game/pages/makeup/MakeupToolBar.h"

#include "game/core/SharedState.h"
#include "game/core/SoundLoad.h"
#include "game/pages/look/LookFrames.h"
#include "game/pages/look/PageParts.h"
#include "game/pages/makeup/Makeup.h"

namespace game::makeup {
namespace {

constexpr double kTapSlack = 10;

engine::TexturePtr frame(const engine::TextureAtlasPtr& atlas, const std::string& name) {
  return look::lookFrame(atlas.get(), name);
}

}  // namespace

MakeupToolBar::MakeupToolBar(Makeup& page) : page_(page) {}

MakeupToolBar::~MakeupToolBar() = default;

// The pictures come from the page atlas, so that must be loaded first. The arrows start hidden
// because the lenses, the first tool, have no strip to step through.
void MakeupToolBar::makeBars() {
  const double r2 = state().ratioY2;
  const engine::TextureAtlasPtr& atlas = page_.textures().page;
  mainBar_ = namedImage(frame(atlas, "makeupBar"), "makeupBar", {0, kMainBarY + r2});
  minorBar_ = namedImage(frame(atlas, "makeupMinorBar"), "makeupMinorBar", {0, kMinorBarY + r2});
  butLeft_ = namedButton(frame(atlas, "butLeft1"), frame(atlas, "butLeft2"), "bleft");
  butLeft_->setPosition(kLeftArrowAt.x, kLeftArrowAt.y + r2);
  butRight_ = namedButton(frame(atlas, "butRight1"), frame(atlas, "butRight2"), "bright");
  butRight_->setPosition(kRightArrowAt.x, kRightArrowAt.y + r2);
  visibleArrow(false);
}

// buildTool can run before addMarkers because the first tool is the lenses, whose items use none
// of the markers. The tool buttons must come before addMarkers, which reads the current button's
// position.
void MakeupToolBar::addBars() {
  const double r2 = state().ratioY2;
  sprBar_ = std::make_shared<engine::Container>();
  sprBar_->setName("sprBar");
  sprBar_->setPosition(kBarX, kBarUpY);
  // The holders nest as sprBar_, sprMask_, sprTool_. Strip items sit innermost and are clipped,
  // while lenses and eyeshadow go straight into sprBar_, outside the clip, so a lens can be
  // dragged off the bar.
  sprMask_ = std::make_shared<engine::ClipContainer>(engine::Rect{0, 0, kWindowWidth, kWindowHeight + r2});
  sprMask_->setName("sprMask");
  sprTool_ = std::make_shared<ItemStrip>();
  sprTool_->setName("sprTool");
  sprBar_->addChild(sprMask_);
  sprMask_->addChild(sprTool_);
  // Later children lie on top, so the main bar goes last and is drawn over the four parts that
  // slide.
  for (const engine::DisplayObjectPtr& part : {engine::DisplayObjectPtr(minorBar_), engine::DisplayObjectPtr(sprBar_),
                                               engine::DisplayObjectPtr(butLeft_), engine::DisplayObjectPtr(butRight_),
                                               engine::DisplayObjectPtr(mainBar_)}) {
    page_.addChild(part);
  }
  // The arrows and the minor bar are children of the page, not of sprBar_, so they are listed here
  // to move with it; otherwise they would stay behind when the bar slides.
  barSlide_ = std::make_unique<SubBarSlide>(
      sprBar_, std::vector<engine::DisplayObjectPtr>{sprBar_, butLeft_, butRight_, minorBar_},
      SubBarSlide::Line{sprBar_, kBarDownY}, SubBarSlide::Line{sprBar_, kBarUpY});
  addToolButtons();
  buildTool();
  addMarkers();
  for (const engine::ButtonPtr& arrow : {butLeft_, butRight_}) {
    arrow->addEventListener(engine::events::kTriggered, [this](engine::Event& e) { triggerLR(e); });
  }
}

void MakeupToolBar::addToolButtons() {
  const engine::TextureAtlasPtr& atlas = page_.textures().page;
  for (int tool = 1; tool <= kTools; ++tool) {
    const std::string name = "btool" + std::to_string(tool);
    auto button = namedButton(frame(atlas, toolUpFrame(tool, page_.character())),
                              frame(atlas, toolDownFrame(tool, page_.character())), name);
    button->setPosition(kToolX[tool - 1], kToolY + state().ratioY2);
    // The handler keeps its own copy of the tool number, 1 to kTools; the arrays count from 0,
    // hence the tool - 1 around it.
    button->addEventListener(engine::events::kTriggered, [this, tool](engine::Event&) { triggerMain(tool); });
    page_.addChild(button);
    page_.setMember(name, button);
    butTool_[tool - 1] = button;
  }
}

// Three copies of one picture. The main and sub markers are placed in page coordinates, while the
// inside marker is a child of the strip, so it travels with the chosen item when the strip is
// swiped.
void MakeupToolBar::addMarkers() {
  auto marker = [this](const std::string& name) {
    auto image = namedImage(frame(page_.textures().page, "selectit"), name, {});
    image->setRotation(kMarkerTurn);
    return image;
  };
  const engine::ButtonPtr& current = butTool_[makeupMainTool_ - 1];
  imgSelectMain_ = marker("imgSelectMain");
  imgSelectMain_->setPosition(current->x(), current->y() - kMarkerAbove);
  imgSelectSub_ = marker("imgSelectSub");
  imgSelectSubInside_ = marker("insidesel");
  // Invisible until an item is chosen, and never touchable, so that a marker lying over an item
  // does not take the touch meant for it.
  for (const engine::ImagePtr& hidden : {imgSelectSub_, imgSelectSubInside_}) {
    hidden->setAlpha(0);
    hidden->setTouchable(false);
  }
  sprTool_->addChild(imgSelectSubInside_);
  // The strip gets a bare pointer; imgSelectSubInside_ keeps the image alive.
  sprTool_->setMarker(imgSelectSubInside_.get());
  page_.addChild(imgSelectMain_);
  page_.addChild(imgSelectSub_);
}

void MakeupToolBar::triggerMain(int tool) {
  SoundLoad::play("press");
  const engine::ButtonPtr& button = butTool_[tool - 1];
  imgSelectMain_->setPosition(button->x(), button->y() - kMarkerAbove);
  page_.addChild(imgSelectMain_);
  // A tap on the tool already in use ends here, after the sound and the marker, so its items and
  // the chosen colour stay as they are.
  if (tool == makeupMainTool_) return;
  page_.face().toolChanged(tool);
  imgSelectSub_->setAlpha(0);
  imgSelectSubInside_->setAlpha(0);
  // Kept because makeupMainTool_ is overwritten before leaveTool needs to know which tool is
  // going.
  const int oldTool = makeupMainTool_;
  // The old items remain on the bar until it is down. Without this, a tap on one during the slide
  // would be handled as a choice for the new tool.
  for (const engine::ButtonPtr& item : items_) item->removeEventListeners(engine::events::kTouch);
  setPaintHandler(nullptr);
  page_.applicators().remove();
  page_.showMask(true);
  // No colour is chosen for the new tool yet; the rubbing tools ignore touches while this is 0.
  nowsub_ = 0;
  makeupMainTool_ = tool;
  leaveTool(oldTool);
}

// Clean-up's buttons fade out first; then the bar slides down.
void MakeupToolBar::leaveTool(int oldTool) {
  if (oldTool == kCleanUp) return page_.cleanUp().leave([this] { startSlideDown(); });
  startSlideDown();
}

// Changes from lashes and clean-up pass through here too, although they leave the bar down,
// because subbar hangs on the end of this slide.
void MakeupToolBar::startSlideDown() {
  SoundLoad::play("pressmenu");
  barSlide_->down([this] { subbar(); });
}

// The bar is down: the old items go and the new tool's come.
void MakeupToolBar::subbar() {
  // An empty swipe_ is how triggerLR knows there is no strip. The strip's x then goes back to 0,
  // since a swipe may have left it shifted and the next items are laid out from its left end.
  swipe_.reset();
  sprTool_->setX(0);
  removeItems();
  buildTool();
}

// The items and handlers of the tool now current; the bar comes up for
// the tools with items, and stays down for lashes and clean-up.
void MakeupToolBar::buildTool() {
  // Lashes load no items, so they are ready at once. Clean-up takes over in its own comeIn, and
  // toolReady is not called for it here. The rubbing tools set their page handler before their
  // items arrive, which does no harm while nowsub_ is 0.
  switch (makeupMainTool_) {
    case kLenses: return slideUpWith([this] { createBarItems(); });
    case kLashes:
      page_.eyeTools().startLashes();
      return toolReady();
    case kEyeshadow:
      page_.rubbingTools().comeIn(kEyeshadow);
      return slideUpWith([this] { createBarItems(); });
    case kCheeks:
    case kLips:
      page_.rubbingTools().comeIn(makeupMainTool_);
      return slideUpWith([this] { createStripItems(); });
    case kCleanUp: return page_.cleanUp().comeIn();
  }
}

// The current tool's items, then the bar up; the tool is ready when it is.
void MakeupToolBar::slideUpWith(const std::function<void()>& create) {
  loadItems([this, create] {
    create();
    barSlide_->up([this] { toolReady(); });
  });
}

// The current tool's item atlas; a newer one replaces (and frees) the older.
void MakeupToolBar::loadItems(const std::function<void()>& create) {
  const look::LookFile file = itemAtlasFile(makeupMainTool_, page_.character());
  // The file is chosen when the load starts and copied into the callback. Keeping the load in
  // itemLoad_ lets stop cancel it, so the callback does not run for a page that has left.
  itemLoad_ = engine::FileLoader::loadPicture(file.path, [this, file, create](engine::Bitmap bitmap) {
    engine::TextureAtlasPtr& items = page_.textures().items;
    // On a change of tool, subbar has already removed the old buttons, so nothing on the bar still
    // shows this atlas when it is released.
    Face::release(items);
    items = LoadChain::atlas(bitmap, file.description);
    create();
  });
}

// Lenses (dragged) and eyeshadow (tapped): two rows of five in the bar holder.
void MakeupToolBar::createBarItems() {
  const bool lenses = makeupMainTool_ == kLenses;
  const ItemTouch onTouch = [this, lenses](engine::Event& e, int item) {
    lenses ? page_.eyeTools().touchEye(e, item) : triggerSub(e, item);
  };
  for (int item = 1; item <= kItems; ++item) {
    const engine::Point point = lenses ? lensPoint(item) : eyeshadowPoint(item);
    // Item points are page coordinates, but the buttons are children of the holder, so its raised
    // position is taken off. With the bar up, kBarUpY + (point.y - kBarUpY + ratioY2) gives
    // point.y + ratioY2 on the page.
    createButton(item, {point.x - kBarX, point.y - kBarUpY + state().ratioY2}, *sprBar_, onTouch);
  }
  visibleArrow(false);
}

// Cheeks and lips: ten items on a swipeable strip over a transparent
// background; the strip starts at its left end, so only the right arrow shows.
void MakeupToolBar::createStripItems() {
  const StripLayout& layout = stripLayout(makeupMainTool_);
  const double r2 = state().ratioY2;
  engine::TexturePtr& background = page_.textures().stripBackground;
  Face::release(background);
  background = LoadChain::texture(
      engine::Bitmap(static_cast<int>(layout.backgroundWidth), static_cast<int>(kWindowHeight), 0x00000000));
  imgBGBar_ = namedImage(background, "thebg", {0, r2});
  sprTool_->addChildAt(imgBGBar_, 0);
  for (int item = 1; item <= kItems; ++item) {
    // Item 1 stands at firstX and item 4 at firstX + 3 * pitch.
    createButton(item, {layout.firstX + layout.pitch * (item - 1), layout.itemY + r2}, *sprTool_,
                 [this](engine::Event& e, int i) { triggerSub(e, i); });
  }
  // Added again after the buttons so that the marker lies over them.
  sprTool_->addChild(imgSelectSubInside_);
  const SwipeStrip::Metrics metrics{layout.pitch, layout.arrowBound, layout.dragBound, kTapSlack};
  swipe_ = std::make_unique<SwipeStrip>(metrics, sprMask_, sprTool_);
  swipe_->setArrows(butLeft_, butRight_);
  // The shield is up while an arrow step moves the strip, so no item can be tapped in mid-step.
  swipe_->setArrowStepHandler([this](bool stepping) { page_.showMask(stepping); });
  swipe_->listen();
  visibleArrow(true);
  butLeft_->setVisible(false);
}

// Listens for touches rather than finished taps, because lenses need the drag and the strips must
// tell a swipe from a tap. Buttons must be made in item order: item n is later looked up as
// items_[n - 1].
void MakeupToolBar::createButton(int item, engine::Point at, engine::Container& parent, const ItemTouch& onTouch) {
  const engine::TextureAtlasPtr& atlas = page_.textures().items;
  const int character = page_.character();
  auto button = namedButton(frame(atlas, itemUpFrame(makeupMainTool_, character, item)),
                            frame(atlas, itemDownFrame(makeupMainTool_, character, item)), itemName(item));
  button->setPosition(at.x, at.y);
  button->addEventListener(engine::events::kTouch, [onTouch, item](engine::Event& e) { onTouch(e, item); });
  parent.addChild(button);
  items_.push_back(button);
}

void MakeupToolBar::removeItems() {
  for (engine::ButtonPtr& item : items_) Face::removeAndDispose(item);
  items_.clear();
  Face::removeAndDispose(imgBGBar_);
}

void MakeupToolBar::toolReady() {
  page_.guide().start(makeupMainTool_);
  page_.showMask(false);
}

// A colour chosen by a tap; on the strips a touch that became a swipe chooses nothing.
void MakeupToolBar::triggerSub(engine::Event& event, int item) {
  const engine::Touch& touch = static_cast<engine::TouchEvent&>(event).touch();
  if (touch.phase != engine::TouchPhase::Ended) return;
  // Eyeshadow has no strip and so no swipe_ to ask.
  if (makeupMainTool_ != kEyeshadow && !(swipe_ && swipe_->isTap())) return;
  nowsub_ = item;
  SoundLoad::play("press");
  const double r2 = state().ratioY2;
  if (makeupMainTool_ == kEyeshadow) {
    const engine::Point point = eyeshadowPoint(item);
    // The marker is on the page, so ratioY2 is added. An item point of (200, 700) with ratioY2 40
    // puts it at (170, 690).
    imgSelectSub_->setPosition(point.x - 30, point.y - 50 + r2);
    imgSelectSub_->setAlpha(1);
  } else {
    const engine::DisplayObjectPtr& chosen = items_[item - 1];
    const bool cheeks = makeupMainTool_ == kCheeks;
    // Both are children of the strip and the item's y already includes ratioY2, so it is not added
    // again. An item at (300, 50) puts the marker at (300, 60) for cheeks and (280, 20) for lips.
    imgSelectSubInside_->setPosition(chosen->x() - (cheeks ? 0 : 20), chosen->y() + (cheeks ? 10 : -30));
    imgSelectSubInside_->setAlpha(1);
  }
  page_.guide().colourChosen(makeupMainTool_);
  if (makeupMainTool_ != kLips) return;
  // Lipstick is made from the chosen item's own picture, so it waits for the choice and is made
  // anew with each one; the other applicators come in with their tool.
  page_.applicators().makeLipstick(frame(page_.textures().items, itemUpFrame(kLips, page_.character(), item)));
}

void MakeupToolBar::triggerLR(engine::Event& event) {
  // The arrows' listeners outlast each strip, so an event may arrive when there is none.
  if (!swipe_) return;
  if (targetName(event) == "bleft") {
    swipe_->stepLeft();
  } else {
    swipe_->stepRight();
  }
}

void MakeupToolBar::visibleArrow(bool shown) {
  butLeft_->setVisible(shown);
  butRight_->setVisible(shown);
}

void MakeupToolBar::setItemsTouchable(bool touchable) {
  if (makeupMainTool_ != kLenses && makeupMainTool_ != kEyeshadow) return;
  for (const engine::ButtonPtr& item : items_) item->setTouchable(touchable);
}

// Keeps at most one handler on the page: the old one goes before a new one is added, so two tools
// never act on the same touch. paint_ is 0 when there is none, which also keeps a second call from
// removing the same listener again.
void MakeupToolBar::setPaintHandler(PaintHandler handler) {
  if (paint_) page_.removeEventListener(engine::events::kTouch, paint_);
  paint_ = 0;
  if (!handler) return;
  paint_ = page_.addEventListener(engine::events::kTouch, [handler = std::move(handler)](engine::Event& e) {
    handler(static_cast<engine::TouchEvent&>(e).touch());
  });
}

// The load, the handler and the slide can call back into this object or the page, so they are
// ended here. Afterwards triggerLR does nothing and barSliding is false.
void MakeupToolBar::stop() {
  Face::release(page_.textures().stripBackground);
  itemLoad_.cancel();
  setPaintHandler(nullptr);
  swipe_.reset();
  barSlide_.reset();
}

}  // namespace game::makeup
