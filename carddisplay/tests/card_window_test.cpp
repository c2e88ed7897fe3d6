// The card display window and the two peek windows: the window size rule with its beeps
// and width snapping, the saved properties, the folder switch around a card, and the scroll
// steps reported as distance and pointer.
#include <gtest/gtest.h>

#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <filesystem>
#include <memory>
#include <vector>

#include "fenmorrow/SpinCounter.h"
#include "forms/scrollbar.h"
#include "rt/error.h"
#include "rt/msgbox.h"
#include "rt/unhandled.h"
#include "rt/path.h"
#include "screenshot.h"
#include "tessivar/CardDisplayWindow.h"
#include "tessivar/CardPeekWindows.h"
#include "tessivar_test_support.h"

using namespace tessivar;
using namespace tessivar_test;

namespace {

// Builds a shared card from a raw value, taking the suit as its hundreds: 313 gives suit 3, and
// 707 gives suit 7.
std::shared_ptr<ulvarine::playCard> Card(int16_t raw) {
  auto c = std::make_shared<ulvarine::playCard>();
  c->RawValue(raw);
  c->Suit(static_cast<int16_t>(raw / 100));
  return c;
}

// Collects the first argument of each emission as text, which for PropertyChanged is the property
// name, in emission order.
std::vector<QString> Names(const QSignalSpy& spy) {
  std::vector<QString> v;
  for (const auto& args : spy) v.push_back(args.at(0).toString());
  return v;
}

// The window's cards find their faces in Stuff below the current folder.
struct Window : ::testing::Test {
  // The temporary start folder is the current folder, and its Stuff subfolder holds the card
  // faces. Reading an empty bag loads the window as a host does when nothing was saved.
  rt::testing::TempStartFolder folder;
  forms::HostWindow host;
  CardDisplayWindow* window;

  Window() {
    WriteFaces(folder, "Stuff/Cards.Bmp", 1);
    window = host.Place<CardDisplayWindow>("CardDisplayWindow1", 0, 0);
    window->ReadProperties(forms::PropertyBag());
  }
  CardDisplayPanel& Panel() const { return forms::testing::Child<CardDisplayPanel>(*window, "CardDisplayPanel"); }
};

}  // namespace

TEST_F(Window, WindowSizeZeroIsSilentOthersOutOfRangeBeepYetTheWidthSnaps) {
  // Size 5 lays out 4405 twips, which is 293 pixels after integer division by 15. Size 0 is then
  // ignored without a beep, and the size still reads 5 later.
  window->WindowSize(5);
  EXPECT_EQ(window->width(), 4405 / 15);
  const int64_t beeps = rt::BeepCount();
  QSignalSpy changed(window, &forms::UserControl::PropertyChanged);
  window->WindowSize(0);
  EXPECT_EQ(rt::BeepCount(), beeps);
  // Widen the window by hand: 1 and 14 beep, leave the panel and bring the width back.
  for (int16_t bad : {int16_t{1}, int16_t{14}}) {
    window->setGeometry(0, 0, 500, window->height());
    // Each out-of-range size beeps once and leaves the stored size at 5, yet still snaps the
    // hand-set 500-pixel width back to 293. Neither these nor size 0 raise PropertyChanged.
    window->WindowSize(bad);
    EXPECT_EQ(window->width(), 4405 / 15) << bad;
  }
  EXPECT_EQ(rt::BeepCount(), beeps + 2);
  EXPECT_EQ(window->WindowSize(), 5);
  EXPECT_TRUE(changed.isEmpty());
  // An accepted size raises one PropertyChanged and lays out 5795 twips (386 pixels) for both the
  // window and its panel.
  window->WindowSize(7);
  EXPECT_EQ(Names(changed), std::vector<QString>{"WindowSize"});
  EXPECT_EQ(window->width(), 5795 / 15);
  EXPECT_EQ(Panel().width(), 5795 / 15);
}

TEST_F(Window, AWidenedWindowSnapsBackAndATallerOneStays) {
  const int width = window->width();
  // Move takes twips: the 12000-twip width snaps back to the window's own width, while the
  // 2400-twip height stays as 160 pixels, and the panel follows the window's width.
  forms::Extender(*window).Move(0, 0, 12000, 2400);
  EXPECT_EQ(window->width(), width);
  EXPECT_EQ(window->height(), 2400 / 15);
  EXPECT_EQ(Panel().width(), width);
}

TEST_F(Window, MembersPassToThePanelAndTheLetsMarkTheirNames) {
  QSignalSpy changed(window, &forms::UserControl::PropertyChanged);
  // Each setter passes its value to the panel and raises PropertyChanged under its own name, in
  // call order.
  window->CardsShouldDisplayAs(CardDisplayPossibilities::panelCardsAreSideToSide);
  window->CardSlideDirection(CardPanelSlideDirections::CardsSlideLeftToRight);
  window->MaximumCardsInPanel(4);
  window->PanelCaption("Dealt");
  EXPECT_EQ(Names(changed), (std::vector<QString>{"CardsShouldDisplayAs", "CardSlideDirection", "MaximumCardsInPanel",
                                                  "PanelCaption"}));
  EXPECT_EQ(Panel().CardsShouldDisplayAs(), CardDisplayPossibilities::panelCardsAreSideToSide);
  EXPECT_EQ(Panel().MaximumCardsInPanel(), 4);
  EXPECT_EQ(Panel().PanelCaption(), "Dealt");
  // Five cards into a panel holding four: the count stays 4 and the first card is 102, so the
  // oldest card, 101, has gone. GiveMeTheSpecificCard(2) gives 103, the second of those kept.
  for (int16_t raw : {101, 102, 103, 104, 105}) window->HereIsACard(Card(raw));
  EXPECT_EQ(window->CardsInPanel(), 4);
  EXPECT_TRUE(window->PanelIsFull());
  EXPECT_TRUE(window->PanelIsNotEmpty());
  EXPECT_EQ(window->GiveMeTheFirstCard()->RawValue(), 102);
  EXPECT_EQ(window->GiveMeTheLastCard()->RawValue(), 105);
  EXPECT_EQ(window->GiveMeTheSpecificCard(2)->RawValue(), 103);
  window->ResetYourSelf();
  EXPECT_TRUE(window->PanelIsEmpty());
}

TEST_F(Window, ACardIsHandedOverInsideStuffAndTheFolderComesBackOnEveryPath) {
  // Each hand-over switches into Stuff and back, so the current folder is unchanged afterwards,
  // whether or not the panel raises.
  const auto before = rt::CurDir();
  window->HereIsACard(Card(201));
  EXPECT_EQ(rt::CurDir(), before);
  EXPECT_EQ(window->CardsInPanel(), 1);
  // The panel raises: its error reaches the caller, the folder is back.
  EXPECT_EQ(ErrorOf([&] { window->HereIsACard(nullptr); }), rt::err::ObjectNotSet);
  EXPECT_EQ(rt::CurDir(), before);
  // The card built from 707, with suit 7, is rejected by the panel with InvalidPropertyArrayIndex.
  EXPECT_EQ(ErrorOf([&] { window->HereIsACard(Card(707)); }), rt::err::InvalidPropertyArrayIndex);
  EXPECT_EQ(rt::CurDir(), before);
  // No Stuff: 76 and the card is not handed over.
  std::filesystem::remove_all(folder.Path() / "Stuff");
  EXPECT_EQ(ErrorOf([&] { window->HereIsACard(Card(202)); }), rt::err::PathNotFound);
  EXPECT_EQ(rt::CurDir(), before);
  // None of the failed hand-overs added a card; only the first card, 201, is kept.
  EXPECT_EQ(window->CardsInPanel(), 1);
}

TEST(WindowLifeCycle, ANewWindowSlidesRightToLeftABaglessLoadDoesNot) {
  rt::testing::TempStartFolder folder;
  forms::HostWindow host;
  // A window placed without loading slides right to left and holds at most 13 cards.
  auto* fresh = host.Place<CardDisplayWindow>("CardDisplayWindow1", 0, 0);
  EXPECT_EQ(fresh->CardSlideDirection(), CardPanelSlideDirections::CardsSlideRightToLeft);
  EXPECT_EQ(fresh->MaximumCardsInPanel(), 13);

  // Reading an empty bag gives no slide, overlapping cards, an empty caption and a maximum of 13.
  // Its width of 2985 twips is 199 pixels.
  auto* loaded = host.Place<CardDisplayWindow>("CardDisplayWindow2", 0, 0);
  loaded->ReadProperties(forms::PropertyBag());
  EXPECT_EQ(loaded->CardSlideDirection(), CardPanelSlideDirections::CardsDontSlide);
  EXPECT_EQ(loaded->MaximumCardsInPanel(), 13);
  EXPECT_EQ(loaded->CardsShouldDisplayAs(), CardDisplayPossibilities::panelCardsOverlap);
  EXPECT_EQ(loaded->PanelCaption(), "");
  // The size read first lays out three cards; the maximum read after it stands, and the
  // size reads back as the maximum.
  EXPECT_EQ(loaded->width(), 2985 / 15);
  EXPECT_EQ(loaded->WindowSize(), 13);
}

// The first host is saved to host.frm and destroyed at the end of its scope. A fresh host then
// loads that file into a window placed under the same name.
TEST(WindowLifeCycle, SavedSettingsComeBackThroughTheHostsFile) {
  rt::testing::TempStartFolder folder;
  {
    forms::HostWindow host;
    auto* w = host.Place<CardDisplayWindow>("CardDisplayWindow1", 0, 0);
    w->InitProperties();
    w->WindowSize(6);
    w->MaximumCardsInPanel(4);
    w->CardsShouldDisplayAs(CardDisplayPossibilities::panelCardsAreSideToSide);
    w->PanelCaption("Dealt cards");
    forms::PropertyBag bag;
    w->WriteProperties(bag);
    // WriteProperties writes these five names in this order; CardSlideDirection is written with
    // the value InitProperties gave it.
    EXPECT_EQ(bag.Names(), (std::vector<std::string>{"WindowSize", "MaximumCardsInPanel", "CardsShouldDisplayAs",
                                                     "CardSlideDirection", "PanelCaption"}));
    host.SaveControls(folder.Path() / "host.frm");
  }
  forms::HostWindow host;
  auto* w = host.Place<CardDisplayWindow>("CardDisplayWindow1", 0, 0);
  host.LoadControls(folder.Path() / "host.frm");
  EXPECT_EQ(w->MaximumCardsInPanel(), 4);
  EXPECT_EQ(w->CardsShouldDisplayAs(), CardDisplayPossibilities::panelCardsAreSideToSide);
  EXPECT_EQ(w->CardSlideDirection(), CardPanelSlideDirections::CardsSlideRightToLeft);
  EXPECT_EQ(w->PanelCaption(), "Dealt cards");
  // The size saved is the maximum (4), laid out before the display mode is read back.
  EXPECT_EQ(w->WindowSize(), 4);
  // A maximum of 4, side by side, lays out 3705 twips, which is 247 pixels.
  EXPECT_EQ(w->width(), 3705 / 15);
}

// ---------------------------------------------------------------- peek windows

struct PeekWindow : ::testing::Test {
  // Same setup as Window, with the peek window wrapping an inner CardDisplayWindow and a
  // horizontal scroll bar.
  rt::testing::TempStartFolder folder;
  forms::HostWindow host;
  CardPeekWindow* peek;

  PeekWindow() {
    WriteFaces(folder, "Stuff/Cards.Bmp", 1);
    peek = host.Place<CardPeekWindow>("CardPeekWindow1", 0, 0);
    peek->ReadProperties(forms::PropertyBag());
  }
  // Bar is the forms wrapper; the tests drive its inner QScrollBar to act as the user does.
  forms::ScrollBar& Bar() const { return forms::testing::Child<forms::ScrollBar>(*peek, "hscrollCardPeekWindow"); }
  CardDisplayWindow& Inner() const { return forms::testing::Child<CardDisplayWindow>(*peek, "CardDisplayWindow"); }
};

TEST_F(PeekWindow, ArrowStepsThenAJumpBackReportDistanceAndPointer) {
  // The bar runs from 0 to 32767 in steps of 1. Each emission carries the distance moved, then the
  // new pointer.
  EXPECT_EQ(Bar().Min(), 0);
  EXPECT_EQ(Bar().Max(), 32767);
  EXPECT_EQ(Bar().SmallChange(), 1);
  QSignalSpy scrolled(peek, &CardPeekWindow::WindowWasScrolled);
  QScrollBar& inner = *Bar().findChild<QScrollBar*>();
  // Five single steps give distance 1 each, with pointers 1 to 5.
  for (int i = 0; i < 5; ++i) inner.triggerAction(QAbstractSlider::SliderSingleStepAdd);
  ASSERT_EQ(scrolled.count(), 5);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(scrolled.at(i).at(0).toInt(), 1) << i;
    EXPECT_EQ(scrolled.at(i).at(1).toInt(), i + 1) << i;
  }
  // Setting the value in code also emits: the jump from 5 to 0 reports -5.
  Bar().Value(0);
  ASSERT_EQ(scrolled.count(), 6);
  EXPECT_EQ(scrolled.at(5).at(0).toInt(), -5);
  EXPECT_EQ(scrolled.at(5).at(1).toInt(), 0);
  // Dragging the thumb reports each move too; the first step from 0 reports the position.
  inner.setSliderDown(true);
  inner.setSliderPosition(40);
  inner.setSliderDown(false);
  EXPECT_EQ(scrolled.at(6).at(0).toInt(), 40);
  EXPECT_EQ(peek->PeekPointer(), 40);
}

// Moving from 32767 to -32768 is a distance of -65535, which does not fit in 16 bits. Nothing is
// emitted; the Overflow surfaces as an unhandled error from the bar's event, and the pointer stays
// 32767.
TEST_F(PeekWindow, AStepWhoseDistanceLeavesSixteenBitsRaisesTheOverflowToTheBarsEvent) {
  Bar().Min(-32768);
  Bar().Value(32767);
  QSignalSpy scrolled(peek, &CardPeekWindow::WindowWasScrolled);
  // The user takes the bar to its start.
  QTest::keyClick(Bar().findChild<QScrollBar*>(), Qt::Key_Home);
  EXPECT_EQ(Bar().Value(), -32768);
  EXPECT_EQ(scrolled.count(), 0);
  std::vector<rt::UnhandledError> errors = rt::testing::TakeUnhandledErrors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].number, rt::err::Overflow);
  EXPECT_EQ(peek->PeekPointer(), 32767);
  // The next move is measured from the kept pointer: 0 - 32767 gives -32767.
  Bar().Value(0);
  ASSERT_EQ(scrolled.count(), 1);
  EXPECT_EQ(scrolled.at(0).at(0).toInt(), -32767);
}

TEST_F(PeekWindow, OnlyTheWindowSizeIsSaved) {
  QSignalSpy changed(peek, &forms::UserControl::PropertyChanged);
  // The peek window forwards these four settings to its inner window without raising
  // PropertyChanged, and writes only WindowSize.
  peek->CardsShouldDisplayAs(CardDisplayPossibilities::panelCardsAreSideToSide);
  peek->CardSlideDirection(CardPanelSlideDirections::CardsSlideLeftToRight);
  peek->MaximumCardsInPanel(9);
  peek->PanelCaption("Peek");
  EXPECT_TRUE(changed.isEmpty());
  EXPECT_EQ(Inner().MaximumCardsInPanel(), 9);
  EXPECT_EQ(Inner().PanelCaption(), "Peek");
  forms::PropertyBag bag;
  peek->WriteProperties(bag);
  EXPECT_EQ(bag.Names(), std::vector<std::string>{"WindowSize"});
  peek->WindowSize(4);
  EXPECT_EQ(Names(changed), std::vector<QString>{"WindowSize"});
  EXPECT_EQ(Bar().width(), Inner().width());
  // Side by side with a maximum of 9, size 4 lays out 3645 twips, which is 243 pixels, and the bar
  // takes the inner window's width.
  EXPECT_EQ(Inner().width(), 3645 / 15);  // side by side
  peek->ScrollBarVisibility(false);
  EXPECT_FALSE(peek->ScrollBarVisibility());
}

// The peek window's cards pass through the inner window. They need Stuff, restore the folder and
// report PathNotFound once Stuff is gone.
TEST_F(PeekWindow, ACardGoesThroughTheInnerWindowsFolderSwitch) {
  const auto before = rt::CurDir();
  peek->HereIsACard(Card(313));
  EXPECT_EQ(rt::CurDir(), before);
  EXPECT_EQ(peek->GiveMeTheLastCard()->RawValue(), 313);
  std::filesystem::remove_all(folder.Path() / "Stuff");
  EXPECT_EQ(ErrorOf([&] { peek->HereIsACard(Card(312)); }), rt::err::PathNotFound);
  EXPECT_EQ(rt::CurDir(), before);
}

TEST_F(PeekWindow, AResizeGivesTheInnerWindowTheWidthItSnapsBackFrom) {
  peek->WindowSize(5);
  // Widening the peek to 9000 twips gives the inner window that width, and it snaps back to size
  // 5's 4405 twips.
  forms::Extender(*peek).Width(9000);
  EXPECT_EQ(Inner().width(), 4405 / 15);
}

TEST(Peek3Window, SpinCounterStepsReportDistanceAndPointerAndCardsStayInPlace) {
  rt::testing::TempStartFolder folder;
  // The faces lie in the start folder itself, since this window hands cards over without entering
  // Stuff.
  WriteFaces(folder, "Cards.Bmp", 1);
  forms::HostWindow host;
  auto* peek = host.Place<CardPeek3Window>("CardPeek3Window1", 0, 0);
  peek->ReadProperties(forms::PropertyBag());
  auto& counter = forms::testing::Child<fenmorrow::SpinCounter>(*peek, "SpinCounter");
  auto& panel = forms::testing::Child<CardDisplayPanel>(*peek, "CardDisplayWindow");
  EXPECT_EQ(panel.PanelCaption(), "Last 13 Cards In the Shoe...");
  EXPECT_EQ(panel.CardSlideDirection(), CardPanelSlideDirections::CardsSlideRightToLeft);
  EXPECT_EQ(counter.ControlHandedness(), fenmorrow::SpinCounterPossibilities::LeftHandSpinCounter);

  QSignalSpy scrolled(peek, &CardPeek3Window::WindowWasScrolled);
  // Setting the counter from code reports each step: distance 1 with pointers 1 to 5, then -5 on
  // the return to 0.
  for (int16_t v : {int16_t{1}, int16_t{2}, int16_t{3}, int16_t{4}, int16_t{5}}) counter.CounterValue(v);
  counter.CounterValue(0);
  ASSERT_EQ(scrolled.count(), 6);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(scrolled.at(i).at(0).toInt(), 1);
    EXPECT_EQ(scrolled.at(i).at(1).toInt(), i + 1);
  }
  EXPECT_EQ(scrolled.at(5).at(0).toInt(), -5);
  EXPECT_EQ(scrolled.at(5).at(1).toInt(), 0);

  // Cards go to the panel as they are: no folder change, so no Stuff is needed.
  const auto before = rt::CurDir();
  peek->HereIsACard(Card(101));
  EXPECT_EQ(rt::CurDir(), before);
  EXPECT_EQ(peek->CardsInPanel(), 1);

  // Like the peek window, only WindowSize raises PropertyChanged here. Size 4 lays the panel out
  // at 3705 twips (247 pixels).
  QSignalSpy changed(peek, &forms::UserControl::PropertyChanged);
  peek->MaximumCardsInPanel(6);
  peek->PanelCaption("x");
  EXPECT_TRUE(changed.isEmpty());
  peek->WindowSize(4);
  EXPECT_EQ(Names(changed), std::vector<QString>{"WindowSize"});
  EXPECT_EQ(panel.width(), 3705 / 15);
  const int64_t beeps = rt::BeepCount();
  peek->WindowSize(1);  // the panel's own rule
  EXPECT_EQ(rt::BeepCount(), beeps + 1);
  peek->SpinButtonVisibility(false);
  EXPECT_FALSE(peek->SpinButtonVisibility());
  // The rejected size 1 did not replace 4, so 4 is the value saved.
  forms::PropertyBag bag;
  peek->WriteProperties(bag);
  EXPECT_EQ(bag.Names(), std::vector<std::string>{"WindowSize"});
  EXPECT_EQ(bag.ReadProperty("WindowSize").ToInteger(), 4);
}

// The three windows are placed 0, 1900 and 4100 twips down. CheckDesign gets, for each, the
// overlaps and past-edge placements accepted in its layout dump. Five cards then go into each
// window before the screenshot.
TEST(WindowDesign, GoldenDumpsFitAndScreenshots) {
  rt::testing::TempStartFolder temp;
  BuiltFaces faces;
  forms::HostWindow host;
  auto* window = host.Place<CardDisplayWindow>("CardDisplayWindow1", 0, 0);
  window->InitProperties();
  auto* peek = host.Place<CardPeekWindow>("CardPeekWindow1", 0, 1900);
  peek->InitProperties();
  auto* peek3 = host.Place<CardPeek3Window>("CardPeek3Window1", 0, 4100);
  peek3->ReadProperties(forms::PropertyBag());
  peek3->WindowSize(13);
  // The thirteenth overlapping card ends at 10083 twips in the 10020-wide panel.
  const std::vector<forms::testing::Overlap> cards = {{"VisualCardObject(*)", "VisualCardObject(*)"},
                                                      {"VisualCardObject(*)", "imgPictureFrame"},
                                                      {"VisualCardObject(13)", forms::testing::kPastEdge}};
  forms::testing::CheckDesign(*window, "CardDisplayWindow", cards);
  // The window snaps to its panel's 10020 twips in the 9855-wide peek window.
  auto inPeek = cards;
  inPeek.push_back({"CardDisplayWindow", forms::testing::kPastEdge});
  forms::testing::CheckDesign(*peek, "CardPeekWindow", inPeek);
  // The spin counter lies on the panel by design.
  auto with = cards;
  with.push_back({"CardDisplayWindow", "SpinCounter"});
  with.push_back({"CardDisplayWindow", "labelCardsInStack"});
  with.push_back({"CardDisplayWindow", "SpinButton"});
  with.push_back({"SpinCounter", "imgPictureFrame"});
  // The panel, placed 9870 x 1800 twips, is laid out 10020 wide for 13 cards, and its own
  // three-D panel is 1830 high.
  with.push_back({"CardDisplayWindow", forms::testing::kPastEdge});
  with.push_back({"panelCardBufferDisplay", forms::testing::kPastEdge});
  forms::testing::CheckDesign(*peek3, "CardPeek3Window", with);
  for (int16_t raw : {101, 210, 311, 412, 113}) {
    window->HereIsACard(Card(raw));
    peek->HereIsACard(Card(raw));
    peek3->HereIsACard(Card(raw));
  }
  // The host is 700 pixels wide. Its height is peek3's top of 4100 twips (273 pixels), plus
  // peek3's height, plus 10 pixels.
  host.resize(700, 4100 / 15 + peek3->height() + 10);
  host.show();
  forms::testing::SaveScreenshot(host, "tessivar_CardWindows");
}
