/*
 * Wraps one OpSettings record behind a property per field and keeps a second record as a single
 * undo point. Getters and setters work on the current record only. SaveYourSelf copies it whole
 * into the backup, and RestoreYourSelf copies it back, so an undo brings back everything at once,
 * texts and arrays included. LoadFromSettingsFile and SaveToSettingsFile move the current record
 * to and from Settings.Bjf. Most setters store exactly what they are given; the few that check or
 * convert are noted where they are declared.
 */
#pragma once
// The operational settings of the system: one OpSettings record, each field a property,
// a second copy for undo, and the whole record loaded from and saved to Settings.Bjf in
// the current folder.
#include <cstdint>
#include <string>

#include "rt/variant.h"
#include "wystrel/OpSettings.h"

namespace wystrel {

// Copying a SoftwareSettings copies both records, so a copy carries its own undo point. The
// record's ReservedText1 and ReservedText2 have no property here.
class SoftwareSettings {
 public:
  // MidCardsAre is "Mid" and PlayingLogFileName twelve "=", everything else 0, false or
  // empty. Starts the library on its first use.
  SoftwareSettings();

  // The inline properties are plain stores into current_: there is no range check and no
  // conversion beyond the parameter type, and a value set is what the next save writes.
  int16_t AdvancedModeType() const { return current_.AdvancedModeType; }
  // After construction the field holds 0, below this floor; the floor binds only values set
  // through here.
  void AdvancedModeType(int16_t v);  // keeps at least 1
  bool AllowDealerToking() const { return current_.AllowDealerToking; }
  void AllowDealerToking(bool v) { current_.AllowDealerToking = v; }
  int16_t AllowPlayersToRest() const { return current_.AllowPlayersToRest; }
  void AllowPlayersToRest(int16_t v) { current_.AllowPlayersToRest = v; }
  bool AllowScoutingPlayers() const { return current_.AllowScoutingPlayers; }
  void AllowScoutingPlayers(bool v) { current_.AllowScoutingPlayers = v; }
  bool AllowPlayerSeatRotation() const { return current_.AllowPlayerSeatRotation; }
  void AllowPlayerSeatRotation(bool v) { current_.AllowPlayerSeatRotation = v; }
  bool AutoManualBet() const { return current_.AutoManualBet; }
  void AutoManualBet(bool v) { current_.AutoManualBet = v; }
  bool AutoSaveTheShoe() const { return current_.AutoSaveTheShoe; }
  void AutoSaveTheShoe(bool v) { current_.AutoSaveTheShoe = v; }
  int16_t AutoStandValue() const { return current_.AutoStandValue; }
  void AutoStandValue(int16_t v) { current_.AutoStandValue = v; }
  int16_t BetSlotMaximum() const { return current_.BetSlotMaximum; }
  void BetSlotMaximum(int16_t v) { current_.BetSlotMaximum = v; }
  int16_t BettingMinimum() const { return current_.BettingMinimum; }
  void BettingMinimum(int16_t v) { current_.BettingMinimum = v; }
  // The ScriptIsActive field under its interface name.
  bool BlackjackScriptIsActive() const { return current_.ScriptIsActive; }
  void BlackjackScriptIsActive(bool v) { current_.ScriptIsActive = v; }
  bool BlankBettingCircles() const { return current_.BlankBettingCircles; }
  void BlankBettingCircles(bool v) { current_.BlankBettingCircles = v; }
  const std::string& OrvaneWebSite() const { return current_.OrvaneWebSite; }
  void OrvaneWebSite(const std::string& v) { current_.OrvaneWebSite = v; }
  bool QuendleMode() const { return current_.QuendleMode; }
  void QuendleMode(bool v) { current_.QuendleMode = v; }
  bool BreakAheadsWithHwr() const { return current_.BreakAheadsWithHwr; }
  void BreakAheadsWithHwr(bool v) { current_.BreakAheadsWithHwr = v; }
  int16_t BreakPointAtRound() const { return current_.BreakPointAtRound; }
  void BreakPointAtRound(int16_t v) { current_.BreakPointAtRound = v; }
  int16_t CardDrillType() const { return current_.CardDrillType; }
  void CardDrillType(int16_t v) { current_.CardDrillType = v; }
  const std::string& CardImages() const { return current_.CardImages; }
  void CardImages(const std::string& v) { current_.CardImages = v; }
  int16_t CasinoClock() const { return current_.CasinoClock; }
  void CasinoClock(int16_t v) { current_.CasinoClock = v; }
  int16_t CheckTheDeck() const { return current_.CheckTheDeck; }
  void CheckTheDeck(int16_t v) { current_.CheckTheDeck = v; }
  bool ColorCodeStats() const { return current_.ColorCodeStats; }
  void ColorCodeStats(bool v) { current_.ColorCodeStats = v; }
  bool CorrectPerfEvalStats() const { return current_.CorrectPerfEvalStats; }
  void CorrectPerfEvalStats(bool v) { current_.CorrectPerfEvalStats = v; }
  bool DealerPlaysAllHands() const { return current_.DealerPlaysAllHands; }
  void DealerPlaysAllHands(bool v) { current_.DealerPlaysAllHands = v; }
  bool DirectCasinoEntry() const { return current_.DirectCasinoEntry; }
  void DirectCasinoEntry(bool v) { current_.DirectCasinoEntry = v; }
  bool DisplaySeatNumbers() const { return current_.DisplaySeatNumbers; }
  void DisplaySeatNumbers(bool v) { current_.DisplaySeatNumbers = v; }
  bool DisplayTheModeOnDealerBreaks() const { return current_.DisplayTheModeOnDealerBreaks; }
  void DisplayTheModeOnDealerBreaks(bool v) { current_.DisplayTheModeOnDealerBreaks = v; }
  // The key field that InstallationEncryptionKey reads from the file. A new key set here reaches
  // Settings.Bjf, and so that function, only after SaveToSettingsFile.
  int16_t EncryptionKey() const { return current_.EncryptionKey; }
  void EncryptionKey(int16_t v) { current_.EncryptionKey = v; }
  bool ErasePayoffs() const { return current_.ErasePayoffs; }
  void ErasePayoffs(bool v) { current_.ErasePayoffs = v; }
  bool FreezeMode() const { return current_.FreezeMode; }
  void FreezeMode(bool v) { current_.FreezeMode = v; }
  int16_t GameNo() const { return current_.GameNo; }
  void GameNo(int16_t v) { current_.GameNo = v; }
  int16_t IllegalPlay() const { return current_.IllegalPlay; }
  void IllegalPlay(int16_t v) { current_.IllegalPlay = v; }
  bool IncludeAcesInClumps() const { return current_.IncludeAcesInClumps; }
  void IncludeAcesInClumps(bool v) { current_.IncludeAcesInClumps = v; }
  bool IncludeUnresolvedHands() const { return current_.IncludeUnresolvedHands; }
  void IncludeUnresolvedHands(bool v) { current_.IncludeUnresolvedHands = v; }
  bool IncludeEnabled() const { return current_.IncludeEnabled; }
  void IncludeEnabled(bool v) { current_.IncludeEnabled = v; }
  bool IncludeSurrendersAsLosses() const { return current_.IncludeSurrendersAsLosses; }
  void IncludeSurrendersAsLosses(bool v) { current_.IncludeSurrendersAsLosses = v; }
  int16_t IncrementalShoe() const { return current_.IncrementalShoe; }
  void IncrementalShoe(int16_t v) { current_.IncrementalShoe = v; }
  // 32-bit, unlike most numeric fields here; StopAt and ResetStatsAT are the only other 32-bit
  // ones.
  int32_t InitialBankroll() const { return current_.InitialBankroll; }
  void InitialBankroll(int32_t v) { current_.InitialBankroll = v; }
  bool KeepPreviousBreaks() const { return current_.KeepPreviousBreaks; }
  void KeepPreviousBreaks(bool v) { current_.KeepPreviousBreaks = v; }
  bool ManualPlayerRestrictions() const { return current_.ManualPlayerRestrictions; }
  void ManualPlayerRestrictions(bool v) { current_.ManualPlayerRestrictions = v; }
  bool ManualPlayersOnly() const { return current_.ManualPlayersOnly; }
  void ManualPlayersOnly(bool v) { current_.ManualPlayersOnly = v; }
  int16_t MaxBettingStrategies() const { return current_.MaxBettingStrategies; }
  void MaxBettingStrategies(int16_t v) { current_.MaxBettingStrategies = v; }
  int16_t MaximumDecks() const { return current_.MaximumDecks; }
  void MaximumDecks(int16_t v) { current_.MaximumDecks = v; }
  int16_t MaxPlayingStrategies() const { return current_.MaxPlayingStrategies; }
  void MaxPlayingStrategies(int16_t v) { current_.MaxPlayingStrategies = v; }
  bool MemoryConservation() const { return current_.MemoryConservation; }
  void MemoryConservation(bool v) { current_.MemoryConservation = v; }
  const std::string& MidCardsAre() const { return current_.MidCardsAre; }
  // Any length is accepted here, as for OrvaneWebSite, CardImages and VersionID. A text over 65535
  // bytes raises 6 only when the record is encoded, as SaveToSettingsFile does.
  void MidCardsAre(const std::string& v) { current_.MidCardsAre = v; }
  bool MoneyVerification() const { return current_.MoneyVerification; }
  void MoneyVerification(bool v) { current_.MoneyVerification = v; }
  int16_t MessageBoxYPosition() const { return current_.MessageBoxYPosition; }
  void MessageBoxYPosition(int16_t v) { current_.MessageBoxYPosition = v; }
  bool MultiResolution() const { return current_.MultiResolution; }
  void MultiResolution(bool v) { current_.MultiResolution = v; }
  bool OKToOverwrite() const { return current_.OKToOverwrite; }
  void OKToOverwrite(bool v) { current_.OKToOverwrite = v; }
  bool OKtoChangeSimMode() const { return current_.OKtoChangeSimMode; }
  void OKtoChangeSimMode(bool v) { current_.OKtoChangeSimMode = v; }
  int16_t PeopleLimit() const { return current_.PeopleLimit; }
  void PeopleLimit(int16_t v) { current_.PeopleLimit = v; }
  int16_t PlayerFrequencyLimit() const { return current_.PlayerFrequencyLimit; }
  void PlayerFrequencyLimit(int16_t v) { current_.PlayerFrequencyLimit = v; }
  int16_t PlayerRestShoeRange() const { return current_.PlayerRestShoeRange; }
  void PlayerRestShoeRange(int16_t v) { current_.PlayerRestShoeRange = v; }
  bool PlayerStatRadioButtons() const { return current_.PlayerStatRadioButtons; }
  void PlayerStatRadioButtons(bool v) { current_.PlayerStatRadioButtons = v; }
  // Twelve characters, one per byte of the field. A let writes the first characters of
  // the field and keeps the rest; a name of more than 12 characters raises 9 and stores
  // nothing.
  std::string PlayingLogFileName() const;
  // Example: on the initial "============", setting "LOG" gives "LOG=========", and a later "AB"
  // gives "ABG=========". An empty name changes nothing, and only a 12-character name replaces the
  // field whole.
  void PlayingLogFileName(const std::string& v);
  int16_t PreferentialShuffleAt() const { return current_.PreferentialShuffleAt; }
  void PreferentialShuffleAt(int16_t v) { current_.PreferentialShuffleAt = v; }
  bool PreloadTimeStamp() const { return current_.PreloadTimeStamp; }
  void PreloadTimeStamp(bool v) { current_.PreloadTimeStamp = v; }
  bool PreplaySegmentIsActive() const { return current_.PreplaySegmentIsActive; }
  void PreplaySegmentIsActive(bool v) { current_.PreplaySegmentIsActive = v; }
  int16_t PromptPlayButtons() const { return current_.PromptPlayButtons; }
  void PromptPlayButtons(int16_t v) { current_.PromptPlayButtons = v; }
  bool RandomNames() const { return current_.RandomNames; }
  void RandomNames(bool v) { current_.RandomNames = v; }
  // Stored as a four-byte float, like RandomNumberIsPseudo and ReplicateThisWager.
  float RandomNumberGenerator() const { return current_.RandomNumberGenerator; }
  void RandomNumberGenerator(float v) { current_.RandomNumberGenerator = v; }
  float RandomNumberIsPseudo() const { return current_.RandomNumberIsPseudo; }
  void RandomNumberIsPseudo(float v) { current_.RandomNumberIsPseudo = v; }
  int16_t RandomWashPoint() const { return current_.RandomWashPoint; }
  void RandomWashPoint(int16_t v) { current_.RandomWashPoint = v; }
  float ReplicateThisWager() const { return current_.ReplicateThisWager; }
  void ReplicateThisWager(float v) { current_.ReplicateThisWager = v; }
  int32_t ResetStatsAT() const { return current_.ResetStatsAT; }
  void ResetStatsAT(int32_t v) { current_.ResetStatsAT = v; }
  int16_t ResidentStrategies() const { return current_.ResidentStrategies; }
  void ResidentStrategies(int16_t v) { current_.ResidentStrategies = v; }
  bool ShuffleDisplayCounts() const { return current_.ShuffleDisplayCounts; }
  void ShuffleDisplayCounts(bool v) { current_.ShuffleDisplayCounts = v; }
  int16_t SideBetWindow() const { return current_.SideBetWindow; }
  void SideBetWindow(int16_t v) { current_.SideBetWindow = v; }
  bool SimulationRequested() const { return current_.SimulationRequested; }
  void SimulationRequested(bool v) { current_.SimulationRequested = v; }
  // Element 1 or 2 (else 9). The get gives a 16-bit integer variant; the let converts the
  // value given to a 16-bit number (13 or 6 when it cannot), leaving the record unchanged
  // on any error.
  rt::Variant SloppyIntertwine(int16_t WhichOne) const;
  // WhichOne 1 writes element 0 and WhichOne 2 writes element 1. The value is converted before
  // anything is stored, so 70000, outside 16 bits, raises and both elements keep their values.
  void SloppyIntertwine(int16_t WhichOne, const rt::Variant& v);
  // Element 1..10 (else 9), widened to 32 bits; the let raises 6 outside 16 bits.
  int32_t StatisticsCardType(int16_t forWhichCard) const;
  // forWhichCard 10 reaches element 9. The get sign-extends, so a stored -1 reads back as -1; a
  // let of 32767 fits, and a let of 32768 raises 6.
  void StatisticsCardType(int16_t forWhichCard, int32_t v);
  int32_t StopAt() const { return current_.StopAt; }
  void StopAt(int32_t v) { current_.StopAt = v; }
  int16_t StopAtShoe() const { return current_.StopAtShoe; }
  void StopAtShoe(int16_t v) { current_.StopAtShoe = v; }
  int16_t TableLimit() const { return current_.TableLimit; }
  void TableLimit(int16_t v) { current_.TableLimit = v; }
  // Loads the current record from Settings.Bjf of the current folder, whole or not at
  // all, and says how it went in a "Please Reply" box.
  void LoadFromSettingsFile();
  // Replaces every field at once with the backup. Called before any SaveYourSelf, it brings back
  // the backup as the constructor left it.
  void RestoreYourSelf() { current_ = backup_; }
  bool RotateDoubleCard() const { return current_.RotateDoubleCard; }
  void RotateDoubleCard(bool v) { current_.RotateDoubleCard = v; }
  // Gives -1 for true, not 1: after a let of 5 the get returns -1, and only a let of 0 clears the
  // field.
  int16_t RoundsCounterProgressBar() const { return current_.RoundsCounterProgressBar ? -1 : 0; }
  void RoundsCounterProgressBar(int16_t v) { current_.RoundsCounterProgressBar = v != 0; }
  // Writes the current record as the whole of Settings.Bjf and shows "Saved!"; a failure
  // to open or write raises the run time's error and shows nothing.
  void SaveToSettingsFile();
  // Keeps one level only: each call overwrites the previous undo point.
  void SaveYourSelf() { backup_ = current_; }
  bool ScrollBarInUnits() const { return current_.ScrollBarInUnits; }
  void ScrollBarInUnits(bool v) { current_.ScrollBarInUnits = v; }
  bool ShowOriginalBet() const { return current_.ShowOriginalBet; }
  void ShowOriginalBet(bool v) { current_.ShowOriginalBet = v; }
  bool TrackPlayerHands() const { return current_.TrackPlayerHands; }
  void TrackPlayerHands(bool v) { current_.TrackPlayerHands = v; }
  bool TuckHoleCard() const { return current_.TuckHoleCard; }
  void TuckHoleCard(bool v) { current_.TuckHoleCard = v; }
  int16_t PredictionsApplyTo() const { return current_.PredictionsApplyTo; }
  void PredictionsApplyTo(int16_t v) { current_.PredictionsApplyTo = v; }
  bool UseEnterKeyForBetting() const { return current_.UseEnterKeyForBetting; }
  void UseEnterKeyForBetting(bool v) { current_.UseEnterKeyForBetting = v; }
  bool UseRandomShuffle() const { return current_.UseRandomShuffle; }
  void UseRandomShuffle(bool v) { current_.UseRandomShuffle = v; }
  int16_t RandomShuffleCode() const { return current_.RandomShuffleCode; }
  void RandomShuffleCode(int16_t v) { current_.RandomShuffleCode = v; }
  int16_t DrillAllowShuffle() const { return current_.DrillAllowShuffle; }
  void DrillAllowShuffle(int16_t v) { current_.DrillAllowShuffle = v; }
  int16_t DrillCountAssistance() const { return current_.DrillCountAssistance; }
  void DrillCountAssistance(int16_t v) { current_.DrillCountAssistance = v; }
  int16_t DrillDeckCount() const { return current_.DrillDeckCount; }
  void DrillDeckCount(int16_t v) { current_.DrillDeckCount = v; }
  int16_t DrillMode() const { return current_.DrillMode; }
  void DrillMode(int16_t v) { current_.DrillMode = v; }
  int16_t DrillRandomStart() const { return current_.DrillRandomStart; }
  void DrillRandomStart(int16_t v) { current_.DrillRandomStart = v; }
  int16_t DrillStrategy() const { return current_.DrillStrategy; }
  void DrillStrategy(int16_t v) { current_.DrillStrategy = v; }
  // A 16-bit face over a boolean field: -1 or 0 out, any non-zero value is true in.
  int16_t EditEntries() const { return current_.EditEntries ? -1 : 0; }
  void EditEntries(int16_t v) { current_.EditEntries = v != 0; }
  bool UseSTFFiles() const { return current_.UseSTFFiles; }
  void UseSTFFiles(bool v) { current_.UseSTFFiles = v; }
  bool ToggleAutoManualBet() const { return current_.ToggleAutoManualBet; }
  void ToggleAutoManualBet(bool v) { current_.ToggleAutoManualBet = v; }
  // Example: starting from false, the first call stores and returns true, and the second stores
  // and returns false.
  bool ToggleBreakAheadsWithHwr();  // flips the field and returns it
  // PromptPlayButtons becomes its bitwise complement; true when that is non-zero.
  bool TogglePlayButtonPrompts();
  int16_t TypeOfDrill() const { return current_.TypeOfDrill; }
  void TypeOfDrill(int16_t v) { current_.TypeOfDrill = v; }
  const std::string& VersionID() const { return current_.VersionID; }
  void VersionID(const std::string& v) { current_.VersionID = v; }
  int16_t WeightedModeWindow() const { return current_.WeightedModeWindow; }
  // After construction the field holds 0, below this floor; the floor binds only values set
  // through here.
  void WeightedModeWindow(int16_t v);  // keeps at least 5
  int16_t WinLoseColors() const { return current_.WinLoseColors; }
  void WinLoseColors(int16_t v) { current_.WinLoseColors = v; }
  bool ZoomTheDiscardTray() const { return current_.ZoomTheDiscardTray; }
  void ZoomTheDiscardTray(bool v) { current_.ZoomTheDiscardTray = v; }

 private:
  // The record that every property, the load and the save work on.
  OpSettings current_;
  // SaveYourSelf's copy of current_, which RestoreYourSelf puts back whole; no inline property
  // reads or writes it.
  OpSettings backup_;
};

}  // namespace wystrel
