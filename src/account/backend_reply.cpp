#include "account/backend_reply.h"

#include <algorithm>
#include <utility>

#include "account/account.h"
#include "base/json.h"

namespace zelvo {

int BackendReply::errorCode() const {
  const auto code = integerAt(json(), "ErrorCode");
  return code && std::in_range<int>(*code) ? static_cast<int>(*code) : errorCodes::general;
}

std::optional<std::string> BackendReply::text(std::string_view key) const {
  const auto member = stringAt(json(), key);
  return succeeded() && member != "" ? member : std::nullopt;
}

std::optional<std::time_t> BackendReply::lastUpdatedUtc() const {
  return integerAt(json(), "LastUpdatedUTC");
}

std::chrono::seconds BackendReply::retryAfter() const {
  return std::chrono::seconds(std::max(integerAt(json(), "RetryAfter").value_or(0), 0LL));
}

}  // namespace zelvo
