/*
 * Carries one photo post at a time from the request, through a login when needed, to its answer.
 * initialit() keeps the picture and the hub and then posts or authenticates; the client's reports
 * come back through onReport(), which posts after a login or ends the attempt in finish().
 * postpic_ is true while a post still waits for its login, and a nonzero timeoutCall_ means a wait
 * is scheduled. The outcome reaches the rest of the game through mtext in the shared state.
 */
#include "game/services/SocialShare.h"

#include <cmath>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/core/Face.h"
#include "game/core/SharedState.h"
#include "game/services/Settings.h"

namespace game {
namespace {

using Kind = SocialReport::Kind;

const char* kindName(Kind kind) {
  switch (kind) {
    case Kind::DialogCancelled: return "dialogCancelled";
    case Kind::DialogFailed: return "dialogFailed";
    case Kind::DialogFinished: return "dialogFinished";
    case Kind::LoggedIn: return "loggedIn";
    case Kind::LoggedOut: return "loggedOut";
    case Kind::LoginCancelled: return "loginCancelled";
    case Kind::LoginFailed: return "loginFailed";
    case Kind::RequestFailed: return "requestFailed";
    case Kind::RawResponse: return SocialShare::kRawResponse;
  }
  return "unknown";
}

// A post's answer counts as a success only when it names the post made.
bool namesAPost(const std::string& body) {
  // With exceptions turned off, a malformed body parses to a discarded value, for which
  // is_object() is false. {"id":"7"} passes; {"id":"7","error":{}} does not.
  const auto answer = nlohmann::json::parse(body, nullptr, false);
  return answer.is_object() && !answer.contains("error") && (answer.contains("id") || answer.contains("post_id"));
}

std::string mtextOf(const SocialReport& report) {
  if (report.kind == Kind::RawResponse && !namesAPost(report.response)) return "rawResponseError";
  return kindName(report.kind);
}

bool oneLine(const std::string& text) { return text.find_first_of("\r\n") == std::string::npos; }

// A positive number of seconds, or 0.
double seconds(const std::string& text) {
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  // The whole text must be the number: "30" gives 30, while "30s", "-5", "inf" and an empty text
  // give 0, which setUp() refuses.
  return end != text.c_str() && *end == '\0' && std::isfinite(value) && value > 0 ? value : 0;
}

}  // namespace

std::string SocialShare::postText(const std::string& storeLink, const std::string& websiteLink) {
  return "Tivana Rudod\nPlay Now at " + storeLink + "\nVisit our website " + websiteLink;
}

SocialShare::SocialShare(std::shared_ptr<SocialClient> client) {
  if (!client->isSupported()) {
    engine::logLine("Facebook: no sharing client here");
    return;
  }
  if (!client->supportsFacebook()) {
    engine::logLine("Facebook: the sharing client has no Facebook");
    return;
  }
  const auto appId = setUp();
  if (!appId) return;
  // Set only after every check has passed, because a null client_ is what tells initialit() and
  // the destructor that there is nothing to use or undo.
  client_ = std::move(client);
  client_->initFacebook(*appId, "");
  state().statusFace = true;
  reports_ = client_->addListener([this](const SocialReport& report) { onReport(report); });
}

std::optional<std::string> SocialShare::setUp() {
  const auto values = requiredSettings("Facebook", {"facebookAppId", "storeLink", "websiteLink", "shareTimeoutSeconds"});
  if (!values) return std::nullopt;
  const double timeoutSeconds = seconds((*values)[3]);
  // A line break inside a link would push the posted text past its three lines.
  if (!oneLine((*values)[1]) || !oneLine((*values)[2]) || timeoutSeconds == 0) {
    engine::logLine("Facebook: a link holds a line break or shareTimeoutSeconds is not a positive number; "
                    "staying inert");
    return std::nullopt;
  }
  text_ = postText((*values)[1], (*values)[2]);
  timeout_ = engine::PlatformTime::fromMs(timeoutSeconds * 1000);
  return (*values)[0];
}

// The listener and the timeout both capture this, so both are taken back before the object goes.
SocialShare::~SocialShare() {
  dropPost();
  if (client_) client_->removeListener(reports_);
}

void SocialShare::initialit(std::shared_ptr<const engine::Bitmap> picture, Face& hub) {
  if (!client_) return endUnsupported(hub);
  // A second request replaces the first, whose hub then hears no ShareEnd.
  dropPost();
  bmpPicture_ = std::move(picture);
  main_ = hub.weak_from_this();
  postpic_ = true;
  if (client_->isLoggedIn()) return post();
  state().processing = true;
  // The wait and postpic_ are in place before authenticate(), so a client that reports the login
  // from inside that call finds the post ready to go.
  awaitAnswer();
  client_->authenticate();
}

void SocialShare::setInFront(bool inFront) {
  // Only a login's wait is paused. post() has cleared postpic_, so leaving the game during the
  // post itself keeps its timeout running.
  if (!postpic_) return;
  if (inFront) return awaitAnswer();
  if (timeoutCall_) engine::platformTime().cancel(timeoutCall_);
  timeoutCall_ = 0;
}

void SocialShare::awaitAnswer() {
  if (timeoutCall_) engine::platformTime().cancel(timeoutCall_);
  timeoutCall_ = engine::platformTime().schedule(timeout_, [this] {
    // This call has already fired, so its handle is forgotten before finish() reaches the cancel
    // in dropPost().
    timeoutCall_ = 0;
    engine::logLine("Facebook: no answer in time; the post has failed");
    state().mtext = "timeout";
    state().processing = false;
    finish();
  });
}

void SocialShare::endUnsupported(Face& hub) {
  // Captures the hub weakly and not this, so the call stays valid if the wrapper is destroyed
  // before the next turn.
  engine::platformTime().post([weakHub = hub.weak_from_this()] {
    const auto target = weakHub.lock();
    if (!target) return;
    state().mtext = kUnsupported;
    target->dispatchEventWith(hubevents::kShareEnd);
  });
}

void SocialShare::post() {
  state().processing = true;
  // Cleared before posting, so a repeated "logged in" cannot post the picture twice.
  postpic_ = false;
  awaitAnswer();
  client_->postPhoto(bmpPicture_, text_);
}

void SocialShare::onReport(const SocialReport& report) {
  state().mtext = mtextOf(report);
  switch (report.kind) {
    case Kind::LoggedIn:
      state().processing = true;
      if (postpic_) post();
      return;
    case Kind::RawResponse: return finish();
    default:
      state().processing = false;
      return finish();
  }
}

void SocialShare::finish() {
  // The hub is taken before dropPost() resets main_, and the event goes out last, so a listener
  // that starts a new post from it is not undone by the cleanup. With no post under way the lock
  // gives null and nothing is dispatched.
  const auto hub = main_.lock();
  dropPost();
  if (hub) hub->dispatchEventWith(hubevents::kShareEnd);
}

void SocialShare::dropPost() {
  if (timeoutCall_) engine::platformTime().cancel(timeoutCall_);
  timeoutCall_ = 0;
  postpic_ = false;
  bmpPicture_.reset();
  main_.reset();
}

}  // namespace game
