// Stands in for a web view: it fetches nothing, and reports what a page might, by the virtual clock.
#pragma once

#include "engine/native_controls.h"
#include "script/monkey/dice.h"

namespace zelvo {

class ScriptedPage final : public WebControl {
 public:
  ScriptedPage(Loop& loop, unsigned seed, Listener listener);

  void place(std::optional<Rect>) override {}
  void load(const std::string& url) override;
  void loadFile(const Path& file) override { load("file://" + file.string()); }

 private:
  void reportLater(WebEvent event);

  Loop& loop_;
  Dice dice_;
  Listener listener_;
  Duration delay_{};
  Scope visit_;
};

}  // namespace zelvo
