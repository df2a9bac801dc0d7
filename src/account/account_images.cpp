/*
 * Turns requests for pictures into backend calls and downloads. Replies to uploads and resizes go
 * through readingReply(), which brings the apps list up to date before the caller hears of the new
 * address. Those requests are tied to the account and just the caller's handler to the caller's
 * lifetime, so the list can still learn of a change after a screen has gone.
 */
#include "account/account_images.h"

#include "account/account.h"
#include "account/apps_list.h"
#include "account/backend_communication_controller.h"
#include "account/user_data.h"
#include "frame/download.h"
#include "frame/frame.h"

namespace zelvo {

const Folders& AccountImages::folders() const {
  return account_.frame.folders;
}

ImageOwner AccountImages::currentOwner() const {
  const App* app = account_.APPSLIST.getApp();
  // With no current app the owner has no id, and pictures belong in the user's own folder.
  if (!app) return {.folder = UserData::userAssetsFolder};
  return {app->getUserAppGuid(), app->getFolderName()};
}

void AccountImages::uploadImage(Lifetime lifetime, const ImageUploadRequest& request, ReplyHandler done) {
  RequestParams params{{"FileName", request.fileName}, {"FileType", request.fileType}};
  // Without an id the picture is the user's: another operation is called and no app is caught up.
  if (request.appId) params.push_back({"UserAppGuid", request.appId});
  account_.API.uploadImage(request.appId ? Operation::ImageUpload : Operation::UserImageUpload, request.file,
                           account_.userData.getCredentials(params), account_,
                           readingReply(request.appId, guarded(lifetime, std::move(done))));
}

void AccountImages::resizeImage(Lifetime lifetime, const ImageResizeRequest& request, ReplyHandler done) {
  account_.API.send(Operation::ResizeImage,
                    account_.userData.getCredentials({{"UserAppGuid", request.appId},
                                                      {"ImageUrl", request.imageUrl},
                                                      {"Width", request.width},
                                                      {"Height", 0},
                                                      {"FileName", request.fileName},
                                                      {"FileType", "jpg"}}),
                    account_, readingReply(request.appId, guarded(lifetime, std::move(done))));
}

ReplyHandler AccountImages::readingReply(std::optional<std::string> appId, ReplyHandler done) const {
  return [this, appId, done](const BackendReply& reply) {
    const auto url = reply.text("ImageURL");
    // A reply without an address counts as a failure and leaves the apps list alone.
    if (!url) return done(std::nullopt);
    if (appId) account_.APPSLIST.catchUp(*appId, reply.lastUpdatedUtc());
    done(ImageReply{*url, reply.lastUpdatedUtc()});
  };
}

void AccountImages::downloadImage(Lifetime lifetime, const ImageDownloadRequest& request,
                                  std::function<void(bool)> done) {
  // Tied to the caller's lifetime, unlike the uploads, as no record depends on the result.
  downloadFile(account_.frame, lifetime,
               {request.url, request.target.filename, request.target.baseDir, request.displaySpinner},
               std::move(done));
}

void AccountImages::tellWriteFailure(WriteResult failure) {
  account_.frame.showWriteFailure(failure);
}

}  // namespace zelvo
