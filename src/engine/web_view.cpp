/*
 * Hosts the platform's web control as a node and passes on what it reports. A request that can't
 * be loaded is reported as failed from here, and any other goes to the control. Both kinds of
 * report are posted to the loop, which updates the address and then emits the signal. If asked to,
 * it also draws emoji for the page as PNG data.
 */
#include "engine/web_view.h"

#include <QBuffer>
#include <algorithm>

#include "base/text.h"
#include "engine/emoji_sequences.h"
#include "engine/platform.h"
#include "engine/qt/artwork.h"
#include "engine/stage.h"

namespace zelvo {
namespace {

/// The size that an emoji is drawn at for a page, which scales the picture to the pixels that it asks for.
constexpr double emojiSize = 64;

// Code points from 0x10000 up become a surrogate pair: 0x1F600 leaves 0xF600, which gives 0xD83D
// and 0xDE00.
std::u16string unitsOf(std::u32string_view codePoints) {
  std::u16string units;
  for (const char32_t c : codePoints) {
    if (c < 0x10000) {
      units += static_cast<char16_t>(c);
    } else {
      units += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
      units += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
    }
  }
  return units;
}

}  // namespace

WebView::WebView(Stage& stage, const Options& options)
    : NativeView(stage, options.size, options),
      control_(host(stage.platform().makeWebControl(
          lifetime().guard([this](const WebEvent& event) { report(event); })))) {
  if (!options.wholeEmoji) return;
  // The control needs a string back, so the callback tests the lifetime itself and answers with an
  // empty one once the view is gone.
  control_.drawEmojiWith([this, alive = lifetime()](std::u32string_view sequence, int height) {
    return alive.alive() ? drawEmoji(sequence, height) : std::string();
  });
}

void WebView::request(const std::string& url) {
  url_ = url;
  // Lowered for the test alone; the address is loaded as it was given.
  const std::string lower = toLower(url);
  if (!lower.starts_with("http://") && !lower.starts_with("https://")) {
    return report({WebEvent::Kind::Failed, url});
  }
  placeControl();
  control_.load(url);
}

void WebView::requestFile(const std::string& name, Directory directory) {
  url_ = name;
  const auto file = stage().folders().pathOf(name, directory);
  if (!file) return report({WebEvent::Kind::Failed, name});
  placeControl();
  control_.loadFile(*file);
}

std::string WebView::drawEmoji(std::u32string_view sequence, int height) {
  const std::u16string units = unitsOf(sequence);
  // The input must be exactly one emoji sequence from first unit to last, counted in UTF-16. Plain
  // text or two emoji in a row give an empty answer.
  if (height <= 0 || emojiSequencesOf(units) != std::vector<EmojiSequence>{{0, units.size()}}) return {};
  const auto artwork = stage().typesetter().set({.text = toUtf8(sequence), .size = emojiSize});
  const Rect ink = artwork->inkBox();
  if (ink.width <= 0 || ink.height <= 0) return {};
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  // The width follows the proportions of the ink: 60 by 50 at a height of 100 comes out 120 wide.
  // A very narrow one still gets a pixel.
  artwork->rasterise({std::max(1, qRound(height * ink.width / ink.height)), height}).save(&buffer, "PNG");
  return png.toStdString();
}

void WebView::report(const WebEvent& event) {
  loop().post(*this, [this, event] {
    url_ = event.url;
    urlRequest.emit(event);
  });
}

}  // namespace zelvo
