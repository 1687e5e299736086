#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/audio/Sound.h"

namespace game {

// One sound of the game: loads "<folder>/<name>.mp3" and plays it as soon as
// it has loaded, at the volume of the moment it was made (mvolume in the
// foreground, 0 in the background). "direClose" and "shower2" start 180 ms
// in, every other sound at 0. At its end it calls its end callback; a sound
// without one frees itself. It never loops (SoundRepeat does that). A stop
// before the file has loaded means it never starts; a volume set meanwhile
// is the one it starts at. A missing file ends at once, so the end callback
// still runs. Create with SoundLoad::play.
class SoundLoad : public std::enable_shared_from_this<SoundLoad> {
 public:
  static constexpr const char* kFolder = "asset/sound/";
  using EndCallback = std::function<void()>;

  // Makes the sound and starts it. A one-shot without a callback keeps
  // itself alive until its end; the caller need not hold it.
  static std::shared_ptr<SoundLoad> play(const std::string& soundName, EndCallback onEnd = {},
                                         const std::string& folder = kFolder);

  SoundLoad(const std::string& soundName, EndCallback onEnd, const std::string& folder);

  // The sound's file name, as given.
  // The owner's tag (the music keeps the name it asked for here). It reads
  // "null" when the sound was made at volume 0, so a later request for the
  // same name no longer matches.
  const std::string& name() const { return name_; }
  void setName(const std::string& tag);
  // The volume it was made with.
  double volume() const { return volume_; }
  // The current play (waiting while the file loads), or null after dispose.
  const std::shared_ptr<engine::SoundChannel>& channel() const { return channel_; }

  void setVolume(double volume);
  void stop();
  // Plays the same sound again from `startMs` at the current volume rule,
  // with the same end callback (the SoundRepeat family).
  void replay(double startMs);
  // Drops the end callback and the channel; does not stop the channel (stop first).
  void dispose();

  // Where a sound of that name starts, in ms.
  static double startOffsetMs(const std::string& soundName);

 private:
  void begin(double startMs, double volume);
  void ended();

  std::string name_;
  double volume_;
  EndCallback onEnd_;
  std::shared_ptr<engine::Sound> sound_;
  std::shared_ptr<engine::SoundChannel> channel_;
};

using SoundLoadPtr = std::shared_ptr<SoundLoad>;

}  // namespace game
