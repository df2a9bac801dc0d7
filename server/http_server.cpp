/*
 * Carries a connection from the listening socket to the handler and back. The library binds the
 * port, then a reader on the acceptor thread takes the socket over and passes each request's text
 * to one of two worker pools. There the library parses the text, the routes below turn it into a
 * `Request`, and the handler's `Response` is written back. `listen` must succeed before `serve`.
 * One mutex guards the connections being answered and the stopping flag, which let the destructor
 * break off slow clients.
 */
#include "server/http_server.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <exception>
#include <mutex>
#include <optional>
#include <set>
#include <string_view>
#include <thread>

#include <fmt/core.h>
#include <sys/socket.h>
#include <unistd.h>

#include "server/library_server.h"
#include "server/worker_pool.h"

namespace zelvo::server {
namespace {

constexpr std::size_t partLimit = 8;

Request headOf(const httplib::Request& source) {
  Request request{.path = source.path,
                  .languages = source.get_header_value("Accept-Language"),
                  .client = clientOf(source.remote_addr, source.get_header_value("X-Forwarded-For"))};
  if (source.method == "HEAD") request.method = Method::Head;
  if (source.method == "POST") request.method = Method::Post;
  // The query is read here, before any body, and a form keeps the first of two equal keys: a pair
  // in the query wins over the same key in the body.
  if (const auto mark = source.target.find('?'); mark != std::string::npos) {
    request.form.read(std::string_view(source.target).substr(mark + 1));
  }
  return request;
}

/// Counts what really arrives: a chunked or compressed body declares no size.
void readBody(const httplib::Request& source, const httplib::ContentReader& reader, std::size_t bodyLimit,
              Request& request) {
  std::size_t received = 0;
  std::string* target = &request.body;
  const auto append = [&](const char* bytes, std::size_t count) {
    received += count;
    // The chunk that crosses the limit isn't stored, and returning false makes the reader give up,
    // so no more than `bodyLimit` bytes are ever kept.
    if (received <= bodyLimit) target->append(bytes, count);
    return received <= bodyLimit;
  };
  const auto beginPart = [&](const httplib::MultipartFormData& part) {
    // A second part of the same name replaces the first and adds nothing to the count. The ninth
    // distinct name ends the reading.
    target = &request.files[part.name];
    target->clear();
    return request.files.size() <= partLimit;
  };

  if (source.is_multipart_form_data() ? reader(beginPart, append) : reader(append)) {
    request.form.read(request.body);
  } else {
    // The declared length counts too, since the library may refuse a body before a byte of it
    // arrives. A reading that failed within the limit, as on too many parts, is Malformed.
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

}  // namespace

class HttpServer::Serving {
 public:
  explicit Serving(const ServingLimits& limits) : limits_(limits) {}

  // The acceptor is joined before the members are destroyed, because it offers jobs to the pools.
  // Connections are only shut down here, which wakes a blocked write; closing them stays with
  // `answer`.
  ~Serving() {
    {
      const std::lock_guard lock(mutex_);
      stopping_ = true;
      if (reader_) reader_->stop();
      // A worker may be writing to a client that reads nothing.
      for (const int connection : answering_) ::shutdown(connection, SHUT_RDWR);
    }
    if (acceptor_.joinable()) acceptor_.join();
  }

  LibraryServer& library() { return library_; }

  // Needs a bound port, and must come before `start`, whose thread uses `reader_` without a check.
  void tookPort() { reader_ = std::make_unique<RequestReader>(library_.takeListeningSocket(), limits_); }

  void start(const IsSlow& isSlow) {
    workers_.emplace(limits_.workerCount, limits_.queueLimit);
    slowWorkers_.emplace(limits_.slowWorkerCount, limits_.queueLimit);
    acceptor_ = std::thread([this, isSlow] {
      reader_->run([this, &isSlow](int connection, std::string request, std::size_t held) {
        // Without an `isSlow`, every request goes to the ordinary workers.
        WorkerPool& workers = isSlow && isSlow(LibraryServer::pathOf(request)) ? *slowWorkers_ : *workers_;
        return workers.offer([this, connection, request = std::move(request), held] {
          answer(connection, request);
          // Given back only once the answer is done, since the job holds the request's text until
          // then.
          reader_->release(held);
        });
      });
    });
  }

 private:
  /// On a worker.
  void answer(int connection, const std::string& request) {
    // Jobs still queued when the server stops come through here as well: they skip the handler but
    // still close their connection.
    if (admit(connection)) library_.answer(connection, request);
    const std::lock_guard lock(mutex_);
    // Erased and closed under one lock. The system may reuse the number as soon as it is closed,
    // and the destructor or this set would otherwise mistake a new connection for the old one.
    answering_.erase(connection);
    ::shutdown(connection, SHUT_RDWR);
    ::close(connection);
  }

  bool admit(int connection) {
    const std::lock_guard lock(mutex_);
    answering_.insert(connection);
    return !stopping_;
  }

  ServingLimits limits_;
  LibraryServer library_;
  std::unique_ptr<RequestReader> reader_;
  std::mutex mutex_;
  std::set<int> answering_;
  bool stopping_ = false;
  // Its jobs use what is above, and it runs those still queued before it ends.
  std::optional<WorkerPool> workers_;
  std::optional<WorkerPool> slowWorkers_;
  std::thread acceptor_;
};

HttpServer::HttpServer(const ServingLimits& limits)
    : limits_(limits), serving_(std::make_unique<Serving>(limits)) {
  LibraryServer& library = serving_->library();
  library.set_payload_max_length(limits.bodyLimit);
  library.set_tcp_nodelay(true);
  // The library's default, SO_REUSEPORT, would let a second server share a taken port unnoticed.
  library.set_socket_options([](socket_t socket) {
    const int on = 1;
    ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  });
}

// Defined here, where `Serving` is complete, as the `unique_ptr` needs.
HttpServer::~HttpServer() = default;

std::error_code HttpServer::listen(const std::string& host, int port) {
  // Cleared so that an error left by an earlier call isn't taken for the reason that binding
  // failed.
  errno = 0;
  if (port == 0) {
    port_ = serving_->library().bind_to_any_port(host);
  } else if (serving_->library().bind_to_port(host, port)) {
    port_ = port;
  }
  if (port_ <= 0) {
    // Only a taken port and a forbidden one are reported as such; any other failure, such as a
    // host that doesn't resolve, becomes EADDRNOTAVAIL.
    const bool telling = errno == EADDRINUSE || errno == EACCES;
    return {telling ? errno : EADDRNOTAVAIL, std::generic_category()};
  }
  serving_->tookPort();
  return {};
}

void HttpServer::serve(const Handler& handler, const IsSlow& isSlow) {
  LibraryServer& library = serving_->library();
  // The library sends HEAD requests to this route too, and `headOf` tells them apart.
  library.Get(".*", [handler](const httplib::Request& source, httplib::Response& target) {
    write(handler(headOf(source)), target);
  });
  // Taking a content reader leaves the body unread until `readBody` asks for it, so the handler
  // still gets to answer one that is too large or malformed.
  library.Post(".*", [handler, bodyLimit = limits_.bodyLimit](const httplib::Request& source,
                                                              httplib::Response& target,
                                                              const httplib::ContentReader& reader) {
    Request request = headOf(source);
    readBody(source, reader, bodyLimit, request);
    write(handler(request), target);
  });
  // The handler answers its own failures; this is for the library's. It would otherwise send the
  // exception's text to the visitor.
  library.set_exception_handler(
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
  // Comes last: from here on workers use the routes and the exception handler, which must be in
  // place by then.
  serving_->start(isSlow);
}

}  // namespace zelvo::server
