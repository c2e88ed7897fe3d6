// What the lists tell their container and keep in the property bag: the lets that notify,
// each list's saved settings written and read back in its own order, and the banner's.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "kelvadrin/BetStrategyList.h"
#include "kelvadrin/CountStrategyList.h"
#include "kelvadrin/StrategyList.h"
#include "kelvadrin/StrategyMarquix.h"
#include "kelvadrin_test_support.h"

namespace {

using namespace kelvadrin;
using Strings = std::vector<std::string>;

// An empty subclass, so these tests run as their own suite on the shared pick-list fixture.
class SavedSettings : public kelvadrin_test::PickListFixture {};

// Gives the first argument of each PropertyChanged emission, in the order the spy caught them.
Strings Names(const QSignalSpy& spy) {
  Strings names;
  for (const auto& args : spy) names.push_back(args.at(0).toString().toStdString());
  return names;
}

// Sets every saved setting to a value other than its default.
void Change(StrategyPickList& list) {
  // Each value differs from its default, so WriteProperties has to save every one of them.
  list.Enabled(false);
  list.BackColor(0x00112233u);
  list.ForeColor(0x00445566u);
  list.Text("Typed");
  list.ToolTipText("Pick one");
  list.Font(forms::StdFont::Create("Arial", 12, true));
}

// Each of the six lets in Change, plus DefaultContent, emits its own name once. Visible(false) and
// ControlType emit nothing, and the control still counts as visible to the host.
TEST_F(SavedSettings, TheLetsNotifyTheirNamesButVisibleAndControlTypeDoNot) {
  auto& list = Place<StrategyList>();
  QSignalSpy spy(&list, &forms::UserControl::PropertyChanged);
  Change(list);
  list.DefaultContent("Default");
  list.Visible(false);
  list.ControlType(TypeOfStrategyControl::IsAPlayingControl);
  EXPECT_EQ(Names(spy),
            (Strings{"Enabled", "BackColor", "ForeColor", "Text", "ToolTipText", "Font", "DefaultContent"}));
  EXPECT_FALSE(list.Visible());
  EXPECT_TRUE(list.isVisibleTo(&host));
  // DefaultContent also becomes the text.
  EXPECT_EQ(list.Text(), "Default");
  EXPECT_EQ(list.Style(), 0);
  auto& count = Place<CountStrategyList>("Count");
  QSignalSpy countSpy(&count, &forms::UserControl::PropertyChanged);
  count.CountStrategy(CountStrategyPossibilities::UstonSS);
  // Choosing a count system is not announced as a property change.
  EXPECT_EQ(countSpy.count(), 0);
}

TEST_F(SavedSettings, APlayingListWritesAndReadsItsSettingsInTheirOrder) {
  // The same checks run for the full list and the light list, since both write and read the same
  // settings in the same order.
  for (bool light : {false, true}) {
    StrategyList& a = light ? static_cast<StrategyList&>(Place<StrategyListLITE>("A")) : Place<StrategyList>("A");
    forms::PropertyBag fresh;
    a.WriteProperties(fresh);
    // The design font is not the host's, and the design text is saved.
    EXPECT_EQ(fresh.Names(), (Strings{"Text", "DefaultContent", "Font"}));
    Change(a);
    forms::PropertyBag bag;
    a.WriteProperties(bag);
    EXPECT_EQ(bag.Names(),
              (Strings{"Enabled", "BackColor", "ForeColor", "Text", "ToolTipText", "DefaultContent", "Font"}));
    // Overwritten so the test shows that reading skips DefaultContent: it is absent from the spy's
    // names, and the text read back is "Typed", not this value.
    bag.WriteProperty("DefaultContent", std::string("never read"));
    StrategyList& b = light ? static_cast<StrategyList&>(Place<StrategyListLITE>("B")) : Place<StrategyList>("B");
    QSignalSpy spy(&b, &forms::UserControl::PropertyChanged);
    b.ReadProperties(bag);
    EXPECT_EQ(Names(spy), (Strings{"Enabled", "BackColor", "ForeColor", "Text", "ToolTipText", "Font"}));
    EXPECT_FALSE(b.Enabled());
    EXPECT_EQ(b.BackColor(), 0x00112233u);
    EXPECT_EQ(b.ForeColor(), 0x00445566u);
    EXPECT_EQ(b.Text(), "Typed");
    EXPECT_EQ(b.ToolTipText(), "Pick one");
    EXPECT_EQ(b.Font()->Name(), "Arial");
    EXPECT_TRUE(b.Font()->Bold());
    // An empty bag gives the defaults, the font the host's.
    b.ReadProperties(forms::PropertyBag());
    EXPECT_TRUE(b.Enabled());
    // The back colour falls back to its default, not to the saved one.
    EXPECT_EQ(b.BackColor(), 0x80000005u);
    EXPECT_EQ(b.Text(), "");
    EXPECT_EQ(b.Font()->Name(), host.Font()->Name());
    // Both controls are deleted before the next pass places the other kind under the same names.
    delete &a;
    delete &b;
  }
}

// A new betting list already has its own tooltip and a bold font. Reading its settings fills it
// from the file, ending on the prompt text rather than the saved "Typed".
TEST_F(SavedSettings, TheBettingListFillsWhileItsSettingsAreRead) {
  WriteStrategyIni({}, -1, {{0, "m,Manual,1"}, {1, "o,One,1"}}, 1);
  auto& a = Place<BetStrategyList>("A");
  EXPECT_EQ(a.ToolTipText(), "Click the down-arrow to open the Betting Strategy List");
  EXPECT_TRUE(a.Font()->Bold());
  Change(a);
  forms::PropertyBag bag;
  a.WriteProperties(bag);
  EXPECT_EQ(bag.Names(),
            (Strings{"Enabled", "BackColor", "ForeColor", "Text", "ToolTipText", "DefaultContent", "Font"}));
  auto& b = Place<BetStrategyList>("B");
  QSignalSpy spy(&b, &forms::UserControl::PropertyChanged);
  b.ReadProperties(bag);
  EXPECT_EQ(Names(spy), (Strings{"Enabled", "BackColor", "ForeColor", "Text", "ToolTipText", "Font"}));
  EXPECT_EQ(Rows(b, "BetStrategyListBox"), (Strings{"Manual", "One"}));
  EXPECT_EQ(b.Text(), "Select a Strategy");
  EXPECT_EQ(b.Font()->Name(), "Arial");
}

// Systems 11 to 38 each get a present entry, named by its number, for the count list to show.
TEST_F(SavedSettings, TheCountListKeepsItsSystemAndReadsItsTextLast) {
  std::map<int, std::string> systems;
  for (int n = 11; n <= 38; ++n) systems[n] = "c,System " + std::to_string(n) + ",0 -1 1 0 0 1 ";
  WriteStrategyIni(systems, 0);
  auto& a = Place<CountStrategyList>("A");
  forms::PropertyBag fresh;
  a.WriteProperties(fresh);
  EXPECT_EQ(fresh.Names(), (Strings{"CountStrategy", "Font", "DefaultContent", "Text"}));  // 10: none selected
  // This system is the default, so the bag leaves it out.
  a.CountStrategy(CountStrategyPossibilities::OrvaneAPC);
  forms::PropertyBag bag;
  a.WriteProperties(bag);
  EXPECT_FALSE(bag.Contains("CountStrategy"));  // 16 is the default
  Change(a);
  // This system is saved and comes back as entry 22.
  a.CountStrategy(CountStrategyPossibilities::Hiopt2);
  bag = forms::PropertyBag();
  a.WriteProperties(bag);
  // The count list writes CountStrategy first and Text and Enabled last, unlike the playing lists.
  EXPECT_EQ(bag.Names(), (Strings{"CountStrategy", "BackColor", "ForeColor", "ToolTipText", "Font", "DefaultContent",
                                   "Text", "Enabled"}));
  auto& b = Place<CountStrategyList>("B");
  std::vector<int> reported;
  QObject::connect(&b, &CountStrategyList::StrategySelectionChanged,
                   [&](PlayingStrategyPossibilities n, const std::string&) {
                     reported.push_back(static_cast<int>(n));
                   });
  QSignalSpy spy(&b, &forms::UserControl::PropertyChanged);
  b.ReadProperties(bag);
  // Enabled and then Text are read after everything else. The text is set by selecting the system,
  // so it ends as "System 22" and the saved "Typed" does not stay.
  EXPECT_EQ(Names(spy), (Strings{"BackColor", "ForeColor", "ToolTipText", "Font", "Enabled", "Text"}));
  EXPECT_EQ(reported, (std::vector<int>{22}));
  EXPECT_EQ(b.CountStrategy(), CountStrategyPossibilities::Hiopt2);
  EXPECT_EQ(b.Text(), "System 22");
}

// A new banner writes nothing. Once changed, it saves just its caption and its kind, under the
// name "Control Type".
TEST_F(SavedSettings, TheBannerKeepsItsCaptionAndItsKind) {
  auto& a = Place<StrategyMarquix>("A");
  forms::PropertyBag fresh;
  a.WriteProperties(fresh);
  EXPECT_TRUE(fresh.Empty());
  a.Caption("Playing");
  a.ControlType(TypeOfStrategyControl{2});
  forms::PropertyBag bag;
  a.WriteProperties(bag);
  EXPECT_EQ(bag.Names(), (Strings{"Caption", "Control Type"}));
  auto& b = Place<StrategyMarquix>("B");
  host.show();
  b.ReadProperties(bag);
  EXPECT_EQ(b.Caption(), "Playing");
  EXPECT_EQ(static_cast<int>(b.ControlType()), 2);
  EXPECT_TRUE(kelvadrin_test::Child<forms::OptionButton>(b, "optStrategySelected").isVisible());
  // A bag without a kind applies the current one (0 on a new banner): the button hides.
  auto& c = Place<StrategyMarquix>("C");
  c.ReadProperties(forms::PropertyBag());
  EXPECT_EQ(c.Caption(), "Strategy Un-defined");
  EXPECT_FALSE(kelvadrin_test::Child<forms::OptionButton>(c, "optStrategySelected").isVisible());
}

}  // namespace
