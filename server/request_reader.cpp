#include "server/request_reader.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string_view>
#include <system_error>
#include <thread>

#include <fmt/core.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace zelvo::server {
namespace {

using namespace std::chrono_literals;

/// A head is rarely longer than a kilobyte; the library refuses a line of more than eight.
constexpr std::size_t headLimit = 64 << 10;
/// A chunked body declares no size, so its deadline allows for one of this size.
constexpr std::size_t chunkedAllowance = 1 << 20;
/// After accepting has failed, as when descriptors or kernel memory run out, until it is tried again.
constexpr auto acceptPause = 20ms;

/// Where the head ends, searching for the empty line from `from` on; its lines may end in CR LF or in LF
/// alone.
std::size_t headEndIn(std::string_view bytes, std::size_t from) {
  for (std::size_t at = bytes.find('\n', from); at != std::string_view::npos; at = bytes.find('\n', at + 1)) {
    if (at >= 1 && bytes[at - 1] == '\n') return at + 1;
    if (at >= 2 && bytes[at - 1] == '\r' && bytes[at - 2] == '\n') return at + 1;
  }
  return std::string_view::npos;
}

bool sameLetters(std::string_view one, std::string_view other) {
  return std::ranges::equal(
      one, other, [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
}

std::string_view trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

/// What a head says of the body that follows it.
struct Framing {
  std::optional<std::size_t> length;
  bool chunked = false;
  /// A length that can't be read: the library refuses the request.
  bool broken = false;
  /// The client waits for a word before it sends its body.
  bool expectsContinue = false;

  /// Reads one header line; false when the line is the server's to act on and not the library's.
  bool read(std::string_view line) {
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) return true;
    const std::string_view name = line.substr(0, colon);
    const std::string_view value = trimmed(line.substr(colon + 1));
    if (sameLetters(name, "Content-Length")) {
      std::size_t size = 0;
      const auto [stop, error] = std::from_chars(value.data(), value.data() + value.size(), size);
      broken |= value.empty() || error != std::errc{} || stop != value.data() + value.size() ||
                (length && *length != size);
      length = size;
    } else if (sameLetters(name, "Transfer-Encoding")) {
      chunked |= value.size() >= 7 && sameLetters(value.substr(value.size() - 7), "chunked");
    } else if (sameLetters(name, "Expect")) {
      expectsContinue = sameLetters(value, "100-continue");
      return false;
    }
    return true;
  }
};

struct Head {
  /// Each line ends in CR LF, as the library expects, and the server's own lines are left out.
  std::string text;
  Framing framing;
};

/// `head` ends with its empty line.
Head readHead(std::string_view head) {
  Head result;
  for (std::size_t start = 0, line = 0; start < head.size(); ++line) {
    const std::size_t end = head.find('\n', start);
    std::string_view text = head.substr(start, end - start);
    start = end + 1;
    if (text.ends_with('\r')) text.remove_suffix(1);
    if (text.empty()) break;
    if (line == 0 || result.framing.read(text)) {
      result.text.append(text);
      result.text.append("\r\n");
    }
  }
  result.text.append("\r\n");
  return result;
}

enum class ChunkedBody { Coming, Whole, Broken };

constexpr std::size_t tooLong = std::string_view::npos - 1;

/// Where the line from `start` ends: npos while it is still coming, and `tooLong` for one longer than a
/// chunk's size or a trailer needs.
std::size_t lineEndIn(std::string_view body, std::size_t start) {
  constexpr std::size_t lineLimit = 1024;
  const std::size_t found = body.find('\n', start);
  if (found == std::string_view::npos && body.size() - start > lineLimit) return tooLong;
  return found;
}

/// Walks the trailers that follow the last chunk from `line` up to an empty line, where a whole body ends at
/// `end`.
ChunkedBody walkTrailers(std::string_view body, std::size_t line, std::size_t& end) {
  while (true) {
    const std::size_t next = lineEndIn(body, line);
    if (next == std::string_view::npos) return ChunkedBody::Coming;
    if (next == tooLong) return ChunkedBody::Broken;
    if (next == line || (next == line + 1 && body[line] == '\r')) {
      end = next + 1;
      return ChunkedBody::Whole;
    }
    line = next + 1;
  }
}

/// Walks the chunks of `body` from `cursor`, the start of a chunk's size line, and leaves it at the first
/// that hasn't come whole. A whole body ends at `end`.
ChunkedBody walkChunks(std::string_view body, std::size_t& cursor, std::size_t& end) {
  while (true) {
    const std::size_t lineEnd = lineEndIn(body, cursor);
    if (lineEnd == std::string_view::npos) return ChunkedBody::Coming;
    if (lineEnd == tooLong) return ChunkedBody::Broken;
    std::size_t size = 0;
    const char* first = body.data() + cursor;
    const auto [stop, error] = std::from_chars(first, body.data() + lineEnd, size, 16);
    if (error != std::errc{} || stop == first || size > body.max_size() / 2) return ChunkedBody::Broken;
    if (size == 0) return walkTrailers(body, lineEnd + 1, end);
    const std::size_t dataEnd = lineEnd + 1 + size;
    const std::size_t crlf = dataEnd < body.size() && body[dataEnd] == '\r' ? 1 : 0;
    if (body.size() <= dataEnd + crlf) return ChunkedBody::Coming;
    if (body[dataEnd + crlf] != '\n') return ChunkedBody::Broken;
    cursor = dataEnd + crlf + 1;
  }
}

}  // namespace

/// A connection whose request is still coming.
struct RequestReader::Arriving {
  int socket;
  std::chrono::steady_clock::time_point lastByte;
  std::chrono::steady_clock::time_point deadline;
  std::string bytes;
  /// Counted in what is held.
  std::size_t reserved = 0;
  /// Zero while the head is still coming.
  std::size_t headSize = 0;
  /// The size of the whole request, when its head says.
  std::size_t wanted = 0;
  bool chunked = false;
  /// Where the chunk that is coming begins in the body.
  std::size_t chunkCursor = 0;
  /// What is still to come of a body too large to keep.
  std::size_t skipping = 0;

  bool headWhole() const { return headSize != 0; }
};

RequestReader::RequestReader(int listening, const ServingLimits& limits)
    : listening_(listening), wake_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)), limits_(limits) {}

RequestReader::~RequestReader() {
  ::close(listening_);
  ::close(wake_);
}

void RequestReader::stop() {
  const std::uint64_t one = 1;
  (void)!::write(wake_, &one, sizeof one);
}

void RequestReader::run(const Dispatch& dispatch) {
  while (true) {
    watch();
    const int ready = ::poll(watched_.data(), watched_.size(), pollTimeout(Clock::now()));
    if (ready < 0) {
      // Interrupted, or short of kernel memory for a moment.
      if (errno != EINTR) std::this_thread::sleep_for(acceptPause);
      continue;
    }
    if (watched_[0].revents != 0) break;
    readArriving(dispatch);
    turnAwayLate(Clock::now());
    if (watched_[1].revents != 0) acceptWaiting(dispatch);
  }
  for (Arriving& connection : arriving_) close(connection);
  arriving_.clear();
}

int RequestReader::pollTimeout(Clock::time_point now) const {
  std::optional<Clock::time_point> first;
  if (acceptingPausedUntil_ > now) first = acceptingPausedUntil_;
  for (const Arriving& connection : arriving_)
    first = std::min(first.value_or(connection.deadline), connection.deadline);
  if (!first) return -1;
  return static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(std::max(*first - now, {})).count());
}

void RequestReader::watch() {
  watched_ = {{wake_, POLLIN, 0}, {canAccept() ? listening_ : -1, POLLIN, 0}};
  for (const Arriving& connection : arriving_) watched_.push_back({connection.socket, POLLIN, 0});
}

/// Accepting waits while it is paused, and while every connection held has sent its head: those are never
/// turned away to make room, and the kernel keeps the newer ones waiting.
bool RequestReader::canAccept() const {
  if (Clock::now() < acceptingPausedUntil_) return false;
  return arriving_.size() < limits_.arrivingLimit || !std::ranges::all_of(arriving_, &Arriving::headWhole);
}

void RequestReader::readArriving(const Dispatch& dispatch) {
  for (std::size_t index = 0; index < arriving_.size(); ++index) {
    Arriving& connection = arriving_[index];
    if (watched_[index + 2].revents != 0 && !stillArriving(connection, dispatch)) connection.socket = -1;
  }
}

void RequestReader::turnAwayLate(Clock::time_point now) {
  std::erase_if(arriving_, [&](Arriving& connection) {
    if (connection.socket != -1 && connection.deadline <= now) turnAway(connection, "408 Request Timeout");
    return connection.socket == -1;
  });
}

void RequestReader::acceptWaiting(const Dispatch& dispatch) {
  while (canAccept()) {
    const int connection = ::accept4(listening_, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection < 0) {
      if (errno == EINTR || errno == ECONNABORTED) continue;
      if (errno != EAGAIN && errno != EWOULDBLOCK) pauseAccepting(errno);
      return;
    }
    lastAcceptError_ = 0;
    const int on = 1;
    ::setsockopt(connection, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    const auto now = Clock::now();
    arriving_.push_back({.socket = connection, .lastByte = now, .deadline = now + limits_.requestDeadline});
    // A request that waited in the kernel may have come whole: it is read before the next is taken, so that
    // it can't be mistaken for a silent connection at the limit.
    if (!stillArriving(arriving_.back(), dispatch)) arriving_.pop_back();
    // Room is made only for a connection that came: with none waiting, a connection just taken, which has
    // had no time to send its head, would be turned away.
    if (arriving_.size() > limits_.arrivingLimit && !makeRoom(dispatch)) return;
  }
}

/// Turns away the connection that has sent nothing for longest, of those still sending their heads.
bool RequestReader::makeRoom(const Dispatch& dispatch) {
  // Each try either makes room or finds that the one tried has sent more, and so is idle no longer.
  for (std::size_t tries = arriving_.size();; --tries) {
    const auto idle = std::ranges::min_element(arriving_, [](const Arriving& one, const Arriving& other) {
      if (one.headWhole() != other.headWhole()) return other.headWhole();
      return one.lastByte < other.lastByte;
    });
    if (idle == arriving_.end() || idle->headWhole()) return false;
    // What waits for it in the kernel is read first, as it may have been since it was last looked at.
    const auto lastByte = idle->lastByte;
    if (tries > 0 && !stillArriving(*idle, dispatch)) {
      arriving_.erase(idle);
      return true;
    }
    if (tries == 0 || idle->lastByte == lastByte) {
      turnAway(*idle, "408 Request Timeout");
      arriving_.erase(idle);
      return true;
    }
  }
}

void RequestReader::pauseAccepting(int error) {
  // Once for each run of failures, which may last while a flood of clients holds every descriptor.
  if (error != lastAcceptError_) {
    fmt::print(stderr, "The backend can't accept connections for now ({}); it goes on trying.\n",
               std::error_code(error, std::generic_category()).message());
    std::fflush(stderr);
  }
  lastAcceptError_ = error;
  acceptingPausedUntil_ = Clock::now() + acceptPause;
}

bool RequestReader::stillArriving(Arriving& connection, const Dispatch& dispatch) {
  char block[16384];
  const ssize_t count = ::recv(connection.socket, block, sizeof block, MSG_DONTWAIT);
  if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return true;
  if (count <= 0) {
    // The client has gone.
    close(connection);
    return false;
  }
  if (connection.skipping > 0) {
    connection.skipping -= std::min<std::size_t>(connection.skipping, count);
    if (connection.skipping > 0) return true;
    handOn(connection, dispatch);
    return false;
  }
  const std::size_t before = connection.bytes.size();
  connection.bytes.append(block, count);
  connection.lastByte = Clock::now();
  if (!connection.headWhole()) {
    const std::size_t headEnd = headEndIn(connection.bytes, before);
    if (headEnd == std::string::npos && connection.bytes.size() <= headLimit) return true;
    // Whether its end is still to come, as npos says, or came too late.
    if (headEnd > headLimit) {
      turnAway(connection, "431 Request Header Fields Too Large");
      return false;
    }
    headCame(connection, headEnd);
  }
  // Heads have a bound of their own, so that bodies can't crowd out the pages.
  if (!reserve(connection, connection.bytes.size() - connection.headSize)) {
    turnAway(connection, "503 Service Unavailable");
    return false;
  }
  if (!bodyCame(connection)) return true;
  handOn(connection, dispatch);
  return false;
}

void RequestReader::headCame(Arriving& connection, std::size_t headEnd) {
  const auto [text, framing] = readHead(std::string_view(connection.bytes).substr(0, headEnd));
  connection.bytes.replace(0, headEnd, text);
  connection.headSize = text.size();
  const std::size_t length = framing.length.value_or(0);
  const std::size_t allowed = framing.chunked ? chunkedAllowance : std::min(length, limits_.bodyLimit);
  connection.deadline += std::chrono::milliseconds(allowed * 1000 / limits_.uploadAllowance);
  // The library refuses the first, without its body. The handler hears of the second, whose body is read and
  // dropped first, so that its client is there to hear the answer.
  if (framing.broken || (!framing.chunked && length > limits_.bodyLimit)) {
    const std::size_t came = connection.bytes.size() - connection.headSize;
    connection.skipping = framing.broken ? 0 : length - std::min(length, came);
    connection.wanted = connection.headSize;
    connection.bytes.resize(connection.headSize);
    return;
  }
  connection.chunked = framing.chunked;
  connection.wanted = connection.headSize + length;
  if (framing.expectsContinue && (framing.chunked || length > 0)) {
    const std::string_view go = "HTTP/1.1 100 Continue\r\n\r\n";
    ::send(connection.socket, go.data(), go.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
  }
}

bool RequestReader::bodyCame(Arriving& connection) const {
  if (!connection.chunked) {
    if (connection.skipping > 0 || connection.bytes.size() < connection.wanted) return false;
    // Nothing may follow: each connection carries one request.
    connection.bytes.resize(connection.wanted);
    return true;
  }
  const std::string_view body = std::string_view(connection.bytes).substr(connection.headSize);
  std::size_t end = 0;
  switch (walkChunks(body, connection.chunkCursor, end)) {
    case ChunkedBody::Whole: connection.bytes.resize(connection.headSize + end); return true;
    case ChunkedBody::Broken: return true;
    case ChunkedBody::Coming:
      // Past the limit the library tells the handler that it was too large.
      return body.size() > limits_.bodyLimit + headLimit;
  }
  return true;
}

bool RequestReader::reserve(Arriving& connection, std::size_t size) {
  if (size <= connection.reserved) return true;
  // Only this thread adds, so what fits now still fits when it is added.
  const std::size_t more = size - connection.reserved;
  if (held_ + more > limits_.heldLimit) return false;
  held_ += more;
  connection.reserved = size;
  return true;
}

void RequestReader::handOn(Arriving& connection, const Dispatch& dispatch) {
  if (dispatch(connection.socket, std::move(connection.bytes), connection.reserved)) {
    connection.socket = -1;
    connection.reserved = 0;
  } else {
    turnAway(connection, "503 Service Unavailable");
  }
}

void RequestReader::turnAway(Arriving& connection, std::string_view status) {
  // One that sent nothing, as a browser's spare connection, expects nothing either.
  if (!connection.bytes.empty() || connection.headWhole()) {
    const bool busy = status.starts_with("503");
    const std::string reply = fmt::format("HTTP/1.1 {}\r\n{}Connection: close\r\nContent-Length: 0\r\n\r\n",
                                          status, busy ? "Retry-After: 1\r\n" : "");
    ::send(connection.socket, reply.data(), reply.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
  }
  close(connection);
}

void RequestReader::close(Arriving& connection) {
  ::close(connection.socket);
  connection.socket = -1;
  held_ -= connection.reserved;
  connection.reserved = 0;
}

}  // namespace zelvo::server
