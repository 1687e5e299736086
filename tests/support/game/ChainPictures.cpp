#include "tests/support/game/ChainPictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <mutex>

#include "engine/runtime/AssetPath.h"
#include "engine/runtime/FileLoader.h"
#include "engine/runtime/PictureDecode.h"
#include "game/core/LoadChain.h"
#include "game/core/PageFactory.h"
#include "game/core/SharedState.h"

namespace pagestest {
namespace {

// The files decoded while it lives, in the order their decodes started.
class DecodeLog {
 public:
  DecodeLog() {
    engine::setPictureDecodeWatch([this](const std::string& file) {
      std::lock_guard<std::mutex> lock(mutex_);
      files_.push_back(file);
    });
  }
  ~DecodeLog() { engine::setPictureDecodeWatch(nullptr); }

  // The decoded files but those in `besides`.
  std::vector<std::string> filesBut(const std::vector<std::string>& besides) {
    engine::FileLoader::waitIdle();
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<std::string> files;
    for (const std::string& file : files_) {
      if (std::find(besides.begin(), besides.end(), file) == besides.end()) files.push_back(file);
    }
    return files;
  }

 private:
  std::mutex mutex_;
  std::vector<std::string> files_;
};

std::vector<std::string> resolved(const std::vector<std::string>& paths) {
  std::vector<std::string> files;
  for (const std::string& path : paths) files.push_back(engine::resolveAssetPathQuietly(path).value_or(path));
  return files;
}

std::vector<std::string> pathsOf(const std::vector<engine::PictureRequest>& pictures) {
  std::vector<std::string> paths;
  for (const engine::PictureRequest& picture : pictures) paths.push_back(picture.path);
  return paths;
}

std::vector<std::string> sorted(std::vector<std::string> files) {
  std::sort(files.begin(), files.end());
  return files;
}

std::vector<std::string> sortedDistinct(std::vector<std::string> files) {
  files = sorted(std::move(files));
  files.erase(std::unique(files.begin(), files.end()), files.end());
  return files;
}

}  // namespace

void StoredLook::store() const {
  game::CharacterLook& look = game::state().look(character);
  look.hair = hair;
  look.eyel = eyeLeft;
  look.eyer = eyeRight;
  look.mouth = mouth;
}

void expectListedPicturesLoad(int pageNumber, const PageOpening& open, const std::vector<std::string>& besides) {
  std::vector<engine::PictureRequest> listed;
  // The files under the page's asset root.
  std::vector<std::string> listedFiles, besideFiles;
  std::unique_ptr<DecodeLog> log;
  const auto readList = [&] {
    listed = game::PageFactory::picturesOf(pageNumber);
    listedFiles = resolved(pathsOf(listed));
    besideFiles = resolved(besides);
    log.reset();
    log = std::make_unique<DecodeLog>();
  };

  // Nothing expected: each load decodes its own file, one step after another.
  open(readList);
  EXPECT_EQ(log->filesBut(besideFiles), listedFiles) << "the files the chains load, in order";

  // The list expected: every listed picture is taken, each file decoded once.
  engine::PicturesAhead& ahead = game::LoadChain::ahead();
  open([&] {
    readList();
    ahead.expect(listed);
  });
  EXPECT_EQ(ahead.waiting(), 0) << "listed pictures no load took (a path or a tint that differs)";
  ahead.drop();
  const auto decoded = sorted(log->filesBut(besideFiles));
  EXPECT_EQ(decoded, sortedDistinct(decoded)) << "a file decoded twice: a load the list does not hold";
  EXPECT_EQ(sortedDistinct(decoded), sortedDistinct(listedFiles));
  log.reset();
}

}  // namespace pagestest
