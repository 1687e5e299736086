#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/runtime/PictureRequest.h"

#include "game/core/Face.h"

namespace game {

// Makes the page of a page number (1 Title .. 7 Option). The pages are
// registered by registerPages() (game/pages/PageRegistry.cpp), which the
// factory calls once, before the first registration or page.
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

// The seven pages (game/pages/PageRegistry.cpp).
void registerPages();

}  // namespace game
