// zelvo-server: runs the backend alone until it is interrupted.
#include <csignal>
#include <cstdio>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "base/text.h"
#include "server/local_backend.h"

namespace zelvo::server {
namespace {

constexpr int highestPort = 65535;

// Splits at the last colon, as an IPv6 host has colons of its own: "[::1]:8206" gives host "::1"
// and port 8206.
void readListenAddress(const std::string& address, BackendOptions& options) {
  const auto colon = address.rfind(':');
  // Without a colon, npos + 1 wraps to 0 and the whole text is parsed; the check below refuses
  // that case even if it is a number.
  const auto port = parseInteger(address.substr(colon + 1));
  if (colon == std::string::npos || colon == 0 || !port || *port < 0 || *port > highestPort) {
    throw CLI::ValidationError("--listen", "expected HOST:PORT");
  }
  options.host = address.substr(0, colon);
  // The host is kept bare; `publicUrlOf` puts the brackets back when it builds an address.
  std::erase_if(options.host, [](char letter) { return letter == '[' || letter == ']'; });
  options.port = static_cast<int>(*port);
}

// CLI11 takes an empty answer as valid and any other as the error to show.
std::string checkWebAddress(const std::string& address) {
  return address.starts_with("http://") || address.starts_with("https://") ? ""
                                                                           : "expected http:// or https://";
}

int run(int argc, char** argv) {
  BackendOptions options{.port = 8206};
  CLI::App arguments("Zelvo's backend and web site");
  arguments.add_option("--data", options.dataFolder, "Where accounts, apps and pictures are kept")
      ->type_name("DIR")
      ->required();
  arguments
      .add_option_function<std::string>(
          "--listen", [&](const std::string& address) { readListenAddress(address, options); },
          "Where to listen; port 0 takes any free one")
      ->type_name("HOST:PORT")
      ->default_str(fmt::format("{}:{}", options.host, options.port));
  arguments.add_option("--public-url", options.publicUrl, "The address at which others reach this server")
      ->type_name("URL")
      ->check(checkWebAddress);
  arguments.add_option("--tile-url", options.tileUrl, "Where maps fetch their tiles")
      ->type_name("URL")
      ->capture_default_str();
  // Returns from `run` on bad arguments and after printing help, before the data folder is
  // touched.
  CLI11_PARSE(arguments, argc, argv);

  // Blocked before any thread exists, so that only the wait below receives them.
  sigset_t endings;
  sigemptyset(&endings);
  sigaddset(&endings, SIGINT);
  sigaddset(&endings, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &endings, nullptr);

  removeDrafts(options.dataFolder);
  LocalBackend backend;
  if (const auto failure = backend.start(options)) {
    fmt::print(stderr, "{}\n", *failure);
    return 1;
  }
  // Shows the port really taken when 0 was asked for, or the public address if one was given.
  fmt::print("Serving {}\n", backend.url());
  // Output to a pipe or file is buffered, and the wait below could hold this line back until the
  // end.
  std::fflush(stdout);
  int received = 0;
  // Takes the signal without its default action of killing the process, so `run` returns normally
  // and the destructor of `backend` ends the serving.
  sigwait(&endings, &received);
  return 0;
}

}  // namespace
}  // namespace zelvo::server

int main(int argc, char** argv) {
  return zelvo::server::run(argc, argv);
}
