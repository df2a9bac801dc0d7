#include "screens/login/social_login.h"

#include <memory>

#include <fmt/core.h>

#include "base/json.h"
#include "base/text.h"
#include "engine/http.h"
#include "engine/native_controls.h"
#include "engine/social_services.h"
#include "frame/frame.h"
#include "frame/overlay_controller.h"
#include "frame/settings.h"
#include "screens/overlays/webview_overlay.h"

namespace zelvo {
namespace {

constexpr const char* facebookProfilePath = "me?fields=name,id,first_name,last_name,email,hometown";
constexpr const char* noEmailAlert = "email_not_found";

/// An empty one when the body is anything else.
Json recordIn(const std::string& body) {
  const auto parsed = parseJson(body);
  return parsed && parsed->is_object() ? *parsed : Json::object();
}

std::string queryValue(const std::string& url, std::string_view key) {
  std::string value;
  for (const std::string& pair : split(replaceAll(url, "?", "&"), '&')) {
    const auto sides = split(pair, '=');
    if (sides.size() > 1 && sides[0] == key) value = urlUnescape(replaceAll(sides[1], "#", ""));
  }
  return value;
}

/// One run of the Google flow. The callbacks that wait for its next step keep it alive.
class GoogleFlow : public std::enable_shared_from_this<GoogleFlow> {
 public:
  GoogleFlow(Frame& frame, Lifetime lifetime, SocialLoginHandler done)
      : frame_(frame), settings_(frame.settings), lifetime_(std::move(lifetime)), done_(std::move(done)) {}

  void askUser() {
    const auto self = shared_from_this();
    frame_.overlays.showOverlay<WebviewOverlay>(
        {.url = fmt::format("{}/o/oauth2/auth?redirect_uri={}&response_type=code&client_id={}"
                            "&scope=email+profile&approval_prompt=force&access_type=offline",
                            settings_.googleAccountsUrl, redirectUri(), urlEscape(settings_.googleClientId)),
         .onUrlChange = lifetime_.guard([self](Overlay&, const WebEvent& event) { self->follow(event); }),
         .onComplete = lifetime_.guard([self] {
           if (!self->answered_) self->done_({});
         })});
  }

 private:
  std::string redirectUri() const {
    return urlEscape(settings_.googleRedirectUrl.empty() ? settings_.webSiteUrl
                                                         : settings_.googleRedirectUrl);
  }

  void follow(const WebEvent& event) {
    if (event.kind != WebEvent::Kind::Form) return;
    if (event.url.find("approval") != std::string::npos) {
      approved_ = true;
      return;
    }
    answered_ = true;
    frame_.overlays.hideOverlay();
    if (!approved_ || event.url.find("error") != std::string::npos) return done_({});
    fetchToken(queryValue(event.url, "code"));
  }

  void fetch(const HttpRequest& request, std::function<void(Json record)> then) {
    frame_.http.send(lifetime_, request, [self = shared_from_this(), then](const HttpReply& reply) {
      if (reply.isNetworkError()) return self->frame_.showTranslatedAlert(noEmailAlert);
      then(recordIn(reply.body));
    });
  }

  void fetchToken(const std::string& code) {
    const std::string url = fmt::format(
        "{}/oauth2/v4/"
        "token?code={}&client_id={}&client_secret={}&redirect_uri={}&grant_type=authorization_code",
        settings_.googleApisUrl, urlEscape(code), urlEscape(settings_.googleClientId),
        urlEscape(settings_.googleClientSecret), redirectUri());
    fetch({.method = HttpRequest::Method::Post, .url = url},
          [this](const Json& record) { fetchProfile(stringAt(record, "access_token").value_or("")); });
  }

  void fetchProfile(const std::string& token) {
    const std::string url =
        fmt::format("{}/plus/v1/people/me?access_token={}", settings_.googleApisUrl, urlEscape(token));
    fetch({.url = url}, [this, token](Json profile) {
      profile["access_token"] = token;
      const Json& emails = memberAt(profile, "emails");
      const auto email = emails.is_array() && !emails.empty() ? stringAt(emails[0], "value") : std::nullopt;
      if (!email) return frame_.showTranslatedAlert(noEmailAlert);
      done_(SocialAccount{*email, token, FieldValue::fromJson(std::move(profile))});
    });
  }

  Frame& frame_;
  const Settings& settings_;
  Lifetime lifetime_;
  SocialLoginHandler done_;
  bool approved_ = false;
  bool answered_ = false;
};

}  // namespace

void FacebookLogin::login(Frame& frame, Facebook& facebook, const Lifetime& lifetime,
                          SocialLoginHandler done) {
  const auto token = std::make_shared<std::string>();
  const auto takeProfile = [&frame, token, done](Json profile) {
    profile["token"] = *token;
    const auto email = stringAt(profile, "email");
    if (email) return done(SocialAccount{*email, *token, FieldValue::fromJson(std::move(profile))});
    frame.showTranslatedAlert(noEmailAlert);
    done({});
  };
  const auto listener = [&facebook, token, done, takeProfile](const FacebookEvent& event) {
    if (event.isLogin()) {
      *token = event.token;
      facebook.request(facebookProfilePath);
    } else if (event.type == FacebookEvent::Type::Request) {
      if (event.isError) return;
      takeProfile(recordIn(event.response));
      facebook.logout();
    } else if (event.isError && event.type != FacebookEvent::Type::Dialog) {
      done({});
    }
  };
  facebook.login(lifetime, frame.settings.facebookAppId, {"public_profile", "email", "user_hometown"},
                 listener);
}

void GoogleLogin::login(Frame& frame, const Lifetime& lifetime, SocialLoginHandler done) {
  std::make_shared<GoogleFlow>(frame, lifetime, std::move(done))->askUser();
}

}  // namespace zelvo
