// A bottom sheet with an app's web address, for the user to select and copy.
#pragma once

#include <string>

#include "screens/overlays/kinds/overlay_action_panel.h"

namespace zelvo {

struct PopupOverlayOptions {
  std::string url;
  /// Called after Ok. The back key closes without a call.
  Callback onComplete;
};

class PopupOverlay final : public OverlayActionPanel {
 public:
  using Options = PopupOverlayOptions;

  PopupOverlay(Frame& frame, const Options& options);

 private:
  void didShow() override;
  void willHide() override;
  void confirm();

  Options options_;
  double addressTop_ = 0;
  Weak<Node> address_;
};

}  // namespace zelvo
