#pragma once
#include <memory>
#include <string>

#include "engine/app/Engine.h"
#include "engine/runtime/Keys.h"
#include "engine/runtime/Lifecycle.h"

namespace game {

class Main;
class PlayHavenExample;
class RatePrompt;

// The application: makes the services, fits the canvas to the screen,
// builds the engine with the hub as its root once the GPU context exists,
// and turns the platform's lifecycle and keys into calls on the hub.
//  - Activation: the first one, and any while `processing` is set (an
//    outside overlay took the foreground), only resume; an ordinary return
//    tears a kept hub down and restarts it, and every fifth one asks for a
//    promotion placement. The game is never left in the foreground with its
//    hub waiting: an activation that finds the hub torn down restarts it.
//  - Deactivation: sounds go to 0; unless `processing` is set the hub is torn
//    down. The engine stops in both cases.
//  - Both tell the Facebook post whether the game is in front, as a login in
//    another application is not waited for.
//  - The menu, back and search keys show the exit dialog; back's own action
//    (leaving the game) is prevented.
class TivanaSalonProject {
 public:
  struct Options {
    int screenWidth = 576;   // the screen in pixels
    int screenHeight = 768;
    bool withPainter = true;  // draw through GL ES (a context must be current)
  };

  explicit TivanaSalonProject(const Options& options);
  ~TivanaSalonProject();
  TivanaSalonProject(const TivanaSalonProject&) = delete;
  TivanaSalonProject& operator=(const TivanaSalonProject&) = delete;

  engine::Engine& engine() { return *engine_; }
  engine::Lifecycle& lifecycle() { return lifecycle_; }
  engine::Keys& keys() { return keys_; }
  // The hub, once the GPU context exists (null before).
  const std::shared_ptr<Main>& hub() const { return hub_; }
  // Ordinary returns since the last return placement.
  int numOpen() const { return numOpen_; }

  // Closes the analytics tracker (when there is one) and quits.
  void exitapp();

  // Keep-awake on (true) or the normal idle mode.
  static void setMode(bool keepAwake);

 private:
  void contextCreated();
  void onActivate();
  void onDeactivate();
  void checkKeypress(engine::KeyEvent& event);
  void tearDownHub();
  void countReturn();

  std::unique_ptr<PlayHavenExample> adPlayHaven_;
  std::unique_ptr<engine::Engine> engine_;
  engine::Lifecycle lifecycle_;
  engine::Keys keys_{lifecycle_};
  std::unique_ptr<RatePrompt> ratePrompt_;  // after the lifecycle it listens to
  std::shared_ptr<Main> hub_;
  int numOpen_ = 0;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace game
