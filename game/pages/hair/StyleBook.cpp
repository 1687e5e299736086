/*
 * Builds the book's sprite on the first opening, slides it over the hub with a tween and turns
 * touches into style numbers for the page's hooks. Opening fills in the current page and starts
 * the drop; touches count only once the drop has ended. Closing runs the other way: the sprite
 * stops taking touches, rises, and gives up its recipe numbers at the top. The sprite itself stays
 * on the hub between openings, and the page number lives in the shared state, which page turns
 * write and every redraw reads.
 */
#include "game/pages/hair/StyleBook.h"

#include "engine/display/Quad.h"
#include "engine/display/Touch.h"
#include "game/core/Face.h"
#include "game/core/SharedState.h"
#include "game/core/SoundLoad.h"
#include "game/layout/StyleBookPlaces.h"
#include "game/pages/hair/BookNumber.h"
#include "game/pages/look/LookFrames.h"
#include "game/pages/look/PageParts.h"

namespace game::hair {
namespace {

constexpr double kPictureFps = 30;
using layout::kChoiceLeft, layout::kChoiceRight, layout::kUpperTop, layout::kUpperBottom, layout::kLowerTop,
    layout::kLowerBottom, layout::kNumberPoints, layout::kLowerNumberDrop;

bool between(double value, double low, double high) { return value >= low && value <= high; }

// Pads to two digits: 7 gives "mn07", 12 gives "mn12".
std::string numberName(int n) { return (n < 10 ? "mn0" : "mn") + std::to_string(n); }

}  // namespace

StyleBook::StyleBook(engine::Container& hub, engine::TextureAtlasPtr pageAtlas, engine::TextureAtlasPtr bookAtlas,
                     Hooks hooks)
    : hub_(hub), pageAtlas_(std::move(pageAtlas)), bookAtlas_(std::move(bookAtlas)), hooks_(std::move(hooks)) {}

StyleBook::~StyleBook() { remove(); }

void StyleBook::open(bool guided) {
  guided_ = guided;
  if (!sprite_) {
    build();
  } else {
    upperStyle_->setTouchable(true);
    lowerStyle_->setTouchable(true);
  }
  // Needed on a reopening too, because the last rise took the numbers away.
  showPage();
  sprite_->setY(kUpY);
  // Stays untouchable during the drop; whendown() turns touches on again.
  sprite_->setTouchable(false);
  SoundLoad::play("pressmenu");
  moveTo(0, [this] { whendown(); });
}

void StyleBook::build() {
  sprite_ = std::make_shared<engine::Container>();
  sprite_->setName("spriteFashion");
  // Added first, so it lies behind the book's pictures and buttons.
  auto catcher = std::make_shared<engine::Quad>(768, 909 + state().ratioY2, 0x000000);
  catcher->setName("fashionMask");
  catcher->setAlpha(0);
  sprite_->addChild(catcher);
  sprite_->addChild(namedImage(look::lookFrame(pageAtlas_.get(), "fashionBook"), "fashionBG", layout::kBookAt));
  close_ = addButton("butclose1", "butclose2", "btnClose", {625, 4}, pageAtlas_);
  left_ = addButton("theArrowL1", "theArrowL2", "btnLeft", {76.45, 330.5}, pageAtlas_);
  right_ = addButton("theArrowR1", "theArrowR2", "btnRight", {625.05, 330.5}, pageAtlas_);
  upperStyle_ = addButton("btnHair1", "btnHair2", "btnUpperStyle", layout::kUpperStyleAt, bookAtlas_);
  lowerStyle_ = addButton("btnHair1", "btnHair2", "btnLowerStyle", layout::kLowerStyleAt, bookAtlas_);
  for (auto [picture, name, y] : {std::tuple{&upperPicture_, "upperStyle", 91.1}, {&lowerPicture_, "lowerStyle", 435.1}}) {
    *picture = look::placed(
        std::make_shared<MyMovie>(look::lookClipFrames(bookAtlas_.get(), "fashion"), kPictureFps, false), name,
        {280.45, y}, 1);
    (*picture)->setTouchable(false);
    sprite_->addChild(*picture);
  }
  // The two style buttons get no handler here: touchGetFashion() picks a style from the touch's
  // position instead.
  for (const engine::ButtonPtr& button : {close_, left_, right_}) {
    button->addEventListener(engine::events::kTriggered, [this](engine::Event& event) { triggerFashion(event); });
  }
  hub_.addChild(sprite_);
}

engine::ButtonPtr StyleBook::addButton(const char* up, const char* down, const char* name, engine::Point at,
                                       const engine::TextureAtlasPtr& atlas) {
  auto button = namedButton(look::lookFrame(atlas.get(), up), look::lookFrame(atlas.get(), down), name);
  button->setPosition(at.x, at.y);
  sprite_->addChild(button);
  return button;
}

void StyleBook::showPage() {
  const int page = state().fashionPage;
  renewNumbers();
  // Styles count from 1 and frames from 0: page 3 shows style 5 above, frame 4, and style 6 below,
  // frame 5.
  upperPicture_->setCurrentFrame(bookStyle(page, BookSlot::Upper) - 1);
  lowerPicture_->setCurrentFrame(bookStyle(page, BookSlot::Lower) - 1);
  left_->setVisible(page > 1);
  right_->setVisible(page < kBookPages);
}

// The upper recipe fills entries 0..5 and the lower one 6..11, with names one higher: the lower
// recipe's third count goes to entry 8 as "mn09". The old numbers must go first, since their
// entries are overwritten.
void StyleBook::renewNumbers() {
  removeNumbers();
  const int page = state().fashionPage;
  for (const BookSlot slot : {BookSlot::Upper, BookSlot::Lower}) {
    const Recipe& recipe = bookRecipe(page, slot);
    const int first = slot == BookSlot::Upper ? 0 : 6;
    const double drop = slot == BookSlot::Upper ? 0 : kLowerNumberDrop;
    for (size_t i = 0; i < kNumberPoints.size(); ++i) {
      const engine::Point point{kNumberPoints[i].x, kNumberPoints[i].y + drop};
      numbers_[first + i] = createNumber(bookAtlas_.get(), numberName(first + static_cast<int>(i) + 1), point,
                                         recipe[i], *sprite_);
    }
  }
}

void StyleBook::removeNumbers() {
  for (MyMoviePtr& number : numbers_) Face::removeAndDispose(number);
}

void StyleBook::whendown() {
  down_ = true;
  lockGuideButtons(guided_);
  if (hooks_.down) hooks_.down();
  sprite_->setTouchable(true);
  // The sprite outlives a rise, so the listener is added once; a second one would handle each
  // touch twice.
  if (!touchListener_) {
    touchListener_ =
        sprite_->addEventListener(engine::events::kTouch, [this](engine::Event& event) { touchGetFashion(event); });
  }
}

void StyleBook::lockGuideButtons(bool locked) {
  for (const engine::ButtonPtr& button : {close_, left_, right_}) button->setTouchable(!locked);
}

void StyleBook::rise() {
  // Cleared before the tween starts, so a touch ending during the rise chooses nothing.
  down_ = false;
  sprite_->setTouchable(false);
  SoundLoad::play("pressmenu");
  moveTo(kUpY, [this] { whenup(); });
}

void StyleBook::whenup() {
  removeNumbers();
  sprite_->setTouchable(false);
  if (hooks_.up) hooks_.up();
}

void StyleBook::moveTo(double y, std::function<void()> done) {
  tween_ = std::make_unique<engine::Tween>(kMoveSeconds);
  // The tween works on a bare pointer, so it must be cancelled before the sprite is released, as
  // remove() does.
  engine::Container* sprite = sprite_.get();
  tween_->animate([sprite] { return sprite->y(); }, [sprite](double value) { sprite->setY(value); }, y);
  tween_->onComplete(std::move(done));
  tween_->start();
}

void StyleBook::triggerFashion(engine::Event& event) {
  const std::string name = targetName(event);
  if (name == "btnClose") {
    // Runs while isDown() is still true; rise() clears it.
    if (hooks_.closing) hooks_.closing();
    rise();
    return;
  }
  SoundLoad::play("press");
  turn(name == "btnLeft" ? -1 : 1);
}

void StyleBook::turn(int by) {
  const int page = state().fashionPage + by;
  if (page < 1 || page > kBookPages) return;
  state().fashionPage = page;
  showPage();
}

// The start of a touch is tested only across the page; the row is decided where the touch ends.
// One that starts at y 100 and ends at y 500 therefore picks the lower style. Ending between the
// rows picks nothing and uses up the touch.
void StyleBook::touchGetFashion(engine::Event& event) {
  const engine::Touch& touch = static_cast<engine::TouchEvent&>(event).touch();
  const engine::Point at = touch.location(hub_);
  if (touch.phase == engine::TouchPhase::Began) {
    armed_ = between(at.x, kChoiceLeft, kChoiceRight);
    return;
  }
  if (touch.phase != engine::TouchPhase::Ended || !armed_ || !down_) return;
  armed_ = false;
  if (!between(at.x, kChoiceLeft, kChoiceRight)) return;
  const int page = state().fashionPage;
  if (between(at.y, kUpperTop, kUpperBottom)) {
    // The first guided choice frees the buttons and ends the guided mode before the hook runs, so
    // the lower style can be chosen from then on.
    if (guided_) lockGuideButtons(false);
    guided_ = false;
    if (hooks_.chosen) hooks_.chosen(bookStyle(page, BookSlot::Upper), BookSlot::Upper);
  } else if (between(at.y, kLowerTop, kLowerBottom) && !guided_) {
    if (hooks_.chosen) hooks_.chosen(bookStyle(page, BookSlot::Lower), BookSlot::Lower);
  }
}

// Can run again after an earlier call, as the destructor may do: without a sprite it stops after
// the tween.
void StyleBook::remove() {
  if (tween_) tween_->cancel();
  tween_.reset();
  if (!sprite_) return;
  removeNumbers();
  Face::purge(*sprite_);
  sprite_->removeFromParent(true);
  sprite_.reset();
  close_ = left_ = right_ = upperStyle_ = lowerStyle_ = nullptr;
  upperPicture_ = lowerPicture_ = nullptr;
  down_ = false;
}

}  // namespace game::hair
