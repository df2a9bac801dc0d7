// The dark drawer of one app: its icon, its name, whether it is published, and a row for each thing that can
// be done with it. It only reports which row was tapped.
#pragma once

#include <string>

#include "engine/group.h"

namespace zelvo {

class App;
struct Frame;
struct WizardStep;

enum class DrawerAction { GoToStep, Screens, Preview, Publish, Share, Services };

struct DrawerEntry {
  DrawerAction action;
  /// A label key.
  const char* label;
  const char* image;
  /// For GoToStep.
  const WizardStep* step = nullptr;
};

class Kestrum_LeftPanel : public Group {
 public:
  Kestrum_LeftPanel(Frame& frame, const App& app);

  Signal<const DrawerEntry&> optionSelected;

 private:
  void addHeader(Group& content, const App& app);
  void addRow(Group& content, const DrawerEntry& entry, const Rect& box);

  Frame& frame_;
};

}  // namespace zelvo
