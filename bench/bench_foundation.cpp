// IntegerData and the typed stacks beside plain int16_t doing the same work, and the
// random source beside the standard library's generator.
#include <benchmark/benchmark.h>

#include <random>

#include "ebbrith/StackManipulation.h"
#include "harrowel/IntegerData.h"
#include "rt/random.h"

namespace {

void BM_IntegerData_Increment(benchmark::State& state) {
  harrowel::IntegerData d;
  for (auto _ : state) {
    d.Zero();
    for (int i = 0; i < 1000; ++i) d.IncrementToLimit(500);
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
      v = v < 500 ? static_cast<int16_t>(v + 1) : 1;
    }
    benchmark::DoNotOptimize(v);
  }
}
BENCHMARK(BM_Baseline_Int16Increment);

void BM_IntegerData_ModuloAdd(benchmark::State& state) {
  harrowel::IntegerData d;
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
      if (add <= hi && add >= lo) {
        int32_t sum = v + add;
        v = static_cast<int16_t>(sum <= hi ? sum : hi - add);
      }
    }
    benchmark::DoNotOptimize(v);
  }
}
BENCHMARK(BM_Baseline_Int16ModuloAdd);

void BM_IntegerStack_PushPop(benchmark::State& state) {
  ebbrith::StackManipulation s;
  for (auto _ : state) {
    for (int16_t i = 0; i < 100; ++i) s.IPush(i);
    int32_t sum = 0;
    for (int i = 0; i < 100; ++i) sum += s.IPop();
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_IntegerStack_PushPop);

void BM_Baseline_ArrayPushPop(benchmark::State& state) {
  int16_t slots[101];
  int top = 0;
  for (auto _ : state) {
    for (int16_t i = 0; i < 100; ++i) slots[++top] = i;
    benchmark::DoNotOptimize(slots);
    int32_t sum = 0;
    for (int i = 0; i < 100; ++i) sum += slots[top--];
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_Baseline_ArrayPushPop);

void BM_RandomSource_Between(benchmark::State& state) {
  rt::RandomNumberSource r(42);
  for (auto _ : state) {
    int32_t sum = 0;
    for (int i = 0; i < 1000; ++i) sum += r.RandomBetween(1, 416);
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_RandomSource_Between);

void BM_Baseline_Mt19937Distribution(benchmark::State& state) {
  std::mt19937 gen(42);
  std::uniform_int_distribution<int16_t> dist(1, 416);
  for (auto _ : state) {
    int32_t sum = 0;
    for (int i = 0; i < 1000; ++i) sum += dist(gen);
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_Baseline_Mt19937Distribution);

}  // namespace
