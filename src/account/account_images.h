// Carries the pictures of documents to and from the backend.
#pragma once

#include "account/backend_reply.h"
#include "document/image_backend.h"

namespace zelvo {

struct Account;

class AccountImages final : public ImageBackend {
 public:
  // Keeps the reference and does nothing more, because the account is still being built when this
  // runs.
  explicit AccountImages(Account& account) : account_(account) {}

  const Folders& folders() const override;
  ImageOwner currentOwner() const override;

  void uploadImage(Lifetime lifetime, const ImageUploadRequest& request, ReplyHandler done) override;
  void resizeImage(Lifetime lifetime, const ImageResizeRequest& request, ReplyHandler done) override;
  void downloadImage(Lifetime lifetime, const ImageDownloadRequest& request,
                     std::function<void(bool downloaded)> done) override;
  void tellWriteFailure(WriteResult failure) override;

 private:
  // Wraps the handler of an upload or a resize. Without `appId` the reply concerns no app's
  // record.
  zelvo::ReplyHandler readingReply(std::optional<std::string> appId, ReplyHandler done) const;

  // Not owned: this object is itself one of that account's services.
  Account& account_;
};

}  // namespace zelvo
