// The bottom sheet that presents an app once it is published: to be viewed, or shared.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "screens/overlays/kinds/overlay_action_panel.h"

namespace zelvo {

class App;
struct Services;

struct PublishedAppPanelOptions {
  Weak<App> app;
  /// Called as the panel starts to close: with true for view and share, and false for its close button. The
  /// back key closes it without a call.
  std::function<void(bool acted)> onComplete;
};

class PublishedAppPanel final : public OverlayActionPanel {
 public:
  using Options = PublishedAppPanelOptions;

  /// Does nothing when the app has left the list.
  static void show(Services& services, const Options& options);

  PublishedAppPanel(Frame& frame, Services& services, const Options& options);

 private:
  void addIconAndButtons();
  void addTitle();
  void addLegalLink(const char* key, const char* path, double side);
  /// Closes, tells the caller, and then does `action` if there is one.
  void leave(const std::function<void(App&)>& action);
  void didHide() override;

  Services& services_;
  Options options_;
  /// The page that takes the panel's place until it is closed.
  std::optional<std::string> legalUrl_;
};

}  // namespace zelvo
