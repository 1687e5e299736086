/*
 * Drives the running game from a test: settings go in as environment variables, presses as taps,
 * and background trips through the lifecycle.
 */
#include "tests/services/ServicesRig.h"

#include "game/services/Settings.h"

namespace servicestest {

void ServicesTest::setSetting(const std::string& name, const std::string& value) {
  environment.set(game::settingVariable(name), value);
}

void ServicesTest::pressOnPage(const std::string& name) {
  // A failed ASSERT leaves only this helper; the calling test runs on.
  ASSERT_TRUE(hub().currentPage());
  const auto button = hub().currentPage()->getChildByName(name);
  ASSERT_TRUE(button) << name;
  const engine::Rect box = button->bounds(nullptr);
  tap(box.x + box.width / 2, box.y + box.height / 2);
}

void ServicesTest::backgroundAndBack() {
  app().lifecycle().deactivate();
  frames(5);
  app().lifecycle().activate();
  frames(1);
}

int ServicesTest::linesWith(const std::string& text) const {
  int found = 0;
  // Adds one for each matching line, even when the text occurs in it twice.
  for (const auto& line : logLines) found += line.find(text) != std::string::npos;
  return found;
}

}  // namespace servicestest
