#include "engine/runtime/BackgroundWorker.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/time/PlatformTime.h"

namespace engine {
namespace {

// Threads taking jobs from one queue, in the order given. With one thread
// the jobs also finish in that order.
class Workers {
 public:
  explicit Workers(unsigned count) {
    // Jobs post to the platform clock, so it must outlive the workers.
    platformTime();
    for (unsigned i = 0; i < count; ++i) threads_.emplace_back([this] { run(); });
  }
  ~Workers() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      quitting_ = true;
    }
    wake_.notify_all();
    for (auto& thread : threads_) thread.join();
  }

  void add(std::function<void()> work) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      jobs_.push_back(std::move(work));
    }
    wake_.notify_one();
  }

  void waitIdle() {
    std::unique_lock<std::mutex> lock(mutex_);
    idle_.wait(lock, [this] { return jobs_.empty() && busy_ == 0; });
  }

 private:
  void run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      wake_.wait(lock, [this] { return quitting_ || !jobs_.empty(); });
      if (quitting_) return;
      auto job = std::move(jobs_.front());
      jobs_.pop_front();
      ++busy_;
      lock.unlock();
      job();
      job = nullptr;  // what the job holds goes before the job counts as done
      lock.lock();
      --busy_;
      if (jobs_.empty() && busy_ == 0) idle_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<std::function<void()>> jobs_;
  int busy_ = 0;
  bool quitting_ = false;
  std::vector<std::thread> threads_;
};

Workers& orderedWorker() {
  static Workers instance(1);
  return instance;
}

// A few threads, leaving the main thread and the ordered worker a core each.
Workers& pictureWorkers() {
  static Workers instance(std::clamp(std::thread::hardware_concurrency(), 4u, 6u) - 2);
  return instance;
}

}  // namespace

void runInBackground(std::function<void()> work) { orderedWorker().add(std::move(work)); }

void runOnPictureWorkers(std::function<void()> work) { pictureWorkers().add(std::move(work)); }

void waitForBackgroundWork() {
  // A picture job never queues ordered work, nor the other way round.
  pictureWorkers().waitIdle();
  orderedWorker().waitIdle();
}

}  // namespace engine
