// The kinds of text that screens share, and a way to make a text fit.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

/// Lines of text broken between words, or after a hyphen, so that each is no wider than its width unless a
/// single word is. The block is placed by its top-left corner.
class WrappedText : public Group {
 public:
  struct Options {
    std::string text;
    /// The system font unless given.
    std::string font;
    double size = 12;
    Color color = colors::white;
    /// The stage's width unless given.
    std::optional<double> width;
    /// Of each line, at x 0: left, right or centre, or the middle of the top or bottom edge.
    Anchor anchor = anchors::left;
  };

  WrappedText(Stage& stage, const Options& options);

  void setTextColor(Color color);
  /// From the top.
  std::vector<const Text*> lines() const;
};

/// How wide a text of that font and size is set on the stage, as a Text would be.
std::function<double(const std::string&)> widthsOn(Stage& stage, const std::string& font, double size);

/// Where a text of a script that sets no blanks between words, such as Chinese, may break its lines: its
/// writer marks each place with a zero-width space.
inline constexpr std::string_view lineBreakMark = "\u200b";

/// A text whose breaks are marked so, broken at those marks and at its blanks into as few lines as fit
/// `width`, and those as even as they can be: the longest is as short as it can be. The lines are joined by
/// line feeds and the marks left out. A text without a mark is answered as it stands, for the text to wrap.
std::string balancedLines(std::string_view text, double width,
                          const std::function<double(const std::string&)>& measure);

/// Null for the empty text. Every paragraph starts a line, and empty ones are dropped.
WrappedText* autoWrappedText(Group& parent, const WrappedText::Options& options);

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

struct InstructionTextOptions {
  enum class Fit { Wrap, OneLine };

  /// Kept clear at each side of the screen, for what stands beside it or a backing round it.
  double left = 10;
  double right = 10;
  /// Where no room lies below its line, it shrinks to fit one line rather than wrap.
  Fit fit = Fit::Wrap;
};

/// The hint while a picture is being framed: white words at the top right of the screen, which fade in and
/// out. It belongs on a layer that covers the whole screen from its origin, above what it explains.
class InstructionText : public Text {
 public:
  using Options = InstructionTextOptions;

  explicit InstructionText(Frame& frame, const Options& options = {});

  /// Whether it was last asked to show, however far its fade has got.
  bool isShown() const { return shown_; }
  void show(Duration time = Step{}.time) { fade(true, time); }
  void hide(Duration time = Step{}.time) { fade(false, time); }
  /// Stops the fade where it is.
  void cancel();

 private:
  void fade(bool shown, Duration time);

  bool shown_ = false;
  Transition fade_;
};

}  // namespace zelvo
