#pragma once
#include <string>

namespace artgen {

// The name under which the game looks up the description of an atlas picture:
// the file name without folder and ".png", followed by "XML", except for the
// few pictures whose description carries a name of its own.
std::string descriptionNameFor(const std::string& picturePath);

}  // namespace artgen
