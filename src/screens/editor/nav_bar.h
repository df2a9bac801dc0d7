// The top bar of a level of the screen editor. At level 0 it holds the link's icon and label, and in its
// corner Close, which gives way to Done while the screen is complete. A nested bar has Back and Done.
#pragma once

#include <optional>
#include <string>

#include "base/color.h"
#include "document/icon_data.h"
#include "engine/group.h"
#include "engine/loop.h"

namespace zelvo {

class IconField;
class NavBarBackButton;
class NavBarButton;
class TextField;
struct Frame;

enum class IconSelectionType {
  /// A panel rises where the keyboard would.
  Keyboard,
  /// A strip slides out under the bar.
  Scroll,
};

struct NavBarOptions {
  /// With the part under the notch.
  double height = 0;
  bool isList = false;
  Color color;
  /// In bytes.
  std::size_t labelLength = 0;
  IconSelectionType iconSelection = IconSelectionType::Keyboard;
};

class NavBar : public Group {
 public:
  using Options = NavBarOptions;

  NavBar(Frame& frame, const Options& options);

  /// Of a nested bar.
  void setBackText(const std::string& text);
  /// Of the bar at level 0. With no icon, the one that shows stays.
  void refresh(const std::optional<IconData>& icon, const std::string& label);
  /// Brings Close back without the usual delay.
  void withdrawDone() { offerDone(false, 0ms); }
  /// Says that the label is missing, and then lets the user type it.
  void askForLabel();

  /// With the button's place on the screen.
  Signal<Point> doneClicked;
  /// Close or Back.
  Signal<> closeClicked;
  Signal<const std::string&> labelChanged;
  Signal<const IconData&> iconChanged;
  Signal<bool /*open*/> iconPanelMoved;

 private:
  double middle() const;
  void addBackground();
  void addClose();
  void addIconField();
  void addLabelField();
  void offerDone(bool offered, Duration closeDelay);
  /// Wraps a button's action, so that a label that is being typed is stored first.
  Callback afterLabel(Callback action);

  Frame& frame_;
  Options options_;
  Color ink_;
  NavBarButton* done_ = nullptr;
  Weak<NavBarBackButton> back_;
  // A nested bar has none of these.
  Node* close_ = nullptr;
  IconField* icon_ = nullptr;
  Node* badge_ = nullptr;
  TextField* label_ = nullptr;
};

}  // namespace zelvo
