/*
 * Walks the tree of nodes from the topmost down and collects what a touch could reach. look()
 * forgets the previous look, then either lists the buttons of a native dialog or sends visit()
 * through the stage. visit() carries the transform, the clip and the nearest listening ancestor
 * downwards, and see() sorts what it finds into pages, controls and sheets that hide whatever
 * comes later. This works only because children are visited in reverse drawing order. Screens are
 * noted on the way back up, when it is known whether anything was found in them.
 */
#include "script/monkey/lookout.h"

#include <algorithm>

#include <cxxabi.h>
#include <fmt/core.h>

#include "account/account.h"
#include "document/manifest_controller.h"
#include "engine/native_text.h"
#include "engine/scene_manager.h"
#include "engine/web_view.h"
#include "frame/coach_mark.h"
#include "frame/frame.h"
#include "frame/overlay.h"
#include "frame/rounded_popup.h"
#include "frame/shake_popup.h"
#include "screens/builder/left_panel.h"
#include "screens/editor/template_editor.h"
#include "screens/editor/template_selection.h"
#include "screens/home/home_screen_menu.h"
#include "screens/preview/app_preview.h"
#include "script/script_runner.h"
#include "widgets/panels/options_panel_picker.h"
#include "widgets/panels/options_panel_view.h"
#include "widgets/photo/photo_editing_frame.h"

namespace zelvo {
namespace {

/// How far short of the screen's edges something may stop and still count as filling it.
constexpr double coverSlack = 2;
// Both sides must be longer than this before a figure can hide controls, so an icon or a button's
// background doesn't count.
constexpr double smallestSheet = 300;

// Since it casts, classes derived from the named ones match as well.
template <class... Classes>
bool isOneOf(const Node& node) {
  return (dynamic_cast<const Classes*>(&node) || ...);
}

// The demangled name is allocated with malloc, hence the free. "zelvo::Overlay" becomes "Overlay",
// and a name without a colon stays whole because npos + 1 is 0.
std::string classNameOf(const Node& node) {
  const std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
  const std::string_view qualified = name.get();
  return std::string(qualified.substr(qualified.rfind(':') + 1));
}

}  // namespace

bool Sighting::shows(std::string_view screen) const {
  return std::ranges::find(screens, screen) != screens.end();
}

// Gives the topmost control of that name, or null. The pointer goes into the vector, so it is good
// only until the controls change.
const LiveControl* Sighting::find(std::string_view name) const {
  const auto found = std::ranges::find(controls, name, &LiveControl::name);
  return found == controls.end() ? nullptr : &*found;
}

Sighting Lookout::look() {
  sighting_ = {};
  sheets_.clear();
  isCovered_ = false;
  for (const ScreenItem& item : runner_.driver().remote().nativeItems()) {
    // Of an alert's items only those whose id ends in a digit are taken as buttons, such as
    // "alert_1".
    if (!item.id.starts_with("alert_") || !std::isdigit(item.id.back())) continue;
    sighting_.controls.push_back({item.id, item.bounds});
    sighting_.hasDialog = true;
  }
  // The stage isn't visited behind a dialog, so nothing that the dialog blocks is offered as a
  // control.
  if (sighting_.hasDialog) {
    sighting_.screens = {"Dialog"};
  } else {
    const Stage& stage = runner_.frame().stage;
    contentArea_ = stage.contentArea();
    visit(stage, {}, stage.screenArea(), nullptr);
    // A scene may have all its controls on the stage.
    if (const Scene* scene = runner_.frame().scenes.current(); scene && sighting_.screens.empty()) {
      noteScreen(*scene);
    }
  }
  return std::move(sighting_);
}

void Lookout::visit(const Node& node, const Transform& parentToContent, Rect clip, const Node* listener) {
  // Being touchable is enough to be looked at, even when invisible. Anything else that doesn't
  // show is skipped together with its children.
  if (!node.isTouchable() && (!node.isVisible() || node.alpha() == 0)) return;
  const Group* group = node.asGroup();
  const Kind& kind = kindOf(node);
  // The root has no parent and never counts as listening. Otherwise its listeners would be handed
  // down to every node.
  const bool listens =
      node.parent() && (kind.isText || node.touched.hasListeners() || node.tapped.hasListeners());
  if (listens) listener = &node;
  if (!group && !listener && !kind.isPage) return;

  const Transform toContent = parentToContent * node.transform();
  if (node.clip()) clip = clip.intersected(toContent.map(*node.clip()));
  if (clip.isEmpty()) return;
  const std::size_t controlsBefore = sighting_.controls.size();
  const std::size_t pagesBefore = sighting_.pages.size();
  // Sheets put down by the node's own children come after this count, so a button isn't hidden by
  // its own large background.
  const auto sheetsAbove = std::ssize(sheets_);
  sighting_.hasGear |= node.id() == "loadingGear";

  if (group) {
    const auto& children = group->children();
    // The last child is drawn on top. Once a figure fills the screen, the loops at all levels
    // stop, as nothing below can be reached.
    for (std::size_t i = children.size(); i > 0 && !isCovered_; --i) {
      visit(*children[i - 1], toContent, clip, listener);
    }
  }
  if (listens || !group) {
    see(node, toContent.map(node.localBounds()).intersected(clip),
        {.listens = listens, .sheetsAbove = sheetsAbove});
  }
  // The map editors hold nothing but their page, which the scripted page works.
  if (kind.isScreen && (sighting_.controls.size() > controlsBefore || sighting_.pages.size() > pagesBefore)) {
    noteScreen(node);
  }
}

void Lookout::see(const Node& node, const Rect& box, Seen seen) {
  // In an area of 320 by 480, a box of 318 by 478 already fills it. A listener of that size isn't
  // listed as a control.
  const bool fills =
      box.width >= contentArea_.width - coverSlack && box.height >= contentArea_.height - coverSlack;
  // Only the middle is tested, so a control that is partly covered still counts while its middle
  // is free.
  const auto hides = [middle = box.center()](const Rect& sheet) { return sheet.contains(middle); };
  if (kindOf(node).isPage) sighting_.pages.push_back(box);
  if (seen.listens && !fills && !box.isEmpty() &&
      std::none_of(sheets_.begin(), sheets_.begin() + seen.sheetsAbove, hides)) {
    sighting_.controls.push_back({controlName(node), box});
  }
  if (!node.asGroup() && !node.mask() && box.width > smallestSheet && box.height > smallestSheet) {
    sheets_.push_back(box);
    isCovered_ = fills;
  }
}

// Names and casts are worked out once per class. visit() keeps the reference while its recursion
// adds further classes, which is sound because an unordered_map doesn't move its elements when it
// grows.
const Lookout::Kind& Lookout::kindOf(const Node& node) {
  const auto [entry, isNew] = kinds_.try_emplace(typeid(node));
  if (isNew) {
    entry->second = {.name = classNameOf(node),
                     .isScreen = isOneOf<Scene, Kestrum_Scene, Overlay, OptionsPanelView, Kestrum_LeftPanel,
                                         HomeScreenMenu, TemplateSelection, AppPreview, PhotoEditingFrame,
                                         RoundedPopup, ShakePopup, KWOOptionsPanelPicker, CoachMark>(node),
                     .isText = isOneOf<NativeText>(node),
                     .isPage = isOneOf<WebView>(node)};
  }
  return entry->second;
}

// A text without an id under a node called "menu" becomes "menu/" and its class. Siblings of one
// class can therefore share a name.
std::string Lookout::controlName(const Node& node) {
  if (!node.id().empty()) return node.id();
  const Node* named = &node;
  while (named->id().empty() && named->parent()) named = named->parent();
  return named->id() + '/' + kindOf(node).name;
}

// A closed options panel isn't a screen. Suffixes tell apart the states of one class, as in
// "TemplateScene:level2", so that each counts as a screen of its own. The search for "apps" relies
// on the controls having been collected before.
void Lookout::noteScreen(const Node& node) {
  if (const auto* panel = dynamic_cast<const OptionsPanelView*>(&node); panel && !panel->isOpened()) return;
  const ManifestController& edited = runner_.installation().application().account().manifestController;
  std::string name = kindOf(node).name;
  if (isOneOf<HomeScreenMenu>(node)) name += fmt::format(":{}", nameOf(edited.getManifest().menuType()));
  if (isOneOf<TemplateEditor>(node)) name += ':' + edited.getTemplate().value_or("");
  // The list keeps its table in a layer of the builder's.
  if (name == "BuilderScene" && sighting_.find("apps")) name = "AppsListScene";
  if (name == "TemplateScene") name += fmt::format(":level{}", edited.getLevel());
  sighting_.screens.push_back(std::move(name));
}

}  // namespace zelvo
