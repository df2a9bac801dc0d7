#include "account/parse_rest_client.h"

#include <fmt/core.h>

#include "base/json.h"
#include "engine/http.h"
#include "frame/frame.h"
#include "frame/settings.h"

namespace zelvo {
namespace {

constexpr const char* debugTextPrefix = "Parse : ";

std::optional<std::string> errorIn(const HttpReply& reply) {
  if (reply.isNetworkError()) return "The service can't be reached";
  const Json body = parseJson(reply.body).value_or(Json());
  if (const Json& error = memberAt(body, "error"); !error.is_null()) {
    return stringAt(body, "error").value_or(toJsonText(error));
  }
  if (!reply.isSuccess()) return fmt::format("The service answered {}", reply.status);
  return std::nullopt;
}

}  // namespace

ParseRESTClient::ParseRESTClient(Frame& frame, Lifetime lifetime, Listener listener)
    : frame_(frame), listener_(guarded(lifetime, std::move(listener))) {}

bool ParseRESTClient::registerDeviceToParse(const Installation& installation) {
  const auto& [type, token, id, channels] = installation;
  if (type.empty() || token.empty() || id.empty() || !channels) {
    frame_.print("An installation needs a device type, a device token, a device id and channels");
    return false;
  }
  const Settings& settings = frame_.settings;
  const HttpRequest request{
      .method = HttpRequest::Method::Post,
      .url = settings.parseUrl + "/parse/installations",
      .headers = {{"X-Parse-Application-Id", settings.parseAppId},
                  {"X-Parse-REST-API-Key", settings.parseRestKey},
                  {"Content-Type", "application/json"}},
      .body = toJsonText(
          {{"deviceType", type}, {"deviceToken", token}, {"deviceId", id}, {"channels", *channels}})};
  print("POST " + request.url);
  frame_.http.send(scope_, request, [this](const HttpReply& reply) {
    const auto error = errorIn(reply);
    if (error) print(*error);
    listener_(error ? InstallationResult{.error = error} : InstallationResult{.response = reply.body});
  });
  return true;
}

void ParseRESTClient::print(std::string_view line) const {
  if (debugEnabled) frame_.print(fmt::format("{}{}", debugTextPrefix, line));
}

}  // namespace zelvo
