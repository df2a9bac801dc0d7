/*
 * Slides a list of categories in and out, and reports picks to the caller's listener. sliding_ is
 * true from the start, is cleared when the slide in ends and is set again by close(), which does
 * nothing while it is set. A selected row is reported with the list still open; a submitted one
 * closes it as well.
 */
#include "screens/wizard/app_category_overlay.h"

#include "engine/image.h"
#include "engine/scene_manager.h"
#include "engine/transition.h"
#include "frame/frame.h"
#include "frame/key_controller.h"
#include "frame/touch_overlay.h"
#include "screens/stack/app_categories.h"
#include "widgets/tables/picker_with_images.h"

namespace zelvo {
namespace {

constexpr double shadowWidth = 35;
constexpr double openX = contentWidth - OVERLAYWIDTH;
// The shadow hangs off the panel's left edge, so the closed panel stands 35 further out to take
// the shadow off the content too.
constexpr double closedX = contentWidth + shadowWidth;
constexpr Duration slideTime = 400ms;

std::vector<PictureRow> categoryRows(const Frame& frame) {
  std::vector<PictureRow> rows;
  for (const auto& category : appCategoriesParams::getSortedParams(frame)) {
    rows.push_back({category.id, category.image, category.label});
  }
  return rows;
}

}  // namespace

void AppCategoryOverlay::showOverlay(Frame& frame, AppCategoryParams params) {
  frame.scenes.showOverlay(sceneName, std::move(params));
}

AppCategoryOverlay::AppCategoryOverlay(Frame& frame)
    : SceneWith(frame.stage),
      frame_(frame),
      panel_(add<Group>(Point{closedX, 0})),
      list_(panel_.add<PickerWithImages>(
          frame, {.rows = categoryRows(frame), .width = OVERLAYWIDTH, .isBounceEnabled = false})) {
  // Covers just what the open panel leaves free, and lies at the back so that the panel slides
  // over it.
  add<TouchOverlay>(
      frame,
      {.box = Rect{0, 0, openX, frame.metrics.H}, .onTap = [this] { close(); }, .id = "categories_outside"})
      .toBack();
  panel_.add<Image>({.file = "assets/images/leftPanelVShadow.png",
                     .size = Size{shadowWidth, frame.metrics.H},
                     .anchor = anchors::topRight});
  list_.setId("categories");
}

void AppCategoryOverlay::willShow() {
  // Set before the listeners are connected, so that the starting category isn't reported as a
  // pick.
  if (params().id) list_.setSelectedId(*params().id);
  list_.selected.connect(listening_,
                         [this](const PictureRow& row) { callIfSet(params().pickerListener, row.id); });
  list_.submitted.connect(listening_, [this](const PictureRow& row) {
    close();
    callIfSet(params().pickerListener, row.id);
  });

  frame_.keyController.setBack(*this, [this] { close(); });
  // Held for as long as sliding_ makes close() do nothing.
  frame_.keyController.keyInAction(keyHold_);
  animate(panel_, {.x = openX, .time = slideTime}, Easing::OutQuad, [this] {
    sliding_ = false;
    keyHold_.end();
  });
}

void AppCategoryOverlay::close() {
  if (std::exchange(sliding_, true)) return;
  // Ended at once, not after the slide, so that a row touched on the way out reports nothing.
  listening_.end();
  animate(panel_, {.x = closedX, .time = slideTime}, Easing::InQuad, [this] { frame_.scenes.hideOverlay(); });
}

}  // namespace zelvo
