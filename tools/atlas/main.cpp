// atlaspack: packs a folder of frame PNGs into one atlas picture and its
// sub-texture description, so that other art can replace the generated frames.
//
//   atlaspack <frame folder> <atlas.png> <description.xml>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/bitmap/PngFile.h"
#include "tools/atlas/AtlasPacker.h"
#include "tools/atlas/FrameFolder.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: atlaspack <frame folder> <atlas.png> <description.xml>\n");
    return 2;
  }
  const auto frames = atlas::loadFrameFolder(argv[1]);
  if (!frames) return 1;
  const auto packed = atlas::packAtlas(*frames);
  if (!packed) {
    std::fprintf(stderr, "atlaspack: the frames of %s do not fit one %d x %d picture\n", argv[1],
                 atlas::kMaxAtlasSide, atlas::kMaxAtlasSide);
    return 1;
  }
  const std::filesystem::path picture(argv[2]);
  if (!engine::writePngFile(picture.string(), packed->sheet, 6)) {
    std::fprintf(stderr, "atlaspack: cannot write %s\n", argv[2]);
    return 1;
  }
  std::ofstream description(argv[3], std::ios::binary);
  if (description << atlas::atlasDescriptionXml(*packed, picture.filename().string()) && description.flush()) {
    return 0;
  }
  std::fprintf(stderr, "atlaspack: cannot write %s\n", argv[3]);
  return 1;
}
