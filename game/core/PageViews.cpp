/*
 * Keeps one replaceable callback in a function-local static, built at first use, and passes page
 * paths to it while it is set.
 */
#include "game/core/PageViews.h"

#include <utility>

namespace game {
namespace {

std::function<void(const std::string&)>& pageViewReport() {
  static std::function<void(const std::string&)> report;
  return report;
}

}  // namespace

void reportPageView(const std::string& path) {
  if (pageViewReport()) pageViewReport()(path);
}

void setPageViewReport(std::function<void(const std::string& path)> report) { pageViewReport() = std::move(report); }

}  // namespace game
