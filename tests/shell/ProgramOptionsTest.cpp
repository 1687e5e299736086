// The game program's command line.
#include <gtest/gtest.h>

#include "game/shell/ProgramOptions.h"

namespace {

// A command line without the program's name, and what it should give. The sizes aren't looked at
// when good is false, and drawEvery stays 0 when the option isn't given.
struct Line {
  std::vector<const char*> words;
  bool good;
  int width, height;
  int drawEvery = 0;
};

TEST(ProgramOptions, ReadsEveryOptionAndRefusesBadOnes) {
  // No words at all give the default 576 x 768. The size takes a small or a capital x between
  // exactly two numbers, and --draw-every accepts 1 to 1000000, with both ends and their outer
  // neighbours tried.
  const Line lines[] = {
      {{}, true, 576, 768},
      {{"--size", "768x1366"}, true, 768, 1366},
      {{"--size", "1536X2048", "--assets", "pack", "--data-dir", "/tmp/d", "--script", "s.txt"}, true, 1536, 2048},
      {{"--size", "768"}, false, 0, 0},
      {{"--size", "768x1024x3"}, false, 0, 0},
      {{"--size", "-768x1024"}, false, 0, 0},
      {{"--size"}, false, 0, 0},
      {{"--assets"}, false, 0, 0},
      {{"--fullscreen"}, false, 0, 0},
      {{"--script", "s.txt", "--draw-every", "4"}, true, 576, 768, 4},
      {{"--draw-every", "1000000"}, true, 576, 768, 1000000},
      {{"--draw-every", "0"}, false, 0, 0},
      {{"--draw-every", "1000001"}, false, 0, 0},
      {{"--draw-every", "4x"}, false, 0, 0},
      {{"--draw-every"}, false, 0, 0},
  };
  for (const Line& line : lines) {
    // The parser is given argv as main gets it, so the program's name takes the first place.
    std::vector<const char*> argv = {"tivana-rudod"};
    argv.insert(argv.end(), line.words.begin(), line.words.end());
    std::string error;
    const auto options = game::parseProgramOptions(static_cast<int>(argv.size()), argv.data(), error);
    ASSERT_EQ(options.has_value(), line.good) << (line.words.empty() ? "" : line.words.back());
    if (!options) {
      // A refused line must also say why.
      EXPECT_FALSE(error.empty());
      continue;
    }
    EXPECT_EQ(options->screenWidth, line.width);
    EXPECT_EQ(options->screenHeight, line.height);
    EXPECT_EQ(options->drawEvery, line.drawEvery);
  }
}

// The list is written by hand, so a new option has to be added here to be checked.
TEST(ProgramOptions, HelpListsEveryOption) {
  const char* argv[] = {"tivana-rudod", "--help"};
  std::string error;
  EXPECT_TRUE(game::parseProgramOptions(2, argv, error)->help);
  for (const char* option : {"--size", "--assets", "--data-dir", "--script", "--draw-every", "--help"}) {
    EXPECT_NE(game::programUsage().find(option), std::string::npos) << option;
  }
}

}  // namespace
