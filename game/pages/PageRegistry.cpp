// The pages engineer's file: the pages that are built replace their stand-ins here.
//
//   void registerBuiltPages() {
//     PageFactory::registerPage(kTitle, [] { return std::make_shared<Title>(); });
//   }
//
// Registration is an explicit list (not static initialisers) so that the
// linker keeps every page of the static library.
#include "game/core/PageFactory.h"

namespace game {

void registerBuiltPages() {}

}  // namespace game
