/*
 * Builds the entries in two steps: helpers assemble the base schemas, then each row of a table
 * becomes an entry by copying its base and applying its decoration. Since every entry is a copy,
 * variants of one base share no state, and a change to a base reaches all the rows that name it.
 * Settings added to a base after its helper returns, such as the contact flag, must be in place
 * before the table or a further base copies it.
 */
#include "document/list_schemas.h"

#include <algorithm>

#include "base/text.h"
#include "document/list_fields.h"

namespace zelvo {
namespace {

constexpr double sectionHeaderHeight = 90;
constexpr double segmentHeaderHeight = 120;
constexpr char32_t contactGlyph = 0xE400;

// A variant has one at most. Checkbox only sets a flag, while Icon, Round and Square each add a
// field and change the row height. Round and Square differ in the image style alone.
enum class Decoration { None, Checkbox, Icon, Round, Square };

struct Variant {
  const char* id;
  const TemplateEntry& base;
  Decoration decoration;
  const char* thumb;
  char32_t glyph;
  int maxTitleLength;
};

void decorate(TemplateEntry& entry, Decoration decoration) {
  // An absent position compares lower than any number, so the new field comes after the highest
  // one in use: positions 1, 2 and none give 3. Where no field has a position, it gets 1. The
  // maximum needs at least one field, so a base can't come without fields.
  const int next =
      std::ranges::max(entry.fields, {}, &FieldRule::fillingPosition).fillingPosition.value_or(0) + 1;
  switch (decoration) {
    case Decoration::None: break;
    case Decoration::Checkbox: entry.checkbox = true; break;
    case Decoration::Icon:
      entry.rowHeight = RowHeight::WithIcon;
      entry.fields.push_back(listFields::icon(next));
      // Other lists keep the sample that comes with the icon field. A contact list replaces it
      // with the contact glyph, marked as empty.
      if (!entry.isContactList) break;
      entry.fields.back().sampleValue = [](const DocumentLocale&) {
        return IconData{.value = toUtf8(contactGlyph), .isEmpty = true};
      };
      break;
    case Decoration::Round:
    case Decoration::Square:
      entry.rowHeight = RowHeight::WithImage;
      entry.fields.push_back(listFields::image(
          next, decoration == Decoration::Round ? ImageStyle::Circle : ImageStyle::RoundedRect));
      break;
  }
}

TemplateEntry derive(const Variant& variant) {
  TemplateEntry entry = variant.base;
  entry.id = variant.id;
  entry.thumb = variant.thumb;
  entry.glyph = variant.glyph;
  entry.maxTitleLength = variant.maxTitleLength;
  // Works on the copy and may override the row height taken from the base: Default becomes
  // WithImage for List_Simple_Round, but stays for List_Simple.
  decorate(entry, variant.decoration);
  return entry;
}

TemplateEntry plainList(FieldRules fields, TemplateStyle style, RowRenderer renderer, RowHeight height) {
  return {.category = TemplateCategory::Lists,
          .module = EditorModule::List,
          .fields = std::move(fields),
          .style = style,
          .onRowRender = renderer,
          .rowHeight = height};
}

// Groups by Category unless the caller changes the key afterwards. Having a key at all is what
// makes `ListTemplate` add and count header rows.
TemplateEntry groupedList(FieldRules fields, TemplateStyle style, RowRenderer renderer,
                          std::optional<FieldKey> groupLetterFrom = {}) {
  TemplateEntry entry = plainList(std::move(fields), style, renderer, RowHeight::Default);
  entry.categoryKey = FieldKey::Category;
  entry.groupLetterFrom = groupLetterFrom;
  return entry;
}

// The base comes by value, so the original stays in the Lists category with its own fields. The
// details go after those, and a picture added by `decorate` goes after both.
TemplateEntry smartList(TemplateEntry base, const FieldRules& details) {
  base.category = TemplateCategory::Smart;
  base.fields.insert(base.fields.end(), details.begin(), details.end());
  return base;
}

}  // namespace

std::vector<TemplateEntry> listSchemas() {
  using Style = TemplateStyle;
  using Renderer = RowRenderer;
  using enum Decoration;

  const auto simple = plainList({listFields::title()}, Style::Default, Renderer::Simple, RowHeight::Default);
  const auto description = plainList(listFields::description(), Style::Description1, Renderer::Description,
                                     RowHeight::ClippedDescription);
  const auto faq =
      plainList(listFields::questionAndAnswer(), Style::Faq, Renderer::Description, RowHeight::Description);
  const auto sorted = groupedList(listFields::sorted(), Style::Grouped, Renderer::Grouped, FieldKey::Title);
  const auto product = groupedList(listFields::product(), Style::Product, Renderer::Product, FieldKey::Title);
  const auto grouped = groupedList(listFields::grouped(), Style::Grouped, Renderer::Grouped);

  auto segment = groupedList(listFields::grouped(), Style::Segments, Renderer::Grouped);
  segment.categoryRowHeight = segmentHeaderHeight;

  auto section = groupedList(listFields::grouped(), Style::Sections, Renderer::Section);
  section.categoryRowHeight = sectionHeaderHeight;
  section.isSectionList = true;

  auto contact = groupedList(listFields::contact(), Style::Default, Renderer::Contacts, FieldKey::LastName);
  contact.isContactList = true;

  auto events = groupedList(listFields::events(), Style::Grouped, Renderer::Events);
  // Replaces the Category key, so that events with the same date share a header.
  events.categoryKey = FieldKey::Date;

  const auto smartContact = smartList(contact, listFields::contactDetails());
  auto smartProject = smartList(simple, listFields::projectDetails());
  smartProject.scrollEnabled = true;

  // The title length is given for each row, since it doesn't follow from the decoration: it is 37
  // for List_Sorted_Square but 31 for List_Grouped_Square.
  const Variant variants[] = {
      {"List_Simple", simple, None, "Lists_Simple1", 0xEE0A, 37},
      {"List_Simple_Checkbox", simple, Checkbox, "Lists_Simple6", 0xEE0A, 34},
      {"List_Simple_Icon", simple, Icon, "Lists_Simple2", 0xED50, 34},
      {"List_Simple_Round", simple, Round, "Lists_Simple3", 0xED50, 31},
      {"List_Simple_Square", simple, Square, "Lists_Simple4", 0xED51, 37},
      {"List_Events", events, None, "Lists_Events", 0xEA20, 37},
      {"List_Product_Round", product, Round, "Lists_Product1", 0xE980, 31},
      {"List_Product_Square", product, Square, "Lists_Product2", 0xE980, 37},
      {"List_Description", description, None, "Lists_Descrpition1", 0xEE06, 37},
      {"List_FAQ", faq, None, "Lists_FAQ", 0xEE06, 37},
      {"List_Sorted", sorted, None, "Lists_Sorted1", 0xEE0A, 37},
      {"List_Sorted_Icon", sorted, Icon, "Lists_Sorted2", 0xED50, 34},
      {"List_Sorted_Round", sorted, Round, "Lists_Sorted3", 0xED50, 31},
      {"List_Sorted_Square", sorted, Square, "Lists_Sorted4", 0xED51, 37},
      {"List_Contact", contact, None, "Lists_Contacts1", contactGlyph, 38},
      {"List_Contact_Icon", contact, Icon, "Lists_Contacts2", contactGlyph, 35},
      {"List_Contact_Round", contact, Round, "Lists_Contacts3", contactGlyph, 31},
      {"List_Contact_Square", contact, Square, "Lists_Contacts4", contactGlyph, 37},
      {"List_Grouped", grouped, None, "Lists_Groups1", 0xEE0A, 37},
      {"List_Grouped_Icon", grouped, Icon, "Lists_Groups2", 0xED50, 34},
      {"List_Grouped_Round", grouped, Round, "Lists_Groups3", 0xED50, 31},
      {"List_Grouped_Square", grouped, Square, "Lists_Groups4", 0xED51, 31},
      {"List_Segment", segment, None, "Lists_Segement1", 0xEE0A, 37},
      {"List_Segment_Icon", segment, Icon, "Lists_Segement2", 0xED50, 34},
      {"List_Segment_Round", segment, Round, "Lists_Segement3", 0xED50, 31},
      {"List_Segment_Square", segment, Square, "Lists_Segement4", 0xED51, 31},
      {"List_Section", section, None, "Lists_Sections1", 0xEE0A, 37},
      {"List_Section_Icon", section, Icon, "Lists_Sections2", 0xED50, 34},
      {"List_Section_Round", section, Round, "Lists_Sections3", 0xED50, 31},
      {"List_Section_Square", section, Square, "Lists_Sections4", 0xED51, 37},
      {"Smart_Contact_List", smartContact, Round, "Lists_Contacts3", contactGlyph, 37},
      {"Smart_Project_List", smartProject, Square, "Lists_Simple4", 0xED51, 37},
  };
  std::vector<TemplateEntry> entries;
  // Keeps the order of the table, so moving a row there also moves the template in the picker.
  std::ranges::transform(variants, std::back_inserter(entries), derive);
  return entries;
}

}  // namespace zelvo
