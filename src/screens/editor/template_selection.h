// The template picker: the cards of the categories and, once one is chosen, a carousel of its templates.
#pragma once

#include "document/template_category.h"
#include "engine/group.h"

namespace zelvo {

class ExpansibleScroller;
class MainTemplateController;
class ManifestController;
class TemplateSelectionWidget;
struct Frame;
struct TemplateEntry;

class TemplateSelection : public Group {
 public:
  /// It is empty at first.
  TemplateSelection(Frame& frame, MainTemplateController& controller, ManifestController& manifestController,
                    double height);

  /// Starts afresh, on the categories.
  void clear();
  /// Shows the carousel of that template's category at once, with the template selected.
  void setCategory(const TemplateEntry& entry);
  /// Takes the carousel away, and offers the categories again.
  void cancelTemplate();
  /// For a level that is being left: a card that is still opening, or a strip that still turns, chooses
  /// nothing.
  void stopChoosing() { choosing_.end(); }
  /// Slides down from behind the bar.
  void dropIn();

  /// Null without a carousel.
  Node* getSelectedThumbnail() const;

 private:
  void deleteWidgets();
  void createCategoryPicker();
  void createTemplateSelectionWidget(const TemplateEntry* selected);

  Frame& frame_;
  MainTemplateController& controller_;
  ManifestController& manifestController_;
  double height_;
  TemplateCategory category_ = TemplateCategory::Images;
  Weak<ExpansibleScroller> cards_;
  Weak<TemplateSelectionWidget> carousel_;
  Scope choosing_{lifetime()};
};

}  // namespace zelvo
