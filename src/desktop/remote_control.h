// Works a scripted phone as a person would, through the window's own mouse and keyboard events, and reads
// what the platform's own controls show.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/files.h"
#include "engine/touch.h"

namespace zelvo {

class Phone;
class Screen;

/// A text or a named control on the screen.
struct ScreenItem {
  std::string id;
  std::string text;
  /// The part of it that shows.
  Rect bounds;
};

class RemoteControl {
 public:
  /// The keys of a computer's keyboard, where a phone has none: Tab, and Tab with Shift. Copy, Undo and Redo
  /// stand for those of a phone's edit menu, Left and Right for a drag of its cursor.
  enum class Key { Enter, Backspace, Delete, Left, Right, SelectAll, Copy, Undo, Redo, Tab, ShiftTab };

  explicit RemoteControl(Phone& phone);
  ~RemoteControl();

  /// Goes to whichever control lay under the press: a dialog, a text control, a web view or the stage.
  void mouse(TouchPhase phase, Point position);
  void wheel(Point position, double steps);
  void pinchWheel(Point position, double steps);
  /// These go to the control that has the keyboard, and answer false when there is none.
  bool type(const std::string& text);
  bool paste(const std::string& text);
  bool press(Key key);
  std::string clipboard() const;

  /// Delivers what the window system, the network and the web engine have ready, waiting up to `patience`
  /// of real time for something to arrive.
  void processEvents(Duration patience = 0ms);
  bool hasWebViews() const;
  bool isLoadingPage() const;

  /// Those of the dialog and the banner, which the stage knows nothing of.
  std::vector<ScreenItem> nativeItems() const;
  void paint();
  [[nodiscard]] bool saveScreenshot(const Path& file);

 private:
  struct Grab;

  Phone& phone_;
  Screen& screen_;
  std::unique_ptr<Grab> grab_;
};

}  // namespace zelvo
