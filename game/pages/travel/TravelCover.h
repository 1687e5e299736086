#pragma once
#include <functional>

#include "engine/display/Container.h"
#include "engine/display/Image.h"

namespace game::travel {

// The black cover that hides a change of destination. It fades in on top of
// the page by 0.05 a frame (opaque after 20 frames), stays while the new
// pictures load, then fades out by 0.05 a frame and leaves the page. The
// page owns it: dispose() frees its picture whether it is on the page or not.
class TravelCover {
 public:
  static constexpr double kStep = 0.05;

  TravelCover() = default;
  TravelCover(const TravelCover&) = delete;
  TravelCover& operator=(const TravelCover&) = delete;
  ~TravelCover() { dispose(); }

  // Makes the opaque 768 x 1366 picture.
  void make();
  // Stops any fade, puts the cover on top of `page` at alpha 0 and fades it
  // in; `opaque` runs in the frame it reaches alpha 1.
  void fadeIn(engine::Container& page, std::function<void()> opaque);
  // Fades out; at alpha 0 the cover leaves the page, then `gone` runs.
  void fadeOut(std::function<void()> gone);
  // Stops a running fade where it stands.
  void stop();
  void dispose();

  bool onPage() const { return image_ && image_->parent(); }
  double alpha() const { return image_ ? image_->alpha() : 0; }

 private:
  // Steps the alpha by `delta` each frame until it reaches its end, then `done`.
  void fade(double delta, std::function<void()> done);

  engine::TexturePtr texture_;
  engine::ImagePtr image_;
  engine::ListenerId frame_ = 0;
};

}  // namespace game::travel
