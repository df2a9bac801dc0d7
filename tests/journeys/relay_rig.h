// The editor's rig with a relay between the app and its backend, which sees every request and can answer
// some of them itself or hold their answers back.
#pragma once

#include <fmt/core.h>

#include "base/text.h"
#include "editor_rig.h"
#include "support/relayed_backend.h"
#include "support/wire_client.h"

namespace zelvo {

/// A base of the rig, because its address must be known before the app starts.
class Relay : protected test::RelayedBackend {
 protected:
  /// `script` answers the requests for that path from now on.
  void intercept(const std::string& path, test::ScriptedServer::Script script) {
    relay.setScript([=, this](const test::ReceivedRequest& request) {
      return toLower(request.path()) == toLower(path) ? script(request) : pass(request);
    });
  }

  std::vector<test::ReceivedRequest> requestsFor(const std::string& path) const {
    auto requests = relay.requests();
    std::erase_if(requests, [&](const auto& request) { return toLower(request.path()) != toLower(path); });
    return requests;
  }
};

class RelayRig : protected Relay, public EditorRig {
 protected:
  explicit RelayRig(const std::string& device = "android", Language language = Language::English)
      : EditorRig(device, language, relay.url()) {}

  void openLabelled(const std::string& templateId, int slot = 1) {
    open(templateId, slot);
    run("tap #label\ntype \"Mine\"\nenter");
  }
};

}  // namespace zelvo
