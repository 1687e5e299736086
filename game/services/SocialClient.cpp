#include "game/services/SocialClient.h"

#include "game/services/ServiceSlot.h"

namespace game {
namespace {

// No sharing client exists on a desktop.
class UnsupportedSocialClient : public SocialClient {
 public:
  bool isSupported() const override { return false; }
  bool supportsFacebook() const override { return false; }
  void initFacebook(const std::string&, const std::string&) override {}
  bool isLoggedIn() const override { return false; }
  void authenticate() override {}
  void postPhoto(std::shared_ptr<const engine::Bitmap>, const std::string&) override {}
};

using Slot = ServiceSlot<SocialClient, UnsupportedSocialClient>;

}  // namespace

std::shared_ptr<SocialClient> socialClient() { return Slot::get(); }

void setSocialClient(std::shared_ptr<SocialClient> client) { Slot::set(std::move(client)); }

}  // namespace game
