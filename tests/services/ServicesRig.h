#pragma once
#include <string>

#include "tests/support/game/HubFixture.h"
#include "tests/services/FakeServices.h"
#include "tests/support/ScopedEnvironment.h"

namespace servicestest {

// The whole game on the virtual clock (the hub's fixture) with the fake
// services put in before the application is made, and settings set through
// the environment for one test.
class ServicesTest : public hubtest::HubTest {
 protected:
  // Sets a setting by name ("storeLink") for this test.
  void setSetting(const std::string& name, const std::string& value);
  // Taps the middle of the shown page's child `name`.
  void pressOnPage(const std::string& name);
  // A trip to the background and back.
  void backgroundAndBack();
  // Lines logged so far that hold `text`.
  int linesWith(const std::string& text) const;

  InstalledFakes fakes;
  testkit::ScopedEnvironment environment;
};

}  // namespace servicestest
