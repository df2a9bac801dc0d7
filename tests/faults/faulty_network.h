// A network between the app and a real backend that spoils one chosen request, and keeps spoiling its repeats
// until it is mended.
#pragma once

#include <atomic>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "support/relayed_backend.h"

namespace zelvo {

enum class NetworkFault {
  Dropped,
  /// The backend acts, but its answer is lost.
  AnswerDropped,
  Stalled,
  HtmlPage,
  Refused,
  Garbage,
  /// The backend acts at once, but its answer is held back.
  AnsweredLate,
  /// It stalls, and reaches the backend after all when deliverStragglers() is called.
  ArrivesLate,
};

struct RequestPattern {
  /// A part of the request's path and query.
  std::string part;
  /// How many such requests go before it.
  int earlier = 0;
};

class FaultyNetwork {
 public:
  FaultyNetwork();

  std::string url() const { return backend_.relay.url(); }
  std::vector<test::ReceivedRequest> requests() const { return backend_.relay.requests(); }

  void spoil(RequestPattern pattern, NetworkFault fault);
  /// Whether the request has come, and the network hasn't been mended since.
  bool hasStruck() const { return struck_; }
  int heldRequests() const { return held_; }
  /// Sends the answers that were held back, and passes everything on from now on.
  void mend();
  void deliverStragglers();

 private:
  test::ScriptedReply answer(const test::ReceivedRequest& request);
  test::ScriptedReply spoilt(const test::ReceivedRequest& request);

  std::mutex mutex_;
  std::optional<RequestPattern> pattern_;
  NetworkFault fault_ = {};
  std::vector<test::ReceivedRequest> stragglers_;
  std::atomic<bool> struck_ = false;
  std::atomic<int> held_ = 0;
  test::RelayedBackend backend_;
};

}  // namespace zelvo
