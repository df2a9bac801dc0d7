// The start screen of the app that is being built, as its users will see it, with an options panel from which
// it is previewed and published. Its own coordinates are the screen's, and it scales about its middle.
#pragma once

#include <filesystem>
#include <optional>

#include "engine/bitmap.h"
#include "engine/group.h"

namespace zelvo {

class Image;
struct Filetable;
class Manifest;
class SlotLayer;
struct Frame;
struct HomeMenuStyle;
struct Services;

/// The picture behind the slots, decoded. A menu is made again on each return from an editor, and reading
/// the file anew would have the photo scaled to the screen anew on that first frame, too.
struct HomeBackdrop {
  Path file;
  std::filesystem::file_time_type written;
  Bitmap picture;
};

class HomeScreenMenu : public Group {
 public:
  /// `backdrop` outlives the menu, and is filled or replaced when its picture is another.
  HomeScreenMenu(Services& services, std::optional<HomeBackdrop>& backdrop);

  /// Takes the options panel in, and takes the back key, which then acts as the back glyph.
  void showOptions();
  /// Leaves the options panel on top of the stage, where it stays put while the menu scales, and releases
  /// the back key.
  void hideOptions();
  void releaseBackKey() { backKey_.end(); }

  /// Whether its slots take touches; they do when it is made.
  void enableTabs(bool enabled);

  /// Shrinks a circle of the app colour from the whole screen onto the slot's icon.
  void zoomOutAnimation(int slot, Callback onComplete);

  Rect localBounds() const override;

  /// A slot was tapped, and a circle starts to grow out of it. The menu has released the back key.
  Signal<int> animationBegin;
  /// The circle has covered the screen.
  Signal<int> tabRelease;
  Signal<> backButtonClick;
  /// The user wants the grid shown as tabs. The preview waits until the host has changed the style and
  /// called this, which outlives the menu.
  Signal<Callback> changeMenu;
  /// The app is published, and the panel that said so has closed.
  Signal<> gotoMainScreen;

 private:
  const Manifest& manifest() const;
  Image& addSideShadow();
  void addBackground();
  std::optional<Bitmap> backdropOf(const Filetable& file);
  void addTopBar();
  void openSlot(int slot);

  Services& services_;
  std::optional<HomeBackdrop>& backdrop_;
  Frame& frame_;
  const HomeMenuStyle& style_;
  Image& sideShadow_;
  SlotLayer* slots_ = nullptr;
  Weak<Group> options_;
  Callback goBack_;
  Scope backKey_{lifetime()};
};

}  // namespace zelvo
