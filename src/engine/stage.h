// The root of the display list, and what its nodes need: the loop, the platform, fonts, art and touches.
// A node added here stands on top of everything until it is moved into a group. The stage's own `touched`
// and `tapped` are the app-wide listeners, which hear what nothing else took.
#pragma once

#include <memory>

#include "base/color.h"
#include "base/folders.h"
#include "engine/bitmap.h"
#include "engine/group.h"

namespace zelvo {

class ArtLibrary;
class NativeText;
class Platform;
class RasterCache;
class TouchRouter;
class Typesetter;

class Stage final : public Group {
 public:
  Stage(Loop& loop, Platform& platform, Folders folders);
  ~Stage() override;

  Platform& platform() const { return platform_; }
  const Folders& folders() const { return folders_; }
  Typesetter& typesetter() const { return *typesetter_; }
  ArtLibrary& art() const { return *art_; }
  TouchRouter& touches() const { return *touches_; }

  /// The content area is fitted inside the device's screen, centred across it and aligned to its top.
  void setContentSize(Size size);
  Rect contentArea() const { return {0, 0, contentSize_.width, contentSize_.height}; }
  /// The whole screen, which reaches beyond the content area where their shapes differ.
  Rect screenArea() const;
  /// The part of the screen that is clear of notches and system bars.
  Rect safeArea() const;
  /// How many of the device's pixels make a content unit.
  double devicePixelsPerUnit() const;

  Color background() const { return background_; }
  void setBackground(Color color);

  /// What is drawn in `area` now, as sharp as the screen. Native views are left out.
  Bitmap capture(const Rect& area) const;
  /// `node` alone on nothing, with its parts that are off the screen. `area` is in its parent's coordinates.
  Bitmap capture(const Node& node, const Rect& area, double pixelsPerUnit) const;

  /// The text control that has the keyboard, if any.
  NativeText* keyboardFocus() const;
  /// That control, if there is one, reports that editing has ended before this returns.
  void dismissKeyboard();

  /// Whether anything has changed since the last paint.
  bool needsPaint() const { return needsPaint_; }
  /// The bytes held by rendered text and art.
  std::size_t cachedBytes() const;

  /// Just before each paint, when every node is where it will be drawn.
  Signal<> willPaint;

 private:
  friend class Node;
  friend class Group;
  friend class NativeText;
  friend class Renderer;

  /// Asks for an area to be painted again.
  void expose(const Rect& area);

  Loop& loop_;
  Platform& platform_;
  Folders folders_;
  std::unique_ptr<Typesetter> typesetter_;
  std::unique_ptr<ArtLibrary> art_;
  std::unique_ptr<RasterCache> rasters_;
  std::unique_ptr<TouchRouter> touches_;
  Weak<NativeText> keyboardFocus_;
  Size contentSize_;
  Color background_ = colors::black;
  /// Pixels to a content unit in the frames that are painted.
  double density_ = 1;
  bool needsPaint_ = true;
  Rect exposed_;
};

}  // namespace zelvo
