/*
 * Answers the app's requests through a script set on the relay: answer() either passes a request
 * on to the backend or has spoilt() make the reply. The mutex guards the pattern, the fault and
 * the stragglers, while the two atomics can be read without it.
 */
#include "faults/faulty_network.h"

#include <stdexcept>
#include <utility>

namespace zelvo {

using test::ReceivedRequest;
using test::ScriptedReply;

FaultyNetwork::FaultyNetwork() {
  backend_.relay.setScript([this](const ReceivedRequest& request) { return answer(request); });
}

void FaultyNetwork::spoil(RequestPattern pattern, NetworkFault fault) {
  const std::lock_guard lock(mutex_);
  pattern_ = std::move(pattern);
  fault_ = fault;
}

void FaultyNetwork::mend() {
  {
    // Held only for the reset, so the lock is free again when the relay lets the stalled requests
    // go. Stragglers stay queued.
    const std::lock_guard lock(mutex_);
    pattern_.reset();
    struck_ = false;
    held_ = 0;
  }
  backend_.relay.releaseStalled();
}

void FaultyNetwork::deliverStragglers() {
  const std::lock_guard lock(mutex_);
  // The exchange empties the queue, so a second call delivers nothing twice.
  for (const ReceivedRequest& request : std::exchange(stragglers_, {})) backend_.pass(request);
}

ScriptedReply FaultyNetwork::answer(const ReceivedRequest& request) {
  const std::lock_guard lock(mutex_);
  const bool matches = pattern_ && request.target.find(pattern_->part) != std::string::npos;
  // Only matching requests count down. With `earlier` = 1 the first passes (1 > 0), and the second
  // (0) and its repeats (-1, ...) are spoilt.
  if (!matches || pattern_->earlier-- > 0) return backend_.pass(request);
  struck_ = true;
  ScriptedReply reply = spoilt(request);
  if (reply.fault == ScriptedReply::Fault::Stall) {
    // Nobody repeats a request that is still open, so any other may overtake it.
    pattern_.reset();
    ++held_;
  }
  return reply;
}

// Needs the mutex that answer() holds, since it may add to the stragglers.
ScriptedReply FaultyNetwork::spoilt(const ReceivedRequest& request) {
  using enum ScriptedReply::Fault;
  const auto passed = [&](ScriptedReply::Fault fault) {
    // The backend acts before the fault is laid over its reply.
    ScriptedReply reply = backend_.pass(request);
    reply.fault = fault;
    return reply;
  };
  switch (fault_) {
    case NetworkFault::Dropped: return {.fault = Drop};
    case NetworkFault::AnswerDropped: return passed(Drop);
    case NetworkFault::ArrivesLate: stragglers_.push_back(request); [[fallthrough]];
    case NetworkFault::Stalled: return {.fault = Stall};
    case NetworkFault::HtmlPage:
      return {.body = "<!doctype html><title>Hotspot</title>Please sign in.", .contentType = "text/html"};
    case NetworkFault::Refused:
      return {.body = R"({"result":false,"ErrorCode":101})", .status = request.method == "GET" ? 403 : 200};
    case NetworkFault::Garbage: return {.body = "\x8b\x01{\"result\":tr\xff\xfe"};
    case NetworkFault::AnsweredLate: return passed(Stall);
  }
  throw std::logic_error("unknown fault");
}

}  // namespace zelvo
