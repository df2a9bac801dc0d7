// The module that holds the local backend; see local_backend.h.

#include "server/local_backend.h"

extern "C" __attribute__((visibility("default"))) zelvo::server::MakeBackend zelvoMakeBackend;

void zelvoMakeBackend(std::unique_ptr<zelvo::server::Backend>& made) {
  made = std::make_unique<zelvo::server::LocalBackend>();
}
