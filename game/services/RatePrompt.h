#pragma once

namespace game {

// The rate-this-app prompt's wrapper. No prompt service exists on a
// desktop, so it stays inert: it says so once in the log when it is made,
// registers no activation listener, and showRatingDialog does nothing.
class RatePrompt {
 public:
  RatePrompt();
  bool isSupported() const { return false; }
  // Opens the prompt now ("Rate Tivana Rudod").
  void showRatingDialog();
};

// The game's wrapper, made on first use (the shell makes it last).
RatePrompt& ratePrompt();

}  // namespace game
