// The editor's rig with a relay between the app and its backend, which sees every request and can answer
// some of them itself or hold their answers back.
#pragma once

#include <fmt/core.h>

#include "base/text.h"
#include "editor_rig.h"
#include "support/browser.h"
#include "support/scripted_server.h"
#include "support/wire_client.h"

namespace zelvo {

/// A base of the rig, because its address must be known before the app starts.
class Relay {
 protected:
  Relay() {
    const auto fault = backend_.start(
        {.dataFolder = folder_.path(), .tileUrl = "", .passwordCost = server::PasswordCost::Cheap});
    if (fault) throw std::runtime_error(*fault);
    passAll();
  }

  test::ScriptedReply pass(const test::ReceivedRequest& request) const {
    const std::string url = backend_.url() + request.target;
    const test::WebReply reply = request.method == "GET"
                                     ? test::fetch(url)
                                     : test::post(url, request.body, request.headers.at("content-type"));
    return {reply.body, reply.status, reply.contentType};
  }

  void passAll() {
    relay.setScript([this](const test::ReceivedRequest& request) { return pass(request); });
  }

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

 private:
  ScratchFolder folder_;
  server::LocalBackend backend_;

 protected:
  test::ScriptedServer relay;
};

class RelayRig : protected Relay, public EditorRig {
 protected:
  explicit RelayRig(const std::string& device = "android", Language language = Language::English)
      : EditorRig(device, language, relay.url()) {}

  void open(const std::string& templateId, int slot = 1) {
    run(fmt::format("tap #slot_{}\npick {}\ntap #label\ntype \"Mine\"\nenter", slot, templateId));
  }

  /// What the editor holds so far.
  FieldValue held(FieldKey field) {
    driver().settle();
    return document().getTemplateData()->getAttribute(field);
  }

  /// Opens a slot's screen in the built app, once the document has reached the backend.
  void visit(test::Browser& browser, int slot = 1) {
    driver().expect("#home_screen");
    driver().settle();
    browser.open(fmt::format("{}#/{}", apps().getApp()->getPreviewUrl().value(), slot));
  }
};

}  // namespace zelvo
