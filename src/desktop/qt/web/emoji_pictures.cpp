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
  // Where clusters of more than one code point may be emoji: a keycap, or a picture and what may join it.
  const picture = '\\p{Extended_Pictographic}\\p{Regional_Indicator}';
  const joining = `${picture}\\p{Emoji_Modifier}\\u200D\\u20E3\\uFE0F\\u{E0020}-\\u{E007F}`;
  const runs = new RegExp(`[#*0-9]\\uFE0F?\\u20E3|[${picture}][${joining}]+`, 'gu');
  const skipped = 'script, style, textarea, select, noscript, title, svg, [contenteditable]';
  const segmenter = new Intl.Segmenter(undefined, { granularity: 'grapheme' });
  const context = document.createElement('canvas').getContext('2d');
  const fonts = new Map();
  const runClusters = new Map();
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
    const em = (length) => `${length / 100}em !important`;
    const height = font.ascent + font.descent;
    const pixels = Math.ceil((height / 100) * size * devicePixelRatio / 8) * 8;
    const points = Array.from(cluster, (c) => c.codePointAt(0).toString(16)).join('-');
    const box = document.createElement('span');
    box.style.cssText = `display: inline-block !important; width: ${em(font.width)};
      height: ${em(height)}; line-height: ${em(height)}; vertical-align: ${em(-font.descent)};
      margin: 0 ${em((font.advance - font.width) / 2)}; padding: 0 !important; border: 0 !important;
      overflow: hidden !important; white-space: nowrap !important; text-indent: 0 !important;
      background: url("zelvo-emoji:${points}?height=${pixels}") center / contain no-repeat !important;`;
    const text = box.appendChild(document.createElement('span'));
    text.style.cssText = 'opacity: 0 !important;';
    text.textContent = cluster;
    pictures.add(box);
    return box;
  }

  // Those of more than one code point, with where each begins in the run.
  function clustersOf(run) {
    let clusters = runClusters.get(run);
    if (!clusters) {
      clusters = Array.from(segmenter.segment(run)).filter(({ segment }) => Array.from(segment).length > 1);
      runClusters.set(run, clusters);
    }
    return clusters;
  }

  // Where a text's clusters are drawn in parts: read for every text before any is changed, so that the
  // engine works out the styles once.
  function partsOf(node) {
    const text = node.data;
    if (text.length < 2 || !emoji.test(text)) return null;
    const parent = node.parentElement;
    if (!parent || pictures.has(parent) || parent.closest(skipped)) return null;
    let style = null;
    let font = null;
    const parts = [];
    for (const run of text.matchAll(runs)) {
      for (const { segment, index } of clustersOf(run[0])) {
        style ??= getComputedStyle(parent);
        font ??= fontOf(style);
        if (drawnInParts(font, segment)) parts.push({ segment, index: run.index + index });
      }
    }
    return parts.length ? { node, font, size: parseFloat(style.fontSize), parts } : null;
  }

  function mend({ node, font, size, parts }) {
    const text = node.data;
    const pieces = document.createDocumentFragment();
    let from = 0;
    for (const { segment, index } of parts) {
      if (index > from) pieces.append(text.slice(from, index));
      pieces.append(pictureOf(segment, font, size));
      from = index + segment.length;
    }
    if (from < text.length) pieces.append(text.slice(from));
    node.replaceWith(pieces);
  }

  function textsWithin(root, found) {
    if (root.nodeType === Node.TEXT_NODE) return found.push(root);
    if (root.nodeType !== Node.ELEMENT_NODE || pictures.has(root)) return;
    const walker = document.createTreeWalker(root, NodeFilter.SHOW_TEXT);
    while (walker.nextNode()) found.push(walker.currentNode);
  }

  function mendAll(texts) {
    const plans = [];
    for (const node of new Set(texts)) {
      const plan = node.isConnected && partsOf(node);
      if (plan) plans.push(plan);
    }
    plans.forEach(mend);
  }

  const first = [];
  textsWithin(document.body, first);
  mendAll(first);
  new MutationObserver((records) => {
    const texts = [];
    for (const record of records) {
      if (record.type === 'characterData') texts.push(record.target);
      else record.addedNodes.forEach((node) => textsWithin(node, texts));
    }
    mendAll(texts);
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
