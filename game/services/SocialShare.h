#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/bitmap/Bitmap.h"
#include "engine/display/DisplayObject.h"
#include "engine/time/PlatformTime.h"
#include "game/services/SocialClient.h"

namespace game {

class Face;

// The Facebook photo post: posts the camera's picture with a three-line
// text, logging the player in first when needed, and ends every attempt by
// setting mtext to the kind of the last event and dispatching "ShareEnd" on
// the hub that asked. The camera pop-up shows "complete" only for a raw
// response that holds a post id.
//
// Made at each hub start until one of them has found Facebook (statusFace).
// Without a client that supports Facebook, or with its application id or
// links unset, it stays inert: a post then ends as "unsupported" at the next
// turn of platform time, leaving `processing` alone and keeping nothing.
//
// While a login or a post runs, `processing` is set (another application may
// take the foreground) and the wrapper shares the picture; it holds the hub
// weakly. Every ending lets go of both and of the pending post, so a later
// "logged in" posts nothing. The timeout covers only the waits the game is
// held up by: the post's answer, and a login's answer while the game is in
// front (the player may log in in another application for as long as it
// takes; each return to the game starts the wait afresh); a client that
// stays silent past it ends the post as failed.
class SocialShare {
 public:
  static constexpr const char* kUnsupported = "unsupported";
  // The kind of event that reports a successful post.
  static constexpr const char* kRawResponse = "rawResponse";

  explicit SocialShare(std::shared_ptr<SocialClient> client = socialClient());
  ~SocialShare();
  SocialShare(const SocialShare&) = delete;
  SocialShare& operator=(const SocialShare&) = delete;

  bool isActive() const { return client_ != nullptr; }
  // Starts a post of `picture` to the player's timeline; `hub` hears "ShareEnd".
  void initialit(std::shared_ptr<const engine::Bitmap> picture, Face& hub);
  // The game came to the front (true) or left it. A login under way has its
  // answer waited for, up to the timeout, only while the game is in front,
  // from its last return there.
  void setInFront(bool inFront);
  // Drops a post under way without a word (the hub is being torn down):
  // lets go of the picture and the hub, and a later answer ends nothing.
  void dropPost();

  // The text posted with the picture: exactly three lines.
  static std::string postText(const std::string& storeLink, const std::string& websiteLink);

 private:
  // Reads the settings; the application id when they are all sound.
  std::optional<std::string> setUp();
  void endUnsupported(Face& hub);
  void post();
  // Starts (again) the wait for an answer, which ends the post as failed at the timeout.
  void awaitAnswer();
  void onReport(const SocialReport& report);
  void finish();

  std::shared_ptr<SocialClient> client_;  // null while inert
  SocialClient::ListenerId reports_ = 0;
  std::string text_;
  engine::PlatformTime::Tick timeout_ = 0;
  std::shared_ptr<const engine::Bitmap> bmpPicture_;
  std::weak_ptr<engine::DisplayObject> main_;
  bool postpic_ = false;
  engine::PlatformTime::Handle timeoutCall_ = 0;
};

}  // namespace game
