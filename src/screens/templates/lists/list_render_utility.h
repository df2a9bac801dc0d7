// Draws the rows of the list editor, and says how high each must be. A list's registry entry names the way.
#pragma once

#include "base/color.h"

namespace zelvo {

class DocumentLocale;
class EditableRow;
class ListRecord;
class ListTemplate;
class RowPictures;
class TableRow;
struct Frame;
struct TemplateEntry;

/// What all the rows of one list are drawn with.
struct RowContext {
  Frame& frame;
  const DocumentLocale& locale;
  const TemplateEntry& entry;
  RowPictures& pictures;
  Color appColor;
};

namespace listRenderUtility {

double rowHeight(const RowContext& context, const ListRecord& record);

/// `dataIndex` is the record's position in `list`, or 0 for an entry row, whose texts are grey. A field with
/// no value shows its sample. Answers the row's frame, or null for a header.
EditableRow* render(const RowContext& context, TableRow& row, const ListRecord& record,
                    const ListTemplate& list, int dataIndex);

}  // namespace listRenderUtility
}  // namespace zelvo
