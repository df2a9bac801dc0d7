/*
 * Turns the raw text of a request into plain values: encoded pairs into a form, a peer and its
 * forwarding header into one client, a file name into a content type. Odd input yields an empty
 * string or a default, not an error.
 */
#include "server/http.h"

#include <algorithm>
#include <utility>

#include "base/text.h"

namespace zelvo::server {
namespace {

// No request of the app's comes near it, and a body of nothing but "&" must not fill the memory.
constexpr int pairLimit = 100;

constexpr std::pair<std::string_view, std::string_view> contentTypes[] = {
    {".html", "text/html; charset=utf-8"},
    {".css", "text/css; charset=utf-8"},
    {".js", "text/javascript; charset=utf-8"},
    {".json", "application/json"},
    {".svg", "image/svg+xml"},
    {".png", "image/png"},
    {".jpg", "image/jpeg"},
    {".woff2", "font/woff2"},
    {".zip", "application/zip"},
};

/// Takes what precedes the first `separator` off `text`, and the separator with it.
std::string_view takeUpTo(std::string_view& text, char separator) {
  // Without a separator `find` gives npos, so all the text is taken, and `min` keeps the removal
  // within its length.
  const std::string_view taken = text.substr(0, text.find(separator));
  text.remove_prefix(std::min(text.size(), taken.size() + 1));
  return taken;
}

}  // namespace

void Form::read(std::string_view encoded) {
  for (int count = 0; count < pairLimit && !encoded.empty(); ++count) {
    std::string_view pair = takeUpTo(encoded, '&');
    const std::string_view key = takeUpTo(pair, '=');
    // Whatever follows the first '=' is the value: "a=b=c" gives "b=c", and a lone "a" gives an
    // empty one.
    pairs_.emplace(toLower(urlUnescape(key)), urlUnescape(pair));
  }
}

std::string Form::operator[](std::string_view key) const {
  const auto found = pairs_.find(toLower(key));
  return found == pairs_.end() ? "" : found->second;
}

std::string contentTypeOf(std::string_view fileName) {
  for (const auto& [ending, type] : contentTypes) {
    if (fileName.ends_with(ending)) return std::string(type);
  }
  return "application/octet-stream";
}

std::string clientOf(std::string_view peer, std::string_view forwardedFor) {
  const bool isLoopback = peer.starts_with("127.") || peer == "::1" || peer.starts_with("::ffff:127.");
  if (!isLoopback || forwardedFor.empty()) return std::string(peer);
  // With no comma, npos + 1 wraps to 0 and the whole header is taken; "a, b" gives "b".
  const std::string last = trim(forwardedFor.substr(forwardedFor.find_last_of(',') + 1));
  return last.empty() ? std::string(peer) : last;
}

}  // namespace zelvo::server
