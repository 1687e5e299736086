#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/runtime/PictureRequest.h"

#include "game/core/Face.h"

namespace game {

// Makes the page of a page number (1 Title .. 7 Option). Every page starts
// with a stand-in (game/pages/standin); the pages that are built replace
// theirs in registerBuiltPages() (game/pages/PageRegistry.cpp), which the
// factory calls once, after the stand-ins, before the first page is made.
class PageFactory {
 public:
  using Maker = std::function<FacePtr()>;
  // The pictures a new page's load chain will load, as the game stands now.
  using Pictures = std::function<std::vector<engine::PictureRequest>()>;

  // Makes `pageNumber` with `maker` from now on; `pictures`, when given,
  // says which pictures it loads as it builds.
  static void registerPage(int pageNumber, Maker maker, Pictures pictures = nullptr);
  // A new page of that number; null (with one log line) for a number no page has.
  static FacePtr make(int pageNumber);
  // The pictures a page of that number would load now; none when unknown.
  static std::vector<engine::PictureRequest> picturesOf(int pageNumber);
};

// The stand-in pages, registered first (game/pages/standin).
void registerStandInPages();
// The built pages, registered after the stand-ins (game/pages/PageRegistry.cpp).
void registerBuiltPages();

}  // namespace game
