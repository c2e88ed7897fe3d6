/*
 * Drives SoundPlayerObject against a recording sound service and checks which clip bytes reach the
 * service and when one clip cuts off another. The fixture installs a fresh RecordingSoundService
 * in SetUp, so the Played list, the Cut list and the current clip start empty in each test. Played
 * keeps every clip handed to PlayWave, in order. Cut holds indexes into Played of clips stopped by
 * a later one. Playing gives the shared bytes of the clip still sounding.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "rt/sound.h"
#include "mirewold/Resources.h"
#include "mirewold/SoundPlayerObject.h"
#include "rt/error.h"
#include "testsupport.h"

using mirewold::EditSoundPossibilities;
using mirewold::SoundPlayerObject;
using mirewold::detail::LoadResData;

namespace {

using rt::testing::ErrorOf;

class Player : public ::testing::Test {
 protected:
  // Installed before each test, so the player's rt::Sound() calls reach this recorder.
  void SetUp() override { rt::InstallSound(sound); }
  std::vector<uint8_t> Clip(int32_t id) { return LoadResData(id, "SoundClips"); }

  std::shared_ptr<rt::RecordingSoundService> sound = std::make_shared<rt::RecordingSoundService>();
  SoundPlayerObject player;
};

TEST_F(Player, EveryClipNumberPlaysItsClip) {
  for (int32_t id : {1001, 1002, 1003, 1004, 1005, 1031, 1032, 1033, 1034, 1035, 1036, 1037}) {
    rt::Variant r = player.PlayThisSoundResource(id);
    EXPECT_TRUE(r.IsEmpty()) << id;
    ASSERT_FALSE(sound->Played().empty()) << id;
    EXPECT_EQ(sound->Played().back(), Clip(id)) << id;
    ASSERT_TRUE(sound->Playing()) << id;
    EXPECT_EQ(*sound->Playing(), Clip(id)) << id;
  }
  // One play per number, none dropped or doubled.
  EXPECT_EQ(sound->Played().size(), 12u);
}

TEST_F(Player, NumbersWithoutAClipRaise326AndLeaveThePlayingClipAlone) {
  player.PlayThisSoundResource(1031);
  for (int32_t id : {201, 1000, 240, 260, 1006, 1030, 1038, 0, -1}) {
    EXPECT_EQ(ErrorOf([&] { player.PlayThisSoundResource(id); }), 326) << id;
    // Casting a number with no clip into EditSoundPossibilities still reaches the same lookup and
    // raises the same error.
    EXPECT_EQ(ErrorOf([&] { player.MakeEditSound(static_cast<EditSoundPossibilities>(id)); }), 326) << id;
  }
  EXPECT_EQ(sound->Played().size(), 1u);
  // The lookup raises before PlayWave is reached, so nothing new is played or cut.
  EXPECT_TRUE(sound->Cut().empty());
  ASSERT_TRUE(sound->Playing());
  EXPECT_EQ(*sound->Playing(), Clip(1031));
}

TEST_F(Player, ASecondClipCutsOffTheFirst) {
  player.PlayThisSoundResource(1031);
  player.PlayThisSoundResource(1032);
  ASSERT_EQ(sound->Played().size(), 2u);
  // Index 0 is the first clip, cut off when the second one started.
  EXPECT_EQ(sound->Cut(), std::vector<size_t>{0});
  EXPECT_EQ(*sound->Playing(), Clip(1032));

  // One that has finished is not cut.
  sound->FinishPlaying();
  // After FinishPlaying nothing is sounding, so this play adds no new cut.
  player.PlayThisSoundResource(1033);
  EXPECT_EQ(sound->Cut(), std::vector<size_t>{0});
}

TEST_F(Player, ClipsFromTwoPlayersCutEachOther) {
  SoundPlayerObject other;
  player.PlayThisSoundResource(1034);
  other.PlayThisSoundResource(1035);
  // Cutting goes through the one shared service, so it works across separate player objects.
  EXPECT_EQ(sound->Cut(), std::vector<size_t>{0});
  EXPECT_EQ(*sound->Playing(), Clip(1035));
}

TEST_F(Player, MakeEditSoundIsPlayThisSoundResource) {
  // The Played checks below expect EditSoundCardMoved to play clip 1037 and EditSoundCardThunk to
  // play clip 1035.
  player.MakeEditSound(EditSoundPossibilities::EditSoundCardMoved);
  EXPECT_TRUE(player.MakeEditSound(EditSoundPossibilities::EditSoundCardThunk).IsEmpty());
  player.PlayThisSoundResource(1037);
  ASSERT_EQ(sound->Played().size(), 3u);
  EXPECT_EQ(sound->Played()[0], Clip(1037));
  EXPECT_EQ(sound->Played()[1], Clip(1035));
  EXPECT_EQ(sound->Played()[2], Clip(1037));
}

TEST_F(Player, TheBytesOutliveThePlayerUntilTheClipEnds) {
  std::weak_ptr<const std::vector<uint8_t>> bytes;
  {
    SoundPlayerObject p;
    p.PlayThisSoundResource(1036);
    bytes = sound->Playing();
  }
  // The player is gone, but the service's shared pointer still holds the bytes until FinishPlaying
  // releases them.
  ASSERT_FALSE(bytes.expired());
  EXPECT_EQ(*bytes.lock(), Clip(1036));
  sound->FinishPlaying();
  EXPECT_TRUE(bytes.expired());
}

}  // namespace
