// What the module libzelvo_http.so exports: the HTTP client's transfers, made with Qt Network. That library
// brings Kerberos, GSSAPI and the proxy resolver with it, so a program loads it on a thread of its own from
// the start rather than before its first frame.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "base/lifetime.h"
#include "engine/http.h"

namespace zelvo {

/// The part of the loop that the transfers use: the loop's own code lies outside the module.
struct HttpLoop {
  std::function<void(Lifetime lifetime, Duration delay, Callback callback)> after;
  std::function<void(const Callback& event)> dispatch;
};

/// Sends requests and probes as `Http` describes them, each of which ends once, by its outcome, by its time
/// limit or with its caller's lifetime.
class HttpNetwork {
 public:
  virtual ~HttpNetwork() = default;

  virtual void send(Lifetime lifetime, const HttpRequest& request,
                    std::function<void(const HttpReply&)> done) = 0;
  virtual void probe(Lifetime lifetime, const std::string& host, int port, Duration limit,
                     std::function<void(bool reached)> done) = 0;
  virtual int pendingCount() const = 0;
};

inline constexpr const char* makeHttpNetworkName = "zelvoMakeHttpNetwork";

}  // namespace zelvo
