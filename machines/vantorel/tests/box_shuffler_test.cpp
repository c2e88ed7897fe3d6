/*
 * Tests the box shuffler and its elevators. Most box tests write the parameter file into a
 * temporary start folder and replace the library's random source before building a box, because
 * the box takes its forced values when it is built and draws from that source. The main test
 * replays the recorded draws through BoxModel, a plain deque model of the contract, and compares
 * its event log with the box's, text for text. The remaining tests pin edge cases with scripted
 * draws: unusual forced values, empty and null loads, overflow, seeding, deck counts, the written
 * file and the shared flag.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <set>
#include <string>

#include "rt/state.h"
#include "vantorel/SMBOXObject.h"
#include "vantorel/SMBoxElevator.h"
#include "vantorel_test_support.h"

using namespace vantorel;
using namespace vantorel::testing;

namespace {

// Each card is a fresh object, so identity checks can tell cards apart even when their values are
// equal.
std::shared_ptr<playCard> Card(int16_t raw) {
  auto c = std::make_shared<playCard>();
  c->RawValue(raw);
  return c;
}

// The bunch enumerates its cards in the order of raws, as the load event text in a later test
// shows.
std::shared_ptr<aBunchOfCards> Bunch(const V& raws) {
  auto b = ulvarine::NewBunchOfCards();
  for (int16_t r : raws) b->HereIsACard(Card(r));
  return b;
}

// A null card shows as -1.
V Raws(const ulvarine::CardEnumeration& cards) {
  V out;
  for (const auto& c : cards) out.push_back(c ? c->RawValue() : int16_t{-1});
  return out;
}

// Joins values with commas inside brackets, "[]" when empty, matching the bunch parts of the event
// texts.
std::string Text(const V& raws) {
  std::string s = "[";
  for (size_t i = 0; i < raws.size(); ++i) s += (i ? "," : "") + std::to_string(raws[i]);
  return s + "]";
}

// A seeded source that records every draw, so a model can replay the box's draws.
class RecordingSource : public rt::RandomNumberSource {
 public:
  struct Draw {
    int16_t low, high, value;
  };
  explicit RecordingSource(uint64_t seed) : rt::RandomNumberSource(seed) {}
  // Draws from the seeded base source, then records the bounds and the value; seeding is not
  // recorded.
  int16_t RandomBetween(int16_t Low, int16_t High) override {
    int16_t v = rt::RandomNumberSource::RandomBetween(Low, High);
    draws.push_back({Low, High, v});
    return v;
  }
  // BoxModel reads this through a reference, so draws made after the model is built still reach
  // it.
  std::vector<Draw> draws;
};

// Every event of a box, as text: "G<elevator>:<card>", "R<elevator>:<card>",
// "GB<elevator><cards>", "RB<elevator><cards>", "P<intertwine>,<repetitions>,<clump>", "F".
struct EventLog {
  std::vector<std::string> events;
  std::vector<std::shared_ptr<aBunchOfCards>> bunches;  // each bunch event's bunch

  // Elevators appear as -1 left, 0 center and 1 right, as in the model. Bunch texts are taken when
  // the event fires, while the bunch still holds its cards, and the pointers are kept for later
  // identity checks.
  explicit EventLog(SMBOXObject& box) {
    box.aCardWasGivenUP.Connect([this](ElevatorParameters e, const std::shared_ptr<playCard>& c) {
      events.push_back("G" + std::to_string(static_cast<int>(e)) + ":" + std::to_string(c->RawValue()));
    });
    box.aCardWasReceived.Connect([this](ElevatorParameters e, const std::shared_ptr<playCard>& c) {
      events.push_back("R" + std::to_string(static_cast<int>(e)) + ":" + std::to_string(c->RawValue()));
    });
    box.SomeCardsWereGivenUP.Connect([this](ElevatorParameters e, const std::shared_ptr<aBunchOfCards>& b) {
      events.push_back("GB" + std::to_string(static_cast<int>(e)) + Text(Raws(b->NewEnum())));
      bunches.push_back(b);
    });
    box.SomeCardsWereReceived.Connect([this](ElevatorParameters e, const std::shared_ptr<aBunchOfCards>& b) {
      events.push_back("RB" + std::to_string(static_cast<int>(e)) + Text(Raws(b->NewEnum())));
      bunches.push_back(b);
    });
    box.FinishingTheShuffleProcedure.Connect([this] { events.push_back("F"); });
    box.theShuffleParametersAre.Connect([this](int16_t i, int16_t r, int16_t c) {
      events.push_back("P" + std::to_string(i) + "," + std::to_string(r) + "," + std::to_string(c));
    });
  }
};

// The event sequence as the box's contract states it, on plain stacks (front = top),
// replaying the draws the box made and checking each draw's bounds.
class BoxModel {
 public:
  // Draws are replayed by index; the flag decides whether card events and relayed bunch events are
  // expected.
  BoxModel(const std::vector<RecordingSource::Draw>& draws, bool flag) : draws_(draws), flag_(flag) {}

  // The front of each deque is its top card.
  std::deque<int16_t> left, center, right;
  std::vector<std::string> events;

  // Mirrors the box: give up the left, load under the center, split, and draw the parameters in
  // the box's order. Then, for each repetition, a clump comes from the right, followed by
  // alternating packets until both sides are empty.
  void ShuffleThisBunch(const V& cards, int32_t forcedIntertwine, int32_t forcedRepetition, int32_t forcedClump) {
    if (!left.empty()) {
      V previous(left.begin(), left.end());
      left.clear();
      // With the flag, the left elevator's own event is relayed first, then the box raises the
      // same bunch again; without it, only the box's raise remains.
      if (flag_) events.push_back("GB-1" + Text(previous));
      events.push_back("GB-1" + Text(previous));
    }
    // The load event is the center elevator's, so it appears only with the flag.
    if (flag_) events.push_back("RB0" + Text(cards));
    center.insert(center.end(), cards.begin(), cards.end());
    Split();
    const int32_t intertwine =
        forcedIntertwine == -1 || forcedIntertwine == 1 ? forcedIntertwine : Draw(-1, 1);
    // Other forced counts keep repetitions_ from the previous call, as the box keeps its count.
    if (forcedRepetition == 0) repetitions_ = Draw(5, 6);
    else if (forcedRepetition == 5 || forcedRepetition == 6) repetitions_ = forcedRepetition;
    for (int rep = 1; rep <= repetitions_; ++rep) {
      int side = 1;
      const int32_t clump = forcedClump != 0 ? forcedClump : Draw(5, 60);
      // The parameters event is the box's own, expected with or without the flag.
      events.push_back("P" + std::to_string(intertwine) + "," + std::to_string(repetitions_) + "," +
                       std::to_string(clump));
      Drop(side, clump);
      while (!left.empty() || !right.empty()) {
        // The clump came from side 1, the right, so the first packet comes from the left.
        side = -side;
        const int packet = intertwine == -1 ? Draw(1, 5) : intertwine == 0 ? Draw(4, 6) : Draw(5, 10);
        Drop(side, packet);
      }
      // There is no split after the last repetition: the result stays on the center until it moves
      // left.
      if (rep != repetitions_) Split();
    }
    // The finish comes before the final moves, which reverse the center onto the left.
    events.push_back("F");
    while (!center.empty()) Move(center, 0, left, -1);
  }
  // True when the box drew exactly as many numbers as the model replayed.
  bool AllDrawsUsed() const { return next_ == draws_.size(); }

 private:
  // Each replayed draw must have the bounds the model expects at that point. Running out records a
  // failure and returns low, so the model can finish.
  int Draw(int low, int high) {
    if (next_ >= draws_.size()) {
      ADD_FAILURE() << "the box drew fewer numbers than the model needs";
      return low;
    }
    const auto& d = draws_[next_++];
    EXPECT_EQ(d.low, low) << "draw " << next_;
    EXPECT_EQ(d.high, high) << "draw " << next_;
    return d.value;
  }
  // Each move pops the top and pushes it on top, logging the giver's event before the receiver's,
  // as CardOnTopOfStack and HereIsACard do.
  void Move(std::deque<int16_t>& from, int fromId, std::deque<int16_t>& to, int toId) {
    int16_t c = from.front();
    from.pop_front();
    to.push_front(c);
    if (flag_) {
      events.push_back("G" + std::to_string(fromId) + ":" + std::to_string(c));
      events.push_back("R" + std::to_string(toId) + ":" + std::to_string(c));
    }
  }
  // nearbyint rounds halves to even under the default rounding mode, so 3.5 gives 4 and -4.5 gives
  // -4. The empty checks stop the loops when s exceeds the count, and a negative s moves nothing
  // left.
  void Split() {
    const size_t n = center.size();
    const int a = Draw(1, 5);
    const int b = Draw(-1, 1);
    const long s = std::lround(std::nearbyint(n / 2.0 + a * b));
    for (long i = 0; i < s && !center.empty(); ++i) Move(center, 0, left, -1);
    while (!center.empty()) Move(center, 0, right, 1);
  }
  // Side -1 is the left and anything else is the right; a drop stops early when its side runs out.
  void Drop(int side, int count) {
    auto& from = side < 0 ? left : right;
    for (int i = 0; i < count && !from.empty(); ++i) Move(from, side, center, 0);
  }

  const std::vector<RecordingSource::Draw>& draws_;
  bool flag_;
  size_t next_ = 0;
  int repetitions_ = 0;
};

// start is a temporary start folder holding the parameter file.
class BoxShuffler : public ::testing::Test {
 protected:
  rt::testing::TempStartFolder start;

  // Installs a recording source under the library's slot and returns it, so the test can read its
  // draws.
  std::shared_ptr<RecordingSource> Record(uint64_t seed) {
    auto s = std::make_shared<RecordingSource>(seed);
    rt::LibraryRandom("vantorel").Replace(s);
    return s;
  }
  // Writes the [BOX Parameters] section with CRLF line ends, the same format the last box test
  // expects the box to write back.
  void WriteIni(int intertwine, int repetitions, int clump) {
    start.WriteFile("ShuffleMachines.Ini", "[BOX Parameters]\r\nIntertwineFactor=" + std::to_string(intertwine) +
                                               "\r\nShuffleRepetitions=" + std::to_string(repetitions) +
                                               "\r\nUnShuffledClump=" + std::to_string(clump) + "\r\n");
  }
};

// The whole event sequence of two shuffles of 52 cards, against the contract, with the
// flag False and True and with forced and drawn parameters.
TEST_F(BoxShuffler, EventSequenceOfTwoShufflesFollowsTheContract) {
  struct Case {
    bool flag;
    int intertwine, repetitions, clump;
    uint64_t seed;
  };
  // Covers all values drawn, all values forced, and mixes where one value is still drawn, each
  // with the flag on or off and its own seed.
  const Case cases[] = {{false, 0, 0, 0, 1}, {true, 0, 0, 0, 2},  {true, -1, 5, 20, 3},
                        {true, 1, 6, 0, 4},  {true, 0, 5, 60, 5}, {false, 1, 6, 7, 6}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "flag " << c.flag << " forced " << c.intertwine << "/" << c.repetitions
                                      << "/" << c.clump);
    // The file and the source are set before the box is built, since the box takes its forced
    // values on construction.
    WriteIni(c.intertwine, c.repetitions, c.clump);
    auto random = Record(c.seed);
    SMBOXObject box;
    box.OKToRaiseEvents(c.flag);
    EventLog log(box);
    // The model is built now but replays later, reading the draws that the box's two shuffles
    // record.
    BoxModel model(random->draws, c.flag);

    auto first = Bunch(Numbers(101, 152));
    // Card objects are captured before the shuffle, because loading empties the bunch.
    auto firstCards = first->NewEnum();
    box.ShuffleThisBunchOfCards(first);
    EXPECT_EQ(first->NumberOfCards(), 0);
    auto second = Bunch(Numbers(201, 252));
    box.ShuffleThisBunchOfCards(second);

    // Replayed in the order the box ran, so the model consumes the draws in sequence.
    model.ShuffleThisBunch(Numbers(101, 152), c.intertwine, c.repetitions, c.clump);
    const V firstResult(model.left.begin(), model.left.end());
    model.ShuffleThisBunch(Numbers(201, 252), c.intertwine, c.repetitions, c.clump);
    EXPECT_TRUE(model.AllDrawsUsed());
    EXPECT_EQ(log.events, model.events);
    // With the flag, every card move adds two events, giving well over a thousand; without it,
    // each shuffle still adds at least five parameters events and a finish.
    EXPECT_GT(log.events.size(), c.flag ? 1000u : 10u);

    // The first result is given up at the second shuffle: once, or relayed and then
    // directly, the same bunch both times, holding the very card objects shuffled.
    const size_t givenUp = c.flag ? 2 : 1;
    ASSERT_GE(log.bunches.size(), givenUp);
    size_t at = c.flag ? 1 : 0;  // past the first shuffle's received bunch
    // Both give-up events, when there are two, carry one and the same bunch object.
    for (size_t i = 0; i < givenUp; ++i) EXPECT_EQ(log.bunches[at + i], log.bunches[at]);
    // The given-up bunch holds the first result in the model's order and the very card objects of
    // the first load.
    EXPECT_EQ(Raws(log.bunches[at]->NewEnum()), firstResult);
    std::set<playCard*> original, returned;
    for (auto& card : firstCards) original.insert(card.get());
    for (auto& card : log.bunches[at]->NewEnum()) returned.insert(card.get());
    EXPECT_EQ(returned, original);
  }
}

// Without the flag only the box's own events appear: one parameters event per repetition, then the
// finish, so the log's length minus one is the repetition count.
TEST_F(BoxShuffler, WithTheFlagFalseOnlyTheBoxsOwnEventsAreRaised) {
  WriteIni(0, 0, 0);
  Record(11);
  SMBOXObject box;
  EventLog log(box);
  auto bunch = Bunch(Numbers(1, 52));
  box.ShuffleThisBunchOfCards(bunch);
  ASSERT_GE(log.events.size(), 6u);
  const size_t repetitions = log.events.size() - 1;
  EXPECT_TRUE(repetitions == 5 || repetitions == 6);
  for (size_t i = 0; i < repetitions; ++i) EXPECT_EQ(log.events[i].substr(0, 1), "P");
  EXPECT_EQ(log.events.back(), "F");
}

// With the flag, the final 105 events are the finish and 52 give-and-receive pairs from the center
// to the left, each pair naming the same card.
TEST_F(BoxShuffler, ShuffledCardsEndOnTheLeftElevatorInReverseCenterOrder) {
  WriteIni(0, 5, 0);
  Record(12);
  SMBOXObject box;
  box.OKToRaiseEvents(true);
  EventLog log(box);
  auto bunch = Bunch(Numbers(1, 52));
  box.ShuffleThisBunchOfCards(bunch);
  // The last events: the finish, then 52 pairs from the center to the left.
  auto f = std::find(log.events.begin(), log.events.end(), "F");
  ASSERT_EQ(log.events.end() - f, 1 + 2 * 52);
  V centerOrder;
  for (auto it = f + 1; it != log.events.end(); it += 2) {
    EXPECT_EQ(it->substr(0, 3), "G0:");
    EXPECT_EQ((it + 1)->substr(0, 4), "R-1:");
    EXPECT_EQ(it->substr(3), (it + 1)->substr(4));
    centerOrder.push_back(static_cast<int16_t>(std::stoi(it->substr(3))));
  }
  V sorted = centerOrder;
  std::sort(sorted.begin(), sorted.end());
  // The center order before that move is a permutation of the load.
  EXPECT_EQ(sorted, Numbers(1, 52));
  // The first card events: the load, then the split's pairs from the center.
  EXPECT_EQ(log.events[0], "RB0" + Text(Numbers(1, 52)));
  // Card 1 is the center's top after loading, so it is the split's first move.
  EXPECT_EQ(log.events[1], "G0:1");
  EXPECT_TRUE(log.events[2] == "R-1:1" || log.events[2] == "R1:1");
}

// The values -1, 5 and 20 in the file come back through the box's getters and appear unchanged in
// every parameters event.
TEST_F(BoxShuffler, ForcedParametersFromTheFileReachTheEvents) {
  WriteIni(-1, 5, 20);
  Record(13);
  SMBOXObject box;
  EXPECT_EQ(box.ForcedIntertwine(), SMBoxTypesOfIntertwine::ShouldBeTight);
  EXPECT_EQ(box.ForcedRepetition(), SMBoxShuffleRepetitions::SMBoxShuffleRepeat5Times);
  EXPECT_EQ(static_cast<int32_t>(box.ForcedUnshuffledClump()), 20);
  EventLog log(box);
  box.ShuffleThisBunchOfCards(Bunch(Numbers(1, 104)));
  EXPECT_EQ(log.events, (std::vector<std::string>{"P-1,5,20", "P-1,5,20", "P-1,5,20", "P-1,5,20", "P-1,5,20", "F"}));
}

// The split of 5 cards with a x b = 1: 3.5 rounds to 4 cards for the left, in reverse.
TEST_F(BoxShuffler, ARepetitionCountOutsideZeroFiveAndSixLeavesTheCardsSplit) {
  // The draws are a = 1 and b = 1 for the split, then intertwine 0. The forced count 3 draws
  // nothing and leaves the box with zero repetitions.
  auto random = Script({1, 1, 0});
  SMBOXObject box;
  box.ForcedRepetition(static_cast<SMBoxShuffleRepetitions>(3));
  box.OKToRaiseEvents(true);
  EventLog log(box);
  // Cards 1 to 4 go left and card 5 goes right; with no repetition nothing returns to the center,
  // so no moves follow the finish.
  box.ShuffleThisBunchOfCards(Bunch({1, 2, 3, 4, 5}));
  EXPECT_EQ(log.events, (std::vector<std::string>{"RB0[1,2,3,4,5]", "G0:1", "R-1:1", "G0:2", "R-1:2", "G0:3", "R-1:3",
                                                  "G0:4", "R-1:4", "G0:5", "R1:5", "F"}));
  EXPECT_EQ(random->Calls(), (std::vector<Call>{{Call::Between, 1, 5}, {Call::Between, -1, 1}, {Call::Between, -1, 1}}));
  // The next shuffle gives up the left stack's four cards; the right one's card stays.
  random->Script({5, -1, 0});
  box.ShuffleThisBunchOfCards(Bunch({6}));
  // The give-up appears twice: relayed from the left elevator, then raised by the box.
  EXPECT_EQ(log.events[12], "GB-1[4,3,2,1]");
  EXPECT_EQ(log.events[13], "GB-1[4,3,2,1]");
  EXPECT_EQ(log.events[14], "RB0[6]");
  EXPECT_EQ(log.events[15], "G0:6");  // 0.5 - 5 rounds to -4: everything to the right
  EXPECT_EQ(log.events[16], "R1:6");
}

// Called on its own, the shuffle takes what the stacks hold (after a finished shuffle, the
// left elevator) and leaves it on the center, where the next load goes under it.
TEST_F(BoxShuffler, ShuffleTheCardsOnItsOwnLeavesTheResultOnTheCenter) {
  // The values -1, 5 and 60 are forced with the flag off, so the log holds only parameters and
  // finish events.
  WriteIni(-1, 5, 60);
  Record(15);
  SMBOXObject box;
  EventLog log(box);
  box.ShuffleThisBunchOfCards(Bunch(Numbers(1, 52)));
  // A second shuffle on its own raises five parameters events but no finish, leaving the 52 cards
  // on the center.
  box.ShuffleTheCards();
  EXPECT_EQ(log.events.size(), 11u);  // five parameter events each time, one finish
  EXPECT_EQ(log.events[6], "P-1,5,60");
  box.ShuffleThisBunchOfCards(Bunch({99}));  // the left elevator is empty: nothing given up
  EXPECT_EQ(std::count(log.events.begin(), log.events.end(), "F"), 2);
  EXPECT_EQ(std::count_if(log.events.begin(), log.events.end(), [](const std::string& e) { return e[0] == 'G'; }), 0);
  box.OKToRaiseEvents(true);
  // With the flag on, loading an empty bunch gives up the left's 53 cards twice and logs one empty
  // received bunch.
  box.ShuffleThisBunchOfCards(Bunch({}));
  EXPECT_EQ(log.bunches.size(), 3u);  // given up twice, then the empty load
  EXPECT_EQ(log.bunches[0]->NumberOfCards(), 53);
}

TEST_F(BoxShuffler, AnEmptyBunchMovesNothing) {
  // split 3 x 1, intertwine 0, six repetitions; each: clump 30, then (but for the last) a split
  auto random = Script({3, 1, 0, 6, 30, 2, 0, 30, 2, 0, 30, 2, 0, 30, 2, 0, 30, 2, 0, 30});
  SMBOXObject box;
  box.OKToRaiseEvents(true);
  EventLog log(box);
  // No card moves: the split and the drops find empty stacks, so no packet sizes are drawn and
  // only the load, the parameters events and the finish are logged.
  box.ShuffleThisBunchOfCards(Bunch({}));
  EXPECT_EQ(log.events, (std::vector<std::string>{"RB0[]", "P0,6,30", "P0,6,30", "P0,6,30", "P0,6,30", "P0,6,30",
                                                  "P0,6,30", "F"}));
  // A null bunch fails with error 91.
  EXPECT_EQ(ErrorOf([&] { box.ShuffleThisBunchOfCards(nullptr); }), 91);
}

TEST_F(BoxShuffler, AForcedIntertwineOutsideTightAndLooseIsDrawn) {
  // Intertwine 7 is not -1 or 1, so the box draws it, the packets use that drawn value's range,
  // and the shuffle ends.
  WriteIni(7, 5, 5);
  Record(14);
  SMBOXObject box;
  EventLog log(box);
  auto bunch = Bunch(Numbers(1, 52));
  box.ShuffleThisBunchOfCards(bunch);  // ends: the packets are drawn for the drawn intertwine
  ASSERT_EQ(log.events.size(), 6u);
  const std::string p = log.events[0];
  EXPECT_TRUE(p == "P-1,5,5" || p == "P0,5,5" || p == "P1,5,5") << p;
}

TEST_F(BoxShuffler, AClumpBeyondSixteenBitsOverflowsAtTheParametersEvent) {
  WriteIni(0, 5, 40000);
  // The draws are a = 1, b = 0 and intertwine 0; the repetitions and the clump come from the file.
  Script({1, 0, 0});
  SMBOXObject box;
  EventLog log(box);
  // The clump 40000 does not fit 16 bits, so the parameters event fails with error 6 before
  // anything is logged.
  EXPECT_EQ(ErrorOf([&] { box.ShuffleThisBunchOfCards(Bunch({1, 2})); }), 6);
  EXPECT_TRUE(log.events.empty());
}

// The second game number is ignored because one is already set, so only a single seed of 7 reaches
// the source.
TEST_F(BoxShuffler, GameNumberSeedsOnce) {
  auto random = Script();
  SMBOXObject box;
  box.GameNumber(7);
  box.GameNumber(9);
  EXPECT_EQ(box.GameNumber(), 7);
  EXPECT_EQ(random->Calls(), (std::vector<Call>{{Call::SeedCall, 7, 0}}));
}

TEST_F(BoxShuffler, CardsAreOKByDeckCounts) {
  SMBOXObject box;
  struct Case {
    int32_t upper;
    bool ok;
  };
  // Each upper bound is divided by 52, 48 and 53. For example, 96 fits as two 48-card decks and
  // 106 as two 53s, 477 gives 9 for all three, and 0 and 52 give quotients below 2.
  const Case cases[] = {{104, true}, {52, false}, {96, true},  {106, true}, {159, false},
                        {212, true}, {0, false},  {424, true}, {477, false}};
  for (const auto& c : cases) EXPECT_EQ(box.CardsAreOK(rt::Array<int16_t>(1, c.upper)), c.ok) << c.upper;
  // An array with no bounds fails with error 9.
  EXPECT_EQ(ErrorOf([&] { box.CardsAreOK(rt::Array<int16_t>()); }), 9);
}

TEST_F(BoxShuffler, ShuffleEntriesReadAsZeros) {
  SMBOXObject box;
  // The current entry ignores the index it is given.
  EXPECT_EQ(box.CurrentShuffleData(PreviousShuffleIndexes::SMBoxPreviousShuffle2), SMBoxEntry{});
  for (auto i : {PreviousShuffleIndexes::SMBoxPreviousShuffle1, PreviousShuffleIndexes::SMBoxPreviousShuffle3})
    EXPECT_EQ(box.PreviousShuffleData(i), SMBoxEntry{});
  // CurrentShuffle and 4 fall outside 1 to 3 and fail with error 9.
  EXPECT_EQ(ErrorOf([&] { box.PreviousShuffleData(PreviousShuffleIndexes::CurrentShuffle); }), 9);
  EXPECT_EQ(ErrorOf([&] { box.PreviousShuffleData(static_cast<PreviousShuffleIndexes>(4)); }), 9);
  EXPECT_EQ(box.TypeOfShuffleMachine(), ShuffleMachineTypes::AVarurozEzivadBoxShuffler);
  box.PickShouldBe = WhichPickToChoose::FromTheLeft;
  box.ThisElevator = ElevatorParameters::RightElevator;
  box.Intertwine = SMBoxTypesOfIntertwine::ShouldBeLoose;
  EXPECT_EQ(box.Intertwine, SMBoxTypesOfIntertwine::ShouldBeLoose);
}

// The file's values 1, 6 and 20 are written back unchanged, not the clump set on the box. In a
// folder without the file, all three keys are written as 0.
TEST_F(BoxShuffler, TheBoxWritesItsParametersWhenItEnds) {
  WriteIni(1, 6, 20);
  {
    SMBOXObject box;
    box.ForcedUnshuffledClump(SMBoxUnshuffledClumpPossibilities::MaximumUnshuffledClump);  // its own, not the file's
  }
  EXPECT_EQ(start.ReadFile("ShuffleMachines.Ini"),
            "[BOX Parameters]\r\nIntertwineFactor=1\r\nShuffleRepetitions=6\r\nUnShuffledClump=20\r\n");
  // No file in a new folder: all three keys written as 0.
  start.MakeFolder("Empty");
  rt::ChDir("Empty");
  { SMBOXObject box; }
  EXPECT_EQ(start.ReadFile("Empty/ShuffleMachines.Ini"),
            "[BOX Parameters]\r\nIntertwineFactor=0\r\nShuffleRepetitions=0\r\nUnShuffledClump=0\r\n");
}

// --- Elevators and the shared flag ------------------------------------------------

struct ElevatorLog {
  std::vector<std::string> events;
  // Records the elevator's own events, which fire only while the flag is true.
  explicit ElevatorLog(SMBoxElevator& e) {
    e.WeGaveUpACard.Connect([this](const std::shared_ptr<playCard>& c) { events.push_back("G" + std::to_string(c->RawValue())); });
    e.WeReceivedACard.Connect([this](const std::shared_ptr<playCard>& c) { events.push_back("R" + std::to_string(c->RawValue())); });
    e.WeGaveUPABunchOfCards.Connect(
        [this](const std::shared_ptr<aBunchOfCards>& b) { events.push_back("GB" + Text(Raws(b->NewEnum()))); });
    e.WeReceivedABunchOfCards.Connect(
        [this](const std::shared_ptr<aBunchOfCards>& b) { events.push_back("RB" + Text(Raws(b->NewEnum()))); });
  }
};

TEST(BoxElevator, MovesCardsAndAnnouncesThemWhileTheFlagIsTrue) {
  SMBoxElevator elevator;
  ElevatorLog log(elevator);
  elevator.OKToRaiseEvents(true);
  // An empty elevator returns null for its top and for Item(1), and a null card is ignored without
  // an event.
  EXPECT_EQ(elevator.CardOnTopOfStack(), nullptr);
  EXPECT_EQ(elevator.Item(1), nullptr);
  elevator.HereIsACard(nullptr);
  EXPECT_TRUE(log.events.empty());
  elevator.HereIsACard(Card(1));
  elevator.HereIsACard(Card(2));  // on top
  auto bunch = Bunch({3, 4});
  elevator.HereAreSomeCards(bunch);  // announced while it holds its cards, then under the stack
  EXPECT_EQ(bunch->NumberOfCards(), 0);
  // Card 2 sits on top of 1, with the bunch's 3 and 4 below in their own order.
  EXPECT_EQ(Raws(elevator.NewEnum()), (V{2, 1, 3, 4}));
  // Item counts from the top, so index 3 is card 3.
  EXPECT_EQ(elevator.Item(3)->RawValue(), 3);
  EXPECT_EQ(elevator.NumberOfCards(), 4);
  EXPECT_TRUE(elevator.ThereAreAtLeastCardsLeft(4));
  EXPECT_FALSE(elevator.ThereAreAtLeastCardsLeft(5));
  EXPECT_EQ(elevator.CardOnTopOfStack()->RawValue(), 2);
  auto all = elevator.GiveMeYourCards();
  // After 2 is taken, the rest come out top first.
  EXPECT_EQ(Raws(all->NewEnum()), (V{1, 3, 4}));
  EXPECT_FALSE(elevator.ThereAreCardsLeft());
  EXPECT_EQ(log.events, (std::vector<std::string>{"R1", "R2", "RB[3,4]", "G2", "GB[1,3,4]"}));

  // With the flag off, the same calls change the stack but log nothing.
  elevator.OKToRaiseEvents(false);
  elevator.HereIsACard(Card(5));
  elevator.HereAreSomeCards(Bunch({6}));
  elevator.CardOnTopOfStack();
  elevator.GiveMeYourCards();
  EXPECT_EQ(log.events.size(), 5u);
  // A new elevator reports the center type until it is set otherwise.
  EXPECT_EQ(elevator.ElevatorType(), ElevatorIDPossibilities::isACenterElevator);
  elevator.ElevatorType(ElevatorIDPossibilities::isALeftElevator);
  EXPECT_EQ(elevator.ElevatorType(), ElevatorIDPossibilities::isALeftElevator);
}

// Setting the flag through one elevator is seen by the other elevator, by an existing box and by a
// box built later; resetting process state returns it to False.
TEST(BoxElevator, OneFlagForEveryBoxAndElevator) {
  rt::testing::TempStartFolder start;
  SMBoxElevator a, b;
  SMBOXObject box;
  EXPECT_FALSE(box.OKToRaiseEvents());
  a.OKToRaiseEvents(true);
  EXPECT_TRUE(b.OKToRaiseEvents());
  EXPECT_TRUE(box.OKToRaiseEvents());
  SMBOXObject later;
  EXPECT_TRUE(later.OKToRaiseEvents());
  later.OKToRaiseEvents(false);
  EXPECT_FALSE(a.OKToRaiseEvents());
  a.OKToRaiseEvents(true);
  rt::ResetProcessState();  // as when the library is loaded afresh
  EXPECT_FALSE(b.OKToRaiseEvents());
}

// The clone is a distinct bunch holding the same card objects in the same order, the source keeps
// its three cards, and a null source fails with error 91.
TEST(BoxElevator, CloneThisABocKeepsIdentities) {
  SMSupportData support;
  auto bunch = Bunch({1, 2, 3});
  auto clone = support.CloneThisABoc(bunch);
  ASSERT_EQ(clone->NumberOfCards(), 3);
  EXPECT_NE(clone, bunch);
  for (int16_t i = 1; i <= 3; ++i) EXPECT_EQ(clone->Item(i), bunch->Item(i));
  EXPECT_EQ(bunch->NumberOfCards(), 3);
  EXPECT_EQ(ErrorOf([&] { support.CloneThisABoc(nullptr); }), 91);
  support.PickShouldBe = WhichPickToChoose::FromTheRight;
  EXPECT_EQ(support.PickShouldBe, WhichPickToChoose::FromTheRight);
}

}  // namespace
