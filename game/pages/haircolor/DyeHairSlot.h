#pragma once
#include <functional>
#include <optional>

#include "engine/display/Container.h"
#include "game/core/LoadChain.h"
#include "game/pages/look/LookRenderer.h"

namespace game::haircolor {

// One place the colour page shows the character's hair in: the named
// style's picture, or the free cut's pieces, drawn from pictures tinted with
// the look's colour. The page has two: the hair it shows, and the re-tinted
// copy that fades in over it during a dye. The slot owns its pictures.
class DyeHairSlot {
 public:
  DyeHairSlot();
  DyeHairSlot(const DyeHairSlot&) = delete;
  DyeHairSlot& operator=(const DyeHairSlot&) = delete;
  ~DyeHairSlot();

  // Loads the hair of the look of `character` in its colour (one picture for
  // a named style, two for a free cut), then puts it in `where` and calls
  // `ready`. Whatever the slot held before is dropped first.
  void load(int character, const LayerSlot& where, std::function<void()> ready);
  // The hair made by the last load (an image or the cut group), or null.
  const engine::DisplayObjectPtr& hair() const { return hair_; }
  // Drops a pending load, takes the hair off the page and frees its pictures.
  void clear();
  bool loading() const { return chain_.loading(); }

 private:
  void loadStep(int step);
  void make();

  LoadChain chain_;
  int character_ = 1;
  std::optional<LayerSlot> where_;
  std::function<void()> ready_;
  HairTextures textures_;
  engine::DisplayObjectPtr hair_;
};

}  // namespace game::haircolor
