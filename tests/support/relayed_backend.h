// A real local backend that is reached only through a scripted server, pictures and pages included. The
// relay passes everything on until it is given another script.
#pragma once

#include "base/files.h"
#include "server/local_backend.h"
#include "support/scripted_server.h"

namespace zelvo::test {

class RelayedBackend {
 public:
  RelayedBackend();

  /// Past the relay.
  std::string directUrl() const;
  /// Hands the request to the backend, and answers its reply.
  ScriptedReply pass(const ReceivedRequest& request) const;
  void passAll();

 private:
  ScratchFolder folder_;
  server::LocalBackend backend_;

 public:
  // Last, so that its thread has ended before the backend goes.
  ScriptedServer relay;
};

}  // namespace zelvo::test
