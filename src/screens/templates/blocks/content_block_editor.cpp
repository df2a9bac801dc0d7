/*
 * Edits a block made of an optional header picture, a title, a description and a column of action
 * buttons. The layout works from both ends: the fields go down from the top, the buttons are
 * measured up from the bottom, and the description gets a height that fits between. willEnterScene
 * points block_ at the content and fills the fields, and from then on store writes each edit into
 * that block. A title that the block doesn't take stays on the screen, holds back completion and
 * is explained by an alert.
 */
#include "screens/templates/blocks/content_block_editor.h"

#include <algorithm>

#include "account/account.h"
#include "document/content_block_template.h"
#include "document/template_entry.h"
#include "engine/shapes.h"
#include "frame/frame.h"
#include "screens/editor/screen_editing.h"
#include "screens/stack/services.h"
#include "screens/templates/blocks/header_picture.h"
#include "screens/templates/images/content_image_view.h"
#include "widgets/buttons/buttons.h"
#include "widgets/fields/text_box.h"
#include "widgets/fields/text_field.h"
#include "widgets/fields/user_input_view.h"

namespace zelvo {
namespace {

constexpr double backgroundLightening = 0.95;
constexpr double margin = 30;

constexpr double titleTop = 10;
constexpr double titleHeight = 80;
constexpr const char* titleFont = "HelveticaNeue-Bold";
constexpr double titleSize = 48;
constexpr double titleDarkening = 0.25;
constexpr double titleHintAlpha = 0.55;

constexpr double descriptionBelowTitle = 90;
constexpr double descriptionSize = 30;
constexpr Color descriptionColor = Color::grey255(64);
constexpr Color descriptionHintColor = Color::grey255(160);
/// What the description leaves free of the room above the keyboard.
constexpr double descriptionClearance = 145;

constexpr double cardAboveDescription = 10;
constexpr double roundedCardInset = 15;
constexpr double roundedCardRadius = 15;
constexpr double cardLineWidth = 2;
constexpr double cardLineLightening = 0.8;

constexpr double buttonHeight = 80;
constexpr double buttonGap = 25;
// A pitch is one button with the gap below it, 80 + 25 = 105.
constexpr double buttonPitch = buttonHeight + buttonGap;
constexpr double buttonWidth = 0.9 * contentWidth;
constexpr double buttonLabelSize = 30;
constexpr double buttonPressDarkening = 0.3;
constexpr double fadeHeight = 30;

// A free function, because its result is needed to construct the base class, before any member of
// the editor can be used. That is why the app's colour is read through the context here.
EditorOptions optionsFor(const EditorContext& context) {
  const Color appColor = context.manifestController.getManifest().appColor();
  return {.backgroundColor = lightenColor(appColor, backgroundLightening), .userInputLayer = true};
}

}  // namespace

// The initialisers build on one another: header_ decides where the title starts, and title_.y()
// where the description does, so these members have to be declared in that order. Without a header
// the title is at 10, the description at 10 + 90 = 100 and the card at 90.
ContentBlockEditor::ContentBlockEditor(const EditorContext& context)
    : TemplateEditor(context, optionsFor(context)),
      header_(entry().header
                  ? &userInputLayer()->content().add<HeaderPicture>(frame(), services().account.images)
                  : nullptr),
      title_(addTitle(titleTop + (header_ ? ContentImageView::size.height : 0))),
      description_(addDescription(title_.y() + descriptionBelowTitle)) {
  addCard(description_.y() - cardAboveDescription);
  if (entry().numberOfButtons > 0) addButtons();
  userInputLayer()->userInput.connect(*this, [this](const FieldEvent& event) { store(event); });
}

double ContentBlockEditor::buttonsTop() const {
  // Two buttons take 2 * 105 = 210 above the bottom margin. The gap that belongs to the last one
  // keeps it clear of that margin.
  return sceneHeight() - frame().metrics.halfSafeAreaHeightFactor - entry().numberOfButtons * buttonPitch;
}

InputField& ContentBlockEditor::addTitle(double top) {
  const Color color = darkenColor(readableOnWhite(appColor()), titleDarkening);
  auto& field =
      UILayer().add<TextField>(frame(), {.id = "title",
                                         .hintText = frame().trans("title"),
                                         .cellHeight = titleHeight,
                                         .look = FieldLook{.fontStyle = titleFont,
                                                           .fontSize = titleSize,
                                                           .fontColor = color,
                                                           .hintFontColor = color.withAlpha(titleHintAlpha),
                                                           .marginLeft = margin,
                                                           .marginRight = margin}});
  field.setY(top);
  return userInputLayer()->addField(field);
}

InputField& ContentBlockEditor::addDescription(double top) {
  // It also ends above the buttons, because nothing can be drawn over the platform's control.
  const double height = std::min(sceneHeight() - frame().device.keyboardHeight - descriptionClearance,
                                 buttonsTop() - buttonGap - top);
  auto& field = UILayer().add<TextBox>(frame(), {.id = "description",
                                                 .hintText = frame().trans("enter_content"),
                                                 .cellHeight = height,
                                                 .look = FieldLook{.fontStyle = FONT1,
                                                                   .fontSize = descriptionSize,
                                                                   .fontColor = descriptionColor,
                                                                   .hintFontColor = descriptionHintColor,
                                                                   .marginLeft = margin,
                                                                   .marginRight = margin}});
  field.setY(top);
  return userInputLayer()->addField(field);
}

void ContentBlockEditor::addCard(double top) {
  const bool isRounded = entry().style == TemplateStyle::Rounded;
  // A square card has no sides or bottom to be seen, even when the form makes way for the keyboard.
  const double inset = isRounded ? roundedCardInset : -cardLineWidth;
  const double height = isRounded ? buttonsTop() - inset - top : sceneHeight();
  // The card is added after the fields, so it has to go to the back or it would lie over them.
  userInputLayer()
      ->content()
      .add<Rectangle>({.size = {sceneWidth() - 2 * inset, height},
                       .radius = isRounded ? roundedCardRadius : 0,
                       .at = {inset, top},
                       .anchor = anchors::topLeft,
                       .stroke = {cardLineWidth, lightenColor(appColor(), cardLineLightening)}})
      .toBack();
}

void ContentBlockEditor::addButtons() {
  auto& band = UIStaticLayer().add<Group>(Point{0, buttonsTop()});
  // Anchored by its bottom edge at the band's origin, this strip covers the 30 above the band, so
  // that text scrolled towards the buttons fades out instead of ending at a hard edge. The
  // rectangle after it is solid and reaches from there to the scene's bottom.
  band.add<Rectangle>({.size = {sceneWidth(), fadeHeight},
                       .anchor = anchors::bottomLeft,
                       .gradient = Gradient{colors::white.withAlpha(0), colors::white}});
  band.add<Rectangle>({.size = {sceneWidth(), sceneHeight() - band.y()}, .anchor = anchors::topLeft});
  for (int row = 1; row <= entry().numberOfButtons; ++row) {
    // block_ is read when the button is released, not when it is built, so the same buttons serve
    // whichever block the scene was last entered with. newRow is given no number: a button without
    // a row asks for a new one, whatever its own place in the column.
    const auto open = [this, row] {
      userInputLayer()->dismissKeyboard();
      block_->existsRow(row) ? controller().rowSelected(row) : controller().newRow();
    };
    buttons_.push_back(
        &newFlatRoundedCornersButton(frame(), band,
                                     {.font = FONT5,
                                      .fontSize = buttonLabelSize,
                                      .fontColor = inkOn(appColor()),
                                      .width = buttonWidth,
                                      .height = buttonHeight,
                                      .colors = {appColor(), darkenColor(appColor(), buttonPressDarkening)},
                                      .corner = "assets/images/button_corner.png",
                                      .button = {.onRelease = open,
                                                 .at = {sceneWidth() / 2, (row - 1) * buttonPitch},
                                                 .anchor = anchors::top,
                                                 .id = "button" + std::to_string(row)}}));
  }
}

void ContentBlockEditor::willEnterScene(const SceneTransition&) {
  // Back from one of its buttons it is the same block, and a title that is still too long stays to be cut.
  if (const auto block = content<ContentBlockTemplate>(); block != block_) {
    block_ = block;
    // Another block starts afresh, so its first rejected title is explained even if the last block
    // ended with one.
    toldOfRejectedTitle_ = false;
    title_.setText(block->getAttribute(FieldKey::Title).text());
    description_.setText(block->getAttribute(FieldKey::Description).text());
    if (header_) header_->setBlock(block);
  }
  // This runs on every entry, for the same block too, because a row may have been added or renamed
  // since. Rows count from 1, and a button whose record is null shows the general label.
  for (int position = 0; Button * button : buttons_) {
    const ListRecord* row = block_->getRecord(++position);
    button->setText(row ? row->getAttribute(FieldKey::Title).text() : frame().trans("action_button"));
  }
}

void ContentBlockEditor::store(const FieldEvent& event) {
  if (event.phase != InputPhase::Editing) return;
  // The result of the put isn't looked at. A refusal is noticed by comparing the field with the
  // block, so the put has to come before the checks below.
  block_->putAttribute(*fieldWithKey(event.id), event.value);
  if (&event.input == &title_) explainRejectedTitle();
  reportReadiness();
}

bool ContentBlockEditor::isTitleRejected() const {
  // Text on the screen with no title in the block means a refusal. This relies on a refused put
  // leaving the attribute unset rather than keeping the earlier title. An empty field is never a
  // rejected one.
  return !title_.isEmpty() && !block_->getAttribute(FieldKey::Title);
}

void ContentBlockEditor::explainRejectedTitle() {
  // Once as the title grows too long, and not again at every letter typed after that.
  const bool rejected = isTitleRejected();
  if (rejected && !toldOfRejectedTitle_) {
    frame().showTranslatedAlert(*this, "title_too_long", {.sound = Sound::Warning}, {});
  }
  // The flag follows the state at each edit: turning true brings the alert, staying true is
  // silent, and a title cut to fit sets it back to false, so the next overrun is explained again.
  toldOfRejectedTitle_ = rejected;
}

void ContentBlockEditor::reportReadiness() const {
  // Done would silently lose a title that is on the screen but not in the block.
  reportComplete(!isTitleRejected() && block_->ready(entry().numberOfButtons));
}

}  // namespace zelvo
