/*
 * Builds the menu from the bottom up, background, bar, the style's optional backdrop and then the
 * slots, and links its parts to signals for the host. A slot that SlotLayer reports as chosen goes
 * to openSlot, which gives up the back key, emits animationBegin and, when the circle has grown,
 * tabRelease; zoomOutAnimation plays the reverse. showOptions and hideOptions move the options
 * panel between menu and stage, and take and release the back key along with it.
 */
#include "screens/home/home_screen_menu.h"

#include <algorithm>

#include "account/account.h"
#include "account/apps_list.h"
#include "document/manifest_controller.h"
#include "engine/image.h"
#include "engine/shapes.h"
#include "engine/stage.h"
#include "frame/effects.h"
#include "frame/frame.h"
#include "frame/key_controller.h"
#include "frame/layout.h"
#include "frame/texts.h"
#include "frame/touch_handlers.h"
#include "frame/touch_overlay.h"
#include "screens/home/home_menu_style.h"
#include "screens/home/home_options.h"
#include "screens/home/slot_button.h"
#include "screens/home/slot_layer.h"
#include "screens/stack/services.h"

namespace zelvo {
namespace {

constexpr double shadowWidth = 18;
constexpr double shadowShortfall = 36;
constexpr double pictureAspect = 422.0 / 640;
constexpr Color barLineColor = Color::grey255(178);
constexpr double titleSize = 36;
constexpr double titleWidth = 420;
constexpr const char* backGlyph = "\uE848";
constexpr double backGlyphSize = 40;
constexpr Size backButtonSize{100, TOPNAVBAR};
constexpr Duration backZoomTime = 150ms;

CircleZoomOptions zoomAt(const SlotButton& button, Color color, CircleZoomOptions::Direction direction) {
  return {.center = button.iconCenter(),
          .buttonHeight = button.touchArea().height(),
          .color = color,
          .direction = direction};
}

}  // namespace

// Members are initialised in the order of their declaration, and two of them depend on it: style_
// calls manifest(), which reads services_, and addSideShadow reads frame_. Both references must
// stay declared ahead of them.
HomeScreenMenu::HomeScreenMenu(Services& services, std::optional<HomeBackdrop>& backdrop)
    : Group(services.frame.stage, services.frame.metrics.center()),
      services_(services),
      backdrop_(backdrop),
      frame_(services.frame),
      style_(homeMenuStyle(manifest().menuType())),
      sideShadow_(addSideShadow()) {
  setId("home_screen");
  setAnchor(anchors::center);
  addBackground();
  addTopBar();
  if (style_.addBackdrop) style_.addBackdrop(*this, frame_.metrics, manifest().appColor());

  slots_ = &add<SlotLayer>(frame_, services.account.manifestController, style_);
  slots_->chosen.connect(*this, [this](int slot) { openSlot(slot); });
  touched.connect(*this, [this](const TouchEvent& touch) {
    if (touch.phase == TouchPhase::Ended) slots_->endEditMode();
    return false;
  });
  makeModal();

  auto& options = stage().add<HomeOptions>(services);
  options.changeMenu.connect(*this, [this](const Callback& onComplete) { changeMenu.emit(onComplete); });
  options.published.connect(*this, [this] { gotoMainScreen.emit(); });
  options_ = Weak<Group>(options);
  // The panel is a child of the stage until showOptions and again after hideOptions, so being the
  // menu's child can't be relied on to end it. This tie removes it with the menu wherever it is.
  removeWith(*this, options);
}

void HomeScreenMenu::enableTabs(bool enabled) {
  slots_->enableTabs(enabled);
}

const Manifest& HomeScreenMenu::manifest() const {
  return services_.account.manifestController.getManifest();
}

Rect HomeScreenMenu::localBounds() const {
  return frame_.metrics.area();
}

Image& HomeScreenMenu::addSideShadow() {
  const Metrics& metrics = frame_.metrics;
  auto& shadow = add<Image>({.file = "assets/images/leftPanelVShadow.png",
                             .size = Size{shadowWidth, metrics.H - shadowShortfall},
                             .at = {metrics.W + shadowWidth / 2, metrics.h}});
  // The negative x scale mirrors the image. Its centre lies half its width past the right edge, at
  // W + 9 for a width of 18, so it starts where the screen ends and comes into sight only when the
  // menu is moved or scaled.
  shadow.setScale(-1, 1);
  shadow.setVisible(false);
  return shadow;
}

void HomeScreenMenu::addBackground() {
  const Rect area{0, TOPNAVBAR, frame_.metrics.W, frame_.metrics.H - TOPNAVBAR};
  addBand(*this, area, colors::white);
  const auto picture = manifest().backgroundImage();
  if (!picture || !style_.showsBackgroundPicture) return;

  // The holder takes its place in the drawing order now. The thumbnail may arrive after the veil,
  // the bar and the slots have been added, and the picture still lands beneath them.
  auto& holder = add<Group>();
  holder.setClip(area);
  addBand(*this, area, backgroundVeil);
  picture->getThumbnail(services_.account.images, holder, {.displaySpinner = false},
                        [this, &holder, area](std::optional<Filetable> file) {
                          const auto picture = file ? backdropOf(*file) : std::nullopt;
                          if (!picture) return;
                          // On a tablet the picture is too narrow at the area's height.
                          const double height = std::max(area.height, area.width / pictureAspect);
                          // Either way the picture covers the area, and the holder clips what
                          // sticks out. For an area of 768 by 900, 768 / 0.659 is about 1165, so
                          // it becomes 768 by 1165; for 640 by 1000 the area's height is the
                          // larger, which gives 659 by 1000.
                          holder.add<Image>({.bitmap = picture,
                                             .size = Size{height * pictureAspect, height},
                                             .at = area.center(),
                                             .id = "home_background"});
                        });
}

// Decodes the file only if its path or its modification time differs from what backdrop_ holds.
// The error code keeps last_write_time from throwing when the file is gone, and the result is then
// no picture. A failed decode also gives none, and leaves the former entry as it was.
std::optional<Bitmap> HomeScreenMenu::backdropOf(const Filetable& file) {
  const auto path = stage().folders().pathOf(file);
  std::error_code error;
  const auto written =
      path ? std::filesystem::last_write_time(*path, error) : std::filesystem::file_time_type();
  if (!path || error) return std::nullopt;
  if (!backdrop_ || backdrop_->file != *path || backdrop_->written != written) {
    auto picture = Bitmap::load(*path);
    if (!picture) return std::nullopt;
    backdrop_ = HomeBackdrop{*path, written, std::move(*picture)};
  }
  return backdrop_->picture;
}

void HomeScreenMenu::addTopBar() {
  const Metrics& metrics = frame_.metrics;
  const Color appColor = manifest().appColor();
  const bool isColored = manifest().colorSchemaOption() == ColorSchemaOption::Bar;
  const Color ink = isColored ? inkOn(appColor) : readableOnWhite(appColor);
  const double bottom = TOPNAVBAR + metrics.halfSafeAreaHeightFactor;
  // The bar is taller than TOPNAVBAR by the safe area's share. Title and glyph are centred on its
  // lowest TOPNAVBAR, so the extra height stays free above them.
  const double line = bottom - TOPNAVBAR / 2;
  addBand(*this, {0, 0, metrics.W, bottom}, isColored ? appColor : colors::white);
  addBand(*this, {0, bottom - 1, metrics.W, 1}, barLineColor);

  auto& title = add<Text>({.text = services_.account.APPSLIST.getAppName().value_or("app name"),
                           .font = FONT5,
                           .size = titleSize,
                           .at = {metrics.w, line},
                           .fill = ink});
  stringFontSize(title, titleWidth);

  const Point backAt{metrics.W - backButtonSize.width / 2, line};
  auto& glyph =
      add<Text>({.text = backGlyph, .font = FONT6, .size = backGlyphSize, .at = backAt, .fill = ink});
  auto& button = addTouchArea(*this, {.size = backButtonSize, .at = backAt, .id = "home_back"});
  // Kept as a member because showOptions hands the same action to the back key, so key and glyph
  // give the same sound, zoom and signal.
  goBack_ = [this, &glyph] {
    frame_.audioController.play(Sound::Touch);
    zoomFadeIcon(glyph, glyph.fill(), {.time = backZoomTime});
    backButtonClick.emit();
  };
  buttonTouchHandle(frame_, button, {.onRelease = goBack_});
}

void HomeScreenMenu::showOptions() {
  sideShadow_.setVisible(true);
  insert(*options_);
  frame_.keyController.setBack(backKey_.restart(), goBack_);
  frame_.keyController.resetKeyAction();
}

void HomeScreenMenu::hideOptions() {
  sideShadow_.setVisible(false);
  stage().insert(*options_);
  releaseBackKey();
}

void HomeScreenMenu::openSlot(int slot) {
  // The key is let go before animationBegin goes out, so the host can claim it for the next screen
  // without this menu still holding it.
  releaseBackKey();
  frame_.keyController.keyInAction(*this);
  animationBegin.emit(slot);
  // find can't return null here, because the number comes from a button that SlotLayer holds.
  colorCircleZoom(frame_, *this,
                  zoomAt(*slots_->find(slot), manifest().appColor(), CircleZoomOptions::Direction::In),
                  [this, slot] { tabRelease.emit(slot); });
}

void HomeScreenMenu::zoomOutAnimation(int slot, Callback onComplete) {
  const SlotButton* button = slots_->find(slot);
  // The circle needs an icon to end on. A number outside the current style's range, such as 7
  // where there are five slots, falls back to the first.
  if (!button) button = slots_->find(1);
  colorCircleZoom(frame_, *this, zoomAt(*button, manifest().appColor(), CircleZoomOptions::Direction::Out),
                  std::move(onComplete));
}

}  // namespace zelvo
