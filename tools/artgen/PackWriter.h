#pragma once
#include <functional>
#include <string>
#include <vector>

#include "tools/artgen/Catalog.h"

namespace artgen {

// Turns the catalogue into files: one job per picture or atlas, largest first.
class PackWriter {
 public:
  PackWriter(std::string packFolder, std::string dataFolder, std::string replaceFolder);
  std::vector<std::function<bool()>> jobsFor(const Catalog& catalog) const;

 private:
  bool writePicture(const PictureEntry& picture, const std::string& folder) const;
  bool writeAtlas(const AtlasEntry& atlas) const;

  std::string pack_;
  std::string data_;
  std::string replace_;
};

}  // namespace artgen
