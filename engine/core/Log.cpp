/*
 * Passes each line to a single shared sink, created on first use so that static initialisers can
 * log too.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {
namespace {
LogSink& sink() {
  static LogSink current;
  return current;
}
}  // namespace

void logLine(const std::string& line) {
  if (sink()) {
    sink()(line);
    return;
  }
  std::fprintf(stderr, "%s\n", line.c_str());
}

void setLogSink(LogSink newSink) { sink() = std::move(newSink); }

}  // namespace engine
