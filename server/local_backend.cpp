/*
 * Binds the port before opening the data, so that the store gets an address with the real port
 * even when any free one was asked for. Requests then go either to an operation on the store or to
 * the site built on that same store. All that lives while serving hangs on one pointer, and an
 * empty pointer means stopped.
 */
#include "server/local_backend.h"

#include <exception>

#include <fmt/core.h>

#include "server/http_server.h"
#include "server/operations/operations.h"
#include "server/secrets.h"
#include "server/site.h"
#include "server/store/store.h"

namespace zelvo::server {
namespace {

std::string publicUrlOf(const BackendOptions& options, int port) {
  if (!options.publicUrl.empty()) {
    // Drops closing slashes, however many; a value of slashes alone becomes empty, since npos + 1
    // is 0.
    return options.publicUrl.substr(0, options.publicUrl.find_last_not_of('/') + 1);
  }
  const std::string& host = options.host;
  // A wildcard address says where to listen, not where to connect, so links name localhost
  // instead.
  if (host == "0.0.0.0" || host == "::") return fmt::format("http://localhost:{}", port);
  // A colon marks an IPv6 host, which needs brackets to keep it apart from the port: "::1" and
  // 8206 give "[::1]:8206".
  if (host.find(':') != std::string::npos) return fmt::format("http://[{}]:{}", host, port);
  return fmt::format("http://{}:{}", host, port);
}

}  // namespace

struct LocalBackend::Running {
  // Members are initialised in the order of their declaration, so `listening` still holds the
  // server when its port is read for `store`.
  Running(const BackendOptions& options, std::unique_ptr<HttpServer> listening)
      : store(options, publicUrlOf(options, listening->port())),
        site(store, options.tileUrl),
        http(std::move(listening)) {
    http->serve(
        [this](const Request& request) {
          return isOperation(request) ? runOperation(store, request) : site.answer(request);
        },
        hashesAPassword);
  }

  Store store;
  Site site;
  // Last, so that its threads have ended before what they use is destroyed.
  std::unique_ptr<HttpServer> http;
};

LocalBackend::LocalBackend() = default;
LocalBackend::~LocalBackend() = default;

std::optional<std::string> LocalBackend::start(const BackendOptions& options) {
  stop();
  auto http = std::make_unique<HttpServer>(
      ServingLimits{.slowWorkerCount = hashingWorkerCount(options.passwordCost)});
  if (const std::error_code error = http->listen(options.host, options.port)) {
    if (error == std::errc::address_in_use) {
      return fmt::format(
          "Port {} on {} is already in use. Is Zelvo running already? Close it, or choose another port.",
          options.port, options.host);
    }
    return fmt::format("The backend can't listen on {}, port {}: {}.", options.host, options.port,
                       error.message());
  }
  try {
    // If this throws, `running_` stays empty after the `stop` above, so `url` and `port` still
    // report a stopped backend.
    running_ = std::make_unique<Running>(options, std::move(http));
  } catch (const std::exception& error) {
    return fmt::format("The backend can't open its data in {}: {}.", options.dataFolder.string(),
                       error.what());
  }
  return std::nullopt;
}

void LocalBackend::stop() {
  running_.reset();
}

std::string LocalBackend::url() const {
  return running_ ? running_->store.addresses.root() : "";
}

int LocalBackend::port() const {
  return running_ ? running_->http->port() : 0;
}

}  // namespace zelvo::server
