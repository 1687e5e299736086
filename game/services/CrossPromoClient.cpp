/*
 * Holds the process's cross-promotion client in a ServiceSlot whose default ignores each request
 * and says it is unsupported.
 */
#include "game/services/CrossPromoClient.h"

#include "game/services/ServiceSlot.h"

namespace game {
namespace {

// No cross-promotion client exists on a desktop.
class UnsupportedCrossPromo : public CrossPromoClient {
 public:
  bool isSupported() const override { return false; }
  void create(const std::string&, const std::string&, const std::string&, const std::string&,
              const std::string&) override {}
  void registerForNotifications() override {}
  void reportGameOpen() override {}
  void requestContent(const std::string&, bool) override {}
};

using Slot = ServiceSlot<CrossPromoClient, UnsupportedCrossPromo>;

}  // namespace

// Hands out shared ownership, so a holder's client stays alive even after another one is set.
std::shared_ptr<CrossPromoClient> crossPromoClient() { return Slot::get(); }

void setCrossPromoClient(std::shared_ptr<CrossPromoClient> client) { Slot::set(std::move(client)); }

}  // namespace game
