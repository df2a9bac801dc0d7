/*
 * Keeps a list of map options, each with a weak reference to a view that is already loading.
 * preloadCategory() fills it, take() hands an entry to an editor, and clear() removes the views
 * still listed.
 */
#include "screens/templates/maps/map_pages.h"

#include <algorithm>

#include "document/field_value.h"
#include "document/template_parameters.h"
#include "screens/templates/web/editor_web_view.h"

namespace zelvo {

MapPages::MapPages(Frame& frame, Group& parent, double height)
    : frame_(frame), parent_(parent), height_(height) {}

void MapPages::preloadCategory(TemplateCategory category, const FieldValue& state) {
  for (const TemplateEntry* entry : TemplateParameters::order(category)) {
    if (entry->module != EditorModule::Map) continue;
    // Looks for the id alone, so a listed template isn't loaded again, even for another state.
    if (std::ranges::count(preloaded_, entry->id, &MapEditorOptions::functionID) > 0) continue;
    MapEditorOptions options = mapEditorOptions(frame_, entry->id);
    options.webView = preload(frame_, parent_, options, height_, state);
    preloaded_.push_back(std::move(options));
  }
}

MapEditorOptions MapPages::take(std::string_view templateId) {
  const auto found = std::ranges::find(preloaded_, templateId, &MapEditorOptions::functionID);
  if (found == preloaded_.end()) return mapEditorOptions(frame_, templateId);
  MapEditorOptions options = std::move(*found);
  // Once off the list, the view is out of reach of clear(), which would otherwise remove it under
  // its editor.
  preloaded_.erase(found);
  return options;
}

void MapPages::clear() {
  for (const MapEditorOptions& options : preloaded_) {
    if (options.webView) options.webView->remove();
  }
  preloaded_.clear();
}

// Counts living views, so it can be less than the length of the list.
std::size_t MapPages::size() const {
  return std::ranges::count_if(preloaded_,
                               [](const MapEditorOptions& options) { return bool(options.webView); });
}

}  // namespace zelvo
