/*
 * Puts up a plain coloured sheet with the page's name, plus the few buttons and state changes the
 * title and options pages need. createAsset() builds it at once but reports it ready from a frame
 * listener, and touches on the buttons are passed on as hub events. registerStandInPages() ties
 * the class to the page numbers from kTitle to kOption.
 */
#include "game/pages/standin/StandInPage.h"

#include <array>

#include "engine/display/Quad.h"
#include "engine/input/Touch.h"
#include "engine/text/TextField.h"
#include "game/core/MyShare.h"
#include "game/core/PageFactory.h"
#include "game/core/SharedState.h"

namespace game {
namespace {

// Indexed directly by page number, so just 0 to 7 are valid; a page numbered 8 would need a ninth
// colour.
constexpr std::array<uint32_t, 8> kSheetColours = {0x000000, 0xF6C6D8, 0xC6E2F6, 0xE9D6F6,
                                                   0xF6E6C6, 0xD6F6D0, 0xC6F6F0, 0xE0E0E0};

}  // namespace

StandInPage::StandInPage(int pageNumber) : Face(pageNumber) {}

void StandInPage::createAsset() {
  build();
  // Waiting for a frame event lets createAsset() return before the hub hears that the page is
  // ready.
  readyListener_ = addEventListener(engine::events::kEnterFrame, [this](engine::Event&) { announceReady(); });
}

void StandInPage::build() {
  auto sheet = std::make_shared<engine::Quad>(768, 1024, kSheetColours[pageNumber()]);
  sheet->setName("standin");
  addChild(sheet);
  engine::TextFormat format;
  format.size = 48;
  format.bold = true;
  format.rgb = 0x6A3050;
  auto label = std::make_shared<engine::TextField>(768, 100, pageName(pageNumber()) + " (stand-in)", format);
  label->setY(100);
  label->setTouchable(false);
  addChild(label);
  if (pageNumber() == kTitle) buildTitle();
  if (pageNumber() == kOption) addButton("btnBack", 35, 880, hubevents::kBackFromOption);
}

void StandInPage::buildTitle() {
  const double plusbar = state().titlePlusbar();
  const std::array<std::pair<const char*, engine::Point>, 2> plates = {
      {{"imgFontTivana", {78.25, 779.55 + plusbar}}, {"imgFontZuli", {505.55, 795.3 + plusbar}}}};
  for (const auto& [name, at] : plates) {
    auto plate = std::make_shared<engine::Quad>(184, 62, 0xE5588E);
    plate->setName(name);
    plate->setPosition(at.x, at.y);
    plate->setTouchable(false);
    addChild(plate);
    setMember(name, plate);
  }
  addButton("btnoption", 35, 880 + plusbar, hubevents::kGotoOption);
  // Each character's late is copied into hair[0] before the save, so building the title page
  // changes the stored looks as well as the display.
  for (int character : {1, 2}) state().look(character).hair[0] = state().look(character).late;
  MyShare::saveGame();
}

void StandInPage::addButton(const std::string& name, double x, double y, const std::string& hubEvent) {
  auto button = std::make_shared<engine::Quad>(120, 80, 0x6A3050);
  button->setName(name);
  button->setPosition(x, y);
  // The raw pointer keeps the button from owning itself through its own listener. The event name
  // is copied because the listener outlives this call.
  button->addEventListener(engine::events::kTouch, [this, button = button.get(), hubEvent](engine::Event& event) {
    const auto& touch = static_cast<engine::TouchEvent&>(event);
    if (touch.touchOn(button, engine::TouchPhase::Ended)) dispatchOnMain(hubEvent);
  });
  addChild(button);
}

void StandInPage::announceReady() {
  // Removed first so that readiness is announced once and not on every frame.
  removeEventListener(engine::events::kEnterFrame, readyListener_);
  if (pageNumber() == kTitle && state().firstTime) {
    // Cleared before dispatching, so the next title page reports kLoadingComplete like the other
    // pages.
    state().firstTime = false;
    dispatchOnMain(hubevents::kFirstTitle);
  } else {
    dispatchOnMain(hubevents::kLoadingComplete);
  }
}

void StandInPage::removeAsset() {
  // The page can be removed before its first frame, when this listener is still waiting and would
  // announce a page that is gone.
  removeEventListener(engine::events::kEnterFrame, readyListener_);
  purge(*this);
  if (isStation(pageNumber())) MyShare::saveGame();
}

void registerStandInPages() {
  for (int page = kTitle; page <= kOption; ++page) {
    // The page number is captured by value, so each factory keeps its own number after the loop
    // moves on, and every call makes a new page.
    PageFactory::registerPage(page, [page] { return std::make_shared<StandInPage>(page); });
  }
}

}  // namespace game
