// An entry as each kind of list reads it: the row it gives, no row, or the error.
#include <gtest/gtest.h>

#include <string>

#include "entry.h"
#include "kelvadrin_test_support.h"

namespace {

using namespace kelvadrin::detail;
using kelvadrin_test::Scramble;

// The three kinds of list, each mapped by RulesOf to its own EntryRules flags.
enum class Kind { Playing, Light, Betting };

EntryRules RulesOf(Kind k) {
  // Each kind turns on exactly one of the three flags; the fall-through return gives all false for
  // any other enum value.
  switch (k) {
    case Kind::Playing: return {false, false, true};
    case Kind::Light: return {false, true, false};
    case Kind::Betting: return {true, false, false};
  }
  return {};
}

// "row text", "(no row)" or "error N".
std::string RowOf(Kind kind, int16_t n, const std::string& entry) {
  std::string field;
  // The entry is first stored as a list would hold it, padded or cut to 128 characters, so the
  // split sees the same field the lists do.
  StoreEntryText(field, entry);
  try {
    SplitOutcome out;
    // Betting entries split into the betting entry type and every other kind into the playing
    // type, so each uses its own SplitEntry overload.
    if (kind == Kind::Betting) {
      pellarow::BettingStrategyTableEntry e;
      out = SplitEntry(field, n, RulesOf(kind), e);
    } else {
      pellarow::PlayingStrategyTableEntry e;
      out = SplitEntry(field, n, RulesOf(kind), e);
    }
    // A missing row and a thrown runtime error both become plain strings, so a single table column
    // can expect either.
    return out.row ? *out.row : "(no row)";
  } catch (const rt::RuntimeError& e) {
    return "error " + std::to_string(e.Number());
  }
}

struct Case {
  const char* what;
  Kind kind;
  int16_t n;
  std::string entry;
  std::string row;
};

class EntryRows : public kelvadrin_test::PickListFixture {};

TEST_F(EntryRows, EachListGivesTheRowOfItsRules) {
  // Key 3 goes into the settings file, so names made with Scramble(…, 3) are restored by the
  // split.
  WriteKey(3);
  const std::string longName(140, 'x');
  // Field 4 decides presence (-1 or True means present); strategy -1 gives "Not Present" for
  // playing but "Empty Seat" for light; a non-truth value gives error 13; and a converted name
  // that would fall below the key gives error 5.
  const Case cases[] = {
      {"present", Kind::Playing, 4, "Hilo,High-Low,0 -1 1 1 ", "High-Low"},
      {"present, light", Kind::Light, 4, "Hilo,High-Low,0 -1 1 1 ", "High-Low"},
      {"present as True", Kind::Playing, 4, "Hilo,High-Low,False True", "High-Low"},
      {"not present", Kind::Playing, 4, "Hilo,High-Low,0 0 1 ", "Not Present"},
      {"strategy -1, present", Kind::Playing, -1, "Hilo,High-Low,0 -1 ", "Not Present"},
      {"strategy -1, present, light", Kind::Light, -1, "Hilo,High-Low,0 -1 ", "Empty Seat"},
      {"no comma", Kind::Playing, 4, "Hilo", "(no row)"},
      {"no comma, light", Kind::Light, 4, "Hilo", "error 5"},
      {"one comma", Kind::Playing, 4, "Hilo,High-Low", "Not Present"},
      {"one comma, strategy -1, light", Kind::Light, -1, "Hilo,High-Low", "Empty Seat"},
      {"field 3 no truth value", Kind::Playing, 4, "Hilo,High-Low,maybe -1 ", "error 13"},
      {"field 4 no truth value", Kind::Light, 4, "Hilo,High-Low,0 yes ", "error 13"},
      {"field 4 empty", Kind::Playing, 4, "Hilo,High-Low,0  1", "error 13"},
      {"converted", Kind::Playing, 4, Scramble("Hilo", 3) + "," + Scramble(" High Low ", 3) + ",-1 -1 ",
       " High Low "},
      {"converted, cut at a zero character", Kind::Playing, 4,
       Scramble("Hilo", 3) + "," + Scramble("High", 3) + std::string(1, '\0') + "Low,1 -1 ", "High"},
      {"converted below the key", Kind::Playing, 4, "Hilo,\x02,1 -1 ", "error 5"},
      {"long, field 4 to the end of the field", Kind::Playing, 4, "a,b,0 " + longName, "error 13"},
      {"long, present to the end of the field", Kind::Playing, 4, "a,b,0 " + std::string(122, '1') + "0000", "b"},
      {"no blank after field 3: field 4 is read from the start", Kind::Playing, 4, "-1 a,Desc," + longName, "Desc"},
      {"betting present", Kind::Betting, 5, "bf,Flat,1", "Flat"},
      {"betting not present", Kind::Betting, 5, "bf,Flat,0", "Not Present"},
      {"betting -1 present", Kind::Betting, -1, "bf,Flat,1", "Empty Seat"},
      {"betting presence is one character", Kind::Betting, 5, "bf,Flat,10", "Flat"},
      {"betting presence \"-\"", Kind::Betting, 5, "bf,Flat,-1", "error 13"},
      {"betting nothing after the second comma", Kind::Betting, 5, "bf,Flat,", "error 13"},
      {"betting converted by a \"\\\"", Kind::Betting, 5, "bf," + Scramble("Flat", 3) + ",1 0\\", "Flat"},
      {"betting without \"\\\" as stored", Kind::Betting, 5, "bf," + Scramble("Flat", 3) + ",1", Scramble("Flat", 3)},
      {"betting no comma", Kind::Betting, 5, "bf", "(no row)"},
  };
  for (const Case& c : cases) EXPECT_EQ(RowOf(c.kind, c.n, c.entry), c.row) << c.what;
}

TEST_F(EntryRows, ConvertedNamesAreRestoredTheFileNameTrimmed) {
  // Here "True" in field 3 marks the text as converted and "-1" in field 4 marks it present; the
  // file name is restored and trimmed, but the description keeps its blanks.
  WriteKey(3);
  std::string field;
  StoreEntryText(field, Scramble("  Hilo ", 3) + "," + Scramble(" High ", 3) + ",True -1 ");
  pellarow::PlayingStrategyTableEntry e;
  SplitOutcome out = SplitEntry(field, 4, RulesOf(Kind::Playing), e);
  EXPECT_TRUE(e.TextConverted);
  EXPECT_TRUE(e.StrategyIsPresent);
  EXPECT_EQ(e.FileName, "Hilo");
  EXPECT_EQ(e.Description, " High ");
  EXPECT_EQ(out.row, " High ");
}

TEST(EntryText, IsCutOrFilledToExactly128Characters) {
  std::string field;
  StoreEntryText(field, "a,b");
  // 3 characters plus 125 blanks make 128.
  EXPECT_EQ(field, "a,b" + std::string(125, ' '));
  StoreEntryText(field, std::string(200, 'z'));
  EXPECT_EQ(field, std::string(128, 'z'));
}

TEST(CountFields, AreWholeNumbersThenCardValuesRoundedHalvesToEven) {
  struct CountCase {
    std::string entry;
    int error;
    std::vector<int16_t> cards;  // cards 1..13 of column 1
  };
  // After field 4, the count fields are read in order: initial count 1, true-count flag 2, low
  // indicator -3 and high indicator 4, then the card values.
  const std::string head = "c,Count,0 1 2 -3 4 ";
  // Card values round halves to even (2.5 → 2, 3.5 → 4, -0.5 → 0); "1.5x" reads as 2, and "abc" or
  // a missing value gives 0. Too few whole numbers or a non-number gives error 13, and 99999 gives
  // error 6.
  const CountCase cases[] = {
      {head + "-1 1 1 1 1 1 0 0 0 -1 -1 -1 -1 ", 0, {-1, 1, 1, 1, 1, 1, 0, 0, 0, -1, -1, -1, -1}},
      {head + "2.5 3.5 -0.5 1.5x abc 7 ", 0, {2, 4, 0, 2, 0, 7, 0, 0, 0, 0, 0, 0, 0}},
      {head + "1 2 3 4 5 6 7 8 9 10", 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 0, 0}},
      {"c,Count,0 1", 13, {}},
      {"c,Count,0 1 2 x 4 ", 13, {}},
      {head + "99999 ", 6, {}},
  };
  for (const CountCase& c : cases) {
    std::string field;
    StoreEntryText(field, c.entry);
    pellarow::PlayingStrategyTableEntry e;
    // Strategy number 16 with all rules off; these cases only need the split to find field 4
    // present.
    SplitOutcome out = SplitEntry(field, 16, EntryRules{}, e);
    ASSERT_TRUE(out.present) << c.entry;
    int error = 0;
    try {
      ReadCountFields(field, out.field4Start, out.field4End, e);
    } catch (const rt::RuntimeError& x) {
      error = x.Number();
    }
    EXPECT_EQ(error, c.error) << c.entry;
    if (c.error) continue;
    EXPECT_EQ(e.theInitialCountValue, 1);
    EXPECT_EQ(e.theTrueCountIsComputed, 2);
    EXPECT_EQ(e.LowCardIndicator, -3);
    EXPECT_EQ(e.HighCardIndicator, 4);
    std::vector<int16_t> cards;
    // Card k of column 1 is stored at index k * 4, so cards 1 to 13 sit at indices 4 to 52.
    for (int card = 1; card <= 13; ++card) cards.push_back(e.CardValue[static_cast<size_t>(card) * 4]);
    EXPECT_EQ(cards, c.cards) << c.entry;
  }
}

}  // namespace
