#include "drive/layout_faults.h"

#include <fmt/core.h>

#include "drive/visible_items.h"
#include "engine/stage.h"

namespace zelvo {
namespace {

/// A text's box has some air above and below its letters, which a neighbour may share.
constexpr double sharedHeight = 8;
constexpr double sharedWidth = 1;

}  // namespace

std::vector<std::string> layoutFaults(const Stage& stage) {
  std::vector<ScreenItem> texts = visibleItems(stage);
  std::erase_if(texts, [](const ScreenItem& item) { return item.text.empty(); });
  const Rect screen = stage.contentArea();

  std::vector<std::string> faults;
  for (auto text = texts.begin(); text != texts.end(); ++text) {
    // A box may come cut to the screen, so one that touches the edge counts.
    if (text->bounds.left() <= screen.left() || text->bounds.right() >= screen.right()) {
      faults.push_back(fmt::format("\"{}\" runs off the screen", text->text));
    }
    for (auto other = texts.begin(); other != text; ++other) {
      const Rect shared = text->bounds.intersected(other->bounds);
      if (shared.width > sharedWidth && shared.height > sharedHeight) {
        faults.push_back(fmt::format("\"{}\" runs into \"{}\"", text->text, other->text));
      }
    }
  }
  return faults;
}

}  // namespace zelvo
