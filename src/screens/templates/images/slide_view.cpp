/*
 * Lays the slides side by side on a strip and moves the strip so that the current one is in the
 * middle. slides_ holds them in order and ends with the add slide, so there is always one to show;
 * arrange has to follow each change to it, to place the slides and redraw the dots. Touches go
 * through handle, which drags the strip and then settles it on a slide.
 */
#include "screens/templates/images/slide_view.h"

#include <algorithm>

#include "document/positions.h"
#include "engine/shapes.h"
#include "engine/transition.h"
#include "frame/frame.h"
#include "screens/templates/images/images_utilities.h"

namespace zelvo {
namespace {

constexpr double plusSide = 200;
constexpr double swipeDistance = 40;
constexpr Duration swipeTime = 400ms;

/// Of the screen's height.
constexpr double dotsShare = 0.82;
constexpr double dotsLeastMargin = 40;
constexpr double dotPitch = 30;
constexpr double dotRadius = 8;
constexpr Color dotColor = Color::grey255(217);
/// Keeps a dot in sight on a picture of its own colour.
constexpr Stroke dotOutline{1.5, colors::black.withAlpha(0.25)};

}  // namespace

SlideView::SlideView(Frame& frame, Options options)
    : ImagesView(frame, options),
      slideSize_(frame.metrics.size()),
      // The slides are higher than the view, which shows their middle.
      strip_(add<Group>(Point{Metrics::w, options.height / 2})),
      dots_(add<Group>(
          Point{Metrics::w, std::min(dotsShare * frame.metrics.H, options.height - dotsLeastMargin)})) {
  setId("slides");
  setClip(Rect{0, 0, Metrics::W, options.height});
  add<Rectangle>({.size = {Metrics::W, options.height}, .anchor = anchors::topLeft}).toBack();

  auto& addSlide = imagesUtilities::createButton(strip_, {.size = slideSize_, .button = plusSide});
  // count() includes the add slide, so it is that slide's own position: 4 after three pictures.
  reportTaps(
      addSlide, [this] { return count(); }, false);
  slides_.push_back(&addSlide);
  arrange();
  touched.connect(swipes_, [this](const TouchEvent& touch) {
    handle(touch);
    return true;
  });
}

void SlideView::addImage(int position, const std::optional<Filetable>& file) {
  // Below count() there is a picture to replace. At count() the new slide goes in before the add
  // slide, which moves one place on.
  if (position < count()) positions::take(slides_, position)->remove();
  auto& slide = imagesUtilities::newThumbnail(strip_, file, slideSize_);
  // Searches for the slide itself, so the position is right even after others were added or
  // removed before it.
  const auto positionNow = [this, &slide] {
    return static_cast<int>(std::ranges::find(slides_, &slide) - slides_.begin()) + 1;
  };
  reportTaps(slide, positionNow, true);
  positions::insert(slides_, position, &slide);
  fadeIn(slide);
  arrange();
}

void SlideView::removeImage(int position) {
  positions::take(slides_, position)->remove();
  // The next slide has taken this place by now, if only the add slide.
  if (position == current_) fadeIn(*slides_.at(position - 1));
  arrange();
  // Keeps the same slide in view: on 4, removing 2 leads to 3. When the current slide goes, its
  // successor is shown.
  jumpToImage(position < current_ ? current_ - 1 : current_);
}

void SlideView::jumpToImage(int position) {
  current_ = std::clamp(position, 1, count());
  // A swipe still settling would go on moving the strip away from the place set here.
  strip_.cancelTransitions();
  strip_.setX(restingX());
  showDots();
}

double SlideView::restingX() const {
  // The first slide rests at w, and each later one needs the strip a full width further left: w -
  // 2 * W for the third.
  return Metrics::w - (current_ - 1) * Metrics::W;
}

void SlideView::handle(const TouchEvent& touch) {
  if (touch.phase == TouchPhase::Began && !finger_) {
    finger_ = touch.finger;
    return captureTouch(touch);
  }
  // Ignores further fingers, and also moves that come while no finger is held.
  if (finger_ != touch.finger) return;
  const double travel = touch.travel().x;
  strip_.cancelTransitions();
  if (!touch.isLast()) return strip_.setX(restingX() + travel);

  finger_.reset();
  // From slide 2, a travel of -60 leads to 3, while -40 or a touch that is cancelled falls back to
  // 2. The clamp holds the first and last slides in place.
  if (touch.phase == TouchPhase::Ended && std::abs(travel) > swipeDistance) {
    current_ = std::clamp(current_ + (travel < 0 ? 1 : -1), 1, count());
    showDots();
  }
  animate(strip_, {.x = restingX(), .time = swipeTime}, Easing::OutExpo);
}

void SlideView::arrange() {
  for (int index = 0; Group * slide : slides_) slide->setX(index++ * Metrics::W);
  showDots();
}

void SlideView::showDots() {
  dots_.removeChildren();
  for (int position = 1; position <= count(); ++position) {
    dots_.add<Circle>({.radius = dotRadius,
                       .at = {(position - (count() + 1) / 2.0) * dotPitch, 0},
                       .fill = position == current_ ? options().appColor : dotColor,
                       .stroke = dotOutline});
  }
}

}  // namespace zelvo
