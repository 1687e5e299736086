#pragma once
#include <string>

namespace pagestest {

// Runs every scenario script (".txt") in tests/<area>/scripts through the game
// program's headless runner on a 3:4 screen with the drawn art pack, each on a
// data folder of its own and from the shared state's defaults, and expects each
// to hold. Skips when the art pack is not built.
void expectEveryScriptHolds(const std::string& area);

}  // namespace pagestest
