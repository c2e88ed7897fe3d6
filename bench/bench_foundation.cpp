// IntegerData and the typed stacks beside plain int16_t doing the same work, and the
// random source beside the same generator and draw written inline (and the standard
// library's generator).
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <stdexcept>
#include <vector>

#include "ebbrith/StackManipulation.h"
#include "harrowel/IntegerData.h"
#include "rt/random.h"

namespace {

// Zero runs inside the timed loop, so every iteration starts from the same value and does the same
// 1000 increments against a limit of 500.
void BM_IntegerData_Increment(benchmark::State& state) {
  harrowel::IntegerData d;
  for (auto _ : state) {
    d.Zero();
    for (int i = 0; i < 1000; ++i) {
      // Passing d itself on each step keeps the compiler from folding the 1000 calls into one
      // result.
      benchmark::DoNotOptimize(d);
      d.IncrementToLimit(500);
    }
    benchmark::DoNotOptimize(d.Value());
  }
}
BENCHMARK(BM_IntegerData_Increment);

void BM_Baseline_Int16Increment(benchmark::State& state) {
  int16_t v;
  for (auto _ : state) {
    v = 0;
    for (int i = 0; i < 1000; ++i) {
      benchmark::DoNotOptimize(v);
      // Counts up to 500 and then restarts at 1. From 0, the first 500 steps reach 500, step 501
      // gives 1, and step 1000 gives 500 again, so both arms of the conditional are taken.
      v = v < 500 ? static_cast<int16_t>(v + 1) : 1;
    }
    benchmark::DoNotOptimize(v);
  }
}
BENCHMARK(BM_Baseline_Int16Increment);

void BM_IntegerData_ModuloAdd(benchmark::State& state) {
  harrowel::IntegerData d;
  // The limits are set once. The value is never reset, unlike the increment benchmark, so it
  // carries over from one iteration to the next.
  d.SetTheLimits(1, 19);
  int16_t add = 7;
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i) {
      benchmark::DoNotOptimize(add);
      d.ModuloAdd(add);
    }
    benchmark::DoNotOptimize(d.Value());
  }
}
BENCHMARK(BM_IntegerData_ModuloAdd);

void BM_Baseline_Int16ModuloAdd(benchmark::State& state) {
  int16_t v = 0, lo = 1, hi = 19, add = 7;
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i) {
      benchmark::DoNotOptimize(add);
      // An addend outside the limits leaves v unchanged. With add 7 from v 0 the trace is 7, 14,
      // then 21 exceeds 19 so v becomes 19 - 7 = 12, then 19, then 26 gives 12 again, cycling
      // between 12 and 19.
      if (add <= hi && add >= lo) {
        // The sum is taken in 32 bits so v + add cannot wrap before it is compared with hi.
        int32_t sum = v + add;
        v = static_cast<int16_t>(sum <= hi ? sum : hi - add);
      }
    }
    benchmark::DoNotOptimize(v);
  }
}
BENCHMARK(BM_Baseline_Int16ModuloAdd);

// 100 pushes then 100 pops of the process-wide integer stack.
void BM_IntegerStack_PushPop(benchmark::State& state) {
  ebbrith::StackManipulation s;
  for (auto _ : state) {
    // Pushes 0 to 99 and pops all of them, so each iteration leaves the stack at its starting
    // depth and the popped sum is 4950.
    for (int16_t i = 0; i < 100; ++i) {
      benchmark::DoNotOptimize(i);
      s.IPush(i);
    }
    int32_t sum = 0;
    for (int i = 0; i < 100; ++i) sum += s.IPop();
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_IntegerStack_PushPop);

// An array stack that makes the same two checks on every push and pop (the limit, and
// the slot inside the storage), failing through a call that is never made.
[[noreturn, gnu::noinline]] void StackFails(const char* what) { throw std::runtime_error(what); }

// Slot 0 is never written because Push pre-increments top. With 101 slots and a limit of 100, the
// values fill slots 1 to 100 and top ranges from 0 to 100.
struct CheckedArrayStack {
  int16_t* slots = nullptr;
  int32_t size = 0;
  int32_t top = 0;
  int32_t limit = 100;
  void Push(int16_t v) {
    if (top >= limit) StackFails("Overflow");
    // With size 101, the last allowed push finds top 99, and 99 + 1 = 100 is still below 101.
    if (top + 1 >= size) StackFails("Subscript");
    slots[++top] = v;
  }
  int16_t Pop() {
    if (top <= 0) StackFails("Underflow");
    if (top >= size) StackFails("Subscript");
    return slots[top--];
  }
};
// Kept at namespace scope, like the process-wide stack it is compared with, so its fields are not
// locals of the benchmark function.
CheckedArrayStack checkedStack;

void BM_Baseline_CheckedArrayPushPop(benchmark::State& state) {
  std::vector<int16_t> storage(101);
  checkedStack.slots = storage.data();
  checkedStack.size = static_cast<int32_t>(storage.size());
  CheckedArrayStack& s = checkedStack;
  for (auto _ : state) {
    for (int16_t i = 0; i < 100; ++i) {
      benchmark::DoNotOptimize(i);
      s.Push(i);
    }
    int32_t sum = 0;
    for (int i = 0; i < 100; ++i) sum += s.Pop();
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_Baseline_CheckedArrayPushPop);

// ---------------------------------------------------------------- random draws
// xoshiro256** seeded as rt::RandomNumberSource seeds it, with Lemire's unbiased draw.
struct InlineXoshiro {
  uint64_t s[4];
  // Each of the four state words takes the next step of the seed, mixed by two
  // xor-shift-and-multiply rounds and a closing xor-shift.
  explicit InlineXoshiro(uint64_t seed) {
    for (auto& x : s) {
      uint64_t z = (seed += 0x9E3779B97F4A7C15ull);
      z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
      z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
      x = z ^ (z >> 31);
    }
  }
  static uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
  uint64_t Next() {
    const uint64_t result = Rotl(s[1] * 5, 7) * 9;
    const uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 45);
    return result;
  }
  // Multiplies the upper 32 bits of a draw by the range and keeps the top half of the product, a
  // value from 0 to range - 1. Draws whose low half falls under 2^32 mod range are redrawn, so
  // every result has the same number of inputs. For 1 to 416 the range is 416 and the threshold is
  // 4294967296 mod 416 = 256.
  int16_t Between(int16_t lo, int16_t hi) {
    const auto range = static_cast<uint32_t>(hi - lo + 1);
    uint64_t m = (Next() >> 32) * range;
    uint32_t low = static_cast<uint32_t>(m);
    // The threshold is always below range, so the modulo is worked out only when the low half
    // could fall under it.
    if (low < range) {
      // Negating range in 32 bits gives 2^32 - range, whose remainder by range equals 2^32 mod
      // range.
      const uint32_t threshold = static_cast<uint32_t>(-range) % range;
      while (low < threshold) {
        m = (Next() >> 32) * range;
        low = static_cast<uint32_t>(m);
      }
    }
    return static_cast<int16_t>(lo + static_cast<int32_t>(m >> 32));
  }
};

void BM_RandomSource_Between(benchmark::State& state) {
  rt::RandomNumberSource r(42);
  int16_t hi = 416;
  for (auto _ : state) {
    int32_t sum = 0;
    for (int i = 0; i < 1000; ++i) {
      // hi passes through DoNotOptimize on every draw so the range cannot be folded to a constant,
      // and summing keeps every draw used.
      benchmark::DoNotOptimize(hi);
      sum += r.RandomBetween(1, hi);
    }
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_RandomSource_Between);

// The same draws through a library's slot, as the libraries draw (the source behind the
// interface could be a scripted one).
void BM_RandomSource_BetweenThroughSlot(benchmark::State& state) {
  // The slot is looked up by name outside the timed loop. The loop then draws through a reference
  // to the base type, not a concrete local object as in the benchmark above.
  rt::LibraryRandom("bench").Replace(std::make_shared<rt::RandomNumberSource>(42));
  rt::RandomNumberSource& r = rt::LibraryRandom("bench").Get();
  int16_t hi = 416;
  for (auto _ : state) {
    int32_t sum = 0;
    for (int i = 0; i < 1000; ++i) {
      benchmark::DoNotOptimize(hi);
      sum += r.RandomBetween(1, hi);
    }
    benchmark::DoNotOptimize(sum);
  }
  rt::LibraryRandom("bench").Reset();
}
BENCHMARK(BM_RandomSource_BetweenThroughSlot);

void BM_Baseline_InlineDraw(benchmark::State& state) {
  InlineXoshiro r(42);
  int16_t hi = 416;
  for (auto _ : state) {
    int32_t sum = 0;
    for (int i = 0; i < 1000; ++i) {
      benchmark::DoNotOptimize(hi);
      sum += r.Between(1, hi);
    }
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_Baseline_InlineDraw);

void BM_Baseline_Mt19937Distribution(benchmark::State& state) {
  std::mt19937 gen(42);
  int16_t hi = 416;
  for (auto _ : state) {
    int32_t sum = 0;
    for (int i = 0; i < 1000; ++i) {
      benchmark::DoNotOptimize(hi);
      // A new distribution is built for every draw, matching the inline draws, which take their
      // bounds afresh each time.
      sum += std::uniform_int_distribution<int16_t>(1, hi)(gen);
    }
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_Baseline_Mt19937Distribution);

}  // namespace
