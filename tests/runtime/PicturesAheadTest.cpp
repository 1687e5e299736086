#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <set>
#include <thread>

#include "engine/bitmap/PngFile.h"
#include "engine/runtime/AssetPath.h"
#include "engine/runtime/FileLoader.h"
#include "engine/runtime/PictureDecode.h"
#include "engine/runtime/PicturesAhead.h"
#include "engine/time/PlatformTime.h"
#include "tests/support/RuntimeTestSupport.h"

namespace {

using engine::Bitmap;
using engine::FileLoader;
using engine::PicturesAhead;
using engine::platformTime;

const engine::ColorTransform kWarm{1, 1, 1, 1, 0, 120, 90, 40};

// Watches every decode: which file, on which thread. Files named in
// `holdBack` wait in their decode until release().
class DecodeWatch {
 public:
  explicit DecodeWatch(std::set<std::string> holdBack = {}) : holdBack_(std::move(holdBack)) {
    engine::setPictureDecodeWatch([this](const std::string& file) { seen(file); });
  }
  ~DecodeWatch() {
    release();
    FileLoader::waitIdle();
    engine::setPictureDecodeWatch(nullptr);
  }

  void release() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      released_ = true;
    }
    wake_.notify_all();
  }
  // Blocks until `count` decodes have started.
  void waitForStarts(size_t count) {
    std::unique_lock<std::mutex> lock(mutex_);
    wake_.wait(lock, [&] { return files_.size() >= count; });
  }
  // The files' names (not their folders), in the order their decodes started.
  std::vector<std::string> files() {
    std::lock_guard<std::mutex> lock(mutex_);
    return files_;
  }
  bool allOffTheMainThread() {
    std::lock_guard<std::mutex> lock(mutex_);
    return threads_.count(std::this_thread::get_id()) == 0;
  }

 private:
  void seen(const std::string& file) {
    const std::string name = std::filesystem::path(file).filename().string();
    std::unique_lock<std::mutex> lock(mutex_);
    files_.push_back(name);
    threads_.insert(std::this_thread::get_id());
    wake_.notify_all();
    wake_.wait(lock, [&] { return released_ || holdBack_.count(name) == 0; });
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::set<std::string> holdBack_;
  bool released_ = false;
  std::vector<std::string> files_;
  std::set<std::thread::id> threads_;
};

// An asset folder of small pictures told apart by their width: "a.png" 1
// wide ... "f.png" 6 wide, each half-transparent orange.
class PicturesAheadTest : public ::testing::Test {
 protected:
  static constexpr uint32_t kOrange = 0x80C8641E;

  void SetUp() override {
    root_ = runtime_test::freshFolder();
    std::filesystem::create_directories(root_ + "/p");
    int width = 1;
    for (const char* name : {"a", "b", "c", "d", "e", "f"}) {
      ASSERT_TRUE(engine::writePngFile(root_ + "/p/" + name + ".png", Bitmap(width++, 2, kOrange)));
    }
    engine::setAssetRoot(root_);
  }
  void TearDown() override {
    FileLoader::waitIdle();
    platformTime().advance(0);
    engine::setAssetRoot("");
  }

  // Loads `path` from `ahead`, keeping what arrives.
  engine::PictureLoad load(PicturesAhead& ahead, const engine::PictureRequest& request) {
    return ahead.load(request, [this, path = request.path](Bitmap bitmap) {
      arrived_.push_back(path);
      bitmaps_.push_back(std::move(bitmap));
    });
  }
  static void finish() {
    FileLoader::waitIdle();
    platformTime().advance(0);
  }

  std::string root_;
  std::vector<std::string> arrived_;
  std::vector<Bitmap> bitmaps_;
};

TEST_F(PicturesAheadTest, DecodesEachFileOnceOffTheMainThreadAndPremultipliesThere) {
  DecodeWatch watch;
  PicturesAhead ahead;
  ahead.expect({"p/a.png", {"p/a.png", kWarm}, "p/b.png", "p/a.png"});
  FileLoader::waitIdle();
  auto decoded = watch.files();
  std::sort(decoded.begin(), decoded.end());  // the workers start them in any order
  EXPECT_EQ(decoded, (std::vector<std::string>{"a.png", "b.png"}));
  EXPECT_TRUE(watch.allOffTheMainThread());

  std::vector<engine::PictureLoad> loads;
  for (const engine::PictureRequest& request :
       std::vector<engine::PictureRequest>{{"p/a.png", kWarm}, "p/a.png", "p/b.png", "p/a.png"}) {
    loads.push_back(load(ahead, request));
  }
  finish();
  EXPECT_EQ(watch.files().size(), 2u) << "every load came from the decodes made ahead";
  ASSERT_EQ(bitmaps_.size(), 4u);
  // Each arrives ready for the GPU in its one copy: tinted while straight, then premultiplied.
  Bitmap warm(1, 2, kOrange), plain(1, 2, kOrange);
  engine::applyColorTransform(warm, kWarm);
  warm.premultiply();
  plain.premultiply();
  EXPECT_EQ(bitmaps_[0].argbAt(0, 1), warm.argbAt(0, 1)) << "the tinted request";
  EXPECT_EQ(bitmaps_[1].argbAt(0, 1), plain.argbAt(0, 1)) << "the plain one is not tinted by its sibling";
  EXPECT_EQ(bitmaps_[3].argbAt(0, 1), plain.argbAt(0, 1));
  EXPECT_EQ(bitmaps_[2].width(), 2);
  for (const Bitmap& bitmap : bitmaps_) EXPECT_TRUE(bitmap.premultiplied());
  EXPECT_EQ(ahead.waiting(), 0);

  // A picture nobody expected is decoded at its load, off the main thread too.
  auto other = load(ahead, "p/c.png");
  finish();
  EXPECT_EQ(watch.files().back(), "c.png");
  EXPECT_TRUE(watch.allOffTheMainThread());
  ASSERT_EQ(bitmaps_.size(), 5u);
  EXPECT_TRUE(bitmaps_[4].premultiplied());
}

TEST_F(PicturesAheadTest, EachLoadGetsItsOwnPictureWhileDecodesFinishOutOfOrder) {
  // The first file's decode is held back until the others are done.
  DecodeWatch watch({"a.png"});
  PicturesAhead ahead;
  ahead.expect({"p/a.png", "p/b.png", "p/c.png", "p/d.png"});
  std::vector<std::string> order{"p/a.png", "p/b.png", "p/c.png", "p/d.png"};
  // Like a load chain: each load is made when the one before has arrived.
  std::vector<engine::PictureLoad> loads;
  std::function<void(size_t)> next = [&](size_t i) {
    if (i == order.size()) return;
    loads.push_back(ahead.load(order[i], [&, i](Bitmap bitmap) {
      arrived_.push_back(order[i]);
      bitmaps_.push_back(std::move(bitmap));
      next(i + 1);
    }));
  };
  next(0);
  watch.waitForStarts(4);
  for (int turn = 0; turn < 5; ++turn) platformTime().advance(0);
  EXPECT_TRUE(arrived_.empty()) << "nothing may pass the first picture";
  watch.release();
  for (int turn = 0; turn < 5; ++turn) finish();
  EXPECT_EQ(arrived_, order);
  ASSERT_EQ(bitmaps_.size(), 4u);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(bitmaps_[i].width(), i + 1) << order[i];
}

TEST_F(PicturesAheadTest, MissingAndRefusedFilesSayItOnceAtTheirLoad) {
  PicturesAhead ahead;
  runtime_test::LogCapture log;
  ahead.expect({"p/none.png", "../outside.png", "p/a.png"});
  FileLoader::waitIdle();
  platformTime().advance(0);
  EXPECT_TRUE(log.lines().empty()) << "expecting a picture says nothing yet";
  for (const char* path : {"p/none.png", "../outside.png", "p/a.png"}) {
    auto pending = load(ahead, path);
    finish();
  }
  EXPECT_EQ(arrived_, (std::vector<std::string>{"p/none.png", "../outside.png", "p/a.png"}));
  ASSERT_EQ(log.lines().size(), 2u);
  EXPECT_NE(log.lines()[0].find("p/none.png"), std::string::npos) << log.lines()[0];
  EXPECT_NE(log.lines()[1].find("../outside.png"), std::string::npos) << log.lines()[1];
  EXPECT_TRUE(bitmaps_[0].empty());
  EXPECT_TRUE(bitmaps_[1].empty());
  EXPECT_EQ(bitmaps_[2].width(), 1);
}

TEST_F(PicturesAheadTest, DroppingSkipsDecodesNotStartedAndCancelKeepsDeliveriesAway) {
  const std::vector<std::string> names{"a.png", "b.png", "c.png", "d.png", "e.png", "f.png"};
  DecodeWatch watch({names.begin(), names.end()});
  PicturesAhead ahead;
  ahead.expect({"p/a.png", "p/b.png", "p/c.png", "p/d.png", "p/e.png", "p/f.png"});
  // Every worker that takes a file waits in its decode, so the last files
  // are still queued when the pictures are dropped.
  watch.waitForStarts(1);
  // A load takes the first picture and is cancelled before it arrives.
  auto cancelled = load(ahead, "p/a.png");
  cancelled.cancel();
  ahead.drop();
  EXPECT_EQ(ahead.waiting(), 0);
  watch.release();
  finish();
  EXPECT_LT(watch.files().size(), names.size()) << "the queued decodes never ran";
  EXPECT_TRUE(arrived_.empty());

  // A dropped picture loads from its file again.
  auto again = load(ahead, "p/f.png");
  finish();
  EXPECT_EQ(arrived_, (std::vector<std::string>{"p/f.png"}));
  EXPECT_EQ(watch.files().back(), "f.png");
}

}  // namespace
