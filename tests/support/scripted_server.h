// An HTTP server on loopback that keeps every request byte for byte and answers as a test tells it to,
// including in ways that no real server should.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zelvo::test {

struct ReceivedRequest {
  std::string method;
  /// The path and the query, as they were sent.
  std::string target;
  /// By their names in lower case.
  std::map<std::string, std::string> headers;
  std::string body;

  std::string path() const { return target.substr(0, target.find('?')); }
};

/// The smallest body that a download takes for a picture.
inline constexpr const char* onePixel = "P1 1 1 0";

struct ScriptedReply {
  enum class Fault { None, Drop, CutShort, Stall };

  std::string body;
  int status = 200;
  std::string contentType = "application/json";
  /// A stalled reply is sent when releaseStalled() is called.
  Fault fault = Fault::None;
  /// Sent as the Location header, when given.
  std::string location;
};

class ScriptedServer {
 public:
  /// Runs on the server's own thread.
  using Script = std::function<ScriptedReply(const ReceivedRequest&)>;

  explicit ScriptedServer(Script script = {});
  ~ScriptedServer();

  int port() const;
  /// With no closing slash.
  std::string url() const;

  void setScript(Script script);
  void answerWith(ScriptedReply reply);
  /// The latest request is answered first.
  void releaseStalled();
  std::vector<ReceivedRequest> requests() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace zelvo::test
