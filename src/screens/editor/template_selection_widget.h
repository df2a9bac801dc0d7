// The carousel of one category's templates, under a header with the selected one's title and description.
// A tap selects a thumbnail and brings it to the middle, and a tap on the selected one chooses it.
#pragma once

#include <vector>

#include "base/color.h"
#include "document/template_category.h"
#include "engine/group.h"

namespace zelvo {

class CircularScroller;
class Image;
class Text;
struct Frame;
struct TemplateEntry;

struct TemplateSelectionWidgetOptions {
  TemplateCategory category;
  double height = 0;
  Color appColor;
};

class TemplateSelectionWidget : public Group {
 public:
  using Options = TemplateSelectionWidgetOptions;

  TemplateSelectionWidget(Frame& frame, const Options& options);

  /// Brings that template to the centre; the first one, for null or for one that isn't offered.
  void select(const TemplateEntry* entry);
  Node* getThumbnail() const;

  void animateIn();
  void animateOut(Callback done);

  Signal<const TemplateEntry&> preSelected;
  Signal<const TemplateEntry&> chosen;
  /// The header was tapped.
  Signal<> cancelled;

 private:
  struct Item {
    const TemplateEntry& entry;
    Image& thumbnail;
  };

  /// Answers its height.
  double addHeader(const Options& options);
  void addStrip(const Options& options, double top);
  void setDetails(const Item& item);
  void tap(std::size_t index);

  Frame& frame_;
  Group& backdrop_ = add<Group>();
  Group& details_ = add<Group>();
  Text* title_ = nullptr;
  Text* description_ = nullptr;
  CircularScroller* strip_ = nullptr;
  std::vector<Item> items_;
  const Item* selected_ = nullptr;
  /// False while it fades in or out.
  bool settled_ = true;
};

}  // namespace zelvo
