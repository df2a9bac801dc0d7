#include "account/backend_communication_controller.h"

#include <memory>

#include <fmt/core.h>

#include "account/account.h"
#include "base/json.h"
#include "base/zip.h"
#include "engine/engine.h"
#include "engine/http.h"
#include "frame/frame.h"
#include "frame/language.h"
#include "frame/loading_gear.h"
#include "frame/settings.h"
#include "frame/translations.h"

namespace zelvo {
namespace {

using Outcome = BackendReply::Outcome;

constexpr int whiteLabelAppType = 2;

/// The status isn't consulted: a proxy's or a hotspot's page may come with any.
bool isTransportFailure(const HttpReply& reply) {
  return reply.isNetworkError() || reply.body.find("<!DOCTYPE html>") != std::string::npos;
}

Outcome outcomeOf(const Json& body, ReplyMode mode) {
  const Json& result = memberAt(body, "result");
  if (result.is_boolean()) return result.get<bool>() ? Outcome::Success : Outcome::Refusal;
  return mode == ReplyMode::Quiet && !result.is_null() ? Outcome::Success : Outcome::Failure;
}

}  // namespace

struct BackendCommunicationController::Request {
  Operation operation;
  Params params;
  /// These follow the client's own pairs.
  RequestParams closingParams;
  std::optional<FilePart> file;
  RequestOptions options;
};

void BackendCommunicationController::send(Operation operation, Params params, Lifetime lifetime,
                                          ReplyHandler done, RequestOptions options) {
  post({.operation = operation, .params = std::move(params), .options = options}, lifetime, std::move(done));
}

void BackendCommunicationController::UserIdVerificationCheck(const std::string& userName, Lifetime lifetime,
                                                             ReplyHandler done, RequestOptions options) {
  post({.operation = Operation::UserIdVerificationCheck,
        .params = RequestParams(),
        .closingParams = {{"UserName", userName}},
        .options = options},
       lifetime, std::move(done));
}

void BackendCommunicationController::CheckAppVersion(Lifetime lifetime, ReplyHandler done) {
  send(Operation::CheckAppVersion, RequestParams{{"version", version}}, lifetime, std::move(done));
}

void BackendCommunicationController::SetAppManifest(const Json& document, Params params, Lifetime lifetime,
                                                    ReplyHandler done) {
  post({.operation = Operation::SetAppManifest,
        .params = std::move(params),
        .closingParams = {{"AppManifest", toJsonText(document)}}},
       lifetime, std::move(done));
}

void BackendCommunicationController::SetAppManifestZip(const Path& document, Params params, Lifetime lifetime,
                                                       ReplyHandler done) {
  auto archive = std::make_shared<std::optional<std::string>>();
  // A large document takes a while to compress, which would hold up a frame.
  account_.frame.engine.storage.process(
      [archive, name = document.filename().string(), text = readFile(document)] {
        if (text) *archive = zip::compress({{name, *text}});
      },
      account_,
      [this, archive, params = std::move(params), lifetime, done = std::move(done)]() mutable {
        Request request{.operation = Operation::SetAppManifestZip};
        if (*archive) {
          request.params = std::move(params);
          request.file = {"Zip", "manifest.zip", "application/zip", std::move(**archive)};
        }
        post(std::move(request), lifetime, std::move(done));
      });
}

void BackendCommunicationController::uploadImage(Operation operation, const Filetable& file, Params params,
                                                 Lifetime lifetime, ReplyHandler done) {
  Request request{.operation = operation};
  const auto path = account_.frame.folders.pathOf(file);
  if (auto bytes = path ? readFile(*path) : std::nullopt) {
    request.params = std::move(params);
    request.file = {"Image", file.filename, "image/jpg", std::move(*bytes)};
  } else {
    account_.errorFired.emit(errorCodes::general);
  }
  post(std::move(request), lifetime, std::move(done));
}

void BackendCommunicationController::post(Request request, Lifetime lifetime, ReplyHandler done) {
  Frame& frame = account_.frame;
  done = guarded(lifetime, std::move(done));
  if (!request.params) return frame.loop.post(account_, [done] { done({}); });

  const OperationEntry& entry = entryOf(request.operation);
  const std::string url = fmt::format("{}/function{}", frame.settings.apiUrl, entry.path);
  const std::string pairs =
      formEncode(joined(joined(std::move(*request.params), ownPairs(entry.appended)), request.closingParams));
  HttpRequest message{.method = HttpRequest::Method::Post, .url = url};
  if (request.file) {
    message = HttpRequest::multipart(url + '?' + pairs, *request.file);
  } else if (entry.mode == ReplyMode::Report) {
    message.url += '?' + pairs;
  } else {
    message.body = pairs;
  }
  // The one header that the platform sends of itself, but in the app's language rather than the system's,
  // so that what the backend writes for the user, such as a mail, speaks as the app does.
  message.headers.emplace_back("Accept-Language", tagOf(frame.translations.lg()));

  const ReplyMode mode = request.options.quiet ? ReplyMode::Quiet : entry.mode;
  const auto gear = request.options.showsGear ? showLoadingGear(frame, account_) : Weak<LoadingGear>();
  frame.http.send(account_, message, [this, mode, gear, done = std::move(done)](const HttpReply& reply) {
    if (gear) gear->hide();
    done(sort(reply, mode));
  });
}

RequestParams BackendCommunicationController::ownPairs(AppendedPairs appended) const {
  const Frame& frame = account_.frame;
  RequestParams pairs;
  if (appended == AppendedPairs::TestFlagAndAppKey) pairs.push_back({"test", frame.settings.debug});
  pairs.push_back({"AppGuid", frame.appKey()});
  if (appended == AppendedPairs::AppKeyAndDeviceId)
    pairs.push_back({"DeviceId", udid(frame.folders, frame.engine.storage)});
  if (appended == AppendedPairs::AppKeyAndType && frame.isWhiteLabel()) {
    pairs.push_back({"AppTypeId", whiteLabelAppType});
  }
  return pairs;
}

BackendReply BackendCommunicationController::sort(const HttpReply& reply, ReplyMode mode) const {
  const bool firesRefusal = mode == ReplyMode::Strict || mode == ReplyMode::ResultOnly;
  Json body = isTransportFailure(reply) ? Json() : parseJson(reply.body).value_or(Json());
  const Outcome outcome = outcomeOf(body, mode);
  // What makes no sense didn't come from the backend, and the user mustn't think that all went well.
  if (outcome == Outcome::Failure && (firesRefusal || mode == ReplyMode::Decoded)) {
    account_.errorFired.emit(errorCodes::noConnection);
  }
  const BackendReply sorted(outcome, FieldValue::fromJson(std::move(body)));
  if (sorted.refused() && firesRefusal) account_.errorFired.emit({sorted.errorCode(), sorted.retryAfter()});
  return mode == ReplyMode::ResultOnly ? BackendReply(outcome, {}) : sorted;
}

}  // namespace zelvo
