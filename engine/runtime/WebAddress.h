#pragma once
#include <functional>
#include <string>

namespace engine {

// Opens a web address in the desktop's browser. Only http and https
// addresses are opened; anything else is refused with one log line.
// Returns true when the address was handed on.
bool openWebAddress(const std::string& address);

// Replaces the browser (tests record the addresses); an empty opener restores it.
using WebAddressOpener = std::function<bool(const std::string&)>;
void setWebAddressOpener(WebAddressOpener opener);

}  // namespace engine
