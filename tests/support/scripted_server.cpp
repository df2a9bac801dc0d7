/*
 * Serves HTTP from one background thread, which polls the listening socket and every connection
 * whose request is still incomplete. Bytes gather per socket until parseRequest finds a whole
 * request; it is then recorded, given to the script and answered, and the connection is closed. A
 * stalled reply is set aside with its open socket instead. Tests change the script and read the
 * requests from their own threads, under the mutex in State.
 */
#include "support/scripted_server.h"

#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>

#include <arpa/inet.h>
#include <fmt/core.h>
#include <poll.h>
#include <unistd.h>

#include "base/text.h"

namespace zelvo::test {
namespace {

/// Nothing until the whole request has arrived.
std::optional<ReceivedRequest> parseRequest(const std::string& bytes) {
  const auto headEnd = bytes.find("\r\n\r\n");
  if (headEnd == std::string::npos) return std::nullopt;
  // Lines end in "\r\n", so a "\r" stays on each but the last. The header values pass through
  // trim(), and the version in the first line isn't used.
  const auto lines = split(bytes.substr(0, headEnd), '\n');
  const auto words = split(lines.front(), ' ');
  ReceivedRequest request{.method = words.at(0), .target = words.at(1), .body = bytes.substr(headEnd + 4)};
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const auto colon = lines[i].find(':');
    request.headers[toLower(lines[i].substr(0, colon))] = trim(lines[i].substr(colon + 1));
  }
  const auto length = request.headers.find("content-length");
  // With a Content-Length of 10 and 4 bytes of body so far, the caller has to read on. Without
  // that header, the request counts as whole once its head has ended.
  if (length != request.headers.end() && std::ssize(request.body) < parseInteger(length->second)) {
    return std::nullopt;
  }
  return request;
}

void sendAndClose(int socket, const ScriptedReply& reply) {
  // For a cut-short reply, a body of 20 bytes is announced as 120, so the client sees the
  // connection close before the promised end.
  const std::size_t promised = reply.body.size() + (reply.fault == ScriptedReply::Fault::CutShort ? 100 : 0);
  const std::string location = reply.location.empty() ? "" : "Location: " + reply.location + "\r\n";
  const std::string bytes = fmt::format(
      "HTTP/1.1 {} Scripted\r\nContent-Type: {}\r\nContent-Length: {}\r\n{}Connection: close\r\n\r\n{}",
      reply.status, reply.contentType, promised, location, reply.body);
  // A dropped reply is a bare close. MSG_NOSIGNAL turns a client that has already gone into an
  // error from send() instead of a SIGPIPE, which would end the test program.
  if (reply.fault != ScriptedReply::Fault::Drop) ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
  ::close(socket);
}

}  // namespace

// The mutex guards the script, the requests and the stalled replies. The listener and the port are
// settled before the thread starts and don't change while it runs.
struct ScriptedServer::State {
  int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  int port = 0;
  std::mutex mutex;
  Script script;
  std::vector<ReceivedRequest> requests;
  std::vector<std::pair<int, ScriptedReply>> stalled;
  std::thread thread;

  void serve() {
    std::map<int, std::string> arriving;
    while (true) {
      // Built afresh each round, since connections come and go. The loop below walks this list, so
      // it may change `arriving` as it goes.
      std::vector<pollfd> sockets = {{listener, POLLIN}};
      for (const auto& [socket, bytes] : arriving) sockets.push_back({socket, POLLIN});
      ::poll(sockets.data(), sockets.size(), -1);
      // The destructor's shutdown() of the listener raises this, and so wakes a poll that has no
      // timeout.
      if (sockets.front().revents & POLLHUP) break;
      for (const pollfd& ready : sockets) {
        if (ready.revents == 0) continue;
        if (ready.fd == listener) {
          if (const int socket = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC); socket >= 0) {
            // Makes an empty entry, which has the socket polled from the next round on.
            arriving[socket];
          }
        } else if (!receive(ready.fd, arriving[ready.fd])) {
          // The socket is closed by now, or kept in `stalled`; either way it must not be polled
          // again.
          arriving.erase(ready.fd);
        }
      }
    }
    for (const auto& [socket, bytes] : arriving) ::close(socket);
  }

  /// Answers whether more is to come.
  bool receive(int socket, std::string& bytes) {
    char block[1 << 16];
    // One read per wake-up, because the sockets block and a second read could hold up every other
    // connection.
    const ssize_t count = ::read(socket, block, sizeof block);
    if (count <= 0) {
      ::close(socket);
      return false;
    }
    const auto request = parseRequest(bytes.append(block, count));
    if (!request) return true;

    // Held while the script runs, so a script must not call setScript(), requests() or
    // releaseStalled() on its own server: it would wait for itself.
    const std::lock_guard lock(mutex);
    requests.push_back(*request);
    const ScriptedReply reply = script ? script(*request) : ScriptedReply{.status = 404};
    if (reply.fault == ScriptedReply::Fault::Stall) {
      stalled.emplace_back(socket, reply);
    } else {
      sendAndClose(socket, reply);
    }
    return false;
  }
};

ScriptedServer::ScriptedServer(Script script) : state_(std::make_unique<State>()) {
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  // The address names no port, so the system picks a free one, and getsockname() reads back which.
  if (::bind(state_->listener, generic, size) != 0 || ::listen(state_->listener, SOMAXCONN) != 0 ||
      ::getsockname(state_->listener, generic, &size) != 0) {
    throw std::runtime_error("can't listen on loopback");
  }
  state_->port = ntohs(address.sin_port);
  state_->script = std::move(script);
  // Started last, as serve() uses the listener at once and a request may need the script.
  state_->thread = std::thread([this] { state_->serve(); });
}

ScriptedServer::~ScriptedServer() {
  ::shutdown(state_->listener, SHUT_RDWR);
  // The thread must have ended before the listener is closed, and before the stalled sockets are
  // walked without the lock.
  state_->thread.join();
  ::close(state_->listener);
  for (const auto& [socket, reply] : state_->stalled) ::close(socket);
}

int ScriptedServer::port() const {
  return state_->port;
}

std::string ScriptedServer::url() const {
  return fmt::format("http://127.0.0.1:{}", port());
}

void ScriptedServer::setScript(Script script) {
  const std::lock_guard lock(state_->mutex);
  state_->script = std::move(script);
}

void ScriptedServer::answerWith(ScriptedReply reply) {
  setScript([reply = std::move(reply)](const ReceivedRequest&) { return reply; });
}

void ScriptedServer::releaseStalled() {
  const std::lock_guard lock(state_->mutex);
  for (; !state_->stalled.empty(); state_->stalled.pop_back()) {
    sendAndClose(state_->stalled.back().first, state_->stalled.back().second);
  }
}

std::vector<ReceivedRequest> ScriptedServer::requests() const {
  const std::lock_guard lock(state_->mutex);
  return state_->requests;
}

}  // namespace zelvo::test
