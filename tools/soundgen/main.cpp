// soundgen: makes the 29 sounds of the art pack as MP3 files under
// <pack>/asset/sound/: three music loops, two spoken names and the effects.
//
//   soundgen --pack <folder> --data <folder>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "tools/common/ParallelJobs.h"
#include "tools/soundgen/Mp3.h"
#include "tools/soundgen/Sounds.h"

namespace fs = std::filesystem;

namespace {

// Makes, encodes and writes one sound, logging the step that failed. The file is opened only once
// the MP3 is ready, so a failure before that leaves an existing file untouched.
bool writeSound(const soundgen::SoundEntry& sound, const fs::path& folder) {
  const auto track = sound.make();
  if (!track) {
    engine::logLine("soundgen: cannot make " + sound.name);
    return false;
  }
  const std::vector<uint8_t> mp3 = soundgen::encodeMp3(track->samples());
  if (mp3.empty()) {
    engine::logLine("soundgen: cannot encode " + sound.name);
    return false;
  }
  const fs::path path = folder / (sound.name + ".mp3");
  std::ofstream out(path, std::ios::binary);
  // Flushing inside the condition makes a write error that surfaces only when buffered bytes go
  // out count as a failure.
  if (out.write(reinterpret_cast<const char*>(mp3.data()), static_cast<std::streamsize>(mp3.size())).flush()) {
    return true;
  }
  engine::logLine("soundgen: cannot write " + path.string());
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  // The count is tested first, so argv[1] and argv[3] exist when they are compared.
  if (argc != 5 || std::string(argv[1]) != "--pack" || std::string(argv[3]) != "--data") {
    std::fprintf(stderr, "usage: soundgen --pack <folder> --data <folder>\n");
    return 2;
  }
  const fs::path folder = fs::path(argv[2]) / "asset" / "sound";
  fs::create_directories(folder);
  fs::create_directories(argv[4]);
  std::vector<soundgen::SoundEntry> sounds = soundgen::musicSounds();
  for (auto list : {soundgen::voiceSounds(), soundgen::effectSounds()}) {
    sounds.insert(sounds.end(), list.begin(), list.end());
  }
  std::vector<std::function<bool()>> jobs;
  // Jobs keep references to the elements of sounds, so the vector must not change or go away until
  // runParallel() is done.
  for (const auto& sound : sounds) jobs.push_back([&sound, &folder] { return writeSound(sound, folder); });
  if (!tools::runParallel(jobs, tools::defaultThreadCount())) return 1;
  // Written last, so a run that returns 1 above does not write the stamp.
  std::ofstream(fs::path(argv[4]) / "soundgen.stamp") << "done\n";
  return 0;
}
