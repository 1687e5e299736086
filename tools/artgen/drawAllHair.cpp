// assetAllHair/: the stored hair: the 24 named styles and the free cut's
// pieces, drawn from one model so that a named style looks like the free cut
// at the levels the game recognises as that style.
#include "tools/artgen/Folders.h"
#include "tools/artgen/HairPieces.h"
#include "tools/artgen/HairStyles.h"

namespace artgen {

void addAllHairArt(Catalog& catalog) {
  for (int style = 1; style <= 24; ++style) {
    catalog.picture("assetAllHair/hair" + twoDigits(style) + "color01.png", 1000, 1100, [style](Canvas& c) {
      enterCloseUp(c, kNamedStyleCorner);
      drawNamedStyle(c, style);
    });
  }
  addCutHairPieces(catalog.atlas("assetAllHair/hair00color01A.png"), catalog.atlas("assetAllHair/hair00color01B.png"),
                   game::layout::kStoredCutPieces, kStoredCutHeights);
}

}  // namespace artgen
