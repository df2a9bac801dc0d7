/*
 * Tests form fields whose value is chosen in a panel: picker cells, pictures and icons, and at the
 * end a whole blueprint form. A tap on the field opens its panel, and a choice, a tap outside or
 * the back key closes it. The form passes the input events on, and the fixture records their
 * phases, so a list of Began and Ended shows how often input started and finished. Closing must
 * also give back the key controller's entry, which several tests check through its depth.
 */
#include <gmock/gmock.h>

#include "document/fakes.h"
#include "engine/shapes.h"
#include "engine/stage.h"
#include "engine/text.h"
#include "frame/key_controller.h"
#include "support/frame_rig.h"
#include "widgets/fields/blueprint_style_input.h"
#include "widgets/fields/icon_field.h"
#include "widgets/fields/image_field.h"
#include "widgets/fields/picker_cell.h"
#include "widgets/fields/text_box.h"
#include "widgets/fields/text_field.h"
#include "widgets/fields/user_input_view.h"

namespace zelvo {
namespace {

using testing::ElementsAre;
using enum InputPhase;

// Lies above the fields, which make() places at 300 or lower, so a tap here closes an open panel.
constexpr Point outside{320, 150};
constexpr Color red{1, 0, 0};

class ChoiceFields : public FrameRig {
 protected:
  ChoiceFields() {
    form.userInput.connect(scope, [this](const FieldEvent& event) { phases.push_back(event.phase); });
  }

  template <class Field>
  Field& make(typename Field::Options options, double y = 300) {
    // The id has to be set before the options are moved into the field. It is what lets the tests
    // find the field as "#field".
    options.field.id = "field";
    auto& field = form.addField(stage.add<Field>(frame, std::move(options)));
    field.setY(y);
    return field;
  }

  ImageField& makeImageField() { return make<ImageField>({.backend = backend}); }

  /// Leaves a red photo in the crop frame.
  void choosePhoto() {
    auto& sheet = stage.add<Rectangle>({.size = {800, 600}, .fill = red});
    const Path file = frame.folders.documents / "photo.png";
    // The picture must be a real file that can be decoded, so the red sheet is rendered and saved,
    // then taken off the stage again.
    ASSERT_TRUE(stage.capture(sheet, sheet.bounds(), 1).savePng(file));
    sheet.remove();
    // Queues the file as the answer to the next request for a photo.
    surroundings.photos.emplace_back(file);
    driver.tap("#field");
    driver.tap("Choose a photo");
    driver.expect("#crop_frame");
  }

  void tapOutside() {
    driver.tap(outside);
    driver.settle();
  }

  void goBack() {
    driver.back();
    driver.settle();
    // A depth above 0 would mean that a closed panel still holds the back key.
    EXPECT_EQ(frame.keyController.depth(), 0u);
  }

  /// The first glyph of the grid.
  Point firstGlyph() { return driver.expect("#icon_grid").at(anchors::topLeft) + Point{45, 45}; }

  FakeImageBackend backend{frame.folders};
  UserInputView& form = stage.add<UserInputView>(frame, {.height = 1280});
  std::vector<InputPhase> phases;
};

TEST_F(ChoiceFields, APickerCellOpensOnItsTextAndReportsTheChoice) {
  // So low on the page that the form has to scroll up while the picker is open and return to 0
  // afterwards.
  auto& cell = make<PickerCell>({.pickerData = {"a", "b", "c", "d", "e"}}, 900);
  driver.tap("#field");
  driver.settle();
  EXPECT_LT(form.getPosition(), 0);
  tapOutside();
  // With no text set, five labels open on the third. Indexes count from 1.
  EXPECT_EQ(cell.value(), (WheelValue{3, "c"})) << "the middle row";
  EXPECT_THAT(phases, ElementsAre(Began, Ended));
  EXPECT_EQ(form.getPosition(), 0);

  // The wheel opens on the last label, so "d" is the row beside it and gives index 4.
  cell.setText("e");
  driver.tap("#field");
  driver.tap("d");
  tapOutside();
  EXPECT_EQ(cell.getText(), "d");
  EXPECT_EQ(cell.value()->index, 4);
}

TEST_F(ChoiceFields, APickerCellAsksItsColumnsWhereToStart) {
  std::optional<int> start = 2;
  auto& cell = make<PickerCell>(
      {.columnData = {
           .columns = {{.labels = {"a", "b"}, .getStartIndex = [&] { return start; }}, {.labels = {"x"}}}}});
  // The first opening starts at 2 as asked. After that start is empty, and the second opening has
  // to keep the "b" already chosen. The column without getStartIndex gives its first label both
  // times.
  for (int opening = 0; opening < 2; ++opening, start.reset()) {
    cell.openPicker();
    tapOutside();
    EXPECT_EQ(cell.values(), (WheelValues{{2, "b"}, {1, "x"}}));
  }
}

TEST_F(ChoiceFields, AnActionReplacesThePickerUntilTheCellIsCleared) {
  auto& cell = make<PickerCell>({});
  // Clearing the cell also drops its action, here while that action is still running. The first
  // tap therefore reports no input, and the second opens the picker.
  cell.setAction([&] { cell.clear(); });
  driver.tap("#field");
  EXPECT_THAT(phases, ElementsAre());
  driver.tap("#field");
  EXPECT_THAT(phases, ElementsAre(Began));
}

TEST_F(ChoiceFields, ACropBecomesATemporaryPictureThatCanBeRemoved) {
  auto& field = makeImageField();
  choosePhoto();
  shot("crop");
  tapOutside();
  ASSERT_FALSE(field.isEmpty());
  EXPECT_TRUE(field.getImage()->isTemp());
  EXPECT_THAT(phases, ElementsAre(Began, Ended));
  shot("cropped");
  const Color shown = colorAt(field.circle().localToContent({20, 20}));
  // Red minus blue is near 1 for the photo and near 0 for any white or grey, so this shows that
  // the crop reached the circle.
  EXPECT_GT(shown.red - shown.blue, 0.9);

  driver.tap("#field");
  driver.expect("Remove picture");
  shot("image_buttons");
  driver.tap("Remove picture");
  driver.settle();
  EXPECT_TRUE(field.isEmpty());
  // Removing the picture is an input of its own, with a second Began and Ended.
  EXPECT_THAT(phases, ElementsAre(Began, Ended, Began, Ended));
}

TEST_F(ChoiceFields, TheBackKeyDropsTheCropAndRestoresThePanel) {
  auto& field = makeImageField();
  choosePhoto();
  goBack();
  // Dropping the crop still ends the input, so Began does not stay open.
  EXPECT_THAT(phases, ElementsAre(Began, Ended));

  driver.tap("#field");
  driver.expect("Take a photo");
  // The panel must come back with its first buttons. Nothing was kept, so there is no picture to
  // remove.
  EXPECT_FALSE(driver.sees("Remove picture"));
  EXPECT_FALSE(driver.sees("#crop_frame"));
  tapOutside();
  EXPECT_TRUE(field.isEmpty());
}

TEST_F(ChoiceFields, ACancelledOrUnreadablePhotoChangesNothing) {
  auto& field = makeImageField();
  driver.tap("#field");
  // No photo is queued, so the request comes back empty. The input goes on: Began has no Ended
  // yet.
  driver.tap("Take a photo");
  driver.settle();
  EXPECT_THAT(phases, ElementsAre(Began));

  const Path file = frame.folders.documents / "letter.jpg";
  // Plain text under a picture's name cannot be decoded. The field has to show a message,
  // dismissed with OK, in place of the crop frame.
  ASSERT_TRUE(writeFile(file, "Dear all"));
  surroundings.photos.emplace_back(file);
  driver.tap("#field");
  driver.tap("Choose a photo");
  driver.tap("OK");
  driver.expectNo("#crop_frame");
  EXPECT_TRUE(field.isEmpty());
}

TEST_F(ChoiceFields, OneTapChoosesAGlyphAndLeavingTheGridKeepsIt) {
  auto& field = make<IconField>({});
  // Built from the same typesetter and fonts as the grid, so an index here matches a place in the
  // grid.
  const IconsList icons(stage.typesetter(), activeFonts());
  driver.tap("#field");
  const Point first = firstGlyph();
  driver.tap(first);
  driver.expectNo("#icon_grid");
  EXPECT_EQ(field.getIcon(), icons[0]);

  driver.tap("#field");
  shot("icon_grid");
  goBack();
  driver.tap("#field");
  tapOutside();
  EXPECT_EQ(field.getIcon(), icons[0]);

  // The further taps of a hasty finger fall on a panel that is closing.
  const Point second = first + Point{91, 0};
  driver.tap("#field");
  driver.settle();
  // The first tap chooses icons[1]. If the closing panel still listened, the last tap would put
  // icons[0] back.
  for (const Point place : {second, second, first}) {
    driver.touchDown(place);
    driver.touchUp(place);
  }
  driver.settle();
  EXPECT_EQ(field.getIcon(), icons[1]);
  // One pair for each of the four openings: a choice, the back key, a tap outside and the hasty
  // taps.
  EXPECT_THAT(phases, ElementsAre(Began, Ended, Began, Ended, Began, Ended, Began, Ended));
}

TEST_F(ChoiceFields, TheIconPanelsButtonsLeadToTheGridOrRemoveTheIcon) {
  auto& field = make<IconField>({});
  driver.tap("#field");
  // The panel is a child of the stage, not of the field. The first dereference gives the owning
  // pointer and the second the node.
  auto& panel = dynamic_cast<IconFieldPanel&>(**std::ranges::find_if(
      stage.children(), [](const auto& node) { return dynamic_cast<IconFieldPanel*>(node.get()); }));
  goBack();
  phases.clear();

  // Opening the panel directly need not report Began: the three openings below leave a single one
  // in the list.
  panel.open();
  driver.tap("#select");
  driver.tap(firstGlyph());
  driver.settle();
  panel.open();
  tapOutside();
  EXPECT_TRUE(field.getIcon());

  panel.open();
  driver.tap("#remove");
  driver.settle();
  EXPECT_FALSE(field.getIcon());
  EXPECT_THAT(phases, ElementsAre(Began, Ended, Ended));
  EXPECT_EQ(frame.keyController.depth(), 0u);
}

TEST_F(ChoiceFields, AnOwnerCanSupplyTheIconItself) {
  int asked = 0;
  auto& field = make<IconField>({.panelListener = [&](IconField&) { ++asked; }});
  // A disabled field must still pass the tap to panelListener.
  field.setEnabled(false);
  driver.tap(field.circle().localToContent({}));
  EXPECT_EQ(asked, 1);
  field.setNavIcon(IconsList(stage.typesetter(), activeFonts())[0]);
  // The owner's listener replaces the panel, so the tap and the supplied icon together make one
  // Began and one Ended.
  EXPECT_THAT(phases, ElementsAre(Began, Ended));
}

TEST_F(ChoiceFields, AFieldThatIsRemovedTakesItsPanelWithIt) {
  // Counted before any field exists. The fields live in the form, so the one extra child of the
  // stage is the open panel.
  const auto nodes = stage.children().size();
  const std::function<void()> makers[] = {[&] { make<PickerCell>({}); }, [&] { makeImageField(); },
                                          [&] { make<IconField>({}); }};
  for (const auto& makeField : makers) {
    makeField();
    driver.tap("#field");
    driver.settle();
    EXPECT_EQ(stage.children().size(), nodes + 1);
    // Removed while its panel is open, the field has to take the panel off the stage and release
    // the back key too.
    form.removeField();
    EXPECT_EQ(stage.children().size(), nodes);
    EXPECT_EQ(frame.keyController.depth(), 0u);
  }
}

class BlueprintForm : public FrameRigOnEachDevice {};

TEST_P(BlueprintForm, TheKeyboardGoesFromRowToRowAndStopsAtAPicker) {
  using namespace blueprintStyleInput;
  auto& form = stage.add<UserInputView>(frame, {.top = 100, .height = frame.metrics.H - 100});
  Group& rows = form.content();
  form.addField(
      newTextField(rows, frame, {.id = "name", .labelText = "Name", .hintText = "Your app's name"}));
  // With submitOnReturnKey, Enter leaves this box instead of starting a new line.
  auto& about = form.addField(
      newTextBox(rows, frame, {.labelText = "Description", .cellHeight = 220, .submitOnReturnKey = true}));
  auto& currency = form.addField(newPickerCell(rows, frame, {.field = {.labelText = "Currency"}}));
  form.addField(newIconField(rows, frame, {.field = {.labelText = "Icon", .cellHeight = 150}})).setY(420);
  about.setY(100);
  // The box starts at 100 and is 220 high, so it ends at 320 and leaves a gap of 20 above this
  // row.
  currency.setY(340);
  currency.setText("EUR");
  shot("form_" + GetParam());

  driver.tap("#name");
  driver.type("Corner Café");
  shot("form_name_" + GetParam());
  // Enter moves the focus to the description, which is why the paste lands there.
  driver.enter();
  driver.paste("Fresh bread, good coffee and the week's menu, all in one small app.");
  EXPECT_TRUE(about.isFocus());
  shot("form_box_" + GetParam());
  // The next row is a picker and takes no typing, so the focus is dropped rather than passed on.
  driver.enter();
  EXPECT_EQ(stage.keyboardFocus(), nullptr);
  shot("form_filled_" + GetParam());
}

// The prefix is left empty, so the device name alone tells the cases apart.
INSTANTIATE_TEST_SUITE_P(, BlueprintForm, everyDevice(), deviceName);

}  // namespace
}  // namespace zelvo
