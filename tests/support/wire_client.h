// Speaks the backend's wire protocol without the app, one blocking request at a time.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/json_fwd.h"

namespace zelvo::test {

using Pairs = std::vector<std::pair<std::string, std::string>>;

struct WebReply {
  /// 0 when nobody answered.
  int status = 0;
  std::string contentType;
  std::string body;
  /// Empty without that header.
  std::string retryAfter;
};

/// `language` goes into the Accept-Language header.
WebReply fetch(const std::string& url, const std::string& language = "");
WebReply post(const std::string& url, const std::string& body, const std::string& contentType,
              const Pairs& headers = {});

class WireClient {
 public:
  explicit WireClient(std::string backendUrl) : url_(std::move(backendUrl)) {}

  /// Posts a form to an operation such as "GetAppInfo". The credentials follow `pairs`, so a test can put
  /// others in their place. Throws when the answer isn't JSON.
  Json call(std::string_view operation, const Pairs& pairs = {}) const;
  /// Posts `file` as the multipart part `part`, with the pairs in the query string.
  Json upload(std::string_view operation, const Pairs& pairs, const std::string& part,
              const std::string& file) const;

  // Short cuts, which throw when the backend refuses.

  /// Later requests carry the new account's credentials.
  void registerUser(const std::string& email = "maker@example.org", const std::string& password = "secret-1");
  /// Answers the app's id.
  std::string createApp(const std::string& name = "My app") const;
  /// Answers the preview address.
  std::string uploadDocument(const std::string& app, const Json& document) const;
  /// Answers the picture's address. The name "icon-512x512.jpg" makes it the app's icon.
  std::string uploadPicture(const std::string& app, const std::string& file,
                            const std::string& name = "") const;
  /// Answers the published address.
  std::string publish(const std::string& app) const;

  const std::string& userGuid() const { return userGuid_; }
  const std::string& deviceToken() const { return deviceToken_; }

 private:
  std::string encode(Pairs pairs) const;

  std::string url_;
  std::string userGuid_;
  std::string deviceToken_;
};

}  // namespace zelvo::test
