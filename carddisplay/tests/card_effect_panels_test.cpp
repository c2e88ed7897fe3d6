// The card-effect panels: one card value with its effect and clump class, the panel of
// ten with its presets and relayed events, and the counts by denomination.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "tessivar/CardEffectPanels.h"
#include "tessivar_test_support.h"

using namespace tessivar;
using namespace tessivar_test;

namespace {

using Clump = CardEffectClumpPossibilities;
using CardValue = CardEffectCardValuePossibilities;

// Each test places its controls on its own host window. Option reaches element i of the
// optionHIMidLO control array, whose elements used here are 0, 1000, 2000 and 3000.
struct PanelsOnAHost : ::testing::Test {
  forms::HostWindow host;
  static forms::Label& LabelOf(const QWidget& w, const char* name) { return forms::testing::Child<forms::Label>(w, name); }
  static forms::OptionButton& Option(const QWidget& w, int i) {
    return forms::testing::Element<forms::OptionButton>(w, "optionHIMidLO", i);
  }
};

}  // namespace

// Only 1 shows as A. The values 10, 0 and 11 all show as 10, while the getter still returns the
// number that was set, 0 and 11 included.
TEST_F(PanelsOnAHost, TheCardValueCaption) {
  auto* data = host.Place<CardEffectCardData>("CardEffectCardData1", 0, 0);
  struct Case {
    int32_t value;
    const char* caption;
  };
  for (Case c : {Case{1, "A"}, Case{10, "10"}, Case{0, "10"}, Case{11, "10"}, Case{2, "2"}}) {
    data->CardEffectValue(static_cast<CardValue>(c.value));
    EXPECT_EQ(LabelOf(*data, "labelCardValue").Caption(), c.caption) << c.value;
    EXPECT_EQ(static_cast<int32_t>(data->CardEffectValue()), c.value);
  }
}

// The caption keeps one decimal, so 9.04 shows as 9.0, yet the getter returns the float exactly as
// given.
TEST_F(PanelsOnAHost, TheWorthShowsOneDecimal) {
  auto* data = host.Place<CardEffectCardData>("CardEffectCardData1", 0, 0);
  struct Case {
    float worth;
    const char* caption;
  };
  for (Case c : {Case{-19.4f, "-19.4"}, Case{0.0f, "0.0"}, Case{31.0f, "31.0"}, Case{9.04f, "9.0"}}) {
    data->CardEffectValueIsWorth(c.worth);
    EXPECT_EQ(LabelOf(*data, "labelCardEffect").Caption(), c.caption);
    EXPECT_FLOAT_EQ(data->CardEffectValueIsWorth(), c.worth);
  }
}

TEST_F(PanelsOnAHost, AClickOnMidRaisesItsSettingAndThePanelRelaysIt) {
  auto* panel = host.Place<CardValuePanel>("CardValuePanel1", 0, 0);
  host.show();
  CardEffectCardData& seven = panel->Card(7);
  // Starting from no specification makes the click a real change, from none to Mid.
  seven.CardEffectClumpValue(Clump::noCardEffectClumpSpecification);
  QSignalSpy fromCard(&seven, &CardEffectCardData::ClumpTypeChangedTo);
  QSignalSpy fromPanel(panel, &CardValuePanel::ClumpTypeChangedTo);
  QSignalSpy changed(&seven, &CardEffectCardData::PropertyChanged);
  QTest::mouseClick(&Option(seven, 2000), Qt::LeftButton);
  ASSERT_EQ(fromCard.count(), 1);
  // The card's own event carries the clicked element index, 2000.
  EXPECT_EQ(fromCard[0][0].toInt(), 2000);
  ASSERT_EQ(fromPanel.count(), 1);
  // The panel relays the card's event with the card's index first, here 7, then the clicked
  // element.
  EXPECT_EQ(fromPanel[0][0].toInt(), 7);
  EXPECT_EQ(fromPanel[0][1].toInt(), 2000);
  EXPECT_EQ(seven.CardEffectClumpValue(), Clump::CardEffectClumpMid);
  ASSERT_EQ(changed.count(), 1);
  EXPECT_EQ(changed[0][0].toString(), "ourClumpSetting");

  // The track box: ticked True, cleared False, relayed with the index.
  QSignalSpy track(panel, &CardValuePanel::UpcardTrackHasChanged);
  // This is element 1000 of the track check box array on card 3. The two clicks tick and then
  // clear it, which gives (3, true) and then (3, false).
  auto& box = forms::testing::Element<forms::CheckBox>(panel->Card(3), "checkTrackUpcard", 1000);
  QTest::mouseClick(&box, Qt::LeftButton);
  QTest::mouseClick(&box, Qt::LeftButton);
  ASSERT_EQ(track.count(), 2);
  EXPECT_EQ(track[0][0].toInt(), 3);
  EXPECT_TRUE(track[0][1].toBool());
  EXPECT_FALSE(track[1][1].toBool());
}

// High selects element 3000; no specification clears all three options.
TEST_F(PanelsOnAHost, TheClumpLetSelectsClearsOrFails) {
  auto* data = host.Place<CardEffectCardData>("CardEffectCardData1", 0, 0);
  data->CardEffectClumpValue(Clump::CardEffectClumpHigh);
  EXPECT_TRUE(Option(*data, 3000).Value());
  data->CardEffectClumpValue(Clump::noCardEffectClumpSpecification);
  for (int i : {1000, 2000, 3000}) EXPECT_FALSE(Option(*data, i).Value()) << i;
  // A value with no option is stored, then fails; no option changes.
  data->CardEffectClumpValue(Clump::CardEffectClumpLO);
  EXPECT_EQ(ErrorOf([&] { data->CardEffectClumpValue(static_cast<Clump>(1500)); }), forms::kControlArrayElementMissing);
  EXPECT_EQ(static_cast<int32_t>(data->CardEffectClumpValue()), 1500);
  EXPECT_TRUE(Option(*data, 1000).Value());
}

// The panel cuts towards zero before storing: 1999 becomes 1000, 3500 becomes 3000, and -1500
// becomes -1000, not -2000.
TEST_F(PanelsOnAHost, ThePanelCutsClumpValuesToWholeThousands) {
  auto* panel = host.Place<CardValuePanel>("CardValuePanel1", 0, 0);
  panel->CardEffectClumpValue(4, static_cast<Clump>(1999));
  EXPECT_EQ(static_cast<int32_t>(panel->CardEffectClumpValue(4)), 1000);
  panel->CardEffectClumpValue(4, static_cast<Clump>(3500));
  EXPECT_EQ(static_cast<int32_t>(panel->CardEffectClumpValue(4)), 3000);
  EXPECT_TRUE(Option(panel->Card(4), 3000).Value());
  // -1000 has no option: stored, then the missing-element error.
  EXPECT_EQ(ErrorOf([&] { panel->CardEffectClumpValue(4, static_cast<Clump>(-1500)); }), forms::kControlArrayElementMissing);
  EXPECT_EQ(static_cast<int32_t>(panel->CardEffectClumpValue(4)), -1000);
  // Cards run from 1 to 10, so index 11 and index 0 both reach a missing element.
  EXPECT_EQ(ErrorOf([&] { panel->CardEffectClumpValue(11); }), forms::kControlArrayElementMissing);
  EXPECT_EQ(ErrorOf([&] { panel->CardEffectValueIsWorth(0, 1.0f); }), forms::kControlArrayElementMissing);
}

TEST_F(PanelsOnAHost, ThePresetTableOfTheTenCards) {
  auto* panel = host.Place<CardValuePanel>("CardValuePanel1", 0, 0);
  struct Row {
    const char* caption;
    float worth;
    const char* shown;
    int32_t clump;
  };
  // Row 0 is blank so that rows[i] lines up with card i. The ace's clump of 0 leaves all three
  // options clear.
  const Row rows[11] = {{},
                        {"A", 31.0f, "31.0", 0},
                        {"2", -19.4f, "-19.4", 1000},
                        {"3", -22.4f, "-22.4", 1000},
                        {"4", -28.0f, "-28.0", 1000},
                        {"5", -35.3f, "-35.3", 1000},
                        {"6", -23.4f, "-23.4", 2000},
                        {"7", -14.3f, "-14.3", 2000},
                        {"8", 0.0f, "0.0", 2000},
                        {"9", 9.0f, "9.0", 3000},
                        {"10", 25.7f, "25.7", 3000}};
  for (int16_t i = 1; i <= 10; ++i) {
    SCOPED_TRACE(i);
    CardEffectCardData& card = panel->Card(i);
    EXPECT_EQ(static_cast<int32_t>(panel->CardEffectValue(i)), i);
    EXPECT_EQ(LabelOf(card, "labelCardValue").Caption(), rows[i].caption);
    EXPECT_FLOAT_EQ(panel->CardEffectValueIsWorth(i), rows[i].worth);
    EXPECT_EQ(LabelOf(card, "labelCardEffect").Caption(), rows[i].shown);
    EXPECT_EQ(static_cast<int32_t>(panel->CardEffectClumpValue(i)), rows[i].clump);
    // Only the option whose index equals the row's clump may be selected.
    for (int o : {1000, 2000, 3000}) EXPECT_EQ(Option(card, o).Value(), o == rows[i].clump) << o;
  }
  // The value and worth lets reach control Index.
  panel->CardEffectValue(2, CardValue::CardEffectA);
  panel->CardEffectValueIsWorth(2, 1.25f);
  EXPECT_EQ(LabelOf(panel->Card(2), "labelCardValue").Caption(), "A");
  // 1.25 shown with one decimal comes out as 1.3.
  EXPECT_EQ(LabelOf(panel->Card(2), "labelCardEffect").Caption(), "1.3");
}

TEST_F(PanelsOnAHost, ACardsSettingsRoundTripThroughItsBag) {
  auto* data = host.Place<CardEffectCardData>("CardEffectCardData1", 0, 0);
  forms::PropertyBag empty;
  data->WriteProperties(empty);
  // Default settings are not written, so the bag stays without these names.
  EXPECT_FALSE(empty.Contains("CardEffectValue"));
  EXPECT_FALSE(empty.Contains("ourClumpSetting"));
  data->CardEffectValue(CardValue::CardEffect9);
  data->CardEffectValueIsWorth(9.0f);
  data->CardEffectClumpValue(Clump::CardEffectClumpHigh);
  forms::PropertyBag bag;
  data->WriteProperties(bag);
  auto* again = host.Place<CardEffectCardData>("CardEffectCardData2", 1000, 0);
  QSignalSpy raised(again, &CardEffectCardData::ClumpTypeChangedTo);
  // Reading into a second card restores the value, worth and clump, and selects option 3000.
  again->ReadProperties(bag);
  EXPECT_EQ(again->CardEffectValue(), CardValue::CardEffect9);
  EXPECT_FLOAT_EQ(again->CardEffectValueIsWorth(), 9.0f);
  EXPECT_EQ(again->CardEffectClumpValue(), Clump::CardEffectClumpHigh);
  EXPECT_TRUE(Option(*again, 3000).Value());
  // A stored 0 selects the invisible option 0, which clears the three.
  again->ReadProperties(empty);
  EXPECT_TRUE(Option(*again, 0).Value());
  for (int i : {1000, 2000, 3000}) EXPECT_FALSE(Option(*again, i).Value()) << i;
}

TEST_F(PanelsOnAHost, CountsByDenomination) {
  auto* counts = host.Place<CardDenomCounts>("CardDenomCounts1", 0, 0);
  auto count = [&](int i) { return forms::testing::Element<forms::Label>(*counts, "labelCardCount", i).Caption(); };
  EXPECT_EQ(count(0), "??");
  EXPECT_EQ(count(13), "??");
  int16_t ace = 1;
  for (int n = 0; n < 3; ++n) counts->BumpTheCardCount(ace);
  EXPECT_EQ(count(1), "03");
  EXPECT_EQ(count(0), "03");
  EXPECT_EQ(count(2), "??");
  int16_t i = 1;
  EXPECT_EQ(counts->CardCountValue(i), 3);

  // Rank 0 is the total, counted twice.
  int16_t total = 0;
  // The total was 3, so bumping rank 0 gives 3 + 2 = 5.
  counts->BumpTheCardCount(total);
  i = 0;
  EXPECT_EQ(counts->CardCountValue(i), 5);
  EXPECT_EQ(count(0), "05");

  int16_t bad = 14;
  // Rank 14 lies outside 0 to 13 and raises 9 without touching the total; -1 fails the same way
  // when reading.
  EXPECT_EQ(ErrorOf([&] { counts->BumpTheCardCount(bad); }), rt::err::SubscriptOutOfRange);
  EXPECT_EQ(counts->CardCountValue(i), 5);
  bad = -1;
  EXPECT_EQ(ErrorOf([&] { counts->CardCountValue(bad); }), rt::err::SubscriptOutOfRange);

  // A reset keeps the labels.
  counts->ResetTheCounts();
  // All fourteen counts read 0 after the reset, while labels 1 and 0 still show 03 and 05.
  for (int16_t k = 0; k <= 13; ++k) EXPECT_EQ(counts->CardCountValue(k), 0) << k;
  EXPECT_EQ(count(1), "03");
  EXPECT_EQ(count(0), "05");
}
