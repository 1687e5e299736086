#pragma once
#include <string>

namespace engine {

// The folder that holds the running program, without a trailing slash.
std::string executableFolder();
// The user's home folder ($HOME), empty when it is not known.
std::string homeFolder();
// The user's data folder: $XDG_DATA_HOME, else ~/.local/share.
std::string userDataFolder();
// The user's pictures folder: $XDG_PICTURES_DIR, else the PICTURES entry of
// the user-dirs.dirs file in the configuration folder, else ~/Pictures;
// empty when none of them is known.
std::string userPicturesFolder();

// Creates a folder and its missing parents. True when the folder exists afterwards.
bool makeFolders(const std::string& path);

// The value of an environment variable, empty when it is unset.
std::string environmentValue(const char* name);

}  // namespace engine
