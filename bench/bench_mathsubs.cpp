// The hot MathSubs helpers beside plain arithmetic doing the same work in the same run.
// Each pair runs 1000 steps per iteration; the ratio of a pair is the cost of the
// helper's checks over the bare operation.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "ebbrith/MathSubs.h"

namespace {

// Each iteration runs kSteps calls, so the time per step is the reported time divided by 1000.
constexpr int kSteps = 1000;

void BM_MathSubs_Add(benchmark::State& state) {
  ebbrith::MathSubs m;
  int16_t adder = 3;
  for (auto _ : state) {
    // The total restarts at zero each iteration; with an adder of 3 it reaches 3000 after 1000
    // steps, well inside int16_t.
    int16_t total = 0;
    for (int i = 0; i < kSteps; ++i) {
      // Marking the adder as used on every step stops the compiler from folding the loop into one
      // multiply; the baseline does the same so both sides pay it.
      benchmark::DoNotOptimize(adder);
      m.Add(adder, total);
    }
    benchmark::DoNotOptimize(total);
  }
}
BENCHMARK(BM_MathSubs_Add);

void BM_Baseline_Add(benchmark::State& state) {
  int16_t adder = 3;
  for (auto _ : state) {
    int16_t total = 0;
    for (int i = 0; i < kSteps; ++i) {
      benchmark::DoNotOptimize(adder);
      total = static_cast<int16_t>(total + adder);
    }
    benchmark::DoNotOptimize(total);
  }
}
BENCHMARK(BM_Baseline_Add);

void BM_MathSubs_IncrementToLimit(benchmark::State& state) {
  ebbrith::MathSubs m;
  // With a limit of 500 the baseline wraps once per iteration: from 0, step 500 gives 500, step
  // 501 gives 1, and step 1000 ends back at 500.
  int16_t limit = 500;
  for (auto _ : state) {
    int16_t v = 0;
    for (int i = 0; i < kSteps; ++i) {
      benchmark::DoNotOptimize(limit);
      m.IncrementToLimit(v, limit);
    }
    benchmark::DoNotOptimize(v);
  }
}
BENCHMARK(BM_MathSubs_IncrementToLimit);

void BM_Baseline_IncrementToLimit(benchmark::State& state) {
  int16_t limit = 500;
  for (auto _ : state) {
    int16_t v = 0;
    for (int i = 0; i < kSteps; ++i) {
      benchmark::DoNotOptimize(limit);
      // The plain rule the helper is measured against: count up while below the limit, otherwise
      // start again at 1.
      v = v < limit ? static_cast<int16_t>(v + 1) : int16_t{1};
    }
    benchmark::DoNotOptimize(v);
  }
}
BENCHMARK(BM_Baseline_IncrementToLimit);

void BM_MathSubs_GreaterOfTheTwo(benchmark::State& state) {
  ebbrith::MathSubs m;
  for (auto _ : state) {
    int16_t best = 0;
    for (int i = 0; i < kSteps; ++i) {
      // The mask keeps each sample in 0 to 16383, so it fits int16_t, and the running best rises
      // unevenly rather than on every step.
      int16_t sample = static_cast<int16_t>((i * 7919) & 0x3FFF);
      // Marking the sample as used keeps the compiler from working out the maximum ahead of time.
      benchmark::DoNotOptimize(sample);
      best = m.GreaterOfTheTwo(best, sample);
    }
    benchmark::DoNotOptimize(best);
  }
}
BENCHMARK(BM_MathSubs_GreaterOfTheTwo);

void BM_Baseline_GreaterOfTheTwo(benchmark::State& state) {
  for (auto _ : state) {
    int16_t best = 0;
    for (int i = 0; i < kSteps; ++i) {
      int16_t sample = static_cast<int16_t>((i * 7919) & 0x3FFF);
      benchmark::DoNotOptimize(sample);
      best = best > sample ? best : sample;
    }
    benchmark::DoNotOptimize(best);
  }
}
BENCHMARK(BM_Baseline_GreaterOfTheTwo);

void BM_MathSubs_SAdd(benchmark::State& state) {
  ebbrith::MathSubs m;
  float adder = 0.25f;
  for (auto _ : state) {
    // 0.25 is exact in binary floating point, so 1000 steps sum to exactly 250 on both sides.
    float total = 0.0f;
    for (int i = 0; i < kSteps; ++i) {
      benchmark::DoNotOptimize(adder);
      m.SAdd(adder, total);
    }
    benchmark::DoNotOptimize(total);
  }
}
BENCHMARK(BM_MathSubs_SAdd);

void BM_Baseline_SAdd(benchmark::State& state) {
  float adder = 0.25f;
  for (auto _ : state) {
    float total = 0.0f;
    for (int i = 0; i < kSteps; ++i) {
      benchmark::DoNotOptimize(adder);
      total = total + adder;
    }
    benchmark::DoNotOptimize(total);
  }
}
BENCHMARK(BM_Baseline_SAdd);

void BM_MathSubs_Lincrement(benchmark::State& state) {
  ebbrith::MathSubs m;
  for (auto _ : state) {
    int32_t v = 0;
    for (int i = 0; i < kSteps; ++i) {
      // Marking v as used before each step stops the loop from collapsing into a single assignment
      // of 1000.
      benchmark::DoNotOptimize(v);
      m.Lincrement(v);
    }
    benchmark::DoNotOptimize(v);
  }
}
BENCHMARK(BM_MathSubs_Lincrement);

void BM_Baseline_Lincrement(benchmark::State& state) {
  for (auto _ : state) {
    int32_t v = 0;
    for (int i = 0; i < kSteps; ++i) {
      benchmark::DoNotOptimize(v);
      ++v;
    }
    benchmark::DoNotOptimize(v);
  }
}
BENCHMARK(BM_Baseline_Lincrement);

}  // namespace
