// A bare connection to a server on this machine, for requests that no HTTP client would send and for clients
// that send slowly, partly or nothing at all.
#pragma once

#include <cerrno>
#include <cstddef>
#include <string>
#include <string_view>

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

namespace zelvo::server {

class Connection {
 public:
  explicit Connection(int port) {
    const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
    EXPECT_EQ(::connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  }
  ~Connection() { ::close(socket_); }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  std::string exchange(std::string_view request) const {
    send(request);
    return reply();
  }

  /// Whether all of it went.
  bool send(std::string_view bytes) const {
    return ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes);
  }

  /// All that comes until the server closes the connection.
  std::string reply() const {
    std::string reply;
    char block[4096];
    for (ssize_t count = 0; (count = ::recv(socket_, block, sizeof block, 0)) > 0;) {
      reply.append(block, count);
    }
    return reply;
  }

  /// The next `size` bytes, or fewer should the server close the connection first.
  std::string take(std::size_t size) const {
    std::string taken(size, '\0');
    std::size_t count = 0;
    for (ssize_t got = 0; count < size && (got = ::recv(socket_, &taken[count], size - count, 0)) > 0;) {
      count += got;
    }
    taken.resize(count);
    return taken;
  }

  /// Whether the server has neither answered nor closed the connection so far.
  bool waiting() const {
    char byte = 0;
    return ::recv(socket_, &byte, 1, MSG_PEEK | MSG_DONTWAIT) < 0 &&
           (errno == EAGAIN || errno == EWOULDBLOCK);
  }

 private:
  int socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
};

}  // namespace zelvo::server
