// The conversion between the older descriptor of a data record and the current one, as one
// table: each field the two share, given a value of its own in the entry, lands in its
// place in the descriptor and nowhere else, and back; the fields the descriptor does not
// carry stay zero one way and keep their values the other.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "draventh/CasinoRecords.h"
#include "draventh_test_support.h"
#include "testsupport.h"

namespace {

using draventh::aCasinoDescriptorRecord;
using E = ostrevin::CasinoDescriptorEntry;
using D = aCasinoDescriptorRecord;
using rt::testing::ErrorOf;

// A value for a field of any type: true for a boolean, else the number.
struct Val {
  // The number a row gives its field. Fields of every type accept it through the conversion below.
  int n;
  template <class T>
  operator T() const {
    if constexpr (std::is_same_v<T, bool>) return true;
    else return static_cast<T>(n);
  }
};

// One field of the entry: name labels failures, entry writes a value into an entry, and descriptor
// writes the same value into the descriptor's matching field.
struct Row {
  const char* name;
  // Called with the row's 1-based position, which ROWV rows ignore.
  void (*entry)(E&, int);
  void (*descriptor)(D&, int);  // nullptr: not carried
};

// #ef turns the entry path into the row's name, so a failure is labelled, for instance,
// Control.PlayerBJ(7).
#define ROW(ef, df) Row{#ef, [](E& e, int n) { e.ef = Val{n}; }, [](D& d, int n) { d.df = Val{n}; }}
// Writes a fixed value in both places, for values whose sign or width is what is being checked.
#define ROWV(ef, df, v) Row{#ef, [](E& e, int) { e.ef = Val{v}; }, [](D& d, int) { d.df = Val{v}; }}
// Writes the entry field only, and the descriptor is expected to stay equal to the all-zero base.
#define NOT_CARRIED(ef) Row{#ef, [](E& e, int n) { e.ef = Val{n}; }, nullptr}

// Entry paths on the left, and on the right the descriptor fields that carry them; many move into
// sub-blocks, as Control.DealerFlag into TableControl.Dealer.Flag. In the ROWV rows, -2 in
// CasinoType must read -2 in CasinoLocation, and 200 in a PlayerIndex byte must read 200, not -56.
// A few fields appear twice, once with their row number and once with a fixed value.
const Row kRows[] = {
    ROW(CasinoType, CasinoLocation),
    ROW(Control.ActuallyCreated, TableControl.ActuallyCreated),
    ROW(Control.BlackJacksLeft, TableControl.BlackJacksLeft),
    ROW(Control.CallInCounterRequired, TableControl.CallInCounterRequired),
    ROW(Control.CardSeries, TableControl.CardSeries),
    ROW(Control.CardsHaveBeenDealt, TableControl.CardsHaveBeenDealt),
    ROW(Control.CheckFills, TableControl.CheckFills),
    ROW(Control.CutCard, TableControl.CutCard),
    ROW(Control.CutPlayer, TableControl.CutPlayer),
    ROW(Control.Dealt, TableControl.Dealt),
    ROW(Control.DeckColor, TableControl.DeckColor),
    ROW(Control.DeckSets, TableControl.DeckSets),
    ROW(Control.Discards, TableControl.Discards),
    ROW(Control.EarlyBlackjackPickup, TableControl.EarlyBlackjackPickup),
    ROW(Control.FirstBase, TableControl.FirstBase),
    ROW(Control.FirstToPlay, TableControl.FirstToPlay),
    ROW(Control.ForcedShuffle, TableControl.ForcedShuffle),
    ROW(Control.HandCount, TableControl.HandCount),
    ROW(Control.HighLowPickup, TableControl.HighLowPickup),
    ROW(Control.HitCardsDrawn, TableControl.HitCardsDrawn),
    ROW(Control.HoleCard, TableControl.HoleCard),
    ROW(Control.Initial2Cards, TableControl.Initial2Cards),
    ROW(Control.Initialized, TableControl.Initialized),
    ROW(Control.InsuranceBets, TableControl.InsuranceBets),
    ROW(Control.LastCard, TableControl.LastCard),
    ROW(Control.LastHandBreaks, TableControl.LastHandBreaks),
    ROW(Control.NoShuffle, TableControl.NoShuffle),
    ROW(Control.OldBlackjackPays, TableControl.OldBlackjackPays),
    ROW(Control.PhysicalTableNumber, TableControl.PhysicalTableNumber),
    ROW(Control.PlayersLeft, TableControl.PlayersLeft),
    ROW(Control.PreferentialShuffle, TableControl.PreferentialShuffle),
    ROW(Control.PreGameType, TableControl.PreGameType),
    ROW(Control.ShiftRounds, TableControl.ShiftRounds),
    ROW(Control.ShoeSize, TableControl.ShoeSize),
    ROW(Control.ShuffleCount, TableControl.ShuffleCount),
    ROW(Control.Shuffled, TableControl.Shuffled),
    ROW(Control.SpecialBets, TableControl.SpecialBets),
    ROW(Control.SurrenderRequests, TableControl.SurrenderRequests),
    ROW(Control.TableBets, TableControl.TableBets),
    ROW(Control.TableNumber, TableControl.TableNumber),
    ROW(Control.TableSeats, TableControl.TableSeats),
    ROW(Control.TableWipeOuts, TableControl.TableWipeOuts),
    ROW(Control.TenCount, TableControl.TenCount),
    ROW(Control.TensPush, TableControl.TensPush),
    ROW(Control.ThirdBase, TableControl.ThirdBase),
    ROW(Control.UPcard, TableControl.UPcard),
    ROW(Control.UseDualShoes, TableControl.UseDualShoes),
    ROW(Control.LastMinute5, TableControl.LastMinute5),
    ROW(Control.WaitingPlayers.Back, TableControl.WaitingPlayers.Back),
    ROW(Control.CasinoID, TableControl.Casino.ID),
    ROW(Control.CasinoWasJustLoaded, TableControl.Casino.WasJustLoaded),
    ROW(Control.ConsequtiveBreaksMax, TableControl.Consequtive.BreaksMax),
    ROW(Control.DealerBreakRatio, TableControl.Dealer.BreakRatio),
    ROW(Control.DealerFlag, TableControl.Dealer.Flag),
    ROW(Control.DealerNumber, TableControl.Dealer.Number),
    ROW(Control.DealerSwitches, TableControl.Dealer.Switches),
    ROW(Control.PlayerArrivals, TableControl.Player.Arrivals),
    ROW(Control.PlayerBankRotary, TableControl.Player.BankRotary),
    ROW(Control.PlayerBankSegments, TableControl.Player.BankSegments),
    ROW(Control.PlayerCount, TableControl.Player.Count),
    ROW(Control.PlayerDepartures, TableControl.Player.Departures),
    ROW(Control.RoundsAwaitingRecyling, TableControl.Rounds.AwaitingRecyling),
    ROW(Control.RoundsToRecycle, TableControl.Rounds.ToRecycle),
    ROW(Shuffle.AllowDetailedShuffleDisplay, ShuffleDescriptor.AllowDetailedShuffleDisplay),
    ROW(Shuffle.BurnTheCutoffCards, ShuffleDescriptor.BurnTheCutoffCards),
    ROW(Shuffle.CardPickupOrder, ShuffleDescriptor.CardPickupOrder),
    ROW(Shuffle.DealerCards, ShuffleDescriptor.DealerCards),
    ROW(Shuffle.IsAShuffleMachine, ShuffleDescriptor.IsAShuffleMachine),
    ROW(Shuffle.LastShuffleWasAt, ShuffleDescriptor.LastShuffleWasAt),
    ROW(Shuffle.Plugs, ShuffleDescriptor.Plugs),
    ROW(Shuffle.RandomEjectionShuffler, ShuffleDescriptor.RandomEjectionShuffler),
    ROW(Shuffle.LastMinute4, ShuffleDescriptor.LastMinute4),
    ROW(Shuffle.LastMinute5, ShuffleDescriptor.LastMinute5),
    ROW(Shuffle.Retractable.Penetration, ShuffleDescriptor.Retractable.Penetration),
    ROW(Shuffle.Retractable.Shuffles, ShuffleDescriptor.Retractable.Shuffles),
    ROW(Shuffle.Retractable.PenetrationDivisor, ShuffleDescriptor.Retractable.PenetrationDivisor),
    ROW(Shuffle.Retractable.PenetrationDifference, ShuffleDescriptor.Retractable.PenetrationDifference),
    ROW(Shuffle.Retractable.ActualPenetration, ShuffleDescriptor.Retractable.ActualPenetration),
    ROW(Shuffle.Rewash.Rounds, ShuffleDescriptor.Rewash.Rounds),
    ROW(Shuffle.Rewash.Shoes, ShuffleDescriptor.Rewash.Shoes),
    ROW(Shuffle.Rewash.Hours, ShuffleDescriptor.Rewash.Hours),
    ROW(Shuffle.Rewash.Count, ShuffleDescriptor.Rewash.Count),
    ROW(Shuffle.BoxOrder, ShuffleDescriptor.BoxOrder),
    ROW(Shuffle.ShoeEndPoint, ShuffleDescriptor.IncrementalShoe.EndPoint),
    ROW(Shuffle.ShoeStartPoint, ShuffleDescriptor.IncrementalShoe.StartPoint),
    ROW(Shuffle.ShufflePick, ShuffleDescriptor.Shuffle.Pick),
    ROW(Shuffle.ShuffleReps, ShuffleDescriptor.Shuffle.Reps),
    ROW(Shuffle.ShuffleReps2, ShuffleDescriptor.Shuffle.Reps2),
    ROW(Shuffle.ShuffleType, ShuffleDescriptor.Shuffle.Type),
    ROW(Shuffle.SloppyIntertwine, ShuffleDescriptor.Shuffle.SloppyIntertwine),
    ROW(Shuffle.Tiers, ShuffleDescriptor.Shuffle.Tiers),
    ROW(Shuffle.Variability, ShuffleDescriptor.Shuffle.Variability),
    ROW(Shuffle.StripFlag, ShuffleDescriptor.Shuffle.StripRequirements),
    ROW(Shuffle.SwitchHolecard, ShuffleDescriptor.Switch.HolecardMethod),
    ROW(Shuffle.SwitchHolecardVisibly, ShuffleDescriptor.Switch.HolecardVisibly),
    ROW(Shuffle.WashCount, ShuffleDescriptor.Wash.Count),
    ROW(Shuffle.WashRifflesAfter, ShuffleDescriptor.Wash.RifflesAfter),
    ROW(Shuffle.WashRifflesBefore, ShuffleDescriptor.Wash.RifflesBefore),
    ROW(Shuffle.WashDepth, ShuffleDescriptor.Wash.Depth),
    ROW(Shuffle.WashType, ShuffleDescriptor.Wash.Type),
    ROW(Game.AllowInsurance, TableSpecifications.AllowInsurance),
    ROW(Game.AutoWin, TableSpecifications.AutoWin),
    ROW(Game.BlackjackPays, TableSpecifications.BlackjackPays),
    ROW(Game.BurnAfter, TableSpecifications.BurnAfter),
    ROW(Game.BurnCards, TableSpecifications.BurnCards),
    ROW(Game.BurnCardNewDealer, TableSpecifications.BurnCardNewDealer),
    ROW(Game.BustBox, TableSpecifications.BustBox),
    ROW(Game.CheckHoleCard, TableSpecifications.CheckHoleCard),
    ROW(Game.DealerHitsSoft17, TableSpecifications.DealerHitsSoft17),
    ROW(Game.DealerTakesPushes, TableSpecifications.DealerTakesPushes),
    ROW(Game.DeckCount, TableSpecifications.DeckCount),
    ROW(Game.DrawSplitAces, TableSpecifications.DrawSplitAces),
    ROW(Game.EarlyBJPickup, TableSpecifications.EarlyBJPickup),
    ROW(Game.EarlySurrender, TableSpecifications.EarlySurrender),
    ROW(Game.FaceDown, TableSpecifications.FaceDown),
    ROW(Game.HousePercentage, TableSpecifications.HousePercentage),
    ROW(Game.LateSurrender, TableSpecifications.LateSurrender),
    ROW(Game.MidShoeEntryCeiling, TableSpecifications.MidShoeEntryCeiling),
    ROW(Game.NoHoleCard, TableSpecifications.NoHoleCard),
    ROW(Game.NoMidShoeEntry, TableSpecifications.NoMidShoeEntry),
    ROW(Game.Penetration, TableSpecifications.Penetration),
    ROW(Game.ResplitAces, TableSpecifications.ResplitAces),
    ROW(Game.SplitDifferentTens, TableSpecifications.SplitDifferentTens),
    ROW(Game.SplitLimit, TableSpecifications.SplitLimit),
    ROW(Game.TenSplits, TableSpecifications.TenSplits),
    ROW(Game.LastMinute3, TableSpecifications.LastMinute3),
    ROW(Game.LastMinute4, TableSpecifications.LastMinute4),
    ROW(Game.LastMinute5, TableSpecifications.LastMinute5),
    ROW(Game.ClumpSwitchesInHole.Happened, TableSpecifications.ClumpSwitchesInHole.Happened),
    ROW(Game.ClumpSwitchesInHole.Undetermined, TableSpecifications.ClumpSwitchesInHole.Undetermined),
    ROW(Game.Betting.Limits.Minimum, TableSpecifications.Betting.Limits.Minimum),
    ROW(Game.Betting.Limits.Maximum, TableSpecifications.Betting.Limits.Maximum),
    ROW(Game.Betting.SinceRoundNumber, TableSpecifications.Betting.SinceRoundNumber),
    ROW(Game.PreviousBetting.Limits.Minimum, TableSpecifications.PreviousBetting.Limits.Minimum),
    ROW(Game.PreviousBetting.Limits.Maximum, TableSpecifications.PreviousBetting.Limits.Maximum),
    ROW(Game.PreviousBetting.SinceRoundNumber, TableSpecifications.PreviousBetting.SinceRoundNumber),
    ROW(Game.Double3Plus, TableSpecifications.Double.Three3Plus),
    ROW(Game.DoubleAny2Cards, TableSpecifications.Double.Any2Cards),
    ROW(Game.DoubleSplit, TableSpecifications.Double.Split),
    ROW(Game.Hard9Double, TableSpecifications.Hard.Double9Allowed),
    ROW(Game.Hard10Double, TableSpecifications.Hard.Double10Allowed),
    ROW(Game.Hard11Double, TableSpecifications.Hard.Double11Allowed),
    ROW(Game.DoubleExposure, TableSpecifications.SpecialtyGames.DoubleExposureGame),
    ROW(Game.MultiAction, TableSpecifications.SpecialtyGames.MultiActionBlackjack),
    ROW(Game.OverUnderRule, TableSpecifications.SpecialtyGames.OverUnderSideBet),
    ROW(Game.PlayersChoice, TableSpecifications.SpecialtyGames.PlayersChoiceGame),
    ROW(Game.RoyalMatch, TableSpecifications.SpecialtyGames.RoyalMatchSideBet),
    ROW(Game.Spanish21, TableSpecifications.SpecialtyGames.Spanish21Game),
    ROW(Game.SuperSevens, TableSpecifications.SpecialtyGames.SuperSevensSideBet),
    // Arrays, element for element; the byte arrays of names byte by byte.
    ROW(Control.Vigorish(-1).LowValue, TableControl.Vigorish(-1).LowValue),
    ROW(Control.Vigorish(0).HighValue, TableControl.Vigorish(0).HighValue),
    ROW(Control.Vigorish(1).VigorishAmount, TableControl.Vigorish(1).VigorishAmount),
    ROW(Control.CasinoFont(1).fontName(1), TableControl.Casino.Font(1).fontName(1)),
    ROW(Control.CasinoFont(3).fontName(30), TableControl.Casino.Font(3).fontName(30)),
    ROW(Control.CasinoFont(2).PointSize, TableControl.Casino.Font(2).PointSize),
    ROW(Control.CasinoName(1), TableControl.Casino.CasinoName(1)),
    ROW(Control.CasinoName(25), TableControl.Casino.CasinoName(25)),
    ROW(Control.ConsequtiveBreaks(11), TableControl.Consequtive.Breaks(11)),
    ROW(Control.PlayerBJ(7), TableControl.Player.BJ(7)),
    ROW(Control.PlayerIndex(1, 0), TableControl.Player.Index(1, 0)),
    ROW(Control.PlayerIndex(4, 1), TableControl.Player.Index(4, 1)),
    ROW(Shuffle.Instructions(0).Riffles, ShuffleDescriptor.Shuffle.Instructions(0).Riffles),
    ROW(Shuffle.Instructions(3).WeShouldStrip, ShuffleDescriptor.Shuffle.Instructions(3).WeShouldStrip),
    ROW(Game.DisallowSplits(1), TableSpecifications.DisallowSplits(1)),
    ROW(Game.DisallowSplits(10), TableSpecifications.DisallowSplits(10)),
    // Widened with their sign, or without it for the bytes of PlayerIndex.
    ROWV(CasinoType, CasinoLocation, -2),
    ROWV(Shuffle.BoxOrder, ShuffleDescriptor.BoxOrder, -1),
    ROWV(Shuffle.StripFlag, ShuffleDescriptor.Shuffle.StripRequirements, -3),
    ROWV(Shuffle.SwitchHolecard, ShuffleDescriptor.Switch.HolecardMethod, -4),
    ROWV(Shuffle.WashDepth, ShuffleDescriptor.Wash.Depth, -5),
    ROWV(Shuffle.WashType, ShuffleDescriptor.Wash.Type, -6),
    ROWV(Control.PlayerIndex(7, 1), TableControl.Player.Index(7, 1), 200),
    // Not carried.
    NOT_CARRIED(Control.CasinoDescription(1)),
    NOT_CARRIED(Control.CorruptedShuffles),
    NOT_CARRIED(Control.LastCardDealt.ThatWasDrawn),
    NOT_CARRIED(Control.LastCardDealt.WasDrawnBy),
    NOT_CARRIED(Control.OverallHandCount),
    NOT_CARRIED(Control.PreviousGameType),
    NOT_CARRIED(Control.RandomNumber.PseudoValue),
    NOT_CARRIED(Control.WaitingPlayers.Front),
    NOT_CARRIED(Control.ShuffleMachineDBRecordNo),
    NOT_CARRIED(Control.NextENV2RecordNo),
    NOT_CARRIED(Control.LastMinute3),
    NOT_CARRIED(Control.LastMinute4),
    NOT_CARRIED(Shuffle.IncrementalShoeOperation),
    NOT_CARRIED(Shuffle.RewashBoxOrder),
    NOT_CARRIED(Shuffle.RewashExistingDecks),
    NOT_CARRIED(Shuffle.SwapQ1),
    NOT_CARRIED(Shuffle.SwapQ2),
    NOT_CARRIED(Shuffle.WhoShouldCutTheCards),
    NOT_CARRIED(Shuffle.PerfectIntertwine),
    NOT_CARRIED(Shuffle.IsAContinuousShuffler),
    NOT_CARRIED(Shuffle.ContinuousShufflerRounds),
    NOT_CARRIED(Shuffle.ContinuousShufflerRoundsMax),
    NOT_CARRIED(Shuffle.ShuffleInstructionPart1),
    NOT_CARRIED(Shuffle.ShuffleInstructionPart2),
    NOT_CARRIED(Game.ActualDeckCount),
    NOT_CARRIED(Game.HandTracking),
    NOT_CARRIED(Game.SuperFun21),
    NOT_CARRIED(Game.PairSquare),
    NOT_CARRIED(Game.LuckyLadies),
    NOT_CARRIED(Game.BlackjackSwitch),
};

// Entries are compared through their encoded bytes, so a stray write to any field, carried or not,
// shows up.
std::vector<uint8_t> Bytes(const E& e) { return draventh::EncodeCasinoEntry(e); }

TEST(CasinoConversion, BeforeAnyReadTheDescriptorIsAllZero) {
  // The zero entry must convert to a zero descriptor, apart from the two limit descriptions.
  const D d = draventh::ToCasinoDescriptorRecord(E{});
  D zero{};
  // The ten description bytes stand in the strings as they are: ten zero bytes.
  zero.TableSpecifications.Betting.LimitsDescription = std::string(10, '\0');
  zero.TableSpecifications.PreviousBetting.LimitsDescription = std::string(10, '\0');
  EXPECT_EQ(d, zero);
}

TEST(CasinoConversion, EachSharedFieldLandsInItsPlaceAndBack) {
  // The descriptor of the zero entry, which every expected value starts from.
  const D base = draventh::ToCasinoDescriptorRecord(E{});
  int n = 0;
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.name);
    // Row numbers start at 1, so each value differs from zero and, apart from booleans and ROWV
    // rows, from the other rows.
    ++n;
    E e{};
    row.entry(e, n);
    D expected = base;
    if (row.descriptor) row.descriptor(expected, n);
    // Whole-descriptor equality, so the field must land in its place and change nothing else.
    EXPECT_EQ(draventh::ToCasinoDescriptorRecord(e), expected);
    // Rows not carried have nothing to bring back, since their descriptor is only the base.
    if (!row.descriptor) continue;
    // Back: the descriptor's field into a zero entry sets that field only.
    E back{};
    // Filling a zero entry must rebuild exactly the one field the row set, checked over every byte
    // of the record.
    draventh::FillCasinoEntry(expected, back);
    EXPECT_EQ(Bytes(back), Bytes(e));
  }
}

TEST(CasinoConversion, LimitDescriptionsAreTheirTenBytes) {
  E e{};
  const std::string text = "5-500 Min!";
  // The entry's array is indexed from 1, so byte i takes text[i - 1]. The text is exactly ten
  // characters.
  for (int i = 1; i <= 10; ++i) e.Game.Betting.LimitsDescription(i) = static_cast<uint8_t>(text[i - 1]);
  e.Game.PreviousBetting.LimitsDescription(1) = 'X';
  D d = draventh::ToCasinoDescriptorRecord(e);
  // Ten characters fill the string exactly, while the single 'X' comes back followed by nine zero
  // bytes.
  EXPECT_EQ(d.TableSpecifications.Betting.LimitsDescription, text);
  EXPECT_EQ(d.TableSpecifications.PreviousBetting.LimitsDescription, std::string("X") + std::string(9, '\0'));
  // A shorter text goes back with zero bytes behind it, a longer one cut at ten.
  d.TableSpecifications.Betting.LimitsDescription = "10-1000";
  d.TableSpecifications.PreviousBetting.LimitsDescription = "2-200 and more";
  // back starts as the entry, so the padding must overwrite old text: byte 8 held the 'i' of
  // "5-500 Min!" and must now be 0.
  E back = e;
  draventh::FillCasinoEntry(d, back);
  // Byte 7 is the last character of "10-1000".
  EXPECT_EQ(back.Game.Betting.LimitsDescription(7), '0');
  EXPECT_EQ(back.Game.Betting.LimitsDescription(8), 0);
  EXPECT_EQ(back.Game.PreviousBetting.LimitsDescription(9), 'd');  // "2-200 and "
}

TEST(CasinoConversion, FieldsNotCarriedKeepTheEntrysValues) {
  const E distinct = draventh_test::DistinctEntry();
  E e = distinct;
  // The descriptor of the entry itself gives the entry back unchanged, the fields it does
  // not carry included.
  draventh::FillCasinoEntry(draventh::ToCasinoDescriptorRecord(distinct), e);
  // Compared as bytes, so every field must be unchanged, not only the shared ones.
  EXPECT_EQ(Bytes(e), Bytes(distinct));
  // A zero descriptor clears what it carries and nothing else.
  draventh::FillCasinoEntry(draventh::ToCasinoDescriptorRecord(E{}), e);
  // The fields not carried keep the distinct values, while WaitingPlayers.Back and DeckCount,
  // which are carried, go to zero.
  EXPECT_EQ(e.Control.OverallHandCount, distinct.Control.OverallHandCount);
  EXPECT_EQ(e.Control.WaitingPlayers.Front, distinct.Control.WaitingPlayers.Front);
  EXPECT_EQ(e.Shuffle.SwapQ2, distinct.Shuffle.SwapQ2);
  EXPECT_EQ(e.Game.LuckyLadies, distinct.Game.LuckyLadies);
  EXPECT_EQ(e.Control.WaitingPlayers.Back, 0);
  EXPECT_EQ(e.Game.DeckCount, 0);
}

TEST(CasinoConversion, AValueTooWideForTheEntryRaises6AndChangesNothing) {
  const E distinct = draventh_test::DistinctEntry();
  struct Case {
    const char* name;
    void (*set)(D&);
  } cases[] = {
      {"CasinoLocation", [](D& d) { d.CasinoLocation = 40000; }},
      {"BoxOrder", [](D& d) { d.ShuffleDescriptor.BoxOrder = -40000; }},
      {"Wash Type", [](D& d) { d.ShuffleDescriptor.Wash.Type = 1 << 20; }},
      {"Player Index", [](D& d) { d.TableControl.Player.Index(3, 0) = 256; }},
      {"Player Index below 0", [](D& d) { d.TableControl.Player.Index(3, 1) = -1; }},
  };
  // Each descriptor is zero apart from one value outside its entry field's range. PlayerIndex is a
  // byte, so 256 and -1 fall outside 0 to 255.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starting from the zero-entry descriptor leaves the case's field as the only value out of
    // range.
    D d = draventh::ToCasinoDescriptorRecord(E{});
    c.set(d);
    E e = distinct;
    // Runtime error 6 must be raised.
    EXPECT_EQ(ErrorOf([&] { draventh::FillCasinoEntry(d, e); }), 6);
    // The entry must come out unchanged, untouched even by the zeros of the other carried fields,
    // so nothing may be written before the bad value is found.
    EXPECT_EQ(Bytes(e), Bytes(distinct));
  }
}

TEST(CasinoConversion, TheSummaryTakesNameDescriptionDecksAndRecordNumber) {
  E e = draventh_test::NamedEntry("Seven Oaks", 6);
  e.Control.CasinoDescription(1) = 'D';
  // 5 is the record number handed in, and the summary takes it as given.
  const draventh::CasinoDescriptorSummaryBlock s = draventh::SummaryOf(e, 5);
  EXPECT_EQ(s.CasinoName, draventh_test::Name25("Seven Oaks"));
  // The summary takes the description although the descriptor does not carry it: 'D', then the 49
  // remaining bytes as zeros.
  EXPECT_EQ(s.CasinoDescription, std::string("D") + std::string(49, '\0'));
  // A count of 6 maps to the named six-deck value.
  EXPECT_EQ(s.NumberOfDecks, draventh::DecksInGamePossibilities::aSixDeckGame);
  EXPECT_EQ(s.RecordNumber, 5);
  // Locale and shuffle code do not come from the entry and stay empty and zero.
  EXPECT_EQ(s.CasinoLocale, "");
  EXPECT_EQ(s.ShuffleCode, 0);
  // A deck count that is none of the named values is passed on as it is.
  EXPECT_EQ(static_cast<int32_t>(draventh::SummaryOf(draventh_test::NamedEntry("", 9), 1).NumberOfDecks), 9);
}

}  // namespace
