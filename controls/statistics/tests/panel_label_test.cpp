/*
 * Checks the strip label that heads a panel, and the two pairs of count option buttons. A click on
 * the strip's caption or on the strip itself pops up a two-item menu. Each item flips its check
 * and raises AllowDataButtonsChanged or WinLoseColorsChanged; the matching lets raise these only
 * on a change. The strip's Width is a stored number kept apart from the control's real width, and
 * its height snaps back. A load without values sets an empty grey caption and puts BackStyle and
 * BorderStyle straight into the control. CountButtons reports every selection through
 * ButtonSelectedWas, whether it comes from a click or a property.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>

#include "forms/hostwindow.h"
#include "forms/optionbutton.h"
#include "morquell/CountButtons.h"
#include "morquell/PanelControlLabel.h"
#include "morquell_test_support.h"

namespace {

using namespace morquell;
using namespace morquell_test;

forms::Label& Caption(PanelControlLabel& c) { return Child<forms::Label>(c, "labelControlButton"); }
// Menu items are found by their design names; they exist whether or not the menu is showing.
forms::MenuItem& Item(PanelControlLabel& c, const char* name) { return Child<forms::MenuItem>(c, name); }

// The pop-up menu open now, closed again after the test looked at it.
QMenu* OpenMenu() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }

TEST(PanelControlLabel, AClickPopsUpTheMenuAndEachChoiceFlipsItsCheckAndRaises) {
  forms::HostWindow host;
  host.resize(300, 100);
  auto* c = host.Place<PanelControlLabel>("Strip", 0, 0);
  host.show();
  QSignalSpy allow(c, &PanelControlLabel::AllowDataButtonsChanged);
  QSignalSpy colours(c, &PanelControlLabel::WinLoseColorsChanged);
  for (QWidget* where : {static_cast<QWidget*>(&Caption(*c)), static_cast<QWidget*>(c)}) {
    // The click lands near the bottom-right corner of both the caption and the strip, so both
    // surfaces must open the menu.
    QTest::mouseClick(where, Qt::LeftButton, Qt::NoModifier, QPoint(where->width() - 2, where->height() - 2));
    QMenu* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), 2);
    EXPECT_EQ(menu->actions()[0]->text(), "&Allow Data Buttons");
    EXPECT_EQ(menu->actions()[1]->text(), "Win-Lose &Colors");
    // Closing the menu before the next click makes the next activePopupWidget the menu that click
    // opens.
    menu->close();
  }
  EXPECT_EQ(Item(*c, "menuControlMenu").Caption(), "&Control Menu");
  // Triggering the item's action directly skips the pop-up; it still flips the check and raises
  // the signal.
  Item(*c, "menuWinLoseColors").Action()->trigger();
  EXPECT_TRUE(c->WinLoseColors());
  ASSERT_EQ(colours.count(), 1);
  EXPECT_TRUE(colours[0][0].toBool());
  // Two triggers turn the check on and then off, and each raises, carrying true and then false.
  Item(*c, "menuAllowDataButtons").Action()->trigger();
  Item(*c, "menuAllowDataButtons").Action()->trigger();
  EXPECT_FALSE(c->AllowDataButtons());
  ASSERT_EQ(allow.count(), 2);
  EXPECT_TRUE(allow[0][0].toBool());
  EXPECT_FALSE(allow[1][0].toBool());
}

TEST(PanelControlLabel, LetsRaiseOnlyOnAChangeAndAnnounceTheirNames) {
  PanelControlLabel c;
  QSignalSpy allow(&c, &PanelControlLabel::AllowDataButtonsChanged);
  QSignalSpy colours(&c, &PanelControlLabel::WinLoseColorsChanged);
  Announced announced(c);
  // The second true and the false are no changes (false is the starting value), so each signal is
  // raised once in all.
  c.AllowDataButtons(true);
  c.AllowDataButtons(true);
  c.WinLoseColors(false);
  c.WinLoseColors(true);
  EXPECT_EQ(allow.count(), 1);
  EXPECT_EQ(colours.count(), 1);
  EXPECT_TRUE(c.AllowDataButtons());
  EXPECT_TRUE(Item(c, "menuAllowDataButtons").Checked());
  c.BackStyle(BackStylePossibilities::backstyleIsOpaque);
  c.BorderStyle(BorderStylePossibilities::BorderStyleIsSingleLine);
  c.Caption("Player Stats");
  c.CaptionColor(0xFF);
  c.Width(500);
  EXPECT_EQ(announced.Names(),
            (std::vector<std::string>{"BackStyle", "BorderStyle", "Caption", "CaptionColor", "Width"}));
  EXPECT_EQ(Caption(c).Caption(), "Player Stats");
  EXPECT_EQ(Caption(c).ForeColor(), 0xFFu);
  EXPECT_EQ(c.Width(), 500);
  // The Width let only records 500; the control's real width stays 3435 twips.
  EXPECT_EQ(c.UserControl::Width(), 3435);  // stored only
}

TEST(PanelControlLabel, TheHeightSnapsBackAndAWiderStripWidensTheLabel) {
  forms::HostWindow host;
  auto* c = host.Place<PanelControlLabel>("Strip", 0, 0);
  // The caption is one twip narrower than the 3435 twip strip.
  EXPECT_EQ(forms::Extender(Caption(*c)).Width(), 3434);
  // Moving the strip to 4500 by 900 puts the height back to 450, widens the caption to 4499 (one
  // short again) and sets its height to 375.
  c->Extender().Move(0, 0, 4500, 900);
  EXPECT_EQ(c->Extender().Height(), 450);
  EXPECT_EQ(forms::Extender(Caption(*c)).Width(), 4499);
  EXPECT_EQ(forms::Extender(Caption(*c)).Height(), 375);
}

TEST(PanelControlLabel, ALoadedStripWithoutValuesShowsAnEmptyGreyCaption) {
  PanelControlLabel fresh;
  // A new strip shows dashes and is opaque; the empty load below changes both.
  EXPECT_EQ(fresh.Caption(), "-------------");
  EXPECT_EQ(fresh.BackStyle(), BackStylePossibilities::backstyleIsOpaque);
  PanelControlLabel c;
  Announced announced(c);
  c.ReadProperties(forms::PropertyBag());
  EXPECT_EQ(c.Caption(), "");
  EXPECT_EQ(c.CaptionColor(), 0x808080u);
  EXPECT_EQ(c.Width(), 50);
  // Straight into the control, unannounced.
  EXPECT_EQ(c.BackStyle(), BackStylePossibilities::backstyleIsTransparent);
  EXPECT_EQ(c.BorderStyle(), BorderStylePossibilities::BorderStyleIsNone);
  // Only Width, Caption and CaptionColor go through their lets during the load, so only they are
  // announced.
  EXPECT_EQ(announced.Names(), (std::vector<std::string>{"Width", "Caption", "CaptionColor"}));

  c.Caption("Dealer");
  c.BorderStyle(BorderStylePossibilities::BorderStyleIsSingleLine);
  c.WinLoseColors(true);
  forms::PropertyBag bag = Saved(c);
  // WinLoseColors is not written, so the reloaded strip keeps its unchecked start.
  EXPECT_EQ(bag.Names(), (std::vector<std::string>{"Caption", "BorderStyle"}));
  PanelControlLabel again;
  again.ReadProperties(bag);
  EXPECT_EQ(again.Caption(), "Dealer");
  EXPECT_EQ(again.BorderStyle(), BorderStylePossibilities::BorderStyleIsSingleLine);
  EXPECT_FALSE(again.WinLoseColors());  // the checks are not saved
}

// ---------------------------------------------------------------- count buttons

TEST(CountButtons, TwoIndependentPairsAndEveryClickIsReported) {
  // The host is sized and shown before clicking, so the clicks land on the buttons.
  forms::HostWindow host;
  host.resize(700, 60);
  auto* c = host.Place<CountButtons>("Counts", 0, 0);
  host.show();
  QSignalSpy selected(c, &CountButtons::ButtonSelectedWas);
  // Each button reports its own number: running 1, true 2, minus 3, plus 4.
  const std::pair<const char*, int> clicks[] = {
      {"TrueCountButton", 2}, {"PlusCountButton", 4}, {"RunningCountButton", 1}, {"MinusCountButton", 3}};
  for (auto [name, number] : clicks) {
    QTest::mouseClick(&Child<forms::OptionButton>(*c, name), Qt::LeftButton);
    ASSERT_FALSE(selected.isEmpty());
    // takeLast removes the report it reads, so the spy is empty again once the loop ends.
    EXPECT_EQ(selected.takeLast()[0].value<CountButtonPossibilities>(), static_cast<CountButtonPossibilities>(number));
  }
  // Each pair keeps its own choice.
  EXPECT_TRUE(c->ButtonRunningCount());
  EXPECT_FALSE(c->ButtonTrueCount());
  EXPECT_TRUE(c->ButtonMinusCount());
  EXPECT_FALSE(c->ButtonPlusCount());
  // Selecting true clears running in its own pair but leaves minus in the other pair selected.
  c->ButtonTrueCount(true);
  EXPECT_TRUE(c->ButtonMinusCount());
  EXPECT_FALSE(c->ButtonRunningCount());
  // Selecting through a property is reported as a click would be.
  c->ButtonPlusCount(true);
  EXPECT_FALSE(c->ButtonMinusCount());
  // The two reports left come from the two property sets, and the later one is the plus selection.
  ASSERT_EQ(selected.count(), 2);
  EXPECT_EQ(selected[1][0].value<CountButtonPossibilities>(), CountButtonPossibilities::buttonPlusCounts);
}

TEST(CountButtons, TheButtonsCaptionsAndColoursAreTheDesigns) {
  CountButtons c;
  struct Case {
    const char* name;
    const char* caption;
    uint32_t colour;
  };
  const Case cases[] = {{"RunningCountButton", "R&unning Count", 0xFF0000},
                        {"TrueCountButton", "&True Count", 0xFF0000},
                        {"PlusCountButton", "&Positive Counts", 0x008000},
                        {"MinusCountButton", "&Negative Counts", 0x0000FF}};
  for (const Case& k : cases) {
    auto& b = Child<forms::OptionButton>(c, k.name);
    EXPECT_EQ(b.Caption(), k.caption);
    EXPECT_EQ(b.ForeColor(), k.colour);
    // All four buttons start unchecked on the same back colour; only the captions and fore colours
    // differ.
    EXPECT_EQ(b.BackColor(), 0xC0C0C0u);
    EXPECT_FALSE(b.Value());
  }
}

}  // namespace
