/*
 * Checks the control that stacks a caption label over a text box. It covers the starting layout
 * and defaults, and how the two cells split the height when the control is resized. It checks that
 * typing stays silent while each property let announces its own name, and that focus entering or
 * leaving the box reaches the container. It also checks that colours, fonts and width survive a
 * save and load through a property bag. Each test builds its own control, either on a fresh host
 * window or unsited. Announced clears what it has recorded each time it is read, so a check sees
 * only what happened since the last one.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <functional>

#include "forms/hostwindow.h"
#include "forms/textbox.h"
#include "morquell/LabeledText.h"
#include "morquell_test_support.h"

namespace {

using namespace morquell;
using namespace morquell_test;

// The tests read layout and typed text through these two children, found by their design names,
// rather than through the control's own properties.
forms::Label& CaptionCell(LabeledText& c) { return Child<forms::Label>(c, "labelDataLabel"); }
forms::TextBox& Box(LabeledText& c) { return Child<forms::TextBox>(c, "TextData"); }

TEST(LabeledText, ANewInstanceShowsItsCaptionOverItsTextInHalves) {
  forms::HostWindow host;
  auto* c = host.Place<LabeledText>("Notes", 0, 0);
  EXPECT_EQ(c->size(), QSize(50, 40));
  // At 50 by 40 pixels the caption takes the top 20 rows and is one pixel narrower than the
  // control (49), while the box takes the bottom 20 rows at the full 50.
  EXPECT_EQ(PlaceOf(CaptionCell(*c)), (Place{0, 0, 49, 20}));
  EXPECT_EQ(PlaceOf(Box(*c)), (Place{0, 20, 50, 20}));
  EXPECT_EQ(c->LabelCaption(), "???");
  EXPECT_EQ(c->Text(), "-----");
  EXPECT_EQ(c->TextBackColor(), 0x80000005u);
  EXPECT_EQ(c->TextColor(), 0x80000008u);
  EXPECT_EQ(c->DataFont()->Name(), "Comic Sans MS");
  // At 80 by 33 the height halves to 16.5 and each cell gets 16, so the odd row is dropped; the
  // caption again stays one pixel short, 79 against 80.
  SizePixels(*c, 80, 33);
  EXPECT_EQ(PlaceOf(CaptionCell(*c)), (Place{0, 0, 79, 16}));
  EXPECT_EQ(PlaceOf(Box(*c)), (Place{0, 16, 80, 16}));
}

TEST(LabeledText, WhatTheUserTypesReadsBackWithNothingAnnounced) {
  forms::HostWindow host;
  auto* c = host.Place<LabeledText>("Notes", 0, 0);
  host.show();
  Announced announced(*c);
  // Selecting everything first makes the typed keys replace the initial dashes instead of being
  // inserted among them.
  Box(*c).selectAll();
  QTest::keyClicks(&Box(*c), "abc");
  EXPECT_EQ(c->Text(), "abc");
  // Typing into the box changes Text without any PropertyChanged; only the Text let below
  // announces.
  EXPECT_TRUE(announced.Names().empty());
  c->Text("");
  EXPECT_EQ(Box(*c).Text(), "");
  EXPECT_EQ(announced.Names(), std::vector<std::string>{"Text"});
}

TEST(LabeledText, TheContainerHearsTheUserEnterAndLeaveTheBox) {
  forms::HostWindow host;
  auto* c = host.Place<LabeledText>("Notes", 0, 0);
  auto* other = host.Place<LabeledText>("Other", 0, 900);
  QSignalSpy in(c, &forms::UserControl::GotFocus), out(c, &forms::UserControl::LostFocus);
  host.show();
  // Focus changes only reach widgets in the active window, so the test waits for activation before
  // moving focus.
  QApplication::setActiveWindow(&host);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
  Box(*c).setFocus();
  EXPECT_EQ(in.count(), 1);
  // Focusing the other control's box takes focus away from the first one, and that control raises
  // LostFocus.
  Box(*other).setFocus();
  EXPECT_EQ(out.count(), 1);
}

TEST(LabeledText, ColoursAndFontsReadBackAndSurviveSavingAndLoading) {
  forms::HostWindow host;
  auto* c = host.Place<LabeledText>("Notes", 0, 0);
  c->TextColor(0xC0E0FF);
  c->TextBackColor(0xC0);
  EXPECT_EQ(c->TextColor(), 0xC0E0FFu);
  EXPECT_EQ(c->TextBackColor(), 0xC0u);
  // 0xC0 as a colour shows as pure red, so the low byte of these values is the red channel.
  EXPECT_EQ(Box(*c).palette().color(QPalette::Base), QColor(0xC0, 0, 0));
  c->DataFont(forms::StdFont::Create("Arial", 8));
  EXPECT_EQ(Box(*c).font().pointSizeF(), 8);
  // Width is a stored property: setting it to 120 leaves the control's pixel size at 50 by 40.
  c->Width(120);
  EXPECT_EQ(c->size(), QSize(50, 40));

  auto* again = host.Place<LabeledText>("Again", 0, 900);
  again->ReadProperties(Saved(*c));
  EXPECT_EQ(again->TextColor(), 0xC0E0FFu);
  EXPECT_EQ(again->TextBackColor(), 0xC0u);
  // Text was never changed on the source, so the copy loads the same initial dashes.
  EXPECT_EQ(again->Text(), "-----");
  EXPECT_EQ(again->Width(), 120);
  EXPECT_EQ(Box(*again).font().pointSizeF(), 8);
}

TEST(LabeledText, MissingTextColoursLoadGreyOnGrey) {
  forms::PropertyBag bag;
  bag.WriteProperty("Text", "typed");
  // An unsited control is enough here, since only the loaded values are checked.
  LabeledText c;
  c.ReadProperties(bag);
  EXPECT_EQ(c.Text(), "typed");
  // With the colour keys missing from the bag, each colour loads as 0x808080 rather than the
  // values a new instance starts with.
  EXPECT_EQ(c.TextColor(), 0x808080u);
  EXPECT_EQ(c.TextBackColor(), 0x808080u);
  EXPECT_EQ(c.CaptionBackColor(), 0x808080u);
}

TEST(LabeledText, EveryLetAnnouncesItsOwnNameAndTheBagKeepsItsOrder) {
  LabeledText c;
  // Each entry pairs a let with the one name it must announce, so a let that announces another
  // name or extra names fails at its own step.
  const std::vector<std::pair<std::string, std::function<void()>>> lets = {
      {"BackColor", [&] { c.BackColor(1); }},
      {"CaptionBackColor", [&] { c.CaptionBackColor(2); }},
      {"CaptionColor", [&] { c.CaptionColor(3); }},
      {"DataFont", [&] { c.DataFont(forms::StdFont::Create("Arial", 8)); }},
      {"LabelCaption", [&] { c.LabelCaption("Bets"); }},
      {"LabelFont", [&] { c.LabelFont(forms::StdFont::Create("Arial", 9)); }},
      {"Text", [&] { c.Text("x"); }},
      {"TextBackColor", [&] { c.TextBackColor(4); }},
      {"TextColor", [&] { c.TextColor(5); }},
      {"Width", [&] { c.Width(6); }},
  };
  Announced announced(c);
  for (const auto& [name, let] : lets) {
    let();
    // Names() clears the spy, so each check sees only the let just run.
    EXPECT_EQ(announced.Names(), std::vector<std::string>{name});
  }
  forms::PropertyBag bag = Saved(c);
  // The bag holds the properties in the order the control writes them, which differs from the
  // order the lets were called in.
  EXPECT_EQ(bag.Names(), (std::vector<std::string>{"Width", "Text", "LabelCaption", "DataFont", "LabelFont",
                                                   "CaptionColor", "BackColor", "TextColor", "CaptionBackColor",
                                                   "TextBackColor"}));
  LabeledText again;
  Announced loaded(again);
  again.ReadProperties(bag);
  // Loading announces in read order, where the two fonts come after the colours, unlike the saved
  // order.
  EXPECT_EQ(loaded.Names(), (std::vector<std::string>{"Width", "Text", "LabelCaption", "CaptionColor", "BackColor",
                                                      "TextColor", "DataFont", "LabelFont", "CaptionBackColor",
                                                      "TextBackColor"}));
  // Saving the loaded copy yields the same text, so a save and load round trip changes nothing.
  EXPECT_EQ(Saved(again).ToText(), bag.ToText());
  // Only a value equal to its default is left out.
  LabeledText grey;
  grey.ReadProperties(forms::PropertyBag());
  // An empty bag loads values that equal the defaults, so a save then leaves those out, but the
  // two fonts are still written.
  EXPECT_EQ(Saved(grey).Names(), (std::vector<std::string>{"DataFont", "LabelFont"}));
}

}  // namespace
