// The slot buttons of a home menu, and what a finger does with them: a tap chooses a slot, and a long press
// starts the edit mode, in which slots are dragged into another order or emptied. Every change is saved at
// once, so the order shown and the order stored never differ.
#pragma once

#include <optional>
#include <vector>

#include "engine/group.h"

namespace zelvo {

class ManifestController;
class SlotButton;
struct Frame;
struct HomeMenuStyle;
struct SlotTrack;

class SlotLayer : public Group {
 public:
  SlotLayer(Frame& frame, ManifestController& document, const HomeMenuStyle& style);

  /// Null for a slot that the style doesn't show.
  SlotButton* find(int slot) const;
  void refreshIconsAndLabels();
  void endEditMode();
  /// Disabled slots can't be tapped, held or dragged, and a press on one of them is abandoned.
  void enableTabs(bool enabled);

  /// A slot was tapped outside the edit mode.
  Signal<int> chosen;

 private:
  /// Only one finger is followed, so two slots are never opened or moved at once.
  struct Press {
    SlotButton* button;
    int finger;
    Point origin;
  };

  SlotButton& at(int slot) const { return *tabsList_.at(slot - 1); }
  Point centerOf(int slot) const;
  void setEditing(bool editing);

  void handleTouch(SlotButton& button, const TouchEvent& touch);
  void press(SlotButton& button, const TouchEvent& touch);
  void move(SlotButton& button, const TouchEvent& touch);
  void release(SlotButton& button, const TouchEvent& touch);
  void letGo(SlotButton& button, const TouchEvent& touch);
  void showPressed(SlotButton& button, bool pressed) const;
  void awaitLongPress(SlotButton& button, const TouchEvent& touch);

  void dragFreely(SlotButton& button, Point center);
  void dragAlong(const SlotTrack& track, SlotButton& button, double place);
  void swipePostion(int from, int to);
  void askToDelete(SlotButton& button);

  Frame& frame_;
  ManifestController& document_;
  const HomeMenuStyle& style_;
  /// In the order of their slots.
  std::vector<SlotButton*> tabsList_;
  bool editing_ = false;
  std::optional<Press> press_;
  Scope longPress_{lifetime()};
};

}  // namespace zelvo
