#pragma once
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/pages/makeup/Makeup.h"
#include "tests/support/game/PageRig.h"

namespace makeuptest {

// The makeup page on the pages' stand-in hub with the drawn art pack, for
// one character, on a 1024- or 1366-high stage.
class MakeupRig {
 public:
  explicit MakeupRig(int character = 1, double stageHeight = 1024,
                     testkit::EngineHarness::Drawing drawing = testkit::EngineHarness::Drawing::None);
  ~MakeupRig();

  // Shows the page and runs frames until its lens bar is up and still.
  bool show();
  // Adds the page and runs only `frames` frames of its loading.
  void start(int frames);
  game::Makeup& page() { return *page_; }
  pagestest::PageRig& rig() { return rig_; }
  void frames(int count) { rig_.frames(count); }
  bool framesUntil(const std::function<bool()>& done, int maxFrames = 600) { return rig_.framesUntil(done, maxFrames); }

  // Every sub-guide marked done, so no step shows.
  static void finishGuides();
  // The page child of that name (top-level), or null.
  engine::DisplayObject* child(const std::string& name) const;
  // Names of the page's children, bottom to top.
  std::vector<std::string> childNames() const;
  // Taps tool button k and runs frames until the new tool is ready.
  bool chooseTool(int tool);
  // A tool is ready: no slide or fade runs and the shield is off.
  bool toolReady() const;
  // Sounds started since the last call.
  std::vector<std::string> newSounds();
  // A field of the stored look record as it is on disk now ("c1eyel"), or null.
  static nlohmann::json stored(const std::string& field);
  // A guide flag of "4-makeup" as it is on disk now.
  static bool storedGuideFlag(int index);

  // Touch phases at stage points, each delivered in its own frame.
  void down(double x, double y);
  void move(double x, double y);
  void up(double x, double y);
  // A touch that starts at `from` and makes `moves` moves to points along to `to`, then lifts.
  void drag(engine::Point from, engine::Point to, int moves);
  // Taps an item or button by its place on the stage (in one frame).
  void tapAt(double x, double y);
  // Taps item `item` of the current tool's bar or strip.
  void tapItem(int item);
  // The item of the bar or strip, or null.
  engine::DisplayObject* item(int item) const;
  // One touch on a page point: down, `moves` small moves about it, up.
  void rub(engine::Point pageAt, int moves);
  // The running sparkles' kinds.
  std::vector<std::string> effects() const;
  // The stage point of the centre of a display object.
  engine::Point centreOf(const engine::DisplayObject& object) const;

  double r2() const { return r2_; }

 private:
  pagestest::PageRig rig_;
  std::shared_ptr<game::Makeup> page_;
  double r2_;
  size_t soundsSeen_ = 0;
};

}  // namespace makeuptest
