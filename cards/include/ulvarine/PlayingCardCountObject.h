#pragma once
// One 16-bit counter per card design (rank by suit), kept as the single 104-byte record
// of DeckShoe\CardDesignCounters.Bjf.
#include <array>
#include <cstdint>
#include <string>

#include "rt/fields.h"
#include "rt/file.h"

namespace ulvarine {

enum class CardCountObjectPossibilities : int32_t { CardCountObjectAces = 1, CardCountObjectKings = 13 };

enum class CardCountSuitPossibilities : int32_t {
  noCardCountSuit = 0,
  CardCountClubs = 10,
  CardCountHearts = 20,
  CardCountSpades = 30,
  CardCountDiamonds = 40,
  CardCountSuitStepper = 10,
  CardCountActualClubs = 1,
  CardCountActualHearts = 2,
  CardCountActualSpades = 3,
  CardCountActualDiamonds = 4,
};

inline constexpr int16_t kCardCountRecordLength = 104;

// The counters in file order: ranks 1..13 of Clubs, then Hearts, Spades, Diamonds.
using CardDesignCounters = std::array<int16_t, 52>;
static_assert(rt::RecordSize<CardDesignCounters> == kCardCountRecordLength);

class PlayingCardCountObject {
 public:
  // The file path is fixed now, from the current folder.
  PlayingCardCountObject();

  // Opens the file, reads record 1 into the counters (a short file reads as zeros), closes.
  void LoadYourData();
  // Suit codes 10, 20, 30, 40 (the code divided by 10 gives the suit).
  int16_t NumberOfCards(CardCountObjectPossibilities CardNumber, CardCountSuitPossibilities CardSuit) const;
  void NumberOfCards(CardCountObjectPossibilities CardNumber, CardCountSuitPossibilities CardSuit, int16_t v);
  // Suit numbers 1 to 4.
  int16_t NumberOfCardsInStack(CardCountObjectPossibilities CardNumber, CardCountSuitPossibilities CardSuit) const;
  void NumberOfCardsInStack(CardCountObjectPossibilities CardNumber, CardCountSuitPossibilities CardSuit, int16_t v);
  // Subtract or add in checked 16-bit arithmetic (6, counter unchanged).
  void NumberOfCardsInStackDecreased(CardCountObjectPossibilities CardNumber, CardCountSuitPossibilities CardSuit,
                                     int16_t v);
  void NumberOfCardsInStackIncreased(CardCountObjectPossibilities CardNumber, CardCountSuitPossibilities CardSuit,
                                     int16_t v);
  // Opens the file on a free channel for random access with 104-byte records (created when
  // missing) and leaves it open.
  void OpenCountDataFile();
  // Opens the file, writes the counters as record 1, closes.
  void SaveYourData();

 private:
  // Rank 1..13 and suit 1..4, else 9.
  static size_t Slot(int32_t rank, int32_t suit);

  int16_t channel_ = 0;
  std::string path_;
  CardDesignCounters counters_{};
};

}  // namespace ulvarine
