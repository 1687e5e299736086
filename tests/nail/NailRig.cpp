#include "tests/nail/NailRig.h"

#include "engine/audio/SoundOutput.h"
#include "engine/bitmap/PngFile.h"
#include "engine/runtime/AssetPath.h"
#include "engine/runtime/FileLoader.h"
#include "engine/runtime/StoredRecord.h"
#include "game/core/LoadChain.h"
#include "game/core/Music.h"
#include "game/core/SharedState.h"
#include "game/pages/nail/NailLayout.h"
#include "tests/support/TestFolders.h"

namespace nailtest {

using namespace game::nail;

namespace {
// The effect atlases the hub loads before it shows the nail page.
void loadEffectAtlases(const std::string& root) {
  const std::pair<const char*, engine::TextureAtlasPtr game::SharedState::*> files[] = {
      {"assetMain/starEffect1.png", &game::SharedState::textureStar},
      {"assetMain/smokeEffect.png", &game::SharedState::textureSmoke}};
  for (const auto& [path, atlas] : files) {
    const auto bitmap = engine::readPngFile(root + "/" + path);
    game::state().*atlas = game::LoadChain::atlas(bitmap.value_or(engine::Bitmap()), game::LoadChain::descriptionName(path));
  }
}
}  // namespace

NailRig::NailRig(double stageHeight, bool guided, testkit::EngineHarness::Drawing drawing)
    : r2_((stageHeight - 1024) / 2),
      harness_(768, stageHeight, drawing),
      sounds_(std::make_shared<engine::RecordingSoundBackend>()) {
  game::state() = game::SharedState{};
  game::state().ratioY2 = r2_;
  game::state().ratioY = (stageHeight - 1366) / 2;
  game::state().selChar = 1;
  if (!guided) game::state().allGuide[5].flags.assign(6, true);
  const std::string root = std::string(TEST_OUTPUT_DIR) + "/../assets";
  engine::setAssetRoot(root);
  loadEffectAtlases(root);
  engine::StoredRecord::setDataFolder(testkit::freshTestFolder("records"));
  engine::setSoundBackend(sounds_);
  hub_ = std::make_shared<game::Face>();
  hub_->setName("hub");
  hub_->addEventListener(game::hubevents::kLoadingComplete, [this](engine::Event&) { ++loadingCompletes_; });
  harness_.stage().addChild(hub_);
}

NailRig::~NailRig() {
  if (page_) takeDown();
  frames(1);
  sounds_->finishAll();
  engine::FileLoader::waitIdle();
  engine::setSoundBackend(nullptr);
  engine::setAssetRoot("");
}

bool NailRig::open() {
  page_ = std::make_shared<game::Nail>();
  page_->setName("page");
  page_->setY(r2_);
  const int before = loadingCompletes_;
  hub_->addChildAt(page_, 0);
  return harness_.framesUntil([&] { return loadingCompletes_ > before; });
}

void NailRig::takeDown() {
  page_->removeAsset();
  hub_->removeChild(page_);
  page_->dispose();
  page_.reset();
}

std::vector<std::string> NailRig::newSounds() {
  frames(1);  // sounds still loading start
  std::vector<std::string> names;
  const auto& plays = sounds_->plays();
  for (size_t i = soundsSeen_; i < plays.size(); ++i) names.push_back(plays[i].name);
  soundsSeen_ = plays.size();
  return names;
}

engine::Point NailRig::toolButton(int tool) const {
  for (int slot = 0; slot < kToolCount; ++slot) {
    if (kToolOfSlot[slot] == tool) return pagePoint(kToolPitch * slot + 50, kToolY + r2_ + 50);
  }
  return {};
}

engine::Point NailRig::item(int item) const {
  const engine::Button* button = page_->strip()->item(item);
  return button->localToGlobal(button->upState()->width() / 2, button->upState()->height() / 2);
}

engine::Point NailRig::nail(int finger) const {
  const engine::Rect& zone = nailZones().zones()[finger];
  return pagePoint(zone.x + zone.width / 2, zone.y + zone.height / 2);
}

engine::Point NailRig::wornRing(int finger) const {
  const engine::Rect box = page_->hands().ring(finger).bounds(nullptr);
  return {box.x + box.width / 2, box.y + box.height / 2};
}

engine::Point NailRig::ring(int finger) const {
  const engine::Rect& zone = ringZones().zones()[finger];
  return pagePoint(zone.x + zone.width / 2, zone.y + zone.height / 2);
}

void NailRig::tap(engine::Point at) {
  harness_.tap(at.x, at.y);
  frames(1);
}

void NailRig::changeTool(int tool) {
  tap(toolButton(tool));
  harness_.framesUntil([&] { return !page_->shielded(); });
}

void NailRig::drag(engine::Point from, engine::Point to, int moves) {
  harness_.down(from.x, from.y);
  frames(1);
  for (int i = 1; i <= moves; ++i) {
    harness_.move(from.x + (to.x - from.x) * i / moves, from.y + (to.y - from.y) * i / moves);
    frames(1);
  }
  harness_.up(to.x, to.y);
  frames(1);
}

}  // namespace nailtest
