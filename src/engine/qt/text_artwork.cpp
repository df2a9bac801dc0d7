#include "engine/qt/text_artwork.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>
#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "base/text.h"
#include "engine/qt/blending.h"
#include "engine/qt/conversions.h"

namespace zelvo {
namespace {

/// Every text is laid out unhinted at this size and scaled, so it measures the same on every screen and
/// Qt keeps one font engine for each face.
constexpr double layoutSize = 128;
/// The share of a line's height that may hang below a box of fixed height: it is empty there.
constexpr double overhang = 0.2;
/// In content units, for the smoothing of the outermost strokes.
constexpr double inkMargin = 1.5;
constexpr double unlimitedWidth = 4e6;
constexpr char32_t unknownIcon = U'•';
constexpr char16_t zeroWidthJoiner = 0x200D;
constexpr char16_t keycap = 0x20E3;

/// Qt answers no outline and no bounding box for a glyph of colour bitmaps, and once asked for either it no
/// longer draws that glyph: such runs must be told apart by their font's tables alone.
bool hasColorGlyphs(const QRawFont& font) {
  return !font.fontTable("CBLC").isEmpty() || !font.fontTable("COLR").isEmpty() ||
         !font.fontTable("sbix").isEmpty();
}

/// A stored text may hold control characters, which no font draws. Line breaks and tabs lay the text out.
std::string withoutControlCharacters(const std::string& text) {
  std::u32string codePoints = toCodePoints(text);
  std::erase_if(codePoints, [](char32_t codePoint) {
    return codePoint != U'\n' && codePoint != U'\t' && QChar::category(codePoint) == QChar::Other_Control;
  });
  return toUtf8(codePoints);
}

bool isRegionalIndicator(char32_t c) {
  return c >= 0x1F1E6 && c <= 0x1F1FF;
}

/// What may follow a picture in the same emoji: the request for colour, the keycap, a skin tone, the letters
/// of a flag of a region.
bool extendsEmoji(char32_t c) {
  return c == 0xFE0F || c == 0x20E3 || (c >= 0x1F3FB && c <= 0x1F3FF) || (c >= 0xE0020 && c <= 0xE007F);
}

/// Those that are pictures wherever they stand.
bool isPicture(char32_t c) {
  return (c >= 0x1F000 && c <= 0x1FAFF) || (c >= 0x2600 && c <= 0x27BF) || (c >= 0x2300 && c <= 0x23FF) ||
         (c >= 0x2B00 && c <= 0x2BFF) || (c >= 0x2190 && c <= 0x21FF) || (c >= 0x25A0 && c <= 0x25FF) ||
         c == 0x00A9 || c == 0x00AE || c == 0x203C || c == 0x2049 || c == 0x2122 || c == 0x2139 ||
         c == 0x3030 || c == 0x303D || c == 0x3297 || c == 0x3299;
}

/// The code point at `at`, and where the next one begins.
std::pair<char32_t, qsizetype> codePointAt(const QString& text, qsizetype at) {
  if (at + 1 < text.size() && text[at].isHighSurrogate() && text[at + 1].isLowSurrogate()) {
    return {QChar::surrogateToUcs4(text[at], text[at + 1]), at + 2};
  }
  return {text[at].unicode(), at + 1};
}

/// The end of the emoji sequence that begins at `from`, or `from` if none does. A picture that stands alone
/// is left to the families' order, which finds it in colour too. A symbol that may be a letter is a picture
/// only where a request for colour, a skin tone or a joiner follows it, and a digit only as a keycap.
qsizetype emojiEnd(const QString& text, qsizetype from) {
  const auto [first, next] = codePointAt(text, from);
  const bool keycapBase = (first >= '0' && first <= '9') || first == '#' || first == '*';
  if (!isPicture(first) && !keycapBase) return from;
  qsizetype end = next;
  if (isRegionalIndicator(first) && end < text.size()) {
    if (const auto [second, after] = codePointAt(text, end); isRegionalIndicator(second)) end = after;
  }
  for (;;) {
    while (end < text.size() && extendsEmoji(codePointAt(text, end).first))
      end = codePointAt(text, end).second;
    if (end + 1 >= text.size() || text[end] != QChar(zeroWidthJoiner)) break;
    end = codePointAt(text, end + 1).second;
  }
  if (keycapBase && !QStringView(text).sliced(from, end - from).contains(QChar(keycap))) return from;
  return end == next ? from : end;
}

/// Each emoji sequence is shaped in the colour font alone. Split between fonts, its parts would be shaped
/// apart: a keycap as its digit and an empty frame, a rainbow flag as a white flag and a rainbow. The
/// colour font has no glyph for the request for colour, which the other fonts would claim.
QList<QTextLayout::FormatRange> emojiSequences(const QString& text, const FontFace& face) {
  QList<QTextLayout::FormatRange> ranges;
  if (face.colorFamily.empty()) return ranges;
  std::optional<QRawFont> colorFont;
  QTextCharFormat color;
  for (qsizetype at = 0; at < text.size();) {
    const qsizetype end = emojiEnd(text, at);
    if (end == at) {
      at = codePointAt(text, at).second;
      continue;
    }
    if (!colorFont) {
      colorFont = QRawFont::fromFont(QFont(toQt(face.colorFamily)));
      color.setFontFamilies(QStringList{toQt(face.colorFamily)});
      color.setFontStyleStrategy(QFont::NoFontMerging);
    }
    if (colorFont->supportsCharacter(codePointAt(text, at).first)) {
      ranges.append({static_cast<int>(at), static_cast<int>(end - at), color});
    }
    at = end;
  }
  return ranges;
}

template <class Visit>
void forEachGlyph(const QList<QGlyphRun>& runs, Visit visit) {
  for (const QGlyphRun& run : runs) {
    const QRawFont font = run.rawFont();
    const auto glyphs = run.glyphIndexes();
    const auto positions = run.positions();
    for (qsizetype i = 0; i < glyphs.size(); ++i) visit(font, glyphs[i], positions[i]);
  }
}

/// A text set to the left starts where its paragraph does: a paragraph that runs right to left starts at the
/// right, as it does in a text box while it is edited.
double shareOfSlack(Align align, bool rightToLeft) {
  return align == Align::Left ? (rightToLeft ? 1 : 0) : align == Align::Center ? 0.5 : 1;
}

}  // namespace

QFont TextArtwork::fontOf(const FontFace& face) {
  QStringList families;
  for (const std::string& family : face.families) families << toQt(family);
  QFont font(families);
  font.setPixelSize(layoutSize);
  font.setWeight(static_cast<QFont::Weight>(face.weight));
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

TextArtwork::TextArtwork(const Paragraph& paragraph, const FontFace& face, const QFont& font)
    : scale_(std::max(paragraph.size, 1.0) / layoutSize) {
  const double lineHeight = layoutSize * (face.glyphs.empty() ? Typesetter::lineSpacing : 1);
  // Labels are often made empty and filled later. One empty line needs nothing of the font, and loading a
  // face costs a few milliseconds the first time.
  if (paragraph.text.empty()) {
    size_ = {paragraph.width.value_or(0), paragraph.height.value_or(lineHeight * scale_)};
    return;
  }
  const QFontMetricsF metrics(font);
  // Lines sit by the first family's metrics, so that a character from a fallback doesn't shift them.
  const double baseline = (lineHeight + metrics.ascent() - metrics.descent()) / 2;

  QTextOption option;
  option.setWrapMode(paragraph.width ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::ManualWrap);
  option.setUseDesignMetrics(true);
  if (!paragraph.width) option.setFlags(QTextOption::IncludeTrailingSpaces);

  // A layout for each paragraph, so that each runs its own way, as in a text box.
  std::vector<std::unique_ptr<QTextLayout>> layouts;
  QList<QTextLine> lines;
  std::vector<bool> runRightToLeft;
  double widest = 0;
  const QString text = substituteGlyphs(withoutControlCharacters(paragraph.text), face);
  for (const QString& part : text.contains('\n') ? text.split('\n') : QStringList{text}) {
    QTextLayout& layout = *layouts.emplace_back(std::make_unique<QTextLayout>(part, font));
    layout.setFormats(emojiSequences(part, face));
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(paragraph.width ? *paragraph.width / scale_ : unlimitedWidth);
      const double bottom = (lines.size() + 1 - overhang) * lineHeight * scale_;
      if (paragraph.height && !lines.empty() && bottom > *paragraph.height) break;
      widest = std::max(widest, line.naturalTextWidth());
      lines << line;
      runRightToLeft.push_back(part.isRightToLeft());
    }
    layout.endLayout();
  }
  size_ = {paragraph.width.value_or(widest * scale_),
           paragraph.height.value_or(std::max<qsizetype>(lines.size(), 1) * lineHeight * scale_)};

  for (qsizetype row = 0; row < lines.size(); ++row) {
    QTextLine& line = lines[row];
    const double slack = size_.width / scale_ - line.naturalTextWidth();
    line.setPosition({slack * shareOfSlack(paragraph.align, runRightToLeft[row]),
                      row * lineHeight + baseline - line.ascent()});
    for (const QGlyphRun& run : line.glyphRuns()) {
      lacksGlyphs_ |= run.glyphIndexes().contains(0);
      (hasColorGlyphs(run.rawFont()) ? colorRuns_ : runs_) << run;
    }
  }

  QRectF ink;
  forEachGlyph(runs_, [&](const QRawFont& raw, quint32 glyph, QPointF at) {
    ink |= raw.boundingRect(glyph).translated(at);
  });
  // A bitmap fills at most the glyph's advance and the font's height.
  for (const QGlyphRun& run : colorRuns_) {
    const QRawFont font = run.rawFont();
    const auto advances = font.advancesForGlyphIndexes(run.glyphIndexes());
    const auto positions = run.positions();
    for (qsizetype i = 0; i < advances.size(); ++i) {
      ink |= QRectF(positions[i].x(), positions[i].y() - font.ascent(), advances[i].x(),
                    font.ascent() + font.descent());
    }
  }
  if (ink.isEmpty()) return;
  ink_ = Transform::scaling(scale_, scale_)
             .map(Rect{ink.x(), ink.y(), ink.width(), ink.height()})
             .grown(inkMargin);
}

QString TextArtwork::substituteGlyphs(const std::string& text, const FontFace& face) {
  if (face.glyphs.empty()) return toQt(text);
  std::u32string codePoints = toCodePoints(text);
  for (char32_t& codePoint : codePoints) {
    if (const auto glyph = face.glyphs.find(codePoint); glyph != face.glyphs.end()) {
      codePoint = glyph->second;
    } else if (const auto standIn = face.fallbackGlyphs.find(codePoint);
               standIn != face.fallbackGlyphs.end()) {
      codePoint = standIn->second;
    } else if (QChar::category(codePoint) == QChar::Other_PrivateUse) {
      // The installed font has some unrelated icon there.
      codePoint = unknownIcon;
      lacksGlyphs_ = true;
    }
  }
  return QString::fromStdU32String(codePoints);
}

std::vector<std::string> TextArtwork::faces() const {
  std::vector<std::string> names;
  for (const auto* runs : {&runs_, &colorRuns_}) {
    for (const QGlyphRun& run : *runs) {
      const QRawFont font = run.rawFont();
      std::string name = (font.familyName() + ' ' + font.styleName()).toStdString();
      if (std::ranges::find(names, name) == names.end()) names.push_back(std::move(name));
    }
  }
  return names;
}

void TextArtwork::placeOn(QPainter& painter, QSize pixels) const {
  painter.scale(pixels.width() / ink_.width, pixels.height() / ink_.height);
  painter.translate(-ink_.x, -ink_.y);
  painter.scale(scale_, scale_);
}

QImage TextArtwork::rasterise(QSize pixels) const {
  return rasteriseTinted(pixels, qRgb(255, 255, 255));
}

QImage TextArtwork::rasteriseTinted(QSize pixels, QRgb tint) const {
  QImage image = transparentImage(pixels);
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    placeOn(painter, pixels);
    // Outlines, because Qt would keep a cache of glyph pictures for every scale that it is asked to draw at.
    forEachGlyph(runs_, [&](const QRawFont& font, quint32 glyph, QPointF at) {
      QPainterPath outline = font.pathForGlyph(glyph).translated(at);
      outline.setFillRule(Qt::WindingFill);
      painter.fillPath(outline, Qt::white);
    });
  }
  multiplyRows(image, tint);
  if (colorRuns_.isEmpty()) return image;

  QPainter painter(&image);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  placeOn(painter, pixels);
  for (const QGlyphRun& run : colorRuns_) painter.drawGlyphRun({}, run);
  return image;
}

}  // namespace zelvo
