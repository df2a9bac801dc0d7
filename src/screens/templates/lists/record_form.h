// The fields of the record editor, one for each input of a row's schema. They start from what the record
// holds, and store every change in it.
#pragma once

#include <map>
#include <memory>

#include "document/field_rule.h"
#include "document/list_record.h"
#include "widgets/fields/user_input_view.h"

namespace zelvo {

class ImageField;
class PickerCell;
struct Account;
struct TemplateEntry;

struct RecordFormOptions {
  const TemplateEntry& entry;
  Rect frame;
};

class RecordForm : public UserInputView {
 public:
  using Options = RecordFormOptions;

  /// Edits the row that the account's ManifestController stands on.
  RecordForm(Account& account, const Options& options);

  /// Scrolls just so far that the field lies above this line of the screen.
  void keepAbove(const InputField& field, double y);

  /// A value was put into the record, whether or not its rule accepted it.
  Signal<> stored;
  /// The cell of the row's own screen was tapped.
  Signal<> linkToReleased;

 private:
  InputField& makeField(const FieldRule& rule, double width);
  PickerCell& makePickerCell(const PickerRule& picker, FieldOptions options);
  PickerCell& makeLinkToCell(FieldOptions options);
  void fill(InputField& field, const FieldRule& rule);
  void store(const FieldEvent& event);
  void followUpload(ImageField& field);

  Account& account_;
  FieldRules rules_;
  std::shared_ptr<ListRecord> record_;
  /// What each field held when the form opened: one that held a number goes on storing numbers.
  std::map<FieldKey, FieldValue> opened_;
};

}  // namespace zelvo
