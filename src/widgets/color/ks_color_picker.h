// The colour wheel: twelve swatches, one page of a palette, around a turning centre that shows the chosen
// colour. Its origin is its centre, which starts at the centre of the content.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/group.h"

namespace zelvo {

class Figure;
struct Frame;

struct KSColorPickerOptions {
  using DigitsHandler = std::function<void(std::optional<std::string> digits)>;

  /// Whole pages of colours such as "#E0E012".
  std::vector<std::string> palette;
  /// What a double tap on the centre does: it asks for six hexadecimal digits, without a "#".
  std::function<void(DigitsHandler)> askForColor;
};

class KSColorPicker : public Group {
 public:
  using Options = KSColorPickerOptions;
  /// Whether the centre shows the colour on its emblem, or behind a white one.
  enum class Mode { Icons, Bar };
  static constexpr int totalNumbersOfColors = 12;

  KSColorPicker(Frame& frame, Options options);

  /// The page, from 1, that showColors() lays out.
  int selectedIndex() const { return selectedIndex_; }
  void setSelectedIndex(int page) { selectedIndex_ = page; }
  const std::optional<std::string>& selectedColor() const { return selectedColor_; }
  /// Takes a stored colour, and the page that holds it if one does.
  void applySavedColor(const std::string& color, Mode mode);

  /// Fades the swatches in one after another, first fading out those that show. Either of the two takes over
  /// from one that is still running, whose completion is then dropped.
  void showColors(Callback done = {});
  void hideColors(Callback done = {});
  bool isColorsShown() const { return isColorsShown_; }

  /// Whether the middle of the wheel is also a button, as it is at first.
  void setOverButtonEnabled(bool enabled) { overButton_.setTouchable(enabled); }

  /// A colour was tapped, typed or applied.
  Signal<const std::string&> colorPicked;
  Signal<> overButtonReleased;

 private:
  struct Swatch {
    Group* wedge;
    Figure* paint;
    std::string color;
  };

  void addSwatches();
  void addDoubleTapTarget();
  void paintPage();
  void fadeSwatchesInTurn(double alpha);
  void revealPage(Callback done);
  void fadeCenter(double alpha, Callback done = {});
  void choose(const std::string& color);
  void setColor(const std::string& color);

  Frame& frame_;
  Options options_;
  Group& colorGroup_;
  Figure& wheel_;
  Figure& schemeBackground_;
  Group& iconGroup_;
  Figure& icon_;
  Figure& clone_;
  Node& overButton_;
  std::vector<Swatch> swatches_;

  Mode mode_ = Mode::Icons;
  int selectedIndex_ = 1;
  std::optional<std::string> selectedColor_;
  bool isColorsShown_ = false;
  Scope showing_{lifetime()};
  Scope turning_{lifetime()};
};

}  // namespace zelvo
