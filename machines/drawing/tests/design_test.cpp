// Each control as designed: its child tree against the committed golden dump, what a
// person sees (a screenshot), and the fit check.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "designtest.h"
#include "nembrook/CardInputHopper.h"
#include "nembrook/KingShufflerShoe.h"
#include "nembrook/SMBox_Shuffler.h"
#include "nembrook/Shelves.h"
#include "nembrook/ShuffleFramework.h"
#include "nembrook_test_support.h"

namespace {

using namespace nembrook;
using namespace nembrook_test;
using forms::testing::DesignCase;
using forms::testing::Overlap;
using forms::testing::Placed;

// The shelf's boards and struts are drawn over its stack by design.
const std::vector<Overlap> kShelf{{"CardsOnShelf", "lineShelf(*)"}, {"lineShelf(*)", "lineShelf(*)"}};
// Lines drawn at their place in a stack or outline cross each other and what they frame.
const std::vector<Overlap> kHopper{
    {"HopperOutline(*)", "HopperOutline(*)"},   {"HopperOutline(*)", "SidePanel(*)"},
    {"HopperOutline(*)", "DiagonalCardsOnShelf"}, {"HopperOutline(*)", "HopperWeightBlock"},
    {"HopperOutline(*)", "shapeHopperWheel"},   {"HopperOutline(*)", "labelCardCount"},
    {"HopperOutline(*)", "MovingCard"},         {"MovingCard", "SidePanel(*)"},
    {"DiagonalCardsOnShelf", "HopperWeightBlock"}, {"DiagonalCardsOnShelf", "SidePanel(*)"},
    {"DiagonalCardsOnShelf", "labelCardCount"}, {"HopperWeightBlock", "SidePanel(*)"},
    {"shapeHopperWheel", "optionCardFeederWheel"}, {"labelCardCount", "SidePanel(*)"},
    {"MovingCard", "shapeHopperWheel"},         {"DiagonalCard(*)", "DiagonalCard(*)"},
    {"lineWeightBlockFrame(*)", "lineWeightBlockFrame(*)"}, {"lineWeightBlockFrame(*)", "labelWeightBlock"},
    {"shapeHopperWheel", "SidePanel(*)"},       {"HopperOutline(*)", "optionCardFeederWheel"},
    {"SidePanel(*)", "SidePanel(*)"},           {"DiagonalCardsOnShelf", "labelWeightBlock"},
    {"SidePanel(*)", "labelWeightBlock"}};

std::vector<Overlap> Join(std::vector<std::vector<Overlap>> parts) {
  std::vector<Overlap> all;
  for (auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

void FillSomeShelves(CardShelfMechanism& m) {
  rt::LibraryRandom("nembrook").Replace(std::make_shared<rt::RandomNumberSource>(7));
  for (int i = 0; i < 120; ++i) m.HereIsACard(Card(1));
}

// Shelf k stands at a top of -40 + 465 x (k - 1) twips: the first 40 above the mechanism,
// the nineteenth (8330, 465 high) 35 below its 8760.
const std::vector<Overlap> kMechanism =
    Join({kShelf,
          {{"CardShelf(*)", "CardShelf(*)"}, {"StackedCard(*)", "StackedCard(*)"}, {"CardShelf(*)", forms::testing::kPastEdge}}});
// The platform (1575 x 8500 twips) is wider than its 1455-wide elevator, and its top moves
// down with the stack, so it reaches past the elevator's side and foot.
const std::vector<Overlap> kElevator{{"CardsOnTheShelf", "ElevatorShelf"},
                                     {"lineShaft", "lineElevatorShelf"},
                                     {"StackedCard(*)", "StackedCard(*)"},
                                     {"ElevatorShelf", forms::testing::kPastEdge}};

const DesignCase kDesigns[] = {
    {"CardsOnShelf", Placed<CardsOnShelf>([](CardsOnShelf& c) { c.StackTheseCards(Bunch(1, 5)); }),
     {{"StackedCard(*)", "StackedCard(*)"}}},
    {"DiagCardsOnShelf", Placed<DiagCardsOnShelf>([](DiagCardsOnShelf& c) { c.AddNCardsToShelf(12); }),
     {{"DiagonalCard(*)", "DiagonalCard(*)"}}},
    {"CardShelf", Placed<CardShelf>([](CardShelf& c) {
       for (int i = 0; i < 6; ++i) c.HereIsACard(Card(1));
     }),
     Join({kShelf, {{"StackedCard(*)", "StackedCard(*)"}}})},
    {"CardShelfMechanism", Placed<CardShelfMechanism>(FillSomeShelves), kMechanism},
    {"HopperBlock", Placed<HopperBlock>(), kHopper},
    {"CardInputHopper", Placed<CardInputHopper>([](CardInputHopper& c) {
       Child<DiagCardsOnShelf>(c, "DiagonalCardsOnShelf").AddNCardsToShelf(20);
     }),
     kHopper},
    {"KingShufflerShoe", Placed<KingShufflerShoe>([](KingShufflerShoe& c) { c.HereAreSomeCards(Bunch(1, 26)); }),
     {{"labelCardCount", "Image1"}}},
    {"ShuffleFramework", Placed<ShuffleFramework>([](ShuffleFramework& c) {
       FillSomeShelves(Child<CardShelfMechanism>(c, "CardShelfMechanism"));
     }),
     Join({kMechanism, kHopper, {{"labelCardCount", "Image1"}}})},
    {"SMBox_Shuffler", Placed<SMBox_Shuffler>([](SMBox_Shuffler& c) {
       c.InitializeShuffleMachine();
       c.Elevator(0).HereAreSomeCards(Bunch(1, 40));
       c.Elevator(1).HereAreSomeCards(Bunch(1, 100));
       c.Elevator(2).HereAreSomeCards(Bunch(1, 12));
       c.Model().theShuffleParametersAre.Raise(1, 5, 33);
     }),
     Join({kElevator, {{"SMBox_CardElevator(*)", "SMBox_CardElevator(*)"}}})},
};

// The machines are drawn with lines laid over the parts they outline, frame or stack:
// a line may lie on anything.
std::vector<Overlap> WithLines(const QWidget& control, std::vector<Overlap> allowed) {
  std::vector<std::string> lines, all;
  for (QWidget* w : control.findChildren<QWidget*>()) {
    if (w->objectName().isEmpty()) continue;
    std::string name = w->objectName().toStdString() + "(*)";
    if (w->property("forms_index").isValid() == false) name = w->objectName().toStdString();
    all.push_back(name);
    if (qobject_cast<forms::Line*>(w)) lines.push_back(name);
  }
  for (const auto& l : lines)
    for (const auto& a : all) allowed.push_back({l, a});
  return allowed;
}

class ControlDesign : public forms::testing::DesignTest {
 protected:
  std::vector<Overlap> Allowed(const QWidget& control) const override { return WithLines(control, GetParam().overlaps); }
};

TEST_P(ControlDesign, MatchesItsGoldenDumpAndEveryCaptionFits) { Check(); }

INSTANTIATE_TEST_SUITE_P(Nembrook, ControlDesign, ::testing::ValuesIn(kDesigns), forms::testing::DesignCaseName);

}  // namespace
