// Two services that a phone's platform may offer: the Facebook sign-in, and a service that posts what the
// user has done to their social network. Every listener is called later, as an event, while its lifetime
// lasts.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/lifetime.h"

namespace zelvo {

struct FacebookEvent {
  enum class Type { Session, Request, Dialog, Other };
  enum class Phase { None, Login, LoginFailed, LoginCancelled, Logout };

  Type type = Type::Session;
  Phase phase = Phase::None;
  bool isError = false;
  /// Of a session that has logged in.
  std::string token;
  /// The body of a request's reply.
  std::string response;

  bool isLogin() const { return type == Type::Session && phase == Phase::Login && !isError; }
};

class Facebook {
 public:
  using Listener = std::function<void(const FacebookEvent&)>;

  virtual ~Facebook() = default;

  /// `listener` hears all that follows, the replies to requests included, until the next login.
  virtual void login(Lifetime lifetime, const std::string& appId, const std::vector<std::string>& permissions,
                     Listener listener) = 0;
  /// A GET request to the Graph interface.
  virtual void request(const std::string& path) = 0;
  virtual void logout() = 0;
};

class SocialActions {
 public:
  using StatusListener = std::function<void(const std::string& status)>;

  virtual ~SocialActions() = default;

  virtual void start(Lifetime lifetime, const std::string& facebookAppId, const std::string& secret,
                     StatusListener listener) = 0;
  virtual void validateUser(const std::string& facebookToken) = 0;
  virtual void postAction(const std::string& action, const std::string& object) = 0;
};

}  // namespace zelvo
