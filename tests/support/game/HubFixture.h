#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/FrameStepper.h"
#include "engine/audio/RecordingSoundBackend.h"
#include "game/hub/Main.h"
#include "game/shell/TivanaSalonProject.h"

namespace hubtest {

// The folder of the art pack beside the build's test output.
std::string assetFolder();

// The whole game on the virtual clock without drawing: the application, its
// hub and pages, sounds recorded, the stored game in a fresh folder of its
// own, loads waited for before every frame.
class HubTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Makes the application for a screen and gives it its first activation.
  void launch(int screenWidth = 768, int screenHeight = 1024);
  // Makes the application without activating it (its GPU context comes at the next frame).
  void create(int screenWidth = 768, int screenHeight = 1024);

  // Ends the application as the end of its process would; the stored game stays.
  void endProcess();

  void frames(int count);
  void advanceMs(double ms);
  // Runs frames until `done` holds; the number of frames run (fails past `limit`).
  int framesUntil(const std::function<bool()>& done, int limit = 2000);

  game::TivanaSalonProject& app() { return *app_; }
  game::Main& hub() { return *app_->hub(); }
  // The hub's child of that name, or null.
  engine::DisplayObject* child(const std::string& name);
  // The page shown (1..7), or 0.
  int pageShown();
  // Pages among the hub's children.
  int pagesOnHub();

  // The cold start up to the first title with its character choice armed
  // (and `processing` cleared: a placement overlay never shows here).
  void startToTitle();
  // A page change to `page` and its cover gone.
  void changeTo(int page);
  // The wait cover of the change or restart under way has gone.
  void waitForCover();
  void tap(double x, double y);

  // Hub events seen, in order.
  std::vector<std::string> hubEvents;
  std::vector<std::string> logLines;
  std::shared_ptr<engine::RecordingSoundBackend> sounds;
  std::string dataFolder;

 private:
  void listenToHub();
  std::unique_ptr<game::TivanaSalonProject> app_;
  std::unique_ptr<engine::FrameStepper> stepper_;
};

}  // namespace hubtest
