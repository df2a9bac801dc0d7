/*
 * Starts a backend in a scratch folder and puts a scripted server in front of it. A request
 * reaches the relay, whose script sends it on to the backend's own port and answers with what came
 * back.
 */
#include "support/relayed_backend.h"

#include <stdexcept>

#include <fmt/core.h>

#include "support/wire_client.h"

namespace zelvo::test {

RelayedBackend::RelayedBackend() {
  // The relay, a member, is already listening here, so its address can serve as the backend's
  // public one.
  const auto fault = backend_.start({.dataFolder = folder_.path(),
                                     .publicUrl = relay.url(),
                                     .tileUrl = "",
                                     .passwordCost = server::PasswordCost::Cheap});
  if (fault) throw std::runtime_error(*fault);
  passAll();
}

std::string RelayedBackend::directUrl() const {
  return fmt::format("http://127.0.0.1:{}", backend_.port());
}

ScriptedReply RelayedBackend::pass(const ReceivedRequest& request) const {
  const std::string url = directUrl() + request.target;
  // Anything but a GET goes on as a POST and must carry a Content-Type, as at() throws without
  // one.
  const WebReply reply =
      request.method == "GET" ? fetch(url) : post(url, request.body, request.headers.at("content-type"));
  return {reply.body, reply.status, reply.contentType};
}

void RelayedBackend::passAll() {
  relay.setScript([this](const ReceivedRequest& request) { return pass(request); });
}

}  // namespace zelvo::test
