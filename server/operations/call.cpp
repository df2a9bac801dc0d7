#include "server/operations/call.h"

#include "base/json.h"

namespace zelvo::server {

std::string Call::optional(std::string_view key) const {
  const std::string value = request.form[key];
  return value == "nil" ? "" : value;
}

std::string_view Call::file(const std::string& name) const {
  const auto found = request.files.find(name);
  return found == request.files.end() ? std::string_view("") : found->second;
}

Json success() {
  return success(Json::object());
}

Json success(Json members) {
  members["result"] = true;
  return members;
}

Json refusal(ErrorCode code) {
  return {{"result", false}, {"ErrorCode", static_cast<int>(code)}};
}

}  // namespace zelvo::server
