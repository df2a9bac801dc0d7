#include "screens/templates/lists/list_editor.h"

#include "account/account.h"
#include "document/template_entry.h"
#include "screens/editor/screen_editing.h"
#include "screens/stack/services.h"
#include "screens/templates/lists/list_widget.h"
#include "screens/templates/lists/search_toggle_button.h"

namespace zelvo {
namespace {

constexpr Color backgroundColor = Color::grey255(244);
constexpr Color pressedRowColor = Color::grey(0.94);

}  // namespace

ListEditor::ListEditor(const EditorContext& context)
    : TemplateEditor(context, {.backgroundColor = backgroundColor}),
      entryRecord_(entry().id),
      entryHeader_(ListRecord::header(entry())),
      pictures_(services().account.images),
      rowContext_{frame(), services().account.locale, entry(), pictures_, appColor()},
      searchToggle_(entry().offersSearch() ? &UILayer().add<SearchToggleButton>(frame(), appColor())
                                           : nullptr),
      table_(addTable()) {
  table_.newRow.connect(*this, [this] { controller().newRow(); });
  table_.rowRelease.connect(*this, [this](int dataIndex) { controller().rowSelected(dataIndex); });
  table_.rowDelete.connect(*this, [this](int dataIndex) { deleteRow(dataIndex); });
  pictures_.pictureDropped.connect(*this, [this] { rebuildTable(); });
  if (searchToggle_) {
    searchToggle_->toggled.connect(*this, [this](bool isEnabled) { list_->setSearchEnabled(isEnabled); });
  }
}

ListWidget& ListEditor::addTable() {
  const double top = searchToggle_ ? SearchToggleButton::barHeight : 0;
  const auto render = [this](TableRow& row, const ListRowParams& params) {
    return listRenderUtility::render(rowContext_, row, recordOf(params), *list_, params.dataIndex);
  };
  return UILayer().add<ListWidget>(
      frame(), {.frame = {0, top, sceneWidth(), sceneHeight() - top}, .onRowRender = render});
}

void ListEditor::willEnterScene(const SceneTransition&) {
  list_ = content<ListTemplate>();
  if (searchToggle_) searchToggle_->setState(list_->isSearchEnabled());
  rebuildTable();
}

void ListEditor::rebuildTable() {
  table_.reset();
  if (entry().categoryKey) insertRow({.isCategory = true}, "new_record_category");
  insertRow({}, "new_record");
  for (int dataIndex = 0; const ListRecord& record : list_->rows()) {
    insertRow({.dataIndex = ++dataIndex, .isCategory = record.isCategory()});
  }
}

void ListEditor::insertRow(const ListRowParams& params, const char* id) {
  const bool isHeader = params.isCategory;
  table_.insertRow({.height = listRenderUtility::rowHeight(rowContext_, recordOf(params)),
                    .isCategory = isHeader && !entry().isSectionList,
                    .color = isHeader ? rowContext_.appColor : colors::white,
                    .pressedColor = isHeader ? rowContext_.appColor : pressedRowColor,
                    .id = id},
                   params);
}

const ListRecord& ListEditor::recordOf(const ListRowParams& params) const {
  // A saved row changes the list while the record editor still slides out, and the table may yet be gliding.
  if (const ListRecord* record = list_->getRecord(params.dataIndex)) return *record;
  return params.isCategory ? entryHeader_ : entryRecord_;
}

void ListEditor::deleteRow(int dataIndex) {
  list_->deleteRow(dataIndex, entry());
  rebuildTable();
  reportCompleteness();
}

}  // namespace zelvo
