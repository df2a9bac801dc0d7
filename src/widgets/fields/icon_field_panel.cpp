/*
 * Gives one panel two forms, a pair of buttons or a grid of glyphs in their place. selectIcon()
 * opens it with the grid, and restore() brings the buttons back after the closing. Whether the
 * grid is visible is the only record of the form, and isSelecting() reads it.
 */
#include "widgets/fields/icon_field_panel.h"

#include "widgets/icons/icon_selector.h"
#include "widgets/panels/image_tile.h"

namespace zelvo {
namespace {

constexpr int removePosition = 2;
constexpr double selectorHeight = 360;
// The panel opens at 360 - 20 = 340, a little lower than the grid.
constexpr double openingHeight = selectorHeight - 20;

}  // namespace

IconFieldPanel::IconFieldPanel(Frame& frame, const Options& options)
    : OptionsPanelButtons(frame, {.buttons = {{selectButton, "select_icon"}, {removeButton, "remove_icon"}},
                                  .style = PanelStyle::Hidden,
                                  .id = "icon_panel"}),
      selector_(view().add<IconSelector>(frame, {.height = selectorHeight,
                                                 .fonts = options.fonts,
                                                 .background = {.tile = panelTile},
                                                 .overColor = options.overColor})) {
  disable();
  setEnable(removePosition, true);
  selector_.setVisible(false);
  // The glyph isn't passed on: the owner fetches it with getIcon() before the panel closes.
  selector_.picked.connect(*this, [this](const IconData&) { clicked.emit(isOpened()); });
  // Unless the completion of the closing has opened it again.
  closed.connect(*this, [this] {
    if (!isBusy()) restore();
  });
}

bool IconFieldPanel::selectIcon(const std::optional<IconData>& preSelectedIcon) {
  // Comes before the changes below, so a refused call leaves the panel's form as it was.
  if (isBusy() || isOpened()) return false;
  selector_.setVisible(true);
  selector_.setIcon(preSelectedIcon);
  setButtonsHidden(true);
  setHeight(openingHeight);
  return open();
}

const std::optional<IconData>& IconFieldPanel::getIcon() const {
  return selector_.getIcon();
}

void IconFieldPanel::restore() {
  selector_.setVisible(false);
  selector_.setIcon({});
  setButtonsHidden(false);
  setHeight();
}

bool IconFieldPanel::isSelecting() const {
  return selector_.isVisible();
}

}  // namespace zelvo
