#pragma once
// The numbered shuffles and the riffle, written once over the two item kinds: card objects
// in bunches of cards (picks: the library's aPickOfCards2) and card index numbers in index
// lists (picks: index lists). A kind says how its collections count, take, append, insert
// and hand over; the procedures make the same draws for both.
#include <cstdint>
#include <memory>

#include "harrowel/IntegerData.h"
#include "library.h"
#include "rt/arith.h"
#include "rt/error.h"
#include "sandrevel/SomeCardIndexes.h"
#include "ulvarine/aBunchOfCards.h"
#include "yaskarel/Vocabulary.h"
#include "yaskarel/aPickOfCards2.h"

namespace yaskarel::detail {

struct CardKind {
  using List = ulvarine::aBunchOfCards;
  using Ptr = std::shared_ptr<List>;
  using Pick = aPickOfCards2;

  static Ptr New() { return ulvarine::NewBunchOfCards(); }
  static int16_t Count(const List& l) { return l.NumberOfCards(); }
  // The item at p of `from` goes to the bottom of `to`.
  static void MoveToBottom(List& from, int16_t p, List& to) {
    to.HereIsACard(from.Item(p));
    from.Remove(p);
  }
  // The item at p of `from` goes before position q of `to` (into an empty `to` whatever q).
  static void MoveBefore(List& from, int16_t p, List& to, int16_t q) {
    to.InsertCardAt(from.Item(p), q);
    from.Remove(p);
  }
  static Ptr TakeTop(List& l, int16_t n) { return l.TakeCardsOffTheTop(n); }
  static void MoveAll(List& to, const Ptr& from) { to.AppendThisBunchOfCardsToOurCards(from); }
  static Ptr GiveAll(List& l) { return l.GiveMeYourBunchOfCards(); }
  static Ptr TopHalf(const Ptr& l) { return Goodies().GiveMeHalfOfYourCards(l); }

  static std::shared_ptr<Pick> NewPick() { return std::make_shared<Pick>(); }
  static void Feed(Pick& pick, const Ptr& cards) { pick.HereAreSomeCards(cards); }
  static int16_t Count(const Pick& pick) { return pick.NumberOfCards(); }
  // What NextDropOfCards of n hands over (n from 1 to the pick's count), without making a
  // collection for every drop: the bottom n cards, top-most first, onto the bottom of `onto`.
  static void Drop(Pick& pick, int16_t n, List& onto) {
    std::shared_ptr<ulvarine::playCard> drop[8];
    if (n > 8) {
      onto.AppendThisBunchOfCardsToOurCards(pick.NextDropOfCards(n));
      return;
    }
    for (int16_t i = n; i >= 1; --i) drop[i - 1] = pick.RiffleOffTheBottomCard();
    for (int16_t i = 0; i < n; ++i) onto.HereIsACard(drop[i]);
  }
};

struct IndexKind {
  using List = sandrevel::SomeCardIndexes;
  using Ptr = std::shared_ptr<List>;
  using Pick = List;

  static Ptr New() { return std::make_shared<List>(); }
  static int16_t Count(const List& l) { return l.NumberOfCardIndexes(); }
  static void MoveToBottom(List& from, int16_t p, List& to) {
    to.HereIsACardIndex(from.Item(p));
    from.Remove(p);
  }
  // The index is placed as a 16-bit number: one that does not fit raises 6 and stays.
  static void MoveBefore(List& from, int16_t p, List& to, int16_t q) {
    to.InsertCardIndexAt(rt::CheckInt16(static_cast<int32_t>(from.Item(p))), q);
    from.Remove(p);
  }
  static Ptr TakeTop(List& l, int16_t n) { return l.TakeCardsOffTheTop(n); }
  static void MoveAll(List& to, const Ptr& from) { to.HereAreSomeCardIndexes(from); }
  static Ptr GiveAll(List& l) { return l.GiveMeYourBunchOfCardIndexes(); }
  static Ptr TopHalf(const Ptr& l) {
    List& list = rt::Need(l);
    return list.TakeCardsOffTheTop(static_cast<int16_t>(list.NumberOfCardIndexes() / 2));
  }

  static std::shared_ptr<Pick> NewPick() { return New(); }
  static void Feed(Pick& pick, const Ptr& indexes) { pick.HereAreSomeCardIndexes(indexes); }
  // The bottom n indexes, top-most first, onto the bottom of `onto`; more than the pick
  // holds raises 9 before any moves.
  static void Drop(Pick& pick, int16_t n, List& onto) {
    const int16_t count = pick.NumberOfCardIndexes();
    if (n > count) rt::Raise(rt::err::SubscriptOutOfRange);
    for (int16_t p = static_cast<int16_t>(count - n + 1); p <= count; ++p) onto.HereIsACardIndex(pick.Item(p));
    for (int16_t p = count; p > count - n; --p) pick.Remove(p);
  }
};

template <class K>
struct Procedures {
  using List = typename K::List;
  using Ptr = typename K::Ptr;
  using Pick = typename K::Pick;

  static int16_t Draw(int16_t low, int16_t high) { return Random().RandomBetween(low, high); }

  // ---------------------------------------------------------------- riffles
  static Ptr RiffleThesePicks(Pick& left, Pick& right) {
    Ptr result = K::New();
    int16_t side = Draw(-1, 1);
    while (K::Count(left) >= 1 || K::Count(right) >= 1) {
      const int16_t d = NextHalfDeckDrop();  // one read each round, whichever side
      Pick* pick = side == -1 ? &left : side == 1 ? &right : nullptr;
      if (pick) {
        const int16_t n = Math().LesserOfTheTwo(d, K::Count(*pick));
        if (n != 0) K::Drop(*pick, n, *result);
      }
      side = side == -1 ? int16_t{1} : int16_t{-1};
    }
    return result;
  }

  static Ptr RiffleSthru(const Ptr& leftStack, const Ptr& rightStack, PickSizePossibilities size) {
    List& left = rt::Need(leftStack);
    List& right = rt::Need(rightStack);
    Ptr result = K::New();
    auto leftPick = K::NewPick();
    auto rightPick = K::NewPick();
    // A pick size varied by at most two that stays below 1 never takes a card: the loop
    // below would not end.
    const auto nominal = static_cast<int32_t>(size);
    if (K::Count(left) >= 1 && K::Count(right) >= 1 && nominal >= INT16_MIN && nominal + 2 < 1)
      rt::Raise(rt::err::InvalidCall);
    while (K::Count(left) >= 1 && K::Count(right) >= 1) {
      int16_t n = Picks().WangleAPickSizeNumber(size).ToInteger();
      K::Feed(*leftPick, K::TakeTop(left, n));
      n = Picks().WangleAPickSizeNumber(size).ToInteger();
      K::Feed(*rightPick, K::TakeTop(right, n));
      K::MoveAll(*result, RiffleThesePicks(*leftPick, *rightPick));
    }
    if (K::Count(left) >= 1) K::MoveAll(*result, leftStack);
    if (K::Count(right) >= 1) K::MoveAll(*result, rightStack);
    return result;
  }

  // Riffles `cards` 25 times: its top half with the rest, the top half as the left stack.
  static void Riffle25Times(const Ptr& cards) {
    for (int i = 0; i < 25; ++i) {
      Ptr top = K::TopHalf(cards);
      Ptr rest = K::GiveAll(*cards);
      K::MoveAll(*cards, RiffleSthru(top, rest, PickSizePossibilities::HalfDeckPick));
    }
  }

  // ---------------------------------------------------------------- numbered shuffles
  static Ptr Shuffle1(const Ptr& in) {
    List& source = rt::Need(in);
    Ptr result = K::New();
    while (K::Count(source) > 0) K::MoveToBottom(source, Draw(1, K::Count(source)), *result);
    return result;
  }

  // `times` items of `from`, each drawn, inserted before a drawn position of `to`.
  static void InsertAtRandom(List& from, List& to, int16_t times) {
    for (int16_t i = 0; i < times; ++i) {
      const int16_t p = Draw(1, K::Count(from));
      const int16_t q = Draw(1, Math().GreaterOfTheTwo(K::Count(to), int16_t{1}));
      K::MoveBefore(from, p, to, q);
    }
  }

  static Ptr Shuffle2(const Ptr& in) {
    List& source = rt::Need(in);
    Ptr result = K::New();
    InsertAtRandom(source, *result, K::Count(source));
    return result;
  }

  static Ptr Shuffle3(const Ptr& in) {
    List& source = rt::Need(in);
    Ptr work = K::New();
    Ptr result = K::New();
    InsertAtRandom(source, *work, K::Count(source));
    InsertAtRandom(*work, *result, static_cast<int16_t>(K::Count(*work) / 2));
    while (K::Count(*work) > 0) K::MoveToBottom(*work, Draw(1, K::Count(*work)), *result);
    return result;
  }

  // Top, then bottom, alternately.
  static void TopAndBottom(List& from, List& to) {
    while (K::Count(from) > 0) {
      K::MoveToBottom(from, 1, to);
      if (K::Count(from) > 0) K::MoveToBottom(from, K::Count(from), to);
    }
  }

  static Ptr Shuffle4(const Ptr& in) {
    List& source = rt::Need(in);
    Ptr work = K::New();
    Ptr result = K::New();
    TopAndBottom(source, *work);
    TopAndBottom(*work, *result);
    return result;
  }

  // Draws from windows of 27 positions, zone after zone, down what is left.
  static void ZoneDraws(List& from, List& to) {
    harrowel::IntegerData zone;
    zone.Value(1);
    while (K::Count(from) > 0) {
      const int16_t count = K::Count(from);
      const int16_t zones = rt::CInt(count / 26.0);
      const int16_t low = Math().GreaterOfTheTwo(rt::Sub16(rt::Mul16(zone.Value(), 26), 26), int16_t{1});
      const int16_t high = Math().LesserOfTheTwo(rt::Add16(low, 26), count);
      K::MoveToBottom(from, Draw(low, high), to);
      zone.IncrementToBottomLimit(zones, 1);
    }
  }

  static Ptr Shuffle5(const Ptr& in) {
    List& source = rt::Need(in);
    Ptr work = K::New();
    Ptr result = K::New();
    ZoneDraws(source, *work);
    ZoneDraws(*work, *result);
    return result;
  }

  static Ptr Shuffle7(const Ptr& in, bool halfDeckIncrements) {
    List& source = rt::Need(in);
    Ptr result = K::New();
    Ptr work = K::New();
    const int16_t rounds = rt::CInt(K::Count(source) / 52.0 * 2);
    for (int16_t k = 1; k <= rounds; ++k) {
      if (k > 1 && halfDeckIncrements) {
        K::MoveAll(*work, K::TakeTop(*result, 26));
        K::MoveAll(*work, K::TakeTop(source, 26));
      } else {
        K::MoveAll(*work, K::TakeTop(source, 52));
      }
      Riffle25Times(work);
      K::MoveAll(*result, work);
    }
    return result;
  }

  static Ptr Shuffle8(const Ptr& in) {
    rt::Need(in);
    Riffle25Times(in);
    Ptr result = K::New();
    K::MoveAll(*result, in);
    return result;
  }
};

}  // namespace yaskarel::detail
