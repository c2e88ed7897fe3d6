#pragma once
// Helpers shared by the card library's tests.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "rt/array.h"
#include "rt/error.h"
#include "rt/file.h"
#include "rt/random.h"
#include "testsupport.h"
#include "ulvarine/ulvarine.h"

namespace ulvarine::testing {

using rt::testing::ErrorOf;

// A card that carries only a raw value (and the suit and blackjack value it implies).
inline std::shared_ptr<playCard> Card(int16_t raw) {
  auto c = std::make_shared<playCard>();
  c->RawValue(raw);
  c->Suit(static_cast<int16_t>(raw / 100));
  int16_t rank = static_cast<int16_t>(raw % 100);
  c->ActualValue(rank > 10 ? int16_t{10} : rank);
  return c;
}

// A collection of cards with these raw values, top first.
inline std::shared_ptr<BunchOfCards> Bunch(const std::vector<int16_t>& raws) {
  auto b = std::make_shared<BunchOfCards>();
  for (int16_t r : raws) b->HereIsACard(Card(r));
  return b;
}

// Cards 1..n by raw value (the raw value stands for the card's name in the tests).
inline std::shared_ptr<BunchOfCards> Numbered(int n) {
  std::vector<int16_t> raws;
  for (int i = 1; i <= n; ++i) raws.push_back(static_cast<int16_t>(i));
  return Bunch(raws);
}

inline std::vector<int16_t> Raws(const aBunchOfCards& b) {
  std::vector<int16_t> out;
  for (const auto& c : b.NewEnum()) out.push_back(c ? c->RawValue() : int16_t{-32768});
  return out;
}

// ---- hands, table bunches, table card sets and picks

// Raw values of cards from the top (a missing card reads as -32768).
inline std::vector<int16_t> RawsOf(const CardEnumeration& cards) {
  std::vector<int16_t> out;
  for (const auto& c : cards) out.push_back(c ? c->RawValue() : int16_t{-32768});
  return out;
}


// Card-collection operations, for containers that run them as the card collection does:
// on the same cards both end in the same order and hand out the same cards.
template <class B>
std::vector<std::pair<std::string, std::function<std::vector<int16_t>(B&)>>> CollectionOperations() {
  using V = std::vector<int16_t>;
  return {
      {"cut at 2", [](B& b) { b.CutTheCards(2); return V{}; }},
      {"cut at 5", [](B& b) { b.CutTheCards(5); return V{}; }},
      {"cut at 0", [](B& b) { b.CutTheCards(0); return V{}; }},
      {"cut past the end", [](B& b) { b.CutTheCards(9); return V{}; }},
      {"strip by 2", [](B& b) { b.StripYourself(static_cast<CardStripSpecifics>(2)); return V{}; }},
      {"reverse", [](B& b) { b.StripYourself(CardStripSpecifics::ReverseTheCards); return V{}; }},
      {"swap halves at 3", [](B& b) { b.SwapCardHalves(3); return V{}; }},
      {"take 3 off the top", [](B& b) { return Raws(*b.TakeCardsOffTheTop(3)); }},
      {"take 9 off the top", [](B& b) { return Raws(*b.TakeCardsOffTheTop(9)); }},
      {"insert at 2", [](B& b) { b.InsertCardAt(Card(999), 2); return V{}; }},
      {"sort descendingly", [](B& b) { b.SortYourself(SortOrderPossibilities::SortYourCardsDescendingly); return V{}; }},
      {"sort ascendingly", [](B& b) { b.SortYourself(SortOrderPossibilities::SortYourCardsAscendingly); return V{}; }},
      {"riffle perfectly", [](B& b) { b.ShuffleCardsPerfectly(); return V{}; }},
      {"snatch the top card", [](B& b) { return V{b.SnatchTheTopCard()->RawValue()}; }},
      {"hand everything over", [](B& b) { return Raws(*b.GiveMeYourBunchOfCards()); }},
      {"hand the list over", [](B& b) { return Raws(BunchOfCards(b.GiveMeYourCardCollection())); }},
      {"collect 2", [](B& b) { return Raws(*b.CollectSomeCards(2)); }},
      {"append", [](B& b) { b.AppendThisBunchOfCardsToOurCards(Bunch({901, 902})); return V{}; }},
      {"here are some cards", [](B& b) {
         auto giver = Bunch({903, 904});
         b.HereAreSomeCards(giver);
         return V{giver->NumberOfCards()};
       }},
      {"array of places", [](B& b) {
         const int16_t n = b.NumberOfCards();
         for (int16_t i = 1; i <= n; ++i) b.Item(i)->CardInShoe(b.Item(i)->RawValue());
         rt::Array<int16_t> places({{0, 0}, {1, n}});
         b.GiveMeAnArrayOfCards(places);
         V out;
         for (int16_t i = 1; i <= n; ++i) out.push_back(places(0, i));
         return out;
       }},
  };
}

// A fresh start folder with the shared card file open on a file of it.
// A new container of kind B holding cards with these raw values, top first.
template <class B>
std::shared_ptr<B> Holding(const std::vector<int16_t>& raws) {
  auto b = std::make_shared<B>();
  for (int16_t r : raws) b->HereIsACard(Card(r));
  return b;
}

class SharedCardFileTest : public ::testing::Test {
 protected:
  rt::testing::TempStartFolder start;
  CardPersistence persistence;

  // Card records with these raw values (CardInShoe carries the raw value too).
  void WriteRecords(const std::string& name, const std::vector<int16_t>& raws) {
    rt::RecordWriter w;
    for (int16_t r : raws) {
      CardData d;
      d.RawValue = r;
      d.CardInShoe = r;
      rt::WriteFields(w, d);
    }
    start.WriteFile(name, std::string(w.Bytes().begin(), w.Bytes().end()));
  }
  void Open(const std::string& name) { persistence.UseThisBOCFileConditionally(name); }
};

}  // namespace ulvarine::testing
