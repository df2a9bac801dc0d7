#include "screens/templates/lists/record_form.h"

#include <algorithm>

#include "account/account.h"
#include "base/text.h"
#include "document/manifest_controller.h"
#include "document/template_entry.h"
#include "engine/shapes.h"
#include "frame/frame.h"
#include "frame/translations.h"
#include "screens/editor/category_picker.h"
#include "widgets/fields/icon_field.h"
#include "widgets/fields/image_field.h"
#include "widgets/fields/list_style_input.h"
#include "widgets/fields/picker_cell.h"
#include "widgets/fields/text_box.h"
#include "widgets/fields/text_field.h"

namespace zelvo {
namespace {

InputType keyboardFor(WidgetParameters::InputType type) {
  switch (type) {
    case WidgetParameters::InputType::Default: break;
    case WidgetParameters::InputType::Phone: return InputType::Phone;
    case WidgetParameters::InputType::Email: return InputType::Email;
    case WidgetParameters::InputType::Url: return InputType::Url;
  }
  return InputType::Default;
}

}  // namespace

RecordForm::RecordForm(Account& account, const Options& options)
    : UserInputView(account.frame, {.left = options.frame.x,
                                    .top = options.frame.y,
                                    .width = options.frame.width + ListStyleInput::overhang,
                                    .height = options.frame.height,
                                    .verticalScrollDisabled = !options.entry.scrollEnabled,
                                    .fieldReposition = false}),
      account_(account),
      rules_(options.entry.formFields()),
      record_(account.manifestController.getRecord()) {
  double top = 0;
  for (const FieldRule& rule : rules_) {
    InputField& field = addField(makeField(rule, options.frame.width));
    field.setY(top);
    top += field.touchArea().height();
    fill(field, rule);
  }
  userInput.connect(*this, [this](const FieldEvent& event) { store(event); });
}

void RecordForm::keepAbove(const InputField& field, double y) {
  const double bottom = localToContent({0, field.y() + field.touchArea().height()}).y;
  if (bottom + getPosition() > y || getPosition() < 0) {
    scrollToPosition(-std::clamp(bottom - y, 0.0, field.y()));
  }
}

InputField& RecordForm::makeField(const FieldRule& rule, double width) {
  const WidgetParameters& widget = *rule.widgetParameters;
  FieldOptions options{.id = std::string(keyOf(rule.key)),
                       .labelText = widget.labelText.in(account_.locale),
                       .hintText = widget.hintText.in(account_.locale),
                       .cellWidth = width,
                       .charSize = widget.charSize,
                       .unlimittedChar = widget.unlimittedChar,
                       .inputType = keyboardFor(widget.inputType),
                       .submitOnReturnKey = widget.submitOnReturnKey};
  const ListStyleInput style(account_.frame, content());
  using enum WidgetParameters::Kind;
  switch (widget.kind) {
    case TextField: return style.newTextField(std::move(options));
    case TextBox: return style.newTextBox(std::move(options));
    case ImageField: return style.newImageField(std::move(options), account_.images, rule.imageStyle);
    case IconField:
      return style.newIconField(std::move(options),
                                readableOnWhite(account_.manifestController.getManifest().appColor()));
    case PickerCell: break;
  }
  return rule.picker ? makePickerCell(*rule.picker, std::move(options)) : makeLinkToCell(std::move(options));
}

PickerCell& RecordForm::makePickerCell(const PickerRule& picker, FieldOptions options) {
  const auto row = [record = record_](FieldKey field) { return record->getAttribute(field); };
  return ListStyleInput(account_.frame, content())
      .newPickerCell({.field = std::move(options), .columnData = picker.columnData(account_.locale, row)});
}

PickerCell& RecordForm::makeLinkToCell(FieldOptions options) {
  const auto offered = account_.manifestController.getTemplateOptions();
  PickerCell& cell = ListStyleInput(account_.frame, content())
                         .newPickerCell(KSCategoryPicker(account_.frame, offered, std::move(options)));
  // Even no text brings the chevron, which says that the cell leads somewhere.
  const auto linked = account_.manifestController.getLink()->templateId();
  cell.setText(linked ? account_.frame.translations.getTemplateTranslation(*linked).title : "");
  cell.setAction([this] { linkToReleased.emit(); });
  return cell;
}

void RecordForm::fill(InputField& field, const FieldRule& rule) {
  const FieldValue value = record_->getAttribute(rule.key);
  if (auto* picture = dynamic_cast<ImageField*>(&field)) {
    if (const auto image = record_->getImage()) picture->setImage(*image);
    followUpload(*picture);
  } else if (auto* icon = dynamic_cast<IconField*>(&field)) {
    icon->setIcon(value.asIcon());
  } else if (value) {
    const DocumentLocale& locale = account_.locale;
    field.setText(rule.picker ? rule.picker->createLabel(value, locale) : value.text(locale.decimalSign()));
  }
  opened_[rule.key] = value;
}

void RecordForm::store(const FieldEvent& event) {
  if (event.phase != InputPhase::Editing && event.phase != InputPhase::Ended) return;
  const FieldRule& rule = *findRule(rules_, *fieldWithKey(event.id));
  if (event.phase == InputPhase::Editing) {
    record_->putAttribute(
        rule.key, FieldValue::fromTyped(trim(event.value), opened_[rule.key], account_.locale.decimalSign()));
  } else if (auto* cell = event.from<PickerCell>()) {
    const PickerRule::Choice choice = rule.picker->saveData(cell->values(), account_.locale);
    cell->setText(choice.label);
    record_->putAttribute(rule.key, choice.value);
  } else if (auto* picture = event.from<ImageField>()) {
    record_->setImage(account_.images, picture->getImage());
    followUpload(*picture);
  } else if (auto* icon = event.from<IconField>()) {
    record_->putAttribute(rule.key, icon->getIcon());
  } else {
    return;
  }
  stored.emit();
}

// A picture whose upload fails drops out of the record, and the field must not go on showing it.
void RecordForm::followUpload(ImageField& field) {
  const auto image = record_->getImage();
  if (!image) return field.clear();
  image->onUploadFailed(field, [this, &field] { followUpload(field); });
}

}  // namespace zelvo
