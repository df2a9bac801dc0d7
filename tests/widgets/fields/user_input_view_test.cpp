/*
 * Drives a scrolling form of text fields and checks how it passes the keyboard along, scrolls a
 * field clear of it, and answers requests to put it away. A test makes the form first, then adds
 * its fields in the order the keyboard will visit them, and acts through the driver. Positions are
 * read after the motion has settled, while the timed tests step through fades and slides by the
 * millisecond. One pointer in the fixture stands for the current form, so a test that needs
 * another removes the old one and makes it anew.
 */
#include "widgets/fields/user_input_view.h"

#include <tuple>

#include <gmock/gmock.h>

#include "engine/image.h"
#include "engine/shapes.h"
#include "engine/stage.h"
#include "frame/key_controller.h"
#include "support/frame_rig.h"
#include "widgets/fields/text_box.h"
#include "widgets/fields/text_field.h"

namespace zelvo {
namespace {

/// Of the rig's phone, which is 1280 high.
constexpr double keyboardTop = 812;

class FormView : public FrameRig {
 protected:
  // Just repoints the fixture at the new form. The former one stays on the stage unless the test
  // has removed it.
  void makeForm(UserInputViewOptions options = {}) {
    form = &stage.add<UserInputView>(frame, std::move(options));
  }

  // The id serves as the hint too. With the default height, a field at y ends at y + 90, which is
  // the figure behind the scroll positions expected below.
  template <class Field = TextField>
  Field& addField(const std::string& id, double y, double height = 90) {
    auto& field = form->addField(stage.add<Field>(frame, {.id = id, .hintText = id, .cellHeight = height}));
    field.setY(y);
    return field;
  }

  // Scrolling is animated, so the position is read once it has come to rest.
  double settledPosition() {
    driver.settle();
    return form->getPosition();
  }

  // Null until makeForm(), and not to be used after the form is removed until makeForm() sets it
  // again.
  UserInputView* form = nullptr;
};

TEST_F(FormView, SubmittingPassesTheKeyboardOnWhileTheNextFieldCanTakeIt) {
  makeForm();
  // Although this field would put the keyboard away on submission, the form hands it to the next
  // one.
  form->addField(stage.add<TextField>(frame, {.id = "first", .dismissKeyboardOnSubmission = true}));
  auto& second = addField("second", 100);
  addField("locked", 200).lock();
  addField("last", 300);
  std::vector<std::string> edits;
  form->userInput.connect(scope, [&](const FieldEvent& event) {
    if (event.phase == InputPhase::Editing) edits.push_back(event.id + "=" + event.value);
  });

  driver.tap("#first");
  driver.type("a");
  driver.enter();
  EXPECT_EQ(form->getField(), &second);
  // One back handler and not two: the first field's went when the second took over.
  EXPECT_EQ(frame.keyController.depth(), 1u);
  driver.type("b");
  // The next field is locked. The form doesn't skip it to reach "last" but lets the keyboard go.
  driver.enter();
  EXPECT_FALSE(form->isKeyboardFocus());
  EXPECT_THAT(edits, testing::ElementsAre("first=a", "second=b"));

  driver.tap("#last");
  driver.enter();
  EXPECT_EQ(stage.keyboardFocus(), nullptr);
}

/// On a computer's keyboard Tab is the next key, and Shift+Tab goes back over the fields that take text.
TEST_F(FormView, TabMovesOnAndShiftTabBack) {
  makeForm();
  auto& first = addField("first", 0);
  auto& middle = addField("middle", 100);
  middle.lock();
  auto& last = addField("last", 200);
  driver.tap("#first");
  driver.press(RemoteControl::Key::Tab);
  EXPECT_FALSE(form->isKeyboardFocus()) << "the next field is locked";

  driver.tap("#last");
  // Going back treats a locked neighbour differently from going on: the focus stays where it is
  // instead of being dropped.
  driver.press(RemoteControl::Key::ShiftTab);
  EXPECT_EQ(form->getField(), &last) << "the field before is locked";
  middle.unlock();
  driver.press(RemoteControl::Key::ShiftTab);
  EXPECT_EQ(form->getField(), &middle);
  driver.press(RemoteControl::Key::ShiftTab);
  EXPECT_EQ(form->getField(), &first);
  driver.press(RemoteControl::Key::ShiftTab);
  EXPECT_EQ(form->getField(), &first) << "nothing stands before the first";
  driver.type("a");
  driver.press(RemoteControl::Key::Tab);
  EXPECT_EQ(form->getField(), &middle);
  // Tab moved the focus without leaving a character in the value.
  EXPECT_EQ(first.getText(), "a");
}

TEST_F(FormView, ScrollsAFieldJustAboveTheKeyboardAndBackAgain) {
  makeForm({.height = 1280, .scrollTop = 120});
  addField("high", 200);
  addField("low", keyboardTop + 10);
  addField("lower", keyboardTop + 110);
  // Reaches from 300 to 1200 and so overlaps the two fields before it, hence toBack(). It is still
  // the last to get the keyboard.
  addField<TextBox>("tall", 300, 900).toBack();

  driver.tap("#high");
  EXPECT_EQ(settledPosition(), 0);
  driver.enter();
  // The field ends at 822 + 90 = 912, which is 100 below the keyboard's top at 812. The next one
  // ends at 1012 and so needs 200.
  EXPECT_EQ(settledPosition(), -100);
  driver.enter();
  EXPECT_EQ(settledPosition(), -200);
  driver.enter();
  // Showing its bottom at 1200 would take -388 and push its top out of view. The top, at 300,
  // stops at the 120 of scrollTop instead, which gives -180.
  EXPECT_EQ(settledPosition(), -180) << "the tall field's top stops at the band";
  form->dismissKeyboard();
  EXPECT_EQ(settledPosition(), 0);
}

TEST_F(FormView, ADragFromAFieldScrollsAndTheNextEditAllowsForIt) {
  makeForm({.scrollHeight = 2000});
  auto& first = addField("first", 600);
  auto& low = addField("low", 1100);
  driver.drag("#first", Point{320, 300}, 3s);
  EXPECT_LT(settledPosition(), -200);
  EXPECT_FALSE(first.isFocus());

  driver.tap("#low");
  driver.settle();
  // The field ends at 1190 in the content, so the form has to rest at -378 wherever the drag left
  // it. Adding a full scroll to the dragged offset would overshoot.
  EXPECT_NEAR(low.contentBounds().bottom(), keyboardTop, 0.01);
}

TEST_F(FormView, AFieldThatIsScrolledOutOfViewGivesUpTheKeyboard) {
  makeForm({.top = 200, .scrollHeight = 3000});
  auto& field = addField("field", 0);
  driver.tap("#field");
  driver.scroll(Point{320, 700}, -5);
  driver.settle();
  EXPECT_FALSE(field.isFocus());
}

TEST_F(FormView, ATouchOutsideTheFieldsPutsTheKeyboardAway) {
  makeForm({.top = 200, .height = 400, .scrollTop = 120, .dismissKeyboardOnTopHit = true});
  auto& field = addField("field", 0);
  // Counted before the keyboard first comes up, so that whatever the form adds to catch touches
  // above itself must be gone again after every round.
  const auto nodes = stage.children().size();
  // The form covers 200 to 600: 60 lies above it, 500 inside it but under the field, and 900 below
  // it.
  for (const double y : {60, 500, 900}) {
    driver.tap("#field");
    driver.tap(Point{320, y});
    EXPECT_FALSE(field.isFocus()) << y;
    EXPECT_EQ(stage.children().size(), nodes) << "the top strip is gone";
  }
}

TEST_F(FormView, OptionsTurnTheScrollingAndThePassingOnOff) {
  makeForm({.fieldReposition = false, .focusNextOnSubmit = false});
  addField("low", 850);
  addField("next", 0);
  driver.tap("#low");
  // The field spans 850 to 940, wholly beneath the keyboard's top, and still nothing moves.
  EXPECT_EQ(settledPosition(), 0);
  driver.enter();
  EXPECT_EQ(stage.keyboardFocus(), nullptr);
  form->remove();

  makeForm({.noScrollView = true, .ownerHandlesInput = true});
  auto& own = addField("own", 0);
  driver.tap("#own");
  driver.enter();
  // When the owner handles the input, Return leaves the focus as it was; the form does nothing by
  // itself.
  EXPECT_TRUE(own.isFocus());
}

TEST_F(FormView, RemovingFieldsKeepsTheFocusOrScrollsBack) {
  makeForm();
  addField("first", 0);
  auto& low = addField("low", 850);
  driver.tap("#low");
  // Fields are numbered from 1, so this takes out "first". "low" moves up to number 1 and keeps
  // both the keyboard and the scrolled position.
  form->removeField(1);
  EXPECT_EQ(form->getField(1), &low);
  EXPECT_EQ(form->getField(), &low);
  EXPECT_LT(settledPosition(), 0);

  form->removeAllFields();
  // With no fields left this has to be harmless.
  form->removeField();
  EXPECT_EQ(form->getField(), nullptr);
  EXPECT_EQ(settledPosition(), 0);
}

TEST_F(FormView, AListenerMayRemoveTheFormInAnyPhase) {
  for (const auto phase :
       {InputPhase::Began, InputPhase::Editing, InputPhase::Submitted, InputPhase::Ended}) {
    makeForm();
    addField("first", 0);
    addField("second", 100);
    // The form may be gone after any step, and the fixture's pointer wouldn't show it, so this is
    // what the steps below ask before they go on.
    const Weak<UserInputView> view = *form;
    // The form is removed from inside its own signal, so the code that sends the event must cope
    // with the form vanishing before the call returns.
    form->userInput.connect(scope, [&](const FieldEvent& event) {
      if (event.phase == phase) form->remove();
    });
    driver.tap("#first");
    if (view) driver.type("a");
    if (view) driver.enter();
    EXPECT_FALSE(view);
    EXPECT_EQ(frame.keyController.depth(), 0u);
  }
}

TEST_F(FormView, HideKeyboardWaitsOnlyForAKeyboardThatIsUp) {
  makeForm();
  addField("field", 0);
  int answers = 0;
  form->hideKeyboard(scope, [&] { ++answers; });
  driver.tap("#field");
  // With the keyboard up the answer is held back, so the count of 1 comes from the earlier call,
  // which was answered at once.
  form->hideKeyboard(scope, [&] { ++answers; });
  EXPECT_EQ(answers, 1);
  driver.wait(400ms);
  EXPECT_EQ(answers, 2);
}

TEST_F(FormView, TheScrolledContentHasTheSizeGivenOrElseTheFormsOwn) {
  for (const auto& [options, size, end] :
       {std::tuple{UserInputViewOptions{.height = 400}, Size{640, 400}, 0.0},
        {UserInputViewOptions{.height = 400, .scrollWidth = 900, .scrollHeight = 1000}, Size{900, 1000},
         -600.0}}) {
    makeForm(options);
    addField("field", 0);
    EXPECT_EQ(form->content().localBounds().size(), size);
    // Far more than there is to scroll, so the form stops at its end: 1000 of content in a height
    // of 400 leaves -600, and equal heights leave 0.
    driver.scroll(Point{320, 200}, -50);
    EXPECT_EQ(settledPosition(), end);
    form->remove();
  }
}

TEST_F(FormView, ABlueprintFormFadesItsFieldsShadowsBeforeGoingForward) {
  makeForm({.height = 400, .style = FormStyle::Blueprint});
  const FieldLook shadowed{.backgroundImage = "assets/images/gradientShadow.png"};
  auto& field = form->addField(stage.add<TextField>(frame, {.id = "field", .look = shadowed}));
  auto& shadow = *field.background();
  int touches = 0;
  auto& beneath = stage.add<Rectangle>({.size = {640, 200}, .at = {320, 900}});
  // Counts the beginnings of touches alone, and returns true for every phase, since the raised
  // count is not zero.
  beneath.touched.connect(
      scope, [&](const TouchEvent& touch) { return touch.phase != TouchPhase::Began || ++touches; });
  int answers = 0;
  const auto answer = [&] { ++answers; };

  // Nothing is waited for going back, or with no blueprint.
  form->hideKeyboard(scope, answer, UserInputView::Direction::Back);
  EXPECT_EQ(answers, 1);
  EXPECT_EQ(shadow.alpha(), 1);

  form->hideKeyboard(scope, answer, UserInputView::Direction::Forward);
  EXPECT_EQ(answers, 1);
  driver.touchDown({320, 900});
  driver.touchUp({320, 900});
  EXPECT_EQ(touches, 0) << "touches are kept off while the shadows fade";
  form->hideKeyboard(scope, answer, UserInputView::Direction::Forward);
  EXPECT_EQ(answers, 2) << "a second request is answered at once";
  // The two waits pin the fade to 100 ms: at 90 the first request is still open, at 100 it is
  // answered.
  driver.wait(90ms);
  EXPECT_EQ(answers, 2);
  driver.wait(10ms);
  EXPECT_EQ(answers, 3);
  EXPECT_EQ(shadow.alpha(), 0);
  driver.tap(Point{320, 900});
  EXPECT_EQ(touches, 1);

  form->showBlueprintShadows();
  driver.wait(100ms);
  EXPECT_EQ(shadow.alpha(), 1);
  // With the keyboard up, it is the field that answers, once the keyboard has gone.
  driver.tap("#field");
  form->hideKeyboard(scope, answer, UserInputView::Direction::Forward);
  driver.wait(100ms);
  EXPECT_EQ(shadow.alpha(), 0);
  EXPECT_EQ(answers, 3);
  driver.wait(300ms);
  // The shadows are gone after 100 ms, but the answer waits for the keyboard, 400 ms in all.
  EXPECT_EQ(answers, 4);

  form->showBlueprintShadows();
  // Hiding takes effect at once, even over the fade-in that was started just before.
  form->hideBlueprintShadows();
  EXPECT_EQ(shadow.alpha(), 0);
  form->fadeBlueprintShadows(scope, answer);
  driver.wait(100ms);
  EXPECT_EQ(answers, 5);
}

TEST_F(FormView, AFormOfTheDefaultStyleLeavesTheShadowsAlone) {
  makeForm();
  auto& field = form->addField(stage.add<TextField>(
      frame, {.id = "field", .look = FieldLook{.backgroundImage = "assets/images/gradientShadow.png"}}));
  int answers = 0;
  form->hideKeyboard(
      scope, [&] { ++answers; }, UserInputView::Direction::Forward);
  form->fadeBlueprintShadows(scope, [&] { ++answers; });
  form->hideBlueprintShadows();
  EXPECT_EQ(answers, 2);
  // Gives any fade that had wrongly begun the time to show in the alpha.
  driver.settle();
  EXPECT_EQ(field.background()->alpha(), 1);
}

TEST_F(FormView, FieldsSlideInOneAfterAnotherEvenWhenAskedTwice) {
  makeForm();
  auto& first = addField("first", 0);
  auto& second = addField("second", 100);
  form->animateFieldsIn();
  driver.wait(100ms);
  // Starts the slide over: the first field is back at 640, the full width of the stage, and not
  // part of the way in.
  form->animateFieldsIn();
  EXPECT_EQ(first.x(), 640);
  driver.wait(320ms);
  EXPECT_EQ(first.x(), 0);
  EXPECT_GT(second.x(), 0);
  // The second field arrives within 64 ms of the first, so 384 ms after the restart both are in
  // place.
  driver.wait(64ms);
  EXPECT_EQ(second.x(), 0);
}

}  // namespace
}  // namespace zelvo
