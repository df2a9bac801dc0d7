/*
 * Lays out the drawer of one app: a background, a header with icon, name and status, and a column
 * of rows. entriesFor decides from the app's state and the device which rows there are and in what
 * order. The constructor shares out the height among them, and addRow draws each one and emits its
 * entry on release. All of this happens once, at construction, so the panel doesn't follow later
 * changes to the app.
 */
#include "screens/builder/left_panel.h"

#include <algorithm>
#include <vector>

#include "account/app.h"
#include "engine/image.h"
#include "engine/shapes.h"
#include "frame/frame.h"
#include "frame/texts.h"
#include "frame/touch_handlers.h"
#include "frame/touch_overlay.h"
#include "screens/stack/app_icon.h"
#include "screens/stack/wizard_steps.h"

namespace zelvo {
namespace {

constexpr Color backgroundColor = Color::rgb255(38, 41, 46);
constexpr Color publishedColor = Color::rgb255(16, 125, 254);
constexpr Color offlineColor = Color::rgb255(223, 188, 14);
constexpr Color labelColor = Color::grey255(255, 200);

constexpr double iconSide = 116;
// Half the side plus the margins of 20 and 10 gives (78, 68). The icon thus spans 20 to 136
// across, clear of the texts at 155, and 10 to 126 down, clear of the rows at 133.
constexpr Point iconCenter{20 + iconSide / 2, 10 + iconSide / 2};
constexpr double nameSize = 44;
constexpr Point nameAt{155, 50};
constexpr double statusSize = 28;
constexpr Point statusAt{155, 93};
constexpr double headerHeight = 133;
constexpr double rowHeight = 83;
constexpr Size rowImageSize{48, 48};
constexpr double rowImageLeft = 20;
constexpr double labelSize = 34;
constexpr double labelLeft = 100;
/// From a little further right, the builder covers the drawer.
constexpr double textsRight = 520;

/// The backend's status from which an app can be published, and above which it has been.
constexpr int publishableStatus = 10;

std::vector<DrawerEntry> entriesFor(const App& app, const Device& device) {
  using enum DrawerAction;
  std::vector<DrawerEntry> entries;
  entries.reserve(std::size(wizardParameters) + 5);  // and the five below at most
  for (const WizardStep& step : wizardParameters) {
    // The entry points into wizardParameters, so the loop must take each step by reference. The
    // address of a copy would dangle as soon as the loop moved on.
    entries.push_back({GoToStep, step.title, step.image, &step});
  }
  entries.push_back({Screens, "screens_&_actions", "assets/images/leftpanel_Screens1.png"});
  entries.push_back({Preview, app.isPublished() ? "view_app" : "preview", "assets/images/preview-icon.png"});
  // An upload makes the app publishable, but its status says so only after the next refresh.
  if (app.getStatusId() >= publishableStatus || app.getManifestUrl()) {
    // Status 10 gives "publish" and 11 gives "update". Status 9 gives "publish" if there is a
    // manifest URL, and no row at all without one.
    entries.push_back({Publish, app.getStatusId() > publishableStatus ? "update" : "publish",
                       "assets/images/update-icon.png"});
  }
  entries.push_back(
      {Share, "share_now",
       device.isApple ? "assets/images/share_button_ios.png" : "assets/images/share_button_android.png"});
  entries.push_back({Services, "services", "assets/images/gear.png"});
  return entries;
}

// Shrinks a text that would run past textsRight: the name at x 155 has 365 units, a row's label at
// 100 has 420. The x is relative to the parent, so the sum holds only for parents that start at
// the drawer's left edge.
Text& addLine(Group& parent, TextOptions options) {
  options.anchor = anchors::left;
  auto& text = parent.add<Text>(std::move(options));
  stringFontSize(text, textsRight - text.x());
  return text;
}

}  // namespace

Kestrum_LeftPanel::Kestrum_LeftPanel(Frame& frame, const App& app) : Group(frame.stage), frame_(frame) {
  const Metrics& metrics = frame.metrics;
  setId("drawer");
  // The height of the soft navigation bar is added so that the background reaches down behind it
  // too.
  add<Rectangle>({.size = {metrics.W, metrics.H + metrics.androidBottomSoftNavBarHeight},
                  .anchor = anchors::topLeft,
                  .fill = backgroundColor});
  auto& content = add<Group>(Point{0, metrics.halfSafeAreaHeightFactor});
  addHeader(content, app);

  // The drawer doesn't scroll, so on a tablet's low screen the rows close up.
  const auto entries = entriesFor(app, frame.device);
  const double room = metrics.H - content.y() - headerHeight;
  // A row is at most 83 high. Ten rows in a room of 900 keep 83, since 90 is more than the cap; in
  // a room of 700 they get 70 each. The division needs no check for zero, as entriesFor adds four
  // rows whatever the app's state.
  Rect box{0, headerHeight, metrics.W, std::min(rowHeight, room / entries.size())};
  for (const DrawerEntry& entry : entries) {
    addRow(content, entry, box);
    box.y += box.height;
  }
}

void Kestrum_LeftPanel::addHeader(Group& content, const App& app) {
  content.add<AppIcon>(app.getIconThumbnail(), iconSide, iconCenter);
  addLine(content, {.text = app.getAppName(), .font = FONT9, .size = nameSize, .at = nameAt});
  addLine(content, {.text = frame_.trans(app.isPublished() ? "published" : "offline"),
                    .font = FONT1,
                    .size = statusSize,
                    .at = statusAt,
                    .fill = legibleOn(app.isPublished() ? publishedColor : offlineColor, backgroundColor,
                                      leastForSmallText)});
}

void Kestrum_LeftPanel::addRow(Group& content, const DrawerEntry& entry, const Rect& box) {
  // The group sits at the middle of the box's left edge, so a child at y 0 is centred in the row
  // however far the rows have closed up.
  auto& row = content.add<Group>(box.at(anchors::left));
  row.setId(std::string("drawer_") + entry.label);
  addTouchArea(row, {.size = box.size(), .anchor = anchors::left});
  row.add<Image>(
      {.file = entry.image, .size = rowImageSize, .at = {rowImageLeft, 0}, .anchor = anchors::left});
  Text& label = addLine(row, {.text = frame_.trans(entry.label),
                              .font = FONT9,
                              .size = labelSize,
                              .at = {labelLeft, 0},
                              .fill = labelColor});
  // The entry is captured by value because the list it comes from is local to the constructor. The
  // label may be held by reference, being a child of this row.
  buttonTouchHandle(
      frame_, row,
      {.onLook = [&label](bool pressed) { label.setFill(pressed ? colors::white : labelColor); },
       .onRelease = [this, entry] { optionSelected.emit(entry); },
       .onPressSound = Sound::Touch});
}

}  // namespace zelvo
