/*
 * Draws an app's row and runs its sliding. The texts, the icon and the areas on both sides hang on
 * one foreground group, so that group's x alone decides what shows: 0 for the plain row, -150 for
 * the delete button, and the row's width less 150 for the sharing buttons. The background and the
 * dimming stay still behind it. Every animated slide goes through slideInto, which blocks further
 * slides and answers the completion that lets them in again.
 */
#include "screens/builder/apps_table_view_cell.h"

#include "account/app.h"
#include "engine/image.h"
#include "engine/shapes.h"
#include "frame/frame.h"
#include "frame/overlay_controller.h"
#include "frame/texts.h"
#include "frame/translations.h"
#include "screens/overlays/analytics.h"
#include "screens/stack/app_icon.h"
#include "screens/stack/services.h"
#include "widgets/buttons/buttons.h"
#include "widgets/tables/table_cell_buttons_area.h"

namespace zelvo {
namespace {

constexpr Size rowSize{contentWidth + 1, AppsTableViewCell::rowHeight};
constexpr double margin = 15;
constexpr double iconSide = 120;
constexpr Point iconCenter{75, 125};
constexpr double textsRight = rowSize.width - margin;
// What is left between the icon and the right margin. The icon ends at 75 + 60 = 135, so with the
// margin of 15 the texts have the room from 150 on.
constexpr double textsWidth = textsRight - iconCenter.x - iconSide / 2 - margin;
constexpr double nameSize = 50;
constexpr double nameY = 121;
constexpr double dateSize = 24;
constexpr double dateY = 169;
constexpr double viewsSize = 32;
constexpr double viewsGlyphSize = 34;
constexpr double viewsY = 45;
constexpr double viewsGap = 10;
constexpr double deleteWidth = 150;
// Leaves the row's first 150 in view at the right edge while the sharing area is open. The icon,
// from 15 to 135, is within that.
constexpr double sharingWidth = rowSize.width - deleteWidth;
constexpr double bounceWidth = 20;
constexpr Duration slideTime = 250ms;

constexpr Color plainNameColor = Color::hex(0x8F0C49);
constexpr Color plainSecondaryColor = darkenColor(plainNameColor, 0.25);
constexpr Color pictureSecondaryColor = Color::grey(0.85);
constexpr Color lineColor = Color::grey(0.7);
/// Over a category's picture, so that the texts stand out from it.
constexpr Gradient pictureShade{.from = Color::grey(0, 0.25), .to = Color::grey(0, 0.75)};
constexpr Color pressedDim = Color::grey(0, 0.3);
constexpr Color deleteColor = Color::rgb255(255, 45, 56, 150);
constexpr Color sharingColor = Color::rgb255(19, 143, 237, 150);

constexpr const char* viewsGlyph = "\uE09B";
constexpr const char* shareGlyph = "\uE839";
constexpr const char* statisticsGlyph = "\uE833";

// Answers the dimming, the one part of the background that changes later. It runs in the
// constructor's initialiser list before foreground_ is added, so the contents come to lie over the
// dimming.
Rectangle& addBackground(Group& cell) {
  cell.add<Rectangle>({.size = rowSize, .anchor = anchors::topLeft});
  cell.add<Rectangle>({.size = {rowSize.width, 1},
                       .at = {0, rowSize.height},
                       .anchor = anchors::bottomLeft,
                       .fill = lineColor});
  return cell.add<Rectangle>({.size = rowSize, .anchor = anchors::topLeft, .fill = pressedDim});
}

// Takes the options by value to set the anchor itself: `at` is the text's right edge, whatever
// anchor the caller gave.
Text& addRightAligned(Group& parent, TextOptions options) {
  options.anchor = anchors::right;
  auto& text = parent.add<Text>(std::move(options));
  stringFontSize(text, textsWidth);
  return text;
}

}  // namespace

AppsTableViewCell::AppsTableViewCell(Services& services, App& app, CategoryDisplayMode mode)
    : Group(services.frame.stage),
      services_(services),
      displayMode_(mode),
      app_(app),
      dim_(addBackground(*this)),
      foreground_(add<Group>()) {
  // The sharing area is not built here with the rest. It is made whenever it is about to show, and
  // removed once the row is back.
  if (mode == CategoryDisplayMode::ImageMode) addCategoryBackground(app);
  setPressed(false);
  foreground_.add<AppIcon>(app.getIconThumbnail(), iconSide, iconCenter);
  addTexts(app);
  // An app without a total gets no count at all, rather than a 0.
  if (app.isPublished() && app.hasTotalViews()) addViewCount(app.getTotalViews());
  addDeleteArea();
}

void AppsTableViewCell::addCategoryBackground(const App& app) {
  const AppCategoryEntry* category = appCategoriesParams::find(app.getCategoryId().value_or(""));
  // A category that isn't found gets the default one, so the pointer can be used without a check
  // from here on.
  if (!category) category = &appCategoriesParams::getDefault();
  auto& picture = add<Image>({.file = category->image, .size = rowSize, .anchor = anchors::topLeft});
  picture.setId("category_picture");
  add<Rectangle>({.size = rowSize, .anchor = anchors::topLeft, .gradient = pictureShade});
  // The picture and its shade were added last and so cover the row. The dimming is lifted over
  // them first and the contents after it, so that a press darkens the picture but not the texts.
  dim_.toFront();
  foreground_.toFront();
}

Color AppsTableViewCell::nameColor() const {
  return displayMode_ == CategoryDisplayMode::ImageMode ? colors::white : plainNameColor;
}

Color AppsTableViewCell::secondaryColor() const {
  return displayMode_ == CategoryDisplayMode::ImageMode ? pictureSecondaryColor : plainSecondaryColor;
}

void AppsTableViewCell::addTexts(const App& app) {
  const Frame& frame = services_.frame;
  addRightAligned(foreground_, {.text = app.getAppName(),
                                .font = FONT9,
                                .size = nameSize,
                                .at = {textsRight, nameY},
                                .fill = nameColor()});
  addRightAligned(foreground_, {.text = frame.translations.join("label_value", frame.trans("last_update"),
                                                                app.getDate(frame.trans("date_pattern"))),
                                .font = FONT9,
                                .size = dateSize,
                                .at = {textsRight, dateY},
                                .fill = secondaryColor()});
}

void AppsTableViewCell::addViewCount(long long views) {
  const Text& count = addRightAligned(foreground_, {.text = std::to_string(views),
                                                    .font = FONT9,
                                                    .size = viewsSize,
                                                    .at = {textsRight, viewsY},
                                                    .fill = secondaryColor(),
                                                    .id = "views"});
  // Placed from the measured left edge of the number, which must therefore exist first. If the
  // number spans 520 to 600, the glyph's right edge is at 520 - 10 = 510.
  addRightAligned(foreground_, {.text = viewsGlyph,
                                .font = FONT10,
                                .size = viewsGlyphSize,
                                .at = {count.bounds().left() - viewsGap, viewsY},
                                .fill = secondaryColor()});
}

// Starts where the row ends, so it is out of sight until the foreground moves left by the area's
// width. The button only emits rowDelete and removes nothing itself.
void AppsTableViewCell::addDeleteArea() {
  const Rect area{rowSize.width, 0, deleteWidth, rowHeight};
  foreground_.add<Rectangle>({.size = area.size(), .at = area.center(), .fill = deleteColor});
  newButtonWithImage(services_.frame, foreground_,
                     {.image = "assets/images/trash.png",
                      .size = area.size(),
                      .button = {.onRelease = [this] { rowDelete.emit(); },
                                 .completionSound = Sound::SlideRight,
                                 .at = area.center(),
                                 .id = "delete"}});
}

// Adds a new area at each call, so callers first make sure that none is open.
void AppsTableViewCell::addSharingArea() {
  const auto share = [this](Point) {
    // The row holds its app weakly and may outlast it. Then nothing is shared, but the row still
    // slides back.
    if (app_) services_.share.emit({*app_});
    setDefault();
  };
  const auto showStatistics = [this](Point touch) {
    if (!app_) return;
    services_.frame.overlays.showOverlay<Analytics>(
        {.title = app_->getAppName(), .userAppGuid = app_->getUserAppGuid(), .reference = touch});
  };
  const std::vector<CellButton> buttons{{"share", shareGlyph, FONT6, share},
                                        {"statistics", statisticsGlyph, FONT6, showStatistics}};
  sharingArea_ =
      foreground_.add<TableCellButtonsArea>(services_.frame, {.width = sharingWidth,
                                                              .rowHeight = rowHeight,
                                                              .bgColor = sharingColor,
                                                              .buttonGroups = {{"default", buttons}}});
  // Just left of the row, so moving the foreground right by sharingWidth brings the area to x 0.
  sharingArea_->setX(-sharingWidth);
}

void AppsTableViewCell::setPressed(bool pressed) {
  dim_.setVisible(pressed);
}

void AppsTableViewCell::swipeLeft() {
  if (inTransition_ || mode_ == Mode::Delete) return;
  // Goes home and not on to the delete button, which takes a second swipe. It returns before the
  // sound below because closeSharingArea plays its own.
  if (mode_ == Mode::Sharing) return closeSharingArea(Bounce::No);
  services_.frame.audioController.play(Sound::SlideLeft);
  animate(foreground_, {.x = -deleteWidth, .time = slideTime}, {}, slideInto(Mode::Delete));
}

void AppsTableViewCell::swipeRight() {
  if (inTransition_ || mode_ == Mode::Sharing) return;
  services_.frame.audioController.play(Sound::SlideRight);
  if (mode_ == Mode::Delete) {
    animate(foreground_, {.x = 0, .time = slideTime}, {}, slideInto(Mode::Default));
  } else {
    // Needed before the slide starts, which would otherwise uncover an empty space.
    addSharingArea();
    animate(foreground_, {.x = sharingWidth, .time = slideTime}, {}, slideInto(Mode::Sharing));
  }
}

void AppsTableViewCell::toRight() {
  if (inTransition_ || mode_ == Mode::Sharing) return;
  addSharingArea();
  foreground_.setX(sharingWidth);
  // Set directly, since without an animation there is no completion to do it. The row can be slid
  // back at once.
  mode_ = Mode::Sharing;
}

void AppsTableViewCell::setDefault() {
  if (inTransition_) return;
  // The way back from the delete button is the same as a swipe to the right, sound included.
  if (mode_ == Mode::Delete) return swipeRight();
  if (mode_ == Mode::Sharing) closeSharingArea(Bounce::Yes);
}

void AppsTableViewCell::closeSharingArea(Bounce bounce) {
  services_.frame.audioController.play(Sound::SlideLeft);
  const Step home{.x = 0, .time = slideTime};
  if (bounce == Bounce::No) {
    animate(foreground_, home, Easing::InOutQuad, slideInto(Mode::Default));
  } else {
    // Home, out again by 20 and home once more: 250 + 125 + 75 = 450 ms, in which swipes are
    // ignored, against 250 ms without the bounce.
    animate(foreground_, {home, {.x = bounceWidth, .time = 125ms}, {.x = 0, .time = 75ms}}, Easing::InOutQuad,
            slideInto(Mode::Default));
  }
}

Callback AppsTableViewCell::slideInto(Mode mode) {
  // Callers pass the result as an argument to animate, so the flag is already set when the
  // animation begins.
  inTransition_ = true;
  // A cell counts as open from the start of its slide out to the end of its slide back.
  if (mode != Mode::Default) mode_ = mode;
  return [this, mode] {
    inTransition_ = false;
    mode_ = mode;
    // Waits until the row is home, as the area is in view up to then. After a slide back from the
    // delete button there is none to remove.
    if (mode == Mode::Default && sharingArea_) sharingArea_->remove();
  };
}

}  // namespace zelvo
