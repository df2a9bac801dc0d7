/*
 * Holds a web page whose top edge can move and whose bottom can rise to make room for a panel.
 * Both changes are stored first and then end in resize(), which works out the frame from the two
 * together.
 */
#include "screens/templates/web/editor_web_view.h"

#include <algorithm>

#include "engine/transition.h"
#include "engine/web_view.h"
#include "frame/metrics.h"

namespace zelvo {
namespace {

constexpr Duration moveTime = 100ms;
constexpr Duration shrinkTime = 250ms;
/// The icon panel is as high on a tablet, whose screen is lower.
constexpr double leastPanelRoom = 340;

}  // namespace

EditorWebView::EditorWebView(Stage& stage, const Options& options)
    : Group(stage),
      options_(options),
      page_(add<WebView>({.size = {Metrics::W, options.bottom - options.top},
                          .at = {0, options.top},
                          .anchor = anchors::topLeft,
                          .id = "editor_page"})) {}

void EditorWebView::moveTopTo(double top) {
  // An unchanged value starts no animation.
  if (std::exchange(options_.top, top) != top) resize(moveTime);
}

void EditorWebView::makeRoom(bool makesRoom) {
  if (std::exchange(makesRoom_, makesRoom) != makesRoom) resize(shrinkTime);
}

void EditorWebView::resize(Duration time) {
  // With a bottom of 1000 and a panel room of 300, the least room of 340 applies and the page ends
  // at 660.
  const double bottom = options_.bottom - (makesRoom_ ? std::max(options_.panelRoom, leastPanelRoom) : 0);
  // Otherwise a move still running would compete with the new one for the same properties.
  page_.cancelTransitions();
  animate(page_, {.y = options_.top, .height = bottom - options_.top, .time = time});
}

}  // namespace zelvo
