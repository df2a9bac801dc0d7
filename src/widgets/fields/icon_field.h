// A field that holds one glyph of an icon font, which the user chooses with a tap in a grid. The back key
// leaves the icon as it was.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "widgets/fields/circle_field.h"
#include "widgets/fields/icon_field_panel.h"

namespace zelvo {

class IconField;

struct IconFieldOptions {
  FieldOptions field;
  ImageCircleOptions circle;
  IconFieldPanelOptions panel;
  /// For an owner with a panel of its own: a tap calls this, and the owner answers with setNavIcon().
  std::function<void(IconField&)> panelListener;
};

class IconField : public CircleField {
 public:
  using Options = IconFieldOptions;

  IconField(Frame& frame, Options options);

  const std::optional<IconData>& getIcon() const { return value_; }
  /// Reports nothing.
  void setIcon(std::optional<IconData> icon);
  /// Reports Ended.
  void setNavIcon(std::optional<IconData> icon);
  void clear() override { setIcon({}); }
  bool isEmpty() const override { return !value_; }

 private:
  void openPanel() override;
  void makePanel();
  void answerButton(const std::string& id);
  void commit();

  IconFieldPanelOptions panelOptions_;
  std::function<void(IconField&)> panelListener_;
  std::optional<IconData> value_;
  Weak<IconFieldPanel> panel_;
};

}  // namespace zelvo
