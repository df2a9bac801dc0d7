/*
 * Lays pictures out in a grid of four columns, with an add button after the last, and lets the
 * user reorder them. A long press sets them all rocking; while they rock, a touched picture
 * follows the finger and changes places with those it comes near. One press at a time is tracked,
 * from press through handle to release or endPress. A picture's position is its index in the list
 * plus 1, so the list has to change before anything is placed by it.
 */
#include "screens/templates/images/gallery_view.h"

#include <algorithm>
#include <cmath>

#include "document/positions.h"
#include "engine/scroll_view.h"
#include "frame/metrics.h"
#include "screens/templates/images/gallery_thumbnail.h"
#include "screens/templates/images/images_utilities.h"

namespace zelvo {
namespace {

constexpr int columns = 4;
constexpr double pitch = 160;
constexpr double plusSide = 60;
constexpr double friction = 0.88;

constexpr double scrollSlop = 5;
constexpr double tapSlop = 2;
// Less than half the pitch of 160, so a point is never within reach of two places at once.
constexpr double dropReach = 40;
constexpr Duration longPress = 1000ms;
constexpr Duration shakesOnFor = 4000ms;

// Position 6 gives row 1 and column 1, and so the centre (240, 240).
Point centerOf(int position) {
  const auto [row, column] = std::div(position - 1, columns);
  return {(column + 0.5) * pitch, (row + 0.5) * pitch};
}

/// Along whichever axis the finger has gone further.
double reachOf(const TouchEvent& touch) {
  return std::max(std::abs(touch.travel().x), std::abs(touch.travel().y));
}

}  // namespace

GalleryView::GalleryView(Frame& frame, Options options)
    : ImagesView(frame, options),
      grid_(add<ScrollView>({.frame = {0, 0, Metrics::W, options.height}, .friction = friction})),
      addButton_(imagesUtilities::createButton(grid_.content(),
                                               {.size = GalleryThumbnail::size, .button = plusSide})) {
  // The position is asked for at each tap, since the button moves on as pictures come and go.
  reportTaps(
      addButton_, [this] { return count() + 1; }, false);
  placeAddButton();
  grid_.dragged.connect(*this, [this](const TouchEvent& touch) {
    if (touch.phase == TouchPhase::Ended || reachOf(touch) >= scrollSlop) stopShaking();
  });
}

int GalleryView::positionOf(const GalleryThumbnail& thumbnail) const {
  return static_cast<int>(std::ranges::find(thumbnails_, &thumbnail) - thumbnails_.begin()) + 1;
}

void GalleryView::placeAddButton() {
  addButton_.setPosition(centerOf(count() + 1));
  fadeIn(addButton_);
  if (grid_.contentPosition() < grid_.endPosition()) grid_.scrollTo(grid_.endPosition(), 0ms);
}

void GalleryView::addImage(int position, const std::optional<Filetable>& file) {
  if (position == count() + 1) {
    auto& thumbnail = grid_.content().add<GalleryThumbnail>(centerOf(position));
    thumbnail.touched.connect(thumbnail, [this, &thumbnail](const TouchEvent& touch) {
      handle(thumbnail, touch);
      return true;
    });
    thumbnail.setShaking(shaking_);
    thumbnails_.push_back(&thumbnail);
    placeAddButton();
  }
  GalleryThumbnail& thumbnail = *thumbnails_.at(position - 1);
  thumbnail.show(file);
  fadeIn(thumbnail);
}

void GalleryView::removeImage(int position) {
  // The press has to end while the picture is still in the list, where endPress looks up its
  // place.
  if (press_.thumbnail.get() == thumbnails_.at(position - 1)) endPress();
  positions::take(thumbnails_, position)->remove();
  for (int later = position; later <= count(); ++later) {
    thumbnails_[later - 1]->jumpTo(centerOf(later));
    fadeIn(*thumbnails_[later - 1]);
  }
  placeAddButton();
}

void GalleryView::handle(GalleryThumbnail& thumbnail, const TouchEvent& touch) {
  if (touch.phase == TouchPhase::Began) return press(thumbnail, touch);
  if (press_.thumbnail.get() != &thumbnail || press_.finger != touch.finger) return;
  if (touch.isLast()) return release(thumbnail, touch);

  if (shaking_) {
    drag(thumbnail, grid_.content().contentToLocal(touch.position) + press_.grip);
  } else if (reachOf(touch) >= scrollSlop) {
    // Without rocking, a finger that moves 5 or more means to scroll, so the grid takes over the
    // touch.
    endPress();
    grid_.takeFocus(touch);
  } else if (!thumbnail.contentBounds().contains(touch.position)) {
    // Off the picture but short of a scroll, the press goes on without its long press.
    longPressTimer_.end();
  }
}

void GalleryView::press(GalleryThumbnail& thumbnail, const TouchEvent& touch) {
  // A second finger is ignored, as is a picture that is still shrinking back.
  if (press_.thumbnail || thumbnail.isLifted()) return;
  thumbnail.captureTouch(touch);
  // The grip keeps the picture from jumping under the finger: touched at (100, 90) with its centre
  // at (80, 80), it is held at (-20, -10) from the finger.
  press_ = {thumbnail, touch.finger, thumbnail.position() - grid_.content().contentToLocal(touch.position)};
  stopTimer_.end();
  if (shaking_) return thumbnail.lift();
  loop().after(longPressTimer_.restart(), longPress, [this] { startShaking(); });
}

void GalleryView::drag(GalleryThumbnail& thumbnail, Point to) {
  thumbnail.jumpTo(to);
  const int from = positionOf(thumbnail);
  for (int target = 1; target <= count(); ++target) {
    // The dragged picture's own place is skipped, so a move isn't reported again while it hovers
    // there.
    if (target == from || (centerOf(target) - to).length() >= dropReach) continue;
    positions::move(thumbnails_, from, target);
    for (int moved = std::min(from, target); moved <= std::max(from, target); ++moved) {
      // From 1 to 3, the pictures between slide to places 1 and 2, while the dragged one stays
      // with the finger.
      if (moved != target) thumbnails_[moved - 1]->slideTo(centerOf(moved));
    }
    return callIfSet(options().updateImagePosition, from, target);
  }
}

void GalleryView::release(GalleryThumbnail& thumbnail, const TouchEvent& touch) {
  // Read first, because endPress clears the press.
  const bool startedShaking = press_.startedShaking;
  const bool ended = touch.phase == TouchPhase::Ended;
  endPress();
  if (shaking_) {
    // A tap stops the rocking, but not the release of the press that started it.
    if (ended && !startedShaking && reachOf(touch) <= tapSlop) stopShaking();
  } else if (ended && !startedShaking && thumbnail.contentBounds().contains(touch.position)) {
    callIfSet(options().onAddButtonRelease, positionOf(thumbnail), true);
  }
}

void GalleryView::endPress() {
  // Needs a press to be under way. It is cleared here, so the next touch can begin one.
  GalleryThumbnail& thumbnail = *std::exchange(press_, {}).thumbnail;
  thumbnail.putDown();
  thumbnail.slideTo(centerOf(positionOf(thumbnail)));
  longPressTimer_.end();
  // The rocking lasts four more seconds unless a new press ends this timer.
  if (shaking_) loop().after(stopTimer_.restart(), shakesOnFor, [this] { stopShaking(); });
}

void GalleryView::startShaking() {
  // Runs from the long-press timer, which endPress ends, so a thumbnail is still pressed here.
  shaking_ = press_.startedShaking = true;
  for (GalleryThumbnail* thumbnail : thumbnails_) thumbnail->setShaking(true);
  press_.thumbnail->lift();
}

void GalleryView::stopShaking() {
  shaking_ = false;
  stopTimer_.end();
  for (GalleryThumbnail* thumbnail : thumbnails_) thumbnail->setShaking(false);
}

}  // namespace zelvo
