// The benches of fields, pickers and buttons.
#include "account/account.h"
#include "base/json.h"
#include "document/manifest_controller.h"
#include "engine/native_text.h"
#include "engine/shapes.h"
#include "engine/stage.h"
#include "frame/frame.h"
#include "frame/layout.h"
#include "frame/translations.h"
#include "harness/bench.h"
#include "harness/image_capture.h"
#include "harness/workbench.h"
#include "screens/editor/category_picker.h"
#include "screens/editor/template_selection_widget.h"
#include "screens/login/social_login_button.h"
#include "screens/stack/app_categories.h"
#include "widgets/buttons/buttons.h"
#include "widgets/fields/blueprint_style_input.h"
#include "widgets/fields/image_field.h"
#include "widgets/fields/picker_cell.h"
#include "widgets/fields/text_box.h"
#include "widgets/fields/text_field.h"
#include "widgets/fields/user_input_view.h"
#include "widgets/icons/icon_selector.h"
#include "widgets/panels/options_panel_buttons.h"
#include "widgets/panels/options_panel_picker.h"
#include "widgets/panels/picker_wheel.h"
#include "widgets/scrollers/expansible_scroller.h"
#include "widgets/tables/table_cell_buttons_area.h"

namespace zelvo {
namespace {

constexpr double formBottomMargin = 50;
constexpr double fieldGap = 43;
constexpr Size nativeFieldSize{300, 40};
constexpr Color smsText = Color::grey255(64);
constexpr double wheelHeight = 444;
constexpr double glyphGridHeight = 360;
constexpr Size cellButtonsSize{470, 160};
constexpr Size signUpSize{contentWidth - 30, 70};
constexpr double signUpRadius = 16;
// Taken from the screen's centre for one button and added to it for the other, which puts them 120
// apart.
constexpr Point socialButtonOffset{0, 60};
constexpr Color googleRed = Color::rgb255(223, 74, 50);

void blueprintFields(Workbench& bench) {
  using namespace blueprintStyleInput;
  Frame& frame = bench.frame;
  newBlueprintBG(bench);
  auto& form =
      bench.add<UserInputView>(frame, {.height = bench.metrics.H, .bottomPadding = formBottomMargin});
  // The label and the hint are keys of translations, looked up here; the id is used as it stands.
  // Options that just one field needs are set on the result afterwards.
  const auto described = [&](const char* id, const char* label, const char* hint, std::size_t limit) {
    return FieldOptions{
        .id = id, .labelText = frame.trans(label), .hintText = frame.trans(hint), .charSize = limit};
  };
  double top = bench.metrics.halfSafeAreaHeightFactor;
  // Stacks the fields from the top down, so the order of the calls is the order on the screen.
  // `top` is the lower edge of the last field. If it starts at 0 and a field's touch area is 70
  // high, that field goes to 43, `top` becomes 113 and the next field goes to 156.
  const auto place = [&](InputField& field) {
    form.addField(field).setY(top + fieldGap);
    top += fieldGap + field.touchArea().height();
  };

  FieldOptions name = described("appName", "Name", "app's_name", 17);
  name.useHintAsValue = true;
  const FieldOptions author = described("created_by", "created_by", "enter_your_full_name", 22);
  FieldOptions description =
      described("description", "Description", "write_a_brief_description_of_your_app", 250);
  description.submitOnReturnKey = true;
  std::vector<std::string> categories;
  // Translated in the order of getParams(), so a row's position in the picker is also the
  // category's position there.
  for (const auto& category : appCategoriesParams::getParams()) {
    categories.push_back(frame.trans(category.label));
  }

  // Kept by reference because the keyboard goes to it once the whole form has been built.
  TextField& first = newTextField(bench, frame, name);
  place(first);
  place(newImageField(bench, frame,
                      {bench.account.images, {.id = "image", .labelText = frame.trans("image")}}));
  place(
      newPickerCell(bench, frame, {described("category", "Category", "choose_a_category", 90), categories}));
  place(newTextField(bench, frame, author));
  place(newTextBox(bench, frame, description));
  // These bring the form to eight fields. They share the id "created_by" with the author's field
  // above, so that id doesn't tell the four apart.
  for (int copy = 0; copy < 3; ++copy) place(newTextField(bench, frame, author));
  first.setKeyboardFocus();
}

void imageCapture(Workbench& bench) {
  bench.add<ImageCapture>(bench);
}

void nativeTextField(Workbench& bench) {
  const Point corner{0, bench.metrics.halfSafeAreaHeightFactor};
  // A native control has no background of its own.
  bench.add<Rectangle>({.size = nativeFieldSize, .at = corner, .anchor = anchors::topLeft});
  // Has the size, corner and anchor of the rectangle, so that the two coincide. A change to one
  // must be made to the other.
  auto& field = bench.add<NativeText>(
      {.size = nativeFieldSize, .at = corner, .anchor = anchors::topLeft, .id = "field"});
  field.userInput.connect(field, [&bench, &field](const NativeTextEvent& event) {
    // The event's other phases are passed over. The text is read from the field itself, not from
    // the event.
    if (event.phase == InputPhase::Editing) bench.print("On Editing", field.text());
  });
}

void testTextField(Workbench& bench) {
  bench.addBackground();
  const FieldLook look{
      .fontStyle = FONT9, .fontSize = 36, .fontColor = smsText, .labelFontSize = 32, .lineHeight = 1};
  // The colon is joined on through "label_colon" rather than appended, because languages space it
  // differently: "To:" in English, "À :" in French.
  bench
      .add<TextField>(bench.frame,
                      {.id = "field",
                       .labelText = bench.frame.translations.join("label_colon", bench.frame.trans("To")),
                       .placeholderText = "Your email",
                       .charSize = 14,
                       .inputType = InputType::Phone,
                       .look = look})
      .setY(bench.metrics.TOTALBARWITHSAFEAREA);
}

void optionsPanel(Workbench& bench) {
  addPhotoPanel(bench, bench).open();
}

void pickerWidget(Workbench& bench) {
  auto& sheet = KWOOptionsPanelPicker::show(
      bench.frame, bench,
      {.rows = {"Deutsch", "Français", "English", "Español", "Italiano", "Português", "Svenska"},
       .pickerIndex = 3,
       .usedForLanguage = true});
  // The sheet is given a single list of rows, so the first value is the one that was picked. The
  // connection is made with the bench as its owner.
  sheet.valueChanged.connect(bench, [&bench](const WheelValues& values) {
    bench.print(std::to_string(values.front().index), values.front().value);
  });
}

void pickerWheel(Workbench& bench) {
  bench.addBackground();
  // Its top is the screen's height less its own, so it ends at the bottom edge: on a screen 1136
  // high it starts at 692.
  bench.add<PickerWheel>({.columns = {{.labels = {"AM", "PM", "other", "more", "and more"}, .startIndex = 4}},
                          .size = {contentWidth, wheelHeight},
                          .look = {.font = FONT1, .fontSize = 44},
                          .at = {0, bench.metrics.H - wheelHeight}});
}

void testKeyboard(Workbench& bench) {
  auto& grid = bench.add<IconSelector>(
      bench.frame,
      {.height = glyphGridHeight, .background = {.tile = "assets/images/SplashScreenPanelTile.png"}});
  // Uses the same constant as the height passed above, which keeps the grid's lower edge on that
  // of the screen.
  grid.setY(bench.metrics.H - glyphGridHeight);
  grid.picked.connect(grid, [&bench](const IconData& icon) {
    // Wrapping the icon in a FieldValue prints it in the JSON form of a field. Printable ASCII is
    // asked for because a glyph itself may not be legible in the output.
    bench.print(toJsonText(FieldValue(icon).json(), JsonCharset::PrintableAscii));
  });
}

void testCellButtons(Workbench& bench) {
  // One id serves three ends: it names the button, picks its picture ("twitter" gives
  // assets/images/twitter.png) and is printed on release. The callback keeps a copy, as the
  // parameter is gone by then.
  const auto button = [&bench](const std::string& id) {
    return CellButton{.id = id,
                      .defaultLook = "assets/images/" + id + ".png",
                      .onRelease = [&bench, id](Point) { bench.print("Released:", id); }};
  };
  CellButton toSocial = button("email");
  // In the default group this button leads to another group instead of printing, so the callback
  // from `button` is taken out again. The text in linkToButtonsGroup has to match a key of
  // buttonGroups below. The "email" button inside "social" is made anew and does print.
  toSocial.onRelease = {};
  toSocial.linkToButtonsGroup = "social";
  // The position is that of the top left corner, so it is derived from a rectangle laid around the
  // centre. With the centre at (320, 568) and a size of 470 by 160 the corner is (85, 488).
  bench
      .add<TableCellButtonsArea>(
          bench.frame,
          {.width = cellButtonsSize.width,
           .rowHeight = cellButtonsSize.height,
           .bgColor = splashRGBColors,
           .buttonGroups = {{"default", {button("facebook"), button("twitter"), toSocial}},
                            {"social", {button("facebook"), button("twitter"), button("email")}}}})
      .setPosition(Rect::centeredOn(bench.metrics.center(), cellButtonsSize).at(anchors::topLeft));
}

// Supplies the behaviour and the place of a button, and leaves its look to the caller. The
// callback refers to the bench, which therefore has to outlive the button.
ButtonOptions printingButton(Workbench& bench, const char* id) {
  return {.onRelease = [&bench] { bench.print("Button pressed"); },
          .completionSound = Sound::Touch,
          .at = bench.metrics.center(),
          .id = id};
}

void testSignUpButton(Workbench& bench) {
  newFlatRoundedCornersButton(bench.frame, bench,
                              {.text = "Sign Up",
                               .fontColor = splashRGBColors,
                               .width = signUpSize.width,
                               .height = signUpSize.height,
                               .radius = signUpRadius,
                               .colors = {colors::white, colors::white.withAlpha(0.5)},
                               .button = printingButton(bench, "signUp")});
}

void testSocialButton(Workbench& bench) {
  // Both buttons get a copy of this callback, so the printed line doesn't tell which of them was
  // pressed. The first sets no colour and keeps the default of its options.
  const auto pressed = [&bench] { bench.print("Button pressed"); };
  bench.add<SocialLoginButton>(bench.frame, {.label = "facebook_login", .onRelease = pressed})
      .setPosition(bench.metrics.center() - socialButtonOffset);
  bench
      .add<SocialLoginButton>(bench.frame,
                              {.label = "google_login", .color = googleRed, .onRelease = pressed})
      .setPosition(bench.metrics.center() + socialButtonOffset);
}

void linktoPicker(Workbench& bench) {
  auto& below = bench.add<Group>(Point{0, TOPNAVBAR});
  // Starts at 0 and not at TOPNAVBAR, since the group already stands that far down. Its height is
  // what remains below the bar: with a screen of 1136 and a bar of 100 it would be 1036. Without
  // the subtraction the clip would reach past the bottom of the screen.
  below.setClip(Rect{0, 0, contentWidth, bench.metrics.H - TOPNAVBAR});
  linkCategoryPicker(
      bench.frame, below, bench.document.getTemplateOptions(), TemplateCategory::Images,
      [&bench](TemplateCategory chosen) { bench.print("Category:", std::string(nameOf(chosen))); });
}

void circularScroller(Workbench& bench) {
  auto& carousel = bench.add<TemplateSelectionWidget>(bench.frame, {.category = TemplateCategory::Lists,
                                                                    .height = bench.metrics.H - TOPNAVBAR,
                                                                    .appColor = splashRGBColors});
  // Goes with the height above, from which the same TOPNAVBAR was taken, so the carousel fills the
  // space from the bar to the bottom edge.
  carousel.setY(TOPNAVBAR);
  carousel.select(nullptr);
}

// No row gives its needs, so they stay at Nothing: no app is made ready, and what these benches
// print isn't shown on the screen. A row's name can differ from its function's, as with
// "TextField_Test", which runs nativeTextField.
constexpr Bench benches[] = {
    {"BlueprintFields", "A scrolling form of eight fields", blueprintFields},
    {"imageCapture", "A picture to take, choose or remove", imageCapture},
    {"TextField_Test", "A native text field", nativeTextField},
    {"testTextField", "A text field in the SMS editor's look", testTextField},
    {"optionsPanel", "The options panel of a photo", optionsPanel},
    {"pickerWidget", "The picker sheet, on languages", pickerWidget},
    {"pickerWheel", "A picker wheel", pickerWheel},
    {"testKeyboard", "The grid of glyphs", testKeyboard},
    {"testCellButtons", "The buttons under a table's row", testCellButtons},
    {"testSignUpButton", "A rounded button", testSignUpButton},
    {"testSocialButton", "The two social-login buttons", testSocialButton},
    {"linktoPicker", "The cards of the template categories", linktoPicker},
    {"circularScroller", "The carousel of the list templates", circularScroller},
};

}  // namespace

// Views the constant table above without copying it; allBenches makes the copies.
std::span<const Bench> inputBenches() {
  return benches;
}

}  // namespace zelvo
