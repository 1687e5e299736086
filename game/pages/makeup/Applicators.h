#pragma once
#include <string>

#include "engine/display/Image.h"
#include "engine/display/Touch.h"
#include "engine/render/Texture.h"

namespace game {
class Makeup;
}

namespace game::makeup {

// The makeup tools' pictures that follow the finger while it paints: one
// shown over the screen's right half (left) and, for the two-handed tools,
// one over its left half (right). A tool makes them when it comes in,
// hidden, on top of the page; they go when it goes.
class Applicators {
 public:
  explicit Applicators(Makeup& page) : page_(page) {}
  Applicators(const Applicators&) = delete;
  Applicators& operator=(const Applicators&) = delete;

  // The pair from the applicator atlas; without a right frame only the left one.
  void make(const std::string& left, const std::string& right);
  // The lip tool's one applicator: the chosen lipstick, tilted.
  void makeLipstick(const engine::TexturePtr& picture);
  void remove();
  void hide();
  // The applicator under the finger: the left one over the screen's right
  // half, the right one over its left half, hidden over the bars. `leftDx`
  // and `rightDx` are fractions of the picture's width left of the finger,
  // `dyFactor` a fraction of its height above it.
  void follow(const engine::Touch& touch, double leftDx, double rightDx, double dyFactor);
  // The left applicator shown at a page point.
  void placeLeft(double x, double y) const { place(playToolL_, x, y); }
  const engine::ImagePtr& left() const { return playToolL_; }
  // A touch at or below the bars' line.
  static bool onBars(const engine::Touch& touch);

 private:
  static void place(const engine::ImagePtr& tool, double x, double y);
  engine::ImagePtr added(const engine::TexturePtr& picture, const std::string& name);

  Makeup& page_;
  engine::ImagePtr playToolL_, playToolR_;
};

}  // namespace game::makeup
