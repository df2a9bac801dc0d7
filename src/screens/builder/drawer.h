// Opens and closes the selected app's drawer, by sliding the builder's main layer off it and back.
#pragma once

#include "screens/builder/left_panel.h"

namespace zelvo {

class KSDynamicLayer;
struct Services;

/// It belongs under that layer, and is empty while closed.
class Drawer : public Group {
 public:
  Drawer(Services& services, KSDynamicLayer& layer);

  /// Does nothing unless the drawer is closed and an app is selected.
  void open();
  /// `done` is called when the layer is back in place.
  void close(Callback done = {});
  /// Slides the layer right off the screen, so that what it carries can change unseen. Then close the drawer.
  void uncover(Callback done);
  /// Shows the app as it is now.
  void refresh();

  /// Only while the layer is at rest.
  Signal<const DrawerEntry&> optionSelected;
  Signal<> willClose;

 private:
  void build(const App& app);

  Services& services_;
  KSDynamicLayer& layer_;
  Weak<Kestrum_LeftPanel> panel_;
  Scope backKey_{lifetime()};
  Scope keyHold_{lifetime()};
};

}  // namespace zelvo
