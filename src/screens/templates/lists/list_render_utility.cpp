#include "screens/templates/lists/list_render_utility.h"

#include "document/list_template.h"
#include "engine/table_view.h"
#include "frame/frame.h"
#include "frame/translations.h"
#include "screens/templates/lists/row_content.h"
#include "widgets/rows/category_row.h"
#include "widgets/rows/list_row.h"
#include "widgets/rows/section_row.h"

namespace zelvo::listRenderUtility {
namespace {

constexpr double defaultRowHeight = 124;
constexpr double defaultRowHeightWithIcon = 104;
constexpr double defaultRowHeightWithImage = 160;
constexpr double descriptionPadding = 32;
constexpr double dateSize = 30;

void addHeader(const RowContext& context, TableRow& row, const ListRecord& record) {
  const TemplateEntry& entry = context.entry;
  const FieldValue group =
      record.getAttributeOrSample(entry.categoryKey.value_or(FieldKey::Category), context.locale);
  CategoryRowOptions header{.text = group.text(context.locale.decimalSign()),
                            .height = row.size().height,
                            .style = entry.style,
                            .textColor = inkOn(context.appColor)};
  if (const auto date = group.asNumber(); date && entry.onRowRender == RowRenderer::Events) {
    header.text = context.frame.translations.formatCategoryDate(*date);
    header.fontHeight = dateSize;
  }
  row.add<CategoryRow>(std::move(header));
}

EditableRow& addFrame(const RowContext& context, TableRow& row, bool chevron, const ListTemplate& list,
                      int dataIndex) {
  const double height = row.size().height;
  if (context.entry.onRowRender != RowRenderer::Section) {
    return row.add<ListRow>(context.frame, {.height = height, .chevron = chevron});
  }
  const auto endsSection = [&list](int position) {
    return !list.existsRow(position) || list.getRecord(position)->isCategory();
  };
  return row.add<SectionRow>(context.frame, {.height = height,
                                             .chevron = chevron,
                                             .isFirst = endsSection(dataIndex - 1),
                                             .isLast = endsSection(dataIndex + 1)});
}

void fill(RowContent& content, RowRenderer renderer, EditableRow& frame) {
  content.addDecoration();
  switch (renderer) {
    case RowRenderer::Simple: return content.addTitle();
    case RowRenderer::Grouped:
    case RowRenderer::Section: return content.addTitleOrDescription();
    case RowRenderer::Contacts: return content.addName();
    case RowRenderer::Description: return content.addDescription();
    case RowRenderer::Product:
      content.addPriceTag(frame.slidingGroup());
      return content.addTitleOrDescription();
    case RowRenderer::Events: content.addTime(); return content.addTitle();
  }
}

}  // namespace

double rowHeight(const RowContext& context, const ListRecord& record) {
  if (record.isCategory()) return context.entry.categoryRowHeight;
  switch (context.entry.rowHeight) {
    case RowHeight::Default: return defaultRowHeight;
    case RowHeight::WithIcon: return defaultRowHeightWithIcon;
    case RowHeight::WithImage: return defaultRowHeightWithImage;
    case RowHeight::Description:
    case RowHeight::ClippedDescription: break;
  }
  return DescriptionBlock(context.frame.stage, descriptionOf(context, record)).height() + descriptionPadding;
}

EditableRow* render(const RowContext& context, TableRow& row, const ListRecord& record,
                    const ListTemplate& list, int dataIndex) {
  if (record.isCategory()) {
    addHeader(context, row, record);
    return nullptr;
  }
  const bool chevron = record.hasLink() && context.entry.onRowRender != RowRenderer::Product;
  // The content comes first, so that the delete panel slides over it.
  auto& content = row.add<RowContent>(context, {.record = record,
                                                .height = row.size().height,
                                                .rightMargin = chevron ? EditableRow::chevronRoom : 0,
                                                .isEntryRow = dataIndex == 0});
  EditableRow& frame = addFrame(context, row, chevron, list, dataIndex);
  fill(content, context.entry.onRowRender, frame);
  return &frame;
}

}  // namespace zelvo::listRenderUtility
