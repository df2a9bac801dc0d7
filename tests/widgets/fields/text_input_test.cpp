/*
 * Drives single-line fields and multi-line boxes as a user would, with taps, typing, pasting,
 * Return, Back and the clear button, and checks what they keep, draw and report. Most cases get
 * their field from a fixture whose listener records the events, then compare that record with the
 * field or with its native control, which exists while the field is edited. Where position
 * matters, the drawn pixels are measured on a screenshot. Loops that tap a field by its id remove
 * it before the next round, because the fixture gives its fields the same id. A second,
 * parameterised suite repeats the geometry checks of padded native controls for a range of
 * devices.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/shapes.h"
#include "engine/stage.h"
#include "engine/text.h"
#include "frame/key_controller.h"
#include "support/frame_rig.h"
#include "widgets/fields/blueprint_style_input.h"
#include "widgets/fields/text_box.h"
#include "widgets/fields/text_field.h"

namespace zelvo {
namespace {

using testing::ElementsAre;
using enum InputPhase;

// Watched fields write into one shared record, so a test that watches two of them sees their
// events interleaved in the order they fired.
class TextInputs : public FrameRig {
 protected:
  // Overwrites whatever id the caller's options carry, so that "#field" finds the result. A test
  // that needs two fields at once has to add the second itself and pass it to watch().
  template <class Field = TextField>
  Field& make(FieldOptions options) {
    options.id = "field";
    return watch(stage.add<Field>(frame, std::move(options)));
  }

  // Also moves the field to y 200, which the tests that touch raw points such as {300, 240} count
  // on. A caller that wants another place must call setY() after this, not before.
  template <class Field>
  Field& watch(Field& field) {
    field.setY(200);
    field.userInput.connect(scope, [this](const FieldEvent& event) {
      phases.push_back(event.phase);
      value = event.value;
      oldText = event.oldText;
    });
    return field;
  }

  /// The box around the bright pixels of an area, those of the platform's controls included.
  Rect inkIn(const Rect& area) {
    // The platform's own controls are part of the picture because it is taken from the screen
    // through a file, not asked of the stage.
    const Path file = frame.folders.temporary / "screen.png";
    driver.shot(file);
    const Bitmap screen = Bitmap::load(file).value();
    // Stays empty when nothing bright is found, so callers have to check isEmpty() before they
    // trust its edges.
    Rect ink;
    // One sample is taken per unit in each direction, so an edge is known to about a unit.
    // Comparisons of ink therefore need a tolerance of at least 1.
    for (double y = area.top(); y < area.bottom(); ++y) {
      for (double x = area.left(); x < area.right(); ++x) {
        if (screen.pixel(x, y).red > 0.7) ink = ink.united({x, y, 1, 1});
      }
    }
    return ink;
  }

  // Nothing clears this during a test: an ElementsAre on it covers the whole history since the
  // field was made, and an empty one proves that no event fired at all.
  std::vector<InputPhase> phases;
  // Holds the latest event's value, as oldText does its old text; earlier ones are overwritten.
  std::string value;
  std::string oldText;
};

TEST_F(TextInputs, ShowsTheHintUntilThereIsAValue) {
  auto& field = make({.hintText = "Hint", .placeholderText = "First"});
  EXPECT_EQ(field.getPlaceholderText(), "First");
  // An empty value set from code drops the placeholder text "First" as well, and the hint takes
  // its place. Neither this nor the new hint is reported as an edit.
  field.setText("");
  field.setHintText("Other");
  EXPECT_TRUE(field.isEmpty());
  EXPECT_EQ(field.getPlaceholderText(), "Other");
  EXPECT_EQ(field.placeholder().fill(), FieldLook().hintFontColor);
  EXPECT_THAT(phases, ElementsAre());
}

TEST_F(TextInputs, KeepsAndDrawsWhatItsLimitAllows) {
  // The limit counts UTF-8 bytes and does not split a character: in "aéb" with a limit of 2, "a"
  // takes one byte and "é" two more, which makes 3, so "a" is kept. With dots the value stays
  // whole and just the drawing is cut: 2 letters and 3 dots fill the limit of 5, while "abcde"
  // fits exactly and gets none. A secure field draws one bullet per character, so "é" gives one
  // and not two.
  const struct {
    FieldOptions options;
    std::string given, kept, drawn;
  } cases[] = {
      {{.charSize = 5}, "abcdefgh", "abcde", "abcde"},
      {{.charSize = 5}, "  abc  ", "  abc  ", "  abc  "},
      {{.charSize = 2}, "aéb", "a", "a"},
      {{.charSize = 5, .unlimittedChar = true}, "abcdefgh", "abcdefgh", "abcdefgh"},
      {{.charSize = 5, .trimWithDots = true}, "abcdefgh", "abcdefgh", "ab..."},
      {{.charSize = 5, .trimWithDots = true}, "abcde", "abcde", "abcde"},
      {{.charSize = 2, .isSecure = true, .trimWithDots = true}, "aéb", "aéb", "•••"},
  };
  for (const auto& [options, given, kept, drawn] : cases) {
    // These fields pile up at the same spot, which is harmless here because nothing is tapped or
    // measured on the screen.
    auto& field = make(options);
    field.setText(given);
    EXPECT_EQ(field.getText(), kept);
    EXPECT_EQ(field.getPlaceholderText(), drawn);
  }
  // Secure fields mask a placeholder text too, not just a value.
  EXPECT_EQ(make({.placeholderText = "pin", .isSecure = true}).getPlaceholderText(), "•••");
}

TEST_F(TextInputs, TypedAndPastedTextPassTheSameFilters) {
  // Works on a copy and erases byte by byte, so a multi-byte character would go entirely, since
  // none of its bytes lies between '0' and '9'.
  const auto digits = [](std::string text) {
    std::erase_if(text, [](char c) { return c < '0' || c > '9'; });
    return text;
  };
  // Limits apply after the other filters: "1a2b3c4" becomes "1234" and is then cut to "123", where
  // cutting first would leave "12". In the Thai word each code point takes 3 bytes, so 8 of them
  // make 24 and a ninth would pass 25. The hand with its skin tone needs 8 bytes after the "x", 9
  // in all, so it goes whole although the bare hand would have fitted within 6.
  const struct {
    FieldOptions options;
    std::string entered, kept;
  } cases[] = {
      {{.charSize = 4}, "abcdef", "abcd"},
      // Typed a code point at a time, the marks past the limit would take the letter before them.
      {{.charSize = 25}, "ร้านเบเกอรี่", "ร้านเบเก"},
      // But a hand without the skin tone that didn't fit is another emoji.
      {{.charSize = 6}, "x🤝🏻", "x"},
      // What would have joined an emoji that was turned away joins nothing else.
      {{.charSize = 25}, "Flags 🏳️‍⚧️🤝🏻", "Flags 🏳️‍⚧️"},
      {{.charSize = 4}, "abc🏳️‍🌈", "abc"},
      {{.noBlanks = true}, "a b c", "abc"},
      {{.noSpecialCharacters = true}, "@ é.b!", "é.b!"},
      {{.charSize = 3, .validateField = digits}, "1a2b3c4", "123"},
      {{.hintText = "https://", .useHintAsValue = true}, "a.org", "https://a.org"},
  };
  for (const auto& [options, entered, kept] : cases) {
    // Member pointers run the same row through both ways of entry. Typing brings the text in
    // pieces and pasting brings it at once, so a filter that looks at just one insertion could
    // pass one and fail the other.
    for (const auto enter : {&Driver::type, &Driver::paste}) {
      auto& field = make(options);
      driver.tap("#field");
      (driver.*enter)(entered);
      // The listener and the native control have to agree, or the user would see text other than
      // what the form receives.
      EXPECT_EQ(value, kept);
      EXPECT_EQ(field.textField()->text(), kept);
      // The next round taps "#field" again, so this one must be gone by then.
      loop.dispatch([&] { field.remove(); });
    }
  }
}

/// Typed a code point at a time, a cluster that was turned away in part stays away: what would join what was
/// typed of it goes too, while a new cluster that fits after it is taken.
TEST_F(TextInputs, TypedClusterTurnedAwayInPartStaysAway) {
  // In the first row the family takes 25 bytes and the space makes 26. The first person of the
  // second family still fits, at 30, but the joiner after it does not, so that person is taken
  // back and the rest of the cluster is refused. The space and the "x" then fit, which leaves two
  // spaces in a row.
  const struct {
    // For the keycap row with 10: the first keycap is 7 bytes, the space makes 8 and "#" 9, but
    // its 3-byte mark would make 12. With "#" withdrawn, the second space and the "x" fill the
    // limit exactly.
    std::size_t bytes;
    std::string typed, kept;
  } cases[] = {
      {30, "👨‍👩‍👧‍👦 👨‍👩‍👧‍👦 x", "👨‍👩‍👧‍👦  x"},
      {55, "👨‍👩‍👧‍👦 👨‍👩‍👧‍👦 👨‍👩‍👧‍👦 ",
       "👨‍👩‍👧‍👦 👨‍👩‍👧‍👦  "},
      // A keycap whose mark didn't fit goes whole: its digit alone is another character.
      {10, "1️⃣ #️⃣ x", "1️⃣  x"},
      {18, "1️⃣ #️⃣ *️⃣ 2", "1️⃣ #️⃣  2"},
      // A mark past the limit still drops alone.
      {14, "মিষ্টি x", "মিষ্ x"},
  };
  for (const auto& [bytes, typed, kept] : cases) {
    auto& field = make({.charSize = bytes});
    driver.tap("#field");
    driver.type(typed);
    EXPECT_EQ(value, kept) << typed << " " << bytes;
    loop.dispatch([&] { field.remove(); });
  }
}

TEST_F(TextInputs, HasAControlOnlyWhileItIsEdited) {
  auto& field = make({.hintText = "Hint", .dismissKeyboardOnSubmission = true});
  // Code that uses textField() has to expect null whenever the field is not being edited.
  EXPECT_EQ(field.textField(), nullptr);
  driver.tap("#field");
  // Focus alone doesn't hide the hint; the first character does.
  EXPECT_TRUE(field.placeholder().isShown());
  driver.type("a");
  EXPECT_FALSE(field.placeholder().isShown());
  driver.enter();
  EXPECT_EQ(field.textField(), nullptr);
  // With the control gone, the field itself has to draw the value.
  EXPECT_TRUE(driver.sees("a"));
  // The submission is reported before the end of editing, so a listener hears Submitted while the
  // session is still open.
  EXPECT_THAT(phases, ElementsAre(Began, Editing, Submitted, Ended));
}

/// The control of a field that has the keyboard leaves room above and below its line for tall and deep marks;
/// a tap there still reaches the field beneath.
TEST_F(TextInputs, ATapBesideTheLineOfAFieldThatHasTheKeyboardReachesTheFieldThere) {
  const FieldLook tall{.fontSize = 60};
  auto& first = make({.look = tall});
  auto& second = watch(stage.add<TextField>(frame, FieldOptions{.id = "second", .look = tall}));
  // watch() has just put both fields at the same y, so the second is moved to begin exactly where
  // the first one's touch area ends.
  second.setY(first.y() + first.touchArea().height());
  driver.tap("#field");
  ASSERT_TRUE(first.isFocus());
  const Rect below = second.touchArea().contentBounds();
  // Five units below the second field's top edge is close enough for the first one's oversized
  // control to reach over it.
  driver.tap(Point{below.center().x, below.y + 5});
  EXPECT_FALSE(first.isFocus());
  EXPECT_TRUE(second.isFocus());
}

TEST_F(TextInputs, TheClearButtonEmptiesTheFieldAndTheTextMakesWayForIt) {
  auto& field = watch(blueprintStyleInput::newTextField(stage, frame, {.id = "field", .hintText = "Hint"}));
  driver.tap("#field");
  EXPECT_FALSE(driver.sees("Hint"));
  EXPECT_FALSE(driver.sees("#field_clear"));
  // With no value the line runs the full width, to 622. The clear button appears with the text and
  // takes 50 units from the right, which gives 572.
  EXPECT_EQ(field.textField()->bounds().right(), 622);
  driver.type("Cafe");
  EXPECT_EQ(field.textField()->bounds().right(), 572);

  driver.tap("#field_clear");
  // Clearing counts as an edit and not as the end of one: the control is still there afterwards,
  // empty and back at full width.
  EXPECT_EQ(phases.back(), Editing);
  EXPECT_EQ(value, "");
  EXPECT_EQ(oldText, "Cafe");
  EXPECT_EQ(field.textField()->text(), "");
  EXPECT_EQ(field.textField()->bounds().right(), 622);
}

TEST_F(TextInputs, TheBackKeyEndsEditingAndNoHandlerIsLeftBehind) {
  // What the back key does beneath, such as leaving a screen with what was typed, waits for a second press.
  const auto check = [&](TextInput& field) {
    int beneath = 0;
    Scope screen;
    // Puts the test's own handler at the bottom of the stack. The field's goes on top when it is
    // tapped, hence the depth of 2.
    frame.keyController.setBack(screen.restart(), [&] { ++beneath; });
    driver.tap("#field");
    EXPECT_EQ(frame.keyController.depth(), 2u);
    driver.back();
    EXPECT_FALSE(field.isFocus());
    EXPECT_EQ(beneath, 0);
    EXPECT_EQ(frame.keyController.depth(), 1u);
    EXPECT_FALSE(frame.keyController.isInAction());
    // The test's handler has to go before the second half, so that a final depth of 0 shows that
    // the removed field left none of its own.
    screen.end();

    driver.tap("#field");
    field.remove();
    EXPECT_EQ(frame.keyController.depth(), 0u);
    EXPECT_EQ(stage.keyboardFocus(), nullptr);
  };
  check(make({}));
  check(make<TextBox>({}));
}

TEST_F(TextInputs, LosingFocusBlocksTouchesAndAnswersEvenIfTheFieldGoes) {
  auto& field = make({});
  int answers = 0;
  // Without the keyboard there is nothing to wait for, so the answer comes before the call
  // returns.
  field.looseFocus(scope, [&] { ++answers; });
  EXPECT_EQ(answers, 1);

  field.setKeyboardFocus();
  field.looseFocus(scope, [&] { ++answers; });
  // This touch lands on the field itself. If it weren't held off while the keyboard leaves, the
  // field would take focus again.
  driver.touchDown({300, 240});
  driver.touchUp({300, 240});
  EXPECT_FALSE(field.isFocus());
  // The answer belongs to the scope that was passed in and not to the field, so it still comes
  // after the field has gone. The two waits place it between 390 and 410 ms.
  field.remove();
  driver.wait(390ms);
  EXPECT_EQ(answers, 1);
  driver.wait(20ms);
  EXPECT_EQ(answers, 2);
}

TEST_F(TextInputs, ALockedOrDisabledFieldTakesNoKeyboard) {
  auto& field = make({});
  int actions = 0;
  // The action stands in for focus when a locked field is tapped. Asking for the keyboard from
  // code neither runs it nor gives focus, so the count stays at 1.
  field.lock([&] { ++actions; });
  driver.tap("#field");
  field.setKeyboardFocus();
  field.unlock();
  field.setEnabled(false);
  driver.tap(Point{300, 240});
  EXPECT_EQ(actions, 1);
  EXPECT_THAT(phases, ElementsAre());

  field.setEnabled(true);
  driver.tap("#field");
  EXPECT_TRUE(field.isFocus());
}

TEST_F(TextInputs, ReturnBreaksTheLineOfABoxUnlessItSubmits) {
  auto& plain = make<TextBox>({});
  driver.tap("#field");
  driver.type("a");
  driver.enter();
  driver.type("b");
  EXPECT_EQ(plain.getText(), "a\nb");
  // Both boxes answer to "#field", so the plain one goes before the next is made.
  loop.dispatch([&] { plain.remove(); });

  auto& box = make<TextBox>({.submitOnReturnKey = true});
  driver.tap("#field");
  // A box that submits on Return can't hold line breaks, so they are dropped from pasted text as
  // well: "a\nb" arrives as "ab".
  driver.paste("a\nb");
  driver.enter();
  EXPECT_EQ(phases.back(), Submitted);
  EXPECT_EQ(value, "ab");
  EXPECT_EQ(box.textField()->text(), "ab");
}

TEST_F(TextInputs, TheTextDoesNotJumpWhenEditingBeginsOrEnds) {
  const auto check = [&](TextInput& field, const std::string& text) {
    // Only the left end of the text, because the cursor stands at its right.
    field.setText(text);
    Rect cell = field.touchArea().contentBounds();
    // Cuts the area 30 units past the first ink, so that it holds the start of the text and not
    // the cursor behind it.
    cell.width = inkIn(cell).left() + 30;
    // The value was set just to find where the ink begins. Left in place, it would be joined by
    // the pasted text.
    field.clear();
    field.setKeyboardFocus();
    driver.paste(text);
    const Rect pasted = inkIn(cell);
    stage.dismissKeyboard();
    const Rect atRest = inkIn(cell);
    field.setKeyboardFocus();
    // Compares two states with the resting one: text that was just pasted, and the same value when
    // editing is opened again. The second picture is taken before the loop body runs, while the
    // field still has the keyboard.
    for (const Rect& edited : {pasted, inkIn(cell)}) {
      EXPECT_NEAR(edited.left(), atRest.left(), 1) << text;
      EXPECT_NEAR(edited.top(), atRest.top(), 1) << text;
      EXPECT_NEAR(edited.bottom(), atRest.bottom(), 1) << text;
    }
    // Three empty rectangles would agree with each other, so this proves that something was drawn.
    EXPECT_FALSE(atRest.isEmpty());
    loop.dispatch([&] { field.remove(); });
  };
  for (const Align align : {Align::Left, Align::Center, Align::Right}) {
    check(make({.look = FieldLook{.placeholderAlign = align}}), "Hello");
  }
  check(make<TextBox>({}), "Hello\nHello\nHello\nHello");
}

/// A value that runs right to left starts at the right of a field set to the left, as it is typed and once
/// it is drawn, as a box's paragraphs do; one that runs left to right stays at the left.
TEST_F(TextInputs, ARightToLeftValueStartsAtTheRightOfALeftField) {
  const FieldLook look;
  for (const std::string text : {"Cafe", "קפה שחור", "قَهْوَةٌ عَرَبِيَّةٌ", "Cafe קפה"}) {
    auto& field = make({});
    const Rect cell = field.touchArea().contentBounds();
    // The first letter decides the side, so the mixed "Cafe קפה" counts as left to right. Among
    // these samples "C" begins just the Latin ones.
    const bool startsAtTheRight = text.front() != 'C';
    driver.tap("#field");
    driver.type(text);
    const Rect typed = inkIn(cell);
    stage.dismissKeyboard();
    const Rect drawn = inkIn(cell);
    ASSERT_FALSE(typed.isEmpty() || drawn.isEmpty()) << text;
    if (startsAtTheRight) {
      // Qt keeps a few units at the end of the line for its caret and the glyphs' bearings, as it does in a
      // field set to the right.
      EXPECT_NEAR(drawn.right(), cell.right() - look.marginRight, 2) << text;
      EXPECT_NEAR(typed.right(), drawn.right(), 5) << text;
    } else {
      EXPECT_NEAR(drawn.left(), cell.left() + look.marginLeft, 3) << text;
      EXPECT_NEAR(typed.left(), drawn.left(), 1) << text;
    }
    loop.dispatch([&] { field.remove(); });
  }
}

/// A box's text that runs right to left starts at its right margin, as a line's does, and its clear button
/// gives way at the left; one that runs left to right keeps it at the right.
TEST_F(TextInputs, ABoxsRightToLeftTextStartsAtItsRightMarginAndItsClearButtonGivesWay) {
  const FieldLook look{.clearButtonImage = "assets/images/iconCancelBlack.png"};
  for (const std::string text : {"Cafe", "קפה שחור"}) {
    auto& box = make<TextBox>({.cellHeight = 200, .look = look});
    const Rect cell = box.touchArea().contentBounds();
    const bool startsAtTheRight = text != "Cafe";
    driver.tap("#field");
    driver.type(text);
    const Rect typed = inkIn({cell.x, cell.y, cell.width, 60});
    // Read while the box is being edited, then compared with the text as it is drawn after the
    // keyboard has gone.
    const Rect clear = box.clearButton()->contentBounds();
    stage.dismissKeyboard();
    const Rect drawn = inkIn({cell.x, cell.y, cell.width, 60});
    ASSERT_FALSE(typed.isEmpty() || drawn.isEmpty()) << text;
    if (startsAtTheRight) {
      EXPECT_NEAR(drawn.right(), cell.right() - look.marginRight, 2) << text;
      EXPECT_NEAR(typed.right(), drawn.right(), 5) << text;
      EXPECT_LT(clear.right(), drawn.left()) << text;
    } else {
      EXPECT_NEAR(drawn.left(), cell.left() + look.marginLeft, 3) << text;
      EXPECT_NEAR(typed.left(), drawn.left(), 2) << text;
      EXPECT_GT(clear.left(), drawn.right()) << text;
    }
    loop.dispatch([&] { box.remove(); });
  }
}

TEST_F(TextInputs, ALongValueStaysOffTheLabelAndALongHintShrinks) {
  auto& field = watch(blueprintStyleInput::newTextField(stage, frame, {.labelText = "Name"}));
  const Rect label = field.label()->contentBounds();
  // A strip from the left edge to 2 units short of the label, so the label's own ink isn't
  // counted. Ink found here would be value that had run beneath the label and out on its far side.
  const Rect leftOfLabel{0, label.top(), label.left() - 2, label.height - 4};
  // The preset keeps up to 90 bytes, so this is a value of the full length in a very wide letter.
  field.setText(std::string(90, 'W'));
  EXPECT_TRUE(inkIn(leftOfLabel).isEmpty());

  field.clear();
  field.setHintText("Geben Sie bitte Ihren vollständigen Namen ein, danke");
  EXPECT_GT(field.placeholder().contentBounds().left(), label.right());
}

TEST_F(TextInputs, TheBlueprintPresetGivesWayToTheCallersOptions) {
  // No limit is given, so the preset's 90 applies and cuts the 100 letters. The box below passes a
  // charSize of 3, which wins over the preset.
  auto& row = blueprintStyleInput::newTextField(stage, frame, {.labelText = "Name"});
  row.setText(std::string(100, 'a'));
  EXPECT_EQ(row.getText().size(), 90u);
  EXPECT_NEAR(row.placeholder().bounds().bottom(), 52, 0.5);
  EXPECT_DOUBLE_EQ(row.label()->bounds().bottom(), 56);
  EXPECT_EQ(row.line()->bounds(), (Rect{30, 58, 610, 2}));

  auto& box =
      blueprintStyleInput::newTextBox(stage, frame, {.labelText = "About", .cellHeight = 200, .charSize = 3});
  box.setText("abcd");
  EXPECT_EQ(box.getText(), "abc");
  EXPECT_EQ(box.touchArea().height(), 200);
  // The same gap as in the row above, where the label ends at 56 and the line at 60; it has to
  // hold for a cell of another height too.
  EXPECT_DOUBLE_EQ(box.line()->bounds().bottom(), box.label()->bounds().bottom() + 4);
}

TEST_F(TextInputs, TheOptionsMayMakeTheControlAndHearItsEvents) {
  std::vector<std::string> made;
  std::vector<InputPhase> heard;
  const auto options = [&](std::string id) {
    return FieldOptions{
        .id = std::move(id),
        .newNativeTextInput = [&](Group& field, NativeTextOptions control) -> NativeText& {
          // The id is read before the options are moved into the control on the next line.
          made.push_back(fmt::format("{} {}", control.id, control.multiline ? "box" : "line"));
          return field.add<NativeText>(std::move(control));
        },
        // Submissions stop here; the rest go on to the field.
        .inputListener =
            [&](TextInput& field, const NativeTextEvent& event) {
              heard.push_back(event.phase);
              // A listener given in the options stands between the control and the field: what it
              // doesn't hand to handleInput() the field never learns. Without Submitted, the field
              // neither reports it nor reacts, and keeps the keyboard.
              if (event.phase != Submitted) field.handleInput(event);
            }};
  };
  // The box isn't watched, so its Began shows up in what the listener heard but not in phases.
  auto& line = watch(stage.add<TextField>(frame, options("line")));
  auto& box = stage.add<TextBox>(frame, options("box"));
  box.setY(400);

  driver.tap("#line");
  ASSERT_NE(line.textField(), nullptr);
  driver.type("ab");
  driver.enter();
  EXPECT_EQ(line.getText(), "ab");
  EXPECT_TRUE(line.isFocus());
  driver.tap("#box");
  EXPECT_THAT(made, ElementsAre("line line", "box box"));
  // Ended comes from the line and the last Began from the box: the old field finishes before the
  // new one starts.
  EXPECT_THAT(heard, ElementsAre(Began, Editing, Editing, Submitted, Ended, Began));
  EXPECT_THAT(phases, ElementsAre(Began, Editing, Editing, Ended));
}

/// Where the platform's own controls pad their text, as a phone's do.
class PaddedControls : public FrameRig, public testing::WithParamInterface<std::string> {
 protected:
  // Static because it runs while the base class is still being constructed, before this object's
  // own part exists.
  static SystemInfo padded(const std::string& device) {
    SystemInfo info = deviceProfile(device);
    info.padsTextControls = true;
    return info;
  }

  PaddedControls() : FrameRig(padded(GetParam())) {}
};
INSTANTIATE_TEST_SUITE_P(, PaddedControls, everyDevice(), deviceName);

TEST_P(PaddedControls, TheControlIsMovedAndSizedToMakeUpForThePadding) {
  // The padding is in device pixels and the layout in stage units: at 1.5 pixels to a unit, 21
  // pixels would be 14 units.
  const double inset = frame.device.isAndroid ? 21 / stage.devicePixelsPerUnit() : 0;
  for (const Align align : {Align::Left, Align::Right}) {
    FieldLook look;
    look.placeholderAlign = align;
    double fontSize = 0;
    auto& field = stage.add<TextField>(
        frame, {.id = align == Align::Left ? "left" : "right",
                .hintText = "Hint",
                .newNativeTextInput = [&](Group& parent, NativeTextOptions control) -> NativeText& {
                  // Notes the size asked for at the moment the control is made, which happens on
                  // the tap below, in the same round as this variable.
                  fontSize = control.fontSize;
                  return parent.add<NativeText>(std::move(control));
                },
                .look = look});
    field.setY(align == Align::Left ? 100 : 200);
    driver.tap(align == Align::Left ? "#left" : "#right");
    ASSERT_NE(field.textField(), nullptr);
    const Rect text = field.placeholder().contentBounds();
    const Rect control = field.textField()->contentBounds();
    if (align == Align::Left) {
      EXPECT_NEAR(control.left(), text.left() - inset, 1e-6);
    } else {
      EXPECT_NEAR(control.right(), text.right() + inset, 1e-6);
    }
    // The control sits lower by 0.28 of the inset, so 3.92 units for an inset of 14, and exactly
    // level where the inset is 0.
    EXPECT_NEAR(control.center().y, text.center().y + 0.28 * inset, 1e-6);
    // A line is 1.2 times the font size, 33.6 units for 28, and Android gets double that, 67.2.
    EXPECT_NEAR(control.height, 28 * 1.2 * (frame.device.isAndroid ? 2 : 1), 1e-6);
    EXPECT_NEAR(fontSize, frame.device.is_iPad ? 28 * 1.0667 : 28, 1e-6);
  }

  auto& box = stage.add<TextBox>(frame, {.id = "box"});
  box.setY(300);
  driver.tap("#box");
  ASSERT_NE(box.textField(), nullptr);
  // The growth is split evenly, since the centres must still coincide: 15 or 7.5 units on each
  // side.
  const double growth = frame.device.isRetinaDisplay && !frame.device.is_iPad ? 30 : 15;
  const Rect area = box.placeholder().contentBounds();
  const Rect control = box.textField()->contentBounds();
  EXPECT_NEAR(control.width, area.width + growth, 1e-6);
  EXPECT_NEAR(control.height, area.height + growth, 1e-6);
  EXPECT_NEAR(control.center().x, area.center().x, 1e-6);
  EXPECT_NEAR(control.center().y, area.center().y, 1e-6);
}

}  // namespace
}  // namespace zelvo
