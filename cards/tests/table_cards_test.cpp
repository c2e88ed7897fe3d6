/*
 * Checks three layers of table card holders. aBunchOfTableCards forwards to the collection it
 * shares, aBunchOfGamingCards keeps a shoe, table cards and a discard tray apart, and
 * BlackjackCards hands every request on to its gaming set. The gaming set has two faces: its own
 * interface, whose requests name a place, and the plain card collection interface, which acts on
 * the shoe alone. BlackjackCardsInspection reads the bunches that BlackjackCards does not hand
 * out. The place value 7 names none of the three places.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "ulvarine/TableCardSets.h"
#include "ulvarine_test_support.h"

using namespace ulvarine;
using ulvarine::testing::Bunch;
using ulvarine::testing::Card;
using ulvarine::testing::ErrorOf;
using ulvarine::testing::Raws;
using V = std::vector<int16_t>;

namespace ulvarine {

// Sees the bunches a blackjack table's cards make and hand out to no one.
struct BlackjackCardsInspection {
  // Each accessor returns the field of BlackjackCards as it is held, with no copy, so the tests
  // see the live bunches.
  static const std::shared_ptr<aBunchOfBJDealerCards>& Dealer(const BlackjackCards& c) { return c.dealer_; }
  static const std::shared_ptr<aBunchOfGamingCards>& Gaming(const BlackjackCards& c) { return c.gaming_; }
  static const auto& Players(const BlackjackCards& c) { return c.players_; }
};

}  // namespace ulvarine

namespace {

constexpr auto kTable = WhereToPlaceTheCards::OnTheTable;
constexpr auto kShoe = WhereToPlaceTheCards::InTheShoe;
constexpr auto kTray = WhereToPlaceTheCards::InTheDiscardTray;
// 7 names no place: counting there gives 0, requests change nothing and taking gives null.
const auto kNowhere = static_cast<WhereToPlaceTheCards>(7);

// ---- the table cards

TEST(TableCards, ForwardToTheirCollection) {
  aBunchOfTableCards table;
  EXPECT_EQ(table.NumberOfCards(), 0);
  auto mine = Bunch({101, 102, 103, 104, 105});
  // The table now shares mine, so the steps below change mine itself.
  table.AssumeTheseCards(mine);
  EXPECT_EQ(table.NumberOfCards(), 5);
  // Cutting at 2 moves the top two cards under the rest, so 101..105 becomes 103, 104, 105, 101,
  // 102.
  table.CutTheCards(2);
  EXPECT_EQ(Raws(*mine), (V{103, 104, 105, 101, 102}));
  table.StripYourself(CardStripSpecifics::ReverseTheCards);
  EXPECT_EQ(Raws(*mine), (V{102, 101, 105, 104, 103}));
  // Plugging at 1 puts the new card after the first card.
  table.PlugTheseCardsAt(Bunch({201}), 1);
  EXPECT_EQ(Raws(*table.AssumeTheseCards()), (V{102, 201, 101, 105, 104, 103}));
  EXPECT_EQ(Raws(*table.TakeCardsOffTheTop(2)), (V{102, 201}));
  // With four cards left, place 9 is out of range and raises 9.
  EXPECT_EQ(ErrorOf([&] { table.PlugTheseCardsAt(Bunch({202}), 9); }), 9);

  // Hands over the remaining cards in order and leaves the table empty.
  auto out = table.GiveMeYourBunchOfCards();
  EXPECT_EQ(Raws(*out), (V{101, 105, 104, 103}));
  EXPECT_EQ(table.NumberOfCards(), 0);
}

// ---- the gaming card set

class GamingCards : public ::testing::Test {
 protected:
  // Held by shared_ptr so it can be used both as its own interface and as a card collection. Tests
  // that run several cases replace it with a fresh set each time.
  std::shared_ptr<aBunchOfGamingCards> set = std::make_shared<aBunchOfGamingCards>();
  // The set's two interfaces.
  _aBunchOfGamingCards& Own() { return *set; }
  // Own makes the calls that name a place; AsBunch makes the plain collection calls, which reach
  // the shoe.
  aBunchOfCards& AsBunch() { return *set; }

  // The shoe holds 101..105, the table 201..203, the tray 301..304.
  void SetUp() override {
    // The shoe is filled by append, the table by a put request and the tray card by card, so each
    // route of filling is exercised.
    set->GiveMeTheShoeCards()->AppendThisBunchOfCardsToOurCards(Bunch({101, 102, 103, 104, 105}));
    Own().PutTheseCards(kTable, Bunch({201, 202, 203}));
    for (int16_t r = 301; r <= 304; ++r) set->GiveMeTheDisCards()->HereIsACard(Card(r));
  }
  // The raw values of the three places in the fixed order shoe, table, tray, so a test can compare
  // all three at once.
  std::vector<V> Places() const {
    return {Raws(*set->GiveMeTheShoeCards()), Raws(*set->GiveMeTheTableCards()->AssumeTheseCards()),
            Raws(*set->GiveMeTheDisCards())};
  }
};

TEST_F(GamingCards, CountsEachPlaceByEitherNameAndNothingElsewhere) {
  EXPECT_EQ(Own().NumberOfCards(WhereToPlaceTheCards::InTheShoe), 5);
  // Each place and its From name count alike.
  EXPECT_EQ(Own().NumberOfCards(WhereToPlaceTheCards::Fromtheshoe), 5);
  EXPECT_EQ(Own().NumberOfCards(WhereToPlaceTheCards::OnTheTable), 3);
  EXPECT_EQ(Own().NumberOfCards(WhereToPlaceTheCards::FromTheTable), 3);
  EXPECT_EQ(Own().NumberOfCards(WhereToPlaceTheCards::InTheDiscardTray), 4);
  EXPECT_EQ(Own().NumberOfCards(WhereToPlaceTheCards::FromTheDiscardTray), 4);
  // A value that names no place counts 0 instead of raising an error.
  EXPECT_EQ(Own().NumberOfCards(kNowhere), 0);
  EXPECT_EQ(Own().NumberOfCards(static_cast<WhereToPlaceTheCards>(-1)), 0);
}

TEST_F(GamingCards, EachRequestChangesOnlyThePlaceItNames) {
  const std::vector<V> before = Places();
  struct Request {
    const char* name;
    std::function<void(WhereToPlaceTheCards)> run;
    std::function<V(const V&)> expected;  // the named place's cards afterwards
  };
  const std::vector<Request> requests = {
      {"cut at 1", [&](auto w) { Own().CutTheCards(w, 1); },
       [](const V& v) { V r(v.begin() + 1, v.end()); r.push_back(v.front()); return r; }},
      {"reverse", [&](auto w) { Own().StripCardsIn(w, CardStripSpecifics::ReverseTheCards); },
       [](const V& v) { return V(v.rbegin(), v.rend()); }},
      {"plug after 1", [&](auto w) { Own().PlugTheseCardsAt(Bunch({901}), w, 1); },
       [](const V& v) { V r = v; r.insert(r.begin() + 1, 901); return r; }},
      {"take 2", [&](auto w) { Own().TakeCardsOffTheTop(w, 2); }, [](const V& v) { return V(v.begin() + 2, v.end()); }},
      {"put", [&](auto w) { Own().PutTheseCards(w, Bunch({902, 903})); }, [](const V&) { return V{902, 903}; }},
  };
  const WhereToPlaceTheCards places[] = {kShoe, kTable, kTray};
  for (const auto& request : requests) {
    for (size_t p = 0; p < 3; ++p) {
      SCOPED_TRACE(::testing::Message() << request.name << " at place " << static_cast<int>(places[p]));
      // Every case starts from a fresh set refilled by SetUp, because each request changes the
      // cards.
      set = std::make_shared<aBunchOfGamingCards>();
      SetUp();
      request.run(places[p]);
      std::vector<V> want = before;
      // Only the named place should differ. For example, cut at 1 on the tray turns 301..304 into
      // 302, 303, 304, 301.
      want[p] = request.expected(before[p]);
      EXPECT_EQ(Places(), want);
    }
    set = std::make_shared<aBunchOfGamingCards>();
    SetUp();
    // A request at no place must change none of the three.
    request.run(kNowhere);
    EXPECT_EQ(Places(), before) << request.name << " nowhere";
  }
}

TEST_F(GamingCards, TakingFromTheTrayReturnsItsTopCards) {
  auto taken = Own().TakeCardsOffTheTop(kTray, 2);
  EXPECT_EQ(Raws(*taken), (V{301, 302}));
  EXPECT_EQ(Own().NumberOfCards(kShoe), 5);
  EXPECT_EQ(Own().NumberOfCards(kTable), 3);
  // Taking from no place gives null, not an empty collection.
  EXPECT_EQ(Own().TakeCardsOffTheTop(kNowhere, 2), nullptr);
}

TEST_F(GamingCards, AsACardCollectionTheSetIsItsShoe) {
  auto shoe = set->GiveMeTheShoeCards();
  // The shoe object stays the same between calls.
  EXPECT_EQ(set->GiveMeTheShoeCards(), shoe);
  EXPECT_EQ(AsBunch().NumberOfCards(), shoe->NumberOfCards());
  EXPECT_EQ(AsBunch().Item(1), shoe->Item(1));
  // Collection calls on the set act on the shoe. Snatching takes 101, and adding 106 then cutting
  // at 1 moves 102 to the bottom.
  EXPECT_EQ(AsBunch().SnatchTheTopCard()->RawValue(), 101);
  EXPECT_EQ(Raws(*shoe), (V{102, 103, 104, 105}));
  AsBunch().HereIsACard(Card(106));
  AsBunch().CutTheCards(1);
  EXPECT_EQ(Raws(*shoe), (V{103, 104, 105, 106, 102}));
  EXPECT_EQ(Raws(*AsBunch().AssumeTheseCards()), Raws(*shoe));
  // Assuming a collection replaces the shoe's cards with its cards, while the shoe object stays
  // the one handed out before.
  AsBunch().AssumeTheseCards(Bunch({111}));
  EXPECT_EQ(Raws(*shoe), (V{111}));
  EXPECT_EQ(set->GiveMeTheShoeCards(), shoe);  // the place itself stays
  AsBunch().AppendThisBunchOfCardsToOurCards(Bunch({112}));
  // Handing over gives the shoe's cards and empties the shoe; the table and the tray keep theirs.
  EXPECT_EQ(Raws(*AsBunch().GiveMeYourBunchOfCards()), (V{111, 112}));
  EXPECT_EQ(shoe->NumberOfCards(), 0);
  EXPECT_EQ(Own().NumberOfCards(kTable), 3);
  EXPECT_EQ(Own().NumberOfCards(kTray), 4);
}

TEST_F(GamingCards, ItsOwnAssumeTheseCardsWorksOnTheTableCards) {
  // The set's own AssumeTheseCards returns and replaces the table's collection, not the shoe's. It
  // shares that collection afterwards, so a card added to mine counts on the table.
  EXPECT_EQ(Raws(*Own().AssumeTheseCards()), (V{201, 202, 203}));
  auto mine = Bunch({211});
  Own().AssumeTheseCards(mine);
  EXPECT_EQ(Own().NumberOfCards(kTable), 1);
  EXPECT_EQ(Own().NumberOfCards(kShoe), 5);
  mine->HereIsACard(Card(212));
  EXPECT_EQ(Own().NumberOfCards(kTable), 2);
}

TEST_F(GamingCards, HandsOutItsOwnPlaces) {
  auto table = set->GiveMeTheTableCards();
  auto tray = set->GiveMeTheDisCards();
  EXPECT_EQ(set->GiveMeTheTableCards(), table);
  EXPECT_EQ(set->GiveMeTheDisCards(), tray);
  // Changes made through the handed-out places show up in the set's counts.
  table->TakeCardsOffTheTop(1);
  tray->HereIsACard(Card(305));
  EXPECT_EQ(Own().NumberOfCards(kTable), 2);
  EXPECT_EQ(Own().NumberOfCards(kTray), 5);
  // The tray takes a put collection over as its own object.
  auto mine = Bunch({311});
  // Putting into the tray keeps the given collection object, so handing the tray over returns mine
  // itself.
  Own().PutTheseCards(kTray, mine);
  EXPECT_EQ(set->GiveMeTheDisCards()->GiveMeYourBunchOfCards(), mine);
}

TEST_F(GamingCards, ErrorsOfThePlacesReachTheCaller) {
  // Each place's own errors pass through. Plugging past the shoe's five cards raises 9, putting
  // null raises 91, and reading item 9 of the shoe raises 9.
  EXPECT_EQ(ErrorOf([&] { Own().PlugTheseCardsAt(Bunch({901}), kShoe, 9); }), 9);
  EXPECT_EQ(ErrorOf([&] { Own().PutTheseCards(kTable, nullptr); }), 91);
  EXPECT_EQ(ErrorOf([&] { AsBunch().Item(9); }), 9);
}

// ---- a blackjack table's cards

TEST(BlackjackTableCards, HoldADealerBunchAndEightPlayerBunches) {
  BlackjackCards cards;
  const auto& dealer = BlackjackCardsInspection::Dealer(cards);
  ASSERT_NE(dealer, nullptr);
  EXPECT_EQ(dealer->NumberOfCards(), 0);
  std::set<const aBunchOfBJPlayerCards*> seats;
  // The seats must be eight non-null, empty bunches with distinct addresses, so no two seats share
  // one bunch.
  for (const auto& seat : BlackjackCardsInspection::Players(cards)) {
    ASSERT_NE(seat, nullptr);
    EXPECT_EQ(seat->NumberOfCards(), 0);
    seats.insert(seat.get());
  }
  EXPECT_EQ(seats.size(), 8u);
}

TEST(BlackjackTableCards, EveryRequestGoesToTheGamingCards) {
  BlackjackCards cards;
  _aBunchOfGamingCards& gaming = *BlackjackCardsInspection::Gaming(cards);
  // The places handed out are the gaming set's own objects.
  EXPECT_EQ(cards.GiveMeTheShoeCards(), gaming.GiveMeTheShoeCards());
  EXPECT_EQ(cards.GiveMeTheTableCards(), gaming.GiveMeTheTableCards());
  EXPECT_EQ(cards.GiveMeTheDisCards(), gaming.GiveMeTheDisCards());

  cards.PutTheseCards(kTable, Bunch({201, 202, 203}));
  EXPECT_EQ(cards.NumberOfCards(kTable), gaming.GiveMeTheTableCards()->NumberOfCards());
  EXPECT_EQ(cards.NumberOfCards(kTable), 3);
  // As on the gaming set, AssumeTheseCards works on the table cards and leaves the shoe empty.
  cards.AssumeTheseCards(Bunch({211, 212}));
  EXPECT_EQ(Raws(*cards.AssumeTheseCards()), (V{211, 212}));
  EXPECT_EQ(Raws(*cards.GiveMeTheTableCards()->AssumeTheseCards()), (V{211, 212}));  // the table's, not the shoe's
  EXPECT_EQ(cards.NumberOfCards(kShoe), 0);

  cards.PutTheseCards(kShoe, Bunch({101, 102, 103, 104}));
  // Cut at 1 gives 102, 103, 104, 101. Reversing gives 101, 104, 103, 102. Plugging after place 4
  // then puts 105 last.
  cards.CutTheCards(kShoe, 1);
  cards.StripCardsIn(kShoe, CardStripSpecifics::ReverseTheCards);
  cards.PlugTheseCardsAt(Bunch({105}), kShoe, 4);
  EXPECT_EQ(Raws(*cards.GiveMeTheShoeCards()), (V{101, 104, 103, 102, 105}));
  EXPECT_EQ(Raws(*cards.TakeCardsOffTheTop(kShoe, 2)), (V{101, 104}));
  EXPECT_EQ(cards.NumberOfCards(kShoe), 3);
  // Taking from no place gives null here too, and the tray was never filled.
  EXPECT_EQ(cards.TakeCardsOffTheTop(kNowhere, 2), nullptr);
  EXPECT_EQ(cards.NumberOfCards(kTray), 0);
}

}  // namespace
