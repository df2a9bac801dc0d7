/*
 * Lays out a header and a ring of thumbnails, and turns drags and taps on the ring into one
 * current selection. The constructor builds the header first, because its height decides how much
 * room the thumbnails get. Centring, tapping and select() all end in setDetails(), which moves the
 * highlight, rewrites the texts and emits preSelected. select() has to be called before a tap can
 * arrive, since tap() compares with the selected item. While settled_ is false, taps on the header
 * and on the thumbnails do nothing.
 */
#include "screens/editor/template_selection_widget.h"

#include <algorithm>

#include "document/template_parameters.h"
#include "engine/image.h"
#include "engine/shapes.h"
#include "engine/transition.h"
#include "frame/frame.h"
#include "frame/texts.h"
#include "frame/touch_handlers.h"
#include "frame/translations.h"
#include "screens/editor/category_picker.h"
#include "widgets/scrollers/circular_scroller.h"

namespace zelvo {
namespace {

constexpr Size shadowSize{contentWidth, 323};
constexpr double shadowOverhang = 2;
constexpr double detailsMargin = 24;
constexpr double detailsWidth = contentWidth - 2 * detailsMargin;
constexpr double detailsLift = 10;
constexpr double titleSize = 46;
constexpr double descriptionSize = 26;

constexpr double thumbnailGap = 10;
constexpr double thumbnailAspect = 2.0 / 3;
/// Leaves enough of each neighbour in sight to show that there are more, and to be tapped.
constexpr double widestThumbnail = 500;
constexpr double thumbnailMargin = 15;
constexpr double unselectedAlpha = 0.9;
/// With fewer, the ends of the ring would show.
constexpr std::size_t fewestItems = 4;

constexpr Step backdropIn{.alpha = 1, .time = 500ms};
// The details and the strip both finish 1150 ms after the start: 730 + 420 for the fade, 450 + 700
// for the rise. The strip thus moves unseen for its first 280 ms.
constexpr Step contentIn{.alpha = 1, .time = 420ms, .delay = 730ms};
constexpr Step stripRise{.y = 0, .time = 700ms, .delay = 450ms};
constexpr Step fadeOut{.alpha = 0, .time = 500ms};

}  // namespace

TemplateSelectionWidget::TemplateSelectionWidget(Frame& frame, const Options& options)
    : Group(frame.stage), frame_(frame) {
  const double headerHeight = addHeader(options);
  addStrip(options, headerHeight);
  // The cards beneath must hear nothing, even while this is still transparent.
  backdrop_.setTouchable(true);
  makeModal();
}

double TemplateSelectionWidget::addHeader(const Options& options) {
  backdrop_.add<Rectangle>(
      {.size = {Metrics::W, options.height}, .anchor = anchors::topLeft, .fill = colors::black});
  auto& header = backdrop_.add<Image>({.file = pictureStemOf(options.category) + "blur.png",
                                       .anchor = anchors::topLeft,
                                       .id = "category_header"});
  buttonTouchHandle(frame_, header,
                    {.isEnabled = [this] { return settled_; }, .onRelease = [this] { cancelled.emit(); }});

  // The shadow reaches 2 below the header, and the details end 10 above the shadow's foot. With a
  // header 400 high, the shadow ends at 402 and the details at 392.
  const double bottom = header.height() + shadowOverhang;
  backdrop_.add<Image>({.file = "assets/images/gradientShadow.png",
                        .size = shadowSize,
                        .at = {0, bottom},
                        .anchor = anchors::bottomLeft});
  // The title stands on the line from which the description hangs, so neither runs into the other
  // however tall it gets.
  title_ = &details_.add<Text>({.font = FONT9,
                                .anchor = anchors::bottomLeft,
                                .fill = lightenColor(options.appColor, 0.5),
                                .id = "template_title"});
  description_ = &details_.add<Text>(
      {.font = FONT9, .size = descriptionSize, .width = detailsWidth, .anchor = anchors::topLeft});
  details_.setAnchor(anchors::bottomLeft);
  details_.setPosition({detailsMargin, bottom - detailsLift});
  return header.height();
}

void TemplateSelectionWidget::addStrip(const Options& options, double top) {
  const double room = options.height - top;
  // The height limits the width until the cap of 500 is reached. A room of 610 gives (610 - 10) *
  // 2 / 3 = 400 wide and 600 high; a room of 760 or more gives 500 by 750.
  const double width = std::min((room - thumbnailGap) * thumbnailAspect, widestThumbnail);
  const Size size{width, width / thumbnailAspect};
  // Half the gap is added so that it falls above the thumbnail. With top 300 and room 610 the
  // middle is 610, and a thumbnail 600 high spans 310 to 910, flush with the bottom.
  const double middle = top + (room + thumbnailGap) / 2;
  strip_ = &add<CircularScroller>({.itemWidth = width, .itemMargin = thumbnailMargin});
  // So that a drag may also begin between two thumbnails.
  strip_
      ->add<Rectangle>({.size = {Metrics::W, room},
                        .at = {0, top},
                        .anchor = anchors::topLeft,
                        .fill = colors::transparent})
      .toBack();

  const auto order = TemplateParameters::order(options.category);
  // Three templates make six thumbnails, with items 0 and 3 sharing one entry; four templates make
  // just four.
  for (int laps = order.size() < fewestItems ? 2 : 1; laps > 0; --laps) {
    for (const TemplateEntry* entry : order) {
      auto& thumbnail = strip_->group().add<Image>(
          {.file = entry->thumbImage(), .size = size, .at = {0, middle}, .id = entry->id});
      thumbnail.setAlpha(unselectedAlpha);
      // The index is taken before the push_back below, so it is this thumbnail's own place in
      // items_.
      thumbnail.tapped.connect(*this, [this, index = items_.size()](const TapEvent&) {
        tap(index);
        return true;
      });
      items_.push_back({*entry, thumbnail});
    }
  }
  strip_->reset();
  // The strip counts its items from 1 and items_ from 0, hence the shift here and in the calls to
  // goTo() and slideTo().
  strip_->centered.connect(*this, [this](Node&, int item) { setDetails(items_[item - 1]); });
  strip_->play();
}

void TemplateSelectionWidget::select(const TemplateEntry* entry) {
  // Entries are compared by address, so the pointer has to come from the same TemplateParameters
  // entries. Of a template that is there twice, the first copy is found.
  auto item = std::ranges::find(items_, entry, [](const Item& each) { return &each.entry; });
  if (item == items_.end()) item = items_.begin();
  strip_->goTo(static_cast<int>(item - items_.begin()) + 1);
  setDetails(*item);
}

Node* TemplateSelectionWidget::getThumbnail() const {
  return selected_ ? &selected_->thumbnail : nullptr;
}

void TemplateSelectionWidget::setDetails(const Item& item) {
  // The old thumbnail is dimmed before the new one is lit, so selecting the same item again leaves
  // it lit.
  if (selected_) selected_->thumbnail.setAlpha(unselectedAlpha);
  // This points into items_, which grows only during construction; adding items later could leave
  // the pointer dangling.
  selected_ = &item;
  item.thumbnail.setAlpha(1);

  const TitledText text = frame_.translations.getTemplateTranslation(item.entry.id);
  title_->setText(text.title);
  fitText(*title_, titleSize, detailsWidth);
  description_->setText(text.description);
  preSelected.emit(item.entry);
}

void TemplateSelectionWidget::tap(std::size_t index) {
  const Item& item = items_[index];
  if (!settled_) return;
  // Entries are compared, not items, so a tap on the second copy of the selected template also
  // chooses it.
  if (&item.entry != &selected_->entry) {
    frame_.audioController.play(Sound::Touch);
    // The selection changes before the slide ends, so a second tap on the moving thumbnail already
    // chooses it.
    setDetails(item);
    return strip_->slideTo(static_cast<int>(index) + 1);
  }
  strip_->stop();
  // Of a template that is there twice, the editor zooms from the copy that was tapped.
  setDetails(item);
  chosen.emit(item.entry);
}

void TemplateSelectionWidget::animateIn() {
  settled_ = false;
  for (Node* part : std::initializer_list<Node*>{&backdrop_, &details_, strip_}) part->setAlpha(0);
  strip_->setY(frame_.metrics.h);
  animate(backdrop_, backdropIn);
  animate(details_, contentIn, {}, [this] { settled_ = true; });
  animate(*strip_, contentIn);
  animate(*strip_, stripRise, Easing::OutQuad);
}

void TemplateSelectionWidget::animateOut(Callback done) {
  settled_ = false;
  strip_->stop();
  // An entrance may still be running, and its fades and rise would work against the ones started
  // here.
  for (const auto& part : children()) part->cancelTransitions();
  animate(backdrop_, fadeOut);
  animate(*strip_, fadeOut, Easing::InQuad);
  animate(*strip_, {.y = frame_.metrics.h, .time = fadeOut.time}, Easing::InQuad);
  animate(details_, fadeOut, {}, std::move(done));
}

}  // namespace zelvo
