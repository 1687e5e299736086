/*
 * Drives the nail page for the tests through touches on the stage. The constructor prepares the
 * shared state and the effect atlases, a test may then change the state, and open() builds the
 * page from it; the helpers that look at the page need that call first. Points come from the
 * page's own zones, strip and clips and are turned into stage points, which tap and drag send to
 * the harness, running frames so that the page reacts.
 */
#include "tests/nail/NailRig.h"

#include <gtest/gtest.h>

#include "engine/bitmap/PngFile.h"
#include "game/core/LoadChain.h"
#include "game/core/SharedState.h"
#include "game/pages/nail/NailLayout.h"

namespace nailtest {

using namespace game::nail;

namespace {
// The effect atlases the hub loads before it shows the nail page.
void loadEffectAtlases(const std::string& root) {
  // Pairs each picture with the member of SharedState that receives its atlas.
  const std::pair<const char*, engine::TextureAtlasPtr game::SharedState::*> files[] = {
      {"assetMain/starEffect1.png", &game::SharedState::textureStar},
      {"assetMain/smokeEffect.png", &game::SharedState::textureSmoke}};
  for (const auto& [path, atlas] : files) {
    // A picture that can't be read becomes an empty bitmap, so the rig can still be built.
    const auto bitmap = engine::readPngFile(root + "/" + path);
    game::state().*atlas = game::LoadChain::atlas(bitmap.value_or(engine::Bitmap()), game::LoadChain::descriptionName(path));
  }
}
}  // namespace

NailRig::NailRig(double stageHeight, bool guided, testkit::EngineHarness::Drawing drawing)
    : r2_((stageHeight - 1024) / 2), rig_(stageHeight, drawing, pagestest::artPackRoot()) {
  game::state().selChar = 1;
  if (!guided) game::state().allGuide[5].flags.assign(6, true);
  loadEffectAtlases(pagestest::artPackRoot());
}

bool NailRig::open() {
  page_ = std::make_shared<game::Nail>();
  return rig_.show(page_);
}

void NailRig::takeDown() {
  // The hub takes the page down before the rig lets go of it; page() must not be used after this.
  rig_.takeDown();
  page_.reset();
}

std::vector<std::string> NailRig::newSounds() {
  frames(1);  // sounds still loading start
  std::vector<std::string> names;
  const auto& plays = rig_.sounds().plays();
  // Starts where the last call stopped, so a test can also call this just to drop earlier sounds.
  for (size_t i = soundsSeen_; i < plays.size(); ++i) names.push_back(plays[i].name);
  soundsSeen_ = plays.size();
  return names;
}

engine::Point NailRig::toolButton(int tool) const {
  for (int slot = 0; slot < kToolCount; ++slot) {
    // r2_ counts twice, once here and once in pagePoint, so on the 1366 stage the buttons lie 342
    // lower.
    if (kToolOfSlot[slot] == tool) return pagePoint(kToolPitch * slot + 50, kToolY + r2_ + 50);
  }
  return {};
}

engine::Point NailRig::item(int item) const {
  const engine::Button* button = page_->strip()->item(item);
  if (!button) {
    ADD_FAILURE() << "no item " << item << " on the strip";
    return {};
  }
  // Goes through the button itself, so the point stays right when the strip has moved.
  return button->localToGlobal(button->upState()->width() / 2, button->upState()->height() / 2);
}

engine::Point NailRig::nail(int finger) const {
  const engine::Rect& zone = nailZones().zones()[finger];
  return pagePoint(zone.x + zone.width / 2, zone.y + zone.height / 2);
}

engine::Point NailRig::wornRing(int finger) const {
  // These bounds are already in stage units, so no r2_ is added.
  const engine::Rect box = page_->hands().ring(finger).bounds(nullptr);
  return {box.x + box.width / 2, box.y + box.height / 2};
}

engine::Point NailRig::ring(int finger) const {
  const engine::Rect& zone = ringZones().zones()[finger];
  return pagePoint(zone.x + zone.width / 2, zone.y + zone.height / 2);
}

void NailRig::tap(engine::Point at) {
  harness().tap(at.x, at.y);
  frames(1);
}

void NailRig::changeTool(int tool) {
  tap(toolButton(tool));
  // Waits for the shield to go, so that the next touch reaches the page.
  harness().framesUntil([&] { return !page_->shielded(); });
}

void NailRig::drag(engine::Point from, engine::Point to, int moves) {
  harness().down(from.x, from.y);
  frames(1);
  for (int i = 1; i <= moves; ++i) {
    // Even steps, the last one exactly on the target; with one move the finger jumps straight
    // there.
    harness().move(from.x + (to.x - from.x) * i / moves, from.y + (to.y - from.y) * i / moves);
    frames(1);
  }
  harness().up(to.x, to.y);
  frames(1);
}

}  // namespace nailtest
