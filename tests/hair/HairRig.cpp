/*
 * Drives the hair page on a PageRig and reads back what it did from captured log lines, hub events
 * and sounds. The constructor prepares the shared state and the listeners before it makes the
 * page, and show() then puts the page on the hub. Touch helpers send input through the harness,
 * most of them stepping a frame so the page can react. The longer wash helpers are built from the
 * shorter ones, and each expects the page as the step before it left it.
 */
#include "tests/hair/HairRig.h"

#include <filesystem>

#include "engine/bitmap/PngFile.h"
#include "engine/core/Log.h"
#include "game/core/LoadChain.h"
#include "game/core/MyShare.h"
#include "game/core/SharedState.h"
#include "tests/support/TestFolders.h"

namespace hairtest {

namespace fs = std::filesystem;

std::string packWithoutCutFiles() {
  // The lambda runs on the first call alone and later calls return the same path. That matters
  // because create_symlink throws when the link already exists.
  static const std::string folder = [] {
    const std::string made = testkit::processFolder("hair-pack");
    const fs::path pack = pagestest::artPackRoot();
    // Goes by the file name alone, in whatever folder of the pack the file lies.
    const auto isCutFile = [](const fs::path& file) {
      for (const char* cut : {"hairFashion.png", "bigHair1.png", "bigHair2.png", "hairToolAni2.png"}) {
        if (file.filename() == cut) return true;
      }
      return false;
    };
    for (const auto& entry : fs::recursive_directory_iterator(pack)) {
      if (!entry.is_regular_file() || isCutFile(entry.path())) continue;
      // Keeping the path relative to the pack lets the page find the files under their usual
      // names. The parent folder must exist before the link is made.
      const fs::path copy = fs::path(made) / fs::relative(entry.path(), pack);
      fs::create_directories(copy.parent_path());
      fs::create_symlink(entry.path(), copy);
    }
    return made;
  }();
  return folder;
}

// The options are written after checks() has opened the stored game, so they win over what it
// holds. The page comes last and finds the state complete.
HairRig::HairRig(const Options& options) {
  const std::string root = options.assets.empty() ? pagestest::artPackRoot() : options.assets;
  rig_ = std::make_unique<pagestest::PageRig>(
      options.height, options.draw ? testkit::EngineHarness::Drawing::Gl : testkit::EngineHarness::Drawing::None, root);
  // The sink holds `this`, so the destructor has to clear it before the log goes.
  engine::setLogSink([this](const std::string& line) { log_.push_back(line); });
  game::MyShare::checks();  // the stored game opens in this test's folder
  game::SharedState& shared = game::state();
  // The hub's wait picture: the hand-over to the cut stage covers the page with it.
  const auto waitPicture = engine::readPngFile(root + "/assetMain/loading2.png");
  // A pack without the wait picture gives an empty bitmap instead of stopping the rig, which the
  // runs on an empty folder depend on.
  shared.textureWaitBG = game::LoadChain::texture(waitPicture.value_or(engine::Bitmap()));
  shared.selChar = options.character;
  game::CharacterLook& look = shared.look(options.character);
  look.hair = {options.style, options.colour};
  look.hair2 = options.levels;
  shared.allGuide[0].flags[0] = options.washGuideDone;
  shared.allGuide[1].flags[0] = options.cutGuideDone;
  shared.mainlng = options.language;
  for (const char* shortSound : {"press", "wrong", "star"}) rig_->sounds().setLength(shortSound, 300);
  for (const char* longSound : {"shower1", "shower2", "shampoo", "comb", "coverhair"}) {
    rig_->sounds().setLength(longSound, 1500);
  }
  rig_->sounds().setLength("direOpen", 800);
  rig_->sounds().setLength("direClose", 600);
  // The listeners are in place before the page is shown, so an early event is not missed. `type`
  // is captured by value, as the loop variable is gone when the event arrives.
  for (const std::string& type : {game::hubevents::kStopAnimate, game::hubevents::kPlayAnimate,
                                  game::hubevents::kLoadingComplete}) {
    rig_->hub().addEventListener(type, [this, type](engine::Event&) { hubEvents_.push_back(type); });
  }
  page_ = std::make_shared<game::Hair>();
}

// The order matters: the sink stops using this object, then the page is let go, then the wait
// picture made by the constructor, and the rig they stood on goes last.
HairRig::~HairRig() {
  engine::setLogSink({});
  page_.reset();
  game::Face::release(game::state().textureWaitBG);
  rig_.reset();
}

bool HairRig::show(int maxFrames) { return rig_->show(page_, maxFrames); }

double HairRig::r2() const { return game::state().ratioY2; }

// Takes the name between the quotes. In a line starting with picture "assetHair/hairBG.png" the
// name begins at 9, the closing quote is at 29, and so 20 characters are kept. Lines with any
// other start are passed over.
std::vector<std::string> HairRig::missingPictures() const {
  std::vector<std::string> files;
  const std::string start = "picture \"";
  for (const std::string& line : log_) {
    if (line.rfind(start, 0) != 0) continue;
    files.push_back(line.substr(start.size(), line.find('"', start.size()) - start.size()));
  }
  return files;
}

// The button lies at 909 + r2 on the page and the page adds another r2 on the stage, hence twice
// r2. 71 and 57 lead from its corner to its middle: tool 1 is at x 121.75, tool 3 at 471.45.
engine::Point HairRig::toolCentre(int n) const { return {50.75 + 174.85 * (n - 1) + 71, 909 + 2 * r2() + 57}; }

// Steps no frame, unlike down(), move() and up(), so callers have to run frames themselves.
void HairRig::tapTool(int n) {
  const engine::Point at = toolCentre(n);
  rig_->harness().tap(at.x, at.y);
}

void HairRig::down(double x, double y) {
  rig_->harness().down(x, y);
  frames(1);
}

void HairRig::move(double x, double y) {
  rig_->harness().move(x, y);
  frames(1);
}

void HairRig::up(double x, double y) {
  rig_->harness().up(x, y);
  frames(1);
}

// `until` is asked before each move, and the finger lifts at the end point even when it stops the
// drag early. From 206 to 564 in 40 moves, each move covers 8.95 units.
void HairRig::dragOnPage(double x1, double y1, double x2, double y2, int moves, const std::function<bool()>& until) {
  down(x1, y1 + r2());
  for (int i = 1; i <= moves && !(until && until()); ++i) {
    const double t = static_cast<double>(i) / moves;
    move(x1 + (x2 - x1) * t, y1 + (y2 - y1) * t + r2());
  }
  up(x2, y2 + r2());
}

void HairRig::shower() {
  tapTool(1);
  // 4000 ms are 240 frames at 60 a second, and one more lets the result take effect.
  frames(241);
}

void HairRig::shampooUntilReady() {
  tapTool(2);
  // The wait ends quietly after 400 frames, so a stage that is not ready shows up in the test's
  // later checks.
  rig_->framesUntil([this] { return wash().listensToShampoo(); }, 400);
}

// Rows across every cell of long hair (short hair's cells are among them).
void HairRig::rubEveryCell() {
  for (double y : {198.0, 299.0, 398.0, 474.0, 528.0, 583.0, 638.0, 693.0}) dragOnPage(206, y, 564, y, 40);
}

// The same tap as the first shower. It is a rinse because of when it comes, after the shampoo has
// been rubbed in.
void HairRig::rinse() { shower(); }

void HairRig::grabDryer() {
  const engine::Point at = toolCentre(3);
  down(at.x, at.y);
}

void HairRig::blowFully() {
  grabDryer();
  move(300, 420 + r2());
  // The finger rests over the hair for the whole time, as blowing goes by frames and not by moves.
  frames(game::hair::WashStage::kBlowFrames);
  up(300, 420 + r2());
}

void HairRig::pickUpBrush() {
  const engine::Point at = toolCentre(4);
  down(at.x, at.y);
  // Lifting here does not put the brush down: the strokes that follow start with a new touch on
  // the hair.
  up(at.x, at.y);
}

void HairRig::brushFully() {
  pickUpBrush();
  strokeUntilBrushed();
}

// The first two drags give 60 strokes each, which leaves 5 of the 125 for the third. That one
// stops as soon as the cover appears, which marks the end of brushing.
void HairRig::strokeUntilBrushed() {
  dragOnPage(300, 135, 300, 325, 60);
  dragOnPage(250, 335, 250, 515, 60);
  dragOnPage(500, 335, 500, 515, 60, [this] { return page_->cover() != nullptr; });
}

// The order is fixed, since each tool works on what the one before it has finished.
void HairRig::washUntilBrush() {
  shower();
  shampooUntilReady();
  rubEveryCell();
  rinse();
  blowFully();
  pickUpBrush();
}

void HairRig::washAll() {
  washUntilBrush();
  strokeUntilBrushed();
}

std::vector<std::string> HairRig::stillPlaying() const {
  std::vector<std::string> names;
  for (const auto& play : rig_->sounds().playing()) names.push_back(play.name);
  return names;
}

}  // namespace hairtest
