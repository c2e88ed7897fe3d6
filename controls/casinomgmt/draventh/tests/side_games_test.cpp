// The special-game buttons and the side-bet rule panels.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <functional>
#include <string>
#include <vector>

#include "draventh/SideGames.h"
#include "forms/hostwindow.h"
#include "forms/label.h"
#include "forms/optionbutton.h"
#include "forms/panel3d.h"
#include "formstest.h"

namespace {

using namespace draventh;
using forms::testing::Child;
using forms::testing::Element;
using R = SideBetRuleNumberPossibilities;

// Describes one special-game button for the table-driven test: the option-button name, the getter,
// the setter, the click signal, and whether setting it true emits that signal.
struct Game {
  const char* button;
  bool (SpecialButtons::*get)() const;
  void (SpecialButtons::*let)(bool);
  void (SpecialButtons::*event)();
  bool reported;
};

// Ten games; only LuckyLadies, PairSquare and BlackjackSwitch have reported set to true.
const Game kGames[] = {
    {"optBustBox", &SpecialButtons::rulBustBOX, &SpecialButtons::rulBustBOX, &SpecialButtons::BustBOXClicked, false},
    {"optRoyalMatch", &SpecialButtons::rulRoyalMatch, &SpecialButtons::rulRoyalMatch,
     &SpecialButtons::RoyalMatchClicked, false},
    {"optLuckyLadies", &SpecialButtons::rulLuckyLadies, &SpecialButtons::rulLuckyLadies,
     &SpecialButtons::LuckyLadiesClicked, true},
    {"optPairSquare", &SpecialButtons::rulPairSquare, &SpecialButtons::rulPairSquare,
     &SpecialButtons::PairSquareClicked, true},
    {"optSpanish21", &SpecialButtons::rulSpanish21, &SpecialButtons::rulSpanish21, &SpecialButtons::Spanish21Clicked,
     false},
    {"optMultiAction", &SpecialButtons::rulMultiAction, &SpecialButtons::rulMultiAction,
     &SpecialButtons::MultiActionClicked, false},
    {"optBlackjackSwitch", &SpecialButtons::rulBlackjackSwitch, &SpecialButtons::rulBlackjackSwitch,
     &SpecialButtons::BlackjackSwitchClicked, true},
    {"optPlayersChoice", &SpecialButtons::rulPlayersChoice, &SpecialButtons::rulPlayersChoice,
     &SpecialButtons::PlayersChoiceClicked, false},
    {"optOverUnder", &SpecialButtons::rulOverUnder, &SpecialButtons::rulOverUnder, &SpecialButtons::OverUnderClicked,
     false},
    {"optSuperSevens", &SpecialButtons::rulSuperSevens, &SpecialButtons::rulSuperSevens,
     &SpecialButtons::SuperSevensClicked, false},
};

TEST(SideGameButtons, OneGameAtATimeAndOnlyThreeReportIt) {
  for (const Game& g : kGames) {
    // Each game gets a fresh control so that earlier selections cannot leak into its checks.
    SpecialButtons b;
    std::vector<std::string> heard;
    for (const Game& other : kGames) {
      const char* name = other.button;
      // Every game's signal is connected, so any signal other than the game's own would show up in
      // heard.
      QObject::connect(&b, other.event, [&heard, name] { heard.push_back(name); });
    }
    (b.*g.let)(true);
    EXPECT_TRUE((b.*g.get)()) << g.button;
    for (const Game& other : kGames) {
      if (&other != &g) {
        EXPECT_FALSE((b.*other.get)()) << g.button << " leaves " << other.button;
      }
    }
    // Setting a game true reports its own name once if reported is true, and reports nothing
    // otherwise.
    EXPECT_EQ(heard, g.reported ? std::vector<std::string>{g.button} : std::vector<std::string>{}) << g.button;
    (b.*g.let)(true);  // selected already: nothing more
    (b.*g.let)(false);
    EXPECT_FALSE((b.*g.get)()) << g.button;
    // Neither the repeated true nor the false added a report.
    EXPECT_EQ(heard.size(), g.reported ? 1u : 0u) << g.button;
  }
}

TEST(SideGameButtons, AClickSelectsAndClearsTheOthers) {
  SpecialButtons b;
  QSignalSpy pair(&b, &SpecialButtons::PairSquareClicked);
  QSignalSpy spanish(&b, &SpecialButtons::Spanish21Clicked);
  // Spanish21 does not report, so its spy stays at zero.
  b.rulSpanish21(true);
  EXPECT_TRUE(b.rulSpanish21());
  EXPECT_EQ(spanish.count(), 0);
  // PairSquare reports once and clears Spanish21.
  b.rulPairSquare(true);
  EXPECT_EQ(pair.count(), 1);
  EXPECT_FALSE(b.rulSpanish21());
  // A real click on an option button deselects the game selected before it, just as the setters
  // do.
  Child<forms::OptionButton>(b, "optLuckyLadies").click();
  EXPECT_TRUE(b.rulLuckyLadies());
  EXPECT_FALSE(b.rulPairSquare());
  // The panel fills the control.
  forms::detail::SetGeometryNow(&b, QRect(0, 0, 200, 250));
  EXPECT_EQ(Child<forms::Panel3D>(b, "panelSpecialBets").geometry(), QRect(0, 0, 200, 250));
}

TEST(SideBetRulesPanel, LinesShowWhenSetAndNeverHideAgain) {
  SideBetRulesPanel p;
  auto line = [&](int n) -> forms::Label& { return Element<forms::Label>(p, "lineSideBetDescription", n); };
  // The design state: line 1 shown, the separator and lines 2 to 10 hidden with their texts.
  EXPECT_TRUE(line(1).Visible());
  EXPECT_FALSE(line(0).Visible());
  // The separator is 52 hyphens.
  EXPECT_EQ(line(0).Caption(), std::string(52, '-'));
  EXPECT_EQ(p.SideBetText2(), "Line-2");
  EXPECT_FALSE(line(2).Visible());
  EXPECT_EQ(p.SideBetRuleText(R::SideBetRule10), "Line-10");
  EXPECT_EQ(p.SidebetTitle(), "Side-bet Rules");
  // Numbers outside 1 to 10 read empty and take nothing.
  for (int n : {0, 11, -1}) {
    EXPECT_EQ(p.SideBetRuleText(static_cast<R>(n)), "") << n;
    // Setting an out-of-range number is ignored; the separator checks below show it was not
    // touched.
    p.SideBetRuleText(static_cast<R>(n), "x");
  }
  EXPECT_FALSE(line(0).Visible());
  EXPECT_EQ(line(0).Caption(), std::string(52, '-'));

  p.SideBetText3("x");
  EXPECT_TRUE(line(3).Visible());
  EXPECT_EQ(line(3).Caption(), "x");
  // Setting a line shows only that line, and the lines before it stay hidden.
  EXPECT_FALSE(line(2).Visible());
  p.SideBetText3("");
  // An empty text leaves a shown line shown.
  EXPECT_TRUE(line(3).Visible());
  // Each fixed-number member is the numbered line.
  const std::vector<std::function<void(const std::string&)>> lets = {
      [&](const std::string& v) { p.SideBetText1(v); }, [&](const std::string& v) { p.SideBetText2(v); },
      [&](const std::string& v) { p.SideBetText3(v); }, [&](const std::string& v) { p.SideBetText4(v); },
      [&](const std::string& v) { p.SideBetText5(v); }, [&](const std::string& v) { p.SideBetText6(v); },
      [&](const std::string& v) { p.SideBetText7(v); }, [&](const std::string& v) { p.SideBetText8(v); },
      [&](const std::string& v) { p.SideBetText9(v); }, [&](const std::string& v) { p.SideBetText10(v); }};
  const std::vector<std::function<std::string()>> gets = {
      [&] { return p.SideBetText1(); }, [&] { return p.SideBetText2(); }, [&] { return p.SideBetText3(); },
      [&] { return p.SideBetText4(); }, [&] { return p.SideBetText5(); }, [&] { return p.SideBetText6(); },
      [&] { return p.SideBetText7(); }, [&] { return p.SideBetText8(); }, [&] { return p.SideBetText9(); },
      [&] { return p.SideBetText10(); }};
  for (int n = 1; n <= 10; ++n) {
    lets[n - 1]("rule " + std::to_string(n));
    // The numbered accessor and the fixed member read the same text for each line.
    EXPECT_EQ(p.SideBetRuleText(static_cast<R>(n)), "rule " + std::to_string(n));
    EXPECT_EQ(gets[n - 1](), "rule " + std::to_string(n));
    EXPECT_TRUE(line(n).Visible()) << n;
  }
  p.SidebetTitle("Royal Match");
  // The title is the caption of the inner panel.
  EXPECT_EQ(Child<forms::Panel3D>(p, "panelSideBetRules").Caption(), "Royal Match");
}

TEST(BlackjackSwitchRules, LoadedFromAHostShowsItsFirstRule) {
  forms::HostWindow host;
  auto* rules = host.Place<BlackjackSwitchRules>("Control1", 0, 0);
  auto& panel = Child<SideBetRulesPanel>(*rules, "BlackjackSwitchRules");
  // Before loading, the embedded panel still shows its design text.
  EXPECT_EQ(panel.SideBetText1(), "Line-1");
  rules->ReadProperties(forms::PropertyBag());
  EXPECT_EQ(panel.SideBetText1(), "1. Blackjacks Pay Even-Money");
  EXPECT_EQ(panel.SidebetTitle(), "Side-bet Rules");
  EXPECT_FALSE(Element<forms::Label>(panel, "lineSideBetDescription", 2).Visible());
}

}  // namespace
