#pragma once
// One blackjack hand: its cards in a held card collection and a summary record it answers
// a host's questions from. The hand only reads the summary; nothing here totals cards.
#include <cstdint>
#include <memory>

#include "ulvarine/aBunchOfCards.h"

namespace ulvarine {

enum class HandOutcomeResultPossibilities : int32_t {
  ThisHandHasWon = 1,
  ThisHandHasLost = -1,
  ThisHandHasPushed = 0,
  ThisHandHasSurrendered = 2,
  ThisHandHasBroke = -2,
};

// Booleans are kept as -1 / 0.
struct HandBasicData {
  int16_t HandIsSoft = 0;
  int16_t HandHasABJ = 0;
  int16_t HandHasBroke = 0;
  int16_t HandSoftTotal = 0;
  int16_t HandHardTotal = 0;
  int16_t HandIsANatural = 0;
  int16_t HandHasPlayedOut = 0;
  HandOutcomeResultPossibilities HandResult = HandOutcomeResultPossibilities::ThisHandHasPushed;
  bool operator==(const HandBasicData&) const = default;
};

// Not a card collection itself, but cards can be snatched from it like from one.
class BlackjackHandCards final : public iCardStack {
 public:
  BlackjackHandCards();

  void AppendThisBunchOfCardsToOurCards(const std::shared_ptr<iCardStack>& ThisBunch);
  // What the held collection hands out: a collection working on its list.
  std::shared_ptr<aBunchOfCards> AssumeTheseCards();
  // The held collection takes the given one's list; it stays the same object.
  void AssumeTheseCards(const std::shared_ptr<aBunchOfCards>& TheseCards);

  int16_t HardTotal() const { return summary_.HandHardTotal; }
  bool HasABJ() const { return summary_.HandHasABJ != 0; }
  bool HasPlayedOut() const { return summary_.HandHasPlayedOut != 0; }
  bool IsANatural() const { return summary_.HandIsANatural != 0; }
  bool IsASoftHand() const { return summary_.HandSoftTotal > 0; }
  int16_t SoftTotal() const { return summary_.HandSoftTotal; }
  bool TheHandBroke() const { return summary_.HandHardTotal > 21; }
  HandOutcomeResultPossibilities theHandResult() const { return summary_.HandResult; }

  int16_t NumberOfCards() const override;
  std::shared_ptr<playCard> Item(int16_t CardIndex) const override;
  void Remove(int32_t CardToRemove) override;
  void HereIsACard(const std::shared_ptr<playCard>& ThisCard) override;
  std::shared_ptr<CardCollection> CardList() const override;
  // The held collection's cards from the top: the player bunch saves and lists its cards
  // through this.
  CardEnumeration NewEnum() const;

  // All-zero summary and a new, empty held collection.
  void ResetYourData();

 private:
  HandBasicData summary_;
  std::shared_ptr<aBunchOfCards> cards_;
};

}  // namespace ulvarine
