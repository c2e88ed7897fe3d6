/*
 * Pins CardDisplayConstants: each word getter must return its fixed text, and a string taken from
 * a getter must not change what the next call returns. It also fixes the numbers of many
 * enumerators, including several that share a value under different names. Each getter is wrapped
 * in a lambda and paired with its expected word, so a single loop checks the whole table.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tessivar/CardDisplayConstants.h"

using namespace tessivar;

TEST(CardDisplayConstants, TheWords) {
  CardDisplayConstants c;
  // The lambdas capture c by reference, so the table is only valid while c lives, which holds
  // inside this test.
  const std::pair<std::function<std::string()>, const char*> words[] = {
      {[&] { return c.cstClubsSuit(); }, "Clubs"},     {[&] { return c.cstHeartsSuit(); }, "Hearts"},
      {[&] { return c.cstSpadesSuit(); }, "Spades"},   {[&] { return c.cstDiamondsSuit(); }, "Diamonds"},
      {[&] { return c.cstCards10(); }, "10"},          {[&] { return c.cstCardsAce(); }, "Ace"},
      {[&] { return c.cstCardsAceA(); }, "A"},         {[&] { return c.cstCardsTenT(); }, "T"},
      {[&] { return c.cstCardsJackJ(); }, "J"},        {[&] { return c.cstCardsQueenQ(); }, "Q"},
      {[&] { return c.cstCardsKingK(); }, "K"},        {[&] { return c.cstCardsLow(); }, "Low"},
      {[&] { return c.cstCardsKing(); }, "King"},      {[&] { return c.cstCardsHigh(); }, "High"},
      {[&] { return c.cstCardsJack(); }, "Jack"},      {[&] { return c.cstCardsQueen(); }, "Queen"},
      {[&] { return c.cstCardsNeutral(); }, "Neutral"}, {[&] { return c.cstCardsRandom(); }, "Random"},
  };
  for (auto& [get, word] : words) EXPECT_EQ(get(), word);
  // ten is a std::string held by value. Writing into it and calling the getter again shows the
  // getter does not hand back shared storage.
  std::string ten = c.cstCards10();
  ten[0] = 'X';  // a copy: the next get is unchanged
  EXPECT_EQ(c.cstCards10(), "10");
}

// SpecialDisplayCard, DefaultCardBacks and YinYangCardBacks are all 0. MaximumShoe equals
// EightDecks, and likeCardSuitConverter equals DisplayClubs. The other lines pin single numbers,
// so a renumbered enumerator fails here.
TEST(CardDisplayEnumerations, SharedValuesKeepEveryName) {
  EXPECT_EQ(int(CardBackPossibilities::SpecialDisplayCard), 0);
  EXPECT_EQ(int(CardBackPossibilities::DefaultCardBacks), 0);
  EXPECT_EQ(int(CardBackPossibilities::YinYangCardBacks), 0);
  EXPECT_EQ(int(CardBackPossibilities::theJokerCard), 1);
  EXPECT_EQ(int(CardBackPossibilities::YellowCutCard), 4);
  EXPECT_EQ(int(DisplaySuitValues::likeCardSuitConverter), int(DisplaySuitValues::DisplayClubs));
  EXPECT_EQ(int(DisplayCardValues::DisplayKing), 13);
  EXPECT_EQ(int(DisplayCardGoodies::CardsLeft), -1);
  EXPECT_EQ(int(DisplayCardGoodies::CardXlength), 64);
  EXPECT_EQ(int(DisplayCardGoodies::CardYlength), 90);
  EXPECT_EQ(int(CardDisplaySuits::valDisplayHearts), 3);
  EXPECT_EQ(int(CardSuitPossibilities::CardsInADisplaySuit), 14);
  EXPECT_EQ(int(DeckChunkShoePossibilities::MaximumShoe), int(DeckChunkShoePossibilities::EightDecks));
  EXPECT_EQ(int(DeckChunkShoePossibilities::TwelveDecks), 624);
  EXPECT_EQ(int(ShuffleDisplayObjectType::MaximumShuffleDisplayObjects), 14);
  EXPECT_EQ(int(ShuffleDisplayEditPossibilities::EditFlushDiscardsToShoe), 2);
  EXPECT_EQ(int(WhenToDisplayTheCards::ShuffleDisplayGraphPerformance), 8);
  EXPECT_EQ(int(DiscardTrayDisplay::DontUpdateDiscardTray), 0);
  EXPECT_EQ(int(PlayingCardDisplayPossibilities::DoubleDownDisplayCard), 3);
  EXPECT_EQ(int(PlayingCardDisplayDataOffsets::DisplayCardLimit), 8);
  EXPECT_EQ(int(FaceUPFaceDownPossibilities::numFaceUp), 1);
  EXPECT_EQ(int(CardValuePossibilities::aKingValueCard), 13);
  EXPECT_EQ(int(TypeOfShuffleDisplay::DisplayTheIncrementalShoe), 6);
}
