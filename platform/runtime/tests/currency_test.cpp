/*
 * Checks the Currency value type, which holds a signed 64-bit count of ten-thousandths. It covers
 * conversion from double and to cents with halves rounded to even, and exact sums and comparisons.
 * Overflow raises error 6 and stores no result. It also checks the eight-byte little-endian record
 * form through RecordWriter, RecordReader, Encode and Decode. ErrorOf runs a lambda and is
 * compared with the error number it raised.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "rt/currency.h"
#include "rt/fields.h"
#include "rt/record.h"
#include "testsupport.h"

using namespace rt;

namespace {

using rt::testing::ErrorOf;

TEST(Currency, FromDoubleRoundsToTenThousandthsHalvesToEven) {
  struct Case {
    double dollars;
    int64_t units;
  } cases[] = {{0, 0},          {1, 10000},       {0.07, 700},      {0.25, 2500},    {-2.5, -25000},
               {0.00005, 0},    {0.000250, 2},    {-0.00005, 0},   {5000, 50000000},
               {1.23456, 12346}, {-1.23456, -12346}, {-900000000000000.0, -9000000000000000000}};
  // Each dollar amount is scaled by 10000 and halves go to the even neighbour. 0.00005 is 0.5
  // units and becomes 0, 0.00025 is 2.5 and becomes 2, and 1.23456 is 12345.6 and becomes 12346.
  // The last case, -9e18 units, still fits in 64 bits.
  for (auto c : cases) EXPECT_EQ(Currency::FromDouble(c.dollars).TenThousandths(), c.units) << c.dollars;
  EXPECT_EQ(CCur(0.07), Currency::FromCents(7));
  // 1e15 dollars is 1e19 units, past the 64-bit limit of about 9.22e18, so it raises 6, as NaN
  // does below.
  EXPECT_EQ(ErrorOf([] { CCur(1e15); }), 6);
  EXPECT_EQ(ErrorOf([] { CCur(-1e15); }), 6);
  EXPECT_EQ(ErrorOf([] { CCur(std::numeric_limits<double>::quiet_NaN()); }), 6);
}

TEST(Currency, ToCentsRoundsHalvesToEvenAndChecksTheRange) {
  struct Case {
    int64_t units;
    int32_t cents;
  } cases[] = {{0, 0},       {100, 1},     {50, 0},      {150, 2},     {250, 2},     {249, 2},
               {251, 3},     {-50, 0},     {-150, -2},   {-151, -2},   {-251, -3},   {50000000, 500000},
               {int64_t{INT32_MAX} * 100, INT32_MAX}, {int64_t{INT32_MIN} * 100, INT32_MIN}};
  // Cents are units divided by 100 with halves to even: 150 is 1.5 cents and gives 2, 250 is 2.5
  // and gives 2, 251 gives 3, and -151 gives -2.
  for (auto c : cases) EXPECT_EQ(Currency::FromTenThousandths(c.units).ToCents(), c.cents) << c.units;
  // The largest cent count is odd, so its half rounds up out of range; the smallest is even.
  EXPECT_EQ(Currency::FromTenThousandths(int64_t{INT32_MAX} * 100 + 49).ToCents(), INT32_MAX);
  EXPECT_EQ(ErrorOf([] { Currency::FromTenThousandths(int64_t{INT32_MAX} * 100 + 50).ToCents(); }), 6);
  EXPECT_EQ(Currency::FromTenThousandths(int64_t{INT32_MIN} * 100 - 50).ToCents(), INT32_MIN);
  EXPECT_EQ(ErrorOf([] { Currency::FromTenThousandths(int64_t{INT32_MIN} * 100 - 51).ToCents(); }), 6);
  // 21474836.48 dollars is 2147483648 cents, one past INT32_MAX, while 21474836.47 lands on it
  // exactly.
  EXPECT_EQ(ErrorOf([] { Currency::FromDouble(21474836.48).ToCents(); }), 6);
  EXPECT_EQ(Currency::FromDouble(21474836.47).ToCents(), INT32_MAX);
}

TEST(Currency, ExactSumsComparesAndOverflow) {
  Currency total;
  for (int i = 0; i < 10; ++i) total += CCur(0.1);
  EXPECT_EQ(total, CCur(1));  // ten dimes make a dollar exactly, unlike doubles
  EXPECT_LT(CCur(0.9999), CCur(1));
  EXPECT_GT(CCur(-0.0001), CCur(-0.0002));
  EXPECT_EQ(CCur(5) - CCur(7.5), CCur(-2.5));
  EXPECT_EQ(-CCur(3), CCur(-3));
  EXPECT_DOUBLE_EQ(CCur(2.5).ToDouble(), 2.5);
  const Currency max = Currency::FromTenThousandths(INT64_MAX);
  const Currency min = Currency::FromTenThousandths(INT64_MIN);
  EXPECT_EQ(ErrorOf([&] { max + Currency::FromTenThousandths(1); }), 6);
  EXPECT_EQ(ErrorOf([&] { min - Currency::FromTenThousandths(1); }), 6);
  // INT64_MIN has no positive counterpart, so negating it overflows.
  EXPECT_EQ(ErrorOf([&] { -min; }), 6);
  Currency kept = max;
  EXPECT_EQ(ErrorOf([&] { kept += CCur(1); }), 6);
  EXPECT_EQ(kept, max);  // nothing stored on overflow
}

TEST(Currency, RecordCodecKeepsEightLittleEndianBytes) {
  RecordWriter w;
  w.CurrencyValue(CCur(1)).CurrencyValue(Currency::FromTenThousandths(-2));
  // One dollar is 10000 units, 0x2710, written low byte first; -2 is written as its two's
  // complement across all eight bytes.
  const std::vector<uint8_t> expected = {0x10, 0x27, 0, 0, 0, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  EXPECT_EQ(w.Bytes(), expected);
  RecordReader r(w.Bytes());
  EXPECT_EQ(r.CurrencyValue(), CCur(1));
  EXPECT_EQ(r.CurrencyValue(), Currency::FromTenThousandths(-2));
  EXPECT_EQ(ErrorOf([&] { r.CurrencyValue(); }), 62);

  EXPECT_EQ(Decode<Currency>(Encode(Currency::FromTenThousandths(INT64_MIN))), Currency::FromTenThousandths(INT64_MIN));
  const std::vector<uint8_t> seven(7, 0);
  // Seven bytes are one short of a Currency, so the read raises 62 rather than returning a partial
  // value.
  EXPECT_EQ(ErrorOf([&] { RecordReader(seven).CurrencyValue(); }), 62);
}

}  // namespace
