#pragma once
#include "engine/display/Image.h"

namespace engine {

// A picture that can be pressed. It shows its down picture while the finger
// that pressed it is over it (a button without one keeps its up picture) and
// sends "triggered", which bubbles, when that finger lifts over it.
class Button : public Image {
 public:
  explicit Button(TexturePtr up, TexturePtr down = nullptr);

  const TexturePtr& upState() const { return up_; }
  const TexturePtr& downState() const { return down_; }
  bool isPressed() const { return pressed_ && over_; }

 private:
  void onTouch(Event& event);
  void showState();
  TexturePtr up_, down_;
  bool pressed_ = false;
  bool over_ = false;
};

using ButtonPtr = std::shared_ptr<Button>;

}  // namespace engine
