/*
 * Lists what a user could see or touch, by walking the stage from the topmost node down. On the
 * way down, clips are intersected and opacities multiplied; solid figures are collected as covers
 * for whatever is visited later. The result is turned round at the end, so callers get the lowest
 * item first.
 */
#include "drive/visible_items.h"

#include <algorithm>

#include "engine/native_text.h"
#include "engine/shapes.h"
#include "engine/stage.h"
#include "engine/text.h"

namespace zelvo {
namespace {

/// Fainter than this, a text can't be read; stronger than its complement, nothing shows through.
constexpr double faintest = 0.03;

// Every ancestor must admit the point too, each in its own coordinates.
bool reaches(const Node& node, Point point) {
  return node.admits(node.contentToLocal(point)) && (!node.parent() || reaches(*node.parent(), point));
}

bool isSolid(const Figure& figure) {
  const auto* shape = dynamic_cast<const Shape*>(&figure);
  return shape ? !shape->gradient() && shape->fill().alpha > 1 - faintest : figure.isOpaque();
}

// A secure control yields no text, which keeps its content out of dumps and matches.
std::string textOf(const Node& node) {
  if (const auto* text = dynamic_cast<const Text*>(&node)) return text->text();
  const auto* control = dynamic_cast<const NativeText*>(&node);
  return control && !control->isSecure() ? control->text() : "";
}

class Survey {
 public:
  /// Goes from the top down, so that whatever could cover a node is known when the node is reached.
  void visit(const Node& node, Rect clip, double opacity) {
    const double own = node.isVisible() ? node.alpha() : 0;
    // An alpha of 0.1 in a group at 0.2 gives 0.02, too faint to see; a touchable node is still
    // followed, since it can be found by its id.
    if (own * opacity < faintest && !node.isTouchable()) return;
    opacity *= own;
    if (node.clip()) clip = clip.intersected(node.contentTransform().map(*node.clip()));

    const std::string text = opacity < faintest ? "" : textOf(node);
    if (!text.empty() || !node.id().empty()) {
      const Rect bounds = node.contentBounds().intersected(clip);
      const bool isNative = dynamic_cast<const NativeView*>(&node);
      // Only the centre of the clipped box is tested, so a partly covered node still counts while
      // its centre is free. Native views skip the test.
      if (!bounds.isEmpty() &&
          (isNative || (reaches(node, bounds.center()) && !isCovered(bounds.center())))) {
        items.push_back({{node.id(), text, bounds}, &node});
      }
    }

    if (const Group* group = node.asGroup()) {
      for (auto child = group->children().rbegin(); child != group->children().rend(); ++child) {
        visit(**child, clip, opacity);
      }
    } else if (const auto& figure = static_cast<const Figure&>(node);
               opacity > 1 - faintest && isSolid(figure)) {
      // Added after the figure's own test, or it would cover itself.
      covers_.push_back(&figure);
    }
  }

  std::vector<VisibleNode> items;

 private:
  bool isCovered(Point point) const {
    return std::ranges::any_of(covers_, [point](const Figure* cover) {
      // A cover hides nothing where it is itself cut off by an ancestor.
      return cover->contains(cover->contentToLocal(point)) && reaches(*cover, point);
    });
  }

  std::vector<const Figure*> covers_;
};

}  // namespace

std::vector<VisibleNode> visibleNodes(const Stage& stage) {
  Survey survey;
  survey.visit(stage, stage.screenArea(), 1);
  std::ranges::reverse(survey.items);
  // A member isn't moved implicitly on return; without the move the list would be copied.
  return std::move(survey.items);
}

std::vector<ScreenItem> visibleItems(const Stage& stage) {
  std::vector<ScreenItem> items;
  for (auto& [item, node] : visibleNodes(stage)) items.push_back(std::move(item));
  return items;
}

}  // namespace zelvo
