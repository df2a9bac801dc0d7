/*
 * Shows a picked colour at once on a small bar, coloured as the app's colour option says. Entering
 * takes colour and option from the manifest, fades the preview in and zooms the wheel in, and the
 * palette's colours come out when the zoom is over. A move in either direction first zooms the
 * wheel out and goes on from the end of that animation. visit_ and zooming_ guard the sequence:
 * acceptsMove() refuses a move outside a visit or during a zoom.
 */
#include "screens/wizard/color_step.h"

#include "engine/shapes.h"
#include "engine/text.h"
#include "engine/transition.h"
#include "frame/audio_controller.h"
#include "frame/fonts.h"
#include "frame/frame.h"
#include "frame/overlay_controller.h"
#include "screens/overlays/hex_color_overlay.h"
#include "screens/stack/hex_color.h"
#include "widgets/color/ks_color_picker.h"
#include "widgets/panels/options_panel_buttons.h"

namespace zelvo {
namespace {

// From the phone's centre.
constexpr Point previewCenter{0, -245};
constexpr Point wheelCenter{0, 176};
// The point from which the wheel grows. Within the scaled group the wheel stands at 176 - 320 =
// -144, which at full size puts it back on wheelCenter.
constexpr Point zoomCenter{0, 320};

constexpr Size barSize{326, 46};
constexpr Color plainBarColor = Color::hex(0xE8ECF1);
constexpr double titleSize = 20;
constexpr double glyphSize = 26;
constexpr Point glyphCenter{140, 0};

/// The palettes that have a button. The list of colours has one more.
constexpr int offeredPalettes = 2;

constexpr Duration previewFadeTime = 400ms;
constexpr Duration wheelFadeTime = 500ms;

}  // namespace

// The groups must be declared ahead of what is built inside them: preview_ before the bar and its
// texts, zoomer_ before wheel_, which addWheel() puts into it.
ColorStep::ColorStep(Services& services, const WizardStep& row)
    : StepScene(services, row, {.dummyOptionsBar = false}),
      phone_(addPhoneFrame()),
      preview_(addPhoneGroup(UIBottomStaticLayer()).add<Group>(previewCenter)),
      bar_(preview_.add<Rectangle>({.size = barSize, .id = "bar_preview"})),
      title_(preview_.add<Text>({.text = frame().trans("app_name"), .font = FONT5, .size = titleSize})),
      glyph_(preview_.add<Text>({.text = "\uE839", .font = FONT6, .size = glyphSize, .at = glyphCenter})),
      zoomer_(addPhoneGroup(UILayer()).add<Group>(zoomCenter)),
      wheel_(addWheel()),
      panel_(optionsBarLayer().add<OptionsPanelButtons>(
          frame(), {.buttons = {{"1", "normal_color"}, {"2", "earth_color"}}, .id = "palettes"})) {
  preview_.setAlpha(0);
  zoomer_.setAlpha(0);
  // Stays off until selectPalette() has brought the colours out.
  panel_.disable();
  wheel_.colorPicked.connect(*this, [this](const std::string& hex) { showOnPreview(hex); });
  panel_.released.connect(*this, [this](const std::string& id) {
    frame().audioController.play(Sound::Touch);
    panel_.close();
    // The ids given to the buttons in the constructor are the palettes' own numbers, counted from
    // 1. An id that is no number would make stoi() throw.
    selectPalette(std::stoi(id));
  });
}

KSColorPicker& ColorStep::addWheel() {
  // The overlay gets the wheel's own handler, so typed digits go to the wheel without passing
  // through this step.
  const auto askForColor = [this](KSColorPickerOptions::DigitsHandler entered) {
    frame().overlays.showOverlay<HexColorOverlay>({.onComplete = std::move(entered)});
  };
  auto& wheel = zoomer_.add<KSColorPicker>(
      frame(), {.palette = {hexColor.begin(), hexColor.end()}, .askForColor = askForColor});
  wheel.setPosition(wheelCenter - zoomCenter);
  wheel.setOverButtonEnabled(false);
  return wheel;
}

void ColorStep::willEnterScene(const SceneTransition& transition) {
  visit_.restart();
  // Read before the wheel gets its colour, because showOnPreview() goes by it if the wheel reports
  // that colour.
  option_ = manifest().colorSchemaOption();
  const auto stored = manifest().getAttribute(Manifest::Attribute::HexColorSchema).asText();
  wheel_.applySavedColor(stored.value_or(toHex(Manifest::defaultColor)), option_ == ColorSchemaOption::Icons
                                                                             ? KSColorPicker::Mode::Icons
                                                                             : KSColorPicker::Mode::Bar);
  // A saved colour can lie in palette 3, which has no button. The first palette is taken then, or
  // selectPalette() would highlight none.
  if (wheel_.selectedIndex() > offeredPalettes) wheel_.setSelectedIndex(1);

  // The step before has no phone, so this one brings it along.
  if (transition.isForward()) UILayer().insert(phone_, 0);
  phone_.setVisible(true);
}

void ColorStep::enterScene(const SceneTransition&) {
  // Once in place, the phone moves to the layer that holds the preview, at the very bottom so that
  // it doesn't cover it.
  UIBottomStaticLayer().insert(phone_, 0);
  fadePreview(1);
  zoomIn([this] {
    // Emitted at the end of the zoom, because acceptsMove() would refuse a move before that.
    frame().navBarNext.emit(NavBarState::Ready);
    selectPalette(wheel_.selectedIndex());
  });
}

void ColorStep::willExitScene(const SceneTransition&) {
  visit_.end();
  panel_.disable();
  wheel_.hideColors([this] {
    // The colours may finish hiding while a zoom runs, perhaps that of the next visit already. The
    // zoom sets the alpha itself then, and this fade would work against it.
    if (!zooming_) animate(zoomer_, {.alpha = 0, .time = wheelFadeTime}, Easing::OutBack);
  });
  fadePreview(0);
  phone_.setVisible(false);
}

// A press during a zoom is dropped without calling proceed, so a double press moves on once. The
// colour is written before the wheel zooms out, and proceed runs after it.
void ColorStep::isSceneReady(Callback proceed) {
  if (!acceptsMove()) return;
  manifest().putAttribute(Manifest::Attribute::HexColorSchema, wheel_.selectedColor());
  manifest().setColorSchemaOption(option_);
  zoomOut(std::move(proceed));
}

// Writes nothing, so the next entry starts from the stored colour again.
void ColorStep::canGoBack(Callback proceed) {
  if (acceptsMove()) zoomOut(std::move(proceed));
}

// With the Bar option the bar takes the colour and the texts an ink that suits it. Otherwise the
// bar stays plain and the texts show the colour, adjusted for a white ground. A string that is no
// colour gives the default one.
void ColorStep::showOnPreview(const std::string& hex) {
  const Color color = hex2rgb(hex).value_or(Manifest::defaultColor);
  const bool fillsBar = option_ == ColorSchemaOption::Bar;
  bar_.setFill(fillsBar ? color : plainBarColor);
  for (Text* text : {&title_, &glyph_}) text->setFill(fillsBar ? inkOn(color) : readableOnWhite(color));
}

void ColorStep::selectPalette(int palette) {
  panel_.disable();
  for (int position = 1; position <= offeredPalettes; ++position) {
    panel_.button(position).setHighlighted(position == palette);
  }
  wheel_.setSelectedIndex(palette);
  // The buttons come back only when the colours are out, so that no other palette is chosen
  // halfway.
  wheel_.showColors([this] { panel_.enable(); });
}

void ColorStep::fadePreview(double alpha) {
  preview_.cancelTransitions();
  animate(preview_, {.alpha = alpha, .time = previewFadeTime});
}

// Overshoots to 1.1, dips to 0.95 and settles at 1, in 250 + 100 + 75 = 425 ms. A fade left over
// from the last exit is cancelled first, as it would pull the alpha down again.
void ColorStep::zoomIn(Callback done) {
  zooming_ = true;
  zoomer_.cancelTransitions();
  zoomer_.setScale(0.1);
  animate(zoomer_,
          {{.scale = 1.1, .alpha = 1, .time = 250ms},
           {.scale = 0.95, .time = 100ms, .easing = Easing::InQuad},
           {.scale = 1, .time = 75ms, .easing = Easing::OutQuad}},
          Easing::InOutQuad, endOfZoom(std::move(done)));
}

// The same course backwards, also 425 ms. Both callers ask acceptsMove() first, so it doesn't
// start on top of a running zoom.
void ColorStep::zoomOut(Callback done) {
  zooming_ = true;
  animate(zoomer_,
          {{.scale = 0.95, .time = 75ms},
           {.scale = 1.1, .time = 100ms, .easing = Easing::InQuad},
           {.scale = 0, .alpha = 0, .time = 250ms, .easing = Easing::OutQuad}},
          Easing::InOutQuad, endOfZoom(std::move(done)));
}

// Only done is tied to the visit. The flag is cleared even if the step was left during the zoom,
// or it would stay set after the animation.
Callback ColorStep::endOfZoom(Callback done) {
  return [this, done = visit_.lifetime().guard(std::move(done))]() mutable {
    zooming_ = false;
    done();
  };
}

}  // namespace zelvo
