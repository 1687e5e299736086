#pragma once
#include <memory>
#include <string>

#include "engine/bitmap/Bitmap.h"
#include "game/services/ServiceReports.h"

namespace game {

// What the sharing client reports of Facebook.
struct SocialReport {
  enum class Kind {
    DialogCancelled,
    DialogFailed,
    DialogFinished,
    LoggedIn,
    LoggedOut,
    LoginCancelled,
    LoginFailed,
    RequestFailed,
    RawResponse,
  };
  Kind kind = Kind::RawResponse;
  std::string response;  // a raw response's body (JSON)
};

// The platform's social-sharing client, of which the game uses Facebook
// login and the photo post.
class SocialClient : public ServiceReports<SocialReport> {
 public:
  virtual ~SocialClient() = default;
  virtual bool isSupported() const = 0;
  virtual bool supportsFacebook() const = 0;
  virtual void initFacebook(const std::string& appId, const std::string& second) = 0;
  virtual bool isLoggedIn() const = 0;
  virtual void authenticate() = 0;
  // Posts the photo with the text; the client shares the photo until it is done with it.
  virtual void postPhoto(std::shared_ptr<const engine::Bitmap> photo, const std::string& text) = 0;
};

// The process's client: the unsupported one unless replaced.
std::shared_ptr<SocialClient> socialClient();
// Replaces it; null goes back to the unsupported one.
void setSocialClient(std::shared_ptr<SocialClient> client);

}  // namespace game
