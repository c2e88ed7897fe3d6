/*
 * Holds every operational setting as one flat value record and names its members for the rt field
 * machinery, which encodes the record in the layout described below. The list handed to RT_FIELDS
 * repeats the declarations in the same order. Because the layout follows that order, adding,
 * removing, moving or retyping a member shifts every later field, and Settings.Bjf files already
 * written then read wrongly. kOpSettingsFixedBytes is the smallest record that can exist, with all
 * six texts empty. InstallationEncryptionKey reads just the key out of a stored record without
 * going through SoftwareSettings.
 */
#pragma once
// The operational settings record and its layout in Settings.Bjf: every field in
// declaration order, little-endian, without padding; a text as a 2-byte length and its
// bytes. The fixed-size fields take 242 bytes, the six texts their lengths on top. A text
// longer than 65535 bytes raises 6 when the record is encoded.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "rt/fields.h"

namespace wystrel {

// A plain aggregate: copying it copies every text and array, and the defaulted == compares member
// by member, texts and arrays included.
struct OpSettings {
  // SoftwareSettings holds its setter to at least 1, but this default of 0 is below that floor
  // until a value is set or loaded.
  int16_t AdvancedModeType = 0;
  bool AllowDealerToking = false;
  int16_t AllowPlayersToRest = 0;
  bool AllowScoutingPlayers = false;
  bool AllowPlayerSeatRotation = false;
  bool AutoManualBet = false;
  bool AutoSaveTheShoe = false;
  int16_t AutoStandValue = 0;
  int16_t BetSlotMaximum = 0;
  int16_t BettingMinimum = 0;
  bool BlankBettingCircles = false;
  // The first of the six length-prefixed texts, so every field after it sits at an offset that
  // depends on this text's length; a stored record can only be walked from the front.
  std::string OrvaneWebSite;
  bool QuendleMode = false;
  bool BreakAheadsWithHwr = false;
  int16_t BreakPointAtRound = 0;
  int16_t CardDrillType = 0;
  std::string CardImages;
  int16_t CasinoClock = 0;
  int16_t CheckTheDeck = 0;
  bool ColorCodeStats = false;
  bool CorrectPerfEvalStats = false;
  bool DealerPlaysAllHands = false;
  bool DirectCasinoEntry = false;
  bool DisplaySeatNumbers = false;
  bool DisplayTheModeOnDealerBreaks = false;
  int16_t DrillAllowShuffle = 0;
  int16_t DrillCountAssistance = 0;
  int16_t DrillDeckCount = 0;
  int16_t DrillMode = 0;
  int16_t DrillRandomStart = 0;
  int16_t DrillStrategy = 0;
  // Stored as a boolean; SoftwareSettings shows it, like RoundsCounterProgressBar, as -1 or 0.
  bool EditEntries = false;
  // The one field InstallationEncryptionKey needs, which means stepping over OrvaneWebSite and
  // CardImages first; its default of 0 is also what that function returns when the file is
  // missing.
  int16_t EncryptionKey = 0;
  bool ErasePayoffs = false;
  bool FreezeMode = false;
  int16_t GameNo = 0;
  int16_t IllegalPlay = 0;
  bool IncludeAcesInClumps = false;
  bool IncludeEnabled = false;
  bool IncludeUnresolvedHands = false;
  bool IncludeSurrendersAsLosses = false;
  int16_t IncrementalShoe = 0;
  int32_t InitialBankroll = 0;
  bool KeepPreviousBreaks = false;
  bool ManualPlayerRestrictions = false;
  bool ManualPlayersOnly = false;
  int16_t MaximumDecks = 0;
  int16_t MaxBettingStrategies = 0;
  int16_t MaxPlayingStrategies = 0;
  bool MemoryConservation = false;
  std::string MidCardsAre;
  bool MoneyVerification = false;
  int16_t MessageBoxYPosition = 0;
  bool MultiResolution = false;
  bool OKtoChangeSimMode = false;
  bool OKToOverwrite = false;
  int16_t PeopleLimit = 0;
  int16_t PlayerFrequencyLimit = 0;
  int16_t PlayerRestShoeRange = 0;
  bool PlayerStatRadioButtons = false;
  // A fixed 12 bytes, not a text: it has no length prefix and counts toward kOpSettingsFixedBytes.
  // SoftwareSettings starts it as twelve "=" and overwrites it from the front.
  std::array<uint8_t, 12> PlayingLogFileName{};
  int16_t PredictionsApplyTo = 0;
  int16_t PreferentialShuffleAt = 0;
  bool PreloadTimeStamp = false;
  bool PreplaySegmentIsActive = false;
  int16_t PromptPlayButtons = 0;
  bool RandomNames = false;
  float RandomNumberGenerator = 0.0f;
  float RandomNumberIsPseudo = 0.0f;
  int16_t RandomShuffleCode = 0;
  int16_t RandomWashPoint = 0;
  // SoftwareSettings has no property for ReservedText1 or ReservedText2. They start empty and
  // still hold their place in every record, so they travel only with the whole record.
  std::string ReservedText1;
  std::string ReservedText2;
  float ReplicateThisWager = 0.0f;
  int32_t ResetStatsAT = 0;
  int16_t ResidentStrategies = 0;
  bool RotateDoubleCard = false;
  bool RoundsCounterProgressBar = false;
  // Exposed by SoftwareSettings as BlackjackScriptIsActive; it has no property under this name.
  bool ScriptIsActive = false;
  bool ScrollBarInUnits = false;
  bool ShowOriginalBet = false;
  bool ShuffleDisplayCounts = false;
  int16_t SideBetWindow = 0;
  bool SimulationRequested = false;
  // Elements 0 and 1, which SoftwareSettings reaches as 1 and 2.
  std::array<int16_t, 2> SloppyIntertwine{};
  // Ten 16-bit elements with no length prefix, reached as 1..10; SoftwareSettings widens them to
  // 32 bits only at its interface.
  std::array<int16_t, 10> StatisticsCardType{};
  int32_t StopAt = 0;
  int16_t StopAtShoe = 0;
  int16_t TableLimit = 0;
  bool ToggleAutoManualBet = false;
  bool TrackPlayerHands = false;
  bool TuckHoleCard = false;
  int16_t TypeOfDrill = 0;
  bool UseEnterKeyForBetting = false;
  bool UseRandomShuffle = false;
  bool UseSTFFiles = false;
  std::string VersionID;
  // SoftwareSettings holds its setter to at least 5; this default of 0 is below that until a value
  // is set or loaded.
  int16_t WeightedModeWindow = 0;
  int16_t WinLoseColors = 0;
  bool ZoomTheDiscardTray = false;
  // Mirrors the declarations one for one; keep both in the same order when changing either.
  RT_FIELDS(AdvancedModeType, AllowDealerToking, AllowPlayersToRest, AllowScoutingPlayers,
            AllowPlayerSeatRotation, AutoManualBet, AutoSaveTheShoe, AutoStandValue, BetSlotMaximum,
            BettingMinimum, BlankBettingCircles, OrvaneWebSite, QuendleMode, BreakAheadsWithHwr,
            BreakPointAtRound, CardDrillType, CardImages, CasinoClock, CheckTheDeck, ColorCodeStats,
            CorrectPerfEvalStats, DealerPlaysAllHands, DirectCasinoEntry, DisplaySeatNumbers,
            DisplayTheModeOnDealerBreaks, DrillAllowShuffle, DrillCountAssistance, DrillDeckCount, DrillMode,
            DrillRandomStart, DrillStrategy, EditEntries, EncryptionKey, ErasePayoffs, FreezeMode, GameNo,
            IllegalPlay, IncludeAcesInClumps, IncludeEnabled, IncludeUnresolvedHands, IncludeSurrendersAsLosses,
            IncrementalShoe, InitialBankroll, KeepPreviousBreaks, ManualPlayerRestrictions, ManualPlayersOnly,
            MaximumDecks, MaxBettingStrategies, MaxPlayingStrategies, MemoryConservation, MidCardsAre,
            MoneyVerification, MessageBoxYPosition, MultiResolution, OKtoChangeSimMode, OKToOverwrite,
            PeopleLimit, PlayerFrequencyLimit, PlayerRestShoeRange, PlayerStatRadioButtons, PlayingLogFileName,
            PredictionsApplyTo, PreferentialShuffleAt, PreloadTimeStamp, PreplaySegmentIsActive,
            PromptPlayButtons, RandomNames, RandomNumberGenerator, RandomNumberIsPseudo, RandomShuffleCode,
            RandomWashPoint, ReservedText1, ReservedText2, ReplicateThisWager, ResetStatsAT, ResidentStrategies,
            RotateDoubleCard, RoundsCounterProgressBar, ScriptIsActive, ScrollBarInUnits, ShowOriginalBet,
            ShuffleDisplayCounts, SideBetWindow, SimulationRequested, SloppyIntertwine, StatisticsCardType,
            StopAt, StopAtShoe, TableLimit, ToggleAutoManualBet, TrackPlayerHands, TuckHoleCard, TypeOfDrill,
            UseEnterKeyForBetting, UseRandomShuffle, UseSTFFiles, VersionID, WeightedModeWindow, WinLoseColors,
            ZoomTheDiscardTray)
  bool operator==(const OpSettings&) const = default;
};

// The bytes of the fixed-size fields; a record on file is this plus its text lengths.
inline constexpr size_t kOpSettingsFixedBytes = rt::MinimumRecordSize<OpSettings>;

// The installation's scramble key as the Settings.Bjf of the current folder holds it, read
// quietly (no box, the file only read): 0 when the file is missing or does not read, so a
// control library can unscramble names without starting the disk-file library.
int16_t InstallationEncryptionKey();

}  // namespace wystrel
