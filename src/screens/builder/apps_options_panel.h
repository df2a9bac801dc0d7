// The options panel under the apps list. It switches the tutorial on and off, and it opens to nearly the
// whole screen to show one of the maker's web pages.
#pragma once

#include <string>

#include "widgets/panels/options_panel_buttons.h"

namespace zelvo {

class WebView;

class KSOptionsPanel : public OptionsPanelButtons {
 public:
  explicit KSOptionsPanel(Frame& frame);

  void openServices(const std::string& url) { showPage(url); }

 private:
  void showTutorialState();
  void showPage(const std::string& url);
  void closePage();

  Frame& frame_;
  Weak<WebView> page_;
};

}  // namespace zelvo
