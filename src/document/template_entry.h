// One template of the registry: its editor, its picture and icon, and for lists and content blocks the
// schema of a row.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "document/field_rule.h"
#include "document/icon_data.h"
#include "document/template_category.h"

namespace zelvo {

class TemplateContent;

enum class EditorModule {
  ActionDial,
  ActionSms,
  ActionEmail,
  ActionPaypal,
  Map,
  Website,
  Media,
  Images,
  List,
  Feed,
  ContentBlock,
  QrCode,
  BarCode,
};

enum class TemplateStyle {
  Default,
  Grouped,
  Sections,
  Segments,
  Product,
  Description1,
  Description2,
  Faq,
  Rounded
};

enum class RowRenderer { Simple, Grouped, Section, Contacts, Product, Description, Events };

enum class RowHeight {
  Default,
  WithIcon,
  WithImage,
  /// Measured from the title and the description.
  Description,
  /// Measured with the description clipped.
  ClippedDescription,
};

/// Header rows are always in the app colour.
inline constexpr double defaultCategoryRowHeight = 44;

struct TemplateEntry {
  std::string id;
  TemplateCategory category;
  EditorModule module;
  std::string thumb;
  /// A code point of the default icon font.
  char32_t glyph = 0;
  /// Whether the template picker shows it.
  bool offered = true;

  // Lists and content blocks.
  FieldRules fields;
  TemplateStyle style = TemplateStyle::Default;

  // Lists.
  /// The field whose value gathers rows under header rows.
  std::optional<FieldKey> categoryKey;
  /// The field whose first letter becomes the row's category.
  std::optional<FieldKey> groupLetterFrom;
  RowRenderer onRowRender = RowRenderer::Simple;
  RowHeight rowHeight = RowHeight::Default;
  int maxTitleLength = 37;
  double categoryRowHeight = defaultCategoryRowHeight;
  bool isContactList = false;
  bool isSectionList = false;
  bool checkbox = false;
  /// Whether the record editor's form scrolls.
  bool scrollEnabled = false;

  // Content blocks.
  bool header = false;
  int numberOfButtons = 0;

  /// The icon that a link takes when this template is chosen for it.
  IconData icon() const;
  /// The name of its picture in the template picker.
  std::string thumbImage() const;
  /// New, empty content for a screen of this template.
  std::unique_ptr<TemplateContent> makeContent() const;

  /// Null when the rows have no such field.
  const FieldRule* field(FieldKey key) const { return findRule(fields, key); }
  bool offersSearch() const { return !checkbox && !isContactList; }
  /// Whether rows may link to a further screen.
  bool isNested() const;
  /// The inputs of the record editor from top to bottom, with `FieldKey::LinkTo` where rows may link.
  FieldRules formFields() const;
};

}  // namespace zelvo
