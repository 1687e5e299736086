/*
 * Slides the page's name in, holds it and slides it out, as a chain of callbacks: the end of the
 * first slide starts the hold timer, the timer calls godown(), and the end of that slide removes
 * the caption. makeTimer() has to run before createLabel(), because the first slide's end uses the
 * timer. removeCaption() breaks the chain wherever it stands.
 */
#include "game/hub/Caption.h"

#include <array>

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "game/core/Asset.h"
#include "game/core/SharedState.h"

namespace game {
namespace {

// Stage units per frame: from -100 to 0 in steps of 5 takes 20 frames.
constexpr double kStep = 5;
constexpr double kTop = -100;

struct CaptionText {
  const char* thai;
  const char* english;
};
// Pages 2 to 6.
constexpr std::array<CaptionText, 5> kTexts = {{{"ตัดแต่งทรงผม", "Hairdressing"},
                                                {"ย้อมสีผม", "Hair dye"},
                                                {"แต่งหน้า", "Make Up"},
                                                {"ทำเล็บ", "Manicure"},
                                                {"ท่องเที่ยว", "Travel"}}};

std::shared_ptr<engine::TextField> captionField(int page) {
  const bool thai = state().mainlng == "th";
  // The table starts at kHair, so page 4 reads entry 2, "Make Up". createLabel() has already
  // turned away pages outside the table.
  const CaptionText& text = kTexts[page - kHair];
  engine::TextFormat format;
  format.font = Asset::kBoldFontName;
  format.size = 60;
  format.bold = true;
  format.rgb = 0xE5588E;
  format.vAlign = engine::VAlign::Center;
  auto field = std::make_shared<engine::TextField>(302, 83, thai ? text.thai : text.english, format);
  field->setGlow(engine::GlowFilter{0xFFF6D9, 3, 3});
  field->setPosition(25, thai ? 2 : -3);
  field->setName("txtLabel");
  return field;
}

}  // namespace

void Caption::makeTimer() { timerLabel_ = std::make_unique<engine::Timer>(2500, 1); }

void Caption::createLabel(int page) {
  if (page < kHair || page > kTravel) return;
  auto caption = std::make_shared<engine::Container>();
  caption->setPosition(208, kTop);
  caption->setTouchable(false);
  if (const auto& atlas = state().texturetitleAsset; atlas && atlas->getTexture("label")) {
    caption->addChild(std::make_shared<engine::Image>(atlas->getTexture("label")));
  }
  caption->addChild(captionField(page));
  caption->setName("sprLabel");
  // Directly below the menu's veil, so the menu and whatever lies above it cover the caption.
  const auto button = hub_.getChildByName("btnmenu1");
  // Without the menu button there is nothing to go under, and the caption goes on top of the hub's
  // other children.
  hub_.addChildAt(caption, button ? hub_.getChildIndex(button.get()) - 1 : hub_.numChildren());
  sprLabel_ = caption;
  frames_.everyFrame(
      "labeldown",
      [caption] {
        caption->setY(caption->y() + kStep);
        return caption->y() >= 0;
      },
      [this] { FrameSteps::after(*timerLabel_, [this] { godown(); }); });
}

void Caption::godown() {
  // The step keeps its own pointer to the caption, so it does not depend on sprLabel_ while it
  // runs.
  auto caption = sprLabel_;
  frames_.everyFrame(
      "labelup",
      [caption] {
        caption->setY(caption->y() - kStep);
        return caption->y() <= kTop;
      },
      [this] { removeCaption(); });
}

void Caption::removeCaption() {
  // The timer is null after cancel(), and the teardown calls this after that.
  if (timerLabel_) timerLabel_->stop();
  frames_.stopAll();
  Face::removeAndDispose(sprLabel_);
}

void Caption::cancel() {
  // The caption itself stays on the hub; removeCaption() takes it off. The timer is destroyed, so
  // makeTimer() must run before the next caption.
  timerLabel_.reset();
  frames_.stopAll();
}

}  // namespace game
