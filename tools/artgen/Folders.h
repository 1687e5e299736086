#pragma once
#include "tools/artgen/Catalog.h"

namespace artgen {

// Each adds the pictures of one pack folder (or of the built-in data).
void addMainArt(Catalog& catalog);       // assetMain/
void addExitArt(Catalog& catalog);       // exitapp/
void addTravelArt(Catalog& catalog);     // assetTravel/
void addFaceArt(Catalog& catalog);       // assetFace/
void addAllHairArt(Catalog& catalog);    // assetAllHair/
void addHairArt(Catalog& catalog);       // assetHair/
void addGuideArt(Catalog& catalog);      // guide/
void addColorArt(Catalog& catalog);      // assetColor/
void addMakeupArt(Catalog& catalog);     // assetMakeup/
void addNailArt(Catalog& catalog);       // assetNail/
void addBuiltInArt(Catalog& catalog);    // the particle picture inside the program

inline void addAllArt(Catalog& catalog) {
  addMainArt(catalog);
  addExitArt(catalog);
  addTravelArt(catalog);
  addFaceArt(catalog);
  addAllHairArt(catalog);
  addHairArt(catalog);
  addGuideArt(catalog);
  addColorArt(catalog);
  addMakeupArt(catalog);
  addNailArt(catalog);
  addBuiltInArt(catalog);
}

}  // namespace artgen
