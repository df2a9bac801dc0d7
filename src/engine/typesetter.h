// Knows which installed face stands behind each font name, and shapes, wraps and measures text.
#pragma once

#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/signal.h"
#include "engine/geometry.h"

namespace zelvo {

class Artwork;

struct FontFace {
  /// A character is taken from the first family that has it.
  std::vector<std::string> families;
  int weight = 400;
  /// A font of colour pictures that sets each emoji sequence whole, so that it joins into one picture: a
  /// keycap, a flag, a family, a hand and its skin tone. None when empty.
  std::string colorFamily;
  /// For an icon font: the glyph of the installed font that each of its code points stands for.
  std::map<char32_t, char32_t> glyphs;
  /// For an icon font, those of another for the code points that it lacks: a document from elsewhere may
  /// name the wrong font, or none.
  std::map<char32_t, char32_t> fallbackGlyphs;
};

enum class Align { Left, Center, Right };

/// Everything that decides how a text is set.
struct Paragraph {
  std::string text;
  std::string font;
  double size = 0;
  std::optional<double> width;
  std::optional<double> height;
  Align align = Align::Left;

  friend bool operator==(const Paragraph&, const Paragraph&) = default;
};

class Typesetter {
 public:
  /// A line of text is this many times its size high. A line of icons is just its size.
  static constexpr double lineSpacing = 1.2;

  Typesetter();
  ~Typesetter();

  /// The face with the empty name is the system font, and stands in for every name that has none.
  void define(std::string name, FontFace face);
  /// Faces that are still being read elsewhere, such as those of the icon fonts: the first name asked for
  /// that has no face yet takes them, waiting for them if it must, and a name that has one keeps it. A fault
  /// in reading them comes out there.
  void defineWhenRead(std::future<std::map<std::string, FontFace>> faces);
  const FontFace& face(const std::string& name) const;
  /// Whether the name has a face whose first family is on this machine.
  bool isInstalled(const std::string& name) const;

  /// Added to the size of each text as it is made, for a language whose words run long.
  double sizeOffset() const { return sizeOffset_; }
  void setSizeOffset(double offset) { sizeOffset_ = offset; }

  Size measure(const Paragraph& paragraph);
  /// The installed faces that really set the text, family and style, fallbacks included.
  std::vector<std::string> facesSetting(const Paragraph& paragraph);
  std::shared_ptr<const Artwork> set(const Paragraph& paragraph);
  /// Takes in at once the faces of the scripts that these texts need, which each text would otherwise take
  /// in as it is first set: a screen about to show many does it once rather than for each.
  void prepareFor(const std::vector<std::string>& texts);

  /// A character that its font has no glyph for was set.
  Signal<const Paragraph&> missingGlyph;

 private:
  struct Cache;

  /// Takes in the faces being read, if a name that has none may be among them.
  void takeFacesRead(const std::string& name) const;

  // Logically constant: a name's face never changes when the faces being read arrive, since until then it
  // isn't answered.
  mutable std::map<std::string, FontFace> faces_;
  mutable std::future<std::map<std::string, FontFace>> reading_;
  double sizeOffset_ = 0;
  std::unique_ptr<Cache> cache_;
};

}  // namespace zelvo
