// The kinds of text that screens share, and a way to make a text fit.
#pragma once

#include <string>

#include "engine/group.h"
#include "engine/text.h"
#include "engine/transition.h"
#include "frame/fonts.h"

namespace zelvo {

struct Frame;

/// Lowers the font size, one unit at a time, until the text is no wider than `maxWidth` or too small to
/// read. Answers the size.
double stringFontSize(Text& text, double maxWidth);
/// The same for a text that may have been shrunk before: it starts again from `fontSize`.
void fitText(Text& text, double fontSize, double maxWidth);

struct NavBarTextOptions {
  std::string text = "Not Set";
  Color color = colors::white;
  std::string font = FONT8;
  double size = 36;
};

/// A title, with the middle of its left edge at the parent's origin.
Text& navBarText(Group& parent, const NavBarTextOptions& options);

/// Adds a text with its empty lines dropped, wrapped to `options.width` or else to the content's width.
/// Null when that leaves nothing to show.
Text* autoWrappedText(Group& parent, TextOptions options);

/// A text that looks cut into its background.
class EngravedText : public Group {
 public:
  struct Options {
    std::string text;
    std::string font;
    double size = 28;
    Color color = Color::hex(0x9DA6B0);
  };

  EngravedText(Stage& stage, const Options& options);

  void setText(const std::string& text);
};

/// A text that is underlined while pressed, and opens `url` in the system browser.
class UrlLinkButton : public Group {
 public:
  UrlLinkButton(Frame& frame, const TextOptions& label, std::string url);
};

/// The hint while a picture is being framed, on a backing that hides what lies behind. Its origin is the
/// middle of its lower edge.
class InstructionText : public Group {
 public:
  explicit InstructionText(Frame& frame);

  /// Whether it was last asked to show, however far its fade has got.
  bool isShowing() const { return showing_; }
  void show(Duration time = 500ms) { fade(true, time); }
  void hide(Duration time = 500ms) { fade(false, time); }
  void cancel();

 private:
  void fade(bool showing, Duration time);

  bool showing_ = false;
  Transition fade_;
};

}  // namespace zelvo
