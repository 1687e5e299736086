/*
 * Looks pages up by number in a table of makers and optional picture functions, both run afresh at
 * each request.
 */
#include "game/core/PageFactory.h"

#include <map>

#include "engine/core/Log.h"

namespace game {
namespace {

struct PageEntry {
  PageFactory::Maker maker;
  PageFactory::Pictures pictures;
};

std::map<int, PageEntry>& pages() {
  static std::map<int, PageEntry> table;
  return table;
}

// The pages, before the first registration or page.
void registerOnce() {
  static bool registered = false;
  if (registered) return;
  // Set before the call, not after it: registerPage() comes back through here for each page that
  // registerPages() adds, and a flag still false would send it round without end.
  registered = true;
  registerPages();
}

}  // namespace

void PageFactory::registerPage(int pageNumber, Maker maker, Pictures pictures) {
  registerOnce();
  // A second registration of the same number replaces the first.
  pages()[pageNumber] = {std::move(maker), std::move(pictures)};
}

FacePtr PageFactory::make(int pageNumber) {
  registerOnce();
  const auto found = pages().find(pageNumber);
  if (found == pages().end()) {
    engine::logLine("pages: no page " + std::to_string(pageNumber));
    return nullptr;
  }
  return found->second.maker();
}

std::vector<engine::PictureRequest> PageFactory::picturesOf(int pageNumber) {
  registerOnce();
  const auto found = pages().find(pageNumber);
  if (found == pages().end() || !found->second.pictures) return {};
  return found->second.pictures();
}

}  // namespace game
