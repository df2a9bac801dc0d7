/*
 * Edits a map template through a web page. The page's address carries the language, the size and
 * the stored state. Changes come back as URL events, whose fragment handle() turns into the
 * Parameters attribute. A web view can be loaded ahead by preload() and taken over on entry, and
 * is removed on exit.
 */
#include "screens/templates/maps/map_editor.h"

#include <map>

#include <fmt/core.h>

#include "base/json.h"
#include "base/random.h"
#include "base/text.h"
#include "document/template_data.h"
#include "document/template_entry.h"
#include "engine/platform.h"
#include "engine/stage.h"
#include "engine/web_view.h"
#include "frame/frame.h"
#include "frame/settings.h"
#include "frame/translations.h"
#include "screens/templates/web/editor_web_view.h"

namespace zelvo {
namespace {

/// Of the screen's height.
constexpr double iconPanelShare = 0.3;

// An action and its map screen share a page. The lookup throws for an id that isn't listed here.
const std::map<std::string_view, std::string_view> pages{
    {"Map_Location", "maplocation"}, {"Action_MapLocation", "maplocation"},  {"Map_Route", "maproute"},
    {"Action_Route", "maproute"},    {"Map_MultiLocation", "multilocation"},
};

/// The page, and what it is handed: the language, on Apple devices its size in points, and the state.
std::string pageAddress(const Frame& frame, const MapEditorOptions& options, double height,
                        const FieldValue& state) {
  // The address already has a query, "?v=", so everything further is joined with "&".
  std::string address = fmt::format("{}&lg={}", options.address, codeOf(frame.translations.lg()));
  if (const Device& device = frame.device; device.isApple) {
    // Points per pixel: a screen 640 pixels wide counts as 320 points, while an iPad without a
    // Retina display keeps its pixel count.
    const double pointsPerPixel = device.is_iPad && !device.isRetinaDisplay ? 1 : 0.5;
    const Size points = frame.platform.info().screenPixels * pointsPerPixel;
    address += fmt::format("&h={:g}&w={:g}", height / frame.metrics.H * points.height,
                           points.width + 2 * frame.stage.screenArea().left());
  }
  // Escaped, so that an "&" or "#" in the state can't end the parameter early.
  if (state) address += "&params=" + urlEscape(state.text());
  return address;
}

/// Null when the fragment is no JSON.
Json stateIn(std::string_view fragment) {
  // Outside a query a "+" stands for itself.
  return parseJson(urlUnescape(replaceAll(fragment, "+", "%2b"))).value_or(Json());
}

}  // namespace

// The number is drawn anew on each call, so two calls may give different addresses. Keep the
// result to ask for the same page again.
MapEditorOptions mapEditorOptions(const Frame& frame, std::string_view templateId) {
  return {.functionID = std::string(templateId),
          .address = fmt::format("{}/maplua/{}.html?v={}", frame.settings.apiUrl, pages.at(templateId),
                                 randomInt(1, 100))};
}

EditorWebView& preload(Frame& frame, Group& parent, const MapEditorOptions& options, double height,
                       const FieldValue& state) {
  EditorWebView* map = options.webView.get();
  if (!map) {
    map = &parent.add<EditorWebView>({.bottom = height, .panelRoom = iconPanelShare * frame.metrics.H});
    map->setY(frame.stage.screenArea().bottom());
  }
  const std::string address = pageAddress(frame, options, height, state);
  // The page writes its state into the fragment once it has loaded.
  const std::string& asked = map->page().url();
  // Compared without the fragment: a page now at "...&lg=en#state" still counts as "...&lg=en". A
  // state that differs from the one handed over earlier changes the query, and the page is
  // requested again.
  if (std::string_view(asked).substr(0, asked.find('#')) != address) map->page().request(address);
  return *map;
}

// Options without a functionID stand for none, and are made from the entry's own id.
MapEditor::MapEditor(const EditorContext& context, MapEditorOptions options)
    : TemplateEditor(context),
      options_(options.functionID.empty() ? mapEditorOptions(frame(), entry().id) : std::move(options)) {}

void MapEditor::enterScene(const SceneTransition&) {
  reportCompleteness();
  // Without content the state is empty, and the address gets no "params".
  const FieldValue state = content() ? content()->getAttribute(FieldKey::Parameters) : FieldValue();
  EditorWebView& map = preload(frame(), UILayer(), options_, sceneHeight(), state);
  // The view handed over serves one entry only. A later entry makes a new one from the same
  // address.
  options_.webView.reset();
  // A view loaded ahead still hangs in the parent it was made in, below the screen, so it is moved
  // into this editor and then up into place.
  if (map.parent() != &UILayer()) UILayer().insert(map);
  map.setPosition({0, 0});
  map.page().urlRequest.connect(*this, [this](const WebEvent& event) { handle(event); });
  map_ = map;
}

void MapEditor::willExitScene(const SceneTransition&) {
  if (map_) map_->remove();
}

void MapEditor::decreaseHeight() {
  if (map_) map_->decreaseHeight();
}

void MapEditor::resetHeight() {
  if (map_) map_->resetHeight();
}

// Takes a finished load with or without a fragment, and other events only with one. A load without
// a fragment stores a null state.
void MapEditor::handle(const WebEvent& event) {
  const std::size_t mark = event.url.find('#');
  const bool hasFragment = mark != std::string::npos;
  // Asking for the page is reported too, and must not cost the state of a map that then fails to load.
  if (event.kind != WebEvent::Kind::Loaded && !(event.kind == WebEvent::Kind::Other && hasFragment)) return;

  const auto state = FieldValue::fromJson(hasFragment ? stateIn(event.url.substr(mark + 1)) : Json());
  const auto edited = content<TemplateData>();
  // Without template data nothing is stored, and the editor counts as incomplete.
  reportComplete(edited && edited->putAttribute(FieldKey::Parameters, state).complete());
  frame().audioController.play(Sound::Touch);
}

}  // namespace zelvo
