/*
 * Lets only http and https addresses through, then hands them to the replacement opener if one is
 * set, otherwise to SDL.
 */
#include "engine/runtime/WebAddress.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"

namespace engine {
namespace {

WebAddressOpener& opener() {
  static WebAddressOpener current;
  return current;
}

bool startsWithNoCase(const std::string& text, const std::string& prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char lowerCase, char given) {
           // tolower is undefined for negative values, which a plain char may hold for non-ASCII
           // bytes.
           return std::tolower(static_cast<unsigned char>(given)) == lowerCase;
         });
}

bool openInBrowser(const std::string& address) {
  if (SDL_OpenURL(address.c_str()) == 0) return true;
  logLine("cannot open web address " + address + ": " + SDL_GetError());
  return false;
}

}  // namespace

bool openWebAddress(const std::string& address) {
  if (!startsWithNoCase(address, "http://") && !startsWithNoCase(address, "https://")) {
    logLine("web address refused (only http and https open): \"" + address + "\"");
    return false;
  }
  return opener() ? opener()(address) : openInBrowser(address);
}

void setWebAddressOpener(WebAddressOpener newOpener) { opener() = std::move(newOpener); }

}  // namespace engine
