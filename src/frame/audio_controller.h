// The one place through which the interface asks for its sounds. The app is silent: nothing is played.
#pragma once

#include <string_view>

#include "base/signal.h"
#include "engine/loop.h"

namespace zelvo {

class Platform;

enum class Sound {
  None,
  Touch,
  Back,
  Next,
  ShowOptionsPanel,
  HideOptionsPanel,
  ChangeTextField,
  SlideLeft,
  SlideRight,
  PullSync,
  Warning,
  LeftPanel,
};

/// The recording that each sound stands for, for the day the app makes sounds; empty for None. Playing
/// doesn't look here.
std::string_view soundFile(Sound sound);

class AudioController {
 public:
  AudioController(Loop& loop, Platform& platform) : loop_(loop), platform_(platform) {}

  void play(Sound sound);
  void playWithDelay(Duration delay, Sound sound);
  /// Lets other apps' audio go on while this one runs.
  void enableMixMode();

  Signal<Sound> requested;

 private:
  Loop& loop_;
  Platform& platform_;
  Scope scope_;
};

}  // namespace zelvo
