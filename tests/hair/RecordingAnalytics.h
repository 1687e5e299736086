/*
 * Stands in for a real tracker in tests: it claims to be supported and writes its events into a
 * list owned by the test.
 */
#pragma once
#include <string>
#include <vector>

#include "game/services/Analytics.h"

namespace hairtest {

// An analytics tracker that keeps every event as "category/label".
class RecordingAnalytics : public game::Analytics {
 public:
  // Just a reference is kept, so the list must outlive the tracker.
  explicit RecordingAnalytics(std::vector<std::string>& events) : events_(events) {}
  bool isSupported() const override { return true; }
  void open(const std::string&, const std::string&, const std::string&) override {}
  void pageView(const std::string&) override {}
  void event(const std::string& category, const std::string& label) override {
    events_.push_back(category + "/" + label);
  }
  void close() override {}

 private:
  std::vector<std::string>& events_;
};

}  // namespace hairtest
