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
}  // namespace

RandomNumberSource::RandomNumberSource() {
  std::random_device rd;
  Reseed((static_cast<uint64_t>(rd()) << 32) ^ rd());
}

RandomNumberSource::~RandomNumberSource() = default;

void RandomNumberSource::Reseed(uint64_t seed) {
  for (auto& s : s_) s = SplitMix(seed);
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
