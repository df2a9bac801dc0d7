// A Facebook sign-in that notes what it is asked, and reports whatever a test tells it to.
#pragma once

#include "engine/social_services.h"

namespace zelvo::test {

struct ScriptedFacebook final : Facebook {
  void login(Lifetime lifetime, const std::string& appId, const std::vector<std::string>& permissions,
             Listener listener) override {
    calls.push_back("login " + appId);
    for (const std::string& permission : permissions) calls.back() += ' ' + permission;
    report = lifetime.guard(std::move(listener));
  }
  void request(const std::string& path) override { calls.push_back("request " + path); }
  void logout() override { calls.emplace_back("logout"); }

  void grant(const std::string& token) const {
    report({.phase = FacebookEvent::Phase::Login, .token = token});
  }

  Listener report;
  std::vector<std::string> calls;
};

}  // namespace zelvo::test
