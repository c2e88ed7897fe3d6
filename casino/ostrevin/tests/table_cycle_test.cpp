// The table cycle, the table that relays it and the pit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ostrevin/TableCycleObject.h"
#include "ostrevin/aBlackjackTable.h"
#include "rt/error.h"
#include "testsupport.h"

namespace ostrevin {

// The tests' view of a table's parts.
struct aBlackjackTableInside {
  // Cycle dereferences the table's ourTableCycle_ and returns it by reference, so stepping it
  // drives the cycle the table itself relays, not a copy.
  static TableCycleObject& Cycle(aBlackjackTable& t) { return *t.ourTableCycle_; }
};

namespace {

using S = TableCycleStatePossibilities;

// The names are in the same order as EventsOf, so index i in Listen labels the event at position
// i, and the expected logs are built straight from this array.
const char* const kNames[] = {"goOpenTheTable",      "goWashTheCards",     "goLookForNewPlayers",
                              "goShuffleTheCards",   "goMakePlayersBets",  "goDealTheCards",
                              "goSettleSideBets",    "goSettleInsurance",  "goPlayTheHands",
                              "goPlayTheDealer",     "goPayoffTheHands",   "goScoopTheCards",
                              "goCleanupTheTable",   "goCheckForNewDealer", "goDoTableAccounting",
                              "goHandleFinalConsiderations"};

// The 16 named events of an object, in cycle order.
template <class T>
std::vector<rt::Event<>*> EventsOf(T& o) {
  // Position i here must match kNames[i]; the first test shows that the event at position i is the
  // one raised when the step value becomes i + 1.
  return {&o.goOpenTheTable(),    &o.goWashTheCards(),     &o.goLookForNewPlayers(), &o.goShuffleTheCards(),
          &o.goMakePlayersBets(), &o.goDealTheCards(),     &o.goSettleSideBets(),    &o.goSettleInsurance(),
          &o.goPlayTheHands(),    &o.goPlayTheDealer(),    &o.goPayoffTheHands(),    &o.goScoopTheCards(),
          &o.goCleanupTheTable(), &o.goCheckForNewDealer(), &o.goDoTableAccounting(),
          &o.goHandleFinalConsiderations()};
}

// Records every event of an object with the 16 named events, by name.
template <class T>
std::vector<rt::Connection> Listen(T& o, std::vector<std::string>& log) {
  // Each handler captures log by reference and its index by value; the tests keep the returned
  // connections in a local for as long as they read the log.
  const std::vector<rt::Event<>*> events = EventsOf(o);
  std::vector<rt::Connection> c;
  for (size_t i = 0; i < events.size(); ++i)
    c.push_back(events[i]->Connect([&log, i] { log.push_back(kNames[i]); }));
  return c;
}

// Converts the state to its plain integer, so steps can be compared with counts such as 1..16, 20
// or -4.
int32_t V(const TableCycleObject& c) { return static_cast<int32_t>(c.TableCycleValue()); }

// The first pass runs 1 to 16 and raises each event once, in order; after 16 the value wraps to
// TableCycleLookForNewPlayers (3), so opening and washing come only on the first pass.
TEST(TableCycle, SixteenStepsThenEveryRoundFromLookingForPlayers) {
  TableCycle cycle;
  std::vector<std::string> log;
  auto c = Listen(cycle, log);
  EXPECT_EQ(cycle.TableCycleValue(), S::TableCycleInactiveTable);
  // At the inactive value there is no event to dispatch, so nothing is logged.
  cycle.DispatchToNextCycle();
  EXPECT_TRUE(log.empty());
  for (int i = 1; i <= 16; ++i) {
    cycle.UpYourCycle();
    EXPECT_EQ(V(cycle), i);
  }
  EXPECT_EQ(log, std::vector<std::string>(std::begin(kNames), std::end(kNames)));
  log.clear();
  // From 16, one step goes to 3, not 1, and raises only goLookForNewPlayers.
  cycle.UpYourCycle();
  EXPECT_EQ(cycle.TableCycleValue(), S::TableCycleLookForNewPlayers);
  EXPECT_EQ(log, std::vector<std::string>{"goLookForNewPlayers"});
  // BumpYourSelf is the same step.
  log.clear();
  // From 3 it moves to 4 and raises goShuffleTheCards, just as UpYourCycle would.
  cycle.BumpYourSelf();
  EXPECT_EQ(cycle.TableCycleValue(), S::TableCycleShuffleTheCards);
  EXPECT_EQ(log, std::vector<std::string>{"goShuffleTheCards"});
}

// The rows show that SkipACycle wraps 16 to 3 silently, Dispatch raises only the current value's
// event, Down stops at 0 and never lowers a value below it, values above 16 raise nothing and step
// on to 3, and a negative value steps up by one with no event.
TEST(TableCycle, SkipDownResetAndAdd) {
  struct Case {
    const char* what;
    std::vector<int32_t> adds;  // AddThisToYourSelf calls on a new cycle first
    int ups;                    // then SkipACycle this often
    void (TableCycleObject::*op)();
    int32_t value;
    std::vector<std::string> events;
  };
  const Case cases[] = {
      {"skip at 16", {}, 16, &TableCycleObject::SkipACycle, 3, {}},
      {"dispatch after the skip", {}, 17, &TableCycleObject::DispatchToNextCycle, 3, {"goLookForNewPlayers"}},
      {"down at 3", {}, 3, &TableCycleObject::DownYourCycle, 2, {"goWashTheCards"}},
      {"down at 1", {}, 1, &TableCycleObject::DownYourCycle, 0, {}},
      {"down at 0", {}, 0, &TableCycleObject::DownYourCycle, 0, {}},
      {"add 20", {20}, 0, &TableCycleObject::DispatchToNextCycle, 20, {}},
      {"up after 20", {20}, 0, &TableCycleObject::UpYourCycle, 3, {"goLookForNewPlayers"}},
      {"17 raises nothing", {17}, 0, &TableCycleObject::DispatchToNextCycle, 17, {}},
      {"add -5", {-5}, 0, &TableCycleObject::DownYourCycle, -5, {}},
      {"up after -5", {-5}, 0, &TableCycleObject::UpYourCycle, -4, {}},
      {"reset", {}, 9, &TableCycleObject::ResetYourself, 0, {}},
  };
  for (const auto& k : cases) {
    TableCycle cycle;
    for (int32_t a : k.adds) cycle.AddThisToYourSelf(static_cast<S>(a));
    // The skips happen before Listen connects, so the log holds only what the operation under test
    // raises.
    for (int i = 0; i < k.ups; ++i) cycle.SkipACycle();
    std::vector<std::string> log;
    auto c = Listen(cycle, log);
    (cycle.*k.op)();
    EXPECT_EQ(V(cycle), k.value) << k.what;
    EXPECT_EQ(log, k.events) << k.what;
  }
  // After ResetYourself, the next step starts a fresh first pass at opening (1) rather than at 3.
  TableCycle cycle;
  for (int i = 0; i < 9; ++i) cycle.SkipACycle();
  cycle.ResetYourself();
  std::vector<std::string> log;
  auto c = Listen(cycle, log);
  cycle.UpYourCycle();
  EXPECT_EQ(log, std::vector<std::string>{"goOpenTheTable"});
}

// The add is checked as signed 32-bit arithmetic: an overflow raises rt::err::Overflow and the
// value keeps what it had before the call.
TEST(TableCycle, OverflowRaisesAndKeepsTheValue) {
  TableCycle cycle;
  cycle.AddThisToYourSelf(static_cast<S>(INT32_MAX));
  int raised = 0;
  auto c = cycle.goOpenTheTable().Connect([&] { ++raised; });
  // ErrorOf runs the lambda and gives the error number it raised, compared here with an rt::err
  // code.
  EXPECT_EQ(rt::testing::ErrorOf([&] { cycle.AddThisToYourSelf(static_cast<S>(1)); }), rt::err::Overflow);
  EXPECT_EQ(V(cycle), INT32_MAX);
  // A step up adds first: at the largest value it overflows too, raising no event.
  EXPECT_EQ(rt::testing::ErrorOf([&] { cycle.UpYourCycle(); }), rt::err::Overflow);
  EXPECT_EQ(V(cycle), INT32_MAX);
  // Resetting to 0 first makes the value exactly INT32_MIN after the add, so subtracting one more
  // must overflow.
  cycle.ResetYourself();
  cycle.AddThisToYourSelf(static_cast<S>(INT32_MIN));
  EXPECT_EQ(rt::testing::ErrorOf([&] { cycle.AddThisToYourSelf(static_cast<S>(-1)); }), rt::err::Overflow);
  EXPECT_EQ(V(cycle), INT32_MIN);
  // No goOpenTheTable was raised at any point, including by the failed step up.
  EXPECT_EQ(raised, 0);
}

// An event handler that steps the cycle raises the next event at once, inside itself: wash runs at
// 2 before the open handler resumes, and the value ends at 2, not 3.
TEST(TableCycle, AHandlerThatStepsOnRunsToItsEndFirst) {
  TableCycle cycle;
  std::vector<std::string> log;
  auto inner = cycle.goOpenTheTable().Connect([&] {
    log.push_back("open: " + std::to_string(V(cycle)));
    cycle.UpYourCycle();  // steps on to washing from inside the handler
    log.push_back("open done: " + std::to_string(V(cycle)));
  });
  auto wash = cycle.goWashTheCards().Connect([&] { log.push_back("wash: " + std::to_string(V(cycle))); });
  cycle.UpYourCycle();
  EXPECT_EQ(log, (std::vector<std::string>{"open: 1", "wash: 2", "open done: 2"}));
  EXPECT_EQ(V(cycle), 2);
}

TEST(aBlackjackTable, RelaysTheSixteenCycleEventsOnly) {
  aBlackjackTable table;
  std::vector<std::string> log;
  auto c = Listen(table, log);
  int records = 0;
  auto r1 = table.HereIsMyStatisticsData().Connect([&](TableStatisticsRecord&) { ++records; });
  auto r2 = table.HereAreMyTableSpecs().Connect([&](TableSpecificationsRecord&) { ++records; });
  auto r3 = table.HereIsMyTableControlData().Connect([&](TableControlRecord&) { ++records; });
  auto r4 = table.HereIsMyShuffleDescriptorData().Connect([&](ShuffleDescriptorRecord&) { ++records; });
  TableCycleObject& cycle = aBlackjackTableInside::Cycle(table);
  // Seventeen steps: the full pass of 16, then the wrap to 3.
  for (int i = 0; i < 17; ++i) cycle.UpYourCycle();
  std::vector<std::string> expected(std::begin(kNames), std::end(kNames));
  expected.push_back("goLookForNewPlayers");
  EXPECT_EQ(log, expected);
  // Only the 16 cycle events pass through the table; none of the four record events is raised.
  EXPECT_EQ(records, 0);
}

// A new pit counts no tables and raises neither event; table number 20 has the underlying value
// 20.
TEST(aBlackjackPit, CountsNoTablesAndRaisesNothing) {
  aBlackjackPit pit;
  int raised = 0;
  auto a = pit.aBlackjackTableHasBeenCloseed().Connect([&](BlackjackPIT_TableNumbers&) { ++raised; });
  auto b = pit.aBlackjackTableHasBeenOpened().Connect([&](BlackjackPIT_TableNumbers&) { ++raised; });
  EXPECT_EQ(pit.TableCount(), 0);
  EXPECT_EQ(raised, 0);
  EXPECT_EQ(static_cast<int32_t>(BlackjackPIT_TableNumbers::BlackjackTableNumber20), 20);
}

}  // namespace
}  // namespace ostrevin
