#include "tests/reliability/DamagedPack.h"

#include <filesystem>
#include <fstream>

#include "tests/reliability/GameProgram.h"

namespace reliability {
namespace {

namespace fs = std::filesystem;

// Makes `into` hold links to everything in `from`, but a real folder for the
// first part of `path` and so on down, where the last part is left to the caller.
void linkAllBut(const fs::path& from, const fs::path& into, const fs::path& path) {
  fs::create_directories(into);
  const std::string first = path.begin()->string();
  for (const auto& entry : fs::directory_iterator(from)) {
    const std::string name = entry.path().filename().string();
    if (name != first) fs::create_symlink(entry.path(), into / name);
  }
  const fs::path rest = path.lexically_relative(first);
  if (rest != ".") linkAllBut(from / first, into / first, rest);
}

}  // namespace

std::string damagedPack(const std::string& folder, const std::string& relativePath,
                        const std::function<void(const std::string& path)>& damage) {
  fs::remove_all(folder);
  linkAllBut(artPack(), folder, relativePath);
  damage((fs::path(folder) / relativePath).string());
  return folder;
}

void writeEmpty(const std::string& path) { std::ofstream(path, std::ios::binary).flush(); }
void makeFolder(const std::string& path) { fs::create_directories(path + "/inside"); }
void leaveOut(const std::string&) {}

std::string packFile(const std::string& relativePath) {
  std::ifstream in(fs::path(artPack()) / relativePath, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace reliability
