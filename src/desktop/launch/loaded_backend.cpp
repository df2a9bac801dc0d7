#include "desktop/launch/loaded_backend.h"

#include <stdexcept>

#include <dlfcn.h>

namespace zelvo {
namespace {

server::MakeBackend& loadModule() {
  // The module stays loaded, so only the first call costs anything.
  const Path file = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "libzelvo_backend.so";
  void* module = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  void* entry = module ? ::dlsym(module, server::makeBackendName) : nullptr;
  if (!entry) throw std::runtime_error(::dlerror());
  return *reinterpret_cast<server::MakeBackend*>(entry);
}

}  // namespace

std::optional<std::string> LoadedBackend::start(const server::BackendOptions& options) {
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
