// Answers the requests to share an app: it words the invitation and hands it to the phone's share sheet, or
// to the sheet of one named service.
#pragma once

#include <string>

#include "base/lifetime.h"

namespace zelvo {

struct Frame;
struct Services;
struct ShareRequest;
struct ShareSheet;

class SocialNetworkController {
 public:
  explicit SocialNetworkController(Services& services);

  /// Words the invitation and the mail's subject in the current language. They keep that wording for the
  /// run, so start-up calls this again once it knows the run's language.
  void takeTexts();

 private:
  void shareAnywhere(const ShareRequest& request);
  void shareWithService(const ShareRequest& request);
  /// Shows the service's sheet, or else an alert that says why the phone can't.
  void showPopup(ShareSheet sheet, Callback done);

  Frame& frame_;
  std::string socialMessage_;
  std::string shareMessage_;
  Scope scope_;
};

}  // namespace zelvo
