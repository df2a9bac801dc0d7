// A running backend in a scratch folder with one registered maker, and what its tests share.
#pragma once

#include <string>

#include <gmock/gmock.h>

#include "base/json.h"
#include "server/error_code.h"
#include "server/local_backend.h"
#include "support/wire_client.h"

namespace zelvo::server {

using test::fetch;
using test::Pairs;
using test::WireClient;
using testing::HasSubstr;
using testing::Not;

MATCHER(isGranted, "") {
  return boolAt(arg, "result") == true;
}

MATCHER_P(isRefused, code, "") {
  return boolAt(arg, "result") == false && integerAt(arg, "ErrorCode") == static_cast<int>(code);
}

inline const std::string iconName = "icon-512x512.jpg";

/// A picture file of one colour.
std::string pictureFile(int width, int height, const char* format = "jpeg", unsigned argb = 0xFFC0206E);

class BackendTest : public testing::Test {
 protected:
  BackendTest();

  /// Stops the backend and starts it again on the same port and data, with `options` as they are now.
  void restart();
  /// A client with an account of its own.
  WireClient stranger() const;
  /// Calls an operation for the maker's app.
  Json onApp(std::string_view operation, Pairs pairs = {}) const;
  Json uploadToApp(std::string_view operation, const std::string& part, const std::string& file,
                   Pairs pairs = {}) const;
  /// Asks for a reset of the maker's password, and takes the link out of the message in the outbox.
  std::string resetLink() const;
  std::string servicesAddress(const WireClient& user, const std::string& token) const;
  /// The JSON that the page at `url` carries for its script.
  static Json dataOfPage(const std::string& url);

  ScratchFolder folder;
  BackendOptions options{.dataFolder = folder / "server", .tileUrl = "", .passwordCost = PasswordCost::Cheap};
  LocalBackend backend;
  WireClient maker{""};
  std::string app;
};

}  // namespace zelvo::server
