#pragma once
#include <memory>
#include <string>

#include "engine/bitmap/Bitmap.h"
#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"

namespace game {

class Main;

// The pop-up over the camera's picture, on a half-black cover on the hub:
// "share" posts the picture through the hub's Facebook wrapper, "save" puts it
// in the picture roll. While that runs it shows "saving" and a dimmed OK
// button, then "complete" or "fail" with OK enabled; OK closes it. Before a
// choice, a touch outside the pop-up closes it. The pop-up owns the picture
// and frees it when it closes; a result that comes after that is ignored.
class CameraPopup {
 public:
  enum class Stage { Closed, Choosing, Waiting, Done };

  explicit CameraPopup(Main& hub) : hub_(hub) {}
  ~CameraPopup() { close(); }
  CameraPopup(const CameraPopup&) = delete;
  CameraPopup& operator=(const CameraPopup&) = delete;

  // Opens with the choices on `picture`, its parts directly below `flash`.
  void open(std::shared_ptr<engine::Bitmap> picture, const engine::DisplayObject& flash);
  // Takes the pop-up away and frees the picture (nothing when closed).
  void close();
  // "ShareEnd": a post has ended; mtext tells how.
  void shareEnded();

  Stage stage() const { return stage_; }
  const std::shared_ptr<engine::Bitmap>& picture() const { return picture_; }
  // The message shown ("saving", "complete", "fail"), or empty.
  const std::string& message() const { return messageName_; }
  const engine::ButtonPtr& okButton() const { return btnok_; }

 private:
  void triggershare(engine::Event& event);
  void touchOut(engine::Event& event);
  void choose(bool share);
  void save();
  void finish(const std::string& message);
  void showMessage(const std::string& name);
  engine::ButtonPtr makeButton(const std::string& name, const std::string& up, const std::string& down, double x,
                               double y);
  engine::ImagePtr makeImage(const std::string& frame, double x, double y);
  void insertJustAbovePop(const engine::DisplayObjectPtr& object);
  void removeChoices();

  Main& hub_;
  Stage stage_ = Stage::Closed;
  std::shared_ptr<engine::Bitmap> picture_;
  std::shared_ptr<int> waiting_;  // a save's result is awaited; the result holds it weakly
  bool awaitingPost_ = false;     // a post's "ShareEnd" is awaited
  std::shared_ptr<engine::Quad> imgCamera_;
  engine::ImagePtr imgPop_, imgtext1_, imgtext2_;
  engine::ButtonPtr btnshare_, btnsave_, btnok_;
  std::string messageName_;
  engine::ListenerId coverTouch_ = 0;
};

}  // namespace game
