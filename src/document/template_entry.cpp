/*
 * Works out what the picker and the record editor need from a registry entry. Each result is
 * computed from the entry's own members at the call and nothing is cached, so the entry itself
 * stays unchanged.
 */
#include "document/template_entry.h"

#include <algorithm>

#include "base/text.h"
#include "document/content_block_template.h"

namespace zelvo {

IconData TemplateEntry::icon() const {
  return {toUtf8(glyph)};
}

std::string TemplateEntry::thumbImage() const {
  // A feed with the thumb "rss" gives "assets/images/Link_To/Feed/rss.png"; other categories have
  // no subfolder.
  const std::string folder = category == TemplateCategory::Feeds ? "Feed/" : "";
  return "assets/images/Link_To/" + folder + thumb + ".png";
}

std::unique_ptr<TemplateContent> TemplateEntry::makeContent() const {
  switch (module) {
    case EditorModule::Images: return std::make_unique<ImageTemplate>();
    case EditorModule::List: return std::make_unique<ListTemplate>();
    case EditorModule::ContentBlock: return std::make_unique<ContentBlockTemplate>();
    // The remaining modules share a class, so the id decides, and an id that make() doesn't know
    // gives null.
    default: return TemplateContent::make(id);
  }
}

bool TemplateEntry::isNested() const {
  return (category == TemplateCategory::Lists && !checkbox) || category == TemplateCategory::Others;
}

FieldRules TemplateEntry::formFields() const {
  FieldRules form = fields;
  // A field without a position or an input is data only and has no place in the form. After this
  // step each position is set, so the sort compares plain values.
  std::erase_if(form, [](const FieldRule& rule) { return !rule.fillingPosition || !rule.widgetParameters; });
  std::ranges::sort(form, {}, &FieldRule::fillingPosition);
  if (!isNested() || form.empty()) return form;

  // A button is pointless without its link, so only a row of a list calls it optional.
  const SchemaText hint{category == TemplateCategory::Lists ? "optional" : ""};
  const FieldRule linkTo{.key = FieldKey::LinkTo,
                         .widgetParameters = {{WidgetParameters::Kind::PickerCell, {"link_to"}, hint}}};
  // The picture stays last: title and image become title, link, image. The early return above
  // guarantees that there is a last field to look at.
  const bool endsInPicture = form.back().key == FieldKey::Image || form.back().key == FieldKey::Icon;
  form.insert(form.end() - (endsInPicture ? 1 : 0), linkTo);
  return form;
}

}  // namespace zelvo
