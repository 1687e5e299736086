#include "game/services/SocialShare.h"

#include "engine/time/PlatformTime.h"
#include "game/core/Face.h"
#include "game/core/SharedState.h"

namespace game {

SocialShare::SocialShare() = default;

void SocialShare::initialit(const engine::Bitmap&, Face& hub) {
  std::weak_ptr<engine::DisplayObject> weakHub = hub.weak_from_this();
  engine::platformTime().post([weakHub] {
    auto target = weakHub.lock();
    if (!target) return;
    state().mtext = kUnsupported;
    target->dispatchEventWith(hubevents::kShareEnd);
  });
}

}  // namespace game
