// The editor of every kind of list. Above the list's rows stands an entry row with the kind's sample content,
// under a sample header where rows are grouped; a tap on it starts a new row.
#pragma once

#include <memory>

#include "document/list_template.h"
#include "screens/editor/template_editor.h"
#include "screens/templates/lists/list_render_utility.h"
#include "screens/templates/lists/row_pictures.h"

namespace zelvo {

class ListWidget;
class SearchToggleButton;
struct ListRowParams;

class ListEditor : public TemplateEditor {
 public:
  explicit ListEditor(const EditorContext& context);

 private:
  void willEnterScene(const SceneTransition&) override;
  void enterScene(const SceneTransition&) override { reportCompleteness(); }

  ListWidget& addTable();
  void rebuildTable();
  void insertRow(const ListRowParams& params, const char* id = "");
  const ListRecord& recordOf(const ListRowParams& params) const;
  void deleteRow(int dataIndex);

  const ListRecord entryRecord_;
  const ListRecord entryHeader_;
  std::shared_ptr<ListTemplate> list_;
  RowPictures pictures_;
  RowContext rowContext_;
  /// Null for a kind of list that has no search.
  SearchToggleButton* searchToggle_;
  ListWidget& table_;
};

}  // namespace zelvo
