// Answers the requests to share an app: it words the invitation and hands it to the phone's share sheet, or
// to the sheet of one named service.
#pragma once

#include "base/lifetime.h"

namespace zelvo {

struct Frame;
struct Services;
struct ShareRequest;
struct ShareSheet;

class SocialNetworkController {
 public:
  explicit SocialNetworkController(Services& services);

 private:
  void shareAnywhere(const ShareRequest& request);
  void shareWithService(const ShareRequest& request);
  /// Shows the service's sheet, or else an alert that says why the phone can't.
  void showPopup(ShareSheet sheet, Callback done);

  Frame& frame_;
  Scope scope_;
};

}  // namespace zelvo
