// The account card: the figures of the user's apps, the e-mail address and the language, which can both be
// changed, and the version. In a white-label build it also keeps a branding logo.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "screens/overlays/kinds/overlay_scene.h"
#include "widgets/fields/field_options.h"

namespace zelvo {

class Text;
class TextField;
struct Account;

struct SettingsOverlayOptions {
  /// The card is never lower than its rows need.
  double height = 750;
  std::optional<Point> reference;
  /// Called once the card has gone.
  Callback onComplete;
  /// Called when the language has been changed.
  Callback onUpdate;
};

class SettingsOverlay final : public Overlay_Scene {
 public:
  using Options = SettingsOverlayOptions;

  static void show(Account& account, const Options& options);

  SettingsOverlay(Frame& frame, Account& account, const Options& options);

 private:
  struct Label {
    const char* key;
    Text& text;
  };

  /// Starts a row under the others, and answers its box.
  Rect addRow(const char* key);
  void addFigure(const char* key, const std::string& figure);
  TextField& addField(const char* key, FieldOptions options);
  void addEmailRow();
  void addLanguageRow();
  void relabel();

  void willHide() override;
  void didHide() override { callIfSet(options_.onComplete); }

  Account& account_;
  Options options_;
  std::vector<Label> labels_;
};

}  // namespace zelvo
