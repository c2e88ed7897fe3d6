/*
 * Tests the betting methods, which all work on one shared information block read back through
 * Bettingcommon::InformationBlock. Each MakeAWagerWithThisBettingInformationBlock call copies the
 * caller's block into the shared one, computes the units, and leaves the new betting level and
 * phase there. Between rounds the tests copy those values back into their own block, as a host
 * would. Step progressions, previous-unit progressions and the phased method are driven by case
 * tables, and the betting tree read from Strategy.Ini is also compared with a step-by-step model
 * on random blocks. Errors are checked by the number ErrorOf returns.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "pellarow/Betting.h"
#include "pellarow/BettingMethods.h"
#include "pellarow_test_support.h"
#include "rt/arith.h"
#include "rt/pump.h"

namespace pellarow {
namespace {

using test_support::ErrorOf;

// PlayerHistory values for a won, lost and pushed round.
constexpr int32_t kWon = 99, kLost = -99, kPush = 0;

BettingInformationBlock Block(int32_t level = 0, int32_t phase = 0) {
  BettingInformationBlock b;
  b.BettingLevel = level;
  b.BettingPhase = phase;
  return b;
}

// ---- The interface ---------------------------------------------------------------------

TEST(BettingInterface, DefaultClassWagersTheTableMinimum) {
  DefaultBetStrategy d;
  BettingInformationBlock b;
  // The wager is the minimum of 5 as its amount, with no side bet and no units.
  b.TableLimits.BettingMinimumLimit = 5;
  b.TableLimits.BettingMaximumLimit = 500;
  const WagerReturnBlock w = d.MakeAWagerWithThisBettingInformationBlock(b);
  EXPECT_EQ(w, (WagerReturnBlock{5, 0, 0}));
}

TEST(BettingInterface, EveryMethodSharesTheOneBlock) {
  Zanth123BetMethod first;
  StepProgBetMethod second;
  BettingInformationBlock b = Block(1, 1);
  b.PlayerHistory = kWon;
  first.HereIsABettingInformationBlock(b);
  // The second object computes from the block handed to the first.
  EXPECT_EQ(second.MakeAWager().UnitsWagered, 1);
  // The level 2 and phase 1 come from the second object's wager on the shared block.
  EXPECT_EQ(Bettingcommon::InformationBlock().BettingLevel, 2);
  EXPECT_EQ(Bettingcommon::InformationBlock().BettingPhase, 1);
  // The caller's block is never changed.
  EXPECT_EQ(b.BettingLevel, 1);
}

TEST(BettingInterface, ModifiedDataReportsLevelAndPhaseOfAtLeastOne) {
  VarnetProgMethod m;
  BettingInformationBlock b = Block(-2, 0);
  b.UnitsBet = 3;
  b.UnitSize = 5;
  b.LockedUp = 12.5f;
  b.BettingSpread = 4;
  b.ProgressionLevel = 6;
  b.ProgressionLimit = 9;
  m.HereIsABettingInformationBlock(b);
  // Level -2 and phase 0 are reported as 1. The other six values are the block's spread, locked-up
  // amount, progression level and limit, units bet and unit size, in that order.
  EXPECT_EQ(m.SendBackTheModifiedData(), (DataModifiedBlock{1, 1, 4, 12.5f, 6, 9, 3, 5}));
}

TEST(BettingInterface, EventsOfTheMembers) {
  FlatBet3BetMethod m;
  std::vector<WagerReturnBlock> wagers;
  std::vector<DataModifiedBlock> modified;
  m.AWagerWasMade.Connect([&](WagerReturnBlock& w) { wagers.push_back(w); });
  m.HereIsADataModifiedBlock.Connect([&](DataModifiedBlock& d) { modified.push_back(d); });
  BettingInformationBlock b = Block(3, 4);
  b.PlayerHistory = kWon;
  m.HereIsABettingInformationBlock(b);
  // PlaceABet raises AWagerWasMade with the wager and advances the shared block.
  m.PlaceABet();
  ASSERT_EQ(wagers.size(), 1u);
  EXPECT_EQ(wagers[0], (WagerReturnBlock{0, 0, 5}));
  // The block is handed in again because PlaceABet moved the shared level and phase; MakeAWager
  // then returns the same wager.
  m.HereIsABettingInformationBlock(b);
  EXPECT_EQ(m.MakeAWager(), wagers[0]);
  // SendBackTheModifiedData only returns the block; GiveMeTheModifiedData is what raises
  // HereIsADataModifiedBlock.
  m.SendBackTheModifiedData();
  EXPECT_TRUE(modified.empty());
  m.GiveMeTheModifiedData();
  ASSERT_EQ(modified.size(), 1u);
  // Level 3 and phase 4 with a win became level 1 and phase 5.
  EXPECT_EQ(modified[0].BettingLevel, 1);
  EXPECT_EQ(modified[0].BettingPhase, 5);
  // Some data is taken and changes nothing.
  const BettingInformationBlock before = Bettingcommon::InformationBlock();
  m.HereIsSomeData(rt::Variant(std::string("anything")));
  EXPECT_EQ(Bettingcommon::InformationBlock(), before);
  // The three other events are part of the role and never raised.
  int others = 0;
  m.GiveMeABettingInformationBlock.Connect([&] { ++others; });
  m.TableDepartureRecommended.Connect([&] { ++others; });
  m.TokeTheDealer.Connect([&](float&) { ++others; });
  m.PlaceABet();
  m.GiveMeTheModifiedData();
  EXPECT_EQ(others, 0);
}

TEST(BettingInterface, MethodsThroughTheRole) {
  std::vector<std::shared_ptr<BetStrategyObject>> methods = {
      std::make_shared<OrvaneBurpMethod>(),   std::make_shared<BetUpAsYouWin20>(),
      std::make_shared<VarnetProgMethod>(),   std::make_shared<FlatBet3BetMethod>(),
      std::make_shared<Zanth123BetMethod>(),  std::make_shared<StepProgBetMethod>(),
      std::make_shared<BetUpAsYouWin15>(),    std::make_shared<BetBasicStrategyII>(),
      std::make_shared<BetBasicStrategy>(),   std::make_shared<BetTakedown>(),
      std::make_shared<BetNegProgStrategy>(),
  };
  // Methods that draw random numbers get 1 and then 2 from the scripted source.
  rt::testing::ScriptDraws("pellarow", {1, 2});
  for (auto& m : methods) {
    BettingInformationBlock b = Block(1, 1);
    b.PlayerHistory = kLost;
    b.PreviousUnits = 2;
    b.TableLimits.BettingMinimumLimit = 25;
    const WagerReturnBlock w = m->MakeAWagerWithThisBettingInformationBlock(b);
    EXPECT_EQ(w.AmountWagered, 0);
    EXPECT_EQ(w.SideBetWagered, 0);
    // Whatever each method computes, the units returned equal the shared UnitsBet and no amount or
    // side bet is set.
    EXPECT_EQ(w.UnitsWagered, Bettingcommon::InformationBlock().UnitsBet);
  }
}

// ---- Step and level progressions -------------------------------------------------------

struct Round {
  int32_t history;
  float units;
};

struct StepCase {
  const char* name;
  std::function<std::shared_ptr<BettingMethod>()> make;
  BettingInformationBlock start;
  std::vector<Round> rounds;
};

// Takes the block by value and returns the edited copy, so case tables can start from Block().
BettingInformationBlock With(BettingInformationBlock b, const std::function<void(BettingInformationBlock&)>& f) {
  f(b);
  return b;
}

template <class T>
std::function<std::shared_ptr<BettingMethod>()> Make() {
  return [] { return std::make_shared<T>(); };
}

TEST(StepMethods, ResultSequences) {
  const auto neg = [](int32_t type) {
    // Negative-progression blocks start at level 1 with 2.5 previous units, and only
    // ProgressionType differs between cases.
    return With(Block(1), [type](auto& b) {
      b.ProgressionType = type;
      b.PreviousUnits = 2.5f;
    });
  };
  // Varnet blocks use a spread of 6 and 3 previous units.
  const auto varnet = [](int32_t level, float unitSize) {
    return With(Block(level), [unitSize](auto& b) {
      b.BettingSpread = 6;
      b.UnitSize = unitSize;
      b.PreviousUnits = 3;
    });
  };
  // Each round's expected units follow from the level and phase the previous round left. For
  // example, Zanth from level 1 wagers 2, 3, 1, 2 on four wins and drops to 1 on the loss.
  const std::vector<StepCase> cases = {
      {"zanth wins", Make<Zanth123BetMethod>(), Block(1), {{kWon, 2}, {kWon, 3}, {kWon, 1}, {kWon, 2}, {kLost, 1}}},
      {"zanth push", Make<Zanth123BetMethod>(), Block(2), {{kPush, 2}}},
      {"step wins", Make<StepProgBetMethod>(), Block(1, 1), {{kWon, 1}, {kWon, 2}, {kWon, 2}, {kWon, 3}, {kLost, 1}}},
      {"step phase 0", Make<StepProgBetMethod>(), Block(1, 0), {{kWon, 0}, {kPush, 0}}},
      {"flat3 wins", Make<FlatBet3BetMethod>(), Block(1, 1), {{kWon, 1}, {kWon, 1}, {kWon, 2}, {kWon, 2}}},
      {"flat3 phase 0", Make<FlatBet3BetMethod>(), Block(1, 0), {{kWon, 0}, {kPush, 0}, {kLost, 1}}},
      {"neg 1710", Make<BetNegProgStrategy>(), neg(1710),
       {{kLost, 7}, {kLost, 10}, {kLost, 1}, {kLost, 7}, {kWon, 1}, {kPush, 2}}},
      {"neg 135 is none", Make<BetNegProgStrategy>(), neg(135), {{kLost, 0}}},
      {"neg 136", Make<BetNegProgStrategy>(), neg(136), {{kLost, 3}, {kLost, 5}, {kLost, 1}}},
      {"neg 234", Make<BetNegProgStrategy>(), neg(234), {{kWon, 1}, {kLost, 3}, {kLost, 4}, {kLost, 2}}},
      {"varnet from 1", Make<VarnetProgMethod>(), varnet(1, 1.0f),
       {{kLost, 6}, {kLost, 1}, {kLost, 1}, {kLost, 6}, {kWon, 6}, {kWon, 1}, {kPush, 3}}},
      {"varnet unit 5", Make<VarnetProgMethod>(), varnet(-2, 5.0f), {{kWon, 1}}},
      {"varnet level 0", Make<VarnetProgMethod>(), varnet(0, 1.0f), {{kWon, 0}, {kWon, 0}, {kLost, 1}}},
  };
  for (const StepCase& c : cases) {
    auto m = c.make();
    BettingInformationBlock b = c.start;
    size_t i = 0;
    for (const Round& r : c.rounds) {
      b.PlayerHistory = r.history;
      // The message names the case and round so a failing step can be located.
      EXPECT_EQ(m->MakeAWagerWithThisBettingInformationBlock(b).UnitsWagered, r.units) << c.name << " round " << i;
      // The host carries the counters from round to round.
      b.BettingLevel = Bettingcommon::InformationBlock().BettingLevel;
      b.BettingPhase = Bettingcommon::InformationBlock().BettingPhase;
      ++i;
    }
  }
}

TEST(StepMethods, LevelsAndHighestUnits) {
  StepProgBetMethod step;
  BettingInformationBlock b = Block(1, 1);
  b.PlayerHistory = kWon;
  std::vector<std::pair<int32_t, int32_t>> seen;
  for (int i = 0; i < 4; ++i) {
    step.MakeAWagerWithThisBettingInformationBlock(b);
    b.BettingLevel = Bettingcommon::InformationBlock().BettingLevel;
    b.BettingPhase = Bettingcommon::InformationBlock().BettingPhase;
    seen.push_back({b.BettingLevel, b.BettingPhase});
  }
  // The step method's level alternates between 2 and 1 while the phase rises after every second
  // win.
  EXPECT_EQ(seen, (std::vector<std::pair<int32_t, int32_t>>{{2, 1}, {1, 2}, {2, 2}, {1, 3}}));
  // Every wager was one unit, so the highest is 1.
  EXPECT_EQ(step.HighestBettingUnits(), 1);

  FlatBet3BetMethod flat;
  EXPECT_EQ(flat.HighestBettingUnits(), 1);
  b = Block(3, 1);
  b.PlayerHistory = kWon;
  EXPECT_EQ(flat.MakeAWagerWithThisBettingInformationBlock(b).UnitsWagered, 2);
  EXPECT_EQ(Bettingcommon::InformationBlock().BettingLevel, 1);
  // The highest rises to the 2 units just wagered.
  EXPECT_EQ(flat.HighestBettingUnits(), 2);
  b = Block(3, 32767);
  b.PlayerHistory = kWon;
  // A win at phase 32767 raises 6.
  EXPECT_EQ(ErrorOf([&] { flat.MakeAWagerWithThisBettingInformationBlock(b); }), 6);
}

TEST(StepMethods, ShuffleBetsOneUnit) {
  std::vector<std::shared_ptr<BettingMethod>> methods = {
      std::make_shared<Zanth123BetMethod>(), std::make_shared<StepProgBetMethod>(),
      std::make_shared<FlatBet3BetMethod>(), std::make_shared<BetNegProgStrategy>(),
      std::make_shared<VarnetProgMethod>()};
  for (auto& m : methods) {
    for (int32_t h : {kWon, kLost, kPush}) {
      BettingInformationBlock b = Block(3, 7);
      b.WeJustShuffled = true;
      b.PlayerHistory = h;
      b.ProgressionType = 1710;
      // For every method, a shuffle bets one unit and resets the level to 1, whatever the history,
      // level, phase or progression type.
      EXPECT_EQ(m->MakeAWagerWithThisBettingInformationBlock(b).UnitsWagered, 1);
      EXPECT_EQ(Bettingcommon::InformationBlock().BettingLevel, 1);
    }
  }
}

TEST(StepMethods, Overflows) {
  Zanth123BetMethod z;
  // Extreme inputs raise 6: a Zanth level of INT32_MAX after a win, and 40000 previous units in
  // the negative progression.
  BettingInformationBlock b = Block(INT32_MAX);
  b.PlayerHistory = kWon;
  EXPECT_EQ(ErrorOf([&] { z.MakeAWagerWithThisBettingInformationBlock(b); }), 6);
  BetNegProgStrategy n;
  b = Block(1);
  b.PreviousUnits = 40000;
  EXPECT_EQ(ErrorOf([&] { n.MakeAWagerWithThisBettingInformationBlock(b); }), 6);
  VarnetProgMethod v;
  b = Block(2);
  b.PlayerHistory = kWon;
  v.HereIsABettingInformationBlock(b);
  // Called directly, BetVarnetProgression returns an empty value but still updates the shared
  // block: level 3 and one unit after the win at level 2.
  EXPECT_TRUE(v.BetVarnetProgression().IsEmpty());
  EXPECT_EQ(Bettingcommon::InformationBlock().BettingLevel, 3);
  EXPECT_EQ(Bettingcommon::InformationBlock().UnitsBet, 1);
}

// ---- Previous-units progressions -------------------------------------------------------

TEST(PreviousUnitsMethods, Table) {
  struct Case {
    const char* name;
    std::function<std::shared_ptr<BettingMethod>()> make;
    float previous;
    int32_t history;
    float units;
  };
  // Up20 doubles the previous units on a win and keeps them otherwise, raising a push below one
  // unit to 1. Up15 multiplies by 1.5 on a win. Basic turns 3 units into 4 on a push, 1 on a loss
  // and 6 on a win.
  const std::vector<Case> cases = {
      {"up20 win", Make<BetUpAsYouWin20>(), 3, kWon, 6},
      {"up20 loss", Make<BetUpAsYouWin20>(), 3, kLost, 3},
      {"up20 push", Make<BetUpAsYouWin20>(), 3, kPush, 3},
      {"up20 push small", Make<BetUpAsYouWin20>(), 0.5f, kPush, 1},
      {"up15 win", Make<BetUpAsYouWin15>(), 2, kWon, 3},
      {"up15 loss", Make<BetUpAsYouWin15>(), 2, kLost, 2},
      {"basic push", Make<BetBasicStrategy>(), 3, kPush, 4},
      {"basic loss", Make<BetBasicStrategy>(), 3, kLost, 1},
      {"basic win", Make<BetBasicStrategy>(), 3, kWon, 6},
      {"basicII loss 1", Make<BetBasicStrategyII>(), 1, kLost, 3},
      {"basicII loss 2", Make<BetBasicStrategyII>(), 2, kLost, 3},
      {"basicII loss 3", Make<BetBasicStrategyII>(), 3, kLost, 5},
      {"basicII loss 5", Make<BetBasicStrategyII>(), 5, kLost, 1},
      {"basicII push", Make<BetBasicStrategyII>(), 2.5f, kPush, 2.5f},
  };
  for (const Case& c : cases) {
    auto m = c.make();
    BettingInformationBlock b;
    b.PreviousUnits = c.previous;
    b.PlayerHistory = c.history;
    EXPECT_EQ(m->MakeAWagerWithThisBettingInformationBlock(b).UnitsWagered, c.units) << c.name;
  }
  BetUpAsYouWin20 up;
  BettingInformationBlock b;
  b.PreviousUnits = 4;
  b.PlayerHistory = kWon;
  b.WeJustShuffled = true;  // not looked at
  up.HereIsABettingInformationBlock(b);
  // The method call itself returns 0; the 8 units land in the shared UnitsBet.
  EXPECT_EQ(up.BetUpAsYouWin20Method(), 0);
  EXPECT_EQ(Bettingcommon::InformationBlock().UnitsBet, 8);
}

TEST(PreviousUnitsMethods, RandomAndHighBetRules) {
  // On a shuffle BetBasicStrategy wagers the drawn number, 2 then 1, whatever the history; BasicII
  // uses the third draw.
  auto draws = rt::testing::ScriptDraws("pellarow", {2, 1, 2});
  BetBasicStrategy basic;
  BettingInformationBlock b;
  b.WeJustShuffled = true;
  b.PreviousUnits = 3;
  b.PlayerHistory = kWon;
  EXPECT_EQ(basic.MakeAWagerWithThisBettingInformationBlock(b).UnitsWagered, 2);
  b.PlayerHistory = kLost;
  EXPECT_EQ(basic.MakeAWagerWithThisBettingInformationBlock(b).UnitsWagered, 1);

  BetBasicStrategyII two;
  b.OffTop = {0, 2, 6};  // -4: one unit, no draw
  EXPECT_EQ(two.MakeAWagerWithThisBettingInformationBlock(b).UnitsWagered, 1);
  b.OffTop = {0, 3, 6};  // -3: drawn
  EXPECT_EQ(two.MakeAWagerWithThisBettingInformationBlock(b).UnitsWagered, 2);
  EXPECT_EQ(draws->Remaining(), 0u);
  ASSERT_EQ(draws->Calls().size(), 3u);
  // Each of the three draws asked for a number up to 2.
  for (const auto& call : draws->Calls()) EXPECT_EQ(call, (rt::ScriptedRandomSource::Call{rt::ScriptedRandomSource::Call::UpTo, 2, 0}));

  b = BettingInformationBlock{};
  b.PlayerHistory = kWon;
  b.HighBet = {4, 3, 1};
  b.HighBetDefinition = 0;
  // The same HighBet values give 2 units under definition 0 and 1 unit under definition 1.
  EXPECT_EQ(two.MakeAWagerWithThisBettingInformationBlock(b).UnitsWagered, 2);
  b.HighBetDefinition = 1;
  EXPECT_EQ(two.MakeAWagerWithThisBettingInformationBlock(b).UnitsWagered, 1);
  b.HighBet = {0, 3, 0};  // wins without high bets
  b.HighBetDefinition = 0;
  EXPECT_EQ(two.MakeAWagerWithThisBettingInformationBlock(b).UnitsWagered, 1);
  b.HighBet = {4, 1, 0};
  EXPECT_EQ(two.MakeAWagerWithThisBettingInformationBlock(b).UnitsWagered, 1);
  b.WeJustShuffled = true;
  b.OffTop = {0, INT32_MIN, 1};
  // An OffTop value of INT32_MIN after a shuffle raises 6.
  EXPECT_EQ(ErrorOf([&] { two.MakeAWagerWithThisBettingInformationBlock(b); }), 6);
}

TEST(PreviousUnitsMethods, TakedownCarriesTheUnitsHandedIn) {
  BetTakedown t;
  BettingInformationBlock b;
  b.UnitsBet = 7.5f;
  b.PlayerHistory = kLost;
  // UnitsBet passes through unchanged as 7.5, whatever the history.
  EXPECT_EQ(t.MakeAWagerWithThisBettingInformationBlock(b), (WagerReturnBlock{0, 0, 7.5f}));
}

// ---- The phased method -----------------------------------------------------------------

TEST(PhasedMethod, Scenarios) {
  struct Case {
    const char* name;
    BettingInformationBlock block;
    float units;
    int32_t phase, level;
  };
  // Builds a block at the given phase and level with 2.5 previous units; the expected phase and
  // level are read from the shared block after one wager.
  const auto block = [](int32_t phase, int32_t level, int32_t history, int32_t risk, float unitSize, float stopLoss,
                        float tableMoney, int16_t progression = 0) {
    BettingInformationBlock b = Block(level, phase);
    b.PlayerHistory = history;
    b.BettingRisk = static_cast<BettingRiskPossibilities>(risk);
    b.UnitSize = unitSize;
    b.StopLoss = stopLoss;
    b.TableMoney = tableMoney;
    b.ProgressionLevel = progression;
    b.PreviousUnits = 2.5f;
    return b;
  };
  // In phase 200 a loss raises the level by 10, capped at 20 for risk 2 and 70 for risk 0. A win
  // drops it to 20 and a push keeps it, and the units are a tenth of the new level. A win at level
  // 2 with progression level 2 or 3 restarts at phase 100 or 200 with no units.
  const std::vector<Case> cases = {
      {"200 loss", block(200, 10, kLost, 2, 5, 1000, 0), 2, 200, 20},
      {"200 loss at the cap", block(200, 20, kLost, 2, 5, 1000, 0), 2, 200, 20},
      {"200 risk 0 cap 70", block(200, 60, kLost, 0, 5, 1000, 0), 7, 200, 70},
      {"200 risk 0 stays 70", block(200, 70, kLost, 0, 5, 1000, 0), 7, 200, 70},
      {"200 win from 30", block(200, 30, kWon, 1, 5, 1000, 0), 2, 200, 20},
      {"200 restart to 100", block(200, 2, kWon, 1, 5, 1000, 0, 2), 0, 100, 0},
      {"200 restart to 200", block(200, 2, kWon, 1, 5, 1000, 0, 3), 0, 200, 0},
      {"200 to score", block(200, 10, kLost, 3, 5, 50, 100), 0.1f, 300, 1},
      {"200 push", block(200, 30, kPush, 1, 5, 1000, 0), 3, 200, 30},
      {"300 win", block(300, 1, kWon, 1, 5, 0, 0), 2, 300, 2},
      {"300 push", block(300, 1, kPush, 1, 5, 0, 0), 2.5f, 300, 1},
      {"300 loss", block(300, 4, kLost, 1, 5, 0, 100), 1, 300, 1},
      {"300 loss short of money", block(300, 4, kLost, 1, 5, 0, 1), 1, 300, 4},
      {"400", block(400, 7, kWon, 1, 5, 0, 0), 1, 400, 7},
      {"negative phase", block(-1, 7, kLost, 1, 5, 0, 0), 1, -1, 7},
  };
  for (const Case& c : cases) {
    // A fresh object per case, so only the block carries state.
    OrvaneBurpMethod m;
    EXPECT_EQ(m.MakeAWagerWithThisBettingInformationBlock(c.block).UnitsWagered, c.units) << c.name;
    EXPECT_EQ(Bettingcommon::InformationBlock().BettingPhase, c.phase) << c.name;
    EXPECT_EQ(Bettingcommon::InformationBlock().BettingLevel, c.level) << c.name;
  }
}

TEST(PhasedMethod, EvaluationStartsAndRuns) {
  OrvaneBurpMethod m;
  BettingInformationBlock b;
  b.UnitSize = 5;
  b.RoundsPlayed = 10;
  EXPECT_EQ(m.MakeAWagerWithThisBettingInformationBlock(b).UnitsWagered, 1);
  // s refers to the shared block, so it shows each later wager's result without being read again.
  const BettingInformationBlock& s = Bettingcommon::InformationBlock();
  EXPECT_EQ(s.BettingPhase, 100);
  EXPECT_EQ(s.BettingLevel, 0);
  EXPECT_EQ(s.StopWin, 15);
  EXPECT_EQ(s.StopLoss, 15);
  // Round 16 with level 3 after the win: back to 0.
  b = s;
  b.RoundsPlayed = 16;
  b.BettingLevel = 2;
  b.PlayerHistory = kWon;
  EXPECT_EQ(m.MakeAWagerWithThisBettingInformationBlock(b).UnitsWagered, 1);
  EXPECT_EQ(s.BettingLevel, 0);
  // At round 13 the level keeps going: 2 plus the win makes 3, and the phase stays 100.
  b.RoundsPlayed = 13;
  EXPECT_EQ(m.MakeAWagerWithThisBettingInformationBlock(b).UnitsWagered, 1);
  EXPECT_EQ(s.BettingLevel, 3);
  EXPECT_EQ(s.BettingPhase, 100);
  // Entering build-up at level 0 sets the stops from the saved unit size.
  b = Block(0, 200);
  b.UnitSize = 2;
  b.PlayerHistory = kPush;
  m.MakeAWagerWithThisBettingInformationBlock(b);
  EXPECT_EQ(s.StopLoss, 10);
  EXPECT_EQ(s.StopWin, 1998);
  b.BettingRisk = static_cast<BettingRiskPossibilities>(40000);
  // A BettingRisk of 40000 raises 6.
  EXPECT_EQ(ErrorOf([&] { m.MakeAWagerWithThisBettingInformationBlock(b); }), 6);
}

// ---- The betting tree ------------------------------------------------------------------

struct TreeTest : test_support::StrategyTest {
  TreeTest() { Initialize(); }
  // Replaces Strategy.Ini with the given rows under the Betting Strategies section.
  void Rows(const std::string& rows) { folder.WriteFile("Strategy.Ini", "[Betting Strategies]\n" + rows); }
};

TEST_F(TreeTest, ReadsTheRows) {
  Rows("1BettingTree=5 6 7 8\n2BettingTree=3 2 2 1 \n3BettingTree=9 9 9 \n");
  const int64_t pumped = rt::DoEventsCount();
  BetTreeBet t;
  // Building the tree from these three rows pumps events exactly 10 times.
  EXPECT_EQ(rt::DoEventsCount() - pumped, 4 + 3 * 2);
  // Each lookup takes the level as the row and reads one of its four cells according to the
  // round's result and the count.
  EXPECT_EQ(t.BettingTreeValue(2, kWon, 1), 3);
  EXPECT_EQ(t.BettingTreeValue(2, kWon, 0), 2);
  EXPECT_EQ(t.BettingTreeValue(2, kLost, 5), 2);
  EXPECT_EQ(t.BettingTreeValue(2, kPush, -5), 1);
  EXPECT_EQ(t.BettingTreeValue(1, kLost, -1), 8);  // the last number needs no blank
  EXPECT_EQ(t.BettingTreeValue(3, kWon, 1), 9);
  EXPECT_EQ(t.BettingTreeValue(3, kLost, 0), 0);  // three numbers: the fourth is 0
  EXPECT_EQ(t.BettingTreeValue(4, kWon, 1), 0);   // absent row
  EXPECT_EQ(t.BettingTreeValue(9, kWon, 1), 0);   // level 9 reads row 4
  // Level 0 raises 9.
  EXPECT_EQ(ErrorOf([&] { t.BettingTreeValue(0, kWon, 1); }), 9);
}

TEST_F(TreeTest, Wagers) {
  Rows("1BettingTree=1 1 1 1 \n2BettingTree=3 2 2 1 \n4BettingTree=7 6 5 4 \n");
  BetTreeBet t;
  BettingInformationBlock b;
  b.BettingAgression = BettingAgressionValues::AverageBettingAgression;
  EXPECT_EQ(t.MakeAWagerWithThisBettingInformationBlock(b).UnitsWagered, 1);  // row 2, lost, count 0
  b.PlayerHistory = kWon;
  b.TrueCount = 0.6f;
  EXPECT_EQ(t.MakeAWagerWithThisBettingInformationBlock(b).UnitsWagered, 3);
  b.BettingAgression = BettingAgressionValues::AgressiveBettingAgression;
  EXPECT_EQ(t.MakeAWagerWithThisBettingInformationBlock(b).UnitsWagered, 7);
  b.WeJustShuffled = true;
  // After a shuffle the wager no longer comes from the tree: aggressive gives 8 and timid gives 2.
  EXPECT_EQ(t.MakeAWagerWithThisBettingInformationBlock(b).UnitsWagered, 8);
  b.BettingAgression = BettingAgressionValues::TimidBettingAgression;
  EXPECT_EQ(t.MakeAWagerWithThisBettingInformationBlock(b).UnitsWagered, 2);
  // Another aggression: the previous units decide, 4 read as 3 and 8 as 4.
  b.WeJustShuffled = false;
  b.BettingAgression = static_cast<BettingAgressionValues>(5);
  b.PreviousUnits = 8;
  EXPECT_EQ(t.MakeAWagerWithThisBettingInformationBlock(b).UnitsWagered, 7);
  b.PreviousUnits = 0.4f;
  // Previous units of 0.4 round to level 0, which raises 9.
  EXPECT_EQ(ErrorOf([&] { t.MakeAWagerWithThisBettingInformationBlock(b); }), 9);
  b.BettingAgression = BettingAgressionValues::TimidBettingAgression;
  b.TrueCount = 1e6f;
  // A true count of 1e6 raises 6.
  EXPECT_EQ(ErrorOf([&] { t.MakeAWagerWithThisBettingInformationBlock(b); }), 6);
}

// The wager worked out step by step: the units rounded to whole numbers, then the cell.
float TreeWagerStepByStep(const BetTreeBet& t, const BettingInformationBlock& b) {
  // A shuffle skips the tree: timid gives 2, average 4, aggressive 8, and any other aggression the
  // UnitsBet handed in.
  if (b.WeJustShuffled) {
    switch (b.BettingAgression) {
      case BettingAgressionValues::TimidBettingAgression: return 2;
      case BettingAgressionValues::AverageBettingAgression: return 4;
      case BettingAgressionValues::AgressiveBettingAgression: return 8;
      default: return b.UnitsBet;
    }
  }
  float u = b.PreviousUnits;
  // Previous units of 4 and 8 map to 3 and 4. This matters only for aggressions outside the three
  // named ones, because those overwrite u just below.
  if (u == 4.0f) u = 3;
  else if (u == 8.0f) u = 4;
  switch (b.BettingAgression) {
    case BettingAgressionValues::TimidBettingAgression: u = 1; break;
    case BettingAgressionValues::AverageBettingAgression: u = 2; break;
    case BettingAgressionValues::AgressiveBettingAgression: u = 4; break;
    default: break;
  }
  // Both the count and the level go through rt::CInt, so the random test compares that rounding
  // and its errors with the method's.
  const int16_t count = rt::CInt(b.TrueCount);
  return t.BettingTreeValue(rt::CInt(u), b.PlayerHistory, count);
}

TEST_F(TreeTest, WagersAsWorkedOutStepByStepOnRandomBlocks) {
  Rows("1BettingTree=1 2 3 4 \n2BettingTree=5 6 7 8 \n3BettingTree=9 10 11 12 \n4BettingTree=13 14 15 16 \n");
  BetTreeBet t;
  // A fixed seed keeps the 20000 blocks the same on every run.
  std::mt19937 gen(61);
  // Counts and units about the rounding's halves and the 16-bit edges, and beyond.
  const float counts[] = {0,        0.5f,      0.5000001f, 0.49f,     1.5f,     -0.5f,   -0.6f,
                          2.5f,     32766.5f,  32767.0f,   32767.4f,  32767.5f, 32768.f, -32768.f,
                          -32768.5f, -32769.f, 1e9f,       -1e9f,     NAN,      INFINITY};
  const float units[] = {0, 0.4f, 0.5f, 0.6f, 1, 1.5f, 2.5f, 3, 4, 5, 8, 9, 40000, -1, NAN};
  auto pick = [&](const auto& list) { return list[gen() % std::size(list)]; };
  for (int i = 0; i < 20000; ++i) {
    BettingInformationBlock b;
    b.WeJustShuffled = gen() % 8 == 0;
    // Aggression values -2 to 2 include values outside the three named ones.
    b.BettingAgression = static_cast<BettingAgressionValues>(static_cast<int32_t>(gen() % 5) - 2);
    b.PreviousUnits = gen() % 2 ? pick(units) : std::uniform_real_distribution<float>(-2, 10)(gen);
    b.TrueCount = gen() % 2 ? pick(counts) : std::uniform_real_distribution<float>(-4, 4)(gen);
    // Gives -99, 0 or 99: lost, pushed or won.
    b.PlayerHistory = static_cast<int32_t>(gen() % 3) * 99 - 99;
    // A shuffle under an unnamed aggression returns this value.
    b.UnitsBet = 0.25f;
    float expected = 0;
    const int32_t expectedError = ErrorOf([&] { expected = TreeWagerStepByStep(t, b); });
    float got = 0;
    const int32_t error = ErrorOf([&] { got = t.MakeAWagerWithThisBettingInformationBlock(b).UnitsWagered; });
    // Error codes must match first; results are compared only when neither side raised.
    ASSERT_EQ(error, expectedError) << "count " << b.TrueCount << ", units " << b.PreviousUnits << ", aggression "
                                    << static_cast<int32_t>(b.BettingAgression);
    if (!error) {
      ASSERT_EQ(got, expected) << "count " << b.TrueCount << ", units " << b.PreviousUnits;
    }
  }
}

TEST(BettingTreeRow, Pieces) {
  struct Case {
    std::string text;
    std::array<int16_t, 4> cells;
  };
  // A trailing x after 4 is ignored, 2.5 reads as 2, and &H10 reads as hexadecimal 16.
  const std::vector<Case> cases = {
      {"3 2 2 1 ", {3, 2, 2, 1}},
      {"3 2 2 ", {3, 2, 2, 0}},
      {"4x 2.5 -3 &H10 ", {4, 2, -3, 16}},
      {" 5 6 ", {0, 5, 6, 0}},  // a blank first: an empty piece
      {"7", {0, 0, 0, 0}},         // no blank: every cell keeps its value
      {"7 8", {7, 0, 7, 0}},       // the scan restarts at the front
      {"", {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    std::array<int16_t, 4> cells{};
    ParseBettingTreeRow(c.text, cells);
    EXPECT_EQ(cells, c.cells) << c.text;
  }
  std::array<int16_t, 4> cells{};
  // A piece too large for 16 bits raises 6.
  EXPECT_EQ(ErrorOf([&] { ParseBettingTreeRow("99999 ", cells); }), 6);
}

TEST(BettingTreeRow, NeedsTheLibrarysIniObject) {
  // Once the library is terminated, constructing a tree raises 91.
  pellarow::DLLGoodies().TerminateStrategiesDLL();
  EXPECT_EQ(ErrorOf([] { BetTreeBet t; }), 91);
}

}  // namespace
}  // namespace pellarow
