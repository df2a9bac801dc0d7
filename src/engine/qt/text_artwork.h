// A paragraph that has been shaped and wrapped, drawn in white so that it can be tinted like any art. Colour
// emoji keep their own colours.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QList>
#include <QPainter>
#include <QTextLayout>
#include <memory>
#include <string>
#include <vector>

#include "engine/qt/artwork.h"
#include "engine/typesetter.h"

namespace zelvo {

class TextArtwork final : public Artwork {
 public:
  /// The font that sets texts of that face. Made once for each face: a copy shares what Qt has found out
  /// about its families, which with many fallbacks costs more than setting a short text.
  static QFont fontOf(const FontFace& face);

  TextArtwork(const Paragraph& paragraph, const FontFace& face, const QFont& font);

  bool lacksGlyphs() const { return lacksGlyphs_; }
  /// The installed faces that set it, family and style, in the order in which they first appear.
  std::vector<std::string> faces() const;

  Size size() const override { return size_; }
  Rect inkBox() const override { return ink_; }
  QImage rasterise(QSize pixels) const override;
  QImage rasteriseTinted(QSize pixels, QRgb tint) const override;
  /// Glyphs leave gaps in their box. Finding that out from a small rendering cost each new text a second one.
  bool isOpaque() const override { return false; }

 private:
  /// The lines of a text's paragraphs, with the layouts that they belong to: a layout for each paragraph,
  /// so that each runs its own way.
  struct Lines {
    std::vector<std::unique_ptr<QTextLayout>> layouts;
    QList<QTextLine> lines;
    /// Whether each line's paragraph runs right to left.
    std::vector<bool> rightToLeft;
    double widest = 0;
  };

  Lines layOut(const Paragraph& paragraph, const FontFace& face, const QFont& font, double lineHeight);
  /// Puts the lines one below the other in the box, and takes their glyphs.
  void place(const Lines& lines, Align align, const QFontMetricsF& metrics, double lineHeight);
  /// The box that the glyphs' ink takes.
  void findInk();
  bool isEmboldened(qsizetype run) const {
    return static_cast<std::size_t>(run) < emboldened_.size() && emboldened_[static_cast<std::size_t>(run)];
  }
  QString substituteGlyphs(const std::string& text, const FontFace& face);
  /// Maps the layout's units to those of a raster of that size.
  void placeOn(QPainter& painter, QSize pixels) const;

  /// Content units to a unit of the layout.
  double scale_;
  Size size_;
  Rect ink_;
  /// Filled as outlines.
  QList<QGlyphRun> runs_;
  /// From a font of colour bitmaps, which have no outlines.
  QList<QGlyphRun> colorRuns_;
  /// For each of `runs_`, whether its face lacks the weight asked for and its outlines are thickened.
  std::vector<bool> emboldened_;
  bool lacksGlyphs_ = false;
};

}  // namespace zelvo
