#include "rt/random.h"

#include <map>
#include <random>

#include "rt/error.h"
#include "rt/state.h"

namespace rt {

namespace {
uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
inline uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

RandomNumberSource::RandomNumberSource() {
  std::random_device rd;
  Reseed((static_cast<uint64_t>(rd()) << 32) ^ rd());
}

void RandomNumberSource::Reseed(uint64_t seed) {
  for (auto& s : s_) s = SplitMix(seed);
}

// xoshiro256** : fast, and the same numbers on every compiler for one seed.
uint64_t RandomNumberSource::Next() {
  const uint64_t result = Rotl(s_[1] * 5, 7) * 9;
  const uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = Rotl(s_[3], 45);
  return result;
}

uint32_t RandomNumberSource::Below(uint32_t range) {
  // Lemire's multiply-and-reject: no modulo bias.
  uint64_t m = (Next() >> 32) * range;
  uint32_t low = static_cast<uint32_t>(m);
  if (low < range) {
    uint32_t threshold = static_cast<uint32_t>(-range) % range;
    while (low < threshold) {
      m = (Next() >> 32) * range;
      low = static_cast<uint32_t>(m);
    }
  }
  return static_cast<uint32_t>(m >> 32);
}

int16_t RandomNumberSource::RandomBetween(int16_t Low, int16_t High) {
  int32_t lo = Low, hi = High;
  if (lo > hi) std::swap(lo, hi);
  return static_cast<int16_t>(lo + static_cast<int32_t>(Below(static_cast<uint32_t>(hi - lo + 1))));
}

int16_t RandomNumberSource::RandomUpTo(int16_t Count) {
  if (Count < 1) return 0;
  return static_cast<int16_t>(1 + Below(static_cast<uint32_t>(Count)));
}

int16_t ScriptedRandomSource::NextDraw() {
  if (draws_.empty()) Raise(err::InvalidCall, "ScriptedRandomSource", "the scripted draws ran out");
  int16_t v = draws_.front();
  draws_.pop_front();
  return v;
}
int16_t ScriptedRandomSource::RandomBetween(int16_t Low, int16_t High) {
  calls_.push_back({Call::Between, Low, High});
  return NextDraw();
}
int16_t ScriptedRandomSource::RandomUpTo(int16_t Count) {
  calls_.push_back({Call::UpTo, Count, 0});
  return NextDraw();
}

RandomNumberSource& RandomSlot::Get() {
  if (!source_) source_ = std::make_shared<RandomNumberSource>();
  return *source_;
}
std::shared_ptr<RandomNumberSource> RandomSlot::Shared() {
  Get();
  return source_;
}

RandomSlot& LibraryRandom(std::string_view library) {
  static std::map<std::string, RandomSlot, std::less<>>* slots = [] {
    auto* m = new std::map<std::string, RandomSlot, std::less<>>();
    RegisterProcessReset([m] {
      for (auto& [name, slot] : *m) slot.Reset();
    });
    return m;
  }();
  auto it = slots->find(library);
  if (it == slots->end()) it = slots->emplace(std::string(library), RandomSlot{}).first;
  return it->second;
}

}  // namespace rt
