// The page base: colour table, releases, purge; the load chain.
#include <pugixml.hpp>

#include "engine/bitmap/ColorTransform.h"
#include "engine/display/Button.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Quad.h"
#include "engine/render/TextureUploads.h"
#include "engine/runtime/FileLoader.h"
#include "engine/time/EngineClock.h"
#include "engine/time/PlatformTime.h"
#include "game/core/Face.h"
#include "game/core/LoadChain.h"
#include "game/core/SharedState.h"
#include "tests/support/game/HubFixture.h"
#include "tests/support/EngineHarness.h"

namespace {

using game::Face;
using game::LoadChain;

// Waits until the loader is idle, then runs one turn of platform time, in which the finished load
// reaches its handler. A chain starts its next load within that turn, so each file of a chain
// needs a call of its own.
void deliverLoads() {
  engine::FileLoader::waitIdle();
  engine::platformTime().advance(1);
}

class PageBase : public hubtest::HubTest {};

TEST_F(PageBase, TheColourTableRows) {
  engine::Bitmap picture(1, 1, 0x80326400);  // alpha 0x80, (50, 100, 0)
  picture.pixel(0, 0)[2] = 200;
  engine::Bitmap same = picture;
  engine::applyColorTransform(same, Face::ctrans(0));
  EXPECT_EQ(same.argbAt(0, 0), picture.argbAt(0, 0));
  // Green and blue each end 60 lower, 100 to 40 and 200 to 140, while red ends at 0, the lowest a
  // channel can hold.
  engine::applyColorTransform(picture, Face::ctrans(8));
  EXPECT_EQ(picture.argbAt(0, 0), 0x800028'8Cu);  // (0, 40, 140), alpha kept
  const auto row2 = Face::ctrans(2);
  EXPECT_EQ(row2.redOffset, 80);
  EXPECT_EQ(row2.greenOffset, -50);
  // A row outside the table falls back to a red offset of 0 and logs a line. The count of one also
  // shows that rows 0, 8 and 2 logged nothing.
  const auto unknown = Face::ctrans(9);
  EXPECT_EQ(unknown.redOffset, 0);
  EXPECT_EQ(logLines.size(), 1u);
}

TEST_F(PageBase, ReleasesOfNothingDoNothingAndTwiceIsSafe) {
  Face::delt(nullptr);
  Face::delta(nullptr);
  auto texture = engine::Texture::empty(4, 4);
  Face::delt(texture);
  // The test's own pointer keeps the texture object alive after its release, so the second call
  // meets a disposed texture, not a null one.
  Face::delt(texture);
  EXPECT_TRUE(texture->disposed());
}

TEST_F(PageBase, PurgeEmptiesEveryLevelButKeepsTheContainerItsListenersAndTheTextures) {
  auto parent = std::make_shared<engine::Container>();
  auto page = std::make_shared<Face>();
  parent->addChild(page);
  bool ownListener = false;
  page->addEventListener("own", [&](engine::Event&) { ownListener = true; });
  auto texture = engine::Texture::empty(8, 8);
  // The tree is page > nested > deeper > clip, with a button beside deeper and a quad beside
  // nested, so a purge that stopped at the page's direct children would leave the lower levels
  // filled.
  auto nested = std::make_shared<engine::Container>();
  auto deeper = std::make_shared<engine::Container>();
  auto clip = std::make_shared<engine::MovieClip>(std::vector<engine::TexturePtr>{texture, texture}, 10);
  engine::EngineClock clock;
  // A clip that is still on a clock would go on being advanced after leaving the page, so purge
  // has to take it off as well.
  clock.add(clip);
  int touches = 0;
  clip->addEventListener(engine::events::kTouch, [&](engine::Event&) { ++touches; });
  auto button = std::make_shared<engine::Button>(texture);
  deeper->addChild(clip);
  nested->addChild(deeper);
  nested->addChild(button);
  page->addChild(nested);
  page->addChild(std::make_shared<engine::Quad>(5, 5));
  Face::purge(*page);
  EXPECT_EQ(page->numChildren(), 0);
  EXPECT_EQ(nested->numChildren(), 0);
  EXPECT_EQ(deeper->numChildren(), 0);
  EXPECT_EQ(page->parent(), parent.get());
  EXPECT_FALSE(clock.contains(clip.get()));
  // The test still holds the clip, so it can send the event straight to it and show that purge
  // removed the touch listener.
  clip->dispatchEventWith(engine::events::kTouch);
  EXPECT_EQ(touches, 0);
  // Textures may be shared, as the clip and the button share this one, so purge leaves their
  // release to the caller.
  EXPECT_FALSE(texture->disposed());
  page->dispatchEventWith("own");
  EXPECT_TRUE(ownListener);
}

TEST_F(PageBase, APageJoiningTheStageKeepsItsHubAndStartsLoading) {
  struct Page : Face {
    Page() : Face(game::kNail) {}
    // Counting replaces the real loading, so the test sees how often joining the stage asks for
    // it.
    void createAsset() override { ++created; }
    int created = 0;
  };
  testkit::EngineHarness harness(768, 1024, testkit::EngineHarness::Drawing::None);
  auto hub = std::make_shared<Face>();
  // The hub joins the stage first, so adding the page to it puts the page on the stage at once,
  // with the hub as its parent.
  harness.stage().addChild(hub);
  auto page = std::make_shared<Page>();
  hub->addChildAt(page, 0);
  EXPECT_EQ(page->main(), hub.get());
  EXPECT_EQ(page->created, 1);
  EXPECT_EQ(Face::pageName(page->pageNumber()), "Nail");
}

TEST_F(PageBase, TheChainLoadsOneFileAtATimeAndGoesOnPastAMissingOne) {
  std::vector<std::string> done;
  std::unique_ptr<LoadChain> chain;
  // The step function captures the empty pointer by reference; that works because no step runs
  // before start(), when the chain is already in place.
  chain = std::make_unique<LoadChain>([&](int step) {
    const char* files[] = {"assetMain/loading2.png", "assetMain/nothing-here.png", "exitapp/exitbg_2.png"};
    // Step 4 starts no load, which ends the chain.
    if (step > 3) return done.push_back("built");
    chain->load(files[step - 1], [&, step](engine::Bitmap& bitmap) {
      // The load no longer counts as running once its handler is called, which lets a handler
      // start another.
      EXPECT_FALSE(chain->loading());
      done.push_back(std::to_string(step) + (bitmap.empty() ? " empty" : " picture"));
    });
    EXPECT_TRUE(chain->loading());
  });
  chain->start();
  // Three turns for three files; "built" is added in the third, right after the last handler.
  for (int i = 0; i < 3; ++i) deliverLoads();
  EXPECT_EQ(done, (std::vector<std::string>{"1 picture", "2 empty", "3 picture", "built"}));
  EXPECT_EQ(logLines.size(), 1u);  // the missing file, named once
}

TEST_F(PageBase, AHandlerThatLoadsAgainHoldsItsStepUntilTheSecondPictureIsIn) {
  std::vector<std::string> done;
  std::unique_ptr<LoadChain> chain;
  chain = std::make_unique<LoadChain>([&](int step) {
    if (step > 1) return done.push_back("step " + std::to_string(step));
    chain->load("assetMain/loading2.png", [&](engine::Bitmap&) {
      done.push_back("first");
      // This load starts inside the first one's handler, so the chain is loading again when that
      // handler returns and stays at step 1. Only the second delivery lets it move on to step 2.
      chain->load({"assetMain/loading2.png", Face::ctrans(8)},
                  [&](engine::Bitmap& second) { done.push_back(second.empty() ? "second empty" : "second"); });
    });
  });
  chain->start();
  deliverLoads();
  EXPECT_EQ(done, std::vector<std::string>{"first"});
  EXPECT_TRUE(chain->loading());
  EXPECT_EQ(chain->counter(), 1);
  deliverLoads();
  EXPECT_EQ(done, (std::vector<std::string>{"first", "second", "step 2"}));
}

TEST_F(PageBase, ACancelledLoadNeverCompletesAndAClosedGateCountsOnWithoutRunning) {
  int steps = 0, completions = 0;
  std::unique_ptr<LoadChain> chain;
  bool open = true;
  chain = std::make_unique<LoadChain>([&](int) {
    ++steps;
    chain->load("assetMain/loading2.png", [&](engine::Bitmap&) { ++completions; });
  });
  chain->setMayGoOn([&] { return open; });
  chain->start();
  // The file was already requested, so this checks that a result arriving after the cancel is
  // dropped.
  chain->cancel();
  deliverLoads();
  EXPECT_EQ(completions, 0);
  chain->start();
  // The gate closes while the second load is under way. Its handler still runs and the counter
  // moves from 1 to 2, but the step function is not called, so steps stays at 2, one for each
  // start().
  open = false;
  deliverLoads();
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(chain->counter(), 2);
  EXPECT_EQ(steps, 2);  // the step after the gate closed did not run
}

// On the game's own loop a large picture goes up in tiles; the chain sends
// them at the loop's turns, so its next step comes a turn or two later with
// every tile up, not at the next frame (a page of several large pictures
// would otherwise take a frame for each).
TEST_F(PageBase, TheStepAfterALargePictureComesAtTheLoopsNextTurnsWithEveryTileUp) {
  testkit::ensureGl();
  // This switch is shared by the whole process, so the test turns it off again at its end.
  engine::textureUploads::setSpreadOverFrames(true);
  engine::TexturePtr cover;
  // Starts as true so that the check below fails if step 2 never runs.
  bool uploadingAtStep2 = true;
  std::unique_ptr<LoadChain> chain;
  chain = std::make_unique<LoadChain>([&](int step) {
    if (step == 1) return chain->load("assetMain/loading2.png", [&](engine::Bitmap& b) { cover = LoadChain::texture(b); });
    uploadingAtStep2 = cover->storage().uploading();
  });
  chain->start();
  engine::FileLoader::waitIdle();
  int turns = 0;
  // The limit of 100 ends the loop if the chain is stuck; the check below allows only 10 turns.
  for (; chain->counter() < 2 && turns < 100; ++turns) engine::platformTime().advance(1);  // no frame runs
  EXPECT_EQ(chain->counter(), 2);
  EXPECT_LE(turns, 10);
  ASSERT_TRUE(cover);
  EXPECT_TRUE(cover->storage().tiled());
  EXPECT_FALSE(uploadingAtStep2);
  EXPECT_FALSE(engine::textureUploads::pending());
  engine::textureUploads::setSpreadOverFrames(false);
}

TEST_F(PageBase, ADescriptionPairsWithItsPictureByName) {
  // The folder and the extension are dropped and "XML" is added, so renaming a picture also
  // changes the description it looks for.
  EXPECT_EQ(LoadChain::descriptionName("assetMain/titleAsset.png"), "titleAssetXML");
  EXPECT_EQ(LoadChain::descriptionName("starEffect1.png"), "starEffect1XML");
  // An empty picture, as a failed load delivers, still gives an atlas, one without frame names, so
  // callers get no null pointer.
  const auto atlas = LoadChain::atlas(engine::Bitmap(), "titleAssetXML");
  EXPECT_TRUE(atlas->getNames().empty());
}

}  // namespace
