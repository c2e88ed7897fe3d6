// Writes the test program's card files into a DeckShoe folder: King4DeckOrder1.Cards with
// four decks and one card (209) and King5DeckOrder1.Cards with five decks and one (261).
// Usage: gastrove_deckshoe <DeckShoe folder>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "rt/error.h"
#include "rt/path.h"
#include "ulvarine/CardPersistence.h"
#include "ulvarine/aCardsFile.h"
#include "ulvarine/aDeckOfCards.h"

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

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <DeckShoe folder>\n", argv[0]);
    return 2;
  }
  try {
    std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    rt::SetStartFolder(std::filesystem::absolute(folder));
    Write("King4DeckOrder1.Cards", 4);
    Write("King5DeckOrder1.Cards", 5);
  } catch (const rt::RuntimeError& e) {
    std::fprintf(stderr, "error %d: %s\n", e.Number(), e.Description().c_str());
    return 1;
  }
  return 0;
}
