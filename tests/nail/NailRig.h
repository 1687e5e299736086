#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/pages/nail/Nail.h"
#include "tests/support/game/PageRig.h"

namespace nailtest {

// The nail page on the pages' stand-in hub, on the drawn art pack, with the
// effect atlases the hub loads for it, character 1 chosen, and stage points
// of the page's things.
class NailRig {
 public:
  // Every guide flag set unless `guided`.
  explicit NailRig(double stageHeight = 1024, bool guided = false,
                   testkit::EngineHarness::Drawing drawing = testkit::EngineHarness::Drawing::None);

  // Makes a page, shows it and runs frames until it is ready; false when it never was.
  bool open();
  void takeDown();

  game::Nail& page() const { return *page_; }
  testkit::EngineHarness& harness() { return rig_.harness(); }
  pagestest::PageRig& rig() { return rig_; }
  double r2() const { return r2_; }
  void frames(int count) { rig_.frames(count); }

  // Sounds started since the last call, by name (after a frame, so sounds still loading start).
  std::vector<std::string> newSounds();

  // Stage points of the page's things.
  engine::Point toolButton(int tool) const;
  engine::Point item(int item) const;
  engine::Point nail(int finger) const;
  engine::Point ring(int finger) const;
  // The middle of a worn ring's picture.
  engine::Point wornRing(int finger) const;
  engine::Point pagePoint(double x, double pageY) const { return {x, pageY + r2_}; }

  void tap(engine::Point at);
  // A press of a tool button, then frames until the change has ended (the shield is off).
  void changeTool(int tool);
  void pick(int item) { tap(this->item(item)); }
  // A drag with moves every `step` units.
  void drag(engine::Point from, engine::Point to, int moves = 10);

 private:
  double r2_;
  pagestest::PageRig rig_;
  std::shared_ptr<game::Nail> page_;
  size_t soundsSeen_ = 0;
};

}  // namespace nailtest
