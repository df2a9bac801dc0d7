// A desktop has neither the Facebook sign-in nor the social-actions service, and says so to whoever asks.
#pragma once

#include "base/signal.h"
#include "engine/loop.h"
#include "engine/social_services.h"

namespace zelvo {

class DesktopFacebook final : public Facebook {
 public:
  explicit DesktopFacebook(Loop& loop) : loop_(loop) {}

  void login(Lifetime lifetime, const std::string&, const std::vector<std::string>&,
             Listener listener) override {
    loop_.post(std::move(lifetime), [listener = std::move(listener)] {
      listener({.phase = FacebookEvent::Phase::LoginFailed, .isError = true});
    });
  }
  // There is never a session for these to act on.
  void request(const std::string&) override {}
  void logout() override {}

 private:
  Loop& loop_;
};

class DesktopSocialActions final : public SocialActions {
 public:
  explicit DesktopSocialActions(Loop& loop) : loop_(loop) {}

  void start(Lifetime lifetime, const std::string&, const std::string&, StatusListener listener) override {
    status_.connect(std::move(lifetime), std::move(listener));
    reportUnavailable();
  }
  void validateUser(const std::string&) override { reportUnavailable(); }
  void postAction(const std::string&, const std::string&) override { reportUnavailable(); }

 private:
  void reportUnavailable() {
    loop_.post(scope_, [this] { status_.emit("unavailable"); });
  }

  Loop& loop_;
  Signal<const std::string&> status_;
  Scope scope_;
};

}  // namespace zelvo
