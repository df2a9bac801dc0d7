// The bar over the apps list, with the menu button on the left and the create button on the right.
#pragma once

#include <string>

#include "engine/group.h"

namespace zelvo {

class Text;
struct Frame;

struct AppsListNavBarOptions {
  Callback onCreate;
  Callback onMenu;
};

class KSAppsListNavBar : public Group {
 public:
  using Options = AppsListNavBarOptions;

  KSAppsListNavBar(Frame& frame, Options options);

  /// It has none at first.
  void setTitle(const std::string& title);

 private:
  Text& title_;
};

}  // namespace zelvo
