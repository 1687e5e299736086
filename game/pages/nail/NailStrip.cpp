/*
 * Fills a clipped window with one tool page's row of item buttons and keeps a marker over the
 * picked one. load() makes an empty strip and starts the chain: step 1 turns the page's picture
 * into the atlas, and the next step runs build(), which adds the buttons, sets up swiping and
 * calls the ready callback. The page number and callbacks wait in members because a chain step
 * receives just its number. clear() empties the display, while release() frees the textures.
 */
#include "game/pages/nail/NailStrip.h"

#include "game/core/Face.h"
#include "game/pages/look/PageParts.h"
#include "game/pages/nail/NailLayout.h"

namespace game::nail {
namespace {
// The background bitmap is made at a tenth of its size and scaled back up, so a listed width of
// 1234 needs a bitmap 123 wide.
constexpr double kBackgroundScale = 10;
constexpr double kMarkerDx = -20, kMarkerDy = -40;
}  // namespace

NailStrip::NailStrip(engine::ButtonPtr left, engine::ButtonPtr right, engine::TexturePtr marker, double ratioY2)
    : ratioY2_(ratioY2),
      left_(std::move(left)),
      right_(std::move(right)),
      window_(std::make_shared<engine::ClipContainer>(
          engine::Rect{0, 0, StripTable::kWindowWidth, kWindowHeight + ratioY2})),
      chain_([this](int step) {
        if (step == 1) {
          chain_.load(file(loading_), [this](engine::Bitmap& bitmap) {
            // The old atlas is freed here, once the new bitmap has arrived, so a cancelled load
            // leaves it in place.
            Face::release(atlas_);
            atlas_ = LoadChain::atlas(bitmap, LoadChain::descriptionName(file(loading_)));
          });
          return;
        }
        build(loading_, onItem_);
      }) {
  holder_->setName("sprBar");
  holder_->setPosition(kHolderX, kHolderY);
  window_->setName("sprMask");
  holder_->addChild(window_);
  marker_ = std::make_shared<engine::Image>(std::move(marker));
  marker_->setName("imgSelectSub");
  marker_->setRotation(kMarkerTurn);
  marker_->setTouchable(false);
  marker_->setAlpha(0);
}

NailStrip::~NailStrip() = default;

std::string NailStrip::file(int page) { return "assetNail/nailTool" + std::to_string(page) + ".png"; }

// items_ is not emptied here, so clear() must run between pages; otherwise a shorter page would
// keep the longer one's last buttons reachable through item().
void NailStrip::load(int page, ItemTouch onItem, std::function<void()> ready) {
  swipe_.reset();
  if (strip_) strip_->removeFromParent(true);
  strip_ = std::make_shared<engine::Container>();
  strip_->setName("sprTool");
  loading_ = page;
  onItem_ = std::move(onItem);
  ready_ = std::move(ready);
  chain_.start();
}

void NailStrip::build(int page, const ItemTouch& onItem) {
  const StripTable& table = stripTable(page);
  Face::release(backgroundTexture_);
  const int bitmapWidth = table.listedWidth / static_cast<int>(kBackgroundScale);
  backgroundTexture_ =
      engine::Texture::fromBitmap(engine::Bitmap(bitmapWidth, static_cast<int>(kStripBackgroundHeight / kBackgroundScale)));
  background_ = namedImage(backgroundTexture_, "imgBGBar", {0, ratioY2_});
  background_->setScale(kBackgroundScale);
  // Order of adding is the stacking order: background beneath, then the buttons, then the marker
  // on top.
  strip_->addChild(background_);
  for (int slot = 0; slot < table.items; ++slot) addItem(page, slot, onItem);
  marker_->setAlpha(0);
  strip_->addChild(marker_);
  window_->addChild(strip_);
  left_->setVisible(false);
  right_->setVisible(page != kLength);
  if (page != kLength) {
    swipe_ = std::make_unique<SwipeStrip>(
        SwipeStrip::Metrics{table.pitch, table.arrowLimit(), table.dragBound(), 10.0}, window_, strip_);
    swipe_->setArrows(left_, right_);
    swipe_->listen();
  }
  // Calling a copy keeps the callback alive if it starts another load(), which would overwrite
  // ready_.
  if (auto ready = ready_) ready();
}

void NailStrip::addItem(int page, int slot, const ItemTouch& onItem) {
  const StripTable& table = stripTable(page);
  // The slot decides the place and the item number decides the pictures, name and index: item 4
  // uses nailtoola4 and nailtoolb4 and is named btnsub5.
  const int item = table.itemOfSlot(slot);
  const std::string k = std::to_string(item);
  auto button = namedButton(atlas_->getTexture("nailtoola" + k), atlas_->getTexture("nailtoolb" + k),
                            "btnsub" + std::to_string(item + 1));
  button->setPosition(table.firstX + table.pitch * slot, table.y + ratioY2_);
  // The listener holds a raw pointer because a shared one would make the button own itself and
  // never be freed.
  button->addEventListener(engine::events::kTouch, [this, item, onItem, raw = button.get()](engine::Event& event) {
    if (auto touch = static_cast<engine::TouchEvent&>(event).touchOn(raw)) onItem(item, *touch);
  });
  strip_->addChild(button);
  // Slots need not come in item order, so growing the list can leave null entries until their
  // slots are added.
  if (static_cast<int>(items_.size()) <= item) items_.resize(item + 1);
  items_[item] = button;
}

engine::Button* NailStrip::item(int item) const {
  return item >= 0 && item < static_cast<int>(items_.size()) ? items_[item].get() : nullptr;
}

void NailStrip::mark(int item) {
  const engine::Button* button = this->item(item);
  if (!button) return;
  // Marker and button share the strip as parent, so the button's coordinates fit directly and the
  // marker scrolls along.
  marker_->setPosition(button->x() + kMarkerDx, button->y() + kMarkerDy);
  marker_->setAlpha(1);
}

void NailStrip::clear() {
  swipe_.reset();
  for (auto& button : items_) {
    if (button) button->removeFromParent(true);
  }
  items_.clear();
  // The marker is just detached, since build() puts the same object into the next strip.
  marker_->removeFromParent();
  if (background_) background_->removeFromParent(true);
  background_.reset();
}

void NailStrip::release() {
  // Cancelling comes first so that no late step can fill the atlas again after it is freed.
  chain_.cancel();
  swipe_.reset();
  Face::release(atlas_);
  Face::release(backgroundTexture_);
}

}  // namespace game::nail
