// The module that holds the local backend; see local_backend.h.

#include "server/local_backend.h"

extern "C" __attribute__((visibility("default"))) zelvo::server::MakeBackend zelvoMakeBackend;

std::unique_ptr<zelvo::server::Backend> zelvoMakeBackend() {
  return std::make_unique<zelvo::server::LocalBackend>();
}
