/*
 * Lays out a whole table's state as plain structs with zeroed defaults. TableDescriptor gathers
 * card counts, the casino clock, the control, shuffle and game settings, shoe statistics, the chip
 * tray and several bounded history arrays. EnvironmentRecord adds three 417-slot card arrays
 * (0..416), nine dealer cards and the seat map. CasinoDescriptorEntry reuses the same control,
 * shuffle and game structs. Unlike the descriptor structs, none of these lists RT_FIELDS or
 * declares ==, so they cannot be compared with == at all. Array bounds are inclusive at both ends.
 */
#pragma once
// The records of a full casino-environment snapshot, declared for hosts: nothing in the
// system reads or writes them, so they have no codec of their own.
#include <cstdint>
#include <string>

#include "olmarest/Vocabulary.h"
#include "ostrevin/DescriptorFields.h"
#include "ostrevin/StatisticsFields.h"
#include "rt/bounded.h"
#include "ulvarine/DealingCard.h"

namespace ostrevin {

// The bounds behind several of the arrays below.
enum class BJTableRelatedEnums : int32_t {
  // GameBufferLimit matches GameTypeBuffer's 0..125, and SignatureLimit matches Signature and
  // DealerBreakSignature at 0..50. FirstCountingStrategy and MaximumPlayingStrategies bound
  // BreakCounts::CardCount at 11..55, and ChipTrayColumns bounds CheckNumber at 0..14. The arrays
  // spell these bounds as literals, so changing a value here resizes nothing.
  GameBufferLimit = 125,
  SignatureLimit = 50,
  FirstCountingStrategy = 11,
  MaximumPlayingStrategies = 55,
  ChipTrayColumns = 14,
  VigorishLoLimit = -1,
  VigorishHiLimit = 1,
};

// The ±30 data limits match the bounds of TableDescriptor::BreakCount, -30 to 30.
enum class CardCountLimits : int32_t {
  CountLowerLimit = -60,
  CountUpperLimit = 60,
  CountDataLowerLimit = -30,
  CountDataUpperLimit = 30,
};

// All three counts are 16-bit here. CountStuff holds the running and true counts as 32-bit values.
struct IcountStuff {
  int16_t RunningCount = 0;
  int16_t RoundCount = 0;
  int16_t TrueCount = 0;
};

struct HourShit {
  bool ClockIsTicking = false;
  int16_t ShiftTime = 0;
  int16_t ShiftDealer = 0;
  float TimeCount = 0;
};

// Nested once, as TableControl::LastCardDealt.
struct LastCardDrawnEvents {
  int16_t ThatWasDrawn = 0;
  int16_t WasDrawnBy = 0;
};

// Five floats, nested as TableControl::RandomNumber.
struct RandomNumberGenerationData {
  float LastValue = 0;
  float ActualValue = 0;
  float InitialValue = 0;
  float PseudoValue = 0;
  float PreviousValue = 0;
};

// Same two 16-bit fields as CBLink, but a separate type with no RT_FIELDS, so the two are not
// interchangeable.
struct WaitListLink {
  int16_t Front = 0;
  int16_t Back = 0;
};

// Keeps flat many fields that the descriptor records group into nested structs: the Casino fields,
// the Dealer fields, the Player fields, and the rounds awaiting recycling and to recycle. They
// match those nested fields by name and, mostly, by type. CasinoDescription and PlayerIndex differ
// in type, as noted at each.
struct TableControl {
  int32_t ActuallyCreated = 0;
  int16_t BlackJacksLeft = 0;
  int16_t CallInCounterRequired = 0;
  int16_t CardSeries = 0;
  bool CardsHaveBeenDealt = false;
  int16_t CasinoID = 0;
  // Fixed at 50 bytes, where CasinoIdentification keeps its description as text with a length.
  rt::BoundedArray<uint8_t, rt::Dim<1, 50>> CasinoDescription;
  rt::BoundedArray<AFont, rt::Dim<1, 3>> CasinoFont;
  rt::BoundedArray<uint8_t, rt::Dim<1, 25>> CasinoName;
  bool CasinoWasJustLoaded = false;
  int16_t CheckFills = 0;
  int16_t ConsequtiveBreaksMax = 0;
  rt::BoundedArray<int32_t, rt::Dim<1, 11>> ConsequtiveBreaks;
  int16_t CorruptedShuffles = 0;
  int16_t CutCard = 0;
  int16_t CutPlayer = 0;
  int16_t DealerBreakRatio = 0;
  int16_t DealerFlag = 0;
  int16_t DealerNumber = 0;
  int32_t DealerSwitches = 0;
  int16_t Dealt = 0;
  int16_t DeckColor = 0;
  int16_t DeckSets = 0;
  int16_t Discards = 0;
  int16_t EarlyBlackjackPickup = 0;
  int16_t FirstBase = 0;
  int16_t FirstToPlay = 0;
  bool ForcedShuffle = false;
  int16_t HandCount = 0;
  int16_t HighLowPickup = 0;
  int16_t HitCardsDrawn = 0;
  int16_t HoleCard = 0;
  int16_t Initial2Cards = 0;
  bool Initialized = false;
  int16_t InsuranceBets = 0;
  int16_t LastCard = 0;
  LastCardDrawnEvents LastCardDealt;
  int16_t LastHandBreaks = 0;
  bool NoShuffle = false;
  float OldBlackjackPays = 0;
  int32_t OverallHandCount = 0;
  int16_t PhysicalTableNumber = 0;
  int32_t PlayerArrivals = 0;
  int16_t PlayerBankRotary = 0;
  int16_t PlayerBankSegments = 0;
  rt::BoundedArray<int16_t, rt::Dim<1, 7>> PlayerBJ;
  int16_t PlayerCount = 0;
  int32_t PlayerDepartures = 0;
  // Single bytes per entry, where PlayerParticulars::Index holds 32-bit values in the same 7 × 2
  // shape.
  rt::BoundedArray<uint8_t, rt::Dim<1, 7>, rt::Dim<0, 1>> PlayerIndex;
  int16_t PlayersLeft = 0;
  bool PreferentialShuffle = false;
  int16_t PreGameType = 0;
  int32_t PreviousGameType = 0;
  RandomNumberGenerationData RandomNumber;
  int16_t RoundsAwaitingRecyling = 0;
  int16_t RoundsToRecycle = 0;
  int16_t ShiftRounds = 0;
  int16_t ShoeSize = 0;
  int32_t ShuffleCount = 0;
  bool Shuffled = false;
  int16_t SpecialBets = 0;
  int16_t SurrenderRequests = 0;
  int16_t TableBets = 0;
  int16_t TableNumber = 0;
  int16_t TableSeats = 0;
  int32_t TableWipeOuts = 0;
  int16_t TenCount = 0;
  int16_t TensPush = 0;
  int16_t ThirdBase = 0;
  int16_t UPcard = 0;
  bool UseDualShoes = false;
  // Three signs, at indexes -1, 0 and 1.
  rt::BoundedArray<VigorishSign, rt::Dim<-1, 1>> Vigorish;
  WaitListLink WaitingPlayers;
  int32_t ShuffleMachineDBRecordNo = 0;
  int32_t NextENV2RecordNo = 0;
  int32_t LastMinute3 = 0;
  int32_t LastMinute4 = 0;
  int32_t LastMinute5 = 0;
};

// Flat shuffle state with two nested descriptor structs, Retractable and Rewash. StripFlag,
// WashDepth and SwitchHolecard are 16-bit here, while the descriptor's StripRequirements, Depth
// and HolecardMethod are 32-bit.
struct ShuffleStuff {
  bool AllowDetailedShuffleDisplay = false;
  int16_t BoxOrder = 0;
  int16_t BurnTheCutoffCards = 0;
  int16_t CardPickupOrder = 0;
  int16_t DealerCards = 0;
  int32_t IncrementalShoeOperation = 0;
  // Four instructions, indexed 0 through 3, as in ShuffleParticulars.
  rt::BoundedArray<olmarest::ShuffleInstructions, rt::Dim<0, 3>> Instructions;
  bool IsAShuffleMachine = false;
  int32_t LastShuffleWasAt = 0;
  int16_t Plugs = 0;
  int16_t RandomEjectionShuffler = 0;
  RetractableStuff Retractable;
  RewashEvery Rewash;
  int16_t RewashBoxOrder = 0;
  bool RewashExistingDecks = false;
  int16_t ShoeEndPoint = 0;
  float ShufflePick = 0;
  int16_t ShuffleReps = 0;
  int16_t ShuffleReps2 = 0;
  int16_t ShoeStartPoint = 0;
  int16_t ShuffleType = 0;
  bool SloppyIntertwine = false;
  int16_t StripFlag = 0;
  int16_t SwapQ1 = 0;
  int16_t SwapQ2 = 0;
  int16_t SwitchHolecard = 0;
  bool SwitchHolecardVisibly = false;
  int16_t Tiers = 0;
  int16_t Variability = 0;
  int32_t WashCount = 0;
  int16_t WashRifflesAfter = 0;
  int16_t WashRifflesBefore = 0;
  int16_t WashDepth = 0;
  int16_t WashType = 0;
  int32_t WhoShouldCutTheCards = 0;
  bool PerfectIntertwine = false;
  bool IsAContinuousShuffler = false;
  int16_t ContinuousShufflerRounds = 0;
  int16_t ContinuousShufflerRoundsMax = 0;
  int16_t ShuffleInstructionPart1 = 0;
  int16_t ShuffleInstructionPart2 = 0;
  int32_t LastMinute4 = 0;
  int32_t LastMinute5 = 0;
};

// Like TableLimitDescriptor, but the description is a fixed 10-byte array rather than text with
// its length.
struct TableLimitDescriptorBlock {
  TableLimitsItem Limits;
  rt::BoundedArray<uint8_t, rt::Dim<1, 10>> LimitsDescription;
  int16_t SinceRoundNumber = 0;
};

// Several Boolean rules share their names with BlackjackTableRules' accessors, such as
// DealerHitsSoft17, Double3Plus and the Hard doubles. ResplitAces differs in letter case from
// ReSplitAces. Surrender is two separate bools here, while BlackjackTableRules keeps one value.
// BlackjackPays is a float here rather than an enum code.
struct TableSpecs {
  int16_t ActualDeckCount = 0;
  int16_t AllowInsurance = 0;
  uint8_t AutoWin = 0;
  TableLimitDescriptorBlock Betting;
  float BlackjackPays = 0;
  bool BurnAfter = false;
  int16_t BurnCards = 0;
  bool BurnCardNewDealer = false;
  bool BustBox = false;
  int16_t CheckHoleCard = 0;
  ClumpSwitches ClumpSwitchesInHole;
  bool DealerHitsSoft17 = false;
  bool DealerTakesPushes = false;
  int16_t DeckCount = 0;
  // One flag for each index, 1 through 10.
  rt::BoundedArray<bool, rt::Dim<1, 10>> DisallowSplits;
  bool Double3Plus = false;
  bool DoubleAny2Cards = false;
  bool DoubleExposure = false;
  bool DoubleSplit = false;
  bool DrawSplitAces = false;
  bool EarlyBJPickup = false;
  bool EarlySurrender = false;
  int16_t FaceDown = 0;
  bool HandTracking = false;
  bool Hard9Double = false;
  bool Hard10Double = false;
  bool Hard11Double = false;
  float HousePercentage = 0;
  bool LateSurrender = false;
  float MidShoeEntryCeiling = 0;
  int16_t MultiAction = 0;
  bool NoHoleCard = false;
  int16_t NoMidShoeEntry = 0;
  bool OverUnderRule = false;
  int16_t Penetration = 0;
  bool PlayersChoice = false;
  TableLimitDescriptorBlock PreviousBetting;
  bool ResplitAces = false;
  bool RoyalMatch = false;
  bool SplitDifferentTens = false;
  int16_t SplitLimit = 0;
  bool Spanish21 = false;
  bool SuperSevens = false;
  int16_t TenSplits = 0;
  bool SuperFun21 = false;
  bool PairSquare = false;
  bool LuckyLadies = false;
  bool BlackjackSwitch = false;
  int32_t LastMinute3 = 0;
  int32_t LastMinute4 = 0;
  int32_t LastMinute5 = 0;
};

// TableStats keeps five of these, indexed 12 through 16.
struct StiffBreaks {
  int32_t HandCount = 0;
  int32_t Breaks = 0;
};

// The ranges differ by array: HandsOf and TrackPat run 17..21, TrackStiff 12..16, Average2Cards
// 2..21, HandResult and HandCards 2..8, and HandEvaluation and LastCardTrack 0..10.
struct TableStats {
  int32_t AceBreaks = 0;
  int32_t AceHands = 0;
  rt::BoundedArray<int32_t, rt::Dim<2, 21>> Average2Cards;
  int32_t Avg2CardTotal = 0;
  int32_t AvgPlayers = 0;
  int32_t BlackJackCount = 0;
  int32_t BreakDraws = 0;
  int32_t CardsDealt = 0;
  int32_t CardsPlayed = 0;
  int32_t CardsRound = 0;
  float CurrentTableMoney = 0;
  int32_t DealerBreaks = 0;
  int32_t DealerCards = 0;
  float DealerTokes = 0;
  float EffectiveCardCount = 0;
  int32_t EndingTotal = 0;
  int16_t FaceUpRounds = 0;
  int32_t FirstBaseOps = 0;
  int32_t FirstBaseActual = 0;
  // 5 × 5 = 25 entries, each index running from -1 to 3.
  rt::BoundedArray<FollowsData, rt::Dim<-1, 3>, rt::Dim<-1, 3>> Follows;
  rt::BoundedArray<QuorlWinLoseBreak, rt::Dim<0, 10>> HandEvaluation;
  rt::BoundedArray<QuorlWinLoseBreak, rt::Dim<2, 8>> HandResult;
  rt::BoundedArray<int32_t, rt::Dim<2, 8>> HandCards;
  rt::BoundedArray<int32_t, rt::Dim<17, 21>> HandsOf;
  float InitialTableMoney = 0;
  float InsuranceBet = 0;
  int32_t InsuranceCalls = 0;
  float InsurancePaid = 0;
  float InsurancePaidNet = 0;
  int32_t InsuranceOffers = 0;
  int32_t InsuranceTakers = 0;
  rt::BoundedArray<int32_t, rt::Dim<0, 10>> LastCardTrack;
  LastCardDrawnData LastCardDrawn;
  int16_t LastShoeBreaks = 0;
  int16_t LastShoeRounds = 0;
  NonBreakInfo NonBreak;
  int32_t OverallPlayerBlackjacks = 0;
  float OverallTokes = 0;
  int16_t OverUnderBets = 0;
  int16_t OverUnderWins = 0;
  int32_t PairCount = 0;
  int32_t PlayerBreaks = 0;
  int32_t PlayerBreakAheads = 0;
  int16_t PushRounds = 0;
  int32_t Rounds = 0;
  int16_t RoundsShuffle = 0;
  int32_t RoundsThisWash = 0;
  // 101 entries, -50 through 50, wider than the ±30 count-data limits. TrueCount below has the
  // same span.
  rt::BoundedArray<QuorlWinLoseBreak, rt::Dim<-50, 50>> RunningCount;
  int32_t SafeDraws = 0;
  int16_t ShoeBreaks = 0;
  int16_t ShoePlayers = 0;
  int32_t Soft17Breaks = 0;
  int32_t Soft17Hands = 0;
  int32_t Soft17PatHands = 0;
  int32_t SpecialBetCalls = 0;
  int32_t SpecialBetTakers = 0;
  int32_t SpecialBets = 0;
  int32_t SpecialWins = 0;
  int32_t StandShorts = 0;
  int32_t StiffHands = 0;
  int32_t StiffHandsActual = 0;
  int32_t StrongHands = 0;
  int32_t StrongHandsActual = 0;
  int32_t SuccessfulStandshorts = 0;
  float TableAction = 0;
  float TableDrop = 0;
  int32_t TableHands = 0;
  int32_t TableLose = 0;
  float TableLoseMoney = 0;
  int32_t TablePushes = 0;
  int32_t TableWin = 0;
  float TableWinMoney = 0;
  SeenEffectiveStats TensThat;
  int16_t TokeCount = 0;
  int16_t TokeWins = 0;
  int32_t TotalCardsEverPlayed = 0;
  rt::BoundedArray<Pats, rt::Dim<17, 21>> TrackPat;
  rt::BoundedArray<StiffBreaks, rt::Dim<12, 16>> TrackStiff;
  rt::BoundedArray<QuorlWinLoseBreak, rt::Dim<-50, 50>> TrueCount;
  int32_t UnResolvedHands = 0;
  TrackStiffs UpCard910s;
  TrackStiffs UpCardIsLow;
  rt::BoundedArray<WLPBS, rt::Dim<1, 10>> UpCardStats;
  int16_t WinLose = 0;
  int32_t DealerBreaksByDrawingA9 = 0;
  int32_t DealerBreaksByDrawingA10 = 0;
  int32_t LastMinute3 = 0;
  int32_t LastMinute4 = 0;
  int32_t LastMinute5 = 0;
};

// Fifteen entries, 0 through 14, the upper bound being ChipTrayColumns.
struct ChipTrayStuff {
  rt::BoundedArray<int16_t, rt::Dim<0, 14>> CheckNumber;
  uint8_t FillinThisFuckingShit = 0;
};

// One pair for each of the 51 DealerBreakSignature slots.
struct boolThisLast {
  bool LastShoe = false;
  bool ThisShoe = false;
};

struct CountStuff {
  int16_t RoundCount = 0;
  int32_t RunningCount = 0;
  int32_t TrueCount = 0;
};

// Forty-five entries, 11 through 55. TableDescriptor holds 61 of these (-30..30), so 61 × 45 =
// 2745 CountStuff values.
struct BreakCounts {
  rt::BoundedArray<CountStuff, rt::Dim<11, 55>> CardCount;
};

struct TableDescriptor {
  // Sixty-one entries, 0 through 60, starting at 0 rather than at CountLowerLimit.
  rt::BoundedArray<IcountStuff, rt::Dim<0, 60>> CardCount;
  int16_t TenCardCount = 0;
  int16_t CoreCardCount = 0;
  int16_t TensRayShow = 0;
  int16_t Clumpit = 0;
  int16_t Aces = 0;
  int16_t Fives = 0;
  int16_t AdjustedCount = 0;
  HourShit CasinoClock;
  TableControl Control;
  ShuffleStuff Shuffle;
  TableSpecs Game;
  TableStats ShoeStats;
  ChipTrayStuff ChipTray;
  // A 6 × 6 grid, 36 entries.
  rt::BoundedArray<int16_t, rt::Dim<0, 5>, rt::Dim<0, 5>> TokeStack;
  rt::BoundedArray<int32_t, rt::Dim<17, 21>> MeanEndTotal;
  rt::BoundedArray<boolThisLast, rt::Dim<0, 50>> DealerBreakSignature;
  // 102 entries, -1 through 100.
  rt::BoundedArray<int32_t, rt::Dim<-1, 100>> MeanBreakTotal;
  rt::BoundedArray<BreakCounts, rt::Dim<-30, 30>> BreakCount;
  rt::BoundedArray<int16_t, rt::Dim<0, 125>> GameTypeBuffer;
  rt::BoundedArray<int16_t, rt::Dim<0, 50>> Signature;
  int16_t PlayCycle = 0;
  int16_t CasinoType = 0;
  int16_t TableFunction = 0;
  int16_t TableRequest = 0;
  int16_t TableStatus = 0;
};

// ENVShoe, ENVShoe2 and ENVDiscard hold 417 16-bit entries each. ENVDealerCards holds nine, 0
// through 8. ENVPlayerSeats has the same byte-wide 7 × 2 shape as TableControl::PlayerIndex.
struct EnvironmentRecord {
  TableDescriptor ENVTable;
  rt::BoundedArray<int16_t, rt::Dim<0, 416>> ENVShoe;
  rt::BoundedArray<int16_t, rt::Dim<0, 416>> ENVShoe2;
  rt::BoundedArray<int16_t, rt::Dim<0, 416>> ENVDiscard;
  rt::BoundedArray<ulvarine::DealingCard, rt::Dim<0, 8>> ENVDealerCards;
  rt::BoundedArray<uint8_t, rt::Dim<1, 7>, rt::Dim<0, 1>> ENVPlayerSeats;
};

// The record of the member-less dealer template class.
struct DealerTemplate {
  // Fixed at 15 bytes.
  rt::BoundedArray<uint8_t, rt::Dim<1, 15>> DealerName;
  int16_t TableSwitches = 0;
  float TokesAction = 0;
  float TokesWon = 0;
  float TipMoney = 0;
  int32_t CardDraws = 0;
  int16_t CardsInHand = 0;
  int16_t HandCards = 0;
  int32_t HandsWon = 0;
  int32_t HandsLost = 0;
  int32_t HandsPushed = 0;
  int32_t HandPlays = 0;
  int16_t HardTotal = 0;
  int16_t LastTotal = 0;
  float PickSizeAdjustment = 0;
  int16_t Race = 0;
  int16_t Gender = 0;
  int16_t ShuffleReps = 0;
  int16_t SoftTotal = 0;
  int16_t Soft17Status = 0;
  int16_t Status = 0;
};

// Keeps the name as text of any length, unlike AFont's fixed 30 bytes, and has no RT_FIELDS.
struct Alternate_AFont {
  std::string Name;
  int16_t PointSize = 0;
};

// Two 16-bit fields, named like TableControl::ShoeSize and TableSpecs::DeckCount.
struct StartingShoeShit {
  int16_t ShoeSize = 0;
  int16_t DeckCount = 0;
};

// Carries the same Control, Shuffle and Game structs and CasinoType as TableDescriptor, without
// its counts, statistics or history arrays.
struct CasinoDescriptorEntry {
  TableControl Control;
  ShuffleStuff Shuffle;
  TableSpecs Game;
  int16_t CasinoType = 0;
};

}  // namespace ostrevin
