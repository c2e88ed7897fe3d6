// A player's records behind their classes and views, the bundle that answers the views
// from its parts, and the player objects that keep a channel number.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ostrevin/PlayerObjects.h"
#include "rt/error.h"
#include "testsupport.h"

namespace ostrevin {
namespace {

using rt::testing::ErrorOf;

// Every member of a view, as one number, so a view can be compared whole.
struct ControlAnswers {
  // Nine numeric answers plus the name, so a defaulted operator== compares a whole view at once.
  int32_t ActiveBets, ConcurrentHands, CurrentBet, Mutha, NewPlayer, PlayerID, RoundsPlayed, RoundsToPlay, TableNumber;
  std::string PlayerName;
  bool operator==(const ControlAnswers&) const = default;
};
ControlAnswers Ask(const aiControlData& v) {
  // The answers are read through the interface, so each class is checked through the same calls.
  return {v.ActiveBets(), v.ConcurrentHands(), v.CurrentBet(), v.Mutha(), v.NewPlayer(), v.PlayerID(),
          v.RoundsPlayed(), v.RoundsToPlay(), v.TableNumber(), v.PlayerName()};
}
std::vector<float> Ask(const aiMoneyData& v) {
  // PreviousUnits is converted to float so that all twelve money answers fit in one vector.
  return {v.Bankroll(),   v.InitialBankroll(), v.InsuranceBet(), v.OverallAction(),
          static_cast<float>(v.PreviousUnits()), v.PreviousWager(), v.SpecialBet(), v.TableBuyin(),
          v.TableMoney(), v.TargetBuyin(),     v.UnitsBet(),     v.UnitSize()};
}
std::vector<int16_t> Ask(const aiStrategyData& v) {
  return {v.BettingAgression(), v.BettingLevel(),     v.BetPhase(),         v.BettingStrategy(),
          v.BettingStyle(),     v.BigPlayer(),        v.CountingStrategy(), v.EvaluationStrategy(),
          v.PlayingSTrategy(),  v.PlayingStrategyVariations(0), v.PlayingStrategyVariations(3),
          v.ProgressionLevel(), v.ProgressionLimit(), v.StrategyEntriesAre()};
}

// All nine numbers are zero and the name is empty.
const ControlAnswers kNoControl{0, 0, 0, 0, 0, 0, 0, 0, 0, ""};

// The three views made by themselves, the parts and the bundle all answer zero when new.
TEST(PlayerViews, NewObjectsAnswerZero) {
  InertControlData control;
  InertMoneyData money;
  InertStrategyData strategy;
  PlayerControl pc;
  PlayerMoney pm;
  PlayerStrategy ps;
  BJPlayerData bundle;
  // Each view is reached through a base pointer for the Inert object, the part and the bundle, so
  // all three must agree.
  for (const aiControlData* v : {static_cast<const aiControlData*>(&control), static_cast<const aiControlData*>(&pc),
                                 static_cast<const aiControlData*>(&bundle)})
    EXPECT_EQ(Ask(*v), kNoControl);
  for (const aiMoneyData* v : {static_cast<const aiMoneyData*>(&money), static_cast<const aiMoneyData*>(&pm),
                               static_cast<const aiMoneyData*>(&bundle)})
    EXPECT_EQ(Ask(*v), std::vector<float>(12, 0.0f));
  for (const aiStrategyData* v : {static_cast<const aiStrategyData*>(&strategy),
                                  static_cast<const aiStrategyData*>(&ps), static_cast<const aiStrategyData*>(&bundle)})
    EXPECT_EQ(Ask(*v), std::vector<int16_t>(14, 0));

  // The Inert control view answers Empty for any index. PlayerControl and the bundle answer an
  // Integer 0 instead.
  EXPECT_TRUE(control.BetType(0).IsEmpty());
  EXPECT_TRUE(control.BetType(9).IsEmpty());  // nothing behind it to be out of range
  // The Inert strategy view raises nothing even for -5 and answers 0.
  EXPECT_EQ(strategy.PlayingStrategyVariations(-5), 0);
  const rt::Variant bet = pc.BetType(3);
  EXPECT_EQ(bet.Type(), rt::VarType::Integer);
  EXPECT_EQ(bet.ToInteger(), 0);
  EXPECT_EQ(bundle.BetType(0).Type(), rt::VarType::Integer);
}

TEST(PlayerViews, IndexesOutside0To3Raise9) {
  PlayerControl pc;
  PlayerStrategy ps;
  BJPlayerData bundle;
  // -1, 4 and 100 each raise 9, from the part and from the bundle alike.
  for (int16_t bad : {-1, 4, 100}) {
    EXPECT_EQ(ErrorOf([&] { pc.BetType(bad); }), 9) << bad;
    EXPECT_EQ(ErrorOf([&] { bundle.BetType(bad); }), 9) << bad;
    EXPECT_EQ(ErrorOf([&] { ps.PlayingStrategyVariations(bad); }), 9) << bad;
    EXPECT_EQ(ErrorOf([&] { bundle.PlayingStrategyVariations(bad); }), 9) << bad;
  }
}

TEST(PlayerControl, NameKeptInTenBytes) {
  struct Case {
    std::string given;
    std::string kept;
  } cases[] = {{"Ann", "Ann"}, {"Maximilian", "Maximilian"}, {"Bartholomew", "Bartholome"}, {"", ""}};
  for (const auto& c : cases) {
    PlayerControl pc;
    pc.aiControlData_PlayerName(c.given);
    EXPECT_EQ(pc.PlayerName(), c.kept) << c.given;
    const auto bytes = pc.yourControlData().PlayerName.Data();
    // Bytes past the kept name are zero, so the stored field is NUL-padded rather than
    // space-padded.
    for (size_t i = 0; i < bytes.size(); ++i)
      EXPECT_EQ(bytes[i], i < c.kept.size() ? static_cast<uint8_t>(c.kept[i]) : 0) << c.given << i;
  }
  PlayerControl pc;
  pc.aiControlData_PlayerName("Bartholomew");
  pc.aiControlData_PlayerName("Al");  // a shorter name leaves no bytes of the longer one
  EXPECT_EQ(pc.PlayerName(), "Al");
  PlayerControlData expected;
  // SetPlayerName on a zeroed record builds the expected state, so only the name bytes may differ
  // from zero.
  SetPlayerName(expected, "Al");
  EXPECT_EQ(pc.yourControlData(), expected);  // nothing else changed
}

// The bundle answers from its PlayerControl; its own record stays zero.
TEST(BJPlayerData, NameGoesToItsControlPart) {
  BJPlayerData bundle;
  bundle.aiControlData_PlayerName("Rosalind");
  EXPECT_EQ(bundle.PlayerName(), "Rosalind");
  // The bundle's own record stays equal to a default BlackjackPlayerData after the name is set.
  EXPECT_EQ(bundle.yourPlayerData(), BlackjackPlayerData{});
  ControlAnswers expected = kNoControl;
  expected.PlayerName = "Rosalind";
  // Against kNoControl, only the name answer differs.
  EXPECT_EQ(Ask(static_cast<const aiControlData&>(bundle)), expected);
}

TEST(PlayerObjects, KeepTheChannelNumberOnly) {
  BJPlayerObject player;
  OldBlackjackPlayer old;
  EXPECT_EQ(player.DiskChannel(), 0);
  EXPECT_EQ(old.DiskChannel(), 0);
  // ReadPlayerData keeps its first argument as the channel number. Neither the second argument nor
  // a negative number changes that.
  player.ReadPlayerData(7, rt::Variant(std::string("anything")));
  old.ReadPlayerData(-3, rt::Variant());
  EXPECT_EQ(player.DiskChannel(), 7);
  EXPECT_EQ(old.DiskChannel(), -3);
  // None of the save calls changes the stored channel number.
  player.SaveYourData();
  player.SaveYourSelf();
  old.SaveYourSelf();
  EXPECT_EQ(player.DiskChannel(), 7);
  player.DiskChannel(12);
  EXPECT_EQ(player.DiskChannel(), 12);
}

TEST(PlayerStatistics, RecordStartsZeroed) {
  PlayerStatistics stats;
  const PlayerStatisticsData data = stats.yourStatsData();
  EXPECT_EQ(data, PlayerStatisticsData{});
  // RunningCount accepts -50 and SplitHandResult accepts (23, 10), while (11, 1) raises 9.
  EXPECT_EQ(data.RunningCount(-50).Win, 0);
  EXPECT_EQ(data.SplitHandResult(23, 10), 0);
  EXPECT_EQ(ErrorOf([&] { data.SplitHandResult(11, 1); }), 9);
}

}  // namespace
}  // namespace ostrevin
