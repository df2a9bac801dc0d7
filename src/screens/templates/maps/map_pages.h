// The map pages of one category of templates, loading in web views ahead of their editors, so that a map
// shows as soon as its editor opens. The views wait below the screen until an editor takes one.
#pragma once

#include <string_view>
#include <vector>

#include "document/template_category.h"
#include "screens/templates/maps/map_editor.h"

namespace zelvo {

class MapPages {
 public:
  /// The views go into `parent`. `height` is the editors'.
  MapPages(Frame& frame, Group& parent, double height);
  MapPages(const MapPages&) = delete;
  MapPages& operator=(const MapPages&) = delete;
  ~MapPages() { clear(); }

  /// Starts a view for each map template of the category that has none, handing each page `state`.
  void preloadCategory(TemplateCategory category, const FieldValue& state);
  /// The options of an editor of that template, with the view of its page when there is one. The editor
  /// owns the view from then on.
  MapEditorOptions take(std::string_view templateId);
  /// Removes every view that no editor has taken.
  void clear();

  std::size_t size() const;

 private:
  Frame& frame_;
  Group& parent_;
  double height_;
  std::vector<MapEditorOptions> preloaded_;
};

}  // namespace zelvo
