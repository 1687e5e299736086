// What a player sees at every stage of the makeup station, on 3:4 and 16:9
// screens, in English and Thai: one contact sheet per run is written to the
// build tree for a person to look over, and the road must reach its end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "game/core/SharedState.h"
#include "tests/makeup/MakeupRig.h"

namespace {

using makeuptest::MakeupRig;

constexpr int kShrink = 3;  // each stage at a third of its size on the sheet
constexpr int kColumns = 4;

// The stages pasted side by side, shrunk.
class ContactSheet {
 public:
  void add(const engine::Bitmap& shot) { shots_.push_back(shrunk(shot)); }

  engine::Bitmap sheet() const {
    const int w = shots_.front().width(), h = shots_.front().height();
    const int rows = (static_cast<int>(shots_.size()) + kColumns - 1) / kColumns;
    engine::Bitmap out(w * kColumns, h * rows, 0xFF202020);
    for (size_t i = 0; i < shots_.size(); ++i) {
      const int ox = static_cast<int>(i % kColumns) * w, oy = static_cast<int>(i / kColumns) * h;
      for (int y = 0; y < h; ++y) std::copy_n(shots_[i].pixel(0, y), w * 4, out.pixel(ox, oy + y));
    }
    return out;
  }

 private:
  static engine::Bitmap shrunk(const engine::Bitmap& shot) {
    engine::Bitmap out(shot.width() / kShrink, shot.height() / kShrink);
    for (int y = 0; y < out.height(); ++y) {
      for (int x = 0; x < out.width(); ++x) std::copy_n(shot.pixel(x * kShrink, y * kShrink), 4, out.pixel(x, y));
    }
    return out;
  }
  std::vector<engine::Bitmap> shots_;
};

struct CaptureCase {
  const char* name;
  double stageHeight;
  const char* language;
};

class MakeupCaptureTest : public ::testing::TestWithParam<CaptureCase> {};

TEST_P(MakeupCaptureTest, EveryStageOfTheStation) {
  const CaptureCase& c = GetParam();
  if (!pagestest::artPackBuilt()) GTEST_SKIP() << "the art pack is not built";
  MakeupRig m(1, c.stageHeight, testkit::EngineHarness::Drawing::Gl);
  game::state().mainlng = c.language;
  ContactSheet sheet;
  auto shoot = [&] {
    m.frames(2);
    sheet.add(m.rig().harness().capture());
  };
  const double r2 = m.r2();
  ASSERT_TRUE(m.show());
  shoot();  // the lens guide
  m.drag(m.centreOf(*m.item(2)), {485, 423 + r2}, 4);
  m.frames(60);
  shoot();  // a green left eye
  ASSERT_TRUE(m.chooseTool(2));
  shoot();  // the lash guide
  m.down(480, 420 + r2);
  m.move(530, 370 + r2);
  shoot();  // the lash wand
  m.up(530, 370 + r2);
  ASSERT_TRUE(m.chooseTool(3));
  m.tapItem(3);
  shoot();  // the eyeshadow bar and the apply step
  m.rub({500, 410}, 35);
  ASSERT_TRUE(m.chooseTool(4));
  shoot();  // the blush strip and its guide
  m.tapItem(2);
  m.down(505, 545 + r2);
  m.move(510, 545 + r2);
  shoot();  // the blush brush
  for (int i = 0; i < 35; ++i) m.move(505 + i % 2 * 4, 545 + r2);
  m.up(505, 545 + r2);
  ASSERT_TRUE(m.chooseTool(5));
  m.tapItem(3);
  m.rub({390, 545}, 35);
  shoot();  // lipstick on
  ASSERT_TRUE(m.chooseTool(6));
  shoot();  // clean-up and its guide
  const engine::Point tissue = m.centreOf(*m.child("btnresettissue"));
  m.tapAt(tissue.x, tissue.y);
  m.down(280, 545 + r2);
  m.move(285, 545 + r2);
  shoot();  // the tissue
  m.up(285, 545 + r2);
  ASSERT_TRUE(m.chooseTool(1));
  m.frames(90);
  shoot();  // the made-up face
  EXPECT_EQ(game::state().look(1).eyel, 3);
  EXPECT_EQ(game::state().look(1).mouth, 4);
  const std::string path = m.rig().harness().writePng(sheet.sheet(), std::string("makeup-") + c.name + ".png");
  std::cout << "contact sheet: " << path << "\n";
}

INSTANTIATE_TEST_SUITE_P(Screens, MakeupCaptureTest,
                         ::testing::Values(CaptureCase{"1024-en", 1024, "en"}, CaptureCase{"1366-en", 1366, "en"},
                                           CaptureCase{"1024-th", 1024, "th"}, CaptureCase{"1366-th", 1366, "th"}),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

// Long hair reaches down behind the item panel. Between the panel and the
// tool bar's body (its scallops included) nothing of the face may show: the
// band is captured with the face layers and again with them hidden, and may
// differ only by what the panel's slight translucency lets through.
struct BandCase {
  int character;
  const char* style;
  double stageHeight;
};

class ItemPanelBandTest : public ::testing::TestWithParam<BandCase> {};

// The largest difference of one colour channel between two captures, over
// the page rows [top, bottom) inside the panel's sides.
int largestDifference(const engine::Bitmap& a, const engine::Bitmap& b, int top, int bottom) {
  constexpr int kPanelLeft = 6;
  int largest = 0;
  for (int y = top; y < bottom; ++y) {
    for (int x = kPanelLeft; x < a.width() - kPanelLeft; ++x) {
      for (int channel = 0; channel < 3; ++channel) {
        largest = std::max(largest, std::abs(a.pixel(x, y)[channel] - b.pixel(x, y)[channel]));
      }
    }
  }
  return largest;
}

TEST_P(ItemPanelBandTest, NoHairShowsBetweenTheItemPanelAndTheToolBar) {
  const BandCase& c = GetParam();
  if (!pagestest::artPackBuilt()) GTEST_SKIP() << "the art pack is not built";
  MakeupRig m(c.character, c.stageHeight, testkit::EngineHarness::Drawing::Gl);
  game::state().look(c.character).hair = {c.style, "03"};
  MakeupRig::finishGuides();
  ASSERT_TRUE(m.show());
  // From inside the panel's lower edge down to the bar's white line under its
  // scallops, in the screen's pixels.
  const auto topOf = [&m](const char* name) {
    const engine::DisplayObject& object = *m.child(name);
    return m.centreOf(object).y - object.height() / 2;
  };
  const int top = static_cast<int>(topOf("makeupMinorBar") + 210);
  const int bottom = static_cast<int>(topOf("makeupBar") + 12);
  std::vector<engine::DisplayObject*> faceLayers;
  for (const std::string& name : m.childNames()) {
    if (name == "makeupMinorBar") break;
    if (name != "background") faceLayers.push_back(m.child(name));
  }
  constexpr int kThroughThePanel = 16;  // the panel lets a twentieth of what is under it through
  for (int tool : {1, 3, 4, 5}) {  // the tools whose items stand on the panel
    if (tool > 1) {
      ASSERT_TRUE(m.chooseTool(tool));
    }
    m.frames(2);
    const engine::Bitmap withFace = m.rig().harness().capture();
    for (engine::DisplayObject* layer : faceLayers) layer->setVisible(false);
    const engine::Bitmap withoutFace = m.rig().harness().capture();
    for (engine::DisplayObject* layer : faceLayers) layer->setVisible(true);
    EXPECT_LE(largestDifference(withFace, withoutFace, top, bottom), kThroughThePanel) << "tool " << tool;
  }
}

INSTANTIATE_TEST_SUITE_P(LongHair, ItemPanelBandTest,
                         ::testing::Values(BandCase{2, "13", 1024}, BandCase{2, "13", 1366}, BandCase{1, "11", 1024},
                                           BandCase{1, "17", 1366}),
                         [](const auto& info) {
                           const BandCase& c = info.param;
                           return std::string(c.character == 1 ? "Tivana" : "Zuli") + "Style" + c.style + "On" +
                                  std::to_string(static_cast<int>(c.stageHeight));
                         });

}  // namespace
