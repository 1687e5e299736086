/*
 * Worker threads draw job indices from one shared atomic counter until it passes the end of the
 * list.
 */
#include "tools/common/ParallelJobs.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace tools {

bool runParallel(const std::vector<std::function<bool()>>& jobs, int threads) {
  std::atomic<size_t> next{0};
  std::atomic<bool> allGood{true};
  auto worker = [&] {
    for (size_t i = next++; i < jobs.size(); i = next++) {
      // A failed job clears the flag but does not stop the remaining jobs.
      if (!jobs[i]()) allGood = false;
    }
  };
  std::vector<std::thread> pool;
  // An empty list still starts one thread, which ends at once.
  const int count = std::max(1, std::min<int>(threads, static_cast<int>(jobs.size())));
  for (int t = 0; t < count; ++t) pool.emplace_back(worker);
  for (std::thread& thread : pool) thread.join();
  return allGood;
}

int defaultThreadCount() { return std::max(1u, std::thread::hardware_concurrency()); }

}  // namespace tools
