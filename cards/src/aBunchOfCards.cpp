#include "ulvarine/aBunchOfCards.h"
#include "library.h"

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

#include "harrowel/IntegerData.h"
#include "rt/arith.h"
#include "rt/error.h"
#include "rt/random.h"
#include "ulvarine/BunchOfCardsHolder.h"
#include "ulvarine/CardPersistence.h"

namespace ulvarine {

namespace {

// A load keeps at most eight decks.
constexpr int16_t kMostCardsLoaded = 416;


// n / 2 rounded to the nearest whole number, an exact half going to the even neighbour.
int16_t RoundedHalf(int16_t n) {
  harrowel::IntegerData half;
  half.Value(rt::CInt(n / 2.0));
  return half.Value();
}

// A card's record with every nested codec inlined (left to itself the compiler calls the
// receipt block's codec once a card).
[[gnu::flatten]] uint8_t* EncodeCard(uint8_t* p, const CardData& card) { return rt::EncodeTo(p, card); }

}  // namespace

CardEnumeration CardsOf(const iCardStack& stack) {
  if (auto list = stack.CardList()) return list->Items();
  CardEnumeration cards;
  const int16_t n = stack.NumberOfCards();
  cards.reserve(static_cast<size_t>(std::max<int16_t>(n, 0)));
  for (int16_t i = 1; i <= n; ++i) cards.push_back(stack.Item(i));
  return cards;
}

BunchOfCards::BunchOfCards() : list_(std::make_shared<CardCollection>()) {}

BunchOfCards::BunchOfCards(std::shared_ptr<CardCollection> list) : list_(std::move(list)) {
  rt::Need(list_);
}

int16_t BunchOfCards::NumberOfCards() const { return rt::CheckInt16(list_->Count()); }

std::shared_ptr<playCard> BunchOfCards::Item(int16_t CardIndex) const {
  if (list_->Empty()) return nullptr;
  return list_->Item(CardIndex);
}

void BunchOfCards::Remove(int32_t CardToRemove) {
  if (CardToRemove < 1) return;
  list_->Remove(CardToRemove);
}

void BunchOfCards::HereIsACard(const std::shared_ptr<playCard>& ThisCard) { list_->Add(ThisCard); }

void BunchOfCards::AppendThisBunchOfCardsToOurCards(const std::shared_ptr<iCardStack>& ThisBunch) {
  iCardStack& giver = rt::Need(ThisBunch);
  int16_t m = giver.NumberOfCards();
  if (m <= 0) return;
  if (auto from = giver.CardList()) {
    // The cards move from the other list into this one, not through a copy.
    if (m == from->Count())
      list_->AppendAll(*from);
    else
      list_->AppendRange(from->TakeRange(1, m));
    return;
  }
  for (int16_t i = 0; i < m; ++i) list_->Add(SnatchTheTopCard(ThisBunch));
}

std::shared_ptr<aBunchOfCards> BunchOfCards::AssumeTheseCards() { return std::make_shared<BunchOfCards>(list_); }

void BunchOfCards::AssumeTheseCards(const std::shared_ptr<aBunchOfCards>& TheseCards) {
  aBunchOfCards& other = rt::Need(TheseCards);
  auto list = other.CardList();
  if (!list) list = rt::Need(other.AssumeTheseCards()).CardList();
  if (!list) rt::Raise(rt::err::TypeMismatch);
  list_ = std::move(list);
}

int16_t BunchOfCards::CardSelection(int16_t WhichCard) const {
  // A card reads as its place in the shoe: the number a shoe file's card array is
  // indexed by.
  return rt::Need(list_->Item(WhichCard)).CardInShoe();
}

std::shared_ptr<aBunchOfCards> BunchOfCards::CollectSomeCards(int16_t CardsToCollect) {
  for (int16_t i = 1; i <= CardsToCollect; ++i) {
    auto card = std::make_shared<playCard>();
    card->CardInDeck(i);
    list_->Add(std::move(card));
    if (i == INT16_MAX) break;
  }
  return AssumeTheseCards();
}

void BunchOfCards::RotateTopToBottom(int32_t moves) {
  if (moves <= 0) return;
  auto& items = list_->Items();
  if (items.empty()) rt::Raise(rt::err::SubscriptOutOfRange);
  std::rotate(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(moves % items.size()), items.end());
}

void BunchOfCards::CutTheCards(int16_t AtThisPoint) {
  int16_t n = NumberOfCards();
  int16_t half = RoundedHalf(n);
  // A cut above the half moves n - p + 1 cards, not p: callers rely on that count.
  // Compared, not subtracted: p - half would overflow for the lowest points.
  if (AtThisPoint <= half)
    RotateTopToBottom(AtThisPoint);
  else
    RotateTopToBottom(int32_t{n} - AtThisPoint + 1);
}

void BunchOfCards::GiveMeAnArrayOfCards(rt::Array<int16_t>& ReturnCardArray) {
  int32_t counter = 0;
  for (const auto& card : list_->Items()) {
    ++counter;
    ReturnCardArray(0, counter) = rt::Need(card).CardInShoe();
  }
  list_ = std::make_shared<CardCollection>();
}

std::shared_ptr<aBunchOfCards> BunchOfCards::GiveMeYourBunchOfCards() {
  auto out = std::make_shared<BunchOfCards>();
  out->list_->AppendRange(list_->TakeAll());
  list_ = std::make_shared<CardCollection>();
  return out;
}

std::shared_ptr<CardCollection> BunchOfCards::GiveMeYourCardCollection() {
  auto list = std::move(list_);
  list_ = std::make_shared<CardCollection>();
  return list;
}

void BunchOfCards::HereAreSomeCards(const std::shared_ptr<iCardStack>& TheseCards) {
  AppendThisBunchOfCardsToOurCards(TheseCards);
}

void BunchOfCards::HereIsACardCollection(const std::shared_ptr<CardCollection>& ThisCardCollection) {
  rt::Need(ThisCardCollection);
  list_ = ThisCardCollection;
}

void BunchOfCards::InsertCardAt(const std::shared_ptr<playCard>& InsertCard, int16_t InsertPoint) {
  if (list_->Empty())
    list_->Add(InsertCard);
  else
    list_->AddBefore(InsertCard, InsertPoint);
}

template <class ReadCard>
void BunchOfCards::LoadCards(ReadCard read, int64_t recordLength) {
  harrowel::IntegerData kept;
  std::vector<uint8_t> block;
  // The records are fetched a block at a time, as many as could still be kept, and the
  // file is left right after the last record used, as if each card had read its own. A
  // record cut short by the end of the file is not a card: the load ends at the last whole
  // record.
  for (;;) {
    const int64_t whole = SharedCardFileRemaining() / recordLength;
    if (whole <= 0) return;
    const int64_t count = std::min<int64_t>(whole, kMostCardsLoaded - kept.Value());
    const int64_t start = SharedCardFilePosition();
    block.resize(static_cast<size_t>(count * recordLength));
    SharedCardFileGet(block);
    for (int64_t i = 0; i < count; ++i) {
      auto card = std::make_shared<playCard>();
      read(std::span<const uint8_t>(block).subspan(static_cast<size_t>(i * recordLength),
                                                   static_cast<size_t>(recordLength)),
           *card);
      if (card->RawValue() > 0) {
        list_->Add(std::move(card));
        kept.Increment();
        if (kept.Value() >= kMostCardsLoaded) {
          SharedCardFileSeek(start + (i + 1) * recordLength);
          return;
        }
      }
    }
  }
}

void BunchOfCards::LoadYourSelf() {
  LoadCards([](std::span<const uint8_t> record, playCard& card) { card.Data(rt::Decode<CardData>(record)); },
            kCardDataLength);
}

void BunchOfCards::LoadYourOlderSelf() {
  LoadCards(
      [](std::span<const uint8_t> record, playCard& card) {
        card.Data(FromCardData2003(rt::Decode<CardData2003>(record), card.Data()));
      },
      kCardData2003Length);
}

void BunchOfCards::MoveCard(int16_t FromSlot, int16_t ToSlot) {
  if (FromSlot == ToSlot) return;
  const int32_t n = list_->Count();
  // The card lands in front of the card that stood at ToSlot: the place it is inserted
  // before, in the list without it.
  const int32_t target = FromSlot < ToSlot ? int32_t{ToSlot} - 1 : int32_t{ToSlot};
  // Both places are checked before anything moves, so a bad slot loses no card.
  if (FromSlot < 1 || FromSlot > n || target < 1 || target > n - 1) rt::Raise(rt::err::SubscriptOutOfRange);
  auto& items = list_->Items();
  auto at = [&](int32_t pos) { return items.begin() + (pos - 1); };
  if (FromSlot < ToSlot)
    std::rotate(at(FromSlot), at(FromSlot + 1), at(target + 1));
  else
    std::rotate(at(target), at(FromSlot), at(FromSlot + 1));
}

CardEnumeration BunchOfCards::NewEnum() const { return list_->Items(); }

void BunchOfCards::PlugTheseCardsAt(const std::shared_ptr<iCardStack>& TheseCards, int16_t AtThisPlace) {
  CardEnumeration cards = CardsOf(rt::Need(TheseCards));
  if (cards.empty()) return;
  if (AtThisPlace < 1 || AtThisPlace > list_->Count()) rt::Raise(rt::err::SubscriptOutOfRange);
  list_->InsertRange(AtThisPlace + 1, std::move(cards));
}

void BunchOfCards::RandomlyOrderYourCards() {
  // No card, no draw: the source is made on its first real use.
  if (!list_->Empty()) RandomlyOrderWith(Random());
}

void BunchOfCards::RandomlyOrderWith(rt::RandomNumberSource& source) {
  const int16_t n = NumberOfCards();
  if (n <= 0) return;
  rt::RandomDraws random(source);
  // Each draw moves the card at r to the top. The moves are made on the cards' 16-bit
  // places, which shift cheaply, and the cards are put in the resulting order once.
  std::vector<int16_t> order(static_cast<size_t>(n));
  for (int16_t i = 0; i < n; ++i) order[static_cast<size_t>(i)] = i;
  auto reorder = [&] {
    auto& items = list_->Items();
    CardEnumeration cards;
    cards.reserve(items.size());
    for (int16_t from : order) cards.push_back(std::move(items[static_cast<size_t>(from)]));
    items.swap(cards);
  };
  for (int16_t i = 0; i < n; ++i) {
    int16_t r;
    do {
      r = random.RandomBetween(1, n);
    } while (r == 0);
    if (r < 0 || r > n) {
      // The cards moved so far stay moved.
      reorder();
      rt::Raise(rt::err::SubscriptOutOfRange);
    }
    std::rotate(order.begin(), order.begin() + (r - 1), order.begin() + r);
  }
  reorder();
}

void BunchOfCards::RandomlyOrderYourCardsUsingThisSeed(int16_t) { RandomlyOrderYourCards(); }

bool BunchOfCards::AppendRecords(std::vector<uint8_t>& out) const {
  const auto& items = list_->Items();
  const size_t start = out.size();
  out.resize(start + items.size() * kCardDataLength);
  uint8_t* p = out.data() + start;
  for (const auto& card : items) {
    if (!card) [[unlikely]] {
      out.resize(static_cast<size_t>(p - out.data()));
      return false;
    }
    p = EncodeCard(p, card->Data());
  }
  return true;
}

void BunchOfCards::SaveYourSelf() {
  // Each card's record, from the top, in one transfer; a missing card stops the save after
  // the cards before it, as saving card by card does.
  std::vector<uint8_t>& buffer = detail::State().saveBuffer;
  buffer.clear();
  const bool whole = AppendRecords(buffer);
  if (!buffer.empty()) SharedCardFilePut(buffer);
  if (!whole) rt::Raise(rt::err::ObjectNotSet);
}

void BunchOfCards::ShuffleCardsPerfectly() {
  const int16_t n = NumberOfCards();
  const int32_t half = RoundedHalf(n);
  const auto& items = list_->Items();
  CardEnumeration riffled;
  riffled.reserve(items.size());
  // The top half and the rest alternate card by card from the top; when the count is odd
  // the longer half's last card goes to the bottom.
  for (int32_t c = 0; c < half; ++c) {
    riffled.push_back(items[c]);
    if (half + c < n) riffled.push_back(items[half + c]);
  }
  for (int32_t i = 2 * half; i < n; ++i) riffled.push_back(items[i]);
  list_ = std::make_shared<CardCollection>();
  list_->AppendRange(std::move(riffled));
}

std::shared_ptr<playCard> BunchOfCards::SnatchTheTopCard(const std::shared_ptr<iCardStack>& CardStack) {
  if (!CardStack) return list_->TakeFirst();
  auto card = CardStack->Item(1);
  CardStack->Remove(1);
  return card;
}

void BunchOfCards::SortYourself(SortOrderPossibilities SortOrderRequested) {
  if (SortOrderRequested != SortOrderPossibilities::SortYourCardsAscendingly &&
      SortOrderRequested != SortOrderPossibilities::SortYourCardsDescendingly)
    return;
  if (list_->Empty()) return;
  const CardEnumeration& cards = list_->Items();
  const size_t n = cards.size();
  // The exchange sort decides the order of equal cards, so it stays; it runs on the raw
  // values and the cards' places, and the cards move once at the end. Every card takes
  // part in a comparison once there are two: a missing one raises 91 before anything moves.
  std::vector<int16_t> key(n);
  std::vector<uint32_t> from(n);
  for (size_t i = 0; i < n; ++i) {
    if (n > 1) key[i] = rt::Need(cards[i]).RawValue();
    from[i] = static_cast<uint32_t>(i);
  }
  const bool lowestOnTop = SortOrderRequested == SortOrderPossibilities::SortYourCardsDescendingly;
  auto exchange = [&](auto comesFirst) {
    for (size_t i = 0; i < n; ++i) {
      int16_t earlier = key[i];
      for (size_t j = i + 1; j < n; ++j) {
        if (comesFirst(key[j], earlier)) {
          std::swap(key[j], earlier);
          std::swap(from[i], from[j]);
        }
      }
      key[i] = earlier;
    }
  };
  if (lowestOnTop)
    exchange([](int16_t later, int16_t earlier) { return later < earlier; });
  else
    exchange([](int16_t later, int16_t earlier) { return later > earlier; });
  CardEnumeration work;
  work.reserve(n);
  for (uint32_t f : from) work.push_back(cards[f]);
  list_ = std::make_shared<CardCollection>();
  list_->AppendRange(std::move(work));
}

void BunchOfCards::StackThisBunchOfCardsToOurCards(const std::shared_ptr<iCardStack>& ThisBunchOfCards) {
  iCardStack& giver = rt::Need(ThisBunchOfCards);
  int16_t m = giver.NumberOfCards();
  if (m <= 0) return;
  if (auto from = giver.CardList()) {
    list_->InsertRange(1, from->TakeRange(1, m));
    return;
  }
  // Card by card from the giver's bottom, each onto the top.
  while (giver.NumberOfCards() > 0) {
    int16_t bottom = giver.NumberOfCards();
    list_->InsertRange(1, {giver.Item(bottom)});
    giver.Remove(bottom);
  }
}

void BunchOfCards::StripYourself(CardStripSpecifics StripDensity) {
  const int16_t d = rt::CheckInt16(static_cast<int32_t>(StripDensity));
  // A density below 1 makes no packets.
  if (d < 1) return;
  const int32_t n = NumberOfCards();
  auto& items = list_->Items();
  CardEnumeration stripped;
  stripped.reserve(items.size());
  // Packets of d cards from the top come back in reverse order, each in its own order;
  // the short last packet from the bottom ends on top.
  const int32_t packets = (n + d - 1) / d;
  for (int32_t p = packets - 1; p >= 0; --p) {
    const int32_t first = p * d;
    const int32_t last = std::min(n, first + d);
    for (int32_t i = first; i < last; ++i) stripped.push_back(std::move(items[i]));
  }
  items.swap(stripped);
}

void BunchOfCards::SwapCardHalves(int16_t PointToSwapTo) { RotateTopToBottom(PointToSwapTo); }

std::shared_ptr<aBunchOfCards> BunchOfCards::TakeCardsOffTheTop(int16_t ThisManyCards) {
  auto out = std::make_shared<BunchOfCards>();
  int32_t take = std::clamp<int32_t>(ThisManyCards, 0, list_->Count());
  if (take > 0) out->list_->AppendRange(list_->TakeRange(1, take));
  return out;
}

bool BunchOfCards::ThereAreAtLeastCardsLeft(int16_t ThisNumberOfCards) const {
  return list_->Count() >= ThisNumberOfCards;
}

bool BunchOfCards::ThereAreCardsLeft() const { return list_->Count() > 0; }

std::shared_ptr<aBunchOfCards> aBOCSupport_Goodies::GiveMeHalfOfYourCards(
    const std::shared_ptr<aBunchOfCards>& TheseCards) const {
  aBunchOfCards& bunch = rt::Need(TheseCards);
  return bunch.TakeCardsOffTheTop(static_cast<int16_t>(bunch.NumberOfCards() / 2));
}

aBunchOfCards& BunchOfCardsHolder::Held() const { return rt::Need(held_); }

}  // namespace ulvarine
