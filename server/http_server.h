// Listens on a port and hands each request, read whole and bounded in size, to one handler.
// Nothing about a request is logged: query strings carry tokens.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <system_error>
#include <thread>

#include "server/http.h"

namespace zelvo::server {

class HttpServer {
 public:
  /// Called on several threads at once, and never after the server's destructor has returned.
  using Handler = std::function<Response(const Request&)>;

  /// A connection whose request head hasn't come whole this long after it opened is answered 408, however
  /// its bytes trickle in; meanwhile it holds no worker. Then the body may take its time.
  static constexpr std::chrono::milliseconds defaultHeadDeadline{5000};

  explicit HttpServer(std::chrono::milliseconds headDeadline = defaultHeadDeadline);
  ~HttpServer();

  /// Port 0 takes any free one. Connections wait until `serve` is called.
  [[nodiscard]] std::error_code listen(const std::string& host, int port);
  void serve(const Handler& handler);

  int port() const { return port_; }

 private:
  class Listener;

  std::chrono::milliseconds headDeadline_;
  std::unique_ptr<Listener> listener_;
  std::thread acceptor_;
  int port_ = 0;
};

}  // namespace zelvo::server
