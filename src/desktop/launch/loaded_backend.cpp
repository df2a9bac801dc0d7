/*
 * Creates the backend through the module's entry function on the first start() and passes later
 * calls on to it.
 */
#include "desktop/launch/loaded_backend.h"

#include "base/module.h"

namespace zelvo {
namespace {

server::MakeBackend& loadModule() {
  return *reinterpret_cast<server::MakeBackend*>(moduleEntry("libzelvo_backend.so", server::makeBackendName));
}

}  // namespace

std::optional<std::string> LoadedBackend::start(const server::BackendOptions& options) {
  // The object is kept after stop(), so a restart doesn't load the module again.
  if (!backend_) loadModule()(backend_);
  return backend_->start(options);
}

void LoadedBackend::stop() {
  if (backend_) backend_->stop();
}

std::string LoadedBackend::url() const {
  return backend_ ? backend_->url() : "";
}

int LoadedBackend::port() const {
  return backend_ ? backend_->port() : 0;
}

}  // namespace zelvo
