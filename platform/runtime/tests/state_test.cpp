// Process state made on first use and reset in place, service slots, and the event pump
// that a process reset puts back.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "rt/pump.h"
#include "rt/state.h"

namespace {

struct Counters {
  int made = 0;
  std::vector<std::string> names;
};

// Keeps its default across the reset, as a library's service slot does.
struct KeepsDefault {
  std::string fallback = "built in";
  std::string installed;
  void OnProcessReset() { installed.clear(); }
};

TEST(ProcessState, MadeOnceAndResetInPlace) {
  Counters& state = rt::ProcessState<Counters>();
  EXPECT_EQ(&state, &rt::ProcessState<Counters>());
  state.made = 3;
  state.names.push_back("shoe");
  rt::ResetProcessState();
  // The same object, made afresh: a reference held across the reset stays good.
  EXPECT_EQ(&state, &rt::ProcessState<Counters>());
  EXPECT_EQ(state.made, 0);
  EXPECT_TRUE(state.names.empty());

  KeepsDefault& slot = rt::ProcessState<KeepsDefault>();
  slot.fallback = "program's";
  slot.installed = "test's";
  rt::ResetProcessState();
  EXPECT_EQ(slot.fallback, "program's");
  EXPECT_EQ(slot.installed, "");
}

TEST(ServiceSlot, InstalledOverTheDefaultUntilTheReset) {
  using Maker = std::function<std::string()>;
  struct Makers : rt::ServiceSlot<Maker> {
    Makers() : rt::ServiceSlot<Maker>([] { return std::string("headless"); }) {}
  };
  Makers& slot = rt::ProcessState<Makers>();
  EXPECT_EQ(slot.Active()(), "headless");
  slot.SetDefault([] { return std::string("program"); });
  slot.Install([] { return std::string("test"); });
  EXPECT_EQ(slot.Active()(), "test");
  slot.Install(nullptr);  // the default back at once
  EXPECT_EQ(slot.Active()(), "program");
  slot.Install([] { return std::string("test"); });
  rt::ResetProcessState();
  EXPECT_EQ(slot.Active()(), "program");
  slot.SetDefault(nullptr);  // the built-in one back
  EXPECT_EQ(slot.Current()(), "headless");
}

TEST(EventPump, ATestsPumpEndsWithTheResetAndTheDefaultStays) {
  std::vector<std::string> pumped;
  rt::SetDefaultEventPump([&] { pumped.push_back("default"); });
  rt::SetEventPump([&] { pumped.push_back("test"); });
  rt::DoEvents();
  rt::ResetProcessState();
  rt::DoEvents();
  rt::SetEventPump([&] { pumped.push_back("test"); });
  rt::SetEventPump(nullptr);
  rt::DoEvents();
  rt::SetDefaultEventPump(nullptr);
  rt::DoEvents();  // counted only
  EXPECT_EQ(pumped, (std::vector<std::string>{"test", "default", "default"}));
  EXPECT_EQ(rt::DoEventsCount(), 3);
}

}  // namespace
