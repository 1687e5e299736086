#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/bitmap/Bitmap.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureAtlas.h"
#include "engine/runtime/FileLoader.h"
#include "engine/runtime/PicturesAhead.h"

namespace game {

// A numbered list of loading steps that loads one picture at a time. The
// owner's step function looks at the step number and either loads a
// picture (load), skips (skip) or, at the last step, builds. A loaded
// picture goes to the step's handler (which makes a texture or an atlas),
// is freed, and the chain moves to the next step. A missing or damaged
// picture arrives as an empty bitmap after one log line, so the chain goes on.
// While large pictures go up to the GPU in bands (TextureUploads.h), the next
// step waits for them, sending a few bands at each turn of the loop. A
// picture the game expects (ahead(), filled by the hub while it waits) comes
// from its decode made ahead; what the steps see is the same.
//
//   LoadChain chain([this](int step) {
//     switch (step) {
//       case 1: chain.load("assetMain/loading2.png", [this](engine::Bitmap& b) { wait = LoadChain::texture(b); }); break;
//       case 2: chain.skip(); break;
//       default: build();
//     }
//   });
//   chain.start();
class LoadChain {
 public:
  using StepFunction = std::function<void(int step)>;
  using Loaded = std::function<void(engine::Bitmap& bitmap)>;

  explicit LoadChain(StepFunction stepFunction);
  LoadChain(const LoadChain&) = delete;
  LoadChain& operator=(const LoadChain&) = delete;
  // Destroying the chain drops its pending load.
  ~LoadChain();

  // Step counter back to 1 and the step function (drops a pending load).
  void start();
  // From inside a step: loads a picture by its path under the asset root,
  // tinted when the request says so. A handler may load again: the step
  // then ends with that second picture's handler.
  void load(const engine::PictureRequest& request, Loaded loaded);
  // From inside a step: counter + 1 and the next step.
  void skip();
  // Drops the pending load; its completion never runs. The counter stays.
  void cancel();

  // The step number now (1 after start).
  int counter() const { return counter_; }
  // A picture is loading (or still going up to the GPU).
  bool loading() const { return load_.pending() || uploadWait_; }
  // While this says no, the chain counts up but does not run its next step
  // (the hub's chain waits in the background). Unset: always yes.
  void setMayGoOn(std::function<bool()> mayGoOn) { mayGoOn_ = std::move(mayGoOn); }

  // The pictures every chain's loads look for first: what the game will load
  // soon, decoding ahead. Whoever expects pictures there drops them when done.
  static engine::PicturesAhead& ahead();

  // A texture of the bitmap (no mipmaps, scale 1).
  static engine::TexturePtr texture(const engine::Bitmap& bitmap);
  // An atlas of the bitmap with the built-in description of that name; a
  // picture that did not load gives an atlas with no frames.
  static engine::TextureAtlasPtr atlas(const engine::Bitmap& bitmap, const std::string& descriptionName,
                                       double scale = 1);
  // The description a picture pairs with by the naming rule:
  // "assetMain/titleAsset.png" -> "titleAssetXML".
  static std::string descriptionName(const std::string& picturePath);

 private:
  void next();
  void nextAfterUploads();

  StepFunction stepFunction_;
  std::function<bool()> mayGoOn_;
  int counter_ = 0;
  engine::PictureLoad load_;
  // Set while the next step waits for uploads; dropping it drops the wait.
  std::shared_ptr<bool> uploadWait_;
};

}  // namespace game
