// artgen: draws the stand-in art pack. Every picture goes under the pack
// folder at the relative path the game loads; every atlas is packed and its
// description written to <data>/descriptions/<name>.xml; the pictures built
// into the program go to <data>/. A picture or an atlas frame folder found
// under --replace is used in place of the drawn one.
//
//   artgen --pack <folder> --data <folder> [--replace <folder>] [--jobs <n>]

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tools/artgen/Folders.h"
#include "tools/artgen/PackWriter.h"
#include "tools/common/ParallelJobs.h"

namespace {

struct Options {
  std::string pack;
  std::string data;
  std::string replace;
  int jobs = tools::defaultThreadCount();
};

bool parseOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string key = argv[i];
    const std::string value = argv[i + 1];
    if (key == "--pack") options.pack = value;
    else if (key == "--data") options.data = value;
    else if (key == "--replace") options.replace = value;
    else if (key == "--jobs") options.jobs = std::atoi(value.c_str());
    else return false;
  }
  return !options.pack.empty() && !options.data.empty() && argc % 2 == 1;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!parseOptions(argc, argv, options)) {
    std::fprintf(stderr,
                 "usage: artgen --pack <folder> --data <folder> [--replace <folder>] [--jobs <n>]\n");
    return 2;
  }
  // Descriptions of atlases that no longer exist must not linger.
  std::filesystem::remove_all(std::filesystem::path(options.data) / "descriptions");
  artgen::Catalog catalog;
  artgen::addAllArt(catalog);
  const artgen::PackWriter writer(options.pack, options.data, options.replace);
  if (!tools::runParallel(writer.jobsFor(catalog), options.jobs)) return 1;
  std::ofstream(std::filesystem::path(options.data) / "artgen.stamp") << "done\n";
  return 0;
}
