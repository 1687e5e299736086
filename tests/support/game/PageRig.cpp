#include "tests/support/game/PageRig.h"
#include "tests/support/TestFolders.h"

#include <filesystem>
#include <functional>

#include "engine/audio/SoundOutput.h"
#include "engine/bitmap/PngFile.h"
#include "engine/display/Image.h"
#include "engine/runtime/AssetPath.h"
#include "engine/runtime/FileLoader.h"
#include "engine/runtime/StoredRecord.h"
#include "engine/runtime/WebAddress.h"
#include "game/core/Music.h"
#include "game/core/SharedState.h"
#include "game/pages/look/LookNames.h"
#include "game/pages/travel/TravelLayout.h"

namespace pagestest {
namespace {

constexpr int kPictureHeight = 8;
constexpr int kFirstWidth = 4;
// The credits backdrop must cover the screen: the credits panel takes touches through it.
const std::string kFullScreenPicture = "assetMain/credit_bg.png";

std::vector<std::string> listFixturePaths() {
  using namespace game;
  std::vector<std::string> paths = {"assetMain/characterAsset.png", "assetMain/optionAsset.png",
                                    "assetMain/credits.png",        "assetMain/credit_bg.png",
                                    "assetMain/OptionSlide.png",    look::nailFile().path,
                                    look::decorationFile().path,    look::cutHairHeadFile().path,
                                    look::cutHairSideFile().path};
  for (int style = 1; style <= 24; ++style) paths.push_back(look::namedStyleFile(look::twoDigits(style)).path);
  for (int k = 1; k <= 2; ++k) {
    paths.insert(paths.end(), {travel::characterFile(k).path, look::lashFile(k).path, look::cheekFile(k).path,
                               look::eyeshadowFile(k).path});
    for (int v = 1; v <= 11; ++v) {
      paths.push_back(look::eyeFile(k, v).path);
      paths.push_back(look::mouthFile(k, v).path);
    }
    for (int m = 1; m <= travel::kDestinations; ++m) {
      paths.push_back(travel::outfitFile(k, m).path);
      paths.push_back(travel::accessoryFile(k, m).path);
    }
  }
  for (int m = 1; m <= travel::kDestinations; ++m) paths.push_back(travel::backdropFile(m).path);
  return paths;
}

const std::vector<std::string>& fixturePaths() {
  static const std::vector<std::string> all = listFixturePaths();
  return all;
}

}  // namespace

uint32_t fixtureColour(const std::string& path) {
  const auto hash = static_cast<uint32_t>(std::hash<std::string>{}(path));
  return 0xFF000000 | (hash & 0x00FFFFFF);
}

std::string fixtureFileOf(const engine::DisplayObject* image) {
  const auto* shown = dynamic_cast<const engine::Image*>(image);
  if (!shown || !shown->texture()) return "";
  const int index = static_cast<int>(shown->texture()->width()) - kFirstWidth;
  const auto& paths = fixturePaths();
  return index >= 0 && index < static_cast<int>(paths.size()) ? paths[index] : "";
}

std::string fixtureAssetRoot() {
  static const std::string root = [] {
    const std::string folder = testkit::processFolder("pages-assets");
    const auto& paths = fixturePaths();
    for (size_t i = 0; i < paths.size(); ++i) {
      const std::filesystem::path file = std::filesystem::path(folder) / paths[i];
      std::filesystem::create_directories(file.parent_path());
      const bool fullScreen = paths[i] == kFullScreenPicture;
      const int width = fullScreen ? 768 : kFirstWidth + static_cast<int>(i);
      const int height = fullScreen ? 1366 : kPictureHeight;
      engine::writePngFile(file.string(), engine::Bitmap(width, height, fixtureColour(paths[i])));
    }
    return folder;
  }();
  return root;
}

std::string artPackRoot() { return testkit::artPackFolder(); }

bool artPackBuilt() { return std::filesystem::exists(artPackRoot() + "/assetMain/characterAsset.png"); }

PageRig::PageRig(double stageHeight, testkit::EngineHarness::Drawing drawing, const std::string& assetRoot)
    : harness_(768, stageHeight, drawing), sounds_(std::make_shared<engine::RecordingSoundBackend>()) {
  game::state() = game::SharedState{};
  game::state().ratioY2 = (stageHeight - 1024) / 2;
  game::state().ratioY = (stageHeight - 1366) / 2;
  game::state().mDevice = game::SharedState::deviceMark(game::state().ratioY2);
  engine::setAssetRoot(assetRoot);
  engine::StoredRecord::setDataFolder(testkit::freshTestFolder("records"));
  engine::setSoundBackend(sounds_);
  engine::setWebAddressOpener([this](const std::string& address) {
    opened_.push_back(address);
    return true;
  });
  hub_ = std::make_shared<game::Face>();
  hub_->setName("hub");
  for (const std::string& type : {game::hubevents::kLoadingComplete, game::hubevents::kFirstTitle,
                                  game::hubevents::kGotoOption, game::hubevents::kBackFromOption}) {
    hub_->addEventListener(type, [this, type](engine::Event&) { hubEvents_.push_back(type); });
  }
  harness_.stage().addChild(hub_);
}

PageRig::~PageRig() {
  if (page_) takeDown();
  game::music().stop();
  frames(1);              // sounds still loading start playing,
  sounds_->finishAll();  // and one-shots still playing free themselves
  engine::FileLoader::waitIdle();
  engine::setWebAddressOpener(nullptr);
  engine::setSoundBackend(nullptr);
  engine::setAssetRoot("");
}

bool PageRig::show(const game::FacePtr& page, int maxFrames) {
  page_ = page;
  page_->setName("page");
  page_->setY(game::state().ratioY2);
  const size_t before = hubEvents_.size();
  hub_->addChildAt(page_, 0);
  return framesUntil(
      [&] {
        for (size_t i = before; i < hubEvents_.size(); ++i) {
          if (hubEvents_[i] == game::hubevents::kLoadingComplete || hubEvents_[i] == game::hubevents::kFirstTitle) {
            return true;
          }
        }
        return false;
      },
      maxFrames);
}


void PageRig::takeDown() {
  page_->removeAsset();
  hub_->removeChild(page_);
  page_->dispose();
  page_.reset();
}

std::vector<std::string> PageRig::playedNames() const {
  std::vector<std::string> names;
  for (const auto& play : sounds_->plays()) names.push_back(play.name);
  return names;
}

}  // namespace pagestest
