/*
 * Lays out one page of the palette as swatches around a centre that turns while the colours show.
 * paintPage() copies the page's colours into the swatches, and a tap passes its swatch's colour
 * through choose() to setColor(), which recolours the centre and emits `colorPicked`. The scope
 * `showing_` holds the next timed step of a reveal, so restarting or ending it drops the step that
 * was waiting. `turning_` holds the spin in the same way.
 */
#include "widgets/color/ks_color_picker.h"

#include <algorithm>

#include "engine/image.h"
#include "engine/shapes.h"
#include "engine/transition.h"
#include "frame/effects.h"
#include "frame/frame.h"
#include "frame/touch_handlers.h"

namespace zelvo {
namespace {

constexpr Size wheelSize{550, 550};
constexpr Size swatchSize{138, 277};
constexpr double swatchRaise = 2;
// 360 / 12 = 30 degrees for each swatch.
constexpr double swatchAngle = 360.0 / KSColorPicker::totalNumbersOfColors;
/// The part of a swatch that shows through the wheel, as it hangs down from the centre.
constexpr Point swatchInnerCorner{31, 116};
constexpr Point swatchOuterCorner{71, 266};
constexpr Size emblemSize{220, 220};
constexpr double overButtonRadius = 170;
constexpr Color overButtonColor = Color::grey255(50, 50);

constexpr Duration fadeTime = 300ms;
constexpr Duration swatchInterval = 75ms;
constexpr Duration turnTime = 1800ms;

// The two masks are drawn as tinted pictures, which saves an offscreen pass for each on every frame.
constexpr const char* swatchPicture = "assets/masks/colorBox.png";
constexpr const char* emblemPicture = "assets/masks/colorSchemeMask.png";

constexpr Point mirrored(Point point) {
  return {-point.x, point.y};
}

}  // namespace

KSColorPicker::KSColorPicker(Frame& frame, Options options)
    : Group(frame.stage, frame.metrics.center()),
      frame_(frame),
      options_(std::move(options)),
      colorGroup_(add<Group>()),
      wheel_(add<Image>({.file = "assets/images/ColorPicker.png", .size = wheelSize, .id = "color_wheel"})),
      schemeBackground_(add<Image>({.file = "assets/images/ColorBkgScheme.png"})),
      iconGroup_(add<Group>()),
      icon_(iconGroup_.add<Image>({.file = emblemPicture, .size = emblemSize})),
      clone_(iconGroup_.add<Image>({.file = emblemPicture, .size = emblemSize})),
      overButton_(add<Circle>({.radius = overButtonRadius, .fill = overButtonColor})) {
  schemeBackground_.setVisible(false);
  iconGroup_.setAlpha(0);
  clone_.setAlpha(0);
  // revealPage() starts the spin only while this scope isn't alive, so it has to be ended before
  // the first reveal.
  turning_.end();
  addSwatches();
  paintPage();
  addDoubleTapTarget();

  buttonTouchHandle(frame, overButton_,
                    {.over = overButton_, .onRelease = [this] { overButtonReleased.emit(); }});
  setOverButtonEnabled(true);
}

void KSColorPicker::addSwatches() {
  for (int index = 0; index < totalNumbersOfColors; ++index) {
    auto& wedge = colorGroup_.add<Group>();
    // An unturned swatch hangs down from the centre, so the 180 puts the first one at the top.
    wedge.setRotation(180 + swatchAngle * index);
    wedge.setAlpha(0);
    auto& paint = wedge.add<Image>(
        {.file = swatchPicture, .size = swatchSize, .at = {0, -swatchRaise}, .anchor = anchors::top});
    swatches_.push_back({&wedge, &paint});

    // Takes touches only where the swatch shows through the wheel: a trapezium 62 wide at 116 from
    // the centre and 142 wide at 266.
    auto& target = wedge.add<Polygon>({.corners = {swatchInnerCorner, swatchOuterCorner,
                                                   mirrored(swatchOuterCorner), mirrored(swatchInnerCorner)},
                                       .at = {0, swatchInnerCorner.y},
                                       .anchor = anchors::top,
                                       .fill = colors::transparent,
                                       .id = "swatch_" + std::to_string(index + 1)});
    // Captures the index and not the colour, since paintPage() gives the swatch another colour
    // with each page.
    target.tapped.connect(target, [this, index](const TapEvent&) {
      choose(swatches_[index].color);
      return true;
    });
  }
}

void KSColorPicker::addDoubleTapTarget() {
  auto& target = add<Circle>(
      {.radius = schemeBackground_.width() / 2, .fill = colors::transparent, .id = "color_center"});
  target.tapped.connect(target, [this](const TapEvent& tap) {
    if (tap.count != 2) return true;
    callIfSet(options_.askForColor, lifetime().guard([this](std::optional<std::string> digits) {
      // Without digits the colour stays as it was. Otherwise "E0E012" becomes "#E0E012", the form
      // that the palette uses.
      if (digits) choose("#" + *digits);
    }));
    return true;
  });
}

void KSColorPicker::paintPage() {
  // Page 1 starts at entry 0 and page 3 at entry 24. The page must lie wholly within the palette,
  // as at() throws beyond its end.
  std::size_t entry = totalNumbersOfColors * (selectedIndex_ - 1);
  for (Swatch& swatch : swatches_) {
    swatch.color = options_.palette.at(entry++);
    swatch.paint->setFill(hex2rgb(swatch.color).value());
  }
}

void KSColorPicker::showColors(Callback done) {
  iconGroup_.cancelTransitions();
  if (!isColorsShown_) return revealPage(std::move(done));
  fadeSwatchesInTurn(0);
  // The last swatch starts to fade after 11 * 75 = 825 ms and takes 300 ms, so the new page is
  // painted at 1125 ms, when the old one is gone.
  loop().after(showing_.restart(), swatchInterval * (totalNumbersOfColors - 1) + fadeTime,
               [this, done = std::move(done)] { revealPage(done); });
}

void KSColorPicker::fadeSwatchesInTurn(double alpha) {
  Duration delay = 0ms;
  for (const Swatch& swatch : swatches_) {
    swatch.wedge->cancelTransitions();
    animate(*swatch.wedge, {.alpha = alpha, .time = fadeTime, .delay = delay});
    delay += swatchInterval;
  }
}

void KSColorPicker::revealPage(Callback done) {
  // A page set by setSelectedIndex() reaches the swatches only here.
  paintPage();
  fadeSwatchesInTurn(1);
  // After 12 * 75 = 900 ms the last swatch is 75 ms into its fade, so the centre begins to appear
  // while that one is still coming in.
  loop().after(showing_.restart(), swatchInterval * totalNumbersOfColors, [this, done = std::move(done)] {
    isColorsShown_ = true;
    fadeCenter(1);
    // A change of page leaves the spin running, and a second one isn't started on top of it.
    if (!turning_.alive()) spin(iconGroup_, turning_.restart(), turnTime);
    callIfSet(done);
  });
}

void KSColorPicker::hideColors(Callback done) {
  // Drops a reveal that is still waiting, which would otherwise bring the centre back.
  showing_.end();
  isColorsShown_ = false;
  for (const Swatch& swatch : swatches_) {
    swatch.wedge->cancelTransitions();
    animate(*swatch.wedge, {.alpha = 0, .time = fadeTime});
  }
  // The spin ends and the angle returns to 0 only after the centre has faded out, so the jump
  // isn't seen.
  fadeCenter(0, [this, done = std::move(done)] {
    turning_.end();
    iconGroup_.setRotation(0);
    callIfSet(done);
  });
}

void KSColorPicker::fadeCenter(double alpha, Callback done) {
  iconGroup_.cancelTransitions();
  animate(iconGroup_, {.alpha = alpha, .time = fadeTime}, {}, std::move(done));
}

void KSColorPicker::applySavedColor(const std::string& color, Mode mode) {
  mode_ = mode;
  const auto& palette = options_.palette;
  if (const auto entry = std::ranges::find(palette, color); entry != palette.end()) {
    // Entry 29 gives 29 / 12 + 1 = page 3. The match is by exact text, and a colour that isn't in
    // the palette leaves the page alone. The swatches are not repainted until the next
    // showColors().
    selectedIndex_ = static_cast<int>(entry - palette.begin()) / totalNumbersOfColors + 1;
  }
  setColor(color);
}

void KSColorPicker::choose(const std::string& color) {
  frame_.audioController.play(Sound::Touch);
  // The sound and the effect belong to the user's own choice, so applySavedColor() goes straight
  // to setColor() without them.
  zoomFadeEffect(clone_, {});
  setColor(color);
}

void KSColorPicker::setColor(const std::string& color) {
  selectedColor_ = color;
  // Text that doesn't parse shows as the fallback colour, but `selectedColor_` and the signal
  // still carry the text as it was given.
  const Color shown = hex2rgb(color).value_or(splashRGBColors);
  icon_.setFill(mode_ == Mode::Bar ? colors::white : shown);
  clone_.setFill(shown);
  schemeBackground_.setFill(shown);
  schemeBackground_.setVisible(mode_ == Mode::Bar);
  colorPicked.emit(color);
}

}  // namespace zelvo
