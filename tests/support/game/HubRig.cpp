#include "tests/support/game/HubRig.h"
#include "tests/support/TestFolders.h"

#include <algorithm>
#include <filesystem>

#include "engine/audio/SoundOutput.h"
#include "engine/bitmap/PngFile.h"
#include "engine/core/Log.h"
#include "engine/display/Quad.h"
#include "engine/runtime/AssetPath.h"
#include "engine/runtime/FileLoader.h"
#include "engine/runtime/StoredRecord.h"
#include "game/core/Asset.h"
#include "game/core/Music.h"
#include "game/core/SharedState.h"

namespace uitest {
namespace {

// The size an atlas picture needs for every frame of its built-in description.
std::pair<int, int> atlasSize(const std::string& description) {
  int width = 1, height = 1;
  const auto document = game::Asset::description(description);
  for (const auto& frame : document->child("TextureAtlas").children("SubTexture")) {
    width = std::max(width, frame.attribute("x").as_int() + frame.attribute("width").as_int());
    height = std::max(height, frame.attribute("y").as_int() + frame.attribute("height").as_int());
  }
  return {width, height};
}

void writePicture(const std::string& root, const std::string& path, std::pair<int, int> size, uint32_t argb) {
  const std::filesystem::path file = root + "/" + path;
  std::filesystem::create_directories(file.parent_path());
  engine::writePngFile(file.string(), engine::Bitmap(size.first, size.second, argb));
}

const std::string& assetRoot() {
  static const std::string root = [] {
    const std::string folder = testkit::processFolder("ui-assets");
    writePicture(folder, "assetMain/loading2.png", {768, 1366}, kWaitColour);
    writePicture(folder, "assetMain/titleAsset.png", atlasSize("titleAssetXML"), kTitleColour);
    writePicture(folder, "assetMain/cameraAsset.png", atlasSize("cameraAssetXML"), kCameraColour);
    writePicture(folder, "assetTravel/travelAsset.png", atlasSize("travelAssetXML"), kTravelColour);
    return folder;
  }();
  return root;
}

}  // namespace

engine::Point middleOf(const engine::DisplayObject& object) {
  const engine::Rect box = object.bounds(nullptr);
  return {box.x + box.width / 2, box.y + box.height / 2};
}

HubRig::HubRig(testkit::EngineHarness::Drawing drawing)
    : harness_(768, 1024, drawing), sounds_(std::make_shared<engine::RecordingSoundBackend>()) {
  game::state() = game::SharedState{};
  engine::setLogSink([this](const std::string& line) { log_.push_back(line); });
  engine::setAssetRoot(assetRoot());
  engine::StoredRecord::setDataFolder(testkit::freshTestFolder("records"));
  engine::setSoundBackend(sounds_);
  hub_ = std::make_shared<game::Main>();
  hub_->setName("hub");
  harness_.stage().addChild(hub_);
  framesUntil([this] { return hub_->currentPage() && game::state().everPlay; });
  frames(30);  // the loading picture fades out and the character choice is armed
}

HubRig::~HubRig() {
  hub_->delAll();
  harness_.stage().removeChild(hub_);
  hub_->dispose();
  game::music().stop();
  engine::FileLoader::waitIdle();
  engine::setSoundBackend(nullptr);
  engine::setAssetRoot("");
  engine::setLogSink({});
}

bool HubRig::openPage(int page) {
  if (game::state().nowPage == game::kTitle) {
    // The player's way off the title: Tivana's half of the choice band, then
    // her voice. The title's pictures are missing here, so a clear sheet
    // stands for its background and takes the touch.
    auto background = std::make_shared<engine::Quad>(768, 1024);
    background->setAlpha(0);
    hub_->currentPage()->addChildAt(background, 0);
    sounds_->setLength("tivana", 100);
    tap(200, 500);
    if (!waitForMenu(game::kHair)) return false;
  }
  if (game::state().nowPage == page) return true;
  hub_->startPageChange(page);
  return waitForMenu(page);
}

bool HubRig::waitForMenu(int page) {
  return framesUntil([&] {
    const auto button = hub_->getChildByName("btnmenu1");
    return game::state().nowPage == page && button && button->visible() && button->touchable();
  });
}


void HubRig::tap(double x, double y) {
  harness_.down(x, y);
  harness_.up(x, y);
  frames(1);
}

void HubRig::tapOn(const engine::DisplayObject& object) {
  const engine::Point middle = middleOf(object);
  tap(middle.x, middle.y);
}

std::vector<std::string> HubRig::soundsAskedFor() const {
  std::vector<std::string> names;
  for (const auto& path : sounds_->loads()) names.push_back(engine::RecordingSoundBackend::nameOf(path));
  return names;
}

}  // namespace uitest
