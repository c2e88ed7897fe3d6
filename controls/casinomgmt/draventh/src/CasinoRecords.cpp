/*
 * Converts a casino descriptor entry between three other forms: fixed-length byte records, an
 * aCasinoDescriptorRecord descriptor, and a summary block. Encoding, decoding and dumping all go
 * through a field view over an entry. The descriptor conversions share one list of field pairs,
 * MapFields, which Pair<true> runs entry-to-descriptor and Pair<false> runs the other way. Each
 * value passes through Fit, which raises an overflow when a narrowing value does not fit. Decode
 * and Fill each build their result in a local entry and assign it to the caller's entry only at
 * the end.
 */
#include "draventh/CasinoRecords.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <type_traits>

#include "entryfields.h"
#include "rt/error.h"

namespace draventh {

// Ties each record layout to its fixed byte length, so a layout change that alters the size stops
// the build.
static_assert(rt::RecordSize<CasinoIndexRecord> == kCasinoIndexRecordLength);
static_assert(rt::RecordSize<detail::CasinoEntryFields> == kCasinoDataRecordLength);

std::vector<uint8_t> EncodeCasinoEntry(const ostrevin::CasinoDescriptorEntry& entry) {
  // The field view is built over a local copy, so the caller's entry is only read.
  ostrevin::CasinoDescriptorEntry copy = entry;
  return rt::Encode(detail::CasinoEntryFields{copy});
}

void DecodeCasinoEntry(std::span<const uint8_t> bytes, ostrevin::CasinoDescriptorEntry& entry) {
  // Read into a fresh entry, so a short input leaves the target whole.
  ostrevin::CasinoDescriptorEntry read{};
  detail::CasinoEntryFields view{read};
  rt::RecordReader reader(bytes);
  rt::ReadFields(reader, view);
  // The caller's entry is replaced only after every field has been read.
  entry = std::move(read);
}

std::string DumpCasinoEntry(const ostrevin::CasinoDescriptorEntry& entry) {
  ostrevin::CasinoDescriptorEntry copy = entry;
  return rt::Dump(detail::CasinoEntryFields{copy});
}

namespace {

// A value from a field of one type into a field of another: widening always fits; a
// narrowing that does not fit raises 6.
template <class To, class From>
To Fit(From v) {
  // Floating-point, bool and same-type targets are converted directly with no range check.
  if constexpr (std::is_floating_point_v<To> || std::is_same_v<To, bool> || std::is_same_v<To, From>) {
    return static_cast<To>(v);
  } else {
    using Wide = std::conditional_t<std::is_signed_v<From>, int64_t, uint64_t>;
    const Wide w = static_cast<Wide>(v);
    // The signed/unsigned-safe comparisons catch cases a plain compare would miss. An int32 of -1
    // bound for a uint16 is below 0 and raises. An int32 of 70000 bound for an int16 is above
    // 32767 and also raises.
    if (std::cmp_less(w, std::numeric_limits<To>::min()) || std::cmp_greater(w, std::numeric_limits<To>::max()))
      rt::Raise(rt::err::Overflow);
    return static_cast<To>(w);
  }
}

// Each pair of fields is written once, entry field first; the direction decides which
// one is set. Entry-to-descriptor reads a const entry, descriptor-to-entry a const
// descriptor.
template <bool ToDescriptor>
struct Pair {
  // The target type is the other side's type with const and reference removed. Widening, such as
  // int16 into int32, always passes, while the reverse is range-checked by Fit.
  template <class E, class D>
  void operator()(E& e, D& d) const {
    if constexpr (ToDescriptor) d = Fit<std::remove_cvref_t<D>>(e);
    else e = Fit<std::remove_cvref_t<E>>(d);
  }
  // Arrays of the same shape, element by element in storage order.
  template <class EA, class DA>
  void Each(EA& e, DA& d) const {
    // Each element goes through operator(), so every element is range-checked on its own. The
    // static_assert rejects arrays of different lengths at compile time.
    auto& ed = e.Data();
    auto& dd = d.Data();
    static_assert(std::tuple_size_v<std::remove_cvref_t<decltype(ed)>> ==
                  std::tuple_size_v<std::remove_cvref_t<decltype(dd)>>);
    for (size_t i = 0; i < ed.size(); ++i) (*this)(ed[i], dd[i]);
  }
  // Ten bytes of limit description and the descriptor's text: the bytes as they stand,
  // one character each; a shorter text leaves zero bytes behind it.
  template <class EA, class S>
  void Text(EA& e, S& d) const {
    // Toward the descriptor, the string always takes the full array length, trailing zero bytes
    // included. Toward the entry, the array is zeroed first and a text longer than the array is
    // cut to the array's size.
    if constexpr (ToDescriptor) {
      d.assign(reinterpret_cast<const char*>(e.Data().data()), e.Data().size());
    } else {
      auto& bytes = e.Data();
      std::fill(bytes.begin(), bytes.end(), uint8_t{0});
      std::memcpy(bytes.data(), d.data(), std::min(d.size(), bytes.size()));
    }
  }
};

// One body serves both directions: the side being read may be const and the other side is written.
// A raise from Fit stops the mapping partway, with earlier pairs already written.
template <class P, class Entry, class Descriptor>
void MapFields(const P& m, Entry& e, Descriptor& d) {
  auto& ec = e.Control;
  auto& tc = d.TableControl;
  // The entry's casino type maps to the descriptor's location field.
  m(e.CasinoType, d.CasinoLocation);

  // The table control part, fields of the same name.
  m(ec.ActuallyCreated, tc.ActuallyCreated);
  m(ec.BlackJacksLeft, tc.BlackJacksLeft);
  m(ec.CallInCounterRequired, tc.CallInCounterRequired);
  m(ec.CardSeries, tc.CardSeries);
  m(ec.CardsHaveBeenDealt, tc.CardsHaveBeenDealt);
  m(ec.CheckFills, tc.CheckFills);
  m(ec.CutCard, tc.CutCard);
  m(ec.CutPlayer, tc.CutPlayer);
  m(ec.Dealt, tc.Dealt);
  m(ec.DeckColor, tc.DeckColor);
  m(ec.DeckSets, tc.DeckSets);
  m(ec.Discards, tc.Discards);
  m(ec.EarlyBlackjackPickup, tc.EarlyBlackjackPickup);
  m(ec.FirstBase, tc.FirstBase);
  m(ec.FirstToPlay, tc.FirstToPlay);
  m(ec.ForcedShuffle, tc.ForcedShuffle);
  m(ec.HandCount, tc.HandCount);
  m(ec.HighLowPickup, tc.HighLowPickup);
  m(ec.HitCardsDrawn, tc.HitCardsDrawn);
  m(ec.HoleCard, tc.HoleCard);
  m(ec.Initial2Cards, tc.Initial2Cards);
  m(ec.Initialized, tc.Initialized);
  m(ec.InsuranceBets, tc.InsuranceBets);
  m(ec.LastCard, tc.LastCard);
  m(ec.LastHandBreaks, tc.LastHandBreaks);
  m(ec.NoShuffle, tc.NoShuffle);
  m(ec.OldBlackjackPays, tc.OldBlackjackPays);
  m(ec.PhysicalTableNumber, tc.PhysicalTableNumber);
  m(ec.PlayersLeft, tc.PlayersLeft);
  m(ec.PreferentialShuffle, tc.PreferentialShuffle);
  m(ec.PreGameType, tc.PreGameType);
  m(ec.ShiftRounds, tc.ShiftRounds);
  m(ec.ShoeSize, tc.ShoeSize);
  m(ec.ShuffleCount, tc.ShuffleCount);
  m(ec.Shuffled, tc.Shuffled);
  m(ec.SpecialBets, tc.SpecialBets);
  m(ec.SurrenderRequests, tc.SurrenderRequests);
  m(ec.TableBets, tc.TableBets);
  m(ec.TableNumber, tc.TableNumber);
  m(ec.TableSeats, tc.TableSeats);
  m(ec.TableWipeOuts, tc.TableWipeOuts);
  m(ec.TenCount, tc.TenCount);
  m(ec.TensPush, tc.TensPush);
  m(ec.ThirdBase, tc.ThirdBase);
  m(ec.UPcard, tc.UPcard);
  m(ec.UseDualShoes, tc.UseDualShoes);
  m(ec.LastMinute5, tc.LastMinute5);
  // Three vigorish levels, indexed -1, 0 and 1.
  for (int i = -1; i <= 1; ++i) {
    m(ec.Vigorish(i).LowValue, tc.Vigorish(i).LowValue);
    m(ec.Vigorish(i).HighValue, tc.Vigorish(i).HighValue);
    m(ec.Vigorish(i).VigorishAmount, tc.Vigorish(i).VigorishAmount);
  }
  m(ec.WaitingPlayers.Back, tc.WaitingPlayers.Back);

  // The table control part, fields in new places.
  m(ec.CasinoID, tc.Casino.ID);
  // Three casino fonts, indexed 1 to 3.
  for (int i = 1; i <= 3; ++i) {
    m.Each(ec.CasinoFont(i).fontName, tc.Casino.Font(i).fontName);
    m(ec.CasinoFont(i).PointSize, tc.Casino.Font(i).PointSize);
  }
  m.Each(ec.CasinoName, tc.Casino.CasinoName);
  m(ec.CasinoWasJustLoaded, tc.Casino.WasJustLoaded);
  m.Each(ec.ConsequtiveBreaks, tc.Consequtive.Breaks);
  m(ec.ConsequtiveBreaksMax, tc.Consequtive.BreaksMax);
  m(ec.DealerBreakRatio, tc.Dealer.BreakRatio);
  m(ec.DealerFlag, tc.Dealer.Flag);
  m(ec.DealerNumber, tc.Dealer.Number);
  m(ec.DealerSwitches, tc.Dealer.Switches);
  m(ec.PlayerArrivals, tc.Player.Arrivals);
  m(ec.PlayerBankRotary, tc.Player.BankRotary);
  m(ec.PlayerBankSegments, tc.Player.BankSegments);
  m.Each(ec.PlayerBJ, tc.Player.BJ);
  m(ec.PlayerCount, tc.Player.Count);
  m(ec.PlayerDepartures, tc.Player.Departures);
  m.Each(ec.PlayerIndex, tc.Player.Index);
  m(ec.RoundsAwaitingRecyling, tc.Rounds.AwaitingRecyling);
  m(ec.RoundsToRecycle, tc.Rounds.ToRecycle);

  // The shuffle part.
  auto& es = e.Shuffle;
  auto& sd = d.ShuffleDescriptor;
  m(es.AllowDetailedShuffleDisplay, sd.AllowDetailedShuffleDisplay);
  m(es.BurnTheCutoffCards, sd.BurnTheCutoffCards);
  m(es.CardPickupOrder, sd.CardPickupOrder);
  m(es.DealerCards, sd.DealerCards);
  m(es.IsAShuffleMachine, sd.IsAShuffleMachine);
  m(es.LastShuffleWasAt, sd.LastShuffleWasAt);
  m(es.Plugs, sd.Plugs);
  m(es.RandomEjectionShuffler, sd.RandomEjectionShuffler);
  m(es.LastMinute4, sd.LastMinute4);
  m(es.LastMinute5, sd.LastMinute5);
  m(es.Retractable.Penetration, sd.Retractable.Penetration);
  m(es.Retractable.Shuffles, sd.Retractable.Shuffles);
  m(es.Retractable.PenetrationDivisor, sd.Retractable.PenetrationDivisor);
  m(es.Retractable.PenetrationDifference, sd.Retractable.PenetrationDifference);
  m(es.Retractable.ActualPenetration, sd.Retractable.ActualPenetration);
  m(es.Rewash.Rounds, sd.Rewash.Rounds);
  m(es.Rewash.Shoes, sd.Rewash.Shoes);
  m(es.Rewash.Hours, sd.Rewash.Hours);
  m(es.Rewash.Count, sd.Rewash.Count);
  m(es.BoxOrder, sd.BoxOrder);
  m(es.ShoeEndPoint, sd.IncrementalShoe.EndPoint);
  m(es.ShoeStartPoint, sd.IncrementalShoe.StartPoint);
  m(es.ShufflePick, sd.Shuffle.Pick);
  m(es.ShuffleReps, sd.Shuffle.Reps);
  m(es.ShuffleReps2, sd.Shuffle.Reps2);
  m(es.ShuffleType, sd.Shuffle.Type);
  m(es.SloppyIntertwine, sd.Shuffle.SloppyIntertwine);
  m(es.Tiers, sd.Shuffle.Tiers);
  m(es.Variability, sd.Shuffle.Variability);
  m(es.StripFlag, sd.Shuffle.StripRequirements);
  // Four riffle instructions, indexed 0 to 3.
  for (int i = 0; i <= 3; ++i) {
    m(es.Instructions(i).Riffles, sd.Shuffle.Instructions(i).Riffles);
    m(es.Instructions(i).WeShouldStrip, sd.Shuffle.Instructions(i).WeShouldStrip);
  }
  m(es.SwitchHolecard, sd.Switch.HolecardMethod);
  m(es.SwitchHolecardVisibly, sd.Switch.HolecardVisibly);
  m(es.WashCount, sd.Wash.Count);
  m(es.WashRifflesAfter, sd.Wash.RifflesAfter);
  m(es.WashRifflesBefore, sd.Wash.RifflesBefore);
  m(es.WashDepth, sd.Wash.Depth);
  m(es.WashType, sd.Wash.Type);

  // The table rules part.
  auto& eg = e.Game;
  auto& ts = d.TableSpecifications;
  m(eg.AllowInsurance, ts.AllowInsurance);
  m(eg.AutoWin, ts.AutoWin);
  m(eg.BlackjackPays, ts.BlackjackPays);
  m(eg.BurnAfter, ts.BurnAfter);
  m(eg.BurnCards, ts.BurnCards);
  m(eg.BurnCardNewDealer, ts.BurnCardNewDealer);
  m(eg.BustBox, ts.BustBox);
  m(eg.CheckHoleCard, ts.CheckHoleCard);
  m(eg.DealerHitsSoft17, ts.DealerHitsSoft17);
  m(eg.DealerTakesPushes, ts.DealerTakesPushes);
  m(eg.DeckCount, ts.DeckCount);
  m.Each(eg.DisallowSplits, ts.DisallowSplits);
  m(eg.DrawSplitAces, ts.DrawSplitAces);
  m(eg.EarlyBJPickup, ts.EarlyBJPickup);
  m(eg.EarlySurrender, ts.EarlySurrender);
  m(eg.FaceDown, ts.FaceDown);
  m(eg.HousePercentage, ts.HousePercentage);
  m(eg.LateSurrender, ts.LateSurrender);
  m(eg.MidShoeEntryCeiling, ts.MidShoeEntryCeiling);
  m(eg.NoHoleCard, ts.NoHoleCard);
  m(eg.NoMidShoeEntry, ts.NoMidShoeEntry);
  m(eg.Penetration, ts.Penetration);
  m(eg.ResplitAces, ts.ResplitAces);
  m(eg.SplitDifferentTens, ts.SplitDifferentTens);
  m(eg.SplitLimit, ts.SplitLimit);
  m(eg.TenSplits, ts.TenSplits);
  m(eg.LastMinute3, ts.LastMinute3);
  m(eg.LastMinute4, ts.LastMinute4);
  m(eg.LastMinute5, ts.LastMinute5);
  m(eg.ClumpSwitchesInHole.Happened, ts.ClumpSwitchesInHole.Happened);
  m(eg.ClumpSwitchesInHole.Undetermined, ts.ClumpSwitchesInHole.Undetermined);
  m(eg.Betting.Limits.Minimum, ts.Betting.Limits.Minimum);
  m(eg.Betting.Limits.Maximum, ts.Betting.Limits.Maximum);
  m(eg.Betting.SinceRoundNumber, ts.Betting.SinceRoundNumber);
  m.Text(eg.Betting.LimitsDescription, ts.Betting.LimitsDescription);
  m(eg.PreviousBetting.Limits.Minimum, ts.PreviousBetting.Limits.Minimum);
  m(eg.PreviousBetting.Limits.Maximum, ts.PreviousBetting.Limits.Maximum);
  m(eg.PreviousBetting.SinceRoundNumber, ts.PreviousBetting.SinceRoundNumber);
  m.Text(eg.PreviousBetting.LimitsDescription, ts.PreviousBetting.LimitsDescription);
  m(eg.Double3Plus, ts.Double.Three3Plus);
  m(eg.DoubleAny2Cards, ts.Double.Any2Cards);
  m(eg.DoubleSplit, ts.Double.Split);
  m(eg.Hard9Double, ts.Hard.Double9Allowed);
  m(eg.Hard10Double, ts.Hard.Double10Allowed);
  m(eg.Hard11Double, ts.Hard.Double11Allowed);
  m(eg.DoubleExposure, ts.SpecialtyGames.DoubleExposureGame);
  m(eg.MultiAction, ts.SpecialtyGames.MultiActionBlackjack);
  m(eg.OverUnderRule, ts.SpecialtyGames.OverUnderSideBet);
  m(eg.PlayersChoice, ts.SpecialtyGames.PlayersChoiceGame);
  m(eg.RoyalMatch, ts.SpecialtyGames.RoyalMatchSideBet);
  m(eg.Spanish21, ts.SpecialtyGames.Spanish21Game);
  m(eg.SuperSevens, ts.SpecialtyGames.SuperSevensSideBet);
}

}  // namespace

aCasinoDescriptorRecord ToCasinoDescriptorRecord(const ostrevin::CasinoDescriptorEntry& entry) {
  // Value-initialised, so any descriptor field that MapFields does not list stays zero or default.
  aCasinoDescriptorRecord d{};
  MapFields(Pair<true>{}, entry, d);
  return d;
}

void FillCasinoEntry(const aCasinoDescriptorRecord& descriptor, ostrevin::CasinoDescriptorEntry& entry) {
  // Starts from the existing entry, so entry fields that MapFields does not list keep their old
  // values.
  ostrevin::CasinoDescriptorEntry filled = entry;
  MapFields(Pair<false>{}, filled, descriptor);
  entry = std::move(filled);
}

// Builds a summary for one entry. Description and name are copied as their whole byte arrays,
// trailing zeros included. The deck count is cast to the deck enum with no range check, and the
// record number is taken as the caller gives it.
CasinoDescriptorSummaryBlock SummaryOf(const ostrevin::CasinoDescriptorEntry& entry, int32_t recordNumber) {
  CasinoDescriptorSummaryBlock s;
  const auto& description = entry.Control.CasinoDescription.Data();
  s.CasinoDescription.assign(reinterpret_cast<const char*>(description.data()), description.size());
  const auto& name = entry.Control.CasinoName.Data();
  s.CasinoName.assign(reinterpret_cast<const char*>(name.data()), name.size());
  s.NumberOfDecks = static_cast<DecksInGamePossibilities>(entry.Game.DeckCount);
  s.RecordNumber = recordNumber;
  return s;
}

}  // namespace draventh
