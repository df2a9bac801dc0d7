// The editor of a payment or a donation button: the receiving account, the product and its price.
#pragma once

#include "screens/templates/actions/form_editor.h"

namespace zelvo {

class InputField;

class PaymentEditor : public FormEditor {
 public:
  explicit PaymentEditor(const EditorContext& context);

 private:
  void willEnterScene(const SceneTransition& transition) override;

  /// Puts the field into the form, under those that are there.
  void append(InputField& field);
  void addTextField(const std::string& label, FieldOptions options);
  void addCurrencyCell();
};

}  // namespace zelvo
