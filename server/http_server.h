// Listens on a port and hands each request, read whole and bounded in size, to one handler.
// Nothing about a request is logged: query strings carry tokens.
#pragma once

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

  HttpServer();
  ~HttpServer();

  /// Port 0 takes any free one. Connections wait until `serve` is called.
  [[nodiscard]] std::error_code listen(const std::string& host, int port);
  void serve(const Handler& handler);

  int port() const { return port_; }

 private:
  class Listener;

  std::unique_ptr<Listener> listener_;
  std::thread acceptor_;
  int port_ = 0;
};

}  // namespace zelvo::server
