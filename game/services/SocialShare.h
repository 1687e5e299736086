#pragma once
#include <string>

#include "engine/bitmap/Bitmap.h"

namespace game {

class Face;

// The Facebook photo post's wrapper. No sharing client exists on a desktop,
// so Facebook is never initialised (statusFace stays false and every hub
// start makes a new one) and a post ends at once as failed: mtext is set
// to "unsupported" and "ShareEnd" is dispatched on the hub at the next
// turn of platform time.
class SocialShare {
 public:
  static constexpr const char* kUnsupported = "unsupported";
  // The kind of event that reports a successful post.
  static constexpr const char* kRawResponse = "rawResponse";

  SocialShare();
  bool isSupported() const { return false; }
  // Starts a post of `picture` to the player's timeline; the hub hears "ShareEnd".
  void initialit(const engine::Bitmap& picture, Face& hub);
};

}  // namespace game
