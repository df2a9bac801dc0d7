// Emoji sequences that the web engine draws in parts, shown in a page as the app draws them. The engine's
// emoji data may be older than the app's: a sequence that it doesn't know to be one falls apart into its
// pieces, such as a hand beside a square of skin colour. A script of the page's, in a world of its own, asks
// the engine how wide each emoji cluster of the page's texts comes out, and lays a picture of its own scheme
// over each that comes out wider than one emoji, its text kept beneath for copying and screen readers.
#pragma once

#include <QWebEnginePage>

#include "desktop/qt/web_pane.h"

namespace zelvo {

/// Call before the web engine starts, which takes in its schemes once.
void registerEmojiPictureScheme();

/// Has `page` show its emoji sequences whole with `painter`'s pictures; an empty painter stops them.
void drawEmojiOf(QWebEnginePage& page, EmojiPainter painter);

}  // namespace zelvo
