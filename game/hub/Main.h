#pragma once
// The hub: the engine's root, which starts the game, shows one page at a
// time and changes pages under the wait cover. Beside it in this folder
// stand the parts it holds: the exit dialog, the page caption, the title's
// character choice and the menu (with the camera pop-up and the travel bar).
//
// Hook points for the menu, the camera pop-up and the travel bar:
//  - showMenu()        the page change has just added a page 2..6 at index 0;
//                      the menu goes on top of the hub with its closed button
//                      "btnmenu1" hidden and untouchable. While the wait cover
//                      fades out the hub shows "btnmenu1" untouchable, and
//                      makes it touchable when the cover is gone (found by name).
//  - removeMenu()      the old page 2..6 is going (page change or teardown).
//  - menuPulse(bool)   "playanimate" (true) / "stopanimate" (false) from the hair page.
//  - shareEnded()      "ShareEnd": a Facebook post has ended (camera pop-up).
//  - tearDownHubParts() the teardown, before the hub is purged: stop the
//                      frame work of the menu, camera pop-up and travel bar.
// The page marks "maskMenu3".."maskMenu6" are members of the hub (setMember);
// a page change removes and disposes them. What those parts may use here:
// the hub container itself, currentPage(), startPageChange(), imgMaskMenu(),
// the shared state (state(): nowPage, goPage, ratioY, textures) and sounds
// (SoundLoad::play). The hooks hand over to menu().
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/Quad.h"
#include "engine/runtime/Timer.h"
#include "engine/runtime/Tween.h"
#include "engine/time/EngineClock.h"
#include "game/core/Face.h"
#include "game/core/LoadChain.h"
#include "game/hub/Caption.h"
#include "game/hub/CharacterChoice.h"
#include "game/hub/ExitDialog.h"
#include "game/hub/FrameSteps.h"
#include "game/hub/Menu.h"

namespace game {

class Main : public Face {
 public:
  Main();
  ~Main() override;

  // The hub start, run when the hub joins the stage and again by reStart():
  // screen-fit members, timers, guide progress and stored game, then the
  // loading chain (logo and loading picture on a cold start; the wait cover
  // and the remembered page and character after a restart).
  void addStage() override;

  // Shows (true) or hides the exit dialog; showing does nothing before the
  // dialog is built or while it shows. While it shows it stays on top of
  // everything the hub holds and takes every touch.
  void addRemoveExit(bool show) { exitDialog_.addRemoveExit(show); }
  bool exitDialogShowing() const { return exitDialog_.showing(); }
  // What the dialog's "exit" does (the application's exitapp).
  void setExitApp(std::function<void()> exitApp) { exitDialog_.setExitApp(std::move(exitApp)); }

  // Starts a change to `page`: a new wait cover on top, fading in, then the
  // old page goes, the effect atlases load (pages 2..5) and the new page is
  // built. The cover takes every touch until the new page is ready.
  void startPageChange(int page);
  // The character choice's change, in two halves: a new wait cover on top
  // (alpha 0) with the pictures on the way to `page` decoding behind it,
  // then, once her name has been called, the change itself.
  void coverFor(int page);
  void changeUnderCover(int page);
  // The page shown (or being built), or null.
  const FacePtr& currentPage() const { return page_; }
  // The menu's veil: a white quad 768 x 1366 at alpha 0, made at every hub start.
  const std::shared_ptr<engine::Quad>& imgMaskMenu() const { return imgMaskMenu_; }

  // The teardown: stops timers, music and pending work, remembers the page
  // and character, takes the page down, purges the hub and frees the shared
  // textures. Safe to call twice.
  void delAll();
  // The restart after a teardown: stops any music and starts the hub again.
  void reStart();
  // The hub was torn down and has not started again.
  bool tornDown() const { return tornDown_; }

  // Hook points (see the top of this file).
  void showMenu();
  void removeMenu();
  void menuPulse(bool run);
  void shareEnded();
  void tearDownHubParts();
  // The menu with the camera and the travel bar it opens.
  Menu& menu() { return *menu_; }

  engine::DisplayObject* hitTest(double lx, double ly) override;
  void render(engine::Painter& painter, const engine::RenderState& state) override;

 private:
  // Start-up.
  void removeLogo();
  void loadAllTexture(int step);
  void loadTitleAtlases();
  void buildLogo();
  void afterChain();
  void delayfinish3();
  void showLoadingPicture();
  void delayfinish4();
  // Page change.
  void addWaitCover();
  void loadPageIn();
  void delayfinish1();
  // Takes the page shown down and builds `target`.
  void changepage(int target);
  // Loads a station's effect atlases first, then builds `target` after a short wait.
  void buildPage(int target);
  void initEffect(int step);
  void showpage(int page);
  void showpage2(int page);
  void afterChange();
  // Drops what was expected, then expects `first` and the pictures on the
  // way to `page` (LoadChain::ahead()).
  void expectPictures(std::vector<engine::PictureRequest> first, int page);
  void loadPageOut();
  void coverGone();
  // Title and options events.
  void gototitle();
  void gooption();
  void gotitle();
  // Teardown.
  void takeDownPage();
  void cancelPendingWork();
  void freeSharedTextures();
  void freeEffectAtlases();
  void registerHubEvents();

  bool tornDown_ = false;
  bool returning_ = false;  // a restart on its way back to the remembered page
  bool startCounted_ = false;  // this process's start has counted towards a placement
  std::vector<std::pair<std::string, engine::ListenerId>> hubEventListeners_;
  FacePtr page_;

  std::unique_ptr<engine::Timer> myTimer_, myTimer3_;
  LoadChain loadTexture_;
  LoadChain effectChain_;
  std::unique_ptr<engine::Tween> coverTween_;
  engine::EngineClock::Handle showpageCall_ = 0;
  FrameSteps frames_{*this};

  engine::TexturePtr textureLogo_, textureLoadTitle_;
  engine::DisplayObjectPtr bgLogoQuad_, imgLogo_, imgLoadTitle_, imgWaitBG_;
  std::shared_ptr<engine::Quad> imgMaskMenu_;
  ExitDialog exitDialog_{*this};
  Caption caption_{*this};
  CharacterChoice choice_{*this};

  // Last, so it goes first: its parts leave the hub while the hub still stands.
  std::unique_ptr<Menu> menu_ = std::make_unique<Menu>(*this);
};

}  // namespace game
