// The fast paths of the run time keep the results of the plain ones: the collection's
// front taken item by item (keys, positions and bulk moves after it), the record codec's
// byte-by-byte form for hosts of any byte order, the length a channel keeps between
// writes, the random source's direct draws, and checked arithmetic through the overflow
// builtins, and a whole collection moved onto another.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

#include "rt/arith.h"
#include "rt/collection.h"
#include "rt/file.h"
#include "rt/random.h"
#include "testsupport.h"

using namespace rt;

namespace {

using rt::testing::ErrorOf;

std::vector<int> Of(const Collection<int>& c) { return {c.begin(), c.end()}; }

TEST(CollectionFront, RemovingTheFirstItemKeepsPositionsAndKeys) {
  Collection<int> c;
  for (int i = 1; i <= 10; ++i) c.Add(i, i % 3 == 0 ? "k" + std::to_string(i) : "");
  for (int i = 1; i <= 4; ++i) c.Remove(1);
  EXPECT_EQ(Of(c), (std::vector<int>{5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(c.Count(), 6);
  EXPECT_EQ(c.Item(1), 5);
  EXPECT_EQ(c.Item("K6"), 6);
  EXPECT_FALSE(c.HasKey("k3"));  // went with its item
  c.Add(3, "k3");                // so the key is free again
  EXPECT_EQ(c.Item(7), 3);
  c.Remove("k9");
  EXPECT_EQ(Of(c), (std::vector<int>{5, 6, 7, 8, 10, 3}));
  c.AddBefore(4, 1);
  c.AddAfter(11, 1);
  EXPECT_EQ(Of(c), (std::vector<int>{4, 11, 5, 6, 7, 8, 10, 3}));
  EXPECT_EQ(c.Item("k6"), 6);
  EXPECT_EQ(ErrorOf([&] { c.Add(0, "K6"); }), 457);
  EXPECT_EQ(ErrorOf([&] { c.Item(9); }), 9);
}

TEST(CollectionFront, TakingFromTheFrontThenWholeListMoves) {
  auto c = std::make_shared<Collection<int>>();
  c->AppendRange({1, 2, 3, 4, 5, 6, 7, 8});
  auto sharer = c;
  EXPECT_EQ(c->TakeFirst(), 1);
  EXPECT_EQ(c->TakeRange(1, 2), (std::vector<int>{2, 3}));
  EXPECT_EQ(sharer->Count(), 5);
  c->InsertRange(1, {20, 30});
  EXPECT_EQ(Of(*sharer), (std::vector<int>{20, 30, 4, 5, 6, 7, 8}));
  EXPECT_EQ(c->TakeRange(3, 2), (std::vector<int>{4, 5}));
  c->Remove(1);
  EXPECT_EQ(sharer->Items(), (std::vector<int>{30, 6, 7, 8}));
  c->Remove(1);
  EXPECT_EQ(c->TakeAll(), (std::vector<int>{6, 7, 8}));
  EXPECT_TRUE(sharer->Empty());
  EXPECT_EQ(ErrorOf([&] { c->TakeFirst(); }), 9);
  // Emptied from the front, the list starts again from nothing.
  c->AppendRange({1, 2});
  c->Remove(1);
  c->Remove(1);
  c->Add(9);
  EXPECT_EQ(Of(*c), (std::vector<int>{9}));
}

TEST(CollectionFront, DealingALongListFromTheFrontSeesEveryItemInOrder) {
  Collection<int> c;
  for (int i = 0; i < 1000; ++i) c.Add(i);
  int next = 1000;
  for (int i = 0; i < 1500; ++i) {
    ASSERT_EQ(c.Item(1), i);
    c.Remove(1);
    if (i % 2 == 0) c.Add(next++);  // as discards go back under the shoe
  }
  std::vector<int> rest;
  for (int i = 1500; i < 1750; ++i) rest.push_back(i);
  EXPECT_EQ(Of(c), rest);
}

TEST(RecordBytes, ByteByByteFormMatchesTheFileOrder) {
  uint8_t b[8];
  detail::StoreLEBytes<int16_t>(b, -2);
  EXPECT_EQ((std::vector<uint8_t>(b, b + 2)), (std::vector<uint8_t>{0xFE, 0xFF}));
  detail::StoreLEBytes<int32_t>(b, 0x01020304);
  EXPECT_EQ((std::vector<uint8_t>(b, b + 4)), (std::vector<uint8_t>{4, 3, 2, 1}));
  EXPECT_EQ(detail::LoadLEBytes<int32_t>(b), 0x01020304);
  detail::StoreLEBytes<double>(b, 1.5);  // 0x3FF8000000000000
  EXPECT_EQ((std::vector<uint8_t>(b, b + 8)), (std::vector<uint8_t>{0, 0, 0, 0, 0, 0, 0xF8, 0x3F}));
  EXPECT_EQ(detail::LoadLEBytes<double>(b), 1.5);
  detail::StoreLEBytes<float>(b, -0.25f);
  EXPECT_EQ(detail::LoadLEBytes<float>(b), -0.25f);
  EXPECT_EQ(detail::LoadLEBytes<uint16_t>(b), detail::LoadLE<uint16_t>(b));
  // The codec's own form agrees with it.
  RecordWriter w;
  w.I16(-2).I32(0x01020304).F64(1.5).F32(-0.25f);
  std::vector<uint8_t> expect(18);
  detail::StoreLEBytes<int16_t>(expect.data(), -2);
  detail::StoreLEBytes<int32_t>(expect.data() + 2, 0x01020304);
  detail::StoreLEBytes<double>(expect.data() + 6, 1.5);
  detail::StoreLEBytes<float>(expect.data() + 14, -0.25f);
  EXPECT_EQ(w.Bytes(), expect);
}

class ChannelLength : public ::testing::Test {
 protected:
  rt::testing::TempStartFolder start;
};

TEST_F(ChannelLength, AReleasedGuardLeavesItsChannelOpen) {
  int16_t kept = 0;
  {
    ScopedChannel closed("a.bin", OpenMode::Binary);
    ScopedChannel held("b.bin", OpenMode::Binary);
    kept = held.Release();
    EXPECT_EQ(kept, held.Number());
  }
  EXPECT_TRUE(IsOpen(kept));
  EXPECT_EQ(ChannelPath(kept).filename(), "b.bin");
  Close(kept);
}

TEST_F(ChannelLength, FollowsWritesOnEveryChannelOfTheFile) {
  const std::vector<uint8_t> four{1, 2, 3, 4};
  ScopedChannel a("f.bin", OpenMode::Binary);
  ScopedChannel b("f.bin", OpenMode::Binary);
  EXPECT_EQ(Lof(a), 0);
  EXPECT_EQ(Lof(b), 0);
  Put(a, four);
  EXPECT_EQ(Lof(a), 4);
  Flush(a);
  EXPECT_EQ(Lof(b), 4);
  Put(b, four, 3);
  Flush(b);
  EXPECT_EQ(Lof(a), 6);
  Seek(a, 3);
  Truncate(a);
  EXPECT_EQ(Lof(a), 2);
  EXPECT_EQ(Lof(b), 2);
  EXPECT_TRUE(Eof(b));
  // Emptied by an output open on another channel.
  Put(a, four, 1);
  Flush(a);
  EXPECT_EQ(Lof(b), 4);
  { ScopedChannel out("f.bin", OpenMode::Output); }
  EXPECT_EQ(Lof(b), 0);
  // Deleted through the run time: the name has no file behind it any more.
  Put(a, four, 1);
  Flush(a);
  EXPECT_EQ(Lof(b), 4);
  Kill("f.bin");
  EXPECT_EQ(Lof(a), 0);
}

TEST(RandomDirectDraws, SameSequenceAsTheSourceAndScriptedSourcesStillAnswer) {
  RandomNumberSource plain(99), direct(99);
  RandomDraws draws(direct);
  for (int i = 0; i < 2000; ++i) {
    const auto lo = static_cast<int16_t>(i % 7 - 3), hi = static_cast<int16_t>(i % 500);
    ASSERT_EQ(draws.RandomBetween(lo, hi), plain.RandomBetween(lo, hi));
    ASSERT_EQ(draws.RandomUpTo(static_cast<int16_t>(i % 60 - 5)), plain.RandomUpTo(static_cast<int16_t>(i % 60 - 5)));
  }
  ScriptedRandomSource scripted({4, 2});
  RandomDraws fromScript(scripted);
  EXPECT_EQ(fromScript.RandomBetween(1, 9), 4);
  EXPECT_EQ(fromScript.RandomUpTo(5), 2);
  EXPECT_EQ(scripted.Calls(), (std::vector<ScriptedRandomSource::Call>{{ScriptedRandomSource::Call::Between, 1, 9},
                                                                        {ScriptedRandomSource::Call::UpTo, 5, 0}}));
}

// The checked operations against the same sums taken wide and range-checked, on random
// operands and on the edges: equal results, and error 6 exactly where the wide result
// leaves the range.
TEST(CheckedArithmetic, OverflowBuiltinsMatchTheWideResult) {
  auto wide16 = [](int64_t v) -> int32_t { return v < INT16_MIN || v > INT16_MAX ? -1000000 : static_cast<int32_t>(v); };
  auto wide32 = [](int64_t v) -> int64_t { return v < INT32_MIN || v > INT32_MAX ? INT64_MIN : v; };
  auto got16 = [](auto f) -> int32_t {
    try {
      return f();
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.Number(), 6);
      return -1000000;
    }
  };
  auto got32 = [](auto f) -> int64_t {
    try {
      return f();
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.Number(), 6);
      return INT64_MIN;
    }
  };
  std::mt19937_64 random(7);
  std::vector<int16_t> edges16{INT16_MIN, INT16_MIN + 1, -256, -2, -1, 0, 1, 2, 181, 182, 255, INT16_MAX - 1, INT16_MAX};
  std::vector<int32_t> edges32{INT32_MIN, INT32_MIN + 1, -65536, -2, -1, 0, 1, 2, 46340, 46341, INT32_MAX - 1, INT32_MAX};
  for (int i = 0; i < 20000; ++i) {
    const bool edge = i < 400;
    const int16_t a = edge ? edges16[i % edges16.size()] : static_cast<int16_t>(random());
    const int16_t b = edge ? edges16[(i / edges16.size()) % edges16.size()] : static_cast<int16_t>(random() >> 7);
    ASSERT_EQ(got16([&] { return Add16(a, b); }), wide16(int64_t{a} + b)) << a << " + " << b;
    ASSERT_EQ(got16([&] { return Sub16(a, b); }), wide16(int64_t{a} - b)) << a << " - " << b;
    ASSERT_EQ(got16([&] { return Mul16(a, b); }), wide16(int64_t{a} * b)) << a << " * " << b;
    ASSERT_EQ(got16([&] { return Neg16(a); }), wide16(-int64_t{a})) << a;
    const int32_t c = edge ? edges32[i % edges32.size()] : static_cast<int32_t>(random());
    const int32_t d = edge ? edges32[(i / edges32.size()) % edges32.size()] : static_cast<int32_t>(random() >> (i % 40));
    ASSERT_EQ(got32([&] { return Add32(c, d); }), wide32(int64_t{c} + d)) << c << " + " << d;
    ASSERT_EQ(got32([&] { return Sub32(c, d); }), wide32(int64_t{c} - d)) << c << " - " << d;
    ASSERT_EQ(got32([&] { return Mul32(c, d); }), wide32(int64_t{c} * d)) << c << " * " << d;
    ASSERT_EQ(got32([&] { return Neg32(c); }), wide32(-int64_t{c})) << c;
  }
}

// A whole collection moved onto another gives what taking its items out and appending them
// gives, on random lists (keys, items taken from the front, empty ones, the same list).
TEST(CollectionAppendAll, SameAsTakingTheRangeAndAppendingIt) {
  std::mt19937_64 random(11);
  auto make = [&](Collection<int>& c, int base) {
    const int n = static_cast<int>(random() % 12);
    for (int i = 0; i < n; ++i) c.Add(base + i, random() % 4 == 0 ? "k" + std::to_string(base + i) : "");
    const int dealt = n == 0 ? 0 : static_cast<int>(random() % static_cast<unsigned>(n + 1));
    for (int i = 0; i < dealt; ++i) c.Remove(1);
  };
  auto keysOf = [](const Collection<int>& c, int base) {
    std::vector<bool> held;
    for (int i = 0; i < 40; ++i) held.push_back(c.HasKey("k" + std::to_string(base + i)));
    return held;
  };
  for (int round = 0; round < 500; ++round) {
    Collection<int> a1, b1, a2, b2;
    const uint64_t seed = random();
    random.seed(seed);
    make(a1, 0);
    make(b1, 100);
    random.seed(seed);
    make(a2, 0);
    make(b2, 100);
    if (round % 10 == 0) {
      a1.AppendRange(a1.TakeRange(1, a1.Count()));
      a2.AppendAll(a2);
    } else {
      a1.AppendRange(b1.TakeRange(1, b1.Count()));
      a2.AppendAll(b2);
    }
    ASSERT_EQ(Of(a2), Of(a1));
    ASSERT_EQ(Of(b2), Of(b1));
    ASSERT_EQ(keysOf(a2, 0), keysOf(a1, 0));
    ASSERT_EQ(keysOf(a2, 100), keysOf(a1, 100));
    ASSERT_EQ(keysOf(b2, 100), keysOf(b1, 100));
    // Both go on alike: a key added, items added and taken.
    a1.Add(7, "new");
    a2.Add(7, "new");
    b1.Add(8);
    b2.Add(8);
    ASSERT_EQ(a2.Item("new"), a1.Item("new"));
    ASSERT_EQ(a2.TakeFirst(), a1.TakeFirst());
    ASSERT_EQ(Of(a2), Of(a1));
    ASSERT_EQ(Of(b2), Of(b1));
  }
}

}  // namespace
