// Registers this installation for push channels with a service that speaks the Parse REST interface. The app
// itself registers through the notifications handler.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/lifetime.h"

namespace zelvo {

struct Frame;

struct Installation {
  std::string deviceType;
  std::string deviceToken;
  std::string deviceId;
  std::optional<std::vector<std::string>> channels;
};

/// Holds one of the two.
struct InstallationResult {
  std::optional<std::string> error;
  /// The reply as it came.
  std::optional<std::string> response;
};

class ParseRESTClient {
 public:
  using Listener = std::function<void(const InstallationResult&)>;

  /// The host, the application id and the key are settings. The listener may be left out.
  ParseRESTClient(Frame& frame, Lifetime lifetime, Listener listener);

  /// False, with nothing sent, when any of the installation is missing.
  bool registerDeviceToParse(const Installation& installation);

  /// Prints each request and each failure.
  bool debugEnabled = false;

 private:
  void print(std::string_view line) const;

  Frame& frame_;
  Listener listener_;
  Scope scope_;
};

}  // namespace zelvo
