#include "engine/runtime/BackgroundWorker.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/time/PlatformTime.h"

namespace engine {
namespace {

class Worker {
 public:
  Worker() {
    // Jobs post to the platform clock, so it must outlive the worker.
    platformTime();
    thread_ = std::thread([this] { run(); });
  }
  ~Worker() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      quitting_ = true;
    }
    wake_.notify_all();
    thread_.join();
  }

  void add(std::function<void()> work) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      jobs_.push_back(std::move(work));
    }
    wake_.notify_all();
  }

  void waitIdle() {
    std::unique_lock<std::mutex> lock(mutex_);
    idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
  }

 private:
  void run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      wake_.wait(lock, [this] { return quitting_ || !jobs_.empty(); });
      if (quitting_) return;
      auto job = std::move(jobs_.front());
      jobs_.pop_front();
      busy_ = true;
      lock.unlock();
      job();
      lock.lock();
      busy_ = false;
      if (jobs_.empty()) idle_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<std::function<void()>> jobs_;
  bool busy_ = false;
  bool quitting_ = false;
  std::thread thread_;
};

Worker& worker() {
  static Worker instance;
  return instance;
}

}  // namespace

void runInBackground(std::function<void()> work) { worker().add(std::move(work)); }

void waitForBackgroundWork() { worker().waitIdle(); }

}  // namespace engine
