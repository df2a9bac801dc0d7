// A figure that shows a text or an icon glyph. Its box is as large as the text unless a width is given.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/figure.h"
#include "engine/typesetter.h"

namespace zelvo {

struct TextOptions {
  std::string text;
  std::string font;
  double size = 28;
  /// The text wraps to this width.
  std::optional<double> width;
  /// The text starts at the top, and lines that don't fit are left out.
  std::optional<double> height;
  Align align = Align::Left;
  Point at;
  Anchor anchor = anchors::center;
  Color fill = colors::white;
  std::string id;
  /// Leaves out the typesetter's size offset, as icon fonts always do.
  bool exactSize = false;
};

class Text : public Figure {
 public:
  using Options = TextOptions;

  Text(Stage& stage, const Options& options);

  const std::string& text() const { return paragraph_.text; }
  void setText(std::string text) { restyle(paragraph_.text, std::move(text)); }
  const std::string& font() const { return paragraph_.font; }
  void setFont(std::string font) { restyle(paragraph_.font, std::move(font)); }
  double fontSize() const { return paragraph_.size; }
  void setFontSize(double size) { restyle(paragraph_.size, size); }
  void setTextColor(Color color) { setFill(color); }
  const Paragraph& paragraph() const { return paragraph_; }

  /// Gives the text a box to wrap in.
  void setSize(Size size) override;

  Rect inkBounds() const override;
  void paint(Canvas& canvas) const override;

 private:
  template <class T>
  void restyle(T& property, T value) {
    if (property == value) return;
    property = std::move(value);
    typeset();
  }
  void typeset();

  Paragraph paragraph_;
  std::shared_ptr<const Artwork> artwork_;
};

}  // namespace zelvo
