// The Qt sound service on this machine, with or without an audio device: it never
// raises, a new clip (even one it cannot play) stops the last, and once a clip is over
// its bytes are let go.
#include <gtest/gtest.h>

#include <QTest>

#include "forms/sound.h"
#include "mirewold/Resources.h"
#include "mirewold/SoundPlayerObject.h"
#include "rt/state.h"

namespace {

rt::WaveBytes Clip(int32_t id) {
  return std::make_shared<const std::vector<uint8_t>>(mirewold::detail::LoadResData(id, "SoundClips"));
}

TEST(QtSound, IsTheServiceAfterTheProcessReset) {
  rt::InstallSound(std::make_shared<rt::RecordingSoundService>());
  rt::ResetProcessState();
  EXPECT_NE(dynamic_cast<forms::QtSoundService*>(&rt::Sound()), nullptr);
  EXPECT_NO_THROW(mirewold::SoundPlayerObject().PlayThisSoundResource(1037));
}

TEST(QtSound, PlaysOrStaysSilentAndLetsGoOfTheBytesWhenDone) {
  forms::QtSoundService sound;
  rt::WaveBytes clip = Clip(1037);
  std::weak_ptr<const std::vector<uint8_t>> held = clip;
  sound.PlayWave(std::move(clip));
  if (sound.Playing()) {
    EXPECT_FALSE(held.expired());
  }
  EXPECT_TRUE(QTest::qWaitFor([&] { return !sound.Playing(); }, 5000));
  EXPECT_TRUE(held.expired());
}

TEST(QtSound, ANewClipStopsTheLastEvenWhenItCannotBePlayed) {
  forms::QtSoundService sound;
  rt::WaveBytes first = Clip(1036);
  rt::WaveBytes second = Clip(1035);
  std::weak_ptr<const std::vector<uint8_t>> heldFirst = first;
  std::weak_ptr<const std::vector<uint8_t>> heldSecond = second;
  sound.PlayWave(std::move(first));
  sound.PlayWave(std::move(second));
  EXPECT_TRUE(heldFirst.expired());
  sound.PlayWave(std::make_shared<const std::vector<uint8_t>>(std::vector<uint8_t>{'R', 'I', 'F', 'F'}));
  EXPECT_FALSE(sound.Playing());
  EXPECT_TRUE(heldSecond.expired());
  EXPECT_NO_THROW(sound.PlayWave(nullptr));
  EXPECT_NO_THROW(sound.PlayWave(std::make_shared<const std::vector<uint8_t>>()));
}

}  // namespace
