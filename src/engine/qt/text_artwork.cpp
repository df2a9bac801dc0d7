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
#include "engine/emoji_sequences.h"
#include "engine/qt/blending.h"
#include "engine/qt/conversions.h"
#include "engine/system_fonts.h"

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

/// Qt answers no outline and no bounding box for a glyph of colour bitmaps, and once asked for either it no
/// longer draws that glyph: such runs must be told apart by their font's tables alone.
bool hasColorGlyphs(const QRawFont& font) {
  return !font.fontTable("CBLC").isEmpty() || !font.fontTable("COLR").isEmpty() ||
         !font.fontTable("sbix").isEmpty();
}

/// From a weight as heavy as this, a face that has none gets its outlines thickened, as Qt's own text
/// controls do.
constexpr int syntheticBoldFrom = 600;
/// By this share of the size.
constexpr double syntheticBoldStrength = 1.0 / 24;

/// The weight that the font's file gives itself.
int weightOf(const QRawFont& font) {
  const QByteArray table = font.fontTable("OS/2");
  constexpr int weightClassAt = 4;
  if (table.size() < weightClassAt + 2) return font.weight();
  return (static_cast<unsigned char>(table[weightClassAt]) << 8) |
         static_cast<unsigned char>(table[weightClassAt + 1]);
}

/// A stored text may hold control characters, which no font draws. Line breaks and tabs lay the text out.
std::string withoutControlCharacters(const std::string& text) {
  std::u32string codePoints = toCodePoints(text);
  std::erase_if(codePoints, [](char32_t codePoint) {
    return codePoint != U'\n' && codePoint != U'\t' && QChar::category(codePoint) == QChar::Other_Control;
  });
  return toUtf8(codePoints);
}

/// Each emoji sequence is shaped in the colour font alone. Split between fonts, its parts would be shaped
/// apart: a keycap as its digit and an empty frame, a rainbow flag as a white flag and a rainbow. The
/// colour font has no glyph for the request for colour, which the other fonts would claim.
QList<QTextLayout::FormatRange> emojiSequences(const QString& text, const FontFace& face) {
  QList<QTextLayout::FormatRange> ranges;
  if (face.colorFamily.empty()) return ranges;
  const std::u16string_view units = toUnits(text);
  std::optional<QRawFont> colorFont;
  QTextCharFormat color;
  for (const EmojiSequence& sequence : emojiRangesOf(units)) {
    if (!colorFont) {
      colorFont = QRawFont::fromFont(QFont(toQt(face.colorFamily)));
      color.setFontFamilies(QStringList{toQt(face.colorFamily)});
      color.setFontStyleStrategy(QFont::NoFontMerging);
    }
    if (colorFont->supportsCharacter(
            codePointAt(units, sequence.from + (units[sequence.from] == emojiRunBreak)))) {
      ranges.append({static_cast<int>(sequence.from), static_cast<int>(sequence.length), color});
    }
  }
  return ranges;
}

// Qt sets a run of a script that needs OpenType rules only in a face that has them: it loads the face of each
// family listed in turn until one has them, for each script again, and sets the whole run in that one, its
// spaces and digits too. Other runs begin in the first family, and each glyph that it lacks comes from the
// next family that has it.

struct ScriptRun {
  qsizetype from = 0;
  qsizetype to = 0;
  QChar::Script script = QChar::Script_Common;
  /// The first of its characters that is of its script.
  char32_t first = 0;
};

/// The runs of a text's scripts, divided as Qt divides them: spaces, digits and punctuation belong to the run
/// before them, or at the start to the first, and a combining mark belongs to its base, whatever its script.
std::vector<ScriptRun> scriptRunsOf(std::u16string_view units) {
  std::vector<ScriptRun> runs;
  ScriptRun run;
  const auto end = [&](std::size_t at) {
    run.to = static_cast<qsizetype>(at);
    if (run.script > QChar::Script_Common && run.to > run.from) runs.push_back(run);
    run = {.from = run.to};
  };
  for (std::size_t at = 0; at < units.size();) {
    const char32_t codePoint = codePointAt(units, at);
    const auto script = static_cast<QChar::Script>(QChar::script(codePoint));
    constexpr int marks =
        (1 << QChar::Mark_NonSpacing) | (1 << QChar::Mark_SpacingCombining) | (1 << QChar::Mark_Enclosing);
    if (script > QChar::Script_Common && script != run.script &&
        !((1 << QChar::category(codePoint)) & marks)) {
      if (run.script > QChar::Script_Common) end(at);
      run.script = script;
      run.first = codePoint;
    }
    at += codePoint > 0xFFFF ? 2 : 1;
  }
  end(units.size());
  return runs;
}

/// The text as it is laid out, with a run of its own for each emoji sequence that would otherwise draw as a
/// box. The script's own text is set as before.
QString withEmojiRunsOfTheirOwn(const QString& text, const FontFace& face) {
  if (face.colorFamily.empty() || !face.glyphs.empty()) return text;
  const std::vector<std::size_t> breaks = emojiRunBreaksOf(toUnits(text));
  if (breaks.empty()) return text;
  QString drawn;
  drawn.reserve(text.size() + static_cast<qsizetype>(breaks.size()));
  qsizetype copied = 0;
  for (const std::size_t at : breaks) {
    drawn += QStringView(text).sliced(copied, static_cast<qsizetype>(at) - copied);
    drawn += QChar(emojiRunBreak);
    copied = static_cast<qsizetype>(at);
  }
  drawn += QStringView(text).sliced(copied);
  return drawn;
}

/// Each run of a script that the app's own faces lack names that script's face where Qt comes to it at once,
/// and sets the run as it would have after loading the face of every family listed before it, for each script
/// again. A list of names in several scripts would otherwise cost more in that search than in all the rest of
/// their setting. Most such runs take the family that Qt tries first for their spaces and digits, so the
/// script's face comes right after it. A run of a script that Qt sets only in a face with that script's
/// OpenType rules, which the app's own faces lack, takes nothing of the first family: Qt loads its face only
/// to turn it away, with a warning, and then sets the run in the script's face. Such a run names that face
/// first, where the face has those rules; one that lacks them, which Qt would turn away too, is named second.
QList<QTextLayout::FormatRange> scriptFaces(const QString& text, const FontFace& face) {
  QList<QTextLayout::FormatRange> ranges;
  if (!face.glyphs.empty() || face.families.empty()) return ranges;
  const ScriptFamilies& known = scriptFamilies();
  for (const ScriptRun& run : scriptRunsOf(toUnits(text))) {
    const std::string family = run.first == emojiRunBreak ? std::string() : known.familyOf(run.first);
    if (family.empty()) continue;
    const bool needsRules = needsOpenType(run.script);
    // Qt would set such a run in a family before the script's own face. That is left to it.
    if (needsRules && std::ranges::any_of(face.families, known.takesEveryScript)) continue;
    QStringList families;
    if (needsRules && known.hasRulesFor(family, run.script)) families << toQt(family);
    for (const std::string& listed : face.families) {
      if (listed == family) continue;
      families << toQt(listed);
      if (families.size() == 1) families << toQt(family);
    }
    QTextCharFormat format;
    format.setFontFamilies(families);
    ranges.append({static_cast<int>(run.from), static_cast<int>(run.to - run.from), format});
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
  const Lines lines = layOut(paragraph, face, font, lineHeight);
  size_ = {paragraph.width.value_or(lines.widest * scale_),
           paragraph.height.value_or(std::max<qsizetype>(lines.lines.size(), 1) * lineHeight * scale_)};
  place(lines, paragraph.align, QFontMetricsF(font), lineHeight);
  if (face.weight >= syntheticBoldFrom) {
    for (const QGlyphRun& run : runs_) emboldened_.push_back(weightOf(run.rawFont()) < syntheticBoldFrom);
  }
  findInk();
}

TextArtwork::Lines TextArtwork::layOut(const Paragraph& paragraph, const FontFace& face, const QFont& font,
                                       double lineHeight) {
  QTextOption option;
  option.setWrapMode(paragraph.width ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::ManualWrap);
  option.setUseDesignMetrics(true);
  if (!paragraph.width) option.setFlags(QTextOption::IncludeTrailingSpaces);

  // A layout for each paragraph, so that each runs its own way, as in a text box.
  Lines lines;
  const QString text = substituteGlyphs(withoutControlCharacters(paragraph.text), face);
  for (const QString& written : text.contains('\n') ? text.split('\n') : QStringList{text}) {
    const QString part = withEmojiRunsOfTheirOwn(written, face);
    QTextLayout& layout = *lines.layouts.emplace_back(std::make_unique<QTextLayout>(part, font));
    // An emoji sequence's format comes last, so that it holds within a script's run.
    layout.setFormats(scriptFaces(part, face) + emojiSequences(part, face));
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(paragraph.width ? *paragraph.width / scale_ : unlimitedWidth);
      const double bottom = (lines.lines.size() + 1 - overhang) * lineHeight * scale_;
      if (paragraph.height && !lines.lines.empty() && bottom > *paragraph.height) break;
      lines.widest = std::max(lines.widest, line.naturalTextWidth());
      lines.lines << line;
      lines.rightToLeft.push_back(part.isRightToLeft());
    }
    layout.endLayout();
  }
  return lines;
}

void TextArtwork::place(const Lines& lines, Align align, const QFontMetricsF& metrics, double lineHeight) {
  // Lines sit by the first family's metrics, so that a character from a fallback doesn't shift them.
  const double baseline = (lineHeight + metrics.ascent() - metrics.descent()) / 2;
  for (qsizetype row = 0; row < lines.lines.size(); ++row) {
    QTextLine line = lines.lines[row];
    const double slack = size_.width / scale_ - line.naturalTextWidth();
    line.setPosition(
        {slack * shareOfSlack(align, lines.rightToLeft[row]), row * lineHeight + baseline - line.ascent()});
    for (const QGlyphRun& run : line.glyphRuns()) {
      lacksGlyphs_ |= run.glyphIndexes().contains(0);
      (hasColorGlyphs(run.rawFont()) ? colorRuns_ : runs_) << run;
    }
  }
}

void TextArtwork::findInk() {
  QRectF ink;
  for (qsizetype index = 0; index < runs_.size(); ++index) {
    const double thickening = isEmboldened(index) ? syntheticBoldStrength * layoutSize / 2 : 0;
    forEachGlyph({runs_[index]}, [&](const QRawFont& raw, quint32 glyph, QPointF at) {
      ink |=
          raw.boundingRect(glyph).translated(at).adjusted(-thickening, -thickening, thickening, thickening);
    });
  }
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
    const QPen thickening(Qt::white, syntheticBoldStrength * layoutSize, Qt::SolidLine, Qt::RoundCap,
                          Qt::RoundJoin);
    for (qsizetype index = 0; index < runs_.size(); ++index) {
      const bool emboldened = isEmboldened(index);
      forEachGlyph({runs_[index]}, [&](const QRawFont& font, quint32 glyph, QPointF at) {
        QPainterPath outline = font.pathForGlyph(glyph).translated(at);
        outline.setFillRule(Qt::WindingFill);
        painter.fillPath(outline, Qt::white);
        if (emboldened) painter.strokePath(outline, thickening);
      });
    }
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
