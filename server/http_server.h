// Listens on a port and hands each request, read whole and bounded in size, to one handler.
// Nothing about a request is logged: query strings carry tokens.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <system_error>

#include "server/http.h"
#include "server/request_reader.h"

namespace zelvo::server {

/// One thread accepts the connections and reads each request, head and body, against one deadline; only a
/// whole request waits for one of the workers, and no worker ever waits for a client. Requests that spend
/// long on work of their own have workers of their own, so that pages never wait behind them.
///
/// What a client that misbehaves is told:
/// - A request that hasn't come whole by its deadline is answered 408, however its bytes trickle in; a
///   connection that sent nothing by then is closed without a word, as a browser's spare connection expects.
/// - At `arrivingLimit` the connection that has sent nothing for longest is turned away in the same way, of
///   those whose heads are still coming. One whose head has come is never turned away to make room: once all
///   are such, new connections wait in the kernel's backlog.
/// - A head longer than 64 KB is answered 431.
/// - A whole request that finds `queueLimit` others waiting for its workers, or one whose body would bring
///   the bodies held past `heldLimit` bytes, is answered 503 with a Retry-After.
/// - Should accepting fail, as when descriptors run out, that is logged once and tried again shortly.
/// Lines of a head may end in CR LF or in LF alone.
class HttpServer {
 public:
  /// Called on several threads at once, and never after the server's destructor has returned.
  using Handler = std::function<Response(const Request&)>;
  /// Whether the request at a path, decoded, is one for the slow workers (see `ServingLimits`).
  using IsSlow = std::function<bool(std::string_view path)>;

  explicit HttpServer(const ServingLimits& limits = {});
  ~HttpServer();

  /// Port 0 takes any free one. Connections wait until `serve` is called.
  [[nodiscard]] std::error_code listen(const std::string& host, int port);
  void serve(const Handler& handler, const IsSlow& isSlow = {});

  int port() const { return port_; }

 private:
  class Serving;

  ServingLimits limits_;
  std::unique_ptr<Serving> serving_;
  int port_ = 0;
};

}  // namespace zelvo::server
