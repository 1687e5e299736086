#pragma once
#include <string>
#include <vector>

// What the game asks of the art pack: every atlas description with its
// picture and the frames the pages look up, every plain picture it loads and
// every sound it plays. Written from the game's needs, not from the generator,
// so that the tests catch a pack that drifts away from them.
namespace arttest {

struct ClipNeed {
  std::string prefix;
  int minFrames;
  int exactFrames = 0;  // 0 = any number from minFrames up
};

struct DescriptionNeed {
  std::string name;
  std::string picture;  // relative to the pack folder
  double scale = 1;
  std::vector<std::string> frames;
  std::vector<ClipNeed> clips;
};

std::vector<DescriptionNeed> requiredDescriptions();
std::vector<std::string> requiredPlainPictures();
std::vector<std::string> requiredSounds();  // names without folder and ".mp3"

// The pack folder the build draws into.
std::string packPath(const std::string& relative);
// The build's data folder beside it (descriptions as files, built-in pictures).
std::string dataPath(const std::string& relative);

}  // namespace arttest
