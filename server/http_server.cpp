#include "server/http_server.h"

#include <cerrno>
#include <mutex>
#include <set>

#include <httplib.h>

namespace zelvo::server {
namespace {

// A browser holds up to six idle connections open, and each occupies a worker.
constexpr int workerCount = 16;
constexpr std::size_t bodyLimit = 24 << 20;
constexpr std::size_t partLimit = 8;

Request headOf(const httplib::Request& source) {
  Request request{.path = source.path, .languages = source.get_header_value("Accept-Language")};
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

}  // namespace

/// The library's server waits out its idle connections when it stops, and misses a stop that comes just
/// after the start. This one knows its sockets, and ends at once.
class HttpServer::Listener : public httplib::Server {
 public:
  ~Listener() override {
    if (socket_ != INVALID_SOCKET) ::close(socket_);
  }

  void tookPort() {
    socket_ = svr_sock_;
    // The library's backlog of five makes a page's simultaneous requests wait a second for a retry.
    ::listen(socket_, SOMAXCONN);
  }

  void interrupt() {
    const std::lock_guard lock(mutex_);
    if (svr_sock_.exchange(INVALID_SOCKET) != INVALID_SOCKET) ::shutdown(socket_, SHUT_RDWR);
    for (const socket_t connection : connections_) ::shutdown(connection, SHUT_RD);
  }

  void acceptUntilInterrupted() {
    if (listen_after_bind()) return;
    // Accepting failed for good, and the library has closed the socket itself.
    const std::lock_guard lock(mutex_);
    svr_sock_ = socket_ = INVALID_SOCKET;
  }

 private:
  bool process_and_close_socket(socket_t connection) override {
    const auto answerOneRequest = [this](httplib::Stream& stream) {
      bool closed = false;
      return process_request(stream, /*close_connection=*/true, closed, simplify);
    };
    const bool answered =
        admit(connection) && httplib::detail::process_client_socket(connection, read_timeout_sec_, 0,
                                                                    write_timeout_sec_, 0, answerOneRequest);
    const std::lock_guard lock(mutex_);
    connections_.erase(connection);
    ::shutdown(connection, SHUT_RDWR);
    ::close(connection);
    return answered;
  }

  bool admit(socket_t connection) {
    const std::lock_guard lock(mutex_);
    connections_.insert(connection);
    return svr_sock_ != INVALID_SOCKET;
  }

  socket_t socket_ = INVALID_SOCKET;
  std::mutex mutex_;
  std::set<socket_t> connections_;
};

HttpServer::HttpServer() : listener_(std::make_unique<Listener>()) {
  listener_->new_task_queue = [] { return new httplib::ThreadPool(workerCount); };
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
  // The library would otherwise send the exception's text to the visitor.
  listener_->set_exception_handler(
      [](const httplib::Request&, httplib::Response& target, std::exception_ptr) {
        target.status = 500;
        target.set_content("Something went wrong on the server.", "text/plain");
      });
  acceptor_ = std::thread([this] { listener_->acceptUntilInterrupted(); });
}

}  // namespace zelvo::server
