// What came of one request to the backend.
#pragma once

#include <chrono>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "document/field_value.h"

namespace zelvo {

class BackendReply {
 public:
  enum class Outcome {
    Success,
    /// The backend said no, and gave an error code.
    Refusal,
    /// Nothing was sent, nothing came back, or what came makes no sense.
    Failure,
  };

  BackendReply() = default;
  BackendReply(Outcome outcome, FieldValue body) : outcome_(outcome), body_(std::move(body)) {}

  Outcome outcome() const { return outcome_; }
  bool succeeded() const { return outcome_ == Outcome::Success; }
  bool refused() const { return outcome_ == Outcome::Refusal; }
  /// The general error's when the reply has none.
  int errorCode() const;

  /// A member of a successful reply. Nothing when it is empty or no text.
  std::optional<std::string> text(std::string_view key) const;
  std::optional<std::time_t> lastUpdatedUtc() const;
  /// How long the backend asks the app to wait before it tries again: zero when it doesn't.
  std::chrono::seconds retryAfter() const;
  const Json& json() const { return body_.json(); }

 private:
  Outcome outcome_ = Outcome::Failure;
  FieldValue body_;
};

using ReplyHandler = std::function<void(const BackendReply&)>;

}  // namespace zelvo
