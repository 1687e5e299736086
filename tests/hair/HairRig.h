#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/pages/hair/Hair.h"
#include "game/pages/hair/WashStage.h"
#include "tests/support/game/PageRig.h"

namespace hairtest {

// The drawn art pack with the cut stage's four files left out, so that their
// loads show as one log line each, in order (made once per test process).
std::string packWithoutCutFiles();

// The hair page on the pages' stand-in hub, on the drawn art pack, with a
// chosen character and stored look. Touches are in stage units; the helpers
// take the page through the wash the way a player does.
class HairRig {
 public:
  struct Options {
    double height = 1024;
    int character = 1;
    std::string style = "01";
    std::string colour = "04";
    std::array<int, 6> levels{1, 1, 1, 1, 1, 1};
    bool washGuideDone = false;
    bool cutGuideDone = false;
    bool draw = false;  // real GL drawing (captures, texture counts)
    std::string language = "en";
    std::string assets{};  // default: the art pack
  };

  explicit HairRig(const Options& options);
  HairRig() : HairRig(Options{}) {}
  ~HairRig();

  // Shows the page; false when it did not report ready within `maxFrames`.
  bool show(int maxFrames = 600);
  game::Hair& page() { return *page_; }
  game::hair::WashStage& wash() { return *page_->wash(); }
  pagestest::PageRig& rig() { return *rig_; }
  double r2() const;
  // Log lines of the page's run so far.
  const std::vector<std::string>& log() const { return log_; }
  // The picture files whose loads failed, in order (from the log).
  std::vector<std::string> missingPictures() const;
  std::vector<std::string> hubEvents() const { return hubEvents_; }

  // The centre of wash tool n (1..4) on the stage.
  engine::Point toolCentre(int n) const;
  void tapTool(int n);
  void frames(int count) { rig_->frames(count); }
  void down(double x, double y);
  void move(double x, double y);
  void up(double x, double y);
  // A drag in page units, `moves` moves from (x1, y1) to (x2, y2), or fewer
  // when `until` holds first.
  void dragOnPage(double x1, double y1, double x2, double y2, int moves, const std::function<bool()>& until = {});

  // The wash, step by step, each to the moment its result is complete.
  void shower();            // tap and 4000 ms
  void shampooUntilReady();  // tap and the clip's frame 49
  void rubEveryCell();
  void rinse();
  void grabDryer();
  void blowFully();         // grab, 300 frames over the hair, lift
  void pickUpBrush();       // tap the brush: down and up on it
  void brushFully();        // pick up and 125 strokes, lifting at the last
  // The wash up to a picked-up brush, the hair not yet brushed.
  void washUntilBrush();
  // Everything from the shower to the end of brushing.
  void washAll();

  // Sounds played by name, in order, and those still going.
  std::vector<std::string> played() const { return rig_->playedNames(); }
  std::vector<std::string> stillPlaying() const;

 private:
  // 125 strokes with the brush in hand, lifting at the last.
  void strokeUntilBrushed();

  std::unique_ptr<pagestest::PageRig> rig_;
  std::shared_ptr<game::Hair> page_;
  std::vector<std::string> log_;
  std::vector<std::string> hubEvents_;
};

}  // namespace hairtest
