#include "widgets/fields/user_input_view.h"

#include <gmock/gmock.h>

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
  void makeForm(UserInputViewOptions options = {}) {
    form = &stage.add<UserInputView>(frame, std::move(options));
  }

  template <class Field = TextField>
  Field& addField(const std::string& id, double y, double height = 90) {
    auto& field = form->addField(stage.add<Field>(frame, {.id = id, .hintText = id, .cellHeight = height}));
    field.setY(y);
    return field;
  }

  double settledPosition() {
    driver.settle();
    return form->getPosition();
  }

  UserInputView* form = nullptr;
};

TEST_F(FormView, SubmittingPassesTheKeyboardOnWhileTheNextFieldCanTakeIt) {
  makeForm();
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
  EXPECT_EQ(frame.keyController.depth(), 1u);
  driver.type("b");
  driver.enter();
  EXPECT_FALSE(form->isKeyboardFocus());
  EXPECT_THAT(edits, testing::ElementsAre("first=a", "second=b"));

  driver.tap("#last");
  driver.enter();
  EXPECT_EQ(stage.keyboardFocus(), nullptr);
}

TEST_F(FormView, ScrollsAFieldJustAboveTheKeyboardAndBackAgain) {
  makeForm({.height = 1280, .scrollTop = 120});
  addField("high", 200);
  addField("low", keyboardTop + 10);
  addField("lower", keyboardTop + 110);
  addField<TextBox>("tall", 300, 900).toBack();

  driver.tap("#high");
  EXPECT_EQ(settledPosition(), 0);
  driver.enter();
  EXPECT_EQ(settledPosition(), -100);
  driver.enter();
  EXPECT_EQ(settledPosition(), -200);
  driver.enter();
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
  const auto nodes = stage.children().size();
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
  EXPECT_EQ(settledPosition(), 0);
  driver.enter();
  EXPECT_EQ(stage.keyboardFocus(), nullptr);
  form->remove();

  makeForm({.noScrollView = true, .ownerHandlesInput = true});
  auto& own = addField("own", 0);
  driver.tap("#own");
  driver.enter();
  EXPECT_TRUE(own.isFocus());
}

TEST_F(FormView, RemovingFieldsKeepsTheFocusOrScrollsBack) {
  makeForm();
  addField("first", 0);
  auto& low = addField("low", 850);
  driver.tap("#low");
  form->removeField(1);
  EXPECT_EQ(form->getField(1), &low);
  EXPECT_EQ(form->getField(), &low);
  EXPECT_LT(settledPosition(), 0);

  form->removeAllFields();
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
    const Weak<UserInputView> view = *form;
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
  form->hideKeyboard(scope, [&] { ++answers; });
  EXPECT_EQ(answers, 1);
  driver.wait(400ms);
  EXPECT_EQ(answers, 2);
}

TEST_F(FormView, FieldsSlideInOneAfterAnotherEvenWhenAskedTwice) {
  makeForm();
  auto& first = addField("first", 0);
  auto& second = addField("second", 100);
  form->animateFieldsIn();
  driver.wait(100ms);
  form->animateFieldsIn();
  EXPECT_EQ(first.x(), 640);
  driver.wait(320ms);
  EXPECT_EQ(first.x(), 0);
  EXPECT_GT(second.x(), 0);
  driver.wait(64ms);
  EXPECT_EQ(second.x(), 0);
}

}  // namespace
}  // namespace zelvo
