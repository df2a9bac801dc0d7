/*
 * Keeps a paragraph and the artwork that the typesetter makes of it. Each change sets the
 * paragraph again and fits the figure's box to the result, so painting only draws finished
 * artwork.
 */
#include "engine/text.h"

#include "engine/qt/artwork.h"
#include "engine/qt/canvas.h"
#include "engine/stage.h"

namespace zelvo {

Text::Text(Stage& stage, const Options& options)
    : Figure(stage, {}, options), paragraph_{options.text,  options.font,   options.size,
                                             options.width, options.height, options.align} {
  const Typesetter& typesetter = stage.typesetter();
  if (!options.exactSize && typesetter.face(options.font).glyphs.empty()) {
    paragraph_.size += typesetter.sizeOffset();
  }
  typeset();
}

void Text::setSize(Size size) {
  paragraph_.width = size.width;
  // Passing back the present height sets no limit, so a change of width alone leaves the height
  // free to follow the text.
  if (size.height != height()) paragraph_.height = size.height;
  typeset();
}

void Text::typeset() {
  change(artwork_, stage().typesetter().set(paragraph_));
  // The base's version, as this class's own would typeset again without end.
  Figure::setSize(artwork_->size());
}

Rect Text::inkBounds() const {
  return Transform::translation(localBounds().at(anchors::topLeft)).map(artwork_->inkBox());
}

void Text::paint(Canvas& canvas) const {
  canvas.drawArtwork(artwork_, inkBounds(), fill());
}

}  // namespace zelvo
