#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/RecordingSoundBackend.h"
#include "game/pages/nail/Nail.h"
#include "tests/support/EngineHarness.h"

namespace nailtest {

// The nail page on a stand-in hub, on the art pack, with sounds recorded and
// the stored game in a fresh folder. The hub shows it as the real one does:
// at child index 0, at y = ratioY2, taken down with removeAsset.
class NailRig {
 public:
  // Every guide flag set unless `guided`.
  explicit NailRig(double stageHeight = 1024, bool guided = false,
                   testkit::EngineHarness::Drawing drawing = testkit::EngineHarness::Drawing::None);
  ~NailRig();

  // Makes a page, shows it and runs frames until it is ready; false when it never was.
  bool open();
  void takeDown();

  game::Nail& page() const { return *page_; }
  testkit::EngineHarness& harness() { return harness_; }
  engine::RecordingSoundBackend& sounds() { return *sounds_; }
  double r2() const { return r2_; }
  void frames(int count) { harness_.frames(count); }

  // Sounds started since the last call, by name (after a frame, so sounds still loading start).
  std::vector<std::string> newSounds();
  int loadingCompletes() const { return loadingCompletes_; }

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
  testkit::EngineHarness harness_;
  std::shared_ptr<engine::RecordingSoundBackend> sounds_;
  game::FacePtr hub_;
  std::shared_ptr<game::Nail> page_;
  size_t soundsSeen_ = 0;
  int loadingCompletes_ = 0;
};

}  // namespace nailtest
