// The title page: what it loads and tints, its build on short and tall
// screens, the write-back and save, its announcement, the marker's bobbing,
// its buttons and a teardown while it loads.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/display/StageCapture.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/StoredRecord.h"
#include "game/core/Face.h"
#include "game/core/SharedState.h"
#include "game/pages/look/LookNames.h"
#include "game/pages/title/Title.h"
#include "tests/support/game/PageRig.h"

using namespace game;

namespace {

// The tests put the two characters' looks into state(), show a Title through a PageRig, and read
// back its named children, the live texture count, the hub events, the log and the stored record.
// The looks have to be in place before the page is shown, since they decide which hair pictures it
// loads and how they are tinted. Pointers found by name belong to the page and are good only until
// it is taken down; a name the page lacks gives null. On a stage taller than 1024 the expected
// places of the lower row shift by 50.
engine::DisplayObject* child(const engine::Container& page, const std::string& name) {
  return page.getChildByName(name).get();
}

// Taps the middle of a page object.
void tapOn(pagestest::PageRig& rig, const engine::DisplayObject* object) {
  const engine::Rect box = object->bounds(nullptr);
  rig.harness().tap(box.x + box.width / 2, box.y + box.height / 2);
}

// Expected paths come from the game's own naming function, so the tests check which style is shown
// and not how its file is named.
std::string hairFile(const std::string& style) { return look::namedStyleFile(style).path; }

}  // namespace

TEST(TitlePage, LoadsEachCharactersLastStyleAndSharesOnePictureWhenBothMatch) {
  struct Case {
    std::string c1Late, c1Colour, c2Late, c2Colour;
    bool shared;
  };
  // The last case has one style in two colours: the files are the same, yet the picture is not
  // shared. Both style and colour have to match.
  const Case cases[] = {
      {"01", "04", "13", "06", false},  // fresh defaults
      {"07", "02", "07", "02", true},
      {"07", "02", "07", "05", false},
  };
  for (const Case& c : cases) {
    pagestest::PageRig rig;
    const int texturesBefore = engine::TextureStorage::liveCount();
    state().look(1).late = c.c1Late;
    // In hair, entry 0 is the style and entry 1 the colour; late holds the style the title is
    // expected to show.
    state().look(1).hair[1] = c.c1Colour;
    state().look(2).late = c.c2Late;
    state().look(2).hair[1] = c.c2Colour;
    ASSERT_TRUE(rig.show(std::make_shared<Title>()));
    const auto* tivana = static_cast<engine::Image*>(child(*rig.page(), "hairhair1"));
    const auto* zuli = static_cast<engine::Image*>(child(*rig.page(), "hairhair2"));
    EXPECT_EQ(pagestest::fixtureFileOf(tivana), hairFile(c.c1Late));
    EXPECT_EQ(pagestest::fixtureFileOf(zuli), hairFile(c.c2Late));
    // Compares the texture objects, because in the last case the file paths are equal even though
    // two pictures are loaded.
    EXPECT_EQ(tivana->texture() == zuli->texture(), c.shared);
    // Two hair pictures and one other make three; sharing the hair leaves two.
    EXPECT_EQ(engine::TextureStorage::liveCount(), texturesBefore + (c.shared ? 2 : 3));
    rig.takeDown();
    EXPECT_EQ(engine::TextureStorage::liveCount(), texturesBefore);
  }
}

TEST(TitlePage, EachHairPictureIsTintedByItsOwnColour) {
  // Real drawing is switched on here, as this test reads back pixels and not just object
  // properties.
  pagestest::PageRig rig(1024, testkit::EngineHarness::Drawing::Gl);
  // With one style for both, the stored colour is the same and any difference drawn comes from the
  // tint alone.
  state().look(1).late = state().look(2).late = "09";
  state().look(1).hair[1] = "04";
  state().look(2).hair[1] = "07";
  ASSERT_TRUE(rig.show(std::make_shared<Title>()));
  const uint32_t stored = pagestest::fixtureColour(hairFile("09"));
  // Works out the expected pixel by adding the colour's offset to each channel and holding it
  // within 0 to 255: 200 with an offset of 80 gives 255, not 280. The channels are then packed
  // again as opaque ARGB.
  auto tinted = [stored](int row) {
    const engine::ColorTransform t = Face::ctrans(row);
    auto channel = [](uint32_t value, double offset) {
      return static_cast<uint32_t>(std::clamp(static_cast<double>(value) + offset, 0.0, 255.0));
    };
    return 0xFF000000 | channel((stored >> 16) & 0xFF, t.redOffset) << 16 |
           channel((stored >> 8) & 0xFF, t.greenOffset) << 8 | channel(stored & 0xFF, t.blueOffset);
  };
  // Rows count from 0 and stored colours from 1, so "04" is row 3 and "07" is row 6.
  for (const auto& [name, row] : {std::pair{"hairhair1", 3}, std::pair{"hairhair2", 6}}) {
    engine::DisplayObject* hair = child(*rig.page(), name);
    const engine::Bitmap picture =
        engine::captureStage(rig.harness().engine().painter(), rig.harness().stage(), 768, 1024, {0, 0, 768, 1024}, {}, hair);
    const engine::Rect box = hair->bounds(nullptr);
    // Samples one pixel in from the corner, because a picture placed at a fraction covers its edge
    // pixels only in part. A left edge at 7.25 gives column 8, which lies wholly inside.
    const uint32_t drawn = testkit::pixelAt(picture, static_cast<int>(box.x + 1), static_cast<int>(box.y + 1));
    for (int shift : {16, 8, 0}) {
      // A difference of one level per channel is allowed for rounding while drawing.
      EXPECT_NEAR(int((drawn >> shift) & 0xFF), int((tinted(row) >> shift) & 0xFF), 1) << name << " shift " << shift;
    }
  }
}

TEST(TitlePage, BuildsInOrderWithTheBottomRowLowerOnTallScreens) {
  for (double stageHeight : {1024.0, 1366.0}) {
    pagestest::PageRig rig(stageHeight);
    auto title = std::make_shared<Title>();
    ASSERT_TRUE(rig.show(title));
    const double p = stageHeight > 1024 ? 50 : 0;
    EXPECT_EQ(title->plusbar(), p);
    std::vector<std::string> names;
    for (const auto& object : title->children()) names.push_back(object->name());
    EXPECT_EQ(names, (std::vector<std::string>{"imgChaBG", "hairhair1", "hairhair2", "imgHand", "c1earring",
                                               "c2earring", "hand2", "imgChaBar", "imgFontTivana", "imgFontZuli",
                                               "btnoption", "btnFB", "btnKesto", "btnmoregame", "mctapsel"}));
    struct Placed {
      const char* name;
      double x, y, scale;
    };
    // Entries with p move down on the tall screen; the figures and their hands and hair stay where
    // they are.
    const Placed placed[] = {
        {"imgChaBG", 0, -171, 1},          {"hairhair1", 7.25, 208.4, 0.406},    {"hairhair2", 379.45, 209.45, 0.406},
        {"imgHand", -14.05, 474.7, 1},     {"c2earring", 502.25, 419.4, 1},      {"hand2", 430, 544.4, 1},
        {"imgChaBar", 0, 765.8 + p, 1},    {"imgFontTivana", 78.25, 779.55 + p, 1},
        {"imgFontZuli", 505.55, 795.3 + p, 1}, {"btnFB", 400, 905 + p, 0.8}, {"btnKesto", 275, 905 + p, 0.8},
    };
    for (const Placed& expected : placed) {
      const auto* object = child(*title, expected.name);
      EXPECT_DOUBLE_EQ(object->x(), expected.x) << expected.name;
      EXPECT_DOUBLE_EQ(object->y(), expected.y) << expected.name;
      EXPECT_DOUBLE_EQ(object->scaleX(), expected.scale) << expected.name;
    }
    // Option and more games are centred on the spot a full-size button would cover.
    const auto* option = child(*title, "btnoption");
    // width() is the scaled width, so dividing by 0.8 gives the full one, and a tenth of that is
    // half of the fifth lost by scaling. A button 100 wide is drawn 80 wide and starts 10 further
    // right, at 45.
    EXPECT_DOUBLE_EQ(option->x(), 35 + option->width() / 0.8 / 10);
    EXPECT_DOUBLE_EQ(option->y(), 880 + option->height() / 0.8 / 10 + 10 + p);
    const auto* moreGames = child(*title, "btnmoregame");
    EXPECT_DOUBLE_EQ(moreGames->x(), 517.85 + moreGames->width() / 0.8 / 10);
    EXPECT_DOUBLE_EQ(moreGames->y(), 943.45 + moreGames->height() / 0.8 / 10 + 10);  // not lower
    // member() must hand out the very object on the page, not a second one of the same name, so
    // the pointers are compared.
    EXPECT_EQ(title->member("imgFontTivana").get(), child(*title, "imgFontTivana"));
    EXPECT_EQ(title->member("imgFontZuli").get(), child(*title, "imgFontZuli"));
  }
}

TEST(TitlePage, WritesTheLastStylesBackSavesAndAnnouncesItself) {
  pagestest::PageRig rig;
  // Style and last style differ on purpose: the page must put "05" in place of "00" and leave the
  // colour "03" and the six hair2 values alone.
  state().look(1).hair = {"00", "03"};
  state().look(1).late = "05";
  state().look(1).hair2 = {2, 3, 4, 5, 6, 1};
  ASSERT_TRUE(rig.show(std::make_shared<Title>()));
  EXPECT_EQ(rig.hubEvents(), std::vector<std::string>{hubevents::kFirstTitle});
  EXPECT_FALSE(state().firstTime);
  EXPECT_EQ(state().look(1).hair, (std::array<std::string, 2>{"05", "03"}));
  EXPECT_EQ(state().look(1).hair2, (std::array<int, 6>{2, 3, 4, 5, 6, 1}));
  // The second character was not touched by the test, so this is her default last style, written
  // back in the same way.
  EXPECT_EQ(state().look(2).hair[0], "13");
  // A record opened separately from the page shows that the change was stored and not only made in
  // state().
  const engine::StoredRecord saved("salon", engine::RecordLocation::Root);
  EXPECT_EQ(saved.data()["user"]["c1hair"], nlohmann::json::array({"05", "03"}));
  rig.takeDown();

  // Shown again in the same rig, with firstTime now false, the page announces itself with the
  // ordinary event. The size check below rules out both events being sent for one showing.
  ASSERT_TRUE(rig.show(std::make_shared<Title>()));
  EXPECT_EQ(rig.hubEvents().back(), hubevents::kLoadingComplete);
  EXPECT_EQ(rig.hubEvents().size(), 2u);
}

TEST(TitlePage, TheMarkerBobsOnAFortyTwoFrameCycle) {
  for (double stageHeight : {1024.0, 1366.0}) {
    pagestest::PageRig rig(stageHeight);
    ASSERT_TRUE(rig.show(std::make_shared<Title>()));
    const double p = stageHeight > 1024 ? 50 : 0;
    const auto* marker = child(*rig.page(), "mctapsel");
    std::vector<double> heights;
    for (int frame = 0; frame < 84; ++frame) {
      // Recorded before the frame is run, so the first entry is the height at which the marker
      // appears.
      heights.push_back(marker->y());
      rig.frames(1);
    }
    // Exact comparison works because steps of 0.25 have no rounding error in binary; 20 down, 20
    // up and two still frames make the 42.
    for (int frame = 0; frame < 42; ++frame) EXPECT_EQ(heights[frame + 42], heights[frame]) << frame;
    EXPECT_EQ(*std::min_element(heights.begin(), heights.end()), 682 + p);
    EXPECT_EQ(*std::max_element(heights.begin(), heights.end()), 687 + p);
    // Twenty steps of 0.25 each way and one still frame at each end.
    EXPECT_EQ(std::count(heights.begin(), heights.begin() + 42, 687 + p), 2);
    EXPECT_EQ(std::count(heights.begin(), heights.begin() + 42, 682 + p), 2);
    // Covers the joins between cycles as well, where a jump back to the start would show as a step
    // larger than 0.25.
    for (int frame = 1; frame < 84; ++frame) EXPECT_LE(std::abs(heights[frame] - heights[frame - 1]), 0.25);
  }
}

TEST(TitlePage, ButtonsPlayTheirSoundAndDoTheirWork) {
  pagestest::PageRig rig;
  setenv("TIVANA_MAKER_FACEBOOK_LINK", "https://facebook.example/maker", 1);
  setenv("TIVANA_MAKER_SITE_LINK", "https://maker.example", 1);
  ASSERT_TRUE(rig.show(std::make_shared<Title>()));
  std::vector<std::string> logged;
  engine::setLogSink([&](const std::string& line) { logged.push_back(line); });

  tapOn(rig, child(*rig.page(), "btnoption"));
  EXPECT_EQ(rig.hubEvents().back(), hubevents::kGotoOption);
  // Set by hand so that the button's clearing of it can be seen; it is set again before the second
  // link for the same reason.
  state().processing = true;
  tapOn(rig, child(*rig.page(), "btnFB"));
  EXPECT_FALSE(state().processing);
  state().processing = true;
  tapOn(rig, child(*rig.page(), "btnKesto"));
  EXPECT_FALSE(state().processing);
  EXPECT_EQ(rig.openedAddresses(), (std::vector<std::string>{"https://facebook.example/maker", "https://maker.example"}));

  std::vector<std::string> placements;
  for (int seed = 0; seed < 40; ++seed) {
    engine::randomSource().seed(seed);
    // A second source with the same seed foretells the number the button will draw. This holds
    // only while the tap takes the first number from the shared source, so another draw before it
    // would break the test.
    const double draw = engine::RandomSource(seed).next();
    state().processing = false;
    tapOn(rig, child(*rig.page(), "btnmoregame"));
    EXPECT_FALSE(state().processing);  // nothing can be shown, so no overlay is marked
    // A draw of 0.3 gives floor(1.5) + 1 = 2 and "more_games"; 0.4 gives 3 and the other
    // placement. The spelling must match the name in the log.
    const std::string expected = std::floor(draw * 5) + 1 > 2 ? "anouncements_tivana_salon" : "more_games";
    // The quotes are part of the search, so a longer name that merely contains the expected one
    // does not pass.
    EXPECT_NE(logged.back().find("\"" + expected + "\""), std::string::npos) << logged.back();
  }
  // The sink refers to the local list and must be gone before the list is.
  engine::setLogSink(nullptr);
  unsetenv("TIVANA_MAKER_FACEBOOK_LINK");
  unsetenv("TIVANA_MAKER_SITE_LINK");
  // Sounds start a little after their tap, so the last one needs these frames to be counted.
  rig.frames(2);
  const auto played = rig.playedNames();
  EXPECT_EQ(std::count(played.begin(), played.end(), "press"), 1 + 40);  // option and more games only
}

TEST(TitlePage, ATitleTakenDownWhileLoadingFreesWhatItHasAndIgnoresLateLoads) {
  pagestest::PageRig rig;
  const int texturesBefore = engine::TextureStorage::liveCount();
  for (int framesBeforeTeardown : {0, 1, 2}) {  // three pictures, one a frame
    // The test keeps its own pointer, so it can still look at the page's children after the rig
    // has let the page go.
    auto title = std::make_shared<Title>();
    EXPECT_FALSE(rig.show(title, framesBeforeTeardown));
    rig.takeDown();
    rig.frames(10);
    // A picture that arrives after the teardown must not be added to the page.
    EXPECT_EQ(title->numChildren(), 0);
    EXPECT_EQ(engine::TextureStorage::liveCount(), texturesBefore);
  }
  // A title that never finished loading must not announce itself to the hub.
  EXPECT_TRUE(rig.hubEvents().empty());
}
