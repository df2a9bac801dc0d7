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

const std::map<std::string_view, std::string_view> pages{
    {"Map_Location", "maplocation"}, {"Action_MapLocation", "maplocation"},  {"Map_Route", "maproute"},
    {"Action_Route", "maproute"},    {"Map_MultiLocation", "multilocation"},
};

/// Null when the fragment is no JSON.
Json stateIn(std::string_view fragment) {
  // Outside a query a "+" stands for itself.
  return parseJson(urlUnescape(replaceAll(fragment, "+", "%2b"))).value_or(Json());
}

}  // namespace

MapEditor::MapEditor(const EditorContext& context)
    : TemplateEditor(context), cacheNumber_(randomInt(1, 100)) {}

void MapEditor::enterScene(const SceneTransition&) {
  reportCompleteness();
  map_ = UILayer().add<EditorWebView>(
      {.bottom = sceneHeight(), .panelRoom = iconPanelShare * frame().metrics.H});
  map_->page().urlRequest.connect(*this, [this](const WebEvent& event) { handle(event); });
  map_->page().request(pageAddress());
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

std::string MapEditor::pageAddress() const {
  std::string address = fmt::format("{}/maplua/{}.html?v={}&lg={}", frame().settings.apiUrl,
                                    pages.at(entry().id), cacheNumber_, codeOf(frame().translations.lg()));
  if (const Device& device = frame().device; device.isApple) {
    const double pointsPerPixel = device.is_iPad && !device.isRetinaDisplay ? 1 : 0.5;
    const Size points = frame().platform.info().screenPixels * pointsPerPixel;
    address += fmt::format("&h={:g}&w={:g}", sceneHeight() / frame().metrics.H * points.height,
                           points.width + 2 * stage().screenArea().left());
  }
  if (const FieldValue state = content()->getAttribute(FieldKey::Parameters)) {
    address += "&params=" + urlEscape(state.text());
  }
  return address;
}

void MapEditor::handle(const WebEvent& event) {
  const std::size_t mark = event.url.find('#');
  const bool hasFragment = mark != std::string::npos;
  // Asking for the page is reported too, and must not cost the state of a map that then fails to load.
  if (event.kind != WebEvent::Kind::Loaded && !(event.kind == WebEvent::Kind::Other && hasFragment)) return;

  const auto state = FieldValue::fromJson(hasFragment ? stateIn(event.url.substr(mark + 1)) : Json());
  const auto edited = content<TemplateData>();
  reportComplete(edited && edited->putAttribute(FieldKey::Parameters, state).complete());
  frame().audioController.play(Sound::Touch);
}

}  // namespace zelvo
