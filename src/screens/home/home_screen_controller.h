// Holds the one home-screen menu that there is at a time. The builder and the screen editor share it: the
// editor loads the menu that it returns to, and the builder takes that over.
#pragma once

#include <cstddef>
#include <optional>

#include "base/lifetime.h"
#include "screens/home/home_screen_menu.h"

namespace zelvo {

struct Services;

class HomeScreenController {
 public:
  enum class Direction { In, Out };

  explicit HomeScreenController(Services& services) : services_(services) {}

  /// Builds the menu of the open document over everything, in place of the current one. The caller moves it
  /// into a group of its own, where it covers the content area, and later calls its `showOptions`.
  HomeScreenMenu& load();
  /// Null when there is none.
  HomeScreenMenu* current() const { return menu_.get(); }
  /// Scales the current menu up from half its size or down to it, holding back touches and the back key.
  /// `onComplete` isn't called if the menu is removed first.
  void animate(Direction direction, Callback onComplete = {});
  void clear();

  /// How many bytes of a label the document's menu style shows.
  std::size_t getLabelLength() const;

 private:
  Services& services_;
  Weak<HomeScreenMenu> menu_;
  std::optional<HomeBackdrop> backdrop_;
};

}  // namespace zelvo
