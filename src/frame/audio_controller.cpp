#include "frame/audio_controller.h"

#include "engine/platform.h"

namespace zelvo {

void AudioController::play(Sound sound) {
  if (sound != Sound::None) requested.emit(sound);
}

void AudioController::playWithDelay(Duration delay, Sound sound) {
  loop_.after(scope_, delay, [this, sound] { play(sound); });
}

void AudioController::enableMixMode() {
  platform_.setAudioMixing(true);
}

}  // namespace zelvo
