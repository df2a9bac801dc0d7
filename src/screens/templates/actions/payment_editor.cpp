/*
 * Fills a form with the account, product, price, currency and description, stacked in the order in
 * which the constructor adds them. Typed texts are stored by the base class, while the currency
 * cell has its own handler for the picked value. On entry a content without a currency gets the
 * default one before the fields are filled.
 */
#include "screens/templates/actions/payment_editor.h"

#include "base/validators.h"
#include "document/template_data.h"
#include "engine/image.h"
#include "frame/frame.h"
#include "frame/layout.h"
#include "screens/templates/actions/list_of_currencies.h"
#include "widgets/fields/blueprint_style_input.h"
#include "widgets/fields/picker_cell.h"
#include "widgets/fields/text_field.h"
#include "widgets/fields/user_input_view.h"

namespace zelvo {
namespace {

constexpr double firstFieldY = 43;
constexpr double fieldStep = 103;
constexpr std::size_t titleLength = 20;
constexpr std::size_t priceLength = 12;
constexpr std::size_t descriptionLength = 26;

using namespace listOfCurrencies;

}  // namespace

PaymentEditor::PaymentEditor(const EditorContext& context) : FormEditor(context) {
  newBlueprintBG(UILayer()).toBack();
  // The id, not the label, decides where a text is stored: what is typed beside "account" goes
  // under the key named "to".
  addTextField("account", {.id = "to", .hintText = frame().trans("email"), .inputType = InputType::Email});
  addTextField("Product", {.id = "title", .hintText = frame().trans("Name"), .charSize = titleLength});
  addTextField("Price", {.id = "price",
                         .hintText = frame().trans("0.00"),
                         .charSize = priceLength,
                         .validateField = validators::numberWithDotAndComma});
  addCurrencyCell();
  addTextField("Description", {.id = "description", .charSize = descriptionLength});
}

void PaymentEditor::append(InputField& field) {
  // The count is read before the field joins the form, so the first one lands at 43, the second at
  // 43 + 103 = 146 and the fifth at 455.
  field.setY(firstFieldY + form().fieldCount() * fieldStep);
  form().addField(field);
}

void PaymentEditor::addTextField(const std::string& label, FieldOptions options) {
  options.labelText = frame().trans(label);
  append(blueprintStyleInput::newTextField(*this, frame(), std::move(options)));
}

void PaymentEditor::addCurrencyCell() {
  auto& cell = blueprintStyleInput::newPickerCell(
      *this, frame(),
      {.field = {.id = "currency", .labelText = frame().trans("Currency"), .hintText = defaultCurrency},
       .pickerData = {currencies.begin(), currencies.end()},
       .pickerIndex = defaultIndex,
       .pickerAlign = WheelColumn::Align::Center});
  cell.userInput.connect(*this, [this, &cell](const FieldEvent& event) {
    // A picker that ends without a value stores nothing, and the earlier currency stays.
    if (event.phase == InputPhase::Ended && cell.value()) store(FieldKey::Currency, cell.value()->value);
  });
  append(cell);
}

void PaymentEditor::willEnterScene(const SceneTransition& transition) {
  const auto payment = content<TemplateData>();
  // This has to come before the base class fills the fields, so that the default is both shown and
  // stored even if the picker is never opened. A currency chosen earlier is kept.
  if (!payment->getAttribute(FieldKey::Currency)) payment->putAttribute(FieldKey::Currency, defaultCurrency);
  FormEditor::willEnterScene(transition);
}

}  // namespace zelvo
