// The point-value and clump-value selectors and the betting-unit list, through their
// members, their lists as a user picks from them, and their saved values.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include "forms/combobox.h"
#include "forms/hostwindow.h"
#include "forms/label.h"
#include "forms/propertybag.h"
#include "kelvadrin/CardValueSelectors.h"
#include "kelvadrin_test_support.h"

namespace {

using namespace kelvadrin;
using kelvadrin_test::Child;

// Each test gets a fresh selector in its own host window. InitProperties runs before the window is
// shown, so the tests start from first-time values rather than loaded ones.
struct Selector : ::testing::Test {
  Selector() {
    selector = host.Place<CountValueSelector>("CountValueSelector1", 0, 0);
    selector->InitProperties();
    host.show();
  }
  // The card shown is read back from the label's caption and the value from the combo's selected
  // entry, both looked up by child name.
  std::string Card() { return Child<forms::Label>(*selector, "lblCardValue").Caption(); }
  forms::ComboBox& List() { return Child<forms::ComboBox>(*selector, "cmbPointValue"); }
  forms::HostWindow host;
  CountValueSelector* selector;
};

// The list has 21 entries running from -10 to 10, so entry i holds value i - 10; entry 10 is "0".
// Nothing is selected until a value is set or picked.
TEST_F(Selector, NewSelectorShowsAnAceAndNoValue) {
  EXPECT_EQ(Card(), "A");
  EXPECT_EQ(List().ListIndex(), -1);
  EXPECT_EQ(List().ListCount(), 21);
  EXPECT_EQ(List().List(0), "-10");
  EXPECT_EQ(List().List(10), "0");
  EXPECT_EQ(List().List(20), "10");
  EXPECT_EQ(Child<forms::Frame3D>(*selector, "fraPointValue").Caption(), " Point-Value");
}

TEST_F(Selector, CardValueShowsTheCardAndIgnoresOtherValues) {
  QSignalSpy names(selector, &CountValueSelector::PropertyChanged);
  // Values 1, 7 and 10 show "A", "7" and "T". Then 0 and 11 are ignored, leaving "T" shown and the
  // stored card a ten.
  const std::pair<int, const char*> cases[] = {{1, "A"}, {7, "7"}, {10, "T"}, {0, "T"}, {11, "T"}};
  for (auto [value, shown] : cases) {
    selector->CardValue(static_cast<theCardValuePossibilities>(value));
    EXPECT_EQ(Card(), shown) << value;
  }
  EXPECT_EQ(selector->CardValue(), theCardValuePossibilities::theCardValueIsATen);
  // Only the three accepted values announce a change, each under the name "CardValue".
  EXPECT_EQ(names.count(), 3);
  EXPECT_EQ(names[0][0].toString(), "CardValue");
}

TEST_F(Selector, PointValueSelectsItsEntryAndReportsOnce) {
  QSignalSpy values(selector, &CountValueSelector::CountValueSelected);
  QSignalSpy names(selector, &CountValueSelector::PropertyChanged);
  // Each pair is a value and the entry it selects, entry = value + 10, so -10 goes to entry 0 and
  // 10 to entry 20. Setting 10 a second time still raises one pick and one change notice.
  const std::pair<int, int> cases[] = {{-10, 0}, {0, 10}, {10, 20}, {10, 20}};
  for (auto [value, entry] : cases) {
    values.clear();
    names.clear();
    selector->PointValue(static_cast<CardPointValuePossibilities>(value));
    EXPECT_EQ(List().ListIndex(), entry);
    EXPECT_EQ(static_cast<int>(selector->PointValue()), value);
    ASSERT_EQ(values.count(), 1) << value;
    EXPECT_EQ(values[0][0].value<int32_t>(), value);
    ASSERT_EQ(names.count(), 1);
    EXPECT_EQ(names[0][0].toString(), "PointValue");
  }
  values.clear();
  // Values just outside -10..10 are dropped without a pick report. The value and entry both stay
  // at 10 and 20.
  for (int bad : {11, -11}) selector->PointValue(static_cast<CardPointValuePossibilities>(bad));
  EXPECT_EQ(values.count(), 0);
  EXPECT_EQ(static_cast<int>(selector->PointValue()), 10);
  EXPECT_EQ(List().ListIndex(), 20);
}

TEST_F(Selector, APickOfEntry3IsMinus7) {
  QSignalSpy values(selector, &CountValueSelector::CountValueSelected);
  // Entry 2 is -8. Its pick report is cleared, so the check below sees only the key press.
  List().ListIndex(2);
  values.clear();
  QTest::keyClick(&List(), Qt::Key_Down);  // the user moves to the next entry
  EXPECT_EQ(List().ListIndex(), 3);
  EXPECT_EQ(selector->PointValue(), CardPointValuePossibilities::CardIsAMinus7);
  ASSERT_EQ(values.count(), 1);
  EXPECT_EQ(values[0][0].value<int32_t>(), -7);
}

TEST_F(Selector, SavedAndLoaded) {
  forms::PropertyBag defaults;
  selector->WriteProperties(defaults);
  // With no entry picked, only the card is written; there is no PointValue key.
  EXPECT_EQ(defaults.ToText(), "CardValue=Long:0\n");  // a new selector's card is 0, shown as "A"

  // Loading picks the stored value's entry, reported as a pick is.
  auto* loaded = host.Place<CountValueSelector>("CountValueSelector2", 0, 2000);
  QSignalSpy values(loaded, &CountValueSelector::CountValueSelected);
  // Loading an empty bag gives the ace card and selects entry 10. That raises one pick report of
  // 0, the same as a user pick.
  loaded->ReadProperties(forms::PropertyBag());
  EXPECT_EQ(loaded->CardValue(), theCardValuePossibilities::theCardValueIsAnAce);
  EXPECT_EQ(Child<forms::ComboBox>(*loaded, "cmbPointValue").ListIndex(), 10);
  ASSERT_EQ(values.count(), 1);
  EXPECT_EQ(values[0][0].value<int32_t>(), 0);

  selector->CardValue(theCardValuePossibilities::theCardValueIsASix);
  selector->PointValue(CardPointValuePossibilities::CardIsAMinus4);
  forms::PropertyBag bag;
  selector->WriteProperties(bag);
  // PointValue is written before CardValue, each as a Long.
  EXPECT_EQ(bag.ToText(), "PointValue=Long:-4\nCardValue=Long:6\n");
  // The text is round-tripped through FromText, so the loaded copy depends only on what ToText
  // wrote.
  loaded->ReadProperties(forms::PropertyBag::FromText(bag.ToText()));
  EXPECT_EQ(loaded->PointValue(), CardPointValuePossibilities::CardIsAMinus4);
  EXPECT_EQ(Child<forms::Label>(*loaded, "lblCardValue").Caption(), "6");
}

// The clump list maps value to entry as the selector does: -3 goes to entry 10 - 3 = 7. It reports
// picks and changes under clump names.
TEST(ClumpCardList, IsTheSelectorUnderItsOwnNames) {
  forms::HostWindow host;
  auto* list = host.Place<ClumpCardList>("ClumpCardList1", 0, 0);
  QSignalSpy values(list, &ClumpCardList::ClumpValueSelected);
  QSignalSpy names(list, &ClumpCardList::PropertyChanged);
  EXPECT_EQ(Child<forms::Frame3D>(*list, "fraClumpValue").Caption(), " Clump-Value");
  Child<forms::Panel3D>(*list, "panelClumpValue");
  list->ClumpValue(static_cast<CardClumpValuePossibilities>(-3));
  EXPECT_EQ(Child<forms::ComboBox>(*list, "cmbClumpValue").ListIndex(), 7);
  ASSERT_EQ(values.count(), 1);
  EXPECT_EQ(values[0][0].value<int32_t>(), -3);
  EXPECT_EQ(names[0][0].toString(), "ClumpValue");
  // After a card is set, the written bag still holds only ClumpValue.
  list->CardValue(theClumpCardValuePossibilities::theClumpCardValueIsAnAce);
  forms::PropertyBag bag;
  list->WriteProperties(bag);
  EXPECT_EQ(bag.ToText(), "ClumpValue=Long:-3\n");
}

// Each UnitSizeSelected report is stored in order in reported, cast to int.
struct UnitList : ::testing::Test {
  UnitList() {
    list = host.Place<UnitSelectionList>("UnitSelectionList1", 0, 0);
    host.show();
    QObject::connect(list, &UnitSelectionList::UnitSizeSelected,
                     [this](UnitsSelectedPosibilities n) { reported.push_back(static_cast<int>(n)); });
  }
  forms::ComboBox& Box() { return Child<forms::ComboBox>(*list, "comboBettingUnits"); }

  forms::HostWindow host;
  UnitSelectionList* list;
  std::vector<int> reported;
};

// The first run is 1..35, padded with a space below 10 and singular only for 1. The second run is
// 8..35 with no padding. That is 35 + 28 = 63 rows, so the second run starts at row 35.
TEST_F(UnitList, HoldsTwoRunsOfSizes) {
  std::vector<std::string> expected;
  for (int n = 1; n <= 35; ++n)
    expected.push_back((n < 10 ? " " : "") + std::to_string(n) + (n == 1 ? "-Unit" : "-Units"));
  for (int n = 8; n <= 35; ++n) expected.push_back(std::to_string(n) + "-Units");
  ASSERT_EQ(expected.size(), 63u);
  std::vector<std::string> rows;
  for (int16_t i = 0; i < Box().ListCount(); ++i) rows.push_back(Box().List(i));
  EXPECT_EQ(rows, expected);
  EXPECT_EQ(rows[0], " 1-Unit");
  EXPECT_EQ(rows[9], "10-Units");
  EXPECT_EQ(rows[35], "8-Units");
  // With nothing picked, the box shows "UNITS" and nothing is saved.
  EXPECT_EQ(Box().Text(), "UNITS");
  EXPECT_EQ(Box().ListIndex(), -1);
  forms::PropertyBag bag;
  list->WriteProperties(bag);
  EXPECT_TRUE(bag.Empty());
}

TEST_F(UnitList, ReportsTheListPositionOfAPickAndMinus1ForTypedText) {
  // Two Down presses from no selection report positions 0 and then 1.
  QTest::keyClick(&Box(), Qt::Key_Down);  // the user picks the first size
  QTest::keyClick(&Box(), Qt::Key_Down);
  EXPECT_EQ(reported, (std::vector<int>{0, 1}));
  reported.clear();
  Box().lineEdit()->selectAll();
  // Typing over the text drops the selection, and the typed text reports -1, not 7.
  QTest::keyClicks(Box().lineEdit(), "7");
  EXPECT_EQ(Box().ListIndex(), -1);
  EXPECT_EQ(reported, std::vector<int>{-1});
  reported.clear();
  // Row 35 reports 35 even though it reads "8-Units".
  Box().ListIndex(35);  // a pick from the second run reports its position, not 8 units
  EXPECT_EQ(reported, std::vector<int>{35});
}

}  // namespace
