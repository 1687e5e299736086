#pragma once
#include <functional>
#include <string>

namespace game {

// Where the page base reports each page it opens while analytics is on: the
// shell, which owns the analytics tracker, hands in the report; until it
// does, nothing is reported.
void reportPageView(const std::string& path);
// Empty stops the reports.
void setPageViewReport(std::function<void(const std::string& path)> report);

}  // namespace game
