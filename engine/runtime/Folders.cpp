/*
 * Finds the user's and the program's folders from environment variables, /proc and the
 * user-dirs.dirs file, and creates folders on request. Nothing is cached, so each call looks
 * again. An empty string stands for "not known" and sends a lookup on to its next choice, so a
 * variable set to nothing acts like an unset one.
 */
#include "engine/runtime/Folders.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace engine {
namespace {

// The value of `key` in a user-dirs.dirs file: KEY="$HOME/Pictures", with
// $HOME expanded. Empty when the line is absent or the file unreadable.
std::string userDirsEntry(const std::string& file, const std::string& key) {
  std::ifstream in(file);
  std::string line;
  const std::string prefix = key + "=\"";
  while (std::getline(in, line)) {
    // The size test drops a line that ends right after its opening quote: that quote would also
    // pass as the closing one, and the length below would wrap around.
    if (line.rfind(prefix, 0) != 0 || line.size() < prefix.size() + 1 || line.back() != '"') continue;
    std::string value = line.substr(prefix.size(), line.size() - prefix.size() - 1);
    // With HOME at "/u", "$HOME/Pictures" loses its first 5 characters and becomes "/u/Pictures".
    if (value.rfind("$HOME", 0) == 0) value = homeFolder() + value.substr(5);
    return value;
  }
  return {};
}

std::string userConfigFolder() {
  const std::string configured = environmentValue("XDG_CONFIG_HOME");
  return configured.empty() ? homeFolder() + "/.config" : configured;
}

}  // namespace

std::string environmentValue(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::string executableFolder() {
  std::error_code error;
  const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return ".";
  return program.parent_path().string();
}

std::string homeFolder() { return environmentValue("HOME"); }

std::string userDataFolder() {
  const std::string configured = environmentValue("XDG_DATA_HOME");
  return configured.empty() ? homeFolder() + "/.local/share" : configured;
}

std::string userPicturesFolder() {
  std::string folder = environmentValue("XDG_PICTURES_DIR");
  if (folder.empty()) folder = userDirsEntry(userConfigFolder() + "/user-dirs.dirs", "XDG_PICTURES_DIR");
  // Without a home folder the default would be "/Pictures" at the root of the disk, so the result
  // stays empty.
  if (folder.empty() && !homeFolder().empty()) folder = homeFolder() + "/Pictures";
  return folder;
}

bool makeFolders(const std::string& path) {
  std::error_code error;
  std::filesystem::create_directories(path, error);
  // create_directories returns false for a folder that already exists, so the answer comes from
  // looking at the path afterwards.
  return std::filesystem::is_directory(path, error);
}

}  // namespace engine
