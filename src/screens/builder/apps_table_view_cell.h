// One app's row in the apps list. Slid to the left it uncovers a delete button, and to the right the buttons
// for sharing and statistics. Its origin is its top-left corner.
#pragma once

#include "engine/group.h"
#include "screens/stack/app_categories.h"

namespace zelvo {

class App;
class Rectangle;
class TableCellButtonsArea;
struct Services;

class AppsTableViewCell : public Group {
 public:
  static constexpr double rowHeight = 200;

  AppsTableViewCell(Services& services, App& app,
                    CategoryDisplayMode mode = appCategoriesParams::getDefaultMode());

  /// Whether it has been slid to either side.
  bool isOpen() const { return mode_ != Mode::Default; }
  /// A swipe closes the area that is open on its far side, or else opens the one on its near side. Both are
  /// ignored while the cell slides.
  void swipeLeft();
  void swipeRight();
  /// Uncovers the sharing area at once.
  void toRight();
  /// Slides back from either side.
  void setDefault();
  void setPressed(bool pressed);

  Signal<> rowDelete;

 private:
  enum class Mode { Default, Delete, Sharing };
  enum class Bounce { No, Yes };

  void addCategoryBackground(const App& app);
  Color nameColor() const;
  Color secondaryColor() const;
  void addTexts(const App& app);
  void addViewCount(long long views);
  void addDeleteArea();
  void addSharingArea();
  void closeSharingArea(Bounce bounce);
  /// Marks the cell as sliding, and answers the completion that leaves it in `mode`.
  Callback slideInto(Mode mode);

  Services& services_;
  CategoryDisplayMode displayMode_;
  Weak<App> app_;
  Rectangle& dim_;
  Group& foreground_;
  Weak<TableCellButtonsArea> sharingArea_;
  Mode mode_ = Mode::Default;
  bool inTransition_ = false;
};

}  // namespace zelvo
