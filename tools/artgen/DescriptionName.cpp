/*
 * Turns an atlas picture's path into the name of its description: a fixed table answers first, and
 * a path it does not hold gets a name built from its file name.
 */
#include "tools/artgen/DescriptionName.h"

#include <map>

namespace artgen {

std::string descriptionNameFor(const std::string& picturePath) {
  static const std::map<std::string, std::string> ownNames = {
      {"assetHair/hairWetAndDry2.png", "hairWetAndDryXML"},
      {"assetHair/hairWetAndDryS2.png", "hairWetAndDrySXML"},
      {"assetMakeup/atTool.png", "makeupAttoolXML"},
      {"assetMakeup/tivanaToolEye.png", "cha01ToolEyeXML"},
      {"assetMakeup/zuliToolEye.png", "cha02ToolEyeXML"},
      {"assetMakeup/tivanaToolES.png", "allToolESXML"},
      {"assetMakeup/tivanaToolCheek.png", "allToolCheekXML"},
      {"assetMakeup/tivanaToolLip.png", "allToolLipXML"},
      {"guide/allarrow.png", "guideArrowXML"},
      {"guide/smallcut.png", "guideSmallXML"},
      {"assetMain/OptionSlide.png", "optionSlideXML"},
  };
  // The whole path is compared, folder included, so a picture of the same file name in another
  // folder gets the built name.
  if (auto it = ownNames.find(picturePath); it != ownNames.end()) return it->second;
  const size_t slash = picturePath.rfind('/');
  std::string stem = slash == std::string::npos ? picturePath : picturePath.substr(slash + 1);
  // A stem that is just ".png" is too short to be cut and yields ".pngXML".
  if (stem.size() > 4 && stem.compare(stem.size() - 4, 4, ".png") == 0) stem.resize(stem.size() - 4);
  return stem + "XML";
}

}  // namespace artgen
