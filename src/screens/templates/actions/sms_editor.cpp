/*
 * Imitates a new message, with a number field and a contacts button in a band at the top and a
 * picture of the message bar at the foot. followFocus ties them together: it moves the bar with
 * the keyboard and offers the contacts only while the field is empty and without focus. It runs
 * when the field's input begins or ends and after a contact is picked. Storing the number is left
 * to the base class.
 */
#include "screens/templates/actions/sms_editor.h"

#include "engine/image.h"
#include "engine/shapes.h"
#include "engine/transition.h"
#include "frame/frame.h"
#include "frame/translations.h"
#include "frame/tutorial.h"
#include "widgets/buttons/address_book_picker.h"
#include "widgets/fields/text_field.h"
#include "widgets/fields/user_input_view.h"

namespace zelvo {
namespace {

constexpr Size bandSize{contentWidth, 88};
constexpr Color bandColor = Color::grey255(248);
constexpr Size edgeSize{contentWidth, 2};
constexpr Color edgeColor = Color::grey255(236);
constexpr double labelSize = 32;
constexpr double numberSize = 36;
constexpr std::size_t longestNumber = 14;
constexpr Point contactsAt{contentWidth - 45, 45};

constexpr Size messageBarSize{contentWidth, 84};
/// How much of the height that is allowed for the keyboard the keys leave free.
constexpr double keyboardSlack = 182;
constexpr Duration liftTime = 400ms;

}  // namespace

SmsEditor::SmsEditor(const EditorContext& context) : FormEditor(context) {
  Group& page = form().content();
  page.add<Rectangle>({.size = bandSize, .anchor = anchors::topLeft, .fill = bandColor});
  page.add<Rectangle>({.size = edgeSize, .anchor = anchors::topLeft, .fill = edgeColor});

  FieldLook look = messageLook(numberSize);
  look.labelFontSize = labelSize;
  look.lineMarginLeft = 0;
  number_ = &form().addField(page.add<TextField>(
      frame(), {.id = "number",
                .labelText = frame().translations.join("label_colon", frame().trans("To")),
                .charSize = longestNumber,
                .inputType = InputType::Phone,
                .dismissKeyboardOnSubmission = true,
                .look = look}));
  // followFocus uses contacts_ and messageBar_, which are set further down, so nothing in this
  // constructor may give the field focus before they are.
  number_->userInput.connect(*this, [this](const FieldEvent& event) {
    if (event.phase != InputPhase::Editing) followFocus();
  });

  contacts_ = &page.add<AddressBookPicker>(frame(), {.use = ContactUse::Sms, .at = contactsAt});
  contacts_->picked.connect(*this, [this](const ContactPick& pick) {
    store(FieldKey::Number, pick.number.value_or(""));
    // The order counts: the field must show the stored number before followFocus looks at whether
    // it is empty.
    fillFields();
    followFocus();
  });

  messageBar_ = &UILayer().add<Image>({.file = "assets/images/SMSbar.png",
                                       .size = messageBarSize,
                                       .at = {0, sceneHeight()},
                                       .anchor = anchors::bottomLeft});
}

void SmsEditor::enterScene(const SceneTransition& transition) {
  FormEditor::enterScene(transition);
  // Either the tutorial gets this as its callback, or it is called right here. Above level 0 the
  // tutorial isn't even asked, because || stops at its first true operand.
  const auto takeKeyboard = [this] { number_->setKeyboardFocus(); };
  // The platform's control would stand over a coach mark.
  if (level() > 0 || !frame().tutorial.playTutorial(*this, "NewSMS", takeKeyboard)) takeKeyboard();
}

void SmsEditor::followFocus() {
  // With a keyboard height of 432 the bar rises by 432 - 182 = 250. Without focus the lift is 0,
  // which brings it back to the scene's bottom.
  const double lift = number_->isFocus() ? frame().device.keyboardHeight - keyboardSlack : 0;
  // The focus can change again within 400 ms; the earlier move is dropped so that two don't pull
  // the bar to different heights.
  messageBar_->cancelTransitions();
  animate(*messageBar_, {.y = sceneHeight() - lift, .time = liftTime});
  contacts_->setVisible(!number_->isFocus() && number_->isEmpty());
}

}  // namespace zelvo
