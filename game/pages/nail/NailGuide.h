#pragma once
#include <functional>
#include <optional>

namespace game::nail {

// The nail station's tutorial: six sub-guides (length, polish, bracelets,
// rings, stickers, remover), each with its own flag in the "5-nail" guide
// entry. One shows when its tool page opens while its flag is false, locks
// the whole tool bar, and ends at the tool's first action, setting the flag
// of the page that is open then.
class NailGuide {
 public:
  // Steps of the step table: 0..5 a sub-guide's first step, 6 and 7 the
  // "tap on each nail" steps after a length or a polish pick.
  static constexpr int kAfterLengthPick = 6, kAfterPolishPick = 7;
  // Told false when a sub-guide starts (all tool buttons locked) and true when it ends.
  using ToolLock = std::function<void(bool touchable)>;

  explicit NailGuide(ToolLock lock) : lock_(std::move(lock)) {}

  // The flag (0..5) a tool page's sub-guide sets.
  static int flagOfPage(int page);
  // Whether any nail flag is still false (the guide pictures are needed).
  static bool anyDue();
  static bool isDue(int flag);

  // Starts the sub-guide at step 0..5 when its flag is false.
  void startIfDue(int step);
  // Shows another step of the running sub-guide.
  void show(int step);
  // Ends the running sub-guide; with a flag, that flag is set and stored.
  void end(std::optional<int> flag);
  // The page is leaving: the step comes off, no flag is set.
  void takeDown();

  bool showing() const { return showing_; }
  int step() const { return step_; }

 private:
  ToolLock lock_;
  bool showing_ = false;
  int step_ = -1;
};

}  // namespace game::nail
