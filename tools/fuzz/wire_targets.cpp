// The two ends of the wire: the app's handling of replies, and the backend's of requests.
#include "account/apps_list.h"
#include "base/json.h"
#include "base/text.h"
#include "fuzz/fuzz_target.h"
#include "fuzz/recorded_session.h"
#include "server/addresses.h"
#include "server/error_code.h"
#include "support/wire_client.h"

namespace zelvo {
namespace {

// Only statuses from here up fail a run. A refusal such as 404 is an ordinary answer to a mutated
// request.
constexpr int serverErrorStatus = 500;

/// A label is an errand and the path of one of its requests, which the bytes answer. Every other request gets
/// the reply that was recorded.
class ReplyTarget : public FuzzTarget {
 public:
  // An errand that asked the same path twice gives two seeds with one label. The bytes then answer
  // both requests when either seed is run.
  std::vector<FuzzInput> seeds() override {
    std::vector<FuzzInput> seeds;
    for (const Exchange& exchange : session_.exchanges()) {
      seeds.push_back({labelOf(exchange.errand, exchange.request), session_.withNames(exchange.reply.body)});
    }
    return seeds;
  }

  bool run(const FuzzInput& input) override {
    // A label without a space counts as an errand as a whole, because find gives npos. It then
    // equals no request's label, since labelOf puts a space into each, and the errand runs on
    // recorded replies alone.
    const std::string errand = input.label.substr(0, input.label.find(' '));
    // Such as the empty input that a fuzzer tries first.
    if (!RecordedSession::knows(errand)) return false;
    // The lambda holds its own copies of the errand and the input, so it doesn't depend on the
    // caller's input staying alive.
    session_.backend().relay.setScript([=, this](const test::ReceivedRequest& request) {
      const std::string label = labelOf(errand, request);
      if (label == input.label) return test::ScriptedReply{session_.withValues(input.bytes)};
      // The first exchange with this label wins, so a path that the errand asked for repeatedly
      // gets its first reply each time.
      for (const Exchange& exchange : session_.exchanges()) {
        if (labelOf(exchange.errand, exchange.request) == label) return exchange.reply;
      }
      // A mutated reply can lead the app to ask for something that it didn't ask for while
      // recording.
      return test::ScriptedReply{.status = 404};
    });
    // An errand that fails is a valid outcome of a bad reply, so the checks below run after
    // success and failure alike.
    const bool succeeded = session_.repeat(errand);

    Account& account = session_.account();
    require(AppsList(account).size() == account.APPSLIST.size(), "the stored list doesn't load whole");
    // The results don't matter. The calls make the app read the fields that it may have taken from
    // the mutated reply.
    for (App* app : account.APPSLIST.apps()) {
      app->getDate();
      app->getNotificationsList();
      app->getNumberOfLinks();
    }
    for (const auto& entry :
         std::filesystem::directory_iterator(account.frame.folders.documents.parent_path())) {
      require(entry.path().filename() != "escaped", "a file was written outside the app's folders");
    }
    return succeeded;
  }

 private:
  // Seeds and live requests both go through here, so ids that change from run to run are replaced
  // by the same names and the labels can be compared.
  std::string labelOf(const std::string& errand, const test::ReceivedRequest& request) const {
    return errand + ' ' + session_.withNames(request.path());
  }

  RecordedSession session_;
};

/// A label is "GET", or a POST's path and content type. The bytes are a GET's path and query, or a POST's
/// query, a line break and its body.
class BackendTarget : public FuzzTarget {
 public:
  // The order counts: the app needs a registered user, and the list must be fetched after the
  // upload to serve as the state that run() compares with.
  BackendTarget() {
    bystander_.registerUser("bystander@example.com");
    bystander_.uploadDocument(bystander_.createApp(), Json::object());
    bystandersApps_ = bystander_.call("GetAppsForUser");
  }

  std::vector<FuzzInput> seeds() override {
    std::vector<FuzzInput> seeds;
    for (const auto& [errand, request, reply] : session_.exchanges()) {
      if (request.method == "GET") {
        seeds.push_back({"GET", session_.withNames(request.target)});
        continue;
      }
      // Skips the path and its question mark: "/a?b=1" gives "b=1". For a bare "/a" the minimum
      // keeps the start at the end of the string, where substr gives an empty query instead of
      // throwing.
      const std::string query =
          request.target.substr(std::min(request.path().size() + 1, request.target.size()));
      // The path stays as it is, because requestOf puts values back into the bytes but not into
      // the label.
      seeds.push_back({request.path() + ' ' + request.headers.at("content-type"),
                       session_.withNames(query + '\n' + request.body)});
    }
    for (const std::string& page : {std::string(server::paths::preview) + "$preview",
                                    std::string(server::paths::published) + "$public"}) {
      seeds.push_back({"GET", page});
    }
    for (const char* page : {"/static/app/main.js", "/userchart?userappguid=$app&lang=en",
                             "/appuser/loginfromapp?userguid=$user&devicetoken=$token&userappguid=$app"}) {
      seeds.push_back({"GET", page});
    }
    return seeds;
  }

  bool run(const FuzzInput& input) override {
    const test::ScriptedReply reply = session_.backend().pass(requestOf(input));
    // A page or other body that isn't JSON becomes an empty Json, so the same checks serve every
    // reply.
    const Json body = parseJson(reply.body).value_or(Json());
    require(reply.status < serverErrorStatus, "the backend threw");
    require(integerAt(body, "ErrorCode") != static_cast<int>(server::ErrorCode::ServerFault),
            "an operation threw");
    // The password file of a Unix system usually begins with this text, so it shows that a path
    // has led out of the served folders.
    require(reply.body.find("root:x:") == std::string::npos, "a file of the system was served");
    require(bystander_.call("GetAppsForUser") == bystandersApps_, "another account's apps have changed");
    return reply.status == 200 && boolAt(body, "result") != false;
  }

 private:
  test::ReceivedRequest requestOf(const FuzzInput& input) const {
    const std::string bytes = session_.withValues(input.bytes);
    if (input.label == "GET") {
      return {.method = "GET", .target = bytes.starts_with('/') ? bytes : '/' + bytes};
    }
    // For "a=1\nxyz" lineEnd is 3, the query "a=1" and the body "xyz". Without a line break
    // everything is query and the body is empty. Without a space in the label, the whole label is
    // both path and content type, since npos + 1 wraps to 0.
    const std::size_t blank = input.label.find(' '), lineEnd = std::min(bytes.find('\n'), bytes.size());
    return {.method = "POST",
            .target = input.label.substr(0, blank) + '?' + bytes.substr(0, lineEnd),
            .headers = {{"content-type", input.label.substr(blank + 1)}},
            .body = bytes.substr(std::min(lineEnd + 1, bytes.size()))};
  }

  RecordedSession session_;
  // Has to be declared after session_, whose backend must exist before its address can be asked
  // for.
  test::WireClient bystander_{session_.backend().directUrl()};
  Json bystandersApps_;
};

}  // namespace

std::unique_ptr<FuzzTarget> makeReplyTarget() {
  return std::make_unique<ReplyTarget>();
}

std::unique_ptr<FuzzTarget> makeBackendTarget() {
  return std::make_unique<BackendTarget>();
}

}  // namespace zelvo
