// The two kinds of blending that most frames are made of. QPainter can do both, but it shares each call out
// among threads, which for a small area costs several times what the painting does. Every image here is
// RGB32 or premultiplied ARGB32, or a coverage mask where one is asked for.
#pragma once

#include <QImage>

#include "engine/geometry.h"

namespace zelvo {

void blendColor(QImage& target, const QRect& area, QColor color);
/// Multiplies the rows from `top`, all of them by default, by a colour: art drawn in white takes its tint.
void multiplyRows(QImage& image, QRgb tint, int top = 0, int count = -1);
/// A disc of one colour, in the target's pixels. A pixel on the edge is covered as far as its centre lies
/// within half a pixel of it.
void blendDisc(QImage& target, const QRect& clip, Point center, double radius, QColor color);

/// Whether every pixel is wholly covered.
bool isOpaque(const QImage& image);
/// The smallest box that holds every pixel that isn't transparent; empty for a picture that has none.
QRect inkOf(const QImage& image);

/// For a picture that stands at an angle. `toTarget` maps the source's pixels to the target's. Only `ink`, a
/// box that holds every pixel of the source that isn't transparent, is sampled.
void blendTurned(QImage& target, const QRect& clip, const QImage& source, const QRect& ink,
                 const Transform& toTarget, double opacity);
/// A picture of one colour, as how far each pixel is covered, with one channel to weigh. With its flats, runs
/// and reach it takes five bytes a pixel, a little more than the picture's own pixels.
struct Coverage {
  /// Marks a pixel of `flats` whose neighbours differ from it.
  static constexpr uchar mixed = 1;

  /// Finds the flats of a picture in `Format_Alpha8`.
  static Coverage of(QImage alpha);
  qsizetype sizeInBytes() const {
    return alpha.sizeInBytes() + flats.sizeInBytes() + runsLeft.sizeInBytes() + runsRight.sizeInBytes() +
           reach.sizeInBytes();
  }

  QImage alpha;
  /// Of each pixel but those of the last row and column, the coverage that it shares with the three pixels
  /// to its right and below, or `mixed`. Flat art is nearly all plain areas, which then need one byte read.
  QImage flats;
  /// Of each pixel of `flats` that isn't mixed, how many in a row from it leftwards, and rightwards, share
  /// its coverage, itself included, up to 255. A turned row that is nearly level crosses a run in one step.
  QImage runsLeft;
  QImage runsRight;
  /// Of each pixel of `flats`, how far it is, each way at once, to the nearest mixed one or the edge: the
  /// square within that reach holds only its own coverage. A steep row, which crosses runs too soon, crosses
  /// a plain area that far in one step.
  QImage reach;
};

/// The same for a picture of one colour.
void blendTurned(QImage& target, const QRect& clip, const Coverage& coverage, const QRect& ink,
                 const Transform& toTarget, QColor color);

}  // namespace zelvo
