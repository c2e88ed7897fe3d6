// Writes the test program's card files into a DeckShoe folder: King4DeckOrder1.Cards with
// four decks and one card (209) and King5DeckOrder1.Cards with five decks and one (261).
// With --samples it writes the card-shoe viewer's samples instead: Sample.Cards, a
// six-deck shoe in a seeded random order, and Sample.SHO, that shoe with its first 100
// cards dealt to the discards.
// Usage: gastrove_deckshoe <DeckShoe folder> [--samples]
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "rt/error.h"
#include "rt/fields.h"
#include "rt/path.h"
#include "rt/safesave.h"
#include "ulvarine/CardPersistence.h"
#include "ulvarine/aCardsFile.h"
#include "ulvarine/aDeckOfCards.h"
#include "ulvarine/aShoeOfCards.h"

namespace {

void Write(const char* name, int decks) {
  ulvarine::aCardsFile file;
  ulvarine::aDeckOfCards maker;
  for (int d = 0; d <= decks; ++d) {
    auto deck = maker.ManufactureTheCardDeck(ulvarine::TypeOfCardDeck::Standard52CardDeck,
                                             ulvarine::BoxCardOrderPossibilities::AK_AK_KA_KA);
    // One card beyond the whole decks: the first of one more deck.
    if (d == decks) {
      file.HereIsACard(deck->Item(1));
      break;
    }
    file.HereAreSomeCards(deck);
  }
  ulvarine::SharedCardFileScope shared(name);
  file.SaveYourSelf();
}

constexpr int16_t kSampleDecks = 6;
constexpr int16_t kSampleDealt = 100;

void WriteSamples() {
  ulvarine::aShoeOfCards maker;
  ulvarine::aCardsFile file;
  file.HereAreSomeCards(maker.ConstructAShoe(kSampleDecks, ulvarine::BoxCardOrderPossibilities::AK_AK_KA_KA));
  file.RandomlyOrderYourCardsUsingThisSeed(2169);
  {
    ulvarine::SharedCardFileScope shared("Sample.Cards");
    file.SaveYourSelf();
  }

  // The shoe file: its header, the shoe's and the discards' pointers into the card
  // entries, then the entries (element 0 unused).
  const int16_t size = file.NumberOfCards();
  rt::RecordWriter out;
  rt::WriteFields(out, ulvarine::aShoeDescriptor{"Sample six-deck shoe", 1000, size, kSampleDecks, kSampleDealt,
                                                 kSampleDealt});
  const int32_t entries = ulvarine::ShoeFilePointerEntries(size);
  for (int32_t i = 0; i < entries; ++i) {
    ulvarine::ShoeEntryDescriptor e;
    if (i < size - kSampleDealt) e.ShoePointer = static_cast<int16_t>(kSampleDealt + 1 + i);
    if (i < kSampleDealt) e.DiscardPointer = static_cast<int16_t>(i + 1);
    rt::WriteFields(out, e);
  }
  for (int16_t i = 0; i < ulvarine::ShoeFileCardEntries(size); ++i) {
    ulvarine::DealingCard entry;
    if (i >= 1) {
      auto card = file.Item(i);
      entry.Raw = card->RawValue();
      entry.Suit = card->Suit();
      entry.Actual = card->ActualValue();
      entry.ShoeCardNumber = i;
    }
    rt::WriteFields(out, entry);
  }
  rt::SaveFileSafely("Sample.SHO", out.Bytes());
}

}  // namespace

int main(int argc, char** argv) {
  const bool samples = argc == 3 && std::string(argv[2]) == "--samples";
  if (argc != 2 && !samples) {
    std::fprintf(stderr, "usage: %s <DeckShoe folder> [--samples]\n", argv[0]);
    return 2;
  }
  try {
    std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    rt::SetStartFolder(std::filesystem::absolute(folder));
    if (samples) {
      WriteSamples();
    } else {
      Write("King4DeckOrder1.Cards", 4);
      Write("King5DeckOrder1.Cards", 5);
    }
  } catch (const rt::RuntimeError& e) {
    std::fprintf(stderr, "error %d: %s\n", e.Number(), e.Description().c_str());
    return 1;
  }
  return 0;
}
