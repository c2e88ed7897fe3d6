// The entry parser, the unscrambling routines, the count definition and the density table.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "entry.h"
#include "rt/error.h"
#include "zorvanth_test_support.h"
#include "zorvanth/CardCountDefinition.h"
#include "zorvanth/CountDensity.h"
#include "zorvanth/EncryptionRoutines.h"

namespace {

using namespace zorvanth;
using zorvanth_test::ErrorOf;
using zorvanth_test::Scramble;

// Key written as the installation key before each parse and also handed to Scramble, so every
// scrambled case is unscrambled with the key it was made with.
constexpr int16_t kKey = 5;

// One parse case. The fields after the name run in this order: a scramble flag, the presence flag,
// the initial count, the true-count flag, the low and high indicators, then the values of cards 1
// to 13.
struct EntryCase {
  const char* name;
  std::string entry;
  int32_t error;                     // the error the parse raises to its caller; 0 none
  std::optional<std::string> row;    // the row handed out (no value: none)
  // Presence flag passed to the callback along with the row; stays false when the parse raises
  // before the callback runs.
  bool present;
  std::string fileName;
  std::vector<int16_t> cards;        // level-1 values of card values 0..13, when checked
  std::vector<int16_t> fields = {};  // initial count, true count, low and high indicator
};

// n copies of c, for texts that run past the 65-character unscrambling cap or the 128-character
// buffer.
std::string Long(char c, size_t n) { return std::string(n, c); }

// Built once as a function-local static. In HiLo the thirteen values after "10" land on cards 1 to
// 13: card 1 is -1, cards 2 to 6 are +1, 7 to 9 are 0 and 10 to 13 are -1. Card 0 is never given
// and reads 0.
const std::vector<EntryCase>& EntryCases() {
  // In RoundedAndStopped "2.5" becomes an initial count of 2. Its cards read 0.5 as 0, 1.5 as 2,
  // 2.5 as 2, "3x" as 3 and 7 as 7, and cards 6 to 13 stay 0. PresenceNoTruth fails on the
  // presence flag before any row is handed out. NumberNoNumber and NumberTooBig (40000 exceeds the
  // 16-bit range) hand out the row first and then raise.
  static const std::vector<EntryCase> cases = {
      {"HiLo", "hilo.stf,Hi-Lo,False True 0 0 2 10 -1 1 1 1 1 1 0 0 0 -1 -1 -1 -1", 0, "Hi-Lo", true, "hilo.stf",
       {0, -1, 1, 1, 1, 1, 1, 0, 0, 0, -1, -1, -1, -1}, {0, 0, 2, 10}},
      {"NotPresentFlag", "x.stf,Gone,False False 0 0 2 10 1", 0, "Not Present", false, "x.stf", {}},
      {"OneComma", "x.stf,Gone", 0, "Not Present", false, "x.stf", {}},
      // Without a comma the file name cannot be cut: that step is passed over.
      {"NoComma", "nothing here", 0, "Not Present", false, "", {}},
      {"Scrambled", Scramble(" s.stf ", kKey) + "," + Scramble("Zen", kKey) + ",True 1 0 0 2 10 0 1 1 2 2 1 1 0 0 -2",
       0, "Zen", true, "s.stf", {0, 0, 1, 1, 2, 2, 1, 1, 0, 0, -2, 0, 0, 0}},
      // A scrambled name longer than 65 characters is left scrambled, not cut.
      {"ScrambledTooLong", Long('x', 70) + "," + Scramble("Long", kKey) + ",True 1 0 0 2 10 1", 0, "Long", true,
       Long('x', 70), {}},
      // Halves round to even; a card field reads its leading number.
      {"RoundedAndStopped", "r,R,0 1 2.5 0 2 10 0.5 1.5 2.5 3x 7", 0, "R", true, "r",
       {0, 0, 2, 2, 3, 7, 0, 0, 0, 0, 0, 0, 0, 0}, {2, 0, 2, 10}},
      {"PresenceNoTruth", "x,X,False maybe 0 0 2 10 1", rt::err::TypeMismatch, std::nullopt, false, "x", {}},
      {"NumberNoNumber", "x,X,False True zero 0 2 10 1", rt::err::TypeMismatch, "X", true, "x", {}},
      {"NumberTooBig", "x,X,False True 0 0 2 10 40000 ", rt::err::Overflow, "X", true, "x", {}},
      // A text as long as the buffer: the last field has no blank after it.
      {"FullBuffer", "f,F,0 1 0 0 2 10 " + Long('1', 128), 0, "F", true, "f",
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
  };
  return cases;
}

// Count fixture, parameterised over EntryCases.
class EntryParsing : public zorvanth_test::CountFixture, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(EntryParsing, GivesItsRowAndFieldsOrRaises) {
  const EntryCase& c = GetParam();
  // The key goes in before StoreEntry and the parse so the scrambled cases decode with kKey.
  zorvanth_test::WriteKey(kKey);
  std::string buffer;
  // StoreEntry always yields a 128-character buffer, whether the entry is shorter (HiLo) or longer
  // (FullBuffer, whose ones are cut at the buffer end).
  detail::StoreEntry(buffer, c.entry);
  ASSERT_EQ(buffer.size(), 128u);
  CountStrategyEntry record;
  std::optional<std::string> row;
  bool present = false;
  // ErrorOf runs the parse and returns the error it raised, 0 when it finishes. So row, present
  // and record still hold whatever the parse set before a failure.
  const int32_t error = ErrorOf([&] {
    // The callback is the only way the row text and presence leave the parse. A case whose
    // callback never runs keeps row empty and present false.
    detail::ParseCountStrategyEntry(buffer, record, [&](const std::string& text, bool p) {
      row = text;
      present = p;
    });
  });
  EXPECT_EQ(error, c.error);
  EXPECT_EQ(row, c.row);
  EXPECT_EQ(present, c.present);
  // Expected names are cut to 128 characters to match the buffer; ScrambledTooLong's 70-character
  // name fits whole.
  EXPECT_EQ(record.FileName, c.fileName.substr(0, 128));
  // Only as many cards as the case lists are checked, and the four numeric fields only where the
  // case gives them.
  for (size_t card = 0; card < c.cards.size(); ++card)
    EXPECT_EQ(record.Level1(static_cast<int16_t>(card)), c.cards[card]) << card;
  if (!c.fields.empty()) {
    EXPECT_EQ(record.theInitialCountValue, c.fields[0]);
    EXPECT_EQ(record.theTrueCountIsComputed, c.fields[1]);
    EXPECT_EQ(record.LowCardIndicator, c.fields[2]);
    EXPECT_EQ(record.HighCardIndicator, c.fields[3]);
  }
  // A "Not Present" row also sets the record's description to "Not Present". This holds for a
  // False presence flag, for no third field and for no comma at all.
  if (c.row == "Not Present") {
    EXPECT_EQ(record.Description, "Not Present");
  }
}

// Each instance is named after its case.
INSTANTIATE_TEST_SUITE_P(Zorvanth, EntryParsing, ::testing::ValuesIn(EntryCases()),
                         [](const auto& info) { return std::string(info.param.name); });

struct Unscrambling : zorvanth_test::CountFixture {};

TEST_F(Unscrambling, StopsAtZeroAndCapsAt65) {
  zorvanth_test::WriteKey(3);
  using namespace EncryptionRoutines;
  // With key 3, plain unscrambling keeps the surrounding blanks, while the trimming variant drops
  // them.
  EXPECT_EQ(DecryptThisText(Scramble(" Hi ", 3)), " Hi ");
  EXPECT_EQ(DecryptAndTrimThisText(Scramble(" Hi ", 3)), "Hi");
  // A zero character ends the text, so the "zz" after it is never returned.
  EXPECT_EQ(DecryptThisText(Scramble("ab", 3) + std::string(1, '\0') + "zz"), "ab");
  EXPECT_EQ(DecryptThisText(Scramble(std::string(65, 'a'), 3)), std::string(65, 'a'));
  // 65 characters are accepted, while 66 raise InvalidCall whatever the characters are.
  EXPECT_EQ(ErrorOf([] { DecryptThisText(std::string(66, 'd')); }), rt::err::InvalidCall);
}

TEST(CardCountDefinition, StartsWithoutValuesAndTakesThirteen) {
  CardCountDefinition d;
  // 32767 marks a card with no value yet, for every card from 0 to 13; only 14 and -1 raise.
  for (int32_t c = 0; c <= 13; ++c) EXPECT_EQ(d.CountValue(c), 32767);
  EXPECT_EQ(ErrorOf([&] { d.CountValue(14); }), rt::err::SubscriptOutOfRange);
  EXPECT_EQ(ErrorOf([&] { d.CountValue(-1); }), rt::err::SubscriptOutOfRange);
  // A value set for card 0 does not survive InitializeWithTheseValues: thirteen values fill cards
  // 1 to 13, and card 0 reads 32767 again.
  d.CountValue(0, 4);
  d.InitializeWithTheseValues(-1, 1, 1, 1, 1, 1, 0, 0, 0, -1, -2, -3, -4);
  EXPECT_EQ(d.CountValue(0), 32767);
  EXPECT_EQ(d.CountValue(1), -1);
  EXPECT_EQ(d.CountValue(13), -4);
  // Without the picture cards they count as the ten.
  d.InitializeWithTheseValues(-1, 1, 1, 1, 1, 1, 0, 0, 0, -2);
  EXPECT_EQ(d.CountValue(11), -2);
  EXPECT_EQ(d.CountValue(13), -2);
  // Handing over a CardCountValueData leaves card 1 at -1, while InitializeYourself(0) puts every
  // card back to 32767.
  d.UseTheseCountValues(CardCountValueData{5});
  EXPECT_EQ(d.CountValue(1), -1);
  d.InitializeYourself(0);
  EXPECT_EQ(d.CountValue(1), 32767);
}

struct DensityCase {
  const char* name;
  std::vector<int16_t> counts;
  int32_t mode;
  std::optional<int32_t> mean;  // no value: 11
};

// Counts are clamped to the limits, so 150 and -150 tally as 100 and -100. On a tie the lower
// count is the mode, as in {4, 4, -2, -2, 1}, which gives -2 with mean 5 / 5 = 1. The mean
// truncates toward zero: 11 / 7 gives 1 and -3 / 2 gives -1.
TEST(CountDensity, ModeAndMean) {
  const DensityCase cases[] = {
      {"new", {}, 0, std::nullopt},
      {"clamped", {150, -150}, -100, 0},
      {"lower of two modes", {4, 4, -2, -2, 1}, -2, 1},
      {"mean toward zero", {-1, 0, 0, 3, 3, 3, 3}, 3, 1},
      {"only -3", {-3, -3}, -3, -3},
      {"negative mean truncates", {-1, -2}, -2, -1},
  };
  for (const DensityCase& c : cases) {
    // Each case is traced by name and runs on a fresh density.
    SCOPED_TRACE(c.name);
    CountDensity d;
    for (int16_t v : c.counts) d.ThisCountOccured(v);
    // A density with no counts reports a mode of 0.
    EXPECT_EQ(d.DensityMode(), c.mode);
    // With no counts the mean has nothing to divide by and raises DivisionByZero.
    if (c.mean) EXPECT_EQ(d.DensityMean(), *c.mean);
    else EXPECT_EQ(ErrorOf([&] { d.DensityMean(); }), rt::err::DivisionByZero);
  }
}

TEST(CountDensity, TableFollowsMinCountMaxCountOnly) {
  CountDensity d;
  // The default table has 201 cells, one for each count from -100 to 100; 150 and -150 land in the
  // end cells, and 101 lies past them.
  EXPECT_EQ(d.CountDensityData(), std::vector<int32_t>(201, 0));
  d.ThisCountOccured(150);
  d.ThisCountOccured(-150);
  EXPECT_EQ(d.CountDensityOf(100), 1);
  EXPECT_EQ(d.CountDensityOf(-100), 1);
  EXPECT_EQ(ErrorOf([&] { d.CountDensityOf(101); }), rt::err::SubscriptOutOfRange);
  // Setting both limits at once rebuilds the table as 11 empty cells for -5 to 5, and a count of 9
  // then lands in the cell of 5.
  d.MinCountMaxCount(-5, 5);
  EXPECT_EQ(d.CountDensityData(), std::vector<int32_t>(11, 0));
  d.ThisCountOccured(9);
  EXPECT_EQ(d.CountDensityOf(5), 1);
  // Widening the limits by their lets leaves the table as it was.
  d.MAXCount(7);
  EXPECT_EQ(d.CountDensityData().size(), 11u);
  // With the maximum raised to 7 but the table still 11 cells, a count of 7 raises
  // SubscriptOutOfRange, and so does the mode.
  EXPECT_EQ(ErrorOf([&] { d.ThisCountOccured(7); }), rt::err::SubscriptOutOfRange);
  EXPECT_EQ(ErrorOf([&] { d.DensityMode(); }), rt::err::SubscriptOutOfRange);
}

}  // namespace
