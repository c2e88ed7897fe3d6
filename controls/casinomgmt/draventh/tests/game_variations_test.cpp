// The game variations panel: each variation's property, its buttons and the events they
// raise, as a user and as a host change them.
#include <gtest/gtest.h>

#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "draventh/GameVariations.h"
#include "forms/checkbox.h"
#include "forms/maskededit.h"
#include "forms/optionbutton.h"
#include "forms/panel3d.h"
#include "formstest.h"

namespace {

using namespace draventh;
using forms::testing::Child;
using forms::testing::Element;
using Log = std::vector<std::string>;

// Every event of the panel, as "name value".
Log& Listen(GameVariations& g, Log& log) {
  // add makes one logging lambda per event name; its auto parameter takes each signal's own
  // argument type and casts it to int, so enums and bools print as numbers. The connections have
  // no context object and end when g is destroyed.
  auto add = [&log](const char* name) {
    return [&log, name](auto v) { log.push_back(std::string(name) + " " + std::to_string(static_cast<int>(v))); };
  };
  QObject::connect(&g, &GameVariations::AutomaticWinChanged, add("AutomaticWinChanged"));
  QObject::connect(&g, &GameVariations::DealerPeekChanged, add("DealerPeekChanged"));
  QObject::connect(&g, &GameVariations::DoubleExposureChanged, add("DoubleExposureChanged"));
  QObject::connect(&g, &GameVariations::EarlyBJPickupChanged, add("EarlyBJPickupChanged"));
  QObject::connect(&g, &GameVariations::InsuranceTypeChanged, add("InsuranceTypeChanged"));
  QObject::connect(&g, &GameVariations::MidSequenceEntryChanged, add("MidSequenceEntryChanged"));
  QObject::connect(&g, &GameVariations::MidSequenceLimitChanged, add("MidSequenceLimitChanged"));
  QObject::connect(&g, &GameVariations::NoHoleCardChanged, add("NoHoleCardChanged"));
  return log;
}

forms::OptionButton& Peek(GameVariations& g, int i) { return Element<forms::OptionButton>(g, "optGamePeek", i); }
forms::OptionButton& Win(GameVariations& g, int i) { return Element<forms::OptionButton>(g, "optAutoWin", i); }
forms::OptionButton& Kind(GameVariations& g, int i) { return Element<forms::OptionButton>(g, "optInsuranceType", i); }
forms::CheckBox& Box(GameVariations& g, const char* name) { return Child<forms::CheckBox>(g, name); }

// The selected elements of an option array.
std::vector<int> Selected(GameVariations& g, const char* array, std::initializer_list<int> indexes) {
  std::vector<int> v;
  for (int i : indexes)
    if (Element<forms::OptionButton>(g, array, i).Value()) v.push_back(i);
  return v;
}

// A new panel stores zero or false everywhere, its three group locks read as enabled
// (AutomaticWinning as 1), no peek button is selected, and the insurance kinds stay disabled while
// insurance is disallowed.
TEST(GameVariations, StartsAtZeroWithEveryGroupOpen) {
  GameVariations g;
  EXPECT_EQ(g.DealerPeeking(), DealerPeekPossibilities::DealerDoesNotPeek);
  EXPECT_EQ(g.AutomaticWinValue(), 0);
  EXPECT_EQ(g.OfferInsurance(), InsuranceTypePossibilities::DisallowInsurance);
  EXPECT_EQ(g.MidSequenceEntryLimit(), 0);
  EXPECT_FALSE(g.NoHoleCard() || g.EarlyBJPickup() || g.DoubleExposure() || g.MidSequenceEntry());
  EXPECT_EQ(g.AllowDealerPeeking(), PeekBOXPossibilities::PeekBOXEnabled);
  EXPECT_EQ(g.AllowGameVariationChanges(), GameVariationPossibilities::GameVariationsEnabled);
  EXPECT_EQ(static_cast<int>(g.AutomaticWinning()), 1);
  EXPECT_TRUE(Selected(g, "optGamePeek", {0, 1, 3}).empty());
  EXPECT_FALSE(Kind(g, 1).isEnabled());
  bool t = true, f = false;
  EXPECT_EQ(g.BooleanValue(t), 1);
  EXPECT_EQ(g.BooleanValue(f), 0);
}

// Each lock takes only -1, which disables its panel, and 1, which enables it; any other value is
// ignored and the previous one kept.
TEST(GameVariations, GroupLocksTakeOneAndMinusOneOnly) {
  GameVariations g;
  struct Case {
    const char* panel;
    std::function<void(int32_t)> let;
    std::function<int32_t()> get;
  };
  const Case cases[] = {
      {"panelDealerPeeks", [&](int32_t v) { g.AllowDealerPeeking(static_cast<PeekBOXPossibilities>(v)); },
       [&] { return static_cast<int32_t>(g.AllowDealerPeeking()); }},
      {"panelGameVariations",
       [&](int32_t v) { g.AllowGameVariationChanges(static_cast<GameVariationPossibilities>(v)); },
       [&] { return static_cast<int32_t>(g.AllowGameVariationChanges()); }},
      {"panelAutoWin", [&](int32_t v) { g.AutomaticWinning(static_cast<AutomaticWinPossibilities>(v)); },
       [&] { return static_cast<int32_t>(g.AutomaticWinning()); }},
  };
  for (const Case& k : cases) {
    auto& panel = Child<forms::Panel3D>(g, k.panel);
    // Trace: -1 disables and reads -1; 0 and 5 leave -1; 1 enables; 7 leaves 1.
    k.let(-1);
    EXPECT_FALSE(panel.isEnabled()) << k.panel;
    EXPECT_EQ(k.get(), -1) << k.panel;
    k.let(0);
    k.let(5);
    EXPECT_EQ(k.get(), -1) << k.panel;
    k.let(1);
    EXPECT_TRUE(panel.isEnabled()) << k.panel;
    k.let(7);
    EXPECT_EQ(k.get(), 1) << k.panel;
  }
}

// A host setting selects the matching button and raises the event; peek value 3 selects button 3
// and logs once.
TEST(GameVariations, DealerPeekAndAutomaticWin) {
  GameVariations g;
  Log log;
  Listen(g, log);
  g.DealerPeeking(DealerPeekPossibilities::DealerPeeksUnderAcesTens);
  EXPECT_EQ(Selected(g, "optGamePeek", {0, 1, 3}), std::vector<int>{3});
  EXPECT_EQ(log, Log{"DealerPeekChanged 3"});
  // A user's click reports its button and leaves the stored value.
  Peek(g, 1).click();
  EXPECT_EQ(log.back(), "DealerPeekChanged 1");
  EXPECT_EQ(g.DealerPeeking(), DealerPeekPossibilities::DealerPeeksUnderAcesTens);
  // Set twice: the peek buttons are cleared first, so both raise; the win buttons not.
  log.clear();
  // The same peek value set twice logs twice, because its buttons are cleared and reselected each
  // time; the repeated win value logs once.
  g.DealerPeeking(DealerPeekPossibilities::DealerPeeksUnderAcesOnly);
  g.DealerPeeking(DealerPeekPossibilities::DealerPeeksUnderAcesOnly);
  g.AutomaticWinValue(5);
  g.AutomaticWinValue(5);
  EXPECT_EQ(log, (Log{"DealerPeekChanged 1", "DealerPeekChanged 1", "AutomaticWinChanged 5"}));
  Win(g, 7).click();
  EXPECT_EQ(log.back(), "AutomaticWinChanged 7");
  EXPECT_EQ(g.AutomaticWinValue(), 5);
  // Values without a button are stored and leave the buttons cleared.
  log.clear();
  // Peek 2 and win 4 have no button, so they are stored, every listed button is left cleared, and
  // nothing is logged.
  g.DealerPeeking(static_cast<DealerPeekPossibilities>(2));
  g.AutomaticWinValue(4);
  EXPECT_EQ(static_cast<int>(g.DealerPeeking()), 2);
  EXPECT_EQ(g.AutomaticWinValue(), 4);
  EXPECT_TRUE(Selected(g, "optGamePeek", {0, 1, 3}).empty());
  EXPECT_TRUE(Selected(g, "optAutoWin", {0, 5, 6, 7}).empty());
  EXPECT_TRUE(log.empty());
}

// For each flag: setting it ticks the box and logs once, a repeat logs nothing, and a user's
// clearing click logs 0; clickStores marks the one flag whose getter follows the click.
TEST(GameVariations, FlagsAndTheirBoxes) {
  struct Case {
    const char* box;
    std::function<void(GameVariations&, bool)> let;
    std::function<bool(const GameVariations&)> get;
    const char* event;
    bool clickStores;
  };
  const Case cases[] = {
      {"chkNoHoleCard", [](GameVariations& g, bool v) { g.NoHoleCard(v); },
       [](const GameVariations& g) { return g.NoHoleCard(); }, "NoHoleCardChanged", false},
      {"chkEarlyBJPickup", [](GameVariations& g, bool v) { g.EarlyBJPickup(v); },
       [](const GameVariations& g) { return g.EarlyBJPickup(); }, "EarlyBJPickupChanged", false},
      {"chkMidSequenceEntry", [](GameVariations& g, bool v) { g.MidSequenceEntry(v); },
       [](const GameVariations& g) { return g.MidSequenceEntry(); }, "MidSequenceEntryChanged", false},
      {"chkDoubleExposure", [](GameVariations& g, bool v) { g.DoubleExposure(v); },
       [](const GameVariations& g) { return g.DoubleExposure(); }, "DoubleExposureChanged", true},
  };
  for (const Case& k : cases) {
    // A fresh panel and log for each case, so one flag's events never reach the next case.
    GameVariations g;
    Log log;
    Listen(g, log);
    const std::string event = k.event;
    k.let(g, true);
    EXPECT_EQ(Box(g, k.box).Value(), 1) << k.box;
    EXPECT_TRUE(k.get(g)) << k.box;
    k.let(g, true);  // the box does not change: no event
    EXPECT_EQ(log, Log{event + " 1"}) << k.box;
    // The user clears the box: reported; only double exposure stores it.
    Box(g, k.box).click();
    EXPECT_EQ(log.back(), event + " 0") << k.box;
    EXPECT_EQ(k.get(g), !k.clickStores) << k.box;
  }
  // One flag leaves the others.
  GameVariations g;
  g.MidSequenceEntry(true);
  g.NoHoleCard(false);
  EXPECT_TRUE(g.MidSequenceEntry());
}

// UK insurance (2) ticks the offer box, enables both kinds and selects kind 2; standard insurance
// (1) then selects kind 1.
TEST(GameVariations, InsuranceTicksItsBoxAndSelectsItsKind) {
  GameVariations g;
  Log log;
  Listen(g, log);
  g.OfferInsurance(InsuranceTypePossibilities::AllowUKInsurance);
  EXPECT_EQ(Box(g, "chkOfferInsurance").Value(), 1);
  EXPECT_TRUE(Kind(g, 1).isEnabled() && Kind(g, 2).isEnabled());
  EXPECT_EQ(Selected(g, "optInsuranceType", {1, 2}), std::vector<int>{2});
  EXPECT_EQ(log, Log{"InsuranceTypeChanged 2"});
  EXPECT_EQ(g.OfferInsurance(), InsuranceTypePossibilities::AllowUKInsurance);
  g.OfferInsurance(InsuranceTypePossibilities::AllowStdInsurance);
  EXPECT_EQ(Selected(g, "optInsuranceType", {1, 2}), std::vector<int>{1});
  EXPECT_EQ(log.back(), "InsuranceTypeChanged 1");
  // Another value keeps the box ticked and leaves the kinds.
  g.OfferInsurance(static_cast<InsuranceTypePossibilities>(9));
  EXPECT_EQ(Selected(g, "optInsuranceType", {1, 2}), std::vector<int>{1});
  EXPECT_EQ(static_cast<int>(g.OfferInsurance()), 9);
  log.clear();
  // Disallowing clears the box, disables and clears both kinds, and logs nothing.
  g.OfferInsurance(InsuranceTypePossibilities::DisallowInsurance);
  EXPECT_EQ(Box(g, "chkOfferInsurance").Value(), 0);
  EXPECT_FALSE(Kind(g, 1).isEnabled() || Kind(g, 2).isEnabled());
  EXPECT_TRUE(Selected(g, "optInsuranceType", {1, 2}).empty());
  EXPECT_TRUE(log.empty());
  // The user's tick enables the kinds without an event.
  Box(g, "chkOfferInsurance").click();
  EXPECT_TRUE(Kind(g, 2).isEnabled());
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(g.OfferInsurance(), InsuranceTypePossibilities::DisallowInsurance);
}

// The limit is written into the masked edit's text; text typed there is not read back into the
// property, negative values are shown as given, and no event fires.
TEST(GameVariations, TheLimitIsShownAndNotReadBack) {
  GameVariations g;
  Log log;
  Listen(g, log);
  g.MidSequenceEntryLimit(25);
  auto& box = Child<forms::MaskedEdit>(g, "mskedMidSequenceLimit");
  EXPECT_EQ(box.Text(), "25");
  box.Text("50");
  EXPECT_EQ(g.MidSequenceEntryLimit(), 25);
  g.MidSequenceEntryLimit(-5);
  EXPECT_EQ(box.Text(), "-5");
  EXPECT_TRUE(log.empty());
}

TEST(GameVariations, ThePanelsTakeTheInnerHeight) {
  GameVariations g;
  // Once the panel is given a 600 by 150 rectangle, each of the three group panels takes the full
  // height of 150, and the game-variations panel is 280 wide.
  forms::detail::SetGeometryNow(&g, QRect(0, 0, 600, 150));
  for (const char* name : {"panelDealerPeeks", "panelAutoWin", "panelGameVariations"}) {
    auto& p = Child<forms::Panel3D>(g, name);
    EXPECT_EQ(p.height(), 150) << name;
  }
  EXPECT_EQ(Child<forms::Panel3D>(g, "panelGameVariations").width(), 280);
}

}  // namespace
