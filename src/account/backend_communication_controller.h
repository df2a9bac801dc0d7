// The app's only way to the backend. It sends an operation, sorts the reply, and fires the error that the
// operation's mode asks for before the completion runs. It has no queue, no retry and no cache.
#pragma once

#include <optional>
#include <string>

#include "account/backend_reply.h"
#include "account/operation.h"
#include "account/request_params.h"
#include "base/folders.h"
#include "base/lifetime.h"

namespace zelvo {

struct Account;
struct FilePart;
struct HttpReply;

struct RequestOptions {
  /// In place of the operation's own reply mode.
  bool quiet = false;
  /// Shows the loading gear until the reply.
  bool showsGear = false;
};

inline constexpr RequestOptions underGear{.showsGear = true};

/// Every completion comes later, exactly once, and `lifetime` is that of the completion alone. Pairs that
/// are absent, as the credentials are while signed out, send nothing and count as a failure.
class BackendCommunicationController {
 public:
  using Params = std::optional<RequestParams>;

  explicit BackendCommunicationController(Account& account) : account_(account) {}

  /// Any operation whose pairs are all the caller's, as in
  /// `send(Operation::GetQRCode, userData.getCredentials({{"userappguid", id}, {"url", url}}), *this, ...)`.
  void send(Operation operation, Params params, Lifetime lifetime = {}, ReplyHandler done = {},
            RequestOptions options = {});

  void UserIdVerificationCheck(const std::string& userName, Lifetime lifetime, ReplyHandler done,
                               RequestOptions options = {});
  void CheckAppVersion(Lifetime lifetime, ReplyHandler done);
  void SetAppManifest(const Json& document, Params params, Lifetime lifetime = {}, ReplyHandler done = {});

  /// These two read the file at once, so what becomes of it afterwards doesn't matter. The document is
  /// compressed where the files are written, and goes once that is done.
  void SetAppManifestZip(const Path& document, Params params, Lifetime lifetime = {}, ReplyHandler done = {});
  /// For `ImageUpload` and `UserImageUpload`.
  void uploadImage(Operation operation, const Filetable& file, Params params, Lifetime lifetime = {},
                   ReplyHandler done = {});

 private:
  struct Request;

  void post(Request request, Lifetime lifetime, ReplyHandler done);
  RequestParams ownPairs(AppendedPairs appended) const;
  BackendReply sort(const HttpReply& reply, ReplyMode mode) const;

  Account& account_;
};

}  // namespace zelvo
