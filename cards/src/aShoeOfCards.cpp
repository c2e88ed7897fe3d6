#include "ulvarine/aShoeOfCards.h"

#include <algorithm>
#include <filesystem>
#include <span>
#include <utility>
#include <vector>

#include "harrowel/IntegerData.h"
#include "rt/error.h"
#include "rt/file.h"
#include "library.h"

namespace ulvarine {

namespace {

// Shoe files are read and written on this channel.
constexpr int16_t kShoeFileChannel = kShoeFileChannelNumber;
constexpr int16_t kCardsPerDeck = 52;
constexpr int32_t kPointerGroup = 13;

// An empty name is the default shoe file, in the same place for reading and writing.
std::string ShoeFileName(const std::string& name) {
  if (!name.empty()) return name;
  return (rt::StartFolder() / "DeckShoe" / "UserShoe.SHO").string();
}

// The most a shoe file can hold that a reader looks at: the longest description, the
// largest shoe's pointer and card entries. Bytes beyond it are never read.
int64_t LongestShoeFile() {
  return 2 + 0xFFFF + 10 + int64_t{kShoeEntryDescriptorLength} * ShoeFilePointerEntries(INT16_MAX) +
         int64_t{kDealingCardLength} * ShoeFileCardEntries(INT16_MAX);
}

// Everything a shoe file holds, read whole before the shoe takes any of it.
struct ShoeFileContents {
  aShoeDescriptor descriptor;
  std::vector<int16_t> shoePointers;
  std::vector<int16_t> discardPointers;
  rt::Array<DealingCard> cards;
};

ShoeFileContents ParseShoeFile(std::span<const uint8_t> bytes) {
  ShoeFileContents f;
  rt::RecordReader in(bytes);
  rt::ReadFields(in, f.descriptor);
  const int16_t size = f.descriptor.InputShoeSize;
  // The card array runs from 0 to the shoe size: a negative size has no array.
  if (size < 0) rt::Raise(rt::err::SubscriptOutOfRange);
  f.descriptor.NumberOfDecks = static_cast<int16_t>(size / kCardsPerDeck);

  const int32_t entries = ShoeFilePointerEntries(size);
  if (in.Remaining() < static_cast<size_t>(entries) * kShoeEntryDescriptorLength)
    rt::Raise(rt::err::InputPastEndOfFile);
  f.shoePointers.reserve(static_cast<size_t>(entries));
  f.discardPointers.reserve(static_cast<size_t>(entries));
  for (int32_t i = 0; i < entries; ++i) {
    const auto e = rt::ReadRecord<ShoeEntryDescriptor>(in);
    // A pointer names an element of the card array or none (0).
    if (e.ShoePointer < 0 || e.ShoePointer > size || e.DiscardPointer < 0 || e.DiscardPointer > size)
      rt::Raise(rt::err::SubscriptOutOfRange);
    f.shoePointers.push_back(e.ShoePointer);
    f.discardPointers.push_back(e.DiscardPointer);
  }

  // A file may end among the card entries: what is there is read, a last entry cut short
  // is filled with zeros, and the rest of the array stays zero.
  f.cards.ReDim({{0, size}});
  // The entries are elements 0 on of the array, read in one piece.
  const auto cardEntries = static_cast<size_t>(ShoeFileCardEntries(size));
  const size_t whole = std::min(cardEntries, in.Remaining() / kDealingCardLength);
  std::span<DealingCard> cards(f.cards.Data());
  rt::DecodeArray(std::span<const uint8_t>(in.Here(), whole * kDealingCardLength), cards.first(whole));
  in.Skip(whole * kDealingCardLength);
  if (whole < cardEntries && in.Remaining() > 0) {
    std::array<uint8_t, kDealingCardLength> record{};
    for (size_t k = 0; in.Remaining() > 0; ++k) record[k] = in.U8();
    cards[whole] = rt::Decode<DealingCard>(record);
  }
  return f;
}

}  // namespace

int32_t ShoeFilePointerEntries(int16_t InputShoeSize) {
  if (InputShoeSize <= 0) return 0;
  return (InputShoeSize + kPointerGroup - 1) / kPointerGroup * kPointerGroup;
}

int32_t ShoeFileCardEntries(int16_t InputShoeSize) {
  if (InputShoeSize < 0) return 0;
  return kCardsPerDeck * (InputShoeSize / kCardsPerDeck) + 1;
}

std::shared_ptr<aBunchOfCards> aShoeOfCards::ConstructAShoe(int16_t NumberOfDecks,
                                                            BoxCardOrderPossibilities CardOrder) {
  MakeAShoe(NumberOfDecks, CardOrder);
  return HeldCards();
}

std::shared_ptr<aBunchOfCards> aShoeOfCards::GimmeTheCards() {
  auto cards = HeldCards();
  HeldCards(NewBunchOfCards());
  return cards;
}

void aShoeOfCards::MakeAShoe(int16_t NumberOfDecks, BoxCardOrderPossibilities CardOrder) {
  harrowel::IntegerData cardInShoe;
  cardInShoe.Value(1);
  boxCardOrder_ = CardOrder;
  const auto order = static_cast<int32_t>(CardOrder);
  for (int32_t d = 1; d <= NumberOfDecks; ++d) {
    if (d > kMostDecks) rt::Raise(rt::err::SubscriptOutOfRange);
    const auto deckNumber = static_cast<int16_t>(d);
    auto& deck = decks_[static_cast<size_t>(d - 1)];
    deck = std::make_shared<aDeckOfCards>();
    auto cards = deck->ManufactureTheCardDeck(cardsPerDeck_, CardOrder);
    const bool swapHalves = order == 7000 || (order == 8000 && d % 2 == 1);
    // Numbered as made, before the deck's own reordering.
    for (const auto& card : cards->NewEnum()) {
      card->DeckNumber(deckNumber);
      card->CardInShoe(cardInShoe.Value());
      cardInShoe.Increment();
    }
    if (swapHalves)
      cards->SwapCardHalves(static_cast<int16_t>(cards->NumberOfCards() / 2));
    else if (CardOrder == BoxCardOrderPossibilities::RandomBoxCardOrder)
      cards->RandomlyOrderYourCards();
    Held().AppendThisBunchOfCardsToOurCards(cards);
  }
}

std::shared_ptr<aBunchOfCards> aShoeOfCards::InputTheShoe(const std::string& ThisShoeFile) {
  std::vector<uint8_t> bytes;
  {
    ReserveFixedChannels();
    rt::ScopedChannel file(ShoeFileName(ThisShoeFile), kShoeFileChannel, rt::OpenMode::Binary, rt::OpenAccess::Read);
    bytes.resize(static_cast<size_t>(std::min(rt::Lof(kShoeFileChannel), LongestShoeFile())));
    rt::GetExact(kShoeFileChannel, bytes, 1);
  }
  ShoeFileContents f = ParseShoeFile(bytes);
  descriptor_ = std::move(f.descriptor);
  shoePointers_ = std::move(f.shoePointers);
  discardPointers_ = std::move(f.discardPointers);
  cardArray_ = std::move(f.cards);
  return RetrieveTheShoe();
}

std::shared_ptr<aBunchOfCards> aShoeOfCards::InputTheShoeAndReset(const std::string& ThisShoeFile) {
  auto shoe = InputTheShoe(ThisShoeFile);
  shoePointers_.reset();
  discardPointers_.reset();
  return shoe;
}

void aShoeOfCards::OutputTheShoe(const std::string& ThisShoeFile) {
  // Nothing to write before a shoe file was read; checked before the file is touched.
  if (!cardArray_.Dimensioned()) rt::Raise(rt::err::SubscriptOutOfRange);
  // Both lists in the layout the reader expects, padded with empty entries to a whole
  // group; lists dropped by InputTheShoeAndReset are written as empty. The whole file is
  // encoded into one buffer of its size.
  const int32_t entries = ShoeFilePointerEntries(descriptor_.InputShoeSize);
  auto pointer = [](const std::optional<std::vector<int16_t>>& list, int32_t i) -> int16_t {
    return list && static_cast<size_t>(i) < list->size() ? (*list)[static_cast<size_t>(i)] : int16_t{0};
  };
  const int32_t cardEntries = std::max(int32_t{kCardsPerDeck} * descriptor_.NumberOfDecks + 1, 0);
  std::vector<uint8_t> bytes(rt::EncodedSize(descriptor_) +
                             static_cast<size_t>(std::max(entries, 0)) * kShoeEntryDescriptorLength +
                             static_cast<size_t>(cardEntries) * kDealingCardLength);
  uint8_t* p = rt::EncodeTo(bytes.data(), descriptor_);
  for (int32_t i = 0; i < entries; ++i)
    p = rt::EncodeTo(p, ShoeEntryDescriptor{pointer(shoePointers_, i), pointer(discardPointers_, i)});
  for (int32_t i = 0; i < cardEntries; ++i) p = rt::EncodeTo(p, cardArray_(i));

  ReserveFixedChannels();
  rt::SafeSaveChannel file(ShoeFileName(ThisShoeFile), kShoeFileChannel);
  rt::Put(kShoeFileChannel, bytes, 1);
  file.Commit();
}

std::shared_ptr<aBunchOfCards> aShoeOfCards::Retrieve(const std::optional<std::vector<int16_t>>& pointers) const {
  rt::Need(pointers);
  auto cards = std::make_shared<BunchOfCards>();
  for (int16_t p : *pointers) {
    if (p == 0) continue;
    const DealingCard& entry = cardArray_(p);
    auto card = std::make_shared<playCard>();
    card->Suit(entry.Suit);
    card->RawValue(entry.Raw);
    card->ActualValue(entry.Actual);
    cards->HereIsACard(std::move(card));
  }
  return cards;
}

std::shared_ptr<aBunchOfCards> aShoeOfCards::RetrieveTheDiscards() const { return Retrieve(discardPointers_); }

std::shared_ptr<aBunchOfCards> aShoeOfCards::RetrieveTheShoe() const { return Retrieve(shoePointers_); }

int16_t aShoeOfCards::StaticCardValue(int16_t ThisCard) const {
  if (!cardArray_.Dimensioned()) rt::Raise(rt::err::SubscriptOutOfRange);
  return cardArray_(Held().CardSelection(ThisCard)).Actual;
}

}  // namespace ulvarine
