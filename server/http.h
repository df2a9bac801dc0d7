// A request and a response as plain values, so that only the HTTP server knows the HTTP library.
#pragma once

#include <chrono>
#include <map>
#include <string>
#include <string_view>

namespace zelvo::server {

/// The pairs of a query string or a form body. The app spells one key in several ways, so their letter
/// case doesn't count.
class Form {
 public:
  /// Adds the pairs of "key=value&...". Of two with the same key, the first holds.
  void read(std::string_view encoded);
  /// Empty when there is no such pair.
  std::string operator[](std::string_view key) const;

 private:
  std::map<std::string, std::string> pairs_;
};

enum class Method { Get, Head, Post };
enum class BodyState { Whole, TooLarge, Malformed };

struct Request {
  Method method = Method::Get;
  std::string path;
  /// From the query string and from the body, whatever type that claims to have.
  Form form;
  /// Empty for a multipart body.
  std::string body;
  /// The parts of a multipart body, by name.
  std::map<std::string, std::string> files;
  BodyState bodyState = BodyState::Whole;
  /// The Accept-Language header: the pages speak the first of these that they can.
  std::string languages;
  /// Who sent it: the peer's address, or, from a proxy on this machine, the address it forwarded for.
  std::string client;
};

enum class Status {
  Ok = 200,
  BadRequest = 400,
  Forbidden = 403,
  NotFound = 404,
  Gone = 410,
  TooManyRequests = 429,
  ServerFault = 500,
};
enum class Caching { Never, Forever };

struct Response {
  Status status = Status::Ok;
  std::string contentType;
  std::string body;
  Caching caching = Caching::Never;
  /// Sent as Retry-After when it isn't zero.
  std::chrono::seconds retryAfter{};
};

/// The content type that goes with the ending of a file's name.
std::string contentTypeOf(std::string_view fileName);

/// Who sent a request that came from `peer`. A proxy that provides TLS runs on the backend's own machine and
/// names the client last in X-Forwarded-For; from anywhere else that header is anybody's word, and ignored.
std::string clientOf(std::string_view peer, std::string_view forwardedFor);

}  // namespace zelvo::server
