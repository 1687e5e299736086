#pragma once
#include <array>

#include "engine/display/Button.h"
#include "engine/display/Container.h"
#include "engine/display/Image.h"
#include "engine/display/Touch.h"
#include "engine/render/TextureAtlas.h"
#include "engine/text/TextField.h"

namespace game {

// The credits panel of the options page: a full-screen sheet with the
// version text, its own back button and four invisible link spots. It fades
// in and out by 0.05 a frame, noticing the end one frame after reaching it.
// From the moment it starts to open until it has faded out again it takes
// every touch, so nothing under it responds; its back button and links work
// only while it is fully shown.
class CreditsPanel {
 public:
  static constexpr double kStep = 0.05;

  // Builds the panel (alpha 0, untouchable) with the page's version text.
  void build(engine::Container& page, const engine::TextureAtlas& credits, const engine::TexturePtr& backdrop,
             const std::shared_ptr<engine::TextField>& version);
  void open();
  void close();
  // Stops a fade where it stands.
  void stop();

  const engine::ContainerPtr& panel() const { return sprcredits_; }

 private:
  // Panel takes the touches (true), or the back button and links do too (false).
  void nottouch(bool blockEverything);
  void fadeTo(double end, double delta);
  void touchLink(const engine::TouchEvent& event, int link);

  engine::ContainerPtr sprcredits_;
  engine::ButtonPtr btnback_;
  std::array<engine::ImagePtr, 4> links_;
  engine::ListenerId fade_ = 0;
};

}  // namespace game
