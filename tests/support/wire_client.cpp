/*
 * Sends requests over HTTP and unpacks the JSON that comes back. Each one goes through exchange(),
 * which opens a new client, so no connection is shared between calls. WireClient adds the form
 * encoding and the credentials, which registerUser() has to fetch before the other calls can carry
 * them. Its short cuts pass the reply to granted(), which picks out the one value they answer.
 */
#include "support/wire_client.h"

#include <stdexcept>

#include <fmt/core.h>
#include <httplib.h>

#include "base/json.h"
#include "base/text.h"
#include "base/zip.h"

namespace zelvo::test {
namespace {

constexpr int patienceSeconds = 60;

// `send` gets the client and the path with its query, and makes the actual request.
template <class Send>
WebReply exchange(const std::string& url, Send send) {
  const auto pathStart = url.find('/', url.find("//") + 2);
  httplib::Client client(url.substr(0, pathStart));
  // The path goes out just as it was given: encode() has already escaped the values, and a relayed
  // target must not change on its way.
  client.set_url_encode(false);
  client.set_tcp_nodelay(true);
  client.set_read_timeout(patienceSeconds);
  const httplib::Result result = send(client, pathStart == std::string::npos ? "/" : url.substr(pathStart));
  if (!result) return {};
  return {result->status, result->get_header_value("Content-Type"), result->body,
          result->get_header_value("Retry-After")};
}

// The status isn't judged, so a refusal in JSON comes back like any other answer.
Json decoded(const WebReply& reply) {
  auto json = parseJson(reply.body);
  if (!json) throw std::runtime_error(fmt::format("no JSON in a reply with status {}", reply.status));
  return std::move(*json);
}

// A refusal is noticed by the missing key, and the whole reply goes into the message.
std::string granted(const Json& reply, std::string_view key) {
  const auto value = stringAt(reply, key);
  if (!value) throw std::runtime_error(fmt::format("no {} in {}", key, toJsonText(reply)));
  return *value;
}

}  // namespace

WebReply fetch(const std::string& url, const std::string& language) {
  return exchange(url, [&](httplib::Client& client, const std::string& path) {
    return language.empty() ? client.Get(path) : client.Get(path, {{"Accept-Language", language}});
  });
}

WebReply post(const std::string& url, const std::string& body, const std::string& contentType,
              const Pairs& headers) {
  return exchange(url, [&](httplib::Client& client, const std::string& path) {
    return client.Post(path, httplib::Headers(headers.begin(), headers.end()), body, contentType);
  });
}

Json WireClient::call(std::string_view operation, const Pairs& pairs) const {
  return decoded(post(fmt::format("{}/function/{}", url_, operation), encode(pairs),
                      "application/x-www-form-urlencoded"));
}

Json WireClient::upload(std::string_view operation, const Pairs& pairs, const std::string& part,
                        const std::string& file) const {
  // The file fills the multipart body, which is why the pairs and the credentials travel in the
  // query string.
  const httplib::MultipartFormDataItems parts = {{part, file, "upload", "application/octet-stream"}};
  return decoded(
      exchange(fmt::format("{}/function/{}?{}", url_, operation, encode(pairs)),
               [&](httplib::Client& client, const std::string& path) { return client.Post(path, parts); }));
}

void WireClient::registerUser(const std::string& email, const std::string& password) {
  // A new client has no credentials yet, so this call goes out without them.
  const Json reply =
      call("UserRegistration", {{"UserEmail", email}, {"UserPassword", password}, {"langid", "en"}});
  userGuid_ = granted(reply, "UserGuid");
  deviceToken_ = granted(reply, "DeviceToken");
}

std::string WireClient::createApp(const std::string& name) const {
  return granted(call("SetAppInfo", {{"AppName", name}, {"AppCategory", "business"}, {"Language", "en"}}),
                 "UserAppGuid");
}

std::string WireClient::uploadDocument(const std::string& app, const Json& document) const {
  // The document travels as the single entry "manifest.json" of a zip; value() throws if it
  // couldn't be packed.
  const std::string archive = zip::compress({{"manifest.json", toJsonText(document)}}).value();
  return granted(upload("SetAppManifestZip", {{"UserAppGuid", app}}, "Zip", archive), "AppPreviewURL");
}

std::string WireClient::uploadPicture(const std::string& app, const std::string& file,
                                      const std::string& name) const {
  return granted(
      upload("ImageUpload", {{"UserAppGuid", app}, {"FileName", name}, {"FileType", "jpg"}}, "Image", file),
      "ImageURL");
}

std::string WireClient::publish(const std::string& app) const {
  return granted(call("publishapplication", {{"UserAppGuid", app}}), "AppURL");
}

std::string WireClient::encode(Pairs pairs) const {
  // Taken by value, so the credentials join a copy. The user's id decides for both: until it is
  // set, neither is sent.
  if (!userGuid_.empty()) pairs.insert(pairs.end(), {{"UserGuid", userGuid_}, {"DeviceToken", deviceToken_}});
  std::string text;
  for (const auto& [key, value] : pairs) {
    // The pairs a, 1 and b, 2 give "a=1&b=2". Only the values are escaped, so a key must need no
    // escaping.
    text += fmt::format("{}{}={}", text.empty() ? "" : "&", key, urlEscape(value));
  }
  return text;
}

}  // namespace zelvo::test
