// Settings come from the environment or the settings file, never from the source.
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "game/services/Settings.h"
#include "tests/support/game/HubFixture.h"

namespace {

class Settings : public hubtest::HubTest {
 protected:
  // setenv() changes the whole process, so a variable left behind would reach later tests run in
  // it. Unsetting one that was not set does no harm.
  void TearDown() override {
    unsetenv("TIVANA_STORE_LINK");
    unsetenv("TIVANA_SETTINGS");
    HubTest::TearDown();
  }
  void writeFile(const std::string& text) {
    std::filesystem::create_directories(dataFolder);
    std::ofstream(dataFolder + "/settings.json") << text;
  }
};

TEST_F(Settings, TheEnvironmentWinsOverTheFileAndAMissingSettingIsNothing) {
  // Each capital starts a new word: facebookAppId becomes FACEBOOK_APP_ID behind the TIVANA_
  // prefix.
  EXPECT_EQ(game::settingVariable("facebookAppId"), "TIVANA_FACEBOOK_APP_ID");
  EXPECT_EQ(game::setting("storeLink"), std::nullopt);
  // The number 5 is not text, so websiteLink counts as missing.
  writeFile(R"({"storeLink": "https://store.example/tivana", "websiteLink": 5})");
  EXPECT_EQ(game::setting("storeLink"), "https://store.example/tivana");
  EXPECT_EQ(game::setting("websiteLink"), std::nullopt);
  // Takes effect at the next call: the value read from the file a moment ago is not kept.
  setenv("TIVANA_STORE_LINK", "https://elsewhere.example", 1);
  EXPECT_EQ(game::setting("storeLink"), "https://elsewhere.example");
}

TEST_F(Settings, ANamedFileIsReadAndADamagedOneIsIgnoredWithOneLine) {
  const std::string named = dataFolder + "/mine.json";
  std::filesystem::create_directories(dataFolder);
  std::ofstream(named) << R"({"analyticsProperty": "secret-property"})";
  setenv("TIVANA_SETTINGS", named.c_str(), 1);
  EXPECT_EQ(game::setting("analyticsProperty"), "secret-property");
  // Opening the file again empties it first, so only the damaged text is left.
  std::ofstream(named) << "{not json";
  EXPECT_EQ(game::setting("analyticsProperty"), std::nullopt);
  // The log was not cleared, so the good read before logged nothing.
  ASSERT_EQ(logLines.size(), 1u);
  EXPECT_EQ(logLines[0].find("secret"), std::string::npos);
}

}  // namespace
