/*
 * Turns requests for sounds into emissions of a signal, at once or after a delay, and maps each
 * sound to the name of its recording.
 */
#include "frame/audio_controller.h"

#include "engine/platform.h"

namespace zelvo {

std::string_view soundFile(Sound sound) {
  switch (sound) {
    case Sound::None: return "";
    case Sound::Touch: return "any touch.mp3";
    case Sound::Back: return "Button Back.mp3";
    case Sound::Next: return "Button Next.mp3";
    // Sliding sideways sounds like the options panel coming and going.
    case Sound::ShowOptionsPanel:
    case Sound::SlideLeft: return "option panel show.mp3";
    case Sound::HideOptionsPanel:
    case Sound::SlideRight: return "option panel hide.mp3";
    case Sound::ChangeTextField: return "change from one text field to the next.mp3";
    case Sound::PullSync: return "Pull to Sync.mp3";
    case Sound::Warning: return "warning messages.mp3";
    case Sound::LeftPanel: return "Reveal Left panel.mp3";
  }
  // Every enumerator returns above, so only a value cast from outside the enumeration gets here.
  return "";
}

void AudioController::play(Sound sound) {
  if (sound != Sound::None) requested.emit(sound);
}

void AudioController::playWithDelay(Duration delay, Sound sound) {
  // Goes through play, so None stays silent after the delay as well. The wait is tied to `scope_`
  // because the callback uses this controller.
  loop_.after(scope_, delay, [this, sound] { play(sound); });
}

void AudioController::enableMixMode() {
  platform_.setAudioMixing(true);
}

}  // namespace zelvo
