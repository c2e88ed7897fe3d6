/*
 * Tests a single playing card: its empty start, which setters mark it as existing, how its
 * location maps to a stack number, and its 1-based previous-shoe slots. The record tests pin the
 * byte layout of the 132-byte card record and the 32-byte older record field by field, then
 * round-trip both through the record writer and reader. The fixture tests save and load cards
 * through one shared card file opened by CardPersistence, where each save or load moves a 1-based
 * position on by one record.
 */
#include <gtest/gtest.h>

#include <array>

#include "rt/file.h"
#include "testsupport.h"
#include "ulvarine_test_support.h"

using namespace ulvarine;
using ulvarine::testing::ErrorOf;

namespace {

// Every field gets a distinct, non-default value, including a location outside the named ones and
// a negative last seat. A field that the codec drops, swaps or misplaces therefore shows up in
// comparisons.
CardData FullRecord() {
  CardData d;
  d.aCardExists = -1;
  d.ActualValue = 10;
  d.CardInDeck = 52;
  for (int i = 0; i < 25; ++i) d.CardInPreviousShoe[i] = static_cast<int16_t>(1000 + i);
  d.CardInShoe = 312;
  d.CardReceivedBy = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, -12};
  d.CardType = 7;
  d.CardVisibility = CardVisibilityPossibilities::CardIsFaceDownTurned;
  d.PersistenceFactor = 4;
  d.RawValue = 413;
  d.Suit = 4;
  d.DeckNumber = 6;
  d.CardNumber = 299;
  d.ShoeRoundNumber = -3;
  d.WhereCardCameFrom = CardLocationPossibilities::CardLocationIsInDealerArea;
  d.WhereCardIsLocated = static_cast<CardLocationPossibilities>(123456789);
  return d;
}

TEST(PlayCard, NewCardIsEmpty) {
  playCard c;
  EXPECT_EQ(c.RawValue(), 0);
  EXPECT_EQ(c.ActualValue(), 0);
  EXPECT_EQ(c.Suit(), 0);
  EXPECT_EQ(c.DisplayValue(), 0);
  EXPECT_EQ(c.CardVisibility(), CardVisibilityPossibilities::CardDoesntExist);
  // A zero location gives -10 by the rule traced in the cases of the location test.
  EXPECT_EQ(static_cast<int32_t>(c.CardStackLocation()), -10);
  EXPECT_EQ(c.Data(), CardData{});
  // The length is the record's byte size, 132, returned as an integer-typed variant.
  EXPECT_EQ(c.LengthOfCardData().ToInteger(), 132);
  EXPECT_EQ(c.LengthOfCardData().Type(), rt::VarType::Integer);
}

TEST(PlayCard, ValuesMarkTheCardAsExistingButSuitDoesNot) {
  playCard c;
  // Setting only the suit leaves the existence flag at 0, while the raw value and the actual value
  // each set it to -1.
  c.Suit(4);
  EXPECT_EQ(c.Data().aCardExists, 0);
  c.RawValue(413);
  EXPECT_EQ(c.Data().aCardExists, -1);
  // The display value is the raw value modulo 100: 413 gives 13.
  EXPECT_EQ(c.DisplayValue(), 13);
  // ResetYourSelf restores the default record, existence flag included.
  c.ResetYourSelf();
  EXPECT_EQ(c.Data(), CardData{});
  c.ActualValue(10);
  EXPECT_EQ(c.Data().aCardExists, -1);
  // Nothing is checked: values may disagree, and a negative raw value keeps its sign.
  c.RawValue(-205);
  // -205 modulo 100 truncates toward zero and gives -5.
  EXPECT_EQ(c.DisplayValue(), -5);
}

TEST(PlayCard, MovesAndStackLocation) {
  playCard c;
  c.WhereCardIsLocated(CardLocationPossibilities::CardLocationIsInDealerArea);
  // A move stores the old location as where the card came from, and moving back swaps the two
  // again.
  c.CardHasBeenMovedTo(CardLocationPossibilities::CardLocationIsInLikeCardStack1);
  EXPECT_EQ(c.WhereCardCameFrom(), CardLocationPossibilities::CardLocationIsInDealerArea);
  EXPECT_EQ(c.WhereCardIsLocated(), CardLocationPossibilities::CardLocationIsInLikeCardStack1);
  EXPECT_EQ(static_cast<int32_t>(c.CardStackLocation()), 1);
  c.CardHasBeenMovedBack();
  EXPECT_EQ(c.WhereCardIsLocated(), CardLocationPossibilities::CardLocationIsInDealerArea);
  EXPECT_EQ(c.WhereCardCameFrom(), CardLocationPossibilities::CardLocationIsInLikeCardStack1);

  c.CardIsLocatedAt(CardLocationPossibilities::CardLocationIsInShoeRepositoryOnly);
  EXPECT_EQ(c.WhereCardIsLocated(), CardLocationPossibilities::CardLocationIsInShoeRepositoryOnly);

  // Every pair fits (location - 1000) / 100, truncated toward zero. For example, 2300 gives 13,
  // 100 gives -900 / 100 = -9, and -1 gives -1001 / 100 = -10, the same as 0.
  struct {
    int32_t location;
    int32_t stack;
  } cases[] = {{1100, 1}, {2300, 13}, {2400, 14}, {2500, 15}, {100, -9}, {900, -1}, {0, -10}, {-1, -10}};
  for (auto [location, stack] : cases) {
    c.WhereCardIsLocated(static_cast<CardLocationPossibilities>(location));
    EXPECT_EQ(static_cast<int32_t>(c.CardStackLocation()), stack) << location;
  }
  // -2147482648 minus 1000 is exactly the smallest int32, so no error (0) is raised. One lower
  // passes that limit, and there the test expects error 6.
  c.WhereCardIsLocated(static_cast<CardLocationPossibilities>(-2147482648));
  EXPECT_EQ(ErrorOf([&] { c.CardStackLocation(); }), 0);
  c.WhereCardIsLocated(static_cast<CardLocationPossibilities>(-2147482649));
  EXPECT_EQ(ErrorOf([&] { c.CardStackLocation(); }), 6);
}

TEST(PlayCard, PreviousShoesAreNumberedOneToTwentyFive) {
  playCard c;
  // Slots are numbered 1 to 25 and map to indexes 0 to 24 of the record's array.
  c.CardInPreviousShoe(1, 11);
  c.CardInPreviousShoe(25, 255);
  EXPECT_EQ(c.CardInPreviousShoe(1), 11);
  EXPECT_EQ(c.CardInPreviousShoe(25), 255);
  CardData before = c.Data();
  // Slots 0, 26 and -1 raise 9 when read and when written. The write must change nothing, which
  // the record comparison after the loop checks.
  for (int16_t bad : {0, 26, -1}) {
    EXPECT_EQ(ErrorOf([&] { c.CardInPreviousShoe(bad); }), 9);
    EXPECT_EQ(ErrorOf([&] { c.CardInPreviousShoe(bad, 5); }), 9);
  }
  EXPECT_EQ(c.Data(), before);
}

TEST(CardRecords, EncodedSizesAreTheFileLengths) {
  rt::RecordWriter w;
  rt::WriteFields(w, FullRecord());
  // 132 bytes follow from the offsets below, with no padding: 6 + 50 for the first int16 fields
  // and the 25 slots, 2 for the shoe place, 48 for twelve int32 seats, then the rest up to 132.
  EXPECT_EQ(w.Size(), 132u);
  rt::RecordWriter old;
  rt::WriteFields(old, CardData2003{});
  // The older record holds twelve int16 fields and two int32 locations, 24 + 8 = 32 bytes.
  EXPECT_EQ(old.Size(), 32u);
  // The offsets of every field.
  EXPECT_EQ(rt::Dump(FullRecord()), R"(     0 aCardExists = -1
     2 ActualValue = 10
     4 CardInDeck = 52
     6 CardInPreviousShoe = 1000 1001 1002 1003 1004 1005 1006 1007 1008 1009 1010 1011 1012 1013 1014 1015 1016 1017 1018 1019 1020 1021 1022 1023 1024
    56 CardInShoe = 312
    58 CardReceivedBy.NoOne = 1
    62 CardReceivedBy.Seat1 = 2
    66 CardReceivedBy.Seat2 = 3
    70 CardReceivedBy.Seat3 = 4
    74 CardReceivedBy.Seat4 = 5
    78 CardReceivedBy.Seat5 = 6
    82 CardReceivedBy.Seat6 = 7
    86 CardReceivedBy.Seat7 = 8
    90 CardReceivedBy.Seat8 = 9
    94 CardReceivedBy.Seat9 = 10
    98 CardReceivedBy.Seat10 = 11
   102 CardReceivedBy.theDealer = -12
   106 CardType = 7
   108 CardVisibility = 4
   112 PersistenceFactor = 4
   114 RawValue = 413
   116 Suit = 4
   118 DeckNumber = 6
   120 CardNumber = 299
   122 ShoeRoundNumber = -3
   124 WhereCardCameFrom = 900
   128 WhereCardIsLocated = 123456789
)");
  // The older record has one previous-shoe value and no seat or visibility fields, so every field
  // from CardInShoe on sits earlier than in the full record.
  EXPECT_EQ(rt::Dump(CardData2003{-1, 3, 4, 5, 6, 7, 8, 203, 2, 9, 10, 11, 1200, 2400}), R"(     0 aCardExists = -1
     2 ActualValue = 3
     4 CardInDeck = 4
     6 CardInPreviousShoe = 5
     8 CardInShoe = 6
    10 CardType = 7
    12 PersistenceFactor = 8
    14 RawValue = 203
    16 Suit = 2
    18 DeckNumber = 9
    20 CardNumber = 10
    22 ShoeRoundNumber = 11
    24 WhereCardCameFrom = 1200
    28 WhereCardIsLocated = 2400
)");
}

TEST(CardRecords, CodecRoundTripsAndFieldsSitAtTheirOffsets) {
  rt::RecordWriter w;
  rt::WriteFields(w, FullRecord());
  const auto& b = w.Bytes();
  // Both helpers read little-endian, and the int16 cast turns 0xFFFF into -1. The top byte of an
  // int32 is widened to unsigned before the 24-bit shift so that it never shifts into the sign bit
  // of int.
  auto i16 = [&](size_t at) { return static_cast<int16_t>(b[at] | (b[at + 1] << 8)); };
  auto i32 = [&](size_t at) {
    return static_cast<int32_t>(b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24));
  };
  EXPECT_EQ(i16(0), -1);
  EXPECT_EQ(i16(2), 10);
  EXPECT_EQ(i16(4), 52);
  EXPECT_EQ(i16(6), 1000);
  // Offset 54 holds the 25th previous-shoe entry: 6 + 24 * 2.
  EXPECT_EQ(i16(54), 1024);
  EXPECT_EQ(i16(56), 312);
  EXPECT_EQ(i32(58), 1);
  EXPECT_EQ(i32(102), -12);
  EXPECT_EQ(i16(106), 7);
  EXPECT_EQ(i32(108), 4);
  EXPECT_EQ(i16(112), 4);
  EXPECT_EQ(i16(114), 413);
  EXPECT_EQ(i16(116), 4);
  EXPECT_EQ(i16(118), 6);
  EXPECT_EQ(i16(120), 299);
  EXPECT_EQ(i16(122), -3);
  EXPECT_EQ(i32(124), 900);
  EXPECT_EQ(i32(128), 123456789);
  rt::RecordReader r(b);
  // Reading the bytes back must give the same record, so the writer and the reader agree on field
  // order and widths.
  EXPECT_EQ(rt::ReadRecord<CardData>(r), FullRecord());

  CardData2003 old{-1, 3, 4, 5, 6, 7, 8, 203, 2, 9, 10, 11, 1200, 2400};
  rt::RecordWriter ow;
  rt::WriteFields(ow, old);
  EXPECT_EQ(ow.Bytes()[14] | (ow.Bytes()[15] << 8), 203);
  EXPECT_EQ(ow.Bytes()[28] | (ow.Bytes()[29] << 8), 2400);
  rt::RecordReader orr(ow.Bytes());
  EXPECT_EQ(rt::ReadRecord<CardData2003>(orr), old);
}

class SharedFileCard : public ::testing::Test {
 protected:
  rt::testing::TempStartFolder start;
  // start gives the temporary folder that the files are written to and read from, and persistence
  // opens and closes the shared card file that the cards save to and load from.
  CardPersistence persistence;
};

TEST_F(SharedFileCard, SaveWritesTheRecordBytesAndLoadGivesTheSameRecord) {
  persistence.UseThisBOCFileConditionally("card.bin");
  playCard c;
  c.RawValue(413);
  c.ActualValue(10);
  c.Suit(4);
  c.SaveYourSelf();
  auto full = std::make_shared<playCard>();
  full->Data(FullRecord());
  full->SaveYourSelf();
  // Two 132-byte records were written from 1-based position 1, so the position is 1 + 2 * 132 =
  // 265.
  EXPECT_EQ(SharedCardFilePosition(), 265);
  persistence.CloseTheABOCFile();

  std::string bytes = start.ReadFile("card.bin");
  // After closing, the file holds both records and nothing else: 2 * 132 = 264 bytes.
  ASSERT_EQ(bytes.size(), 264u);
  // The -1 existence flag is written as two 0xFF bytes, and raw value 413 and suit 4 follow
  // little-endian at offsets 114 and 116.
  EXPECT_EQ(static_cast<uint8_t>(bytes[0]), 0xFF);
  EXPECT_EQ(static_cast<uint8_t>(bytes[1]), 0xFF);
  EXPECT_EQ(static_cast<uint8_t>(bytes[114]), 413 & 0xFF);
  EXPECT_EQ(static_cast<uint8_t>(bytes[115]), 413 >> 8);
  EXPECT_EQ(static_cast<uint8_t>(bytes[116]), 4);
  EXPECT_EQ(static_cast<uint8_t>(bytes[117]), 0);

  // After reopening, reading starts at the first record, so the two loads below get the two saved
  // cards in order.
  persistence.UseThisBOCFileConditionally("card.bin");
  playCard first, second;
  first.LoadYourSelf();
  second.CardInPreviousShoe(3, 99);  // every field is replaced
  second.LoadYourSelf();
  EXPECT_EQ(first.Data(), c.Data());
  EXPECT_EQ(second.Data(), FullRecord());
  // A record cut short by the end of the file is refused and the card is left alone.
  playCard third;
  third.RawValue(101);
  EXPECT_EQ(ErrorOf([&] { third.LoadYourSelf(); }), 62);
  EXPECT_EQ(third.RawValue(), 101);
}

TEST_F(SharedFileCard, OldRecordKeepsTheFieldsItDoesNotHave) {
  CardData2003 old{-1, 3, 4, 5, 6, 7, 8, 203, 2, 9, 10, 11, 1200, 2400};
  rt::RecordWriter w;
  rt::WriteFields(w, old);
  // The file holds only one 32-byte older record.
  start.WriteFile("old.bin", std::string(w.Bytes().begin(), w.Bytes().end()));
  persistence.UseThisBOCFileConditionally("old.bin");

  playCard c;
  c.Data(FullRecord());
  c.CardInPreviousShoe(2, 7);
  c.CardVisibility(CardVisibilityPossibilities::CardIsFaceUPTurned);
  // Only the fields the older record has are replaced, and its single previous-shoe value goes to
  // slot 1. Slots 2 to 25, the seats and the visibility keep what the card held.
  c.LoadYour2003Self();
  // One 32-byte record was read from position 1: 1 + 32 = 33.
  EXPECT_EQ(SharedCardFilePosition(), 33);

  CardData expect = FullRecord();
  expect.CardInPreviousShoe[1] = 7;
  expect.CardVisibility = CardVisibilityPossibilities::CardIsFaceUPTurned;
  expect.aCardExists = -1;
  expect.ActualValue = 3;
  expect.CardInDeck = 4;
  expect.CardInPreviousShoe[0] = 5;
  expect.CardInShoe = 6;
  expect.CardType = 7;
  expect.PersistenceFactor = 8;
  expect.RawValue = 203;
  expect.Suit = 2;
  expect.DeckNumber = 9;
  expect.CardNumber = 10;
  expect.ShoeRoundNumber = 11;
  expect.WhereCardCameFrom = static_cast<CardLocationPossibilities>(1200);
  expect.WhereCardIsLocated = static_cast<CardLocationPossibilities>(2400);
  EXPECT_EQ(c.Data(), expect);
}

TEST_F(SharedFileCard, WithoutAnOpenFileLoadAndSaveRaise52) {
  playCard c;
  c.RawValue(101);
  EXPECT_EQ(ErrorOf([&] { c.SaveYourSelf(); }), 52);
  EXPECT_EQ(ErrorOf([&] { c.LoadYourSelf(); }), 52);
  EXPECT_EQ(ErrorOf([&] { c.LoadYour2003Self(); }), 52);
  // None of the failed calls changes the card.
  EXPECT_EQ(c.RawValue(), 101);
}

}  // namespace
