/*
 * Exercises the run time's basic services one at a time: error numbers and texts, checked
 * arithmetic and rounding conversions, Format patterns, text-to-number parsing, Variant
 * conversions, serial dates, one-based collections, bounded arrays, random sources, events and the
 * wait log. ErrorOf yields the error number a call raises, and failures are checked through it.
 * Some tests lean on process state that ResetProcessState clears, such as replaced library random
 * slots and the wait log. Others need zero-time mode to be on; the last test switches it off and
 * back on.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "rt/rt.h"
#include "testsupport.h"

using namespace rt;

namespace {

using rt::testing::ErrorOf;

TEST(RuntimeError, StandardNumbersAndTexts) {
  try {
    Raise(err::Overflow);
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), 6);
    EXPECT_EQ(e.Description(), "Overflow");
    EXPECT_EQ(e.Source(), "");
  }
  EXPECT_EQ(StandardErrorText(9), "Subscript out of range");
  EXPECT_EQ(StandardErrorText(91), "Object variable or With block variable not set");
  // The 32-bit pattern 0x80040000 read as a signed number is negative.
  EXPECT_EQ(kObjectErrorBase, static_cast<int32_t>(0x80040000u));
}

// Each helper checks the exact result against its width and raises 6, the Overflow number above,
// instead of wrapping. For example, 200*200 = 40000 exceeds 32767, while 46340*46340 = 2147395600
// still fits.
TEST(Arithmetic, CheckedBeforeStoring) {
  EXPECT_EQ(Add16(32766, 1), 32767);
  EXPECT_EQ(ErrorOf([] { Add16(32767, 1); }), 6);
  EXPECT_EQ(ErrorOf([] { Sub16(-32768, 1); }), 6);
  EXPECT_EQ(ErrorOf([] { Mul16(200, 200); }), 6);
  EXPECT_EQ(ErrorOf([] { Neg16(-32768); }), 6);
  EXPECT_EQ(ErrorOf([] { Add32(INT32_MAX, 1); }), 6);
  EXPECT_EQ(Mul32(46340, 46340), 2147395600);
}

// CInt rounds exact halves to the even neighbour. So 32767.4 fits, but 32767.5 rounds to the even
// 32768 and overflows, and -32768.6 rounds to -32769.
TEST(Arithmetic, ConversionsRoundHalvesToEven) {
  struct Case {
    double in;
    int16_t out;
  } cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {0.5, 0}, {1.5, 2}, {2.4999, 2}, {32767.4, 32767}};
  for (auto c : cases) EXPECT_EQ(CInt(c.in), c.out) << c.in;
  EXPECT_EQ(ErrorOf([] { CInt(32767.5); }), 6);
  EXPECT_EQ(ErrorOf([] { CInt(-32768.6); }), 6);
  EXPECT_EQ(CLng(2147483647.4), INT32_MAX);
  EXPECT_EQ(ErrorOf([] { CLng(2147483647.5); }), 6);
  EXPECT_EQ(ErrorOf([] { CSng(1e39); }), 6);
  EXPECT_FLOAT_EQ(CSng(0.1), 0.1f);
}

// IntDiv16 truncates toward zero, and Mod16 takes the dividend's sign: -7 mod 3 is -1 and 7 mod -3
// is 1. -32768 / -1 would be 32768, one past the 16-bit range.
TEST(Arithmetic, DivisionAndMod) {
  EXPECT_EQ(IntDiv16(7, 2), 3);
  EXPECT_EQ(IntDiv16(-7, 2), -3);
  EXPECT_EQ(ErrorOf([] { IntDiv16(-32768, -1); }), 6);
  EXPECT_EQ(ErrorOf([] { IntDiv16(1, 0); }), 11);
  EXPECT_EQ(Mod16(-7, 3), -1);
  EXPECT_EQ(Mod16(7, -3), 1);
  EXPECT_EQ(ErrorOf([] { Mod32(7, 0); }), 11);
  // A nonzero number over zero raises 11, while 0/0 raises 6.
  EXPECT_EQ(ErrorOf([] { FloatDiv(3, 0); }), 11);
  EXPECT_EQ(ErrorOf([] { FloatDiv(0, 0); }), 6);
  EXPECT_DOUBLE_EQ(FloatDiv(7, 2), 3.5);
}

// A 0 in a pattern always prints a digit, and a # prints one only when it is significant, so 0
// under ## is empty. A % multiplies by 100, and a comma turns on thousands grouping. Digits beyond
// the pattern still print: 1234 under 000 is 1234. Halves round away from zero here (28.25 gives
// 28.3), unlike CInt, and the minus sign goes before a literal $.
TEST(Format, DigitPatterns) {
  struct Case {
    double value;
    const char* pattern;
    const char* text;
  } cases[] = {
      {0, "##", ""},           {7, "##", "7"},           {123, "##", "123"},      {-9, "##", "-9"},
      {-5, "000", "-005"},     {42, "000", "042"},       {1234, "000", "1234"},   {0, "000", "000"},
      {12, "0000000", "0000012"}, {-345, "0000000", "-0000345"},
      {0, "##%", "%"},         {1.0 / 3, "##%", "33%"},  {0.5, "##%", "50%"},     {1, "##%", "100%"},
      {2.5, "0", "3"},         {3.14159, "0.00", "3.14"}, {1234567, "#,##0", "1,234,567"},
      {0.5, "#.##", ".5"},     {12, "(000)", "(012)"},
      {7, "0#", "07"},         {12, "0#", "12"},         {0, "0#", "0"},
      {5, "0###", "05"},       {123, "0###", "0123"},    {1234, "0###", "1234"},  {0, "0###", "0"},
      {0, "#,###", ""},        {16, "#,###", "16"},      {1234, "#,###", "1,234"}, {-1234567, "#,###", "-1,234,567"},
      {0, "##.0%", ".0%"},     {0.75, "##.0%", "75.0%"}, {1.5, "##.0%", "150.0%"}, {0.228, "##.0%", "22.8%"},
      {0.0004, "##.0%", ".0%"},
      {28.25, "#0.0", "28.3"},   {0.5, "#0.0", "0.5"},     {0, "#0.0", "0.0"},     {-2.25, "#0.0", "-2.3"},
      {1, "#0.00", "1.00"},      {1.5, "#0.00", "1.50"},   {0, "#0.00", "0.00"},   {123.456, "#0.00", "123.46"},
      {18.52, "00.0", "18.5"},   {5, "00.0", "05.0"},      {0, "00.0", "00.0"},    {123.45, "00.0", "123.5"},
      {0.1234, "#00.00%", "12.34%"}, {-0.031, "#00.00%", "-03.10%"}, {0, "#00.00%", "00.00%"},
      {0.05, "#00.00%", "05.00%"}, {1.5, "#00.00%", "150.00%"}, {0.0525f, "#00.00%", "05.25%"},
      {5.5, "$###,###,#00.00", "$05.50"}, {1234.5, "$###,###,#00.00", "$1,234.50"}, {0, "$###,###,#00.00", "$00.00"},
      {-12.25, "$###,###,#00.00", "-$12.25"}, {123456789, "$###,###,#00.00", "$123,456,789.00"},
      {5, "###,###,000", "005"}, {1234, "###,###,000", "1,234"}, {0, "###,###,000", "000"},
      {-7, "###,###,000", "-007"}, {2147483647, "###,###,000", "2,147,483,647"},
      {1234, "##,###,##0", "1,234"}, {0, "##,###,##0", "0"}, {12345678, "##,###,##0", "12,345,678"},
      {7, "00#", "007"},         {0, "00#", "00"},         {1234, "00#", "1234"},  {3, "0#", "03"},
      {12345, "##,###,###", "12,345"}, {0, "##,###,###", ""}, {123456789, "##,###,###", "123,456,789"},
      {12345, "#####", "12345"}, {1234567, "#####", "1234567"}, {0, "#####", ""},
      {13.456, "0.00", "13.46"}, {0, "0.00", "0.00"},
      {0.07, "##%", "7%"},       {0.35, "##%", "35%"},     {0.375, "#0.00%", "37.50%"}, {7, "#0", "7"},
      {0.125, "##0.00%", "12.50%"}, {2, "##0.00%", "200.00%"}, {0, "##0.00%", "0.00%"},
      {0.04f, "##0.00%", "4.00%"}, {12.5, "##0.00%", "1250.00%"},
      {0.1f, "#0.00%", "10.00%"}, {0, "#0.00%", "0.00%"}, {-0.05, "#0.00%", "-5.00%"},
      {2, "0.0000", "2.0000"},   {0, "0.0000", "0.0000"}, {1.0 / 3, "0.0000", "0.3333"}, {12.5, "0.0000", "12.5000"},
      {7, "#,###,#00", "07"},    {0, "#,###,#00", "00"},   {1234, "#,###,#00", "1,234"},
      {1234567, "#,###,#00", "1,234,567"},
      {1234.5f, "$###,###,#00.00", "$1,234.50"}, {987.25f, "$###,###,#00.00", "$987.25"},
  };
  // SignedStr puts a space where a zero or positive number has no minus sign.
  EXPECT_EQ(SignedStr(7), " 7");
  EXPECT_EQ(SignedStr(0), " 0");
  EXPECT_EQ(SignedStr(-7), "-7");
  for (auto& c : cases) EXPECT_EQ(Format(c.value, c.pattern), c.text) << c.value << " " << c.pattern;
}

// Val skips blanks among the digits and stops at the first character that cannot continue a
// number, giving 0 if none starts one. &H text is read as a 16-bit value, so &HFFFF is -1.
TEST(TextToNumber, ValAndStrictConversion) {
  EXPECT_EQ(Val(" 12 34abc"), 1234);
  EXPECT_EQ(Val("-3.5e2x"), -350);
  EXPECT_EQ(Val("abc"), 0);
  EXPECT_EQ(Val(""), 0);
  EXPECT_EQ(Val("&HFF"), 255);
  EXPECT_EQ(Val("&HFFFF"), -1);
  double d;
  // TryParseNumber accepts surrounding blanks but not blanks inside a number, and it reports
  // failure instead of raising. TextToDouble raises 13 instead.
  EXPECT_TRUE(TryParseNumber(" 42 ", d));
  EXPECT_EQ(d, 42);
  EXPECT_FALSE(TryParseNumber("4 2", d));
  EXPECT_FALSE(TryParseNumber("", d));
  EXPECT_EQ(ErrorOf([] { TextToDouble("seven"); }), 13);
  // Thousands separators between whole digits, as a conversion to a number takes them.
  EXPECT_FALSE(TryParseNumber("2,500", d));
  // Group sizes are not checked: " 12,5 " reads as 125. A comma still needs whole digits on both
  // sides and may not follow the decimal point.
  for (auto [text, value] : {std::pair{"2,500", 2500.0}, {"-1,234,567.5", -1234567.5}, {" 12,5 ", 125.0}}) {
    EXPECT_TRUE(TryParseGroupedNumber(text, d)) << text;
    EXPECT_EQ(d, value) << text;
  }
  for (const char* text : {",5", "5,", "1.5,0", "___", "", "2,,5"}) EXPECT_FALSE(TryParseGroupedNumber(text, d)) << text;
  EXPECT_EQ(Trim("  a b  "), "a b");
  EXPECT_TRUE(EqualsNoCase("DeckShoe", "DECKSHOE"));
}

// Conversion to Integer rounds like CInt (2.5 gives 2) and reads True as -1. Text that is no
// number raises 13, and a Long beyond 16 bits raises 6.
TEST(VariantTest, ConversionsAndErrors) {
  EXPECT_EQ(Variant().Type(), VarType::Empty);
  EXPECT_EQ(Variant().ToInteger(), 0);
  EXPECT_EQ(Variant("12").ToInteger(), 12);
  EXPECT_EQ(Variant(2.5).ToInteger(), 2);
  EXPECT_EQ(Variant(true).ToInteger(), -1);
  EXPECT_EQ(ErrorOf([] { Variant("abc").ToInteger(); }), 13);
  EXPECT_EQ(ErrorOf([] { Variant(int32_t{40000}).ToInteger(); }), 6);
  EXPECT_EQ(Variant(int32_t{40000}).ToLong(), 40000);
  EXPECT_EQ(Variant(int16_t{5}).ToText(), "5");
  EXPECT_EQ(Variant(0.5f).ToText(), "0.5");
  EXPECT_EQ(Variant(Date{2.0}).Type(), VarType::Date);
  EXPECT_EQ(ErrorOf([] { Variant(int16_t{1}).ToObject(); }), 13);
  auto obj = std::make_shared<Object>();
  EXPECT_EQ(Variant(obj).ToObject(), obj);
}

// Integer times Integer widens to Long when the product does not fit: 300*300 = 90000. The /
// operator yields Double even for two Integers, while a sum that fits stays Integer.
TEST(VariantTest, ArithmeticWidensInsteadOfOverflowing) {
  Variant p = Variant(int16_t{300}) * Variant(int16_t{300});
  EXPECT_EQ(p.Type(), VarType::Long);
  EXPECT_EQ(p.ToLong(), 90000);
  Variant q = Variant(int16_t{7}) / Variant(int16_t{2});
  EXPECT_EQ(q.Type(), VarType::Double);
  EXPECT_EQ(q.ToDouble(), 3.5);
  EXPECT_EQ((Variant(int16_t{2}) + Variant(int16_t{3})).Type(), VarType::Integer);
  // An Empty variant acts as zero, both as a divisor and in ==. Text that reads as a number equals
  // that number.
  EXPECT_EQ(ErrorOf([] { Variant(int16_t{1}) / Variant(); }), 11);
  EXPECT_TRUE(Variant(int16_t{0}) == Variant());
  EXPECT_TRUE(Variant(int32_t{4}) == Variant(4.0));
  EXPECT_TRUE(Variant("4") == Variant(int16_t{4}));
  EXPECT_FALSE(Variant("x") == Variant(int16_t{4}));
}

// Dates are serial days counted from 1899-12-30, with the time as the fraction, so noon on
// 2000-01-01 is 36526.5.
TEST(DateTest, OleSerialDays) {
  EXPECT_EQ(Date::FromYMD(1899, 12, 30).serial, 0);
  EXPECT_EQ(Date::FromYMD(1900, 1, 1).serial, 2);
  EXPECT_DOUBLE_EQ(Date::FromYMD(2000, 1, 1, 12, 0, 0).serial, 36526.5);
  int y, m, d, h, n, s;
  Date{36526.5}.ToYMD(y, m, d, h, n, s);
  EXPECT_EQ(y * 10000 + m * 100 + d, 20000101);
  EXPECT_EQ(h, 12);
}

// Positions are one-based and refer to the list as it stands: 5 goes before item 1, then 20 after
// the new item 2, which is 10, giving 5, 10, 20, 30.
TEST(CollectionTest, OneBasedWithPositionsAndKeys) {
  Collection<int> c;
  c.Add(10);
  c.Add(30);
  c.AddBefore(5, 1);
  c.AddAfter(20, 2);
  ASSERT_EQ(c.Count(), 4);
  EXPECT_EQ(c.Item(1), 5);
  EXPECT_EQ(c.Item(3), 20);
  EXPECT_EQ(ErrorOf([&] { c.Item(0); }), 9);
  EXPECT_EQ(ErrorOf([&] { c.Item(5); }), 9);
  EXPECT_EQ(ErrorOf([&] { c.AddBefore(1, 9); }), 9);
  EXPECT_EQ(ErrorOf([&] { c.Remove(5); }), 9);
  // Keys match regardless of case, so adding "kEy" raises 457 and an unknown key raises 5.
  // Removing an item by position keeps the other keys valid.
  c.Add(40, "Key");
  EXPECT_EQ(c.Item("KEY"), 40);
  EXPECT_EQ(ErrorOf([&] { c.Add(50, "kEy"); }), 457);
  EXPECT_EQ(ErrorOf([&] { c.Item("nope"); }), 5);
  c.Remove(1);
  EXPECT_EQ(c.Item("key"), 40);
  c.Remove("key");
  EXPECT_EQ(c.Count(), 3);
  int sum = 0;
  for (int v : c) sum += v;
  EXPECT_EQ(sum, 60);
}

// TakeRange(start, count) removes and returns count items. Both pointers share one list, so the
// other holder sees 3 left. InsertRange(1, run) puts the items back before item 1. A range running
// past the end, 5 to 7 of 6, raises 9.
TEST(CollectionTest, BulkMovesAndSharing) {
  auto shared = std::make_shared<Collection<int>>();
  for (int i = 1; i <= 6; ++i) shared->Add(i);
  auto other = shared;  // two holders, one list
  auto run = shared->TakeRange(2, 3);
  EXPECT_EQ(run, (std::vector<int>{2, 3, 4}));
  EXPECT_EQ(other->Count(), 3);
  other->InsertRange(1, run);
  EXPECT_EQ(shared->Items(), (std::vector<int>{2, 3, 4, 1, 5, 6}));
  EXPECT_EQ(ErrorOf([&] { shared->TakeRange(5, 3); }), 9);
}

// Each dimension keeps its own bounds, and a subscript outside its own dimension raises 9.
TEST(ArrayTest, BoundsPerDimension) {
  Array<int16_t> a(1, 52);
  EXPECT_EQ(a.LBound(), 1);
  EXPECT_EQ(a.UBound(), 52);
  a(52) = 7;
  EXPECT_EQ(a(52), 7);
  EXPECT_EQ(ErrorOf([&] { a(0); }), 9);
  Array<int> m({{0, 2}, {1, 13}});
  m(2, 13) = 5;
  EXPECT_EQ(m(2, 13), 5);
  EXPECT_EQ(ErrorOf([&] { m(3, 1); }), 9);
  EXPECT_EQ(m.UBound(2), 13);
  Array<bool> flags(1, 3);
  const Array<bool>& view = flags;
  flags(2) = true;
  EXPECT_TRUE(view(2));
  EXPECT_FALSE(view(3));
  // An array with no dimensions has no bounds, so LBound raises 9.
  Array<int> none;
  EXPECT_EQ(ErrorOf([&] { none.LBound(); }), 9);
  // Growing with ReDimPreserve keeps the stored cells, so a(52) survives the change to 1 to 60.
  a.ReDimPreserve(1, 60);
  EXPECT_EQ(a(52), 7);
  EXPECT_EQ(ErrorOf([&] { a.ReDimPreserve(5, 2); }), 9);
  EXPECT_EQ(a(52), 7);  // a refused ReDim keeps the array as it was
}

// Sources seeded alike give the same sequence, so b draws once for each draw of a to stay in step.
// Both ends of RandomBetween's range must turn up within 2000 draws.
TEST(Random, RangesAreInclusiveAndSeeded) {
  RandomNumberSource a(1234), b(1234);
  bool sawLow = false, sawHigh = false;
  for (int i = 0; i < 2000; ++i) {
    int16_t x = a.RandomBetween(-1, 1);
    EXPECT_EQ(x, b.RandomBetween(-1, 1));
    ASSERT_GE(x, -1);
    ASSERT_LE(x, 1);
    sawLow |= x == -1;
    sawHigh |= x == 1;
    int16_t u = a.RandomUpTo(52);
    b.RandomUpTo(52);
    ASSERT_GE(u, 1);
    ASSERT_LE(u, 52);
  }
  EXPECT_TRUE(sawLow && sawHigh);
  a.Seed(7);
  b.Seed(7);
  EXPECT_EQ(a.RandomUpTo(1000), b.RandomUpTo(1000));
  // RandomUpTo(0) gives 0, below the 1-to-n range.
  EXPECT_EQ(a.RandomUpTo(0), 0);
}

// The scripted source returns its values in order and records each call with its arguments, the
// unused second one as 0. Once the list is used up, a call raises 5. ResetProcessState discards
// the replaced slot.
TEST(Random, ScriptedSourceRecordsCallsAndLibrarySlotsAreReplaceable) {
  auto scripted = std::make_shared<ScriptedRandomSource>(std::vector<int16_t>{3, -1});
  LibraryRandom("testlib").Replace(scripted);
  EXPECT_EQ(LibraryRandom("testlib").Get().RandomUpTo(5), 3);
  EXPECT_EQ(LibraryRandom("testlib").Get().RandomBetween(-1, 1), -1);
  using C = ScriptedRandomSource::Call;
  EXPECT_EQ(scripted->Calls(), (std::vector<C>{{C::UpTo, 5, 0}, {C::Between, -1, 1}}));
  EXPECT_EQ(ErrorOf([] { LibraryRandom("testlib").Get().RandomUpTo(5); }), 5);
  ResetProcessState();
  EXPECT_FALSE(LibraryRandom("testlib").Created());
}

// Handlers run in connection order and share the by-reference argument, so r gains 1 then 10.
// Disconnect removes only its own handler.
TEST(Events, HandlersRunInOrderAndMayAnswerByReference) {
  Event<int, int&> e;
  std::vector<int> seen;
  e.Connect([&](int a, int& r) { seen.push_back(a), r += 1; });
  auto c = e.Connect([&](int a, int& r) { seen.push_back(a * 10), r += 10; });
  int r = 0;
  e.Raise(2, r);
  EXPECT_EQ(seen, (std::vector<int>{2, 20}));
  EXPECT_EQ(r, 11);
  c.Disconnect();
  e.Raise(3, r);
  EXPECT_EQ(r, 12);
  EXPECT_EQ(e.HandlerCount(), 1u);
}

TEST(Events, ConnectAndDisconnectDuringARaise) {
  Event<> e;
  std::vector<int> seen;
  Connection second;
  e.Connect([&] {
    seen.push_back(1);
    second.Disconnect();                    // skipped in this very raise
    e.Connect([&] { seen.push_back(3); });  // not called until the next raise
  });
  second = e.Connect([&] { seen.push_back(2); });
  e.Raise();
  EXPECT_EQ(seen, (std::vector<int>{1}));
  // The disconnected handler is gone, and the one connected during the raise remains, leaving two.
  EXPECT_EQ(e.HandlerCount(), 2u);
  seen.clear();
  e.Raise();
  EXPECT_EQ(seen, (std::vector<int>{1, 3}));
}

// Each handler gets its own copy of a by-value argument, so moving out of it in the first handler
// leaves the second one the full text.
TEST(EventsAndPump, ValueArgumentsReachEveryHandler) {
  Event<std::string> e;
  std::vector<std::string> got;
  e.Connect([&](std::string s) { got.push_back(std::move(s)); });
  e.Connect([&](std::string s) { got.push_back(std::move(s)); });
  e.Raise("card");
  EXPECT_EQ(got, (std::vector<std::string>{"card", "card"}));
  auto before = DoEventsCount();
  PauseTimer().PauseAndYield(5);  // zero-time in tests: returns at once but pumps
  EXPECT_EQ(DoEventsCount(), before + 1);
}

// In zero-time mode each wait returns at once and logs its timer, method and seconds. Each library
// name gets one delay timer object, and Delay leaves its float argument unchanged.
TEST(Runtime, ZeroTimeWaitsAreLoggedInOrderAndClearedByTheReset) {
  ASSERT_TRUE(PauseTimer::ZeroTime());
  ClearWaitLog();
  float half = 0.5f;
  PauseTimer().Pause(1);
  LibraryDelayTimer("cards").Delay(half);
  PauseTimer().PauseAndYield(1.5);
  EXPECT_EQ(&LibraryDelayTimer("cards"), &LibraryDelayTimer("cards"));
  EXPECT_NE(&LibraryDelayTimer("cards"), &LibraryDelayTimer("chips"));
  EXPECT_EQ(WaitLog(), (std::vector<WaitRecord>{{"PauseTimer", "Pause", 1},
                                                {"DelayTimer", "Delay", 0.5},
                                                {"PauseTimer", "PauseAndYield", 1.5}}));
  EXPECT_EQ(half, 0.5f);
  ResetProcessState();
  EXPECT_TRUE(WaitLog().empty());
}

// With zero time off, a 0.01 second Delay must take at least 9 ms and logs nothing. Zero time is
// switched back on right after the wait, since other tests assert it is on.
TEST(Runtime, OutsideZeroTimeADelayWaitsAndLogsNothing) {
  PauseTimer::SetZeroTime(false);
  ClearWaitLog();
  float s = 0.01f;
  auto start = std::chrono::steady_clock::now();
  LibraryDelayTimer("cards").Delay(s);
  auto took = std::chrono::steady_clock::now() - start;
  PauseTimer::SetZeroTime(true);
  EXPECT_GE(took, std::chrono::milliseconds(9));
  EXPECT_TRUE(WaitLog().empty());
}

}  // namespace
