// Lets a move on the builder's stack happen only once the current scene has agreed to it.
#pragma once

#include <string_view>

#include "base/lifetime.h"

namespace zelvo {

class AudioController;
class Kestrum_SceneManager;

class KSNavigationController {
 public:
  KSNavigationController(AudioController& audio, Kestrum_SceneManager& stack)
      : audio_(audio), stack_(stack) {}

  /// Each does nothing while the stack is moving: a gate may do work of its own, such as a request.
  void next(Callback move);
  void back(Callback move);
  /// A jump passes no gate. False when the stack has no such scene.
  bool goTo(std::string_view id, const Callback& jump);

 private:
  AudioController& audio_;
  Kestrum_SceneManager& stack_;
};

}  // namespace zelvo
