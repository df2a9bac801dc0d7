/*
 * Runs one address field over a live preview, for web pages, outside services and feeds alike; the
 * options picked in the constructor make the difference. What the field reports goes through
 * handle() into the document by store(), and loadPreview() reads it back from there, so the page
 * follows the stored value. The preview lives from enterScene() to willExitScene() while the
 * editor stays, and handle() drops what comes in between. lastAddress_ keeps one address from
 * being requested twice in a row.
 */
#include "screens/templates/web/web_editor.h"

#include <fmt/core.h>

#include "base/text.h"
#include "document/template_data.h"
#include "document/template_entry.h"
#include "engine/shapes.h"
#include "engine/stage.h"
#include "engine/transition.h"
#include "engine/web_view.h"
#include "frame/frame.h"
#include "frame/overlay_controller.h"
#include "frame/tutorial.h"
#include "screens/overlays/mini_browser_overlay.h"
#include "screens/templates/web/address_field.h"
#include "screens/templates/web/editor_web_view.h"
#include "widgets/buttons/buttons.h"
#include "widgets/fields/text_field.h"

namespace zelvo {
namespace {

// The sign-up button fills the band but for the padding on each side, so 100 - 2 * 15 leaves it 70
// high.
constexpr double bandHeight = 100;
constexpr double bandPadding = 15;
constexpr Color bandColor = Color::grey(0.902);
constexpr double signUpRadius = 16;
constexpr double signUpFontSize = 28;
constexpr Duration signUpFadeTime = 100ms;
/// Of the screen's height.
constexpr double iconPanelShare = 0.4;

// The page goes through fmt::format(), which fills in the tip at the one pair of braces. A style
// rule added here would need its own braces doubled.
constexpr const char* tipPage = R"(<!DOCTYPE html>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title></title>
<body style="margin: 0; font-family: Helvetica, Roboto, 'Noto Color Emoji', 'WenQuanYi Micro Hei', sans-serif">
<p style="margin: 0; padding: 32px 28px; color: #626875; font-size: 16px; line-height: 1.4; text-align: center">{}</p>
)";

}  // namespace

// options_ has to be declared ahead of field_, because members are built in the order of their
// declaration and addField() reads the options.
WebEditor::WebEditor(const EditorContext& context)
    : TemplateEditor(context),
      options_((entry().module == EditorModule::Feed ? feedOptions : websiteOptions)(frame(), entry().id)),
      field_(addField()) {
  field_.userInput.connect(*this, [this](const FieldEvent& event) { handle(event); });
  if (options_.signUp) addSignUpBand();
}

TextField& WebEditor::addField() {
  FieldLook look = addressFieldLook();
  look.placeholderAlign = options_.align;
  look.hideHintOnClick = options_.hideLabelOnClick;
  return addAddressBar(UILayer(), frame(),
                       {.id = "address",
                        .hintText = options_.addressHint,
                        .useHintAsValue = options_.keepLabel,
                        .noSpecialCharacters = options_.removeSpecialCharacters,
                        .look = look});
}

void WebEditor::addSignUpBand() {
  const Point middle{Metrics::w, addressBarHeight + bandHeight / 2};
  UILayer().add<Rectangle>({.size = {Metrics::W, bandHeight}, .at = middle, .fill = bandColor});
  signUpButton_ = newFlatRoundedCornersButton(frame(), UILayer(),
                                              {.text = frame().trans(options_.signUp->text),
                                               .font = FONT1,
                                               .fontSize = signUpFontSize,
                                               .fontColor = colors::black,
                                               .width = Metrics::W - 2 * bandPadding,
                                               .height = bandHeight - 2 * bandPadding,
                                               .radius = signUpRadius,
                                               .colors = {colors::white, colors::white.withAlpha(0.5)},
                                               .button = {.onRelease = [this] { openSignUp(); },
                                                          .completionSound = Sound::Touch,
                                                          .at = middle,
                                                          .id = "signUp"}});
}

void WebEditor::openSignUp() {
  stage().dismissKeyboard();
  // The guard drops the callback once the editor is gone, since it would call into a dead object.
  const auto browser = frame().overlays.showOverlay<MiniBrowserOverlay>(
      {.url = options_.signUp->address, .barColor = appColor(), .onComplete = lifetime().guard([this] {
         setPreviewShown(true);
       })});
  // Hidden only once a browser is really there, because its onComplete is what brings the preview
  // back.
  if (browser) setPreviewShown(false);
}

void WebEditor::willEnterScene(const SceneTransition&) {
  field_.setText(content()->getAttribute(options_.dataType).text());
  if (!signUpButton_) return;
  // An earlier visit may have left the button faded out or still fading. The next preview starts
  // below the band again, so the button must be back in full.
  signUpButton_->cancelTransitions();
  signUpButton_->setAlpha(1);
}

void WebEditor::enterScene(const SceneTransition&) {
  preview_ = UILayer().add<EditorWebView>({.top = addressBarHeight + (options_.signUp ? bandHeight : 0),
                                           .bottom = sceneHeight(),
                                           .panelRoom = iconPanelShare * frame().metrics.H});
  // The view is new, so an address remembered from the last visit would make loadPreview() skip a
  // page that this view hasn't loaded. If it is still empty after the call, nothing was requested
  // and the tip takes the page's place.
  lastAddress_.clear();
  loadPreview();
  if (lastAddress_.empty()) showTip();
  reportCompleteness();

  if (options_.tutorialStep.empty()) return;
  // The preview steps aside only if a tutorial does play, since the callback at its end is what
  // shows it again.
  if (frame().tutorial.playTutorial(*preview_, options_.tutorialStep, [this] { setPreviewShown(true); })) {
    setPreviewShown(false);
  }
}

void WebEditor::willExitScene(const SceneTransition&) {
  if (preview_) preview_->remove();
  if (field_.isFocus()) stage().dismissKeyboard();
}

void WebEditor::isSceneReady(Callback proceed) {
  field_.looseFocus(*this, std::move(proceed));
}

void WebEditor::decreaseHeight() {
  if (preview_) preview_->decreaseHeight();
}

void WebEditor::resetHeight() {
  if (preview_) preview_->resetHeight();
}

void WebEditor::handle(const FieldEvent& event) {
  // This also covers store(), which moves the preview without a test of its own.
  if (!preview_) return;
  // On Android the page is loaded when the editing ends; elsewhere each change is loaded behind
  // the hidden preview.
  const bool followsTyping = !frame().device.isAndroid;
  if (event.phase == InputPhase::Editing) {
    setPreviewShown(false);
    store(event.value);
    if (followsTyping) loadPreview();
  } else if (event.phase == InputPhase::Ended) {
    // A submission ends the editing too.
    if (store(event.value).failed == Constraint::UrlFormat && options_.dataType != FieldKey::Url) {
      // Meant for fields that take an account or a user id; one that takes an address gets no
      // alert here.
      frame().showTranslatedAlert("account_expected_found_url");
    }
    loadPreview();
    setPreviewShown(true);
  }
}

// Writes the value and hands the document's verdict back to handle(). Where there is a sign-up
// button, a complete value also fades it out and lifts the preview to addressBarHeight; an
// incomplete one brings both back, with the preview 100 lower.
PutResult WebEditor::store(const std::string& value) {
  const PutResult result = content<TemplateData>()->putAttribute(options_.dataType, value);
  reportComplete(result.complete());
  if (signUpButton_) {
    // Someone with an address has an account, so the preview takes the band's place.
    signUpButton_->cancelTransitions();
    // The cancelled fade may have been started by the key before, and would otherwise run against
    // this one.
    animate(*signUpButton_, {.alpha = result.complete() ? 0 : 1, .time = signUpFadeTime});
    preview_->moveTopTo(addressBarHeight + (result.complete() ? 0 : bandHeight));
  }
  return result;
}

void WebEditor::showTip() {
  const std::string name = fmt::format("{}.html", loop().date());
  const Path file = frame().folders.documents / name;
  // The tip is text, not markup, so its special characters are escaped before it goes into the
  // page.
  const WriteResult written =
      writeFile(file, fmt::format(tipPage, htmlEscape(frame().trans(options_.defaultHtml))));
  if (!written) return frame().showWriteFailure(written);
  // The page is read from this file, so it is deleted along with the view and not before.
  preview_->lifetime().onEnd([file] { removePath(file); });
  preview_->page().requestFile(name, Directory::Documents);
}

void WebEditor::loadPreview() {
  const auto value = content()->getAttribute(options_.dataType).asText();
  if (!value) return;
  const std::string address = options_.buildAddress ? options_.buildAddress(*value) : *value;
  // The exchange stores the new address and yields the old one. When typing has already loaded the
  // final value, the end of the editing finds the two equal and requests nothing.
  if (std::exchange(lastAddress_, address) != address) preview_->page().request(address);
}

// Callbacks of the browser and the tutorial may come after the exit, when there is no preview left
// to show.
void WebEditor::setPreviewShown(bool shown) {
  if (preview_) preview_->setVisible(shown);
}

}  // namespace zelvo
