#pragma once
// The random-number source: the only source of random numbers in the system. Each
// library keeps one shared instance, which a test can replace by a scripted sequence.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

class RandomNumberSource {
 public:
  RandomNumberSource();  // seeded from the system's entropy
  explicit RandomNumberSource(uint64_t seed) { Reseed(seed); }
  virtual ~RandomNumberSource() = default;

  // A whole number from Low to High, both included (the bounds may come in either order).
  virtual int16_t RandomBetween(int16_t Low, int16_t High);
  // A whole number from 1 to Count; a Count below 1 gives 0.
  virtual int16_t RandomUpTo(int16_t Count);
  virtual void Seed(int32_t Value) { Reseed(static_cast<uint64_t>(static_cast<uint32_t>(Value)) ^ 0x9E3779B97F4A7C15ull); }

  // Unbiased draw from 0..range-1 (range >= 1).
  uint32_t Below(uint32_t range);

 private:
  void Reseed(uint64_t seed);
  uint64_t Next();
  uint64_t s_[4];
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
