#pragma once
// The Qt sound output behind rt::Sound: clips play through Qt Multimedia's default audio
// output; with no device, nothing is heard and nothing is raised.
#include <QPointer>

#include "rt/sound.h"

namespace forms {

namespace detail {
class Playback;
}

// Plays through Qt Multimedia's default audio output.
class QtSoundService : public rt::SoundService {
 public:
  ~QtSoundService() override;
  void PlayWave(rt::WaveBytes wave) override;
  // True while a clip is still being played.
  bool Playing() const;

 private:
  void StopPlaying();
  QPointer<detail::Playback> playback_;
};

}  // namespace forms
