/*
 * Each view holds a reference to a library record and passes that record's fields to RT_FIELDS in
 * the order they lie in the file. The order of a list is therefore the byte layout, and moving a
 * name moves its bytes. A nested record gets a view of its own, kept as a member built from the
 * parent's reference. The parent's list names that member where the nested bytes begin, so its
 * fields are laid out inline at that point. Views own nothing, so the record must outlive its
 * view.
 */
#pragma once
// The data record's field list. The older descriptor's records belong to the casino
// library, which gives them no byte form: each is declared here as a view that lists the
// fields of one record in file order, so the declaration gives the codec, the size and the
// dump of the 758-byte record.
#include "ostrevin/EnvironmentRecords.h"
#include "rt/fields.h"

namespace draventh::detail {

// The last-card record, laid out inside TableControl between LastCard and LastHandBreaks.
struct LastCardDealtFields {
  ostrevin::LastCardDrawnEvents& r;
  RT_FIELDS(r.ThatWasDrawn, r.WasDrawnBy)
};

// Laid out inside TableControl between PreviousGameType and RoundsAwaitingRecyling.
struct RandomNumberFields {
  ostrevin::RandomNumberGenerationData& r;
  RT_FIELDS(r.LastValue, r.ActualValue, r.InitialValue, r.PseudoValue, r.PreviousValue)
};

// Laid out inside TableControl after Vigorish, ahead of the last few record numbers.
struct WaitingPlayersFields {
  ostrevin::WaitListLink& r;
  RT_FIELDS(r.Front, r.Back)
};

struct TableControlFields {
  // Declared before the nested view members because their initialisers read it. Members are built
  // in declaration order, so moving it below them would bind those views through a reference not
  // yet set.
  ostrevin::TableControl& r;
  LastCardDealtFields LastCardDealt{r.LastCardDealt};
  RandomNumberFields RandomNumber{r.RandomNumber};
  WaitingPlayersFields WaitingPlayers{r.WaitingPlayers};
  // Plain fields and the three nested views share one list, each nested view at the spot its
  // record occupies in the file.
  RT_FIELDS(r.ActuallyCreated, r.BlackJacksLeft, r.CallInCounterRequired, r.CardSeries, r.CardsHaveBeenDealt,
            r.CasinoID, r.CasinoDescription, r.CasinoFont, r.CasinoName, r.CasinoWasJustLoaded, r.CheckFills,
            r.ConsequtiveBreaksMax, r.ConsequtiveBreaks, r.CorruptedShuffles, r.CutCard, r.CutPlayer,
            r.DealerBreakRatio, r.DealerFlag, r.DealerNumber, r.DealerSwitches, r.Dealt, r.DeckColor, r.DeckSets,
            r.Discards, r.EarlyBlackjackPickup, r.FirstBase, r.FirstToPlay, r.ForcedShuffle, r.HandCount,
            r.HighLowPickup, r.HitCardsDrawn, r.HoleCard, r.Initial2Cards, r.Initialized, r.InsuranceBets,
            r.LastCard, LastCardDealt, r.LastHandBreaks, r.NoShuffle, r.OldBlackjackPays, r.OverallHandCount,
            r.PhysicalTableNumber, r.PlayerArrivals, r.PlayerBankRotary, r.PlayerBankSegments, r.PlayerBJ,
            r.PlayerCount, r.PlayerDepartures, r.PlayerIndex, r.PlayersLeft, r.PreferentialShuffle,
            r.PreGameType, r.PreviousGameType, RandomNumber, r.RoundsAwaitingRecyling, r.RoundsToRecycle,
            r.ShiftRounds, r.ShoeSize, r.ShuffleCount, r.Shuffled, r.SpecialBets, r.SurrenderRequests,
            r.TableBets, r.TableNumber, r.TableSeats, r.TableWipeOuts, r.TenCount, r.TensPush, r.ThirdBase,
            r.UPcard, r.UseDualShoes, r.Vigorish, WaitingPlayers, r.ShuffleMachineDBRecordNo,
            r.NextENV2RecordNo, r.LastMinute3, r.LastMinute4, r.LastMinute5)
};

struct ShuffleStuffFields {
  ostrevin::ShuffleStuff& r;
  // Retractable, Rewash and Instructions are passed as fields directly, with no view of their own.
  RT_FIELDS(r.AllowDetailedShuffleDisplay, r.BoxOrder, r.BurnTheCutoffCards, r.CardPickupOrder, r.DealerCards,
            r.IncrementalShoeOperation, r.Instructions, r.IsAShuffleMachine, r.LastShuffleWasAt, r.Plugs,
            r.RandomEjectionShuffler, r.Retractable, r.Rewash, r.RewashBoxOrder, r.RewashExistingDecks,
            r.ShoeEndPoint, r.ShufflePick, r.ShuffleReps, r.ShuffleReps2, r.ShoeStartPoint, r.ShuffleType,
            r.SloppyIntertwine, r.StripFlag, r.SwapQ1, r.SwapQ2, r.SwitchHolecard, r.SwitchHolecardVisibly,
            r.Tiers, r.Variability, r.WashCount, r.WashRifflesAfter, r.WashRifflesBefore, r.WashDepth,
            r.WashType, r.WhoShouldCutTheCards, r.PerfectIntertwine, r.IsAContinuousShuffler,
            r.ContinuousShufflerRounds, r.ContinuousShufflerRoundsMax, r.ShuffleInstructionPart1,
            r.ShuffleInstructionPart2, r.LastMinute4, r.LastMinute5)
};

// One layout serves both limit blocks of TableSpecs, so Betting and PreviousBetting have identical
// byte forms.
struct LimitBlockFields {
  ostrevin::TableLimitDescriptorBlock& r;
  RT_FIELDS(r.Limits, r.LimitsDescription, r.SinceRoundNumber)
};

struct TableSpecsFields {
  ostrevin::TableSpecs& r;
  LimitBlockFields Betting{r.Betting};
  LimitBlockFields PreviousBetting{r.PreviousBetting};
  // Betting sits after AutoWin and PreviousBetting after PlayersChoice, so the two blocks are not
  // side by side in the file.
  RT_FIELDS(r.ActualDeckCount, r.AllowInsurance, r.AutoWin, Betting, r.BlackjackPays, r.BurnAfter, r.BurnCards,
            r.BurnCardNewDealer, r.BustBox, r.CheckHoleCard, r.ClumpSwitchesInHole, r.DealerHitsSoft17,
            r.DealerTakesPushes, r.DeckCount, r.DisallowSplits, r.Double3Plus, r.DoubleAny2Cards,
            r.DoubleExposure, r.DoubleSplit, r.DrawSplitAces, r.EarlyBJPickup, r.EarlySurrender, r.FaceDown,
            r.HandTracking, r.Hard9Double, r.Hard10Double, r.Hard11Double, r.HousePercentage, r.LateSurrender,
            r.MidShoeEntryCeiling, r.MultiAction, r.NoHoleCard, r.NoMidShoeEntry, r.OverUnderRule,
            r.Penetration, r.PlayersChoice, PreviousBetting, r.ResplitAces, r.RoyalMatch,
            r.SplitDifferentTens, r.SplitLimit, r.Spanish21, r.SuperSevens, r.TenSplits, r.SuperFun21,
            r.PairSquare, r.LuckyLadies, r.BlackjackSwitch, r.LastMinute3, r.LastMinute4, r.LastMinute5)
};

// The whole data record.
struct CasinoEntryFields {
  ostrevin::CasinoDescriptorEntry& r;
  TableControlFields Control{r.Control};
  ShuffleStuffFields Shuffle{r.Shuffle};
  TableSpecsFields Game{r.Game};
  // The three parts are laid out in the order Control, Shuffle, Game, with CasinoType last.
  RT_FIELDS(Control, Shuffle, Game, r.CasinoType)
};

}  // namespace draventh::detail
