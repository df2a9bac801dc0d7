/*
 * Shows one frame of a sheet by clipping the group to a frame's size and sliding the sheet behind
 * that window. Playing works out the frame from the time elapsed, so a late update skips frames
 * instead of slowing down.
 */
#include "engine/sprite.h"

#include <algorithm>

namespace zelvo {

Sprite::Sprite(Stage& stage, Options options)
    : Group(stage, options.at),
      options_(std::move(options)),
      sheet_(add<Image>({.file = options_.sheet, .anchor = anchors::topLeft})) {
  setClip(Rect::centeredOn({}, options_.frameSize));
  setFrame(1);
}

void Sprite::setFrame(int frame) {
  frame_ = std::clamp(frame, 1, options_.frameCount);
  const auto [width, height] = options_.frameSize;
  const int columns = std::max(static_cast<int>(sheet_.width() / width), 1);
  const int column = (frame_ - 1) % columns;
  const int row = (frame_ - 1) / columns;
  // With 3 columns, frame 5 is in column 1, row 1, so the sheet's corner goes to -1.5 frames each
  // way and that cell is centred on the origin.
  sheet_.setPosition({-(column + 0.5) * width, -(row + 0.5) * height});
}

int Sprite::framesSince(Duration start) const {
  return static_cast<int>((loop().now() - start) * options_.frameCount / options_.time);
}

void Sprite::playOnce(Callback done) {
  setFrame(1);
  loop().eachMotionFrame(playing_.restart(), [this, start = loop().now(), done = std::move(done)] {
    setFrame(framesSince(start) + 1);
    if (framesSince(start) < options_.frameCount) return;
    pause();
    callIfSet(done);
  });
}

void Sprite::playForever() {
  loop().eachFrame(playing_.restart(),
                   [this, start = loop().now()] { setFrame(framesSince(start) % options_.frameCount + 1); });
}

}  // namespace zelvo
