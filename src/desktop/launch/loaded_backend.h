// The local backend, loaded from its module when it is first started: a program that talks to another backend
// then links none of the server's libraries, and starts the sooner.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "server/local_backend.h"

namespace zelvo {

class LoadedBackend {
 public:
  /// As server::Backend's. Throws if the module can't be loaded.
  [[nodiscard]] std::optional<std::string> start(const server::BackendOptions& options);
  void stop();
  std::string url() const;
  int port() const;

 private:
  std::unique_ptr<server::Backend> backend_;
};

}  // namespace zelvo
