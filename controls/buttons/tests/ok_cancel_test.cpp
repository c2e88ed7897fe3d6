/*
 * Tests three small button controls placed on a host window. For the OK/Cancel pair the tests
 * cover the designed geometry and fonts. They check how Enter and Escape reach OK and Cancel,
 * either through the default and cancel roles or as keys sent to the control itself. They also
 * check which properties raise PropertyChanged and get saved, and that OK comes back disabled
 * after a reload. The vertical OK test checks its shared font and its click. The start/stop tests
 * cover the ready and running states and the saved tool tips.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include "fenmorrow/StartStopButtons.h"
#include "fenmorrow/ssOKCancel.h"
#include "fenmorrow/verticalOK.h"
#include "fenmorrow_test_support.h"
#include "forms/hostwindow.h"
#include "screenshot.h"
#include "testsupport.h"

namespace {

using fenmorrow::ssOKCancel;
using fenmorrow::StartStopButtons;
using fenmorrow::verticalOK;
using forms::CommandButton;
using fenmorrow_test::Child;

// ---------------------------------------------------------------- ssOKCancel

struct OKCancelFixture : ::testing::Test {
  OKCancelFixture() {
    host.resize(300, 200);
    edit = new QLineEdit(&host);
    // A second widget to send keys to, so Enter and Escape there test the default and cancel roles
    // rather than the control's own key handling.
    edit->setGeometry(120, 10, 100, 24);
    pair = host.Place<ssOKCancel>("OKCancel1", 0, 0);
    host.show();
  }
  CommandButton& OK() { return Child<CommandButton>(*pair, "cmdOK"); }
  CommandButton& CancelButton() { return Child<CommandButton>(*pair, "cmdCancel"); }

  forms::HostWindow host;
  QLineEdit* edit;
  ssOKCancel* pair;
};

TEST_F(OKCancelFixture, DesignState) {
  // Pixel sizes of the designed twips. OK covers rows 16 to 56 and Cancel starts at row 56, so the
  // two share one pixel row.
  EXPECT_EQ(pair->size(), QSize(97, 113));
  EXPECT_EQ(OK().Caption(), "&OK");
  EXPECT_EQ(CancelButton().Caption(), "&Cancel");
  EXPECT_EQ(OK().geometry(), QRect(16, 16, 65, 41));
  EXPECT_EQ(CancelButton().geometry(), QRect(16, 56, 65, 41));
  EXPECT_EQ(OK().BackColor(), 0x00C0C0C0u);
  EXPECT_EQ(OK().Font()->Name(), "Comic Sans MS");
  EXPECT_EQ(OK().Font()->Size(), 12.0f);
  EXPECT_FALSE(pair->OKEnabled());
  EXPECT_TRUE(CancelButton().isEnabled());
  EXPECT_TRUE(pair->Default());
  EXPECT_TRUE(pair->Cancel());
  EXPECT_FALSE(pair->ItalicOK());
  EXPECT_TRUE(pair->ItalicCancel());
  EXPECT_EQ(pair->OKToolTipText(), "");
  forms::testing::SaveScreenshot(*pair, "fenmorrow_ssOKCancel");
}

TEST_F(OKCancelFixture, OKStartsDisabledButEnterOnTheControlStillRaisesOK) {
  QSignalSpy oks(pair, &ssOKCancel::OKWasClicked);
  QSignalSpy cancels(pair, &ssOKCancel::CancelWasClicked);
  // A click on the disabled OK raises nothing.
  QTest::mouseClick(&OK(), Qt::LeftButton);
  QTest::keyClick(edit, Qt::Key_Return);  // Enter on the host: the default button is disabled
  EXPECT_EQ(oks.count(), 0);
  QTest::keyClick(pair, Qt::Key_Return);  // delivered to the control itself
  EXPECT_EQ(oks.count(), 1);
  // X triggers neither button: the total stays at the single OK from Enter.
  QTest::keyClick(pair, Qt::Key_X);
  EXPECT_EQ(oks.count() + cancels.count(), 1);

  pair->OKEnabled(true);
  QTest::mouseClick(&OK(), Qt::LeftButton);
  QTest::keyClick(edit, Qt::Key_Return);  // the default button now takes Enter
  QTest::keyClick(pair, Qt::Key_Return);  // once, not twice
  // The click, the Enter on the edit and one Enter on the control add three to the earlier one.
  EXPECT_EQ(oks.count(), 4);
  QTest::keyClick(edit, Qt::Key_Escape);
  QTest::mouseClick(&CancelButton(), Qt::LeftButton);
  // One from Escape on the edit through the cancel role, plus the click.
  EXPECT_EQ(cancels.count(), 2);

  // Without the default and cancel roles, only keys delivered to the control count.
  pair->Default(false);
  pair->Cancel(false);
  QTest::keyClick(edit, Qt::Key_Return);
  QTest::keyClick(edit, Qt::Key_Escape);
  EXPECT_EQ(oks.count(), 4);
  EXPECT_EQ(cancels.count(), 2);
  QTest::keyClick(pair, Qt::Key_Escape);
  EXPECT_EQ(cancels.count(), 3);
}

TEST_F(OKCancelFixture, EachSavedPropertyIsNotifiedAndOKEnabledIsNot) {
  QSignalSpy changed(pair, &ssOKCancel::PropertyChanged);
  pair->OKEnabled(true);
  // Neither the enabled state nor restoring roles that are already set raises PropertyChanged.
  pair->SetDefaultDefaults();
  EXPECT_EQ(changed.count(), 0);

  const std::vector<std::pair<std::function<void()>, QString>> lets = {
      {[&] { pair->CancelToolTipText("c"); }, "CancelToolTipText"},
      {[&] { pair->Cancel(false); }, "Cancel"},
      {[&] { pair->Default(false); }, "Default"},
      {[&] { pair->ItalicCancel(false); }, "ItalicCancel"},
      {[&] { pair->ItalicOK(true); }, "ItalicOK"},
      {[&] { pair->OKToolTipText("o"); }, "OKToolTipText"},
  };
  for (auto& [let, name] : lets) {
    changed.clear();
    // Each let must raise exactly one notification, naming its own property.
    let();
    ASSERT_EQ(changed.count(), 1) << name.toStdString();
    EXPECT_EQ(changed[0][0].toString(), name);
  }
  EXPECT_EQ(OK().ToolTipText(), "o");
  EXPECT_EQ(CancelButton().ToolTipText(), "c");
  EXPECT_TRUE(OK().font().italic());
  // ItalicCancel(false) leaves the Cancel caption upright.
  EXPECT_FALSE(CancelButton().font().italic());

  // SetDefaultDefaults puts both roles back.
  EXPECT_FALSE(pair->Default());
  EXPECT_FALSE(pair->Cancel());
  pair->SetDefaultDefaults();
  EXPECT_TRUE(pair->Default());
  EXPECT_TRUE(pair->Cancel());
}

TEST_F(OKCancelFixture, SavedPropertiesOrderAndDefaults) {
  forms::PropertyBag fresh;
  pair->WriteProperties(fresh);
  // Read and written with the same defaults (italic on both): only the upright OK differs.
  EXPECT_EQ(fresh.Names(), (std::vector<std::string>{"ItalicOK"}));
  EXPECT_FALSE(fresh.ReadProperty("ItalicOK").ToBoolean());

  pair->Default(false);
  pair->Cancel(false);
  pair->ItalicCancel(false);
  pair->OKToolTipText("Accept");
  pair->CancelToolTipText("Leave");
  forms::PropertyBag all;
  pair->WriteProperties(all);
  // The names come out in this fixed order, not in the order the lets ran.
  EXPECT_EQ(all.Names(), (std::vector<std::string>{"Default", "Cancel", "ItalicOK", "ItalicCancel", "OKToolTipText",
                                                   "CancelToolTipText"}));

  // A bag without the italic flags gives italic captions on both buttons.
  ssOKCancel loaded;
  // An empty bag falls back to every default: both captions italic and both roles on.
  loaded.ReadProperties(forms::PropertyBag());
  EXPECT_TRUE(loaded.ItalicOK());
  EXPECT_TRUE(loaded.ItalicCancel());
  EXPECT_TRUE(loaded.Default());
  EXPECT_TRUE(loaded.Cancel());
  // Reading the full bag overrides each default with the saved value.
  loaded.ReadProperties(all);
  EXPECT_FALSE(loaded.Default());
  EXPECT_FALSE(loaded.Cancel());
  EXPECT_FALSE(loaded.ItalicOK());
  EXPECT_FALSE(loaded.ItalicCancel());
  EXPECT_EQ(loaded.OKToolTipText(), "Accept");
  EXPECT_EQ(loaded.CancelToolTipText(), "Leave");
}

TEST_F(OKCancelFixture, ReloadedHostStartsWithOKDisabledAgain) {
  rt::testing::TempStartFolder folder;
  const auto& dir = folder.Path();
  pair->OKEnabled(true);
  pair->OKToolTipText("go");
  // Writes the host's controls to a file in the temporary folder.
  host.SaveControls(dir / "dialog.frm");

  forms::HostWindow again;
  auto* reloaded = again.Place<ssOKCancel>("OKCancel1", 0, 0);
  again.LoadControls(dir / "dialog.frm");
  // OKEnabled is not among the saved properties, so the reload starts disabled while the tool tip
  // comes back.
  EXPECT_FALSE(reloaded->OKEnabled());
  EXPECT_EQ(reloaded->OKToolTipText(), "go");
  std::filesystem::remove_all(dir);
}

// ---------------------------------------------------------------- verticalOK

TEST(verticalOK, CaptionFontAndClick) {
  verticalOK ok;
  auto& button = Child<CommandButton>(ok, "commandVerticalOK");
  // 300 by 420 twips at 15 twips per pixel.
  EXPECT_EQ(ok.size(), QSize(20, 28));
  EXPECT_EQ(ok.Caption(), "OK");
  EXPECT_EQ(ok.Font()->Name(), "Arial Black");
  EXPECT_EQ(ok.Font()->Weight(), 900);
  EXPECT_EQ(ok.Font()->Size(), 8.25f);

  // The font is the button's own object: a change through it reaches the button.
  ok.Font()->Italic(true);
  EXPECT_TRUE(button.font().italic());
  auto other = forms::StdFont::Create("Arial", 10);
  ok.Font(other);
  other->Bold(true);
  EXPECT_TRUE(button.font().bold());
  // A null font is refused with InvalidPropertyValue.
  EXPECT_EQ(fenmorrow_test::ErrorOf([&] { ok.Font(nullptr); }), rt::err::InvalidPropertyValue);

  ok.Caption("Go!");
  EXPECT_EQ(button.text(), "Go!");
  QSignalSpy clicks(&ok, &verticalOK::OKWasClicked);
  QSignalSpy changed(&ok, &verticalOK::PropertyChanged);
  ok.show();
  QTest::mouseClick(&button, Qt::LeftButton);
  EXPECT_EQ(clicks.count(), 1);
  // A click is not a property change.
  EXPECT_EQ(changed.count(), 0);
  forms::testing::SaveScreenshot(ok, "fenmorrow_verticalOK");
}

// ---------------------------------------------------------------- StartStopButtons

struct StartStopFixture : ::testing::Test {
  StartStopFixture() {
    host.resize(250, 100);
    pair = host.Place<StartStopButtons>("StartStop1", 0, 0);
    host.show();
  }
  CommandButton& Start() { return Child<CommandButton>(*pair, "StartButton"); }
  CommandButton& Stop() { return Child<CommandButton>(*pair, "StopButton"); }

  forms::HostWindow host;
  StartStopButtons* pair;
};

TEST_F(StartStopFixture, NewlyDrawnBothEnabledWithStartAsDefault) {
  EXPECT_TRUE(Start().isEnabled());
  EXPECT_TRUE(Stop().isEnabled());
  // Start holds the host's default-button role, so Enter presses it.
  EXPECT_EQ(CommandButton::DefaultButtonOf(&host), &Start());
  EXPECT_EQ(Start().Caption(), "START");
  EXPECT_EQ(Stop().Caption(), "STOP");
  EXPECT_EQ(Start().BackColor(), 0x00E0E0E0u);
  EXPECT_TRUE(Start().Font()->Bold());
  // Before any let or load the tool tips are the design's.
  EXPECT_EQ(pair->StartButtonToolTip(), "Click Start to Begin Operation");
  EXPECT_EQ(pair->StopButtonToolTip(), "Click Stop to End Operation");
  forms::testing::SaveScreenshot(*pair, "fenmorrow_StartStopButtons");
}

TEST_F(StartStopFixture, StartStopStartAlternateAndRaiseInOrder) {
  std::vector<std::string> events;
  QObject::connect(pair, &StartStopButtons::StartButtonWasClicked, [&] {
    events.push_back("START");
    // The transition comes first, then the event.
    EXPECT_FALSE(Start().isEnabled());
    EXPECT_TRUE(Stop().isEnabled());
  });
  QObject::connect(pair, &StartStopButtons::StopButtonWasClicked, [&] { events.push_back("STOP"); });
  pair->Reset();
  QTest::mouseClick(&Stop(), Qt::LeftButton);  // disabled in the ready state
  QTest::mouseClick(&Start(), Qt::LeftButton);
  // After a start, the default role moves to Stop, so Enter now ends the running state.
  EXPECT_EQ(CommandButton::DefaultButtonOf(&host), &Stop());
  QTest::keyClick(&host, Qt::Key_Return);  // Enter presses STOP, the default button now
  EXPECT_EQ(CommandButton::DefaultButtonOf(&host), &Start());
  QTest::mouseClick(&Start(), Qt::LeftButton);
  EXPECT_EQ(events, (std::vector<std::string>{"START", "STOP", "START"}));

  // Reset from running: ready again, with no event.
  pair->Reset();
  EXPECT_EQ(events.size(), 3u);
  EXPECT_TRUE(Start().isEnabled());
  EXPECT_FALSE(Stop().isEnabled());
  EXPECT_EQ(CommandButton::DefaultButtonOf(&host), &Start());
  // This click gives the fourth event. SetupForStarting then brings back the ready state, as Reset
  // did.
  QTest::mouseClick(&Start(), Qt::LeftButton);
  pair->SetupForStarting();
  EXPECT_TRUE(Start().isEnabled());
  EXPECT_FALSE(Stop().isEnabled());
  EXPECT_EQ(events.size(), 4u);
}

TEST_F(StartStopFixture, ToolTipsAreKeptSavedAlwaysAndLoadedIntoTheReadyState) {
  QSignalSpy changed(pair, &StartStopButtons::PropertyChanged);
  forms::PropertyBag never;
  // Written with neither tool tip ever set.
  pair->WriteProperties(never);
  // Never set: two empty texts are saved, so a reload shows no tool tips.
  EXPECT_EQ(never.Names(), (std::vector<std::string>{"StartButtonToolTip", "StopButtonToolTip"}));
  // The fallback x is not returned, which shows the property is present with an empty text.
  EXPECT_EQ(never.ReadProperty("StartButtonToolTip", "x").ToText(), "");
  StartStopButtons reloaded;
  // Loading replaces the design's tool tip texts with the empty saved ones and puts the buttons
  // into the ready state.
  reloaded.ReadProperties(never);
  EXPECT_EQ(reloaded.StartButtonToolTip(), "");
  EXPECT_EQ(reloaded.StopButtonToolTip(), "");
  EXPECT_FALSE(Child<CommandButton>(reloaded, "StopButton").isEnabled());  // ready

  pair->StartButtonToolTip("Begin");
  pair->StopButtonToolTip("End");
  // One notification per let, in order, each naming its property.
  ASSERT_EQ(changed.count(), 2);
  EXPECT_EQ(changed[0][0].toString(), "StartButtonToolTip");
  EXPECT_EQ(changed[1][0].toString(), "StopButtonToolTip");
  EXPECT_EQ(Start().ToolTipText(), "Begin");
  forms::PropertyBag set;
  pair->WriteProperties(set);
  // The same reloaded control reads the set texts back over the empty ones.
  reloaded.ReadProperties(set);
  EXPECT_EQ(reloaded.StartButtonToolTip(), "Begin");
  EXPECT_EQ(reloaded.StopButtonToolTip(), "End");
  // An empty bag leaves the texts the control keeps.
  reloaded.ReadProperties(forms::PropertyBag());
  EXPECT_EQ(reloaded.StartButtonToolTip(), "Begin");
}

}  // namespace
