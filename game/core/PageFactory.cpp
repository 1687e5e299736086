#include "game/core/PageFactory.h"

#include <map>

#include "engine/core/Log.h"

namespace game {
namespace {

std::map<int, PageFactory::Maker>& makers() {
  static std::map<int, PageFactory::Maker> table;
  return table;
}

// The stand-ins, then the built pages, before the first registration or page.
void registerOnce() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  registerStandInPages();
  registerBuiltPages();
}

}  // namespace

void PageFactory::registerPage(int pageNumber, Maker maker) {
  registerOnce();
  makers()[pageNumber] = std::move(maker);
}

FacePtr PageFactory::make(int pageNumber) {
  registerOnce();
  const auto found = makers().find(pageNumber);
  if (found == makers().end()) {
    engine::logLine("pages: no page " + std::to_string(pageNumber));
    return nullptr;
  }
  return found->second();
}

}  // namespace game
