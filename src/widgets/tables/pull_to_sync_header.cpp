/*
 * Draws the strip above a pulled list and changes its text and arrows as told. show() sets the
 * label and the second arrow, while startSpinner() and stopSpinner() turn the arrows independently
 * of it, so a caller needs both for a whole synchronisation. Running animations of the label and
 * the arrow are cancelled before new ones begin, because the state can change faster than they
 * fade.
 */
#include "widgets/tables/pull_to_sync_header.h"

#include "engine/image.h"
#include "engine/shapes.h"
#include "frame/effects.h"
#include "frame/frame.h"
#include "frame/texts.h"

namespace zelvo {
namespace {

constexpr Size headerSize{contentWidth + 100, 1000};
constexpr Color headerColor = Color::rgb255(69, 83, 99);
constexpr double margin = 20;
constexpr Size spinnerSize{83, 84};
// Works out as (61.5, -62): y is negative because the origin is at the bottom.
constexpr Point spinnerCenter{margin + spinnerSize.width / 2, -margin - spinnerSize.height / 2};
constexpr Duration turnTime = 1s;
constexpr double labelSize = 36;
constexpr double labelBesideOneArrow = 50;
constexpr double labelBesideTwoArrows = 75;
/// The old label leaves by sliding this far past the place of the new one.
constexpr double labelSlide = 40;
constexpr double fadedAlpha = 0.05;
constexpr Duration fadeTime = 250ms;
constexpr Duration arrowFadeInTime = 300ms;

// In the order of SyncState, whose value is the index.
constexpr const char* labelKeys[] = {"pull_to_sync", "release_to_sync", "Synchronizing"};

constexpr double labelX(SyncState state) {
  return spinnerCenter.x + (state == SyncState::Idle ? labelBesideOneArrow : labelBesideTwoArrows);
}

}  // namespace

PullToSyncHeader::PullToSyncHeader(Frame& frame)
    : Group(frame.stage),
      frame_(frame),
      spinner_(add<Group>(spinnerCenter)),
      secondArrow_(spinner_.add<Image>({.file = "assets/images/pull2Sync.png", .size = spinnerSize})),
      label_(add<Text>({.font = FONT1, .at = spinnerCenter, .anchor = anchors::left})) {
  // The initialisers have already added the arrows and the label, which this would otherwise
  // cover.
  add<Rectangle>({.size = headerSize, .anchor = anchors::bottomLeft, .fill = headerColor}).toBack();
  spinner_.add<Image>({.file = "assets/images/pull2SyncArrow.png", .size = spinnerSize});
  secondArrow_.setAlpha(0);
  // Leaves the scope ended, so that stopSpinner() plays no sound before there has been a
  // startSpinner().
  spinning_.end();
  setLabel(SyncState::Idle);
}

void PullToSyncHeader::show(SyncState state) {
  // An earlier fade would otherwise still put its own text in when it ends.
  label_.cancelTransitions();
  if (state == SyncState::Syncing) {
    setLabel(state);
    // Has to follow setLabel(), which sets full alpha.
    label_.setAlpha(0);
    animate(label_, {.alpha = 1, .time = fadeTime});
  } else {
    animate(label_, {.x = labelX(state) + labelSlide, .alpha = fadedAlpha, .time = fadeTime}, {},
            [this, state] { setLabel(state); });
  }
  secondArrow_.cancelTransitions();
  animate(secondArrow_, state == SyncState::Idle ? Step{.alpha = 0, .time = fadeTime}
                                                 : Step{.alpha = 1, .time = arrowFadeInTime});
}

void PullToSyncHeader::setLabel(SyncState state) {
  label_.setText(frame_.trans(labelKeys[static_cast<int>(state)]));
  fitText(label_, labelSize, contentWidth - margin - labelX(state));
  label_.setX(labelX(state));
  label_.setAlpha(1);
}

void PullToSyncHeader::startSpinner() {
  spin(spinner_, spinning_.restart(), -turnTime);
}

void PullToSyncHeader::stopSpinner() {
  if (!spinning_.alive()) return;
  spinning_.end();
  // The turn can stop at any angle.
  spinner_.setRotation(0);
  frame_.audioController.play(Sound::PullSync);
}

}  // namespace zelvo
