/*
 * Offers the same categories in two forms, a scroller of picture cards and the options of a picker
 * cell, both labelled by labelOf. A card is identified by its category's name, which is turned
 * back into the category when chosen. The cell gets labels alone, so a row can be matched to its
 * category only by its position in the offered list.
 */
#include "screens/editor/category_picker.h"

#include "base/text.h"
#include "frame/frame.h"
#include "widgets/scrollers/expansible_scroller.h"

namespace zelvo {
namespace {

// The category whose picture stem ends in "maps" has the label key "picker_maps".
std::string labelOf(const Frame& frame, TemplateCategory category) {
  return frame.trans("picker_" + toLower(nameOf(category)));
}

}  // namespace

std::string pictureStemOf(TemplateCategory category) {
  return "assets/images/Picker/Link_To/" + toLower(nameOf(category));
}

ExpansibleScroller& linkCategoryPicker(Frame& frame, Group& parent,
                                       const std::vector<TemplateCategory>& offered, TemplateCategory initial,
                                       std::function<void(TemplateCategory)> chosen) {
  ExpansibleScrollerOptions options{.initialId = std::string(nameOf(initial)),
                                    .onSelected = [chosen = std::move(chosen)](const std::string& id) {
                                      // Dereferenced unchecked, because each id is the name of an
                                      // offered category. A row added with some other id would
                                      // break this.
                                      chosen(*templateCategoryNamed(id));
                                    }};
  for (const TemplateCategory category : offered) {
    options.rows.push_back({.id = std::string(nameOf(category)),
                            .label = labelOf(frame, category),
                            .image = pictureStemOf(category) + ".png",
                            .gradientImage = "assets/images/link-option-shadow.png"});
  }
  auto& cards = parent.add<ExpansibleScroller>(frame, std::move(options));
  cards.start();
  return cards;
}

PickerCellOptions KSCategoryPicker(const Frame& frame, const std::vector<TemplateCategory>& offered,
                                   FieldOptions field) {
  // The id and the label are overwritten whatever the caller set, whereas a hint of the caller's
  // is kept.
  field.id = "link_to";
  field.labelText = frame.trans("link_to");
  if (field.hintText.empty()) field.hintText = frame.trans("select_an_action_or_screen");
  PickerCellOptions cell{.field = std::move(field), .pickerData = {}};
  for (const TemplateCategory category : offered) cell.pickerData.push_back(labelOf(frame, category));
  return cell;
}

}  // namespace zelvo
