#pragma once
// Plays the library's sound clips by number, from memory, without waiting for them.
#include <cstdint>
#include <memory>
#include <vector>

#include "rt/variant.h"

namespace mirewold {

enum class SoundTestPossibilities : int32_t {
  SoundTestFile1st = 1000,
  SoundTestFileShuffleSound = 1001,
  SoundTestFileBreakSound = 1002,
  SoundTestFileHUHSound = 1003,
  SoundTestFileInsuranceSound = 1004,
  SoundTestFileShuffle = 1005,
  SoundTestFileLast = 1005,
};

enum class Version4SoundPossibilities : int32_t {
  Version4File1st = 1000,
  Version4ShuffleSound = 1001,
  Version4BreakSound = 1002,
  Version4HUHSound = 1003,
  Version4InsuranceSound = 1004,
  Version4Shuffle = 1005,
  Version4FileLast = 1005,
};

enum class ErrorSoundPossibilities : int32_t {
  ErrorSoundBummer = 1031,
  ErrorSoundRaspberry = 1032,
  ErrorSoundBzzt = 1033,
  ErrorSoundAlarm = 1034,
};

enum class EditSoundPossibilities : int32_t {
  EditSoundCardThunk = 1035,
  EditSoundEscapeKey = 1036,
  EditSoundCardMoved = 1037,
};

// Numbers of spoken messages; the library holds no clip for them.
enum class PlayerMessagePossibilities : int32_t {
  PlayerMessage1st = 201,
  PlayerTotalof2 = 202,
  PlayerTotalBlackjack = 222,
  PlayerSoft13 = 223,
  PlayerSoft20 = 230,
  PlayerPairOfAces = 231,
  PlayerPairOfTens = 240,
  PlayerMessageLast = 240,
};

enum class DealerMessagePossibilities : int32_t {
  DealerMessageBase = 230,
  DealerMessage1st = 247,
  DealerTotalof17 = 247,
  DealerTotalBlackjack = 252,
  DealerTotalBreaks = 253,
  DealerAsksInsurance = 254,
  DealerSaysPlaceYourBets = 255,
  DealerSaysRolling = 256,
  DealerSaysShuffle = 257,
  DealerSaysShuffleUp = 258,
  DealerSaysSurrender = 259,
  DealerSaysTooMuch = 260,
  DealerMessageLast = 260,
};

// Bits that can be combined.
enum class SoundManagementPossibilities : int32_t {
  soundBeepsEnabled = 1,
  soundSpeakerEnabled = 4,
  soundSoundCardEnabled = 8,
};

// The flags of the platform's play call, by their platform values.
enum class SoundCommandPossibilities : int32_t {
  Play_Synchronously = 0,
  Play_Asynchronously = 1,
  Play_SilenceNotDefault = 2,
  Play_SoundFromMemoryFile = 4,
  Play_SoundInALoop = 8,
  Play_DoNotInterruptCurrentSound = 16,
  Play_ValidSoundFlags = 31,
  Play_ValidFlagBits = 0x0017201F,
  Play_SoundTypeMask = 0x00170007,
  Play_SoundReserved = static_cast<int32_t>(0xFF000000u),
  Play_DontWaitIfDriverBusy = 0x2000,
  Play_SoundAliasFromWinIni = 0x10000,
  Play_SoundFromFileName = 0x20000,
  Play_SoundFromResourceFile = 0x40004,
};

class SoundPlayerObject {
 public:
  // Same as PlayThisSoundResource; only the argument is typed as an edit sound.
  rt::Variant MakeEditSound(EditSoundPossibilities SoundID);
  // Loads clip SoundID (error 326 when the library has none; nothing changes then),
  // keeps its bytes in place of the last clip's and starts playing it asynchronously,
  // cutting off a clip still playing. Always returns an empty variant.
  rt::Variant PlayThisSoundResource(int32_t SoundID);

 private:
  // The bytes of the clip started last; the sound service holds them too while it plays.
  std::shared_ptr<const std::vector<uint8_t>> clipBytes_;
};

}  // namespace mirewold
