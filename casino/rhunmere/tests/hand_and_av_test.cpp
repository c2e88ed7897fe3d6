// The player hand, the audio-visual data and the table brought in from the casino library.
#include <gtest/gtest.h>

#include <type_traits>

#include "rhunmere/rhunmere.h"

namespace rhunmere {
namespace {

// Setting the whole record replaces every field, so HardTotal reads 0 after other is assigned;
// ResetYourInitialHand brings the hand back to a default record.
TEST(PlayerHandObject, PropertiesAreTheRecordFields) {
  PlayerHandObject hand;
  EXPECT_EQ(hand.thePlayerHand(), PlayerHandGoodies{});
  hand.HardTotal(14);
  hand.SoftTotal(-3);
  hand.Wager(10.0f);
  hand.Wager3(2.5f);
  hand.BackLineDewd(2);
  hand.DealerToke(1.0f);
  hand.VirtualSeat(7);
  hand.HandStatus(99);
  const PlayerHandGoodies r = hand.thePlayerHand();
  EXPECT_EQ(r.HardTotal, 14);
  EXPECT_EQ(r.SoftTotal, -3);
  EXPECT_EQ(r.Wager, 10.0f);
  EXPECT_EQ(r.Wager3, 2.5f);
  EXPECT_EQ(r.BackLineDewd, 2);
  EXPECT_EQ(r.DealerToke, 1.0f);
  EXPECT_EQ(r.VirtualSeat, 7);
  EXPECT_EQ(r.HandStatus, 99);

  PlayerHandGoodies other;
  other.Wager2 = 40.0f;
  other.CircleColor = 0x00FF00;
  hand.thePlayerHand(other);
  EXPECT_EQ(hand.Wager2(), 40.0f);
  // The value is compared after the same int16_t conversion that storing it into the field
  // applies.
  EXPECT_EQ(hand.CircleColor(), static_cast<int16_t>(0x00FF00));
  EXPECT_EQ(hand.HardTotal(), 0);

  hand.ResetYourInitialHand();
  EXPECT_EQ(hand.thePlayerHand(), PlayerHandGoodies{});
  EXPECT_EQ(hand.Wager2(), 0.0f);
  EXPECT_EQ(hand.LastTotal(), 0);
  EXPECT_EQ(hand.SpotHand(), 0);
}

// Each part set on its own comes back inside the whole record; CardDisplayData is write-only, so
// its value is checked through CasinoAVDataRecord.
TEST(CasinoAVData, PartsGoInAndOutWhole) {
  CasinoAVData av;
  EXPECT_EQ(av.CasinoAVDataRecord(), CasinoAVObjectData{});
  EXPECT_EQ(av.CountGraphics(), CountGraphPossibilities::noCountGraphing);

  SignsAndGraphics signs;
  signs.CasinoClock = true;
  TableFixtures fixtures;
  fixtures.withProgressionBar = true;
  av.VisualAids(signs);
  av.TableFixture(fixtures);
  av.CountGraphics(CountGraphPossibilities::CardCountGraphingEnabled);

  CardDisplayOptions cards;
  cards.FlipUpcard = true;
  cards.EraseBreakCards = true;
  av.CardDisplayData(cards);
  const CasinoAVObjectData all = av.CasinoAVDataRecord();
  EXPECT_EQ(all.CardDisplay, cards);
  EXPECT_EQ(all.VisualAids, signs);
  EXPECT_EQ(all.TableFixture, fixtures);
  EXPECT_EQ(all.CardCountGraphing, CountGraphPossibilities::CardCountGraphingEnabled);

  // Any value is kept as given.
  av.CountGraphics(static_cast<CountGraphPossibilities>(7));
  EXPECT_EQ(static_cast<int32_t>(av.CountGraphics()), 7);
  // Assigning a default record clears every part at once.
  av.CasinoAVDataRecord(CasinoAVObjectData{});
  EXPECT_EQ(av.VisualAids(), SignsAndGraphics{});
}

TEST(Rhunmere, TheTableIsTheCasinoLibrarysOwn) {
  // The names are aliases of the casino library's own types, not wrappers, so no conversion is
  // needed between the libraries.
  static_assert(std::is_same_v<aBlackjackTable, ostrevin::aBlackjackTable>);
  static_assert(std::is_same_v<PlayerHandGoodies, ostrevin::PlayerHandGoodies>);
  aBlackjackTable table;
  int opened = 0;
  auto c = table.goOpenTheTable().Connect([&] { ++opened; });
  // Building a table and connecting to it raises no cycle event.
  EXPECT_EQ(opened, 0);
}

}  // namespace
}  // namespace rhunmere
