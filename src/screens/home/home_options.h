// The home screen's options panel, from which the app is previewed and published.
#pragma once

#include "widgets/panels/options_panel_buttons.h"

namespace zelvo {

struct Services;

class HomeOptions : public OptionsPanelButtons {
 public:
  explicit HomeOptions(Services& services);

  /// See HomeScreenMenu::changeMenu.
  Signal<Callback> changeMenu;
  /// The app is published, and the panel that said so has closed.
  Signal<> published;

 private:
  bool isPublished() const;
  void labelPublishButton();
  void playPublishTutorial();
  void preview();
  void publish();

  Services& services_;
};

}  // namespace zelvo
