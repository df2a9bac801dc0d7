#include "server/http_server.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <exception>
#include <mutex>
#include <set>
#include <string_view>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <fmt/core.h>
#include <httplib.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace zelvo::server {
namespace {

// A browser holds up to six idle connections open, and each occupies a worker.
constexpr int workerCount = 16;
constexpr std::size_t bodyLimit = 24 << 20;
constexpr std::size_t partLimit = 8;

Request headOf(const httplib::Request& source) {
  Request request{.path = source.path,
                  .languages = source.get_header_value("Accept-Language"),
                  .client = clientOf(source.remote_addr, source.get_header_value("X-Forwarded-For"))};
  if (source.method == "HEAD") request.method = Method::Head;
  if (source.method == "POST") request.method = Method::Post;
  if (const auto mark = source.target.find('?'); mark != std::string::npos) {
    request.form.read(std::string_view(source.target).substr(mark + 1));
  }
  return request;
}

/// Counts what really arrives: a chunked or compressed body declares no size.
void readBody(const httplib::Request& source, const httplib::ContentReader& reader, Request& request) {
  std::size_t received = 0;
  std::string* target = &request.body;
  const auto append = [&](const char* bytes, std::size_t count) {
    received += count;
    if (received <= bodyLimit) target->append(bytes, count);
    return received <= bodyLimit;
  };
  const auto beginPart = [&](const httplib::MultipartFormData& part) {
    target = &request.files[part.name];
    target->clear();
    return request.files.size() <= partLimit;
  };

  if (source.is_multipart_form_data() ? reader(beginPart, append) : reader(append)) {
    request.form.read(request.body);
  } else {
    const bool tooLarge = std::max(received, source.get_header_value<uint64_t>("Content-Length")) > bodyLimit;
    request.bodyState = tooLarge ? BodyState::TooLarge : BodyState::Malformed;
  }
}

void write(Response response, httplib::Response& target) {
  target.status = static_cast<int>(response.status);
  target.body = std::move(response.body);
  target.set_header("Content-Type", response.contentType);
  target.set_header("Cache-Control",
                    response.caching == Caching::Forever ? "max-age=31536000, immutable" : "no-store");
  target.set_header("Content-Security-Policy", "script-src 'self'; object-src 'none'");
  target.set_header("X-Content-Type-Options", "nosniff");
  // Paths and queries are secrets here. Tile servers and video players insist on the origin.
  target.set_header("Referrer-Policy", "strict-origin");
  if (response.retryAfter.count() > 0)
    target.set_header("Retry-After", std::to_string(response.retryAfter.count()));
}

/// Takes out what the library would handle slowly or badly.
void simplify(httplib::Request& request) {
  request.ranges.clear();
  request.headers.erase("Accept-Encoding");
  // Such a request has no body, yet the library would wait for one.
  if (!request.has_header("Content-Length") && !request.has_header("Transfer-Encoding")) {
    request.set_header("Content-Length", "0");
  }
}

/// What came of a request before its head was whole, handed on to the library as if still unread.
class Replayed final : public httplib::Stream {
 public:
  Replayed(std::string_view head, httplib::Stream& rest) : head_(head), rest_(rest) {}

  bool is_readable() const override { return !head_.empty() || rest_.is_readable(); }
  bool is_writable() const override { return rest_.is_writable(); }
  ssize_t read(char* bytes, size_t size) override {
    if (head_.empty()) return rest_.read(bytes, size);
    const std::size_t count = head_.copy(bytes, size);
    head_.remove_prefix(count);
    return static_cast<ssize_t>(count);
  }
  using Stream::write;
  ssize_t write(const char* bytes, size_t size) override { return rest_.write(bytes, size); }
  void get_remote_ip_and_port(std::string& ip, int& port) const override {
    rest_.get_remote_ip_and_port(ip, port);
  }
  void get_local_ip_and_port(std::string& ip, int& port) const override {
    rest_.get_local_ip_and_port(ip, port);
  }
  socket_t socket() const override { return rest_.socket(); }

 private:
  std::string_view head_;
  httplib::Stream& rest_;
};

/// A connection whose request head is still coming.
struct Arriving {
  socket_t socket;
  std::chrono::steady_clock::time_point deadline;
  std::string bytes;

  /// Adds what has come, and answers whether the head is whole now. Only the new bytes are searched, with the
  /// three before them, so that a head that comes a byte at a time costs no more than one that comes at once.
  bool append(std::string_view more) {
    const std::size_t searched = bytes.size() < 3 ? 0 : bytes.size() - 3;
    bytes.append(more);
    return bytes.find("\r\n\r\n", searched) != std::string::npos;
  }
};

/// Answers a connection that the server gives up on before its request reached a worker, and closes it.
void turnAway(const Arriving& connection, std::string_view status) {
  // One that sent nothing, as a browser's spare connection, expects nothing either.
  if (!connection.bytes.empty()) {
    const std::string reply =
        fmt::format("HTTP/1.1 {}\r\nConnection: close\r\nContent-Length: 0\r\n\r\n", status);
    ::send(connection.socket, reply.data(), reply.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
  }
  ::close(connection.socket);
}

}  // namespace

/// The library's server gives a connection a worker from its first byte, so that each client which sends
/// half a head and waits holds one until a read times out; it also waits out its idle connections when it
/// stops, and misses a stop that comes just after the start. Here one thread accepts the connections and
/// reads their heads, each against one deadline, and only a connection whose head has come whole waits for
/// a worker. It knows its sockets, and ends at once.
class HttpServer::Listener : public httplib::Server {
 public:
  ~Listener() override {
    if (socket_ != INVALID_SOCKET) ::close(socket_);
    ::close(wake_);
  }

  void tookPort() {
    socket_ = svr_sock_;
    // The library's backlog of five makes a page's simultaneous requests wait a second for a retry.
    ::listen(socket_, SOMAXCONN);
    ::fcntl(socket_, F_SETFL, ::fcntl(socket_, F_GETFL) | O_NONBLOCK);
  }

  void interrupt() {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
    const std::uint64_t one = 1;
    (void)!::write(wake_, &one, sizeof one);
    for (const socket_t connection : connections_) ::shutdown(connection, SHUT_RD);
  }

  void acceptUntilInterrupted(std::chrono::milliseconds headDeadline) {
    httplib::ThreadPool workers(workerCount);
    std::vector<Arriving> arriving;
    std::vector<pollfd> watched;
    while (true) {
      const auto now = std::chrono::steady_clock::now();
      int wait = -1;
      if (!arriving.empty()) {
        const auto first = std::ranges::min(arriving, {}, &Arriving::deadline).deadline;
        wait =
            static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(std::max(first - now, {})).count());
      }
      watched = {{wake_, POLLIN, 0}, {socket_, POLLIN, 0}};
      for (const Arriving& connection : arriving) watched.push_back({connection.socket, POLLIN, 0});
      if (::poll(watched.data(), watched.size(), wait) < 0 && errno != EINTR) break;
      if (watched[0].revents != 0) break;
      for (std::size_t index = 0; index < arriving.size(); ++index) {
        Arriving& connection = arriving[index];
        if (watched[index + 2].revents != 0 && !stillArriving(connection, workers)) {
          connection.socket = INVALID_SOCKET;
        }
      }
      const auto late = std::chrono::steady_clock::now();
      std::erase_if(arriving, [&](const Arriving& connection) {
        if (connection.socket != INVALID_SOCKET && connection.deadline <= late) {
          turnAway(connection, "408 Request Timeout");
          return true;
        }
        return connection.socket == INVALID_SOCKET;
      });
      if (watched[1].revents != 0 && !accept(arriving, headDeadline)) break;
    }
    for (const Arriving& connection : arriving) ::close(connection.socket);
    workers.shutdown();
  }

 private:
  /// A head is rarely longer than a kilobyte; the library refuses a line of more than eight.
  static constexpr std::size_t headLimit = 64 << 10;
  /// Each holds a descriptor, of which a process has about a thousand. Past this the oldest is turned away.
  static constexpr std::size_t arrivingLimit = 512;

  /// Takes the connections that wait; false when accepting has failed for good.
  bool accept(std::vector<Arriving>& arriving, std::chrono::milliseconds headDeadline) {
    while (true) {
      const socket_t connection = ::accept4(socket_, nullptr, nullptr, SOCK_CLOEXEC);
      if (connection == INVALID_SOCKET) {
        if (errno == EMFILE || errno == ENFILE) {
          // Until a descriptor is free again, which a deadline or a finished request brings.
          std::this_thread::sleep_for(std::chrono::milliseconds(1));
          return true;
        }
        return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR || errno == ECONNABORTED;
      }
      const int on = 1;
      ::setsockopt(connection, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
      if (arriving.size() >= arrivingLimit) {
        turnAway(arriving.front(), "408 Request Timeout");
        arriving.erase(arriving.begin());
      }
      arriving.push_back({connection, std::chrono::steady_clock::now() + headDeadline, {}});
    }
  }

  /// Reads what has come, and hands the connection on or turns it away once that is decided; true while its
  /// head is still to come.
  bool stillArriving(Arriving& connection, httplib::ThreadPool& workers) {
    char block[4096];
    const ssize_t count = ::recv(connection.socket, block, sizeof block, MSG_DONTWAIT);
    if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return true;
    if (count <= 0) {
      // The client has gone.
      ::close(connection.socket);
      return false;
    }
    if (connection.append({block, static_cast<std::size_t>(count)})) {
      workers.enqueue(
          [this, socket = connection.socket, head = std::move(connection.bytes)] { answer(socket, head); });
      return false;
    }
    if (connection.bytes.size() <= headLimit) return true;
    turnAway(connection, "431 Request Header Fields Too Large");
    return false;
  }

  /// On a worker: the request of a connection whose head is whole.
  void answer(socket_t connection, const std::string& head) {
    const auto answerOneRequest = [this, &head](httplib::Stream& stream) {
      Replayed replayed(head, stream);
      bool closed = false;
      return process_request(replayed, /*close_connection=*/true, closed, simplify);
    };
    if (admit(connection)) {
      httplib::detail::process_client_socket(connection, read_timeout_sec_, 0, write_timeout_sec_, 0,
                                             answerOneRequest);
    }
    const std::lock_guard lock(mutex_);
    connections_.erase(connection);
    ::shutdown(connection, SHUT_RDWR);
    ::close(connection);
  }

  bool admit(socket_t connection) {
    const std::lock_guard lock(mutex_);
    connections_.insert(connection);
    return !stopping_;
  }

  socket_t socket_ = INVALID_SOCKET;
  int wake_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  std::mutex mutex_;
  std::set<socket_t> connections_;
  bool stopping_ = false;
};

HttpServer::HttpServer(std::chrono::milliseconds headDeadline)
    : headDeadline_(headDeadline), listener_(std::make_unique<Listener>()) {
  listener_->set_payload_max_length(bodyLimit);
  listener_->set_tcp_nodelay(true);
  // The library's default, SO_REUSEPORT, would let a second server share a taken port unnoticed.
  listener_->set_socket_options([](socket_t socket) {
    const int on = 1;
    ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  });
}

HttpServer::~HttpServer() {
  listener_->interrupt();
  if (acceptor_.joinable()) acceptor_.join();
}

std::error_code HttpServer::listen(const std::string& host, int port) {
  errno = 0;
  if (port == 0) {
    port_ = listener_->bind_to_any_port(host);
  } else if (listener_->bind_to_port(host, port)) {
    port_ = port;
  }
  if (port_ <= 0) {
    const bool telling = errno == EADDRINUSE || errno == EACCES;
    return {telling ? errno : EADDRNOTAVAIL, std::generic_category()};
  }
  listener_->tookPort();
  return {};
}

void HttpServer::serve(const Handler& handler) {
  listener_->Get(".*", [handler](const httplib::Request& source, httplib::Response& target) {
    write(handler(headOf(source)), target);
  });
  listener_->Post(".*", [handler](const httplib::Request& source, httplib::Response& target,
                                  const httplib::ContentReader& reader) {
    Request request = headOf(source);
    readBody(source, reader, request);
    write(handler(request), target);
  });
  // The handler answers its own failures; this is for the library's. It would otherwise send the
  // exception's text to the visitor.
  listener_->set_exception_handler(
      [](const httplib::Request&, httplib::Response& target, const std::exception_ptr& thrown) {
        try {
          std::rethrow_exception(thrown);
        } catch (const std::exception& error) {
          fmt::print(stderr, "The backend failed to answer a request: {}\n", error.what());
        } catch (...) {
          fmt::print(stderr, "The backend failed to answer a request.\n");
        }
        target.status = 500;
        target.set_content("Something went wrong on the server.", "text/plain");
      });
  acceptor_ = std::thread([this] { listener_->acceptUntilInterrupted(headDeadline_); });
}

}  // namespace zelvo::server
