#pragma once
// The random-number source: the only source of random numbers in the system. Each
// library keeps one shared instance, which a test can replace by a scripted sequence.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

namespace rt {

class RandomNumberSource {
 public:
  RandomNumberSource();  // seeded from the system's entropy
  explicit RandomNumberSource(uint64_t seed) { Reseed(seed); }
  // Everything of a source made on the stack is inline, so a loop that draws from it keeps
  // the generator's state in registers.
  virtual ~RandomNumberSource() = default;

  // A whole number from Low to High, both included (the bounds may come in either order).
  virtual int16_t RandomBetween(int16_t Low, int16_t High) {
    int32_t lo = Low, hi = High;
    if (lo > hi) std::swap(lo, hi);
    return static_cast<int16_t>(lo + static_cast<int32_t>(Below(static_cast<uint32_t>(hi - lo + 1))));
  }
  // A whole number from 1 to Count; a Count below 1 gives 0.
  virtual int16_t RandomUpTo(int16_t Count) {
    if (Count < 1) return 0;
    return static_cast<int16_t>(1 + Below(static_cast<uint32_t>(Count)));
  }
  virtual void Seed(int32_t Value);

  // Unbiased draw from 0..range-1 (range >= 1): Lemire's multiply-and-reject, no modulo bias.
  uint32_t Below(uint32_t range) {
    uint64_t m = (Next() >> 32) * range;
    uint32_t low = static_cast<uint32_t>(m);
    if (low < range) [[unlikely]] {
      const uint32_t threshold = static_cast<uint32_t>(-range) % range;
      while (low < threshold) {
        m = (Next() >> 32) * range;
        low = static_cast<uint32_t>(m);
      }
    }
    return static_cast<uint32_t>(m >> 32);
  }

 private:
  void Reseed(uint64_t seed) {
    for (auto& s : s_) {
      uint64_t z = (seed += 0x9E3779B97F4A7C15ull);  // SplitMix64
      z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
      z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
      s = z ^ (z >> 31);
    }
  }
  static uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
  // xoshiro256**: fast, and the same numbers on every compiler for one seed.
  uint64_t Next() {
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
  uint64_t s_[4];
};

// Draws from a source the fastest way it allows: the real source is called directly (its
// draws inline into the caller's loop), any other source (a scripted one, a counting one)
// through its interface. Draw for draw the same numbers as calling the source itself.
class RandomDraws {
 public:
  explicit RandomDraws(RandomNumberSource& source)
      : source_(source), real_(typeid(source) == typeid(RandomNumberSource)) {}
  int16_t RandomBetween(int16_t Low, int16_t High) {
    return real_ ? source_.RandomNumberSource::RandomBetween(Low, High) : source_.RandomBetween(Low, High);
  }
  int16_t RandomUpTo(int16_t Count) {
    return real_ ? source_.RandomNumberSource::RandomUpTo(Count) : source_.RandomUpTo(Count);
  }

 private:
  RandomNumberSource& source_;
  bool real_;
};

// A source that hands out a fixed sequence of draws and records every call, so a test
// can predict a shuffle and check the calls it made. When the script runs out it raises
// error 5 (a test that needs more draws than it scripted is a wrong test).
class ScriptedRandomSource : public RandomNumberSource {
 public:
  struct Call {
    enum Kind { Between, UpTo, SeedCall } kind;
    int32_t a;
    int32_t b;
    bool operator==(const Call&) const = default;
  };
  explicit ScriptedRandomSource(std::vector<int16_t> draws = {}) : draws_(draws.begin(), draws.end()) {}
  void Script(std::vector<int16_t> draws) { draws_.insert(draws_.end(), draws.begin(), draws.end()); }

  int16_t RandomBetween(int16_t Low, int16_t High) override;
  int16_t RandomUpTo(int16_t Count) override;
  void Seed(int32_t Value) override { calls_.push_back({Call::SeedCall, Value, 0}); }

  const std::vector<Call>& Calls() const { return calls_; }
  size_t Remaining() const { return draws_.size(); }

 private:
  int16_t NextDraw();
  std::deque<int16_t> draws_;
  std::vector<Call> calls_;
};

// The one shared instance of a library, created on first use. Tests install a
// replacement with Replace; ResetProcessState drops every instance.
class RandomSlot {
 public:
  RandomNumberSource& Get();
  std::shared_ptr<RandomNumberSource> Shared();
  void Replace(std::shared_ptr<RandomNumberSource> source) { source_ = std::move(source); }
  bool Created() const { return source_ != nullptr; }
  void Reset() { source_.reset(); }

 private:
  std::shared_ptr<RandomNumberSource> source_;
};

// The slot of a library, by the library's name ("ulvarine", "ebbrith", ...).
RandomSlot& LibraryRandom(std::string_view library);

}  // namespace rt
