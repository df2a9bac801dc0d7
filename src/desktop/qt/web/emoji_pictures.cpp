#include "desktop/qt/web/emoji_pictures.h"

#include <QBuffer>
#include <QPointer>
#include <QRegularExpression>
#include <QUrlQuery>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>
#include <algorithm>
#include <utility>
#include <vector>

namespace zelvo {
namespace {

constexpr const char* scheme = "zelvo-emoji";
constexpr const char* scriptName = "zelvo-emoji-pictures";
/// The pictures' heights in pixels, which the page asks for in steps of 8.
constexpr int lowestPicture = 8;
constexpr int highestPicture = 512;

/// Each emoji cluster that comes out wider than one emoji in its element's font is drawn in parts. Its text
/// stays, unseen, in a box of one emoji's ink, on the baseline as the emoji would be, which shows the
/// picture; texts that change later are looked at as they change.
constexpr const char* pageScript = R"js(
(() => {
  if (!window.Intl || !Intl.Segmenter || !document.body) return;
  const single = '\u{1F600}';
  const emoji = /\p{Extended_Pictographic}|\p{Regional_Indicator}|\u20E3/u;
  const skipped = 'script, style, textarea, select, noscript, title, svg, [contenteditable]';
  const segmenter = new Intl.Segmenter(undefined, { granularity: 'grapheme' });
  const context = document.createElement('canvas').getContext('2d');
  const fonts = new Map();
  const pictures = new WeakSet();

  // Measured at 100 pixels, so that a length divided by 100 is in ems.
  function fontOf(style) {
    const name = `${style.fontStyle} ${style.fontWeight} 100px ${style.fontFamily}`;
    let font = fonts.get(name);
    if (!font) {
      context.font = name;
      const one = context.measureText(single);
      font = { name, advance: one.width, ascent: one.actualBoundingBoxAscent || 93,
               descent: one.actualBoundingBoxDescent || 25,
               width: one.actualBoundingBoxLeft + one.actualBoundingBoxRight || one.width, splits: new Map() };
      fonts.set(name, font);
    }
    return font;
  }

  function drawnInParts(font, cluster) {
    let answer = font.splits.get(cluster);
    if (answer === undefined) {
      context.font = font.name;
      answer = context.measureText(cluster).width > 1.2 * font.advance;
      font.splits.set(cluster, answer);
    }
    return answer;
  }

  function pictureOf(cluster, font, size) {
    const em = (length) => `${length / 100}em`;
    const height = font.ascent + font.descent;
    const pixels = Math.ceil((height / 100) * size * devicePixelRatio / 8) * 8;
    const points = Array.from(cluster, (c) => c.codePointAt(0).toString(16)).join('-');
    const box = document.createElement('span');
    const text = box.appendChild(document.createElement('span'));
    text.textContent = cluster;
    const set = (node, properties) => {
      for (const [name, value] of Object.entries(properties)) node.style.setProperty(name, value, 'important');
    };
    set(box, { display: 'inline-block', width: em(font.width), height: em(height),
               'vertical-align': em(-font.descent), margin: `0 ${em((font.advance - font.width) / 2)}`,
               padding: '0', border: '0', overflow: 'hidden', 'white-space': 'nowrap', 'line-height': em(height),
               'text-indent': '0', background: `url("zelvo-emoji:${points}?height=${pixels}") center / contain no-repeat` });
    set(text, { opacity: '0' });
    pictures.add(box);
    return box;
  }

  function mend(node) {
    const text = node.data;
    if (text.length < 2 || !emoji.test(text)) return;
    const parent = node.parentElement;
    if (!parent || pictures.has(parent) || parent.closest(skipped)) return;
    const style = getComputedStyle(parent);
    const font = fontOf(style);
    let pieces = null;
    let from = 0;
    for (const { segment, index } of segmenter.segment(text)) {
      if (segment.length < 2 || !emoji.test(segment) || Array.from(segment).length < 2) continue;
      if (!drawnInParts(font, segment)) continue;
      pieces ??= document.createDocumentFragment();
      if (index > from) pieces.append(text.slice(from, index));
      pieces.append(pictureOf(segment, font, parseFloat(style.fontSize)));
      from = index + segment.length;
    }
    if (!pieces) return;
    if (from < text.length) pieces.append(text.slice(from));
    node.replaceWith(pieces);
  }

  function mendWithin(root) {
    if (root.nodeType === Node.TEXT_NODE) return mend(root);
    if (root.nodeType !== Node.ELEMENT_NODE || pictures.has(root)) return;
    const walker = document.createTreeWalker(root, NodeFilter.SHOW_TEXT);
    const found = [];
    while (walker.nextNode()) found.push(walker.currentNode);
    found.forEach(mend);
  }

  mendWithin(document.body);
  new MutationObserver((records) => {
    for (const record of records) {
      if (record.type === 'characterData') mend(record.target);
      else record.addedNodes.forEach(mendWithin);
    }
  }).observe(document.body, { childList: true, characterData: true, subtree: true });
})();
)js";

/// The sequence that a picture's address names by its code points, or nothing if it names none.
std::optional<QString> sequenceOf(const QUrl& url) {
  static const QRegularExpression codePoints("^[0-9a-f]{1,6}(-[0-9a-f]{1,6}){0,15}$");
  const QString path = url.path();
  if (!codePoints.match(path).hasMatch()) return {};
  QString sequence;
  for (const QString& point : path.split('-')) {
    const uint value = point.toUInt(nullptr, 16);
    if (value > 0x10FFFF || QChar::isSurrogate(value)) return {};
    sequence += QString::fromUcs4(reinterpret_cast<const char32_t*>(&value), 1);
  }
  return sequence;
}

/// Answers for the pictures of every page of a profile. The pages' painters all draw alike: the last one
/// given answers.
class Pictures final : public QWebEngineUrlSchemeHandler {
 public:
  using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;

  static Pictures& of(QWebEngineProfile& profile) {
    if (auto* installed = dynamic_cast<Pictures*>(
            const_cast<QWebEngineUrlSchemeHandler*>(profile.urlSchemeHandler(scheme)))) {
      return *installed;
    }
    auto* made = new Pictures(&profile);
    profile.installUrlSchemeHandler(scheme, made);
    return *made;
  }

  void set(QWebEnginePage& page, EmojiPainter painter) {
    std::erase_if(painters_, [&](const auto& entry) { return entry.first == &page || !entry.first; });
    if (painter) painters_.emplace_back(&page, std::move(painter));
  }

  void requestStarted(QWebEngineUrlRequestJob* job) override {
    std::erase_if(painters_, [](const auto& entry) { return !entry.first; });
    const QUrl& url = job->requestUrl();
    const auto sequence = sequenceOf(url);
    const int height = QUrlQuery(url).queryItemValue("height").toInt();
    if (!sequence || height < lowestPicture || height > highestPicture || painters_.empty()) {
      return job->fail(QWebEngineUrlRequestJob::UrlInvalid);
    }
    const QByteArray png = painters_.back().second(*sequence, height);
    if (png.isEmpty()) return job->fail(QWebEngineUrlRequestJob::UrlInvalid);
    auto* body = new QBuffer(job);
    body->setData(png);
    job->reply("image/png", body);
  }

 private:
  std::vector<std::pair<QPointer<QWebEnginePage>, EmojiPainter>> painters_;
};

}  // namespace

void registerEmojiPictureScheme() {
  QWebEngineUrlScheme picture(scheme);
  picture.setSyntax(QWebEngineUrlScheme::Syntax::Path);
  picture.setFlags(QWebEngineUrlScheme::SecureScheme);
  QWebEngineUrlScheme::registerScheme(picture);
}

void drawEmojiOf(QWebEnginePage& page, EmojiPainter painter) {
  const bool drawn = static_cast<bool>(painter);
  Pictures::of(*page.profile()).set(page, std::move(painter));
  QWebEngineScriptCollection& scripts = page.scripts();
  for (const QWebEngineScript& script : scripts.find(scriptName)) scripts.remove(script);
  if (!drawn) return;
  QWebEngineScript script;
  script.setName(scriptName);
  script.setSourceCode(pageScript);
  script.setInjectionPoint(QWebEngineScript::DocumentReady);
  script.setWorldId(QWebEngineScript::ApplicationWorld);
  script.setRunsOnSubFrames(false);
  scripts.insert(script);
}

}  // namespace zelvo
