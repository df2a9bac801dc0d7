// An options panel that offers one to four buttons. Their positions count from 1.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "widgets/panels/options_panel_rounded_button.h"
#include "widgets/panels/options_panel_view.h"

namespace zelvo {

struct PanelButton {
  std::string id;
  /// A label key.
  std::string text;
};

/// Grouped: the first two buttons stand together and a third apart. Color: all stand together. Separate:
/// each stands apart.
enum class PanelButtonType { Grouped, Color, Separate };

struct OptionsPanelButtonsOptions {
  std::vector<PanelButton> buttons;
  PanelButtonType type = PanelButtonType::Grouped;
  PanelStyle style = PanelStyle::Default;
  /// Otherwise an enabled panel starts to close when a button is released, before `released` is sent.
  bool preventAutoClose = false;
  bool dimsTopBar = false;
  std::string id = "panel";
};

class OptionsPanelButtons : public OptionsPanelView {
 public:
  using Options = OptionsPanelButtonsOptions;

  OptionsPanelButtons(Frame& frame, const Options& options);

  OptionsPanelRoundedButton& button(int position) const { return *buttons_.at(position - 1); }

  /// For a last button that removes something: shows it in warning colours, or hides it and makes the panel
  /// that much lower.
  void setEnable(int position, bool shown);
  /// The texts are shown as they stand.
  void updateLabels(const std::map<int, std::string>& labels);
  /// Whether the next openings leave the buttons out, because something else fills the panel.
  void setButtonsHidden(bool hidden) { buttonsHidden_ = hidden; }
  /// Fades the buttons out, one after another; show() brings them all back at once.
  void fade(Callback done = {});
  void show();

  Signal<const std::string& /*id*/> released;

 private:
  void willOpen() override { buttonsGroup_.setVisible(!buttonsHidden_); }
  void willClose() override { buttonsGroup_.setVisible(false); }

  Group& buttonsGroup_;
  std::vector<OptionsPanelRoundedButton*> buttons_;
  bool buttonsHidden_ = false;
};

}  // namespace zelvo
