// Accepts connections and reads each request whole, head and body, on one thread, so that a client which
// sends slowly or stops half-way holds a descriptor and some memory, never a worker. Only whole requests are
// handed on.
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include <poll.h>

namespace zelvo::server {

/// How much the server takes on at once. Every bound is also a number of descriptors or of bytes held.
struct ServingLimits {
  /// From a connection's opening, for its head and its body both, however its bytes trickle in; a declared
  /// body adds `uploadAllowance` for its size.
  std::chrono::milliseconds requestDeadline{5000};
  /// Each second that a body of this size may add to the deadline, for an upload on a slow line.
  std::size_t uploadAllowance = 64 << 10;
  /// Connections whose request is still coming. Each holds a descriptor, of which a process has about a
  /// thousand.
  std::size_t arrivingLimit = 512;
  /// The bytes of all request bodies held at once, while they come, wait and are answered. Heads are bounded
  /// by `arrivingLimit` and their own size instead, so that a few large uploads can't turn the pages away.
  std::size_t heldLimit = 64 << 20;
  /// A larger body isn't read: the handler hears that it was too large.
  std::size_t bodyLimit = 24 << 20;
  int workerCount = 16;
  /// Workers of their own for the requests that spend long on work that takes much memory, such as a
  /// password's hash, so that those can't hold up the pages and their memory has a bound.
  int slowWorkerCount = 2;
  /// Whole requests waiting for a worker, in each of the two pools; beyond them one is answered 503 with a
  /// Retry-After.
  std::size_t queueLimit = 64;
};

class RequestReader {
 public:
  /// Hands on the connection and its whole request, whose `held` bytes stay counted until `release`; false
  /// when nobody can take it now.
  using Dispatch = std::function<bool(int connection, std::string request, std::size_t held)>;

  /// Takes over `listening`, a bound socket.
  RequestReader(int listening, const ServingLimits& limits);
  ~RequestReader();
  RequestReader(const RequestReader&) = delete;
  RequestReader& operator=(const RequestReader&) = delete;

  /// Until `stop`; then it closes the connections it holds.
  void run(const Dispatch& dispatch);
  /// From any thread.
  void stop();
  /// From any thread, once a request that was handed on has been answered.
  void release(std::size_t held) { held_ -= held; }

 private:
  struct Arriving;
  using Clock = std::chrono::steady_clock;

  int pollTimeout(Clock::time_point now) const;
  void watch();
  void readArriving(const Dispatch& dispatch);
  void turnAwayLate(Clock::time_point now);
  void acceptWaiting(const Dispatch& dispatch);
  bool canAccept() const;
  bool makeRoom(const Dispatch& dispatch);
  void pauseAccepting(int error);
  /// Reads what has come, and hands the connection on or turns it away once that is decided; true while its
  /// request is still to come.
  bool stillArriving(Arriving& connection, const Dispatch& dispatch);
  /// Reads the head that has come whole, and makes ready for its body.
  void headCame(Arriving& connection, std::size_t headEnd);
  bool bodyCame(Arriving& connection) const;
  /// Counts `size` bytes of the connection's body in all that is held; false when they don't fit.
  bool reserve(Arriving& connection, std::size_t size);
  void handOn(Arriving& connection, const Dispatch& dispatch);
  /// Answers a connection that the server gives up on before its request reached a worker, and closes it.
  void turnAway(Arriving& connection, std::string_view status);
  void close(Arriving& connection);

  int listening_;
  int wake_;
  ServingLimits limits_;
  std::vector<Arriving> arriving_;
  std::vector<pollfd> watched_;
  std::atomic<std::size_t> held_ = 0;
  Clock::time_point acceptingPausedUntil_;
  int lastAcceptError_ = 0;
};

}  // namespace zelvo::server
