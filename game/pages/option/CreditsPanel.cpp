/*
 * Builds the credits sheet hidden and fades it with a frame listener placed on the sheet itself.
 * open() and close() first put the controls to sleep, then hand fadeTo() an end value and a signed
 * step; fade_ holds the running listener, so there is one fade at a time. build() must run before
 * either of them, as they use the sheet and its controls directly.
 */
#include "game/pages/option/CreditsPanel.h"

#include "game/core/SharedState.h"
#include "game/core/SoundLoad.h"
#include "game/pages/look/PageParts.h"

namespace game {
namespace {

// Spot i and setting i belong to the same link, so both lists must keep the same order.
constexpr engine::Point kLinkSpots[4] = {{320.2, 152.85}, {193.95, 682.1}, {193.95, 726.8}, {193.95, 771.7}};
// The maker's site, then the three sound-credit sites.
constexpr const char* kLinkSettings[4] = {"makerSiteLink", "soundCreditLink1", "soundCreditLink2",
                                          "soundCreditLink3"};

}  // namespace

void CreditsPanel::build(engine::Container& page, const engine::TextureAtlas& credits,
                         const engine::TexturePtr& backdrop, const std::shared_ptr<engine::TextField>& version) {
  const double ratioY2 = state().ratioY2;
  sprcredits_ = std::make_shared<engine::Container>();
  sprcredits_->setName("sprcredits");
  sprcredits_->addChild(namedImage(backdrop, "bgcredits", {0, -171}));
  sprcredits_->addChild(namedImage(credits.getTexture("prop"), "imgUp2", {0, -ratioY2}));
  auto down = namedImage(credits.getTexture("prop"), "imgDown2", {0, 1024 + ratioY2});
  // The flip makes the picture reach upward from its y, so it mirrors the top piece at the bottom
  // edge.
  down->setScaleY(-1);
  sprcredits_->addChild(down);
  for (int i = 0; i < 4; ++i) {
    links_[i] = namedImage(credits.getTexture("newbut"), "link" + std::to_string(i + 1), kLinkSpots[i]);
    links_[i]->setAlpha(0);
    links_[i]->addEventListener(engine::events::kTouch, [this, i](engine::Event& event) {
      touchLink(static_cast<const engine::TouchEvent&>(event), i);
    });
    sprcredits_->addChild(links_[i]);
  }
  version->setPosition(7.3, 235.2);
  sprcredits_->addChild(version);
  // No listener is added here: the options page recognises this button's trigger by the name
  // "creditback".
  btnback_ = namedButton(credits.getTexture("back"), nullptr, "creditback");
  btnback_->setPosition(8, 8 - ratioY2);
  sprcredits_->addChild(btnback_);
  sprcredits_->setAlpha(0);
  sprcredits_->setTouchable(false);
  page.addChild(sprcredits_);
}

void CreditsPanel::nottouch(bool blockEverything) {
  // The sheet stays touchable in both cases, so touches that miss a sleeping control still end on
  // the sheet.
  sprcredits_->setTouchable(true);
  btnback_->setTouchable(!blockEverything);
  for (const auto& link : links_) link->setTouchable(!blockEverything);
}

void CreditsPanel::open() {
  nottouch(true);
  fadeTo(1, kStep);
}

void CreditsPanel::close() {
  nottouch(true);
  fadeTo(0, -kStep);
}

// Each frame: at the end, stop (the panel's controls wake at full alpha;
// the page gets its touches back at alpha 0); otherwise take one step.
void CreditsPanel::fadeTo(double end, double delta) {
  // Ending the earlier fade first lets a new one take over from the current alpha: closing at
  // about 0.4 goes on to about 0.35.
  stop();
  fade_ = sprcredits_->addEventListener(engine::events::kEnterFrame, [this, end, delta](engine::Event&) {
    if (sprcredits_->alpha() != end) {
      sprcredits_->setAlpha(sprcredits_->alpha() + delta);
      return;
    }
    stop();
    if (end == 1) {
      nottouch(false);
    } else {
      sprcredits_->setTouchable(false);
    }
  });
}

void CreditsPanel::stop() {
  // This test also makes stop() harmless before build(), when the page is removed while still
  // loading and there is no sheet yet.
  if (fade_ == 0) return;
  sprcredits_->removeEventListener(engine::events::kEnterFrame, fade_);
  fade_ = 0;
}

void CreditsPanel::touchLink(const engine::TouchEvent& event, int link) {
  if (!event.touchOn(links_[link].get(), engine::TouchPhase::Began)) return;
  SoundLoad::play("press");
  openSettingAddress(kLinkSettings[link]);
}

}  // namespace game
