// The seven pages and the pictures each loads. Registration is an explicit
// list (not static initialisers) so that the linker keeps every page of the
// static library.
#include "game/core/PageFactory.h"
#include "game/core/SharedState.h"
#include "game/pages/hair/Hair.h"
#include "game/pages/haircolor/HairColor.h"
#include "game/pages/makeup/Makeup.h"
#include "game/pages/nail/Nail.h"
#include "game/pages/option/Option.h"
#include "game/pages/title/Title.h"
#include "game/pages/travel/Travel.h"

namespace game {

void registerPages() {
  PageFactory::registerPage(kTitle, [] { return std::make_shared<Title>(); }, Title::picturesAhead);
  PageFactory::registerPage(kHair, [] { return std::make_shared<Hair>(); }, Hair::picturesAhead);
  PageFactory::registerPage(kMakeup, [] { return std::make_shared<Makeup>(); }, Makeup::picturesAhead);
  PageFactory::registerPage(kTravel, [] { return std::make_shared<Travel>(); }, Travel::picturesAhead);
  PageFactory::registerPage(kHairColor, [] { return std::make_shared<HairColor>(); }, HairColor::picturesAhead);
  PageFactory::registerPage(kOption, [] { return std::make_shared<Option>(); }, Option::picturesAhead);
  PageFactory::registerPage(kNail, [] { return std::make_shared<Nail>(); }, Nail::picturesAhead);
}

}  // namespace game
