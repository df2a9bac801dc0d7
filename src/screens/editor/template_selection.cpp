/*
 * Switches the picker between the category cards and a carousel of one category's templates.
 * Choosing a card records the category and lays a carousel over the cards, which stay underneath;
 * cancelling fades it off them again. What happens in the carousel goes on to controller_, while
 * manifestController_ hears when a category was picked and when one is to be picked anew. Card
 * choices and carousel signals are bound to choosing_, so restarting or ending that scope silences
 * them together.
 */
#include "screens/editor/template_selection.h"

#include "document/template_parameters.h"
#include "engine/shapes.h"
#include "frame/frame.h"
#include "frame/key_controller.h"
#include "screens/editor/category_picker.h"
#include "screens/editor/editor_motion.h"
#include "screens/editor/main_template_controller.h"
#include "screens/editor/template_selection_widget.h"
#include "widgets/scrollers/expansible_scroller.h"

namespace zelvo {

TemplateSelection::TemplateSelection(Frame& frame, MainTemplateController& controller,
                                     ManifestController& manifestController, double height)
    : Group(frame.stage),
      frame_(frame),
      controller_(controller),
      manifestController_(manifestController),
      height_(height) {
  setId("template_picker");
  add<Rectangle>({.size = {Metrics::W, height}, .anchor = anchors::topLeft, .fill = colors::black});
}

// The scope restarts first: a card choice still pending would otherwise build a new carousel after
// the old widgets are gone.
void TemplateSelection::deleteWidgets() {
  choosing_.restart();
  if (cards_) cards_->remove();
  if (carousel_) carousel_->remove();
}

void TemplateSelection::clear() {
  deleteWidgets();
  category_ = TemplateCategory::Images;
  createCategoryPicker();
}

void TemplateSelection::setCategory(const TemplateEntry& entry) {
  // A document from elsewhere may hold a screen of a category that isn't offered.
  if (entry.category == TemplateCategory::Smart) return clear();
  deleteWidgets();
  category_ = entry.category;
  createTemplateSelectionWidget(&entry);
}

void TemplateSelection::createCategoryPicker() {
  cards_ = linkCategoryPicker(frame_, *this, manifestController_.getTemplateOptions(), category_,
                              choosing_.lifetime().guard([this](TemplateCategory chosen) {
                                category_ = chosen;
                                createTemplateSelectionWidget(nullptr);
                                carousel_->animateIn();
                              }));
}

void TemplateSelection::createTemplateSelectionWidget(const TemplateEntry* selected) {
  manifestController_.didSelectCategory();
  carousel_ = add<TemplateSelectionWidget>(
      frame_,
      {.category = category_, .height = height_, .appColor = manifestController_.getManifest().appColor()});
  carousel_->preSelected.connect(choosing_,
                                 [this](const auto& entry) { controller_.templatePreSelected(entry); });
  carousel_->chosen.connect(choosing_,
                            [this](const auto& entry) { controller_.mainTemplateSelected(entry); });
  carousel_->cancelled.connect(choosing_, [this] { cancelTemplate(); });
  // This follows the connections because select() emits preSelected at once, and the controller
  // would miss it.
  carousel_->select(selected);
}

void TemplateSelection::cancelTemplate() {
  if (!carousel_) return clear();
  // First, so that the carousel fades onto the cards.
  if (!cards_) createCategoryPicker();
  // Cards made just above were added after the carousel and would otherwise cover its fade.
  carousel_->toFront();
  blockInput(frame_, *carousel_);
  carousel_->animateOut([this] {
    carousel_->remove();
    cards_->start();
    manifestController_.willSelectCategory();
    frame_.keyController.resetKeyAction();
  });
}

void TemplateSelection::dropIn() {
  // Without cards, as after setCategory(), the picker drops by its full height_. What blockInput()
  // answers is handed on as the closing callback, which lets input through again.
  dropFromTop(*this, cards_ ? cards_->getHeight() : height_, blockInput(frame_, *this));
}

Node* TemplateSelection::getSelectedThumbnail() const {
  return carousel_ ? carousel_->getThumbnail() : nullptr;
}

}  // namespace zelvo
