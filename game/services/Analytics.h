#pragma once
#include <memory>
#include <string>

namespace game {

// The analytics tracker: page views and named events, closed at exit. No
// analytics client exists on a desktop, so the default one reports
// "unsupported" and the game sends nothing (conGoogle stays false).
class Analytics {
 public:
  virtual ~Analytics() = default;
  virtual bool isSupported() const = 0;
  // Opens the tracker for a property (a setting), an application name and version.
  virtual void open(const std::string& property, const std::string& appName, const std::string& version) = 0;
  virtual void pageView(const std::string& path) = 0;
  virtual void event(const std::string& category, const std::string& label) = 0;
  virtual void close() = 0;
};

// The process's tracker (the unsupported one unless replaced).
Analytics& analytics();
// Replaces the tracker; null goes back to the unsupported one.
void setAnalytics(std::unique_ptr<Analytics> tracker);

}  // namespace game
