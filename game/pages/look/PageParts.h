#pragma once
#include <string>

#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/geom/Rect.h"

namespace game {

// Small pieces the pages build from.

// An image with a name, at a place.
engine::ImagePtr namedImage(const engine::TexturePtr& texture, const std::string& name, engine::Point at);
// A button with a name; without a down picture it keeps its up picture when pressed.
engine::ButtonPtr namedButton(const engine::TexturePtr& up, const engine::TexturePtr& down, const std::string& name);
// The name of the button (or other object) an event was sent on; "" for none.
std::string targetName(const engine::Event& event);

// Opens the web address kept in a setting ("makerSiteLink") in the browser;
// an address that is not set gets one log line and opens nothing.
void openSettingAddress(const std::string& settingName);

}  // namespace game
