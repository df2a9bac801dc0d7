// The HTTP client. Nothing blocks the loop: every completion runs later as an event, and a request whose
// lifetime ends is dropped without one. Certificates are verified. The transfers themselves are made in a
// module that a thread loads from the client's making on (see http_network.h); only a request made before
// it has loaded waits for it.
#pragma once

#include <functional>
#include <future>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/files.h"
#include "base/signal.h"
#include "engine/loop.h"

namespace zelvo {

struct FilePart {
  std::string name;
  std::string filename;
  std::string mimeType;
  std::string bytes;
};

struct HttpRequest {
  enum class Method { Get, Post, Put };

  /// A POST of a form that holds one file.
  static HttpRequest multipart(std::string url, const FilePart& part);

  Method method = Method::Get;
  /// The query of a POST is sent byte for byte as it stands.
  std::string url;
  /// A body with no "Content-Type" here goes as a form.
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
};

struct HttpReply {
  /// 0 when no whole reply came.
  int status = 0;
  std::string body;

  bool isNetworkError() const { return status == 0; }
  bool isSuccess() const { return status >= 200 && status < 300; }
};

/// How far the engine's requests may go. The tools and the tests keep to this machine, so that no run of
/// theirs sends a packet beyond it; the app reaches the internet as a phone would.
enum class Reach { Internet, Loopback };

struct HttpLoop;
class HttpNetwork;
/// The module's entry (see http_network.h).
using MakeHttpNetwork = void(HttpLoop loop, Reach reach, std::unique_ptr<HttpNetwork>& result);

class Http {
 public:
  /// A transfer that makes no progress for this long fails.
  static constexpr Duration stallLimit = 30s;
  static constexpr std::size_t replySizeLimit = 64 << 20;

  /// With Reach::Loopback, a request or probe for any other host fails at once, before a name is looked up.
  /// Each redirection is checked and mapped as the first address was, so with Reach::Loopback one that leads
  /// elsewhere fails the request. "localhost" is 127.0.0.1 whatever the reach, and is never looked up.
  Http(Loop& loop, Reach reach);
  ~Http();

  void send(Lifetime lifetime, const HttpRequest& request, std::function<void(const HttpReply&)> done);
  /// Anything but a 2xx reply with a picture in it is a failure, and leaves `file` as it was. A hotspot's
  /// page would otherwise stand in for the picture for good.
  void download(Lifetime lifetime, const std::string& url, Path file, std::function<void(bool saved)> done);
  /// Opens a plain connection and closes it again.
  void probe(Lifetime lifetime, const std::string& host, int port, Duration limit,
             std::function<void(bool reached)> done);

  /// How many requests and probes are under way.
  int pendingCount() const;

  /// A picture that was downloaded couldn't be written.
  Signal<WriteResult> writeFailed;

 private:
  HttpNetwork& network();

  Loop& loop_;
  Reach reach_;
  std::shared_future<MakeHttpNetwork*> module_;
  std::unique_ptr<HttpNetwork> network_;
};

}  // namespace zelvo
