/*
 * Starts the cross-promotion client if it is supported and configured, and passes placement
 * requests on to it. The constructor keeps the client only after both checks, so a null client_
 * marks the inert state that the other methods test.
 */
#include "game/services/PlayHavenExample.h"

#include "engine/core/Log.h"
#include "game/services/Settings.h"

namespace game {
namespace {

void logReport(const CrossPromoReport& report) {
  using Kind = CrossPromoReport::Kind;
  switch (report.kind) {
    case Kind::ContentDisplayed:
      return engine::logLine("cross-promotion: content displayed for \"" + report.placement + "\"");
    case Kind::ContentDismissed: return engine::logLine("cross-promotion: content dismissed");
    case Kind::ContentFailed: return engine::logLine("cross-promotion: content failed");
    case Kind::RewardUnlocked: return engine::logLine("cross-promotion: a reward was unlocked");
    case Kind::Invoked:
      if (report.arguments.empty()) return;
      return engine::logLine("cross-promotion: invoked with " + std::to_string(report.arguments.size()) +
                             " argument(s)");
  }
}

}  // namespace

PlayHavenExample::PlayHavenExample(std::shared_ptr<CrossPromoClient> client) {
  if (!client->isSupported()) {
    engine::logLine("cross-promotion: not supported here");
    return;
  }
  // The result follows the order of the names, which the indexes below rely on.
  const auto keys = requiredSettings("cross-promotion", {"iosPublisherToken", "iosPublisherSecret",
                                                         "androidPublisherToken", "androidPublisherSecret"});
  if (!keys) return;
  client_ = std::move(client);
  // The project number is optional: unset, it is passed as an empty text.
  client_->create((*keys)[0], (*keys)[1], setting("gcmProjectNumber").value_or(""), (*keys)[2], (*keys)[3]);
  client_->registerForNotifications();
  // Added before the game open is reported, so reports that follow from it are logged too.
  reports_ = client_->addListener(logReport);
  client_->reportGameOpen();
}

// The client is shared and may outlive this wrapper, so the listener is taken off.
PlayHavenExample::~PlayHavenExample() {
  if (client_) client_->removeListener(reports_);
}

bool PlayHavenExample::showTestPlacement(const std::string& placement) {
  if (!client_) {
    engine::logLine("cross-promotion: placement \"" + placement + "\" requested; nothing to show");
    return false;
  }
  client_->requestContent(placement, true);
  engine::logLine("cross-promotion: placement \"" + placement + "\" requested");
  return true;
}

}  // namespace game
