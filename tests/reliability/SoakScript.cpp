#include "tests/reliability/SoakScript.h"

#include <array>
#include <random>
#include <sstream>

namespace reliability {
namespace {

constexpr int kStageWidth = 768, kStageHeight = 1024;
// The menu's own button, and where its fan puts the others once open.
constexpr int kMenuX = 700, kMenuY = 50;
constexpr std::array<std::array<int, 2>, 7> kFanButtons{
    {{700, 182}, {700, 313}, {700, 445}, {700, 577}, {568, 50}, {437, 50}, {305, 50}}};

constexpr int kBottomBand = 760;
// The exit dialog's "exit" button (212 x 80 at 396.85, 544.4), with a margin.
constexpr int kExitLeft = 390, kExitRight = 615, kExitTop = 538, kExitBottom = 630;

class Generator {
 public:
  explicit Generator(uint64_t seed) : random_(seed) {}

  std::string script(int events) {
    for (int done = 0; done < events; ++done) {
      if (done % 50 == 0) out_ << "print page\n";
      event();
    }
    return out_.str() + backToTheTitle();
  }

 private:
  int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

  // A stage point; a third of them in the bottom band, where the title's
  // buttons and the travel bar are. Never on the exit dialog's "exit"
  // button: that would end the script there.
  void point() {
    for (;;) {
      const int x = between(0, kStageWidth - 1);
      const int y = between(1, 3) == 1 ? between(kBottomBand, kStageHeight - 1) : between(0, kStageHeight - 1);
      if (x >= kExitLeft && x <= kExitRight && y >= kExitTop && y <= kExitBottom) continue;
      out_ << x << " " << y;
      return;
    }
  }

  // One event, by weight: taps anywhere and waits most, the menu often
  // enough to reach every page through it, the rest now and then.
  void event() {
    const int roll = between(1, 100);
    if (roll <= 34) {
      out_ << "tap ", point(), out_ << "\n";
    } else if (roll <= 50) {
      menuButton();
    } else if (roll <= 58) {
      out_ << "drag ", point(), out_ << " ", point(), out_ << " " << between(1, 12) << "\n";
    } else if (roll <= 64) {
      fingerRun();
    } else if (roll <= 66) {
      backKey();
    } else if (roll <= 68) {
      out_ << "deactivate\nms " << between(0, 3000) << "\nactivate\n";
    } else if (roll <= 88) {
      out_ << "frames " << between(1, 40) << "\n";
    } else {
      out_ << "ms " << between(1, 1500) << "\n";
    }
  }

  void menuButton() {
    if (between(0, 2) == 0) {
      out_ << "tap " << kMenuX << " " << kMenuY << "\nframes " << between(1, 30) << "\n";
      return;
    }
    const auto& button = kFanButtons[between(0, kFanButtons.size() - 1)];
    out_ << "tap " << button[0] << " " << button[1] << "\nframes " << between(1, 40) << "\n";
    // What a button opened (a page, the travel bar) is often touched next.
    if (between(0, 1) == 0) out_ << "tap ", point(), out_ << "\n";
  }

  // The back key opens the exit dialog; mostly the player goes on playing
  // ("resume"), else the taps that follow meet the dialog as it is.
  void backKey() {
    out_ << "key back\n";
    if (between(1, 100) <= 90) out_ << "frames " << between(1, 10) << "\ntap " << between(160, 368) << " " << between(546, 622) << "\n";
  }

  void fingerRun() {
    out_ << "down ", point(), out_ << "\n";
    for (int moves = between(0, 6); moves > 0; --moves) out_ << "move ", point(), out_ << "\n";
    out_ << "up ", point(), out_ << "\n";
  }

  std::mt19937_64 random_;
  std::ostringstream out_;
};

}  // namespace

std::string soakScript(uint64_t seed, int events) { return Generator(seed).script(events); }

std::string backToTheTitle() {
  // Back in front, changes and fades over; the exit dialog, if the back key
  // left it up, closed with "resume"; then home: the options page's back
  // button (twice: an open credits panel has its own back button on the same
  // spot, which only closes the panel), or the menu and its title button on
  // the other pages.
  return "activate\n"
         "frames 120\n"
         "key back\n"
         "frames 2\n"
         "tap 260 600\n"
         "frames 60\n"
         "tap 40 40\n"
         "frames 40\n"
         "tap 40 40\n"
         "frames 90\n"
         "tap 700 50\n"
         "frames 30\n"
         "tap 305 50\n"
         "until page Title 900\n"
         "print page\n";
}

}  // namespace reliability
