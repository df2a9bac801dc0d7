// The one place that reaches inside the HTTP library's server: it hands over the listening socket that the
// library bound, and answers a request that was read elsewhere, whole, on a connection of our own.
#pragma once

#include <string>
#include <string_view>

#include <httplib.h>

namespace zelvo::server {

class LibraryServer final : public httplib::Server {
 public:
  /// The socket that `bind_to_port` made, listening with a long backlog and not blocking; the caller closes
  /// it.
  socket_t takeListeningSocket();
  /// The path that `request`'s first line names, decoded as the routes see it.
  static std::string pathOf(std::string_view request);
  /// Runs the routes for `request`, head and body. Nothing more is read from the connection, so that a worker
  /// never waits for a client; the answer is written to it within the library's write timeout.
  void answer(socket_t connection, std::string_view request);
};

}  // namespace zelvo::server
