/*
 * Gives pages their shared mechanics: reporting a page view at construction, finding the hub on
 * joining the stage, tinting, freeing textures and taking display trees down. The listener set in
 * the constructor runs addStage, which stores the parent as main_ before createAsset runs, so page
 * code can send hub events from its first load step on. At the end purge empties the tree, while
 * dispose drops the named members, which hold shared references of their own.
 */
#include "game/core/Face.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/display/Button.h"
#include "engine/display/MovieClip.h"
#include "game/core/PageViews.h"
#include "game/core/SharedState.h"

namespace game {
namespace {

// Both tables are indexed by the page number itself, with slot 0 as filler, so isPage must be
// checked before either is read.
constexpr std::array<const char*, 8> kPageNames = {"", "Title", "Hair", "HairColor", "Makeup",
                                                   "Nail", "Travel", "Option"};
constexpr std::array<const char*, 8> kPageViews = {"", "/title", "/Hair", "/Color", "/Makeup",
                                                   "/Nail", "/Travel", "/Option"};

bool isPage(int pageNumber) { return pageNumber >= 1 && pageNumber <= 7; }

// Offsets A, R, G, B of the colour table; every multiplier is 1.
constexpr std::array<std::array<double, 4>, 9> kColourOffsets = {{
    {0, 0, 0, 0},
    {0, 120, 90, 40},
    {0, 80, -50, 0},
    {0, 25, -41, -87},
    {0, -80, -80, -80},
    {0, 100, 10, -100},
    {0, 20, -20, 120},
    {255, 255, 255, 255},
    {0, -60, -60, -60},
}};

void dropListenersBeforeDisposal(engine::DisplayObject& child) {
  if (auto* button = dynamic_cast<engine::Button*>(&child)) {
    button->removeEventListeners(engine::events::kTriggered);
    button->removeEventListeners(engine::events::kTouch);
  } else if (auto* clip = dynamic_cast<engine::MovieClip*>(&child)) {
    clip->removeEventListeners(engine::events::kTouch);
    clip->removeEventListeners(engine::events::kComplete);
    clip->leaveClock();
  } else if (dynamic_cast<engine::Image*>(&child)) {
    child.removeEventListeners(engine::events::kTouch);
  }
  child.removeEventListeners(engine::events::kEnterFrame);
}

}  // namespace

Face::Face(int pageNumber) : pageNumber_(pageNumber) {
  if (isPage(pageNumber) && state().conGoogle) reportPageView(kPageViews[pageNumber]);
  addEventListener(engine::events::kAddedToStage, [this](engine::Event& event) {
    // Only the page's own arrival counts: an event that reaches this listener with another object
    // as its target must not start the load chain.
    if (event.target() == this) addStage();
  });
}

Face::~Face() = default;

std::string Face::pageName(int pageNumber) { return isPage(pageNumber) ? kPageNames[pageNumber] : ""; }

void Face::dispatchOnMain(const std::string& type) {
  if (main_) main_->dispatchEventWith(type);
}

void Face::addStage() {
  // A parent that is not a Face leaves main_ null, and dispatchOnMain then does nothing.
  main_ = dynamic_cast<Face*>(parent());
  createAsset();
}

void Face::removeAsset() { purge(*this); }

engine::ColorTransform Face::ctrans(int row) {
  if (row < 0 || row >= static_cast<int>(kColourOffsets.size())) {
    engine::logLine("colour table: no row " + std::to_string(row) + "; leaving the colours as they are");
    return {};
  }
  const auto& offsets = kColourOffsets[row];
  // Row 2, for example, adds 80 to red, takes 50 from green and leaves alpha and blue alone.
  return {1, 1, 1, 1, offsets[0], offsets[1], offsets[2], offsets[3]};
}

void Face::delt(const engine::TexturePtr& texture) {
  if (texture) texture->dispose();
}

void Face::delta(const engine::TextureAtlasPtr& atlas) {
  if (atlas) atlas->dispose();
}

void Face::release(engine::TexturePtr& texture) {
  delt(texture);
  texture.reset();
}

void Face::release(engine::TextureAtlasPtr& atlas) {
  delta(atlas);
  atlas.reset();
}

void Face::purge(engine::Container& container) {
  while (container.numChildren() > 0) {
    // The shared pointer keeps the child alive after removeChild, so dispose below still has an
    // object to work on. Index 0 is read afresh each round, as removal shifts the others down.
    const engine::DisplayObjectPtr child = container.getChildAt(0);
    auto* nested = dynamic_cast<engine::Container*>(child.get());
    if (nested) purge(*nested);
    dropListenersBeforeDisposal(*child);
    container.removeChild(child.get());
    child->dispose();
  }
}

void Face::setMember(const std::string& name, engine::DisplayObjectPtr object) {
  members_[name] = std::move(object);
}

engine::DisplayObjectPtr Face::member(const std::string& name) const {
  const auto found = members_.find(name);
  return found == members_.end() ? nullptr : found->second;
}

void Face::removeMember(const std::string& name) { members_.erase(name); }

void Face::dispose() {
  members_.clear();
  engine::Container::dispose();
}

}  // namespace game
