#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/RecordingSoundBackend.h"
#include "game/core/Face.h"
#include "tests/support/EngineHarness.h"

namespace pagestest {

// A folder of small stand-in pictures at every path the title, options and
// travel pages load, made once per test run. Each picture is one colour and
// has a width of its own, so a test can tell which file an image shows;
// only the credits backdrop has its full-screen size.
std::string fixtureAssetRoot();
// The colour (0xAARRGGBB) of the stand-in picture at `path`.
uint32_t fixtureColour(const std::string& path);
// The stand-in file an image shows, found by its picture's width; "" for none.
std::string fixtureFileOf(const engine::DisplayObject* image);

// The drawn art pack of the build tree, for pages whose atlases need their real frames.
std::string artPackRoot();
// True when the art pack has been drawn (target art_pack).
bool artPackBuilt();

// A stand-in hub on a stage, with the stand-in pictures as the asset root
// (or another folder of pictures, such as the art pack),
// a recording sound backend, the shared state back at its defaults and web
// addresses recorded. It shows one page the way the hub does: at child
// index 0, placed at y = ratioY2, and takes it down with removeAsset.
class PageRig {
 public:
  explicit PageRig(double stageHeight = 1024,
                   testkit::EngineHarness::Drawing drawing = testkit::EngineHarness::Drawing::None,
                   const std::string& assetRoot = fixtureAssetRoot());
  ~PageRig();

  // Adds the page and runs frames until it reports ready (at most `maxFrames`).
  // True when it did.
  bool show(const game::FacePtr& page, int maxFrames = 600);
  // Runs frames, letting picture loads complete between them.
  void frames(int count) { harness_.frames(count); }
  // Runs frames until `done` holds (at most `maxFrames`); true when it did.
  bool framesUntil(const std::function<bool()>& done, int maxFrames = 600) {
    return harness_.framesUntil(done, maxFrames);
  }
  // removeAsset, then removal and disposal, as the hub does.
  void takeDown();

  testkit::EngineHarness& harness() { return harness_; }
  game::Face& hub() { return *hub_; }
  const game::FacePtr& page() const { return page_; }
  engine::RecordingSoundBackend& sounds() { return *sounds_; }
  // The hub events received, in order.
  const std::vector<std::string>& hubEvents() const { return hubEvents_; }
  const std::vector<std::string>& openedAddresses() const { return opened_; }
  // Sounds that started playing, by name, in order.
  std::vector<std::string> playedNames() const;

 private:
  testkit::EngineHarness harness_;
  std::shared_ptr<engine::RecordingSoundBackend> sounds_;
  game::FacePtr hub_;
  game::FacePtr page_;
  std::vector<std::string> hubEvents_;
  std::vector<std::string> opened_;
};

}  // namespace pagestest
