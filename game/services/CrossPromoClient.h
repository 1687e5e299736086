#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/services/ServiceReports.h"

namespace game {

// What the cross-promotion client reports. Only `kind` and, for a display,
// `placement` are plain; the rest comes from outside and may carry tokens.
struct CrossPromoReport {
  enum class Kind { ContentDisplayed, ContentDismissed, ContentFailed, RewardUnlocked, Invoked };
  Kind kind = Kind::ContentDisplayed;
  std::string placement;               // the content displayed
  std::string detail;                  // a dismissal's reason, a failure's message, a reward's name
  int quantity = 0;                    // a reward's quantity
  std::string receipt;                 // a reward's receipt
  std::vector<std::string> arguments;  // the platform's invoke arguments (a deep link, say)
};

// The client of the cross-promotion content service, which shows named
// placements (announcements, a more-games list) over the game.
class CrossPromoClient : public ServiceReports<CrossPromoReport> {
 public:

  virtual ~CrossPromoClient() = default;
  virtual bool isSupported() const = 0;
  virtual void create(const std::string& iosToken, const std::string& iosSecret, const std::string& gcmProjectNumber,
                      const std::string& androidToken, const std::string& androidSecret) = 0;
  virtual void registerForNotifications() = 0;
  virtual void reportGameOpen() = 0;
  virtual void requestContent(const std::string& placement, bool showImmediately) = 0;
};

// The process's client: the unsupported one unless replaced.
std::shared_ptr<CrossPromoClient> crossPromoClient();
// Replaces it; null goes back to the unsupported one.
void setCrossPromoClient(std::shared_ptr<CrossPromoClient> client);

}  // namespace game
