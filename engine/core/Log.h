#pragma once
#include <functional>
#include <string>

namespace engine {

// Free-form diagnostic output, one line per call. Tests may redirect it to
// capture what the game reports about bad input.
void logLine(const std::string& line);

using LogSink = std::function<void(const std::string&)>;
// Replaces where lines go; an empty sink restores standard error.
void setLogSink(LogSink sink);

}  // namespace engine
