/*
 * Holds the options for the picture views, clips them to their height and turns taps into calls to
 * the editor.
 */
#include "screens/templates/images/images_view.h"

#include "engine/stage.h"
#include "engine/transition.h"
#include "frame/frame.h"

namespace zelvo {
namespace {

constexpr double faintest = 0.1;
constexpr Duration fadeTime = 120ms;

}  // namespace

ImagesView::ImagesView(Frame& frame, Options options) : Group(frame.stage), options_(std::move(options)) {
  // Reads options_, since the parameter has been moved from.
  setClip(Rect{0, 0, Metrics::W, options_.height});
}

// The position is a function, called at each tap, because adding and removing pictures shifts it.
void ImagesView::reportTaps(Node& node, std::function<int()> position, bool hasImage) {
  node.tapped.connect(node, [this, position = std::move(position), hasImage](const TapEvent&) {
    callIfSet(options_.onAddButtonRelease, position(), hasImage);
    return true;
  });
}

void ImagesView::fadeIn(Node& node) {
  node.setAlpha(faintest);
  animate(node, {.alpha = 1, .time = fadeTime});
}

}  // namespace zelvo
