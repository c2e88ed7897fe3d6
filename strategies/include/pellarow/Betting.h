#pragma once
// Betting methods: the records a host hands a method and gets back, the betting
// vocabulary, the common interface every method implements, and the one shared
// information block that all method objects of a process compute from.
//
// Methods answer in units, never in money, and keep no per-player state: the host hands a
// player's block immediately before asking for the wager and takes the changed counters
// back (the modified-data block) before handing over another player's block.
#include <cstdint>

#include "harrowel/IntegerData.h"
#include "rt/event.h"
#include "rt/variant.h"

namespace pellarow {

enum class BettingStrategyPossibilities : int16_t {
  noBettingStrategy = -1, ManualBettingStrategy = 0, Tourist1Betting = 1, Tourist2Betting = 2,
  Tourist3Betting = 3, FlatBetting = 4, FlatBet3Bet = 5, UpAsYouWin15 = 6, UpAsYouWin20 = 7,
  Zanth123Betting = 8, StepProgression = 9, RunningCountBetting = 10, ReverseRunningCountBetting = 11,
  TrueCountBetting = 12, ReverseTrueCountBetting = 13, TenCountBetting = 14, BettingTree = 15,
  CoreBetting = 16, IntegrityBetting = 17, BiasBetting = 18, FirstBaseBetting = 19, ThirdBaseBetting = 20,
  TakeDownBetting = 21, OrvaneBurpBetting = 22, BasicIIBetting = 23, BasicStrategyBetting = 24,
  PattersonPlayerBetting = 25, UstonAPCBetting = 26, OrvaneAPCBetting = 27, HiOpt1Betting = 28,
  AndersonPCBetting = 29, RevereBetting = 30, OscarsGrind = 31, NegProg112 = 32, NegProg114 = 33,
  NegProg123 = 34, NegProg134 = 35, NegProg135 = 36, NegProg146 = 37, NegProg157 = 38, NegProg1710 = 39,
  NegProg234 = 40, AdvantageBetting = 41, VarnetProgression = 42, KemryDovanBettingCount = 43,
  UserNegativeProg = 44, UserPositiveProg = 45, MaxBettingStrategies = 45,
};

enum class BettingAgressionValues : int32_t {
  TimidBettingAgression = -1, AverageBettingAgression = 0, AgressiveBettingAgression = 1,
};
enum class BettingAgressionPossibilities : int32_t { TimidBetting = -1, AverageBetting = 0, AgressiveBetting = 1 };
enum class BettingRiskPossibilities : int32_t { BettingRiskLow = 1, BettingRiskMedium = 2, BettingRiskHigh = 3 };
enum class PlayerHistoryPossibilities : int32_t { Plwon = 99, Plose = -99, Plpsh = 0 };
enum class MiscellaneousBettingPossibilities : int32_t {
  SitOutTilShuffle = -1, SitOutIndefinately = -2, UPasYouWinBetting = 1, UPasYouLoseBetting = -1,
  NoBettingPhase = 0, BetLowRisk = 1, BetMediumRisk = 2, BetHighRisk = 3, PlayerIsCounting = -1,
};
enum class TableDeparturePossibilities : int32_t {
  noTableDeparture = 0, DepartRandomly = -1, ManualTableDeparture = 100, Depart3UnitsNetLoss = 200,
  DepartStopLoss = 300, DepartStopWin = 400, DepartStopWinLoss = 500, DepartPoorIntegrity = 600,
  DepartChoppyGame = 700, DepartStreakyGame = 800, MaxDepartureStrategies = 9,
};
enum class PlayerBettingStrategies : int32_t { BettingStrategy1 = 1, BettingStrategy2 = 2, BettingStrategy3 = 3 };

// The ladders of the negative progression (135 is deliberately 136).
enum class BettingProgressionTypePossibilities : int32_t {
  betNegProg112 = 112, betNegProg114 = 114, betNegProg123 = 123, betNegProg134 = 134, betNegProg135 = 136,
  betNegProg146 = 146, betNegProg157 = 157, betNegProg1710 = 1710, betNegProg234 = 234,
};

// The phases of the phased method and of the take-down vocabulary.
enum class TakeDownBurpPossibilities : int32_t {
  Phase1TableEvaluation = 100, Phase2BankRollBuildup = 200, Phase3Score = 300, Phase4TakeDown = 400,
  BettingPhase1 = 100, BettingPhase2 = 200, BettingPhase3 = 300, BettingPhase4 = 400,
  BettingPhaseIncrement = 100, BettingLevelIncrement = 10, BettingLossLevel = 1, LastDitchBet = 1,
};
enum class BurpBetPossibilities : int32_t {
  BurpPhase1 = 100, BurpPhase2 = 200, BurpPhase3 = 300, BurpPhase4 = 400, BurpPhaseIncrement = 100,
  BurpLevelIncrement = 10, BurpLossLevel = 1, BurpLastDitchBelch = 1,
};
enum class TakeDownPossibilities : int32_t {
  TakedownBettingPhase1 = 100, TakedownBettingPhase2 = 200, TakedownBettingPhase3 = 300,
  TakedownBettingPhase4 = 400, TakedownBettingPhaseIncrement = 100, TakedownBettingLevelIncrement = 10,
  TakedownBettingLossLevel = 1,
};

enum class BettingTreePossibilities : int32_t {
  BettingTreeZFrameEntries = 4, BettingTreeLow = 1, BettingTreeHigh = 4, DownLevel = -1, TreeLevel1b = -1,
  TreeLevel1a = 1, TreeLevel2a = 1, TreeLevel2b = -1, TreeMinus = -1, TreePlus = 1,
};

struct BettingWinLoseData {
  int32_t Count = 0;
  int32_t Win = 0;
  int32_t Lose = 0;
  bool operator==(const BettingWinLoseData&) const = default;
};

struct BettingLimitsBlock {
  float BettingMinimumLimit = 0;
  float BettingMaximumLimit = 0;
  bool operator==(const BettingLimitsBlock&) const = default;
};

struct BettingInformationBlock {
  float Bankroll = 0;
  BettingAgressionValues BettingAgression = BettingAgressionValues::AverageBettingAgression;
  int32_t BettingLevel = 0;
  int32_t BettingPhase = 0;
  BettingRiskPossibilities BettingRisk = BettingRiskPossibilities{0};
  int16_t BettingSpread = 0;
  int16_t BettingStrategy = 0;
  int16_t BettingStyle = 0;
  bool DealerTokesAllowed = false;
  BettingWinLoseData HighBet;
  int32_t HighBetDefinition = 0;
  float LockedUp = 0;
  BettingWinLoseData OffTop;
  int32_t PlayerHistory = 0;
  float PreviousUnits = 0;
  float PreviousWager = 0;
  int16_t ProgressionLevel = 0;
  int16_t ProgressionLimit = 0;
  int32_t ProgressionType = 0;
  int16_t RiskFactor = 0;
  int16_t RoundsPlayed = 0;
  float RunningCount = 0;
  float SpecialBet = 0;
  float StopLoss = 0;
  float StopWin = 0;
  BettingLimitsBlock TableLimits;
  float TableMoney = 0;
  float TableMoneyNet = 0;
  float TargetBuyin = 0;
  float TokeAmount = 0;
  float TrueCount = 0;
  float UnitsBet = 0;
  float UnitSize = 0;
  bool WeJustShuffled = false;
  bool operator==(const BettingInformationBlock&) const = default;
};

struct WagerReturnBlock {
  float AmountWagered = 0;
  float SideBetWagered = 0;
  float UnitsWagered = 0;
  bool operator==(const WagerReturnBlock&) const = default;
};

struct DataModifiedBlock {
  int32_t BettingLevel = 0;
  int32_t BettingPhase = 0;
  int16_t BettingSpread = 0;
  float LockedUp = 0;
  int16_t ProgressionLevel = 0;
  int16_t ProgressionLimit = 0;
  float UnitsBet = 0;
  float UnitSize = 0;
  bool operator==(const DataModifiedBlock&) const = default;
};

// The library's one information block and one modified-data block, zeroed when the
// library loads (and by the process reset). Every method object computes from and writes
// into these; the block a host hands in is copied, never changed.
namespace Bettingcommon {
BettingInformationBlock& InformationBlock();
DataModifiedBlock& ModifiedDataBlock();
// Fills the modified-data block from the information block (a level or phase below 1
// reports as 1) and returns it.
const DataModifiedBlock& FillTheModifiedDataBlock();
}  // namespace Bettingcommon

// The role of every betting method. Events are raised before the member returns; only
// AWagerWasMade (PlaceABet) and HereIsADataModifiedBlock (GiveMeTheModifiedData) are ever
// raised, the other three belong to the role all the same.
class BetStrategyObject {
 public:
  virtual ~BetStrategyObject() = default;

  virtual void GiveMeTheModifiedData();
  virtual void HereIsABettingInformationBlock(const BettingInformationBlock& theBIB);
  virtual void HereIsSomeData(const rt::Variant& someData) { (void)someData; }
  virtual WagerReturnBlock MakeAWager() = 0;
  virtual WagerReturnBlock MakeAWagerWithThisBettingInformationBlock(
      const BettingInformationBlock& thisBettingInformationBlock);
  virtual void PlaceABet();
  virtual DataModifiedBlock SendBackTheModifiedData();

  rt::Event<WagerReturnBlock&> AWagerWasMade;
  rt::Event<> GiveMeABettingInformationBlock;
  rt::Event<DataModifiedBlock&> HereIsADataModifiedBlock;
  rt::Event<> TableDepartureRecommended;
  rt::Event<float&> TokeTheDealer;
};

// The creatable default: wagers the table minimum in money, no units.
class DefaultBetStrategy : public BetStrategyObject {
 public:
  WagerReturnBlock MakeAWager() override;
};

// The skeleton every betting method shares: MakeAWager runs the method's unit
// computation on the shared block, then answers with the units in a wager block of its
// own (money and side bet stay 0). HighestBettingUnits is 1 unless a method raises it.
class BettingMethod : public BetStrategyObject {
 public:
  BettingMethod() { highestUnits_.Value(1); }
  void HereIsABettingInformationBlock(const BettingInformationBlock& theBIB) final;
  WagerReturnBlock MakeAWager() final;
  WagerReturnBlock MakeAWagerWithThisBettingInformationBlock(
      const BettingInformationBlock& thisBettingInformationBlock) final;
  int16_t HighestBettingUnits() const { return highestUnits_.Value(); }

 protected:
  // Computes on the shared block; leaves the units in its UnitsBet.
  virtual void ComputeUnits(BettingInformationBlock& b) = 0;
  harrowel::IntegerData highestUnits_;

 private:
  WagerReturnBlock wager_;
};

}  // namespace pellarow
