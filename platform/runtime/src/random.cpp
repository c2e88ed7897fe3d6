/*
 * Gives each library its own random source in a process-wide map, made on first use, plus a
 * scripted source that returns queued draws in order and records each call. A reset empties the
 * slots but keeps the map entries.
 */
#include "rt/random.h"

#include <map>
#include <random>

#include "rt/error.h"
#include "rt/state.h"

namespace rt {

RandomNumberSource::RandomNumberSource() {
  std::random_device rd;
  // The first draw fills the high 32 bits and the second is XORed in.
  Reseed((static_cast<uint64_t>(rd()) << 32) ^ rd());
}

// Out of line: the class's vtable and type live in the run time's library.
void RandomNumberSource::Seed(int32_t Value) {
  // Going through uint32_t maps -1 to 0xFFFFFFFF rather than sign-extending, so each Value gives
  // one fixed seed.
  Reseed(static_cast<uint64_t>(static_cast<uint32_t>(Value)) ^ 0x9E3779B97F4A7C15ull);
}

int16_t ScriptedRandomSource::NextDraw() {
  if (draws_.empty()) Raise(err::InvalidCall, "ScriptedRandomSource", "the scripted draws ran out");
  int16_t v = draws_.front();
  draws_.pop_front();
  return v;
}
int16_t ScriptedRandomSource::RandomBetween(int16_t Low, int16_t High) {
  // The call is recorded before the draw, so a run-out still shows up in the call log.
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

namespace {
struct RandomSlots {
  std::map<std::string, RandomSlot, std::less<>> slots;
  // The slots stay where they are: libraries hold references to their own.
  void OnProcessReset() {
    for (auto& [name, slot] : slots) slot.Reset();
  }
};
}  // namespace

RandomSlot& LibraryRandom(std::string_view library) {
  auto& slots = ProcessState<RandomSlots>().slots;
  auto it = slots.find(library);
  // std::less<> lets find take the string_view directly; a string is made only when a new slot is
  // added.
  if (it == slots.end()) it = slots.emplace(std::string(library), RandomSlot{}).first;
  return it->second;
}

}  // namespace rt
