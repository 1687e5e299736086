/*
 * Loads a character's hair pictures one after another, builds the hair from them and takes it all
 * down again. load() starts the chain, loadStep() picks a file for each step, and the step after
 * the last calls make(), which reports to the page through the stored callback. The look is read
 * from shared state at each step, so its colour has to be set before load() is called.
 */
#include "game/pages/haircolor/DyeHairSlot.h"

#include "game/core/Face.h"
#include "game/core/SharedState.h"
#include "game/pages/look/LookLoads.h"

namespace game::haircolor {
namespace {

// The free cut at the page origin at full size; a named style at (108, 107), 0.55.
const HairPlacement kPlacement{{0, 0}, 1, {108, 107}, 0.55};

}  // namespace

DyeHairSlot::DyeHairSlot() : chain_([this](int step) { loadStep(step); }) {}

DyeHairSlot::~DyeHairSlot() { clear(); }

void DyeHairSlot::load(int character, const LayerSlot& where, std::function<void()> ready) {
  clear();
  character_ = character;
  where_ = where;
  ready_ = std::move(ready);
  chain_.start();
}

void DyeHairSlot::loadStep(int step) {
  const CharacterLook& look = state().look(character_);
  const int tint = look::hairTintRow(look);
  const bool freeCut = look::isFreeCut(look);
  switch (step) {
    case 1:
      if (freeCut) return loadAtlas(chain_, look::cutHairHeadFile(), textures_.cutHead, tint);
      return loadTexture(chain_, look::namedStyleFile(look.hair[0]).path, textures_.namedStyle, tint);
    case 2:
      if (freeCut) return loadAtlas(chain_, look::cutHairSideFile(), textures_.cutSide, tint);
      // A named style is a single picture, so this step has nothing to load.
      return chain_.skip();
    default: make();
  }
}

void DyeHairSlot::make() {
  const CharacterLook& look = state().look(character_);
  const StoredHair stored = LookRenderer(look, character_).addHair(textures_, kPlacement, *where_);
  hair_ = stored.cut ? engine::DisplayObjectPtr(stored.cut->group) : engine::DisplayObjectPtr(stored.namedStyle);
  if (ready_) ready_();
}

void DyeHairSlot::clear() {
  chain_.cancel();
  // The hair leaves the page before the textures it draws from are released.
  if (hair_) hair_->removeFromParent(true);
  hair_.reset();
  Face::release(textures_.namedStyle);
  Face::release(textures_.cutHead);
  Face::release(textures_.cutSide);
}

}  // namespace game::haircolor
