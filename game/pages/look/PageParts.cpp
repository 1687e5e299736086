/*
 * Short helpers that make named pictures and buttons, read the name back from an event, and open a
 * web address taken from the settings.
 */
#include "game/pages/look/PageParts.h"

#include "engine/core/Log.h"
#include "engine/runtime/WebAddress.h"
#include "game/services/Settings.h"

namespace game {

engine::ImagePtr namedImage(const engine::TexturePtr& texture, const std::string& name, engine::Point at) {
  auto image = std::make_shared<engine::Image>(texture);
  image->setName(name);
  image->setPosition(at.x, at.y);
  return image;
}

engine::ButtonPtr namedButton(const engine::TexturePtr& up, const engine::TexturePtr& down, const std::string& name) {
  auto button = std::make_shared<engine::Button>(up, down);
  button->setName(name);
  return button;
}

std::string targetName(const engine::Event& event) {
  // The cast gives null for a missing target as well as for one that is no display object, so both
  // end as an empty name.
  const auto* object = dynamic_cast<const engine::DisplayObject*>(event.target());
  return object ? object->name() : "";
}

void openSettingAddress(const std::string& settingName) {
  const std::optional<std::string> address = setting(settingName);
  if (!address) {
    engine::logLine("no web address set for \"" + settingName + "\" (" + settingVariable(settingName) + ")");
    return;
  }
  engine::openWebAddress(*address);
}

}  // namespace game
