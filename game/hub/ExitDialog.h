#pragma once
// The hub's exit dialog: a dark cover over the whole stage, the dialog's
// background and the two images "resume" and "exit". The hub's start-up
// chain loads its three pictures and builds it before the logo; the menu,
// back and search keys show it. While it shows it stays on top of
// everything the hub holds and its cover takes every touch. A touch that
// begins on "resume" hides it, one that begins on "exit" quits the game.
#include <array>
#include <functional>
#include <vector>

#include "engine/display/Container.h"
#include "engine/render/Texture.h"

namespace game {

class ExitDialog {
 public:
  // The pictures in the order the start-up chain loads them: background, "exit", "resume".
  static constexpr std::array<const char*, 3> kFiles = {"exitapp/exitbg_2.png", "exitapp/exitexit_2.png",
                                                        "exitapp/exitresume_2.png"};

  // The dialog's parts go on `hub`, which outlives this object.
  explicit ExitDialog(engine::Container& hub) : hub_(hub) {}
  ExitDialog(const ExitDialog&) = delete;
  ExitDialog& operator=(const ExitDialog&) = delete;

  // Where the start-up chain puts the picture of kFiles[index].
  engine::TexturePtr& picture(int index) { return pictures_[index]; }
  // Builds the dialog from its pictures, not shown yet.
  void build();
  // Shows (true) or hides the dialog; showing does nothing before it is built or while it shows.
  void addRemoveExit(bool show);
  bool showing() const { return showing_; }
  // What "exit" does (the application's exitapp).
  void setExitApp(std::function<void()> exitApp) { exitApp_ = std::move(exitApp); }
  // Puts the dialog back on top when something went above it while it shows.
  void keepOnTop();
  // The teardown: the parts are disposed and the dialog is gone until built again.
  void dispose();
  void freePictures();

 private:
  void onBTN(engine::Event& event);

  engine::Container& hub_;
  std::array<engine::TexturePtr, kFiles.size()> pictures_;
  std::vector<engine::DisplayObjectPtr> parts_;  // dark cover, background, "resume", "exit"
  bool showing_ = false;
  std::function<void()> exitApp_;
};

}  // namespace game
