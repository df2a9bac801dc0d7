// Signing in with an outside account. Each flow ends by handing over the account's e-mail address, an access
// token and the provider's profile record. The login form doesn't offer them yet.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/lifetime.h"
#include "document/field_value.h"

namespace zelvo {

class Facebook;
struct Frame;

struct SocialAccount {
  std::string email;
  std::string token;
  /// A JSON object, to which the token has been added.
  FieldValue profile;
};

using SocialLoginHandler = std::function<void(std::optional<SocialAccount>)>;

namespace FacebookLogin {

/// `done` gets nothing after a failure. It isn't called when the user cancels or the profile can't be
/// fetched.
void login(Frame& frame, Facebook& facebook, const Lifetime& lifetime, SocialLoginHandler done);

}  // namespace FacebookLogin

namespace GoogleLogin {

/// Runs the authorisation-code flow in a web-page overlay. `done` gets nothing when the user doesn't approve.
/// When a request fails or the profile has no address, an alert says so and `done` isn't called.
void login(Frame& frame, const Lifetime& lifetime, SocialLoginHandler done);

}  // namespace GoogleLogin

}  // namespace zelvo
