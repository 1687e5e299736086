#pragma once
#include <memory>
#include <string>

#include "game/services/CrossPromoClient.h"

namespace game {

// The wrapper of the cross-promotion client; it shows nothing itself. On a
// client that is supported and with its publisher tokens and secrets set,
// it creates the client, registers for notifications, logs what the client
// reports (its kind and the placement shown only: receipts, reasons and
// invoke arguments may carry tokens) and reports the game open. Otherwise it
// says why once in the log and stays inert.
class PlayHavenExample {
 public:
  explicit PlayHavenExample(std::shared_ptr<CrossPromoClient> client);
  ~PlayHavenExample();
  PlayHavenExample(const PlayHavenExample&) = delete;
  PlayHavenExample& operator=(const PlayHavenExample&) = delete;

  // Asks for the content of `placement`, to be shown at once. True when the
  // request went to the client, so its content may now take the foreground.
  bool showTestPlacement(const std::string& placement);

 private:
  std::shared_ptr<CrossPromoClient> client_;  // null while inert
  CrossPromoClient::ListenerId reports_ = 0;
};

}  // namespace game
