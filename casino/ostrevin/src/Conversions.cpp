/*
 * Converts each older record arrangement into its current record, with one overload per record:
 * the control record, the 44x shuffle descriptor, the older table setup and the 44x statistics.
 * Each overload stamps the target's OrvaneVersionID and then assigns field by field. A field of
 * the target that no line names keeps the value it had on entry, so a caller can pass a filled
 * record and have only what the older arrangement supplies overwritten. Most fields share a name
 * on both sides; the rest move into grouped sub-records of the current layout.
 */
#include "OlderRecords.h"

#include "ostrevin/Versions.h"

namespace ostrevin::detail {

namespace {
// Every converted record carries 440 whatever arrangement it came from, so a record converted out
// of a 430 file is stamped 440 as well, and OrvaneVersionID() on a converted statistics object
// reads back as Version4Point4.
constexpr int32_t kConvertedVersion = static_cast<int32_t>(VersionIDPossibilities::Version4Point4);
}  // namespace

// Fills r from the older control record. The flat casino, consecutive-break, dealer, player and
// rounds fields of the older record move into the matching groups of r.
void ConvertOlder(const OlderControlRecord& o, TableControlRecord& r) {
  r.OrvaneVersionID = kConvertedVersion;
  r.ActuallyCreated = o.ActuallyCreated;
  r.BlackJacksLeft = o.BlackJacksLeft;
  r.CallInCounterRequired = o.CallInCounterRequired;
  r.CardSeries = o.CardSeries;
  r.CardsHaveBeenDealt = o.CardsHaveBeenDealt;
  // The older record stores the casino fields side by side with a Casino prefix; here they gather
  // under r.Casino.
  r.Casino.ID = o.CasinoID;
  // All 50 characters, trailing blanks included; the older casino name is not carried.
  r.Casino.Description = TextOf(o.CasinoDescription);
  r.Casino.Font = o.CasinoFont;
  r.Casino.WasJustLoaded = o.CasinoWasJustLoaded;
  r.CheckFills = o.CheckFills;
  r.Consequtive.BreaksMax = o.ConsequtiveBreaksMax;
  r.Consequtive.Breaks = o.ConsequtiveBreaks;
  r.CorruptedShuffles = o.CorruptedShuffles;
  r.CutCard = o.CutCard;
  r.CutPlayer = o.CutPlayer;
  r.Dealer.Flag = o.DealerFlag;
  r.BreakRatio = o.BreakRatio;
  r.Dealer.Number = o.DealerNumber;
  r.Dealer.Switches = o.DealerSwitches;
  r.Dealt = o.Dealt;
  r.DeckColor = o.DeckColor;
  r.DeckSets = o.DeckSets;
  r.Discards = o.Discards;
  r.EarlyBlackjackPickup = o.EarlyBlackjackPickup;
  r.FirstBase = o.FirstBase;
  r.FirstToPlay = o.FirstToPlay;
  // The older record holds these two flags as numbers, and any nonzero value becomes true: 0 gives
  // false, while 1 and -1 both give true.
  r.ForcedShuffle = o.ForcedShuffle != 0;
  r.HandCount = o.HandCount;
  r.HighLowPickup = o.HighLowPickup;
  r.HitCardsDrawn = o.HitCardsDrawn;
  r.HoleCard = o.HoleCard;
  r.Initial2Cards = o.Initial2Cards;
  r.Initialized = o.Initialized != 0;
  r.InsuranceBets = o.InsuranceBets;
  r.LastCard = o.LastCard;
  r.LastHandBreaks = o.LastHandBreaks;
  r.NoShuffle = o.NoShuffle;
  r.OldBlackjackPays = o.OldBlackjackPays;
  r.PhysicalTableNumber = o.PhysicalTableNumber;
  r.Player.Arrivals = o.PlayerArrivals;
  r.Player.BJ = o.PlayerBJ;
  r.Player.Count = o.PlayerCount;
  r.Player.Departures = o.PlayerDepartures;
  // Copies 7 seats by 2 columns, 14 entries in all, with seats counted from 1 and columns from 0;
  // only these 14 entries of r.Player.Index are written.
  for (int32_t seat = 1; seat <= 7; ++seat)
    for (int32_t column = 0; column <= 1; ++column) r.Player.Index(seat, column) = o.PlayerIndex(seat, column);
  r.PlayersLeft = o.PlayersLeft;
  r.PreferentialShuffle = o.PreferentialShuffle;
  r.PreGameType = o.PreGameType;
  r.ShiftRounds = o.ShiftRounds;
  r.ShoeSize = o.ShoeSize;
  r.ShuffleCount = o.ShuffleCount;
  r.Shuffled = o.Shuffled;
  r.SpecialBets = o.SpecialBets;
  r.TableBets = o.TableBets;
  r.TableNumber = o.TableNumber;
  r.TableSeats = o.TableSeats;
  r.TableWipeOuts = o.TableWipeOuts;
  r.TenCount = o.TenCount;
  r.TensPush = o.TensPush;
  r.ThirdBase = o.ThirdBase;
  r.UPcard = o.UPcard;
  r.UseDualShoes = o.UseDualShoes;
  r.Vigorish = o.Vigorish;
  r.WaitingPlayers = o.WaitingPlayers;
  r.Rounds.AwaitingRecyling = o.RoundsAwaitingRecyling;
  r.Rounds.ToRecycle = o.RoundsToRecycle;
  r.Player.BankRotary = o.PlayerBankRotary;
  r.Player.BankSegments = o.PlayerBankSegments;
  // The older record keeps a single previous game type; it lands in slot 1 of the current list,
  // and any other slot keeps its value.
  r.PreviousGameType(1) = o.PreviousGameType;
}

// Fills r from the 44x shuffle descriptor. The shuffle settings gather under r.Shuffle (StripFlag
// becoming StripRequirements), the holecard switches under r.Switch, the wash settings under
// r.Wash, and the shoe start, end and operation under r.IncrementalShoe.
void ConvertOlder(const ShuffleDescriptorRecord44x& o, ShuffleDescriptorRecord& r) {
  r.OrvaneVersionID = kConvertedVersion;
  r.AllowDetailedShuffleDisplay = o.AllowDetailedShuffleDisplay;
  r.BoxOrder = o.BoxOrder;
  r.BurnTheCutoffCards = o.BurnTheCutoffCards;
  r.CardPickupOrder = o.CardPickupOrder;
  r.DealerCards = o.DealerCards;
  r.Shuffle.Instructions = o.Instructions;
  r.IsAShuffleMachine = o.IsAShuffleMachine;
  r.LastShuffleWasAt = o.LastShuffleWasAt;
  r.Plugs = o.Plugs;
  r.RandomEjectionShuffler = o.RandomEjectionShuffler;
  r.Retractable = o.Retractable;
  r.Rewash = o.Rewash;
  r.IncrementalShoe.EndPoint = o.ShoeEndPoint;
  r.Shuffle.Pick = o.ShufflePick;
  r.Shuffle.Reps = o.ShuffleReps;
  r.Shuffle.Reps2 = o.ShuffleReps2;
  r.IncrementalShoe.StartPoint = o.ShoeStartPoint;
  r.Shuffle.Type = o.ShuffleType;
  r.Shuffle.SloppyIntertwine = o.SloppyIntertwine;
  r.Shuffle.StripRequirements = o.StripFlag;
  r.Switch.HolecardMethod = o.SwitchHolecard;
  r.Switch.HolecardVisibly = o.SwitchHolecardVisibly;
  r.Shuffle.Tiers = o.Tiers;
  r.Shuffle.Variability = o.Variability;
  r.Wash.Count = o.WashCount;
  r.Wash.RifflesAfter = o.WashRifflesAfter;
  r.Wash.RifflesBefore = o.WashRifflesBefore;
  r.Wash.Depth = o.WashDepth;
  r.Wash.Type = o.WashType;
  r.WhoShouldCutTheCards = o.WhoShouldCutTheCards;
  r.IncrementalShoe.Operation = o.IncrementalShoeOperation;
  r.Shuffle.SwapQ1 = o.SwapQ1;
  r.Shuffle.SwapQ2 = o.SwapQ2;
}

// Fills r from the older table setup. The doubling rules go to r.Double and r.Hard, and the side
// bets and game variants go to r.SpecialtyGames, where for example OverUnderRule becomes
// OverUnderSideBet.
void ConvertOlder(const OlderTableSetupRecord& o, TableSpecificationsRecord& r) {
  r.OrvaneVersionID = kConvertedVersion;
  r.AllowInsurance = o.AllowInsurance;
  r.AutoWin = o.AutoWin;
  r.BlackjackPays = o.BlackjackPays;
  r.BurnAfter = o.BurnAfter;
  r.BurnCards = o.BurnCards;
  r.BurnCardNewDealer = o.BurnCardNewDealer;
  r.BustBox = o.BustBox;
  r.CheckHoleCard = o.CheckHoleCard;
  r.ClumpSwitchesInHole = o.ClumpSwitchesInHole;
  r.DealerHitsSoft17 = o.DealerHitsSoft17;
  r.DealerTakesPushes = o.DealerTakesPushes;
  r.DeckCount = o.DeckCount;
  r.DisallowSplits = o.DisallowSplits;
  r.Double.Three3Plus = o.Double3Plus;
  r.Double.Any2Cards = o.DoubleAny2Cards;
  r.SpecialtyGames.DoubleExposureGame = o.DoubleExposure;
  r.Double.Split = o.DoubleSplit;
  r.DrawSplitAces = o.DrawSplitAces;
  r.EarlyBJPickup = o.EarlyBJPickup;
  r.EarlySurrender = o.EarlySurrender;
  r.FaceDown = o.FaceDown;
  r.Hard.Double9Allowed = o.Hard9Double;
  r.Hard.Double10Allowed = o.Hard10Double;
  r.Hard.Double11Allowed = o.Hard11Double;
  r.HousePercentage = o.HousePercentage;
  r.LateSurrender = o.LateSurrender;
  r.MidShoeEntryCeiling = o.MidShoeEntryCeiling;
  r.SpecialtyGames.MultiActionBlackjack = o.MultiAction;
  r.NoHoleCard = o.NoHoleCard;
  r.NoMidShoeEntry = o.NoMidShoeEntry;
  r.SpecialtyGames.OverUnderSideBet = o.OverUnderRule;
  r.Penetration = o.Penetration;
  r.SpecialtyGames.PlayersChoiceGame = o.PlayersChoice;
  r.ResplitAces = o.ResplitAces;
  r.SpecialtyGames.RoyalMatchSideBet = o.RoyalMatch;
  r.SplitDifferentTens = o.SplitDifferentTens;
  r.SplitLimit = o.SplitLimit;
  r.SpecialtyGames.Spanish21Game = o.Spanish21;
  r.SpecialtyGames.SuperSevensSideBet = o.SuperSevens;
  r.TenSplits = o.TenSplits;
  r.Betting = o.Betting;
  r.PreviousBetting = o.PreviousBetting;
  r.ActualDeckCount = o.ActualDeckCount;
}

// Fills r from the 44x statistics: first the fields whose names match, then the counters regrouped
// below. Nothing here reads or checks a version in o; the overload is chosen only by the record
// type the caller read.
void ConvertOlder(const TableStats44x& o, TableStatisticsRecord& r) {
  r.OrvaneVersionID = kConvertedVersion;
  r.AceBreaks = o.AceBreaks;
  r.AceHands = o.AceHands;
  r.Average2Cards = o.Average2Cards;
  r.AvgHardTotal = o.AvgHardTotal;
  r.AvgPlayers = o.AvgPlayers;
  r.BlackJackCount = o.BlackJackCount;
  r.BreakDraws = o.BreakDraws;
  r.CurrentTableMoney = o.CurrentTableMoney;
  r.DealerBreaks = o.DealerBreaks;
  r.DealerCards = o.DealerCards;
  r.DealerTokes = o.DealerTokes;
  r.EffectiveCardCount = o.EffectiveCardCount;
  r.EndingTotal = o.EndingTotal;
  r.FaceUpRounds = o.FaceUpRounds;
  r.FirstBaseActual = o.FirstBaseActual;
  r.Follows = o.Follows;
  r.HandEvaluation = o.HandEvaluation;
  r.HandResult = o.HandResult;
  r.HandCards = o.HandCards;
  r.HandsOf = o.HandsOf;
  r.InitialTableMoney = o.InitialTableMoney;
  r.LastCardTrack = o.LastCardTrack;
  r.LastCardDrawn = o.LastCardDrawn;
  r.LastShoeBreaks = o.LastShoeBreaks;
  r.LastShoeRounds = o.LastShoeRounds;
  r.NonBreak = o.NonBreak;
  r.OverallTokes = o.OverallTokes;
  r.PairCount = o.PairCount;
  r.PlayerBreaks = o.PlayerBreaks;
  r.PlayerBreakAheads = o.PlayerBreakAheads;
  r.PushRounds = o.PushRounds;
  r.RunningCount = o.RunningCount;
  r.SafeDraws = o.SafeDraws;
  r.ShoeBreaks = o.ShoeBreaks;
  r.StiffHands = o.StiffHands;
  r.StiffHandsActual = o.StiffHandsActual;
  r.StrongHands = o.StrongHands;
  r.StrongHandsActual = o.StrongHandsActual;
  r.SuccessfulStandshorts = o.SuccessfulStandshorts;
  r.TensThat = o.TensThat;
  r.TokeCount = o.TokeCount;
  r.TokeWins = o.TokeWins;
  r.TrackPat = o.TrackPat;
  r.TrackStiff = o.TrackStiff;
  r.TrueCount = o.TrueCount;
  r.UnResolvedHands = o.UnResolvedHands;
  r.UpCard910s = o.UpCard910s;
  r.UpCardIsLow = o.UpCardIsLow;
  r.UpCardStats = o.UpCardStats;
  r.WinLose = o.WinLose;
  // Fields held under other names.
  r.Cards.Dealt = o.CardsDealt;
  r.Cards.perRound = o.CardsRound;
  r.Cards.Played = o.CardsPlayed;
  r.FirstBaseOpportunities = o.FirstBaseOps;
  r.Insurance.Calls = o.InsuranceCalls;
  r.Insurance.MoneyBet = o.InsuranceBet;
  r.Insurance.Offers = o.InsuranceOffers;
  r.Insurance.Paid = o.InsurancePaid;
  r.Insurance.PaidNet = o.InsurancePaidNet;
  r.Insurance.Takers = o.InsuranceTakers;
  r.OverUnder.Bets = o.OverUnderBets;
  r.OverUnder.Wins = o.OverUnderWins;
  // Rounds, RoundsShuffle and RoundsThisWash are three separate older counters; they become the
  // played, per-shuffle and per-wash members of r.Rounds.
  r.Rounds.Played = o.Rounds;
  r.Rounds.thisShuffle = o.RoundsShuffle;
  r.Rounds.thisWash = o.RoundsThisWash;
  r.Soft17.Breaks = o.Soft17Breaks;
  r.Soft17.Hands = o.Soft17Hands;
  r.Soft17.PatHands = o.Soft17PatHands;
  // SpecialBets, the older count of bets made, becomes SpecialBet.BetsMade, and SpecialWins
  // becomes SpecialBet.Wins.
  r.SpecialBet.Calls = o.SpecialBetCalls;
  r.SpecialBet.BetsMade = o.SpecialBets;
  r.SpecialBet.Takers = o.SpecialBetTakers;
  r.SpecialBet.Wins = o.SpecialWins;
  r.Table.Action = o.TableAction;
  r.Table.Drop = o.TableDrop;
  r.Table.Hands = o.TableHands;
  r.Table.Lose = o.TableLose;
  r.Table.LoseMoney = o.TableLoseMoney;
  r.Table.Pushes = o.TablePushes;
  r.Table.Win = o.TableWin;
  r.Table.WinMoney = o.TableWinMoney;
}

}  // namespace ostrevin::detail
