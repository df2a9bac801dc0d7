#include "drive/layout_faults.h"

#include <algorithm>
#include <map>

#include <fmt/core.h>

#include "drive/visible_items.h"
#include "engine/shapes.h"
#include "engine/stage.h"

namespace zelvo {
namespace {

/// A text's box has some air above and below its letters, which a neighbour may share.
constexpr double sharedHeight = 8;
constexpr double sharedWidth = 1;
/// A backing at least this opaque leaves the text beneath it too faint to get in the way of the text on it.
constexpr double backingOpacity = 0.8;
/// Edges within this count as one: a box laid out in content units lies on whole pixels of the screen.
constexpr double roundedEdge = 0.5;

bool isWithin(const Node& node, const Group& group) {
  for (const Node* above = &node; above; above = above->parent()) {
    if (above == &group) return true;
  }
  return false;
}

/// Every node in the order of painting, and the fills among them that hide what lies beneath.
class Backings {
 public:
  explicit Backings(const Stage& stage) : stage_(stage) { visit(stage, stage.screenArea(), 1); }

  /// Whether a backing of the upper text's own lies between it and the lower one, under all they share.
  bool separate(const Node& upper, const Node& lower, const Rect& shared) const {
    const int top = order_.at(&upper);
    const int bottom = order_.at(&lower);
    return std::ranges::any_of(backings_, [&](const Backing& backing) {
      return backing.order > bottom && backing.order < top && backing.bounds.contains(shared, roundedEdge) &&
             backing.group != &stage_ && isWithin(upper, *backing.group);
    });
  }

 private:
  struct Backing {
    int order;
    Rect bounds;
    /// Whatever this holds lies on the backing when it is painted later.
    const Group* group;
  };

  void visit(const Node& node, Rect clip, double opacity) {
    const int order = static_cast<int>(order_.size());
    order_[&node] = order;
    opacity *= node.isVisible() ? node.alpha() : 0;
    if (node.clip()) clip = clip.intersected(node.contentTransform().map(*node.clip()));
    if (const Group* group = node.asGroup()) {
      for (const auto& child : group->children()) visit(*child, clip, opacity);
      return;
    }
    const auto* shape = dynamic_cast<const Shape*>(&node);
    if (shape && !shape->gradient() && shape->fill().alpha * opacity >= backingOpacity && node.parent()) {
      backings_.push_back({order, node.contentBounds().intersected(clip), node.parent()});
    }
  }

  const Stage& stage_;
  std::map<const Node*, int> order_;
  std::vector<Backing> backings_;
};

}  // namespace

std::vector<std::string> layoutFaults(const Stage& stage) {
  std::vector<VisibleNode> texts = visibleNodes(stage);
  std::erase_if(texts, [](const VisibleNode& visible) { return visible.item.text.empty(); });
  const Rect screen = stage.contentArea();
  const Backings backings(stage);

  std::vector<std::string> faults;
  for (auto text = texts.begin(); text != texts.end(); ++text) {
    const ScreenItem& item = text->item;
    // A box may come cut to the screen, so one that touches the edge counts.
    if (item.bounds.left() <= screen.left() || item.bounds.right() >= screen.right()) {
      faults.push_back(fmt::format("\"{}\" runs off the screen", item.text));
    }
    // The others lie beneath it.
    for (auto other = texts.begin(); other != text; ++other) {
      const Rect shared = item.bounds.intersected(other->item.bounds);
      if (shared.width > sharedWidth && shared.height > sharedHeight &&
          !backings.separate(*text->node, *other->node, shared)) {
        faults.push_back(fmt::format("\"{}\" runs into \"{}\"", item.text, other->item.text));
      }
    }
  }
  return faults;
}

}  // namespace zelvo
