// The platform's side of the views that it draws itself, above the display list. The app uses them through
// the nodes NativeText and WebView.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/color.h"
#include "base/files.h"
#include "base/lifetime.h"
#include "engine/geometry.h"
#include "engine/typesetter.h"

namespace zelvo {

class NativeControl {
 public:
  virtual ~NativeControl() = default;

  /// Puts the control over a box of the screen, in content units, or hides it.
  virtual void place(std::optional<Rect> box) = 0;
};

enum class InputType { Default, Email, Number, Phone, Url };

struct TextControlStyle {
  bool multiline = false;
  FontFace face;
  double fontSize = 0;
  Color color;
  Align align = Align::Left;
  InputType inputType = InputType::Default;
  bool secure = false;
  bool editable = true;
};

class TextControl : public NativeControl {
 public:
  struct Listener {
    /// The user has touched the control.
    Callback wantsFocus;
    /// The user has changed the text, by whatever means.
    Callback edited;
    Callback submitted;
    /// The user has asked for the field before this one.
    Callback steppedBack;
  };

  virtual std::string text() const = 0;
  /// Reports nothing, and keeps the cursor as far from the end as it was.
  virtual void setText(const std::string& text) = 0;
  virtual void setFocused(bool focused) = 0;
  /// Selects the whole text, so that the next key replaces it.
  virtual void selectAll() = 0;
};

struct WebEvent {
  /// The first three come before an address is loaded; a change of the fragment alone counts as Other.
  enum class Kind { Link, Form, Other, Loaded, Failed };

  Kind kind = Kind::Other;
  std::string url;
};

class WebControl : public NativeControl {
 public:
  using Listener = std::function<void(const WebEvent&)>;
  /// Draws one emoji sequence whole as a PNG picture this many pixels high, or gives nothing when the code
  /// points aren't one sequence.
  using EmojiArtist = std::function<std::string(std::u32string_view sequence, int height)>;

  virtual void load(const std::string& url) = 0;
  virtual void loadFile(const Path& file) = 0;
  /// Has the pages show each emoji sequence that the web engine would draw in parts as a picture that
  /// `artist` draws. A control whose engine draws every sequence whole may ignore it.
  virtual void drawEmojiWith(EmojiArtist) {}
};

}  // namespace zelvo
