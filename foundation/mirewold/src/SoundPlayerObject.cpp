#include "mirewold/SoundPlayerObject.h"

#include "rt/sound.h"
#include "mirewold/Resources.h"

namespace mirewold {

rt::Variant SoundPlayerObject::MakeEditSound(EditSoundPossibilities SoundID) {
  return PlayThisSoundResource(static_cast<int32_t>(SoundID));
}

rt::Variant SoundPlayerObject::PlayThisSoundResource(int32_t SoundID) {
  clipBytes_ = std::make_shared<const std::vector<uint8_t>>(detail::LoadResData(SoundID, "SoundClips"));
  // Asynchronous, from memory, no fallback sound: the service reports nothing back.
  rt::Sound().PlayWave(clipBytes_);
  return {};
}

}  // namespace mirewold
