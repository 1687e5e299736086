#pragma once
#include <functional>
#include <vector>

namespace tools {

// Runs every job once on up to `threads` threads; true when all succeeded.
// Each job writes its own files, so the order in which they run never shows
// in the output.
bool runParallel(const std::vector<std::function<bool()>>& jobs, int threads);

// The machine's core count, at least 1.
int defaultThreadCount();

}  // namespace tools
