/*
 * Tests several small fenmorrow controls under GoogleTest and Qt. Each test builds a control,
 * sometimes placed on a HostWindow, then drives it with QTest mouse clicks or property
 * assignments. It checks the signals it emits, the state of its named child widgets, the runtime
 * error codes that bad values raise, and what it saves to a PropertyBag. Child finds a named child
 * and Element finds an indexed element of a named control array. ErrorOf yields the error a lambda
 * raises. Listeners are attached in fixtures or at the start of a test, so the recorded events
 * come only from the test body.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "fenmorrow/CardShufflingOptions.h"
#include "fenmorrow/GOButton.h"
#include "fenmorrow/GamingCardSelection.h"
#include "fenmorrow/LetterButton.h"
#include "fenmorrow/PlusMinusButton.h"
#include "fenmorrow/SwitchCardsButton.h"
#include "fenmorrow_test_support.h"
#include "forms/hostwindow.h"
#include "screenshot.h"

namespace {

using namespace fenmorrow;
using fenmorrow_test::Child;
using fenmorrow_test::Element;
using fenmorrow_test::ErrorOf;

// ---------------------------------------------------------------- GamingCardSelection

struct CardSelectionFixture : ::testing::Test {
  // Places the selection at the host's origin and shows it, then ties each of the four no-argument
  // signals to a lambda that appends a short tag. Tests can then compare the order of signals as
  // one vector of strings.
  CardSelectionFixture() {
    host.resize(200, 120);
    sel = host.Place<GamingCardSelection>("GamingCards1", 0, 0);
    host.show();
    using Signal = void (GamingCardSelection::*)();
    // Every signal here takes no arguments, so a single member-pointer type covers all four table
    // rows.
    const std::pair<Signal, const char*> kEvents[] = {
        {&GamingCardSelection::CardsToDiscardTrayClicked, "tray"},
        {&GamingCardSelection::CardsToTableClicked, "table"},
        {&GamingCardSelection::CardsToShoeClicked, "shoe"},
        {&GamingCardSelection::LoadCardsRequested, "load"},
    };
    for (auto [signal, name] : kEvents) {
      // Copied into a std::string so that each lambda captures its own tag by value.
      std::string n = name;
      QObject::connect(sel, signal, [this, n] { events.push_back(n); });
    }
  }
  // Elements 1, 2 and 3 of the GamingCardButtons array report tray, table and shoe, in that order,
  // as the clicks below show.
  forms::RibbonButton& Picture(int i) { return Element<forms::RibbonButton>(*sel, "GamingCardButtons", i); }

  forms::HostWindow host;
  GamingCardSelection* sel;
  std::vector<std::string> events;
};

// A new selection measures 141x82 with its load button hidden. Pressing buttons 1, 2 and 3 in turn
// yields exactly three events in click order.
TEST_F(CardSelectionFixture, PictureButtonsReportWhenPressed) {
  EXPECT_EQ(sel->size(), QSize(141, 82));
  EXPECT_TRUE(Child<forms::CommandButton>(*sel, "cmdLoadCards").isHidden());
  // A user's click presses a button: its event, then the outline goes.
  QTest::mouseClick(&Picture(1), Qt::LeftButton);
  // A press leaves the button down and removes its focus outline.
  EXPECT_TRUE(Picture(1).Value());
  EXPECT_FALSE(Picture(1).FocusOutline());
  QTest::mouseClick(&Picture(2), Qt::LeftButton);
  QTest::mouseClick(&Picture(3), Qt::LeftButton);
  EXPECT_EQ(events, (std::vector<std::string>{"tray", "table", "shoe"}));
  // A click that leaves a button up reports nothing.
  QTest::mouseClick(&Picture(3), Qt::LeftButton);
  EXPECT_FALSE(Picture(3).Value());
  EXPECT_TRUE(Picture(3).FocusOutline());
  EXPECT_EQ(events.size(), 3u);
  forms::testing::SaveScreenshot(*sel, "fenmorrow_GamingCardSelection");
}

// The enum's valid range for SelectThisButton here is 1 to 3. Each of 0, 4 and -1 is refused with
// error 340.
TEST_F(CardSelectionFixture, SelectThisButtonPressesWithoutAnEvent) {
  sel->SelectThisButton(GameCardButtonPossibilities::theCardsToShoeWasSelected);
  EXPECT_TRUE(Picture(3).Value());
  EXPECT_FALSE(Picture(1).Value());
  EXPECT_TRUE(events.empty());
  for (int bad : {0, 4, -1})
    EXPECT_EQ(ErrorOf([&] { sel->SelectThisButton(static_cast<GameCardButtonPossibilities>(bad)); }), 340);
}

// Element 0 of chkXButton only clears the extender's Visible, and clicks made while it is clear
// emit nothing. Once the host sets Visible again, clicks report. Element 1 hides the widget
// itself.
TEST_F(CardSelectionFixture, ACloseBoxHidesTheControlUntilTheHostShowsIt) {
  QTest::mouseClick(&Element<forms::CheckBox>(*sel, "chkXButton", 0), Qt::LeftButton);
  EXPECT_FALSE(sel->Extender().Visible());
  QTest::mouseClick(&Picture(2), Qt::LeftButton);
  EXPECT_TRUE(events.empty());
  sel->Extender().Visible(true);
  QTest::mouseClick(&Picture(2), Qt::LeftButton);
  EXPECT_EQ(events, (std::vector<std::string>{"table"}));
  QTest::mouseClick(&Element<forms::CheckBox>(*sel, "chkXButton", 1), Qt::LeftButton);
  EXPECT_TRUE(sel->isHidden());
}

// ---------------------------------------------------------------- CardShufflingOptions

struct ShuffleFixture : ::testing::Test {
  // The spy is created after show, so only changes made in a test body are counted.
  ShuffleFixture() {
    opts.show();
    changes = std::make_unique<QSignalSpy>(&opts, &CardShufflingOptions::CardShuffleMethodChanged);
  }
  forms::OptionButton& Option(int i) { return Element<forms::OptionButton>(opts, "optCardShuffleMethod", i); }
  // Takes the first argument of each CardShuffleMethodChanged emission as an int16_t, the method's
  // number.
  std::vector<int16_t> Events() {
    std::vector<int16_t> v;
    for (auto& args : *changes) v.push_back(args[0].value<int16_t>());
    return v;
  }
  // Returns the first of option elements 0 to 4 whose Value is set, or -1 when none is. In these
  // tests option i stands for method i.
  int SelectedIndex() {
    for (int i = 0; i <= 4; ++i)
      if (Option(i).Value()) return i;
    return -1;
  }

  CardShufflingOptions opts;
  std::unique_ptr<QSignalSpy> changes;
};

// The default method noGenericCardShuffle selects option 0. Option 3 exists but is disabled.
TEST_F(ShuffleFixture, DesignAndCreation) {
  EXPECT_EQ(opts.CardShuffleMethod(), GenericCardShufflePossibilities::noGenericCardShuffle);
  EXPECT_EQ(SelectedIndex(), 0);
  EXPECT_EQ(Option(3).Caption(), "SM Box Shuffle");
  EXPECT_FALSE(Option(3).isEnabled());
  EXPECT_EQ(Option(2).ToolTipText(), "Cards are Little-stripped, followed by a \"perfect\" reverse-intertwine.");
  EXPECT_EQ(Child<forms::Panel3D>(opts, "panelCardShufflingOptions").Caption(), "Card Shuffling Options");
  forms::testing::SaveScreenshot(opts, "fenmorrow_CardShufflingOptions");
}

// Assigning a method selects its button even when that button is disabled, and emits once.
// Assigning the same method again emits nothing, so Events stays {3}.
TEST_F(ShuffleFixture, TheHostsAssignmentSelectsAndAUsersClickOnlyReports) {
  opts.CardShuffleMethod(GenericCardShufflePossibilities::SMBoxShuffleGeneric);
  EXPECT_EQ(SelectedIndex(), 3);  // the disabled button, which the user cannot pick
  opts.CardShuffleMethod(GenericCardShufflePossibilities::SMBoxShuffleGeneric);  // selected already
  EXPECT_EQ(Events(), (std::vector<int16_t>{3}));

  // A user's click moves the selection and emits 4, but the CardShuffleMethod getter keeps
  // returning SMBoxShuffleGeneric.
  QTest::mouseClick(&Option(4), Qt::LeftButton);
  EXPECT_EQ(Events(), (std::vector<int16_t>{3, 4}));
  EXPECT_EQ(opts.CardShuffleMethod(), GenericCardShufflePossibilities::SMBoxShuffleGeneric);
  EXPECT_EQ(SelectedIndex(), 4);
}

// Start from StripShuffleGeneric (option 1). Values 5, -1 and 7 have no button and raise 340.
// 70000 does not fit an int16 and raises Overflow instead. None of these changes the selection or
// emits.
TEST_F(ShuffleFixture, AMethodNoButtonShowsIsRefusedAndTheOldOneKept) {
  opts.CardShuffleMethod(GenericCardShufflePossibilities::StripShuffleGeneric);
  changes->clear();
  for (int bad : {5, -1, 7}) {
    EXPECT_EQ(ErrorOf([&] { opts.CardShuffleMethod(static_cast<GenericCardShufflePossibilities>(bad)); }), 340);
    EXPECT_EQ(opts.CardShuffleMethod(), GenericCardShufflePossibilities::StripShuffleGeneric);
  }
  EXPECT_EQ(ErrorOf([&] { opts.CardShuffleMethod(static_cast<GenericCardShufflePossibilities>(70000)); }),
            rt::err::Overflow);
  EXPECT_EQ(opts.CardShuffleMethod(), GenericCardShufflePossibilities::StripShuffleGeneric);
  EXPECT_EQ(SelectedIndex(), 1);
  EXPECT_EQ(changes->count(), 0);
}

// The default method writes nothing at all. RandomShuffleGeneric is saved as a Long with value 4.
// Reading goes through the setter, so it selects and emits once. An empty bag sets the method back
// to noGenericCardShuffle.
TEST_F(ShuffleFixture, SavedMethod) {
  forms::PropertyBag none;
  opts.WriteProperties(none);
  EXPECT_TRUE(none.Empty());
  opts.CardShuffleMethod(GenericCardShufflePossibilities::RandomShuffleGeneric);
  forms::PropertyBag bag;
  opts.WriteProperties(bag);
  EXPECT_EQ(bag.ReadProperty("CardShuffleMethod").Type(), rt::VarType::Long);
  EXPECT_EQ(bag.ReadProperty("CardShuffleMethod").ToLong(), 4);

  CardShufflingOptions loaded;
  QSignalSpy loadedChanges(&loaded, &CardShufflingOptions::CardShuffleMethodChanged);
  loaded.ReadProperties(bag);  // through the let: the button is selected and reports
  EXPECT_EQ(loaded.CardShuffleMethod(), GenericCardShufflePossibilities::RandomShuffleGeneric);
  EXPECT_EQ(loadedChanges.count(), 1);
  loaded.ReadProperties(forms::PropertyBag());
  EXPECT_EQ(loaded.CardShuffleMethod(), GenericCardShufflePossibilities::noGenericCardShuffle);
}

// ---------------------------------------------------------------- PlusMinusButton

TEST(PlusMinusButton, ModesAndEvents) {
  // Elements 2 and 3 of ImagePlusMinus are the plus and minus pictures, and only one of them is
  // visible at a time.
  PlusMinusButton pm;
  pm.show();
  auto& plus = Element<forms::Image>(pm, "ImagePlusMinus", 2);
  auto& minus = Element<forms::Image>(pm, "ImagePlusMinus", 3);
  std::vector<int> events;
  QObject::connect(&pm, &PlusMinusButton::WasClicked,
                   [&](PlusMinusPossibilities w) { events.push_back(static_cast<int>(w)); });
  // Before any click the mode reads 0, yet the plus picture is already showing.
  EXPECT_EQ(static_cast<int>(pm.PlusMinusButtonIs()), 0);
  EXPECT_TRUE(plus.isVisible());
  EXPECT_FALSE(minus.isVisible());
  EXPECT_EQ(plus.ToolTipText(), "Click here for SUBTRACT-mode");
  forms::testing::SaveScreenshot(pm, "fenmorrow_PlusMinusButton_plus");

  QTest::mouseClick(&plus, Qt::LeftButton);
  EXPECT_EQ(pm.PlusMinusButtonIs(), PlusMinusPossibilities::aMinusButton);
  EXPECT_FALSE(plus.isVisible());
  EXPECT_TRUE(minus.isVisible());
  forms::testing::SaveScreenshot(pm, "fenmorrow_PlusMinusButton_minus");
  QTest::mouseClick(&minus, Qt::LeftButton);
  EXPECT_EQ(pm.PlusMinusButtonIs(), PlusMinusPossibilities::aPlusButton);
  EXPECT_TRUE(plus.isVisible());
  pm.RestartYourself();  // from add mode too
  QTest::mouseClick(&plus, Qt::LeftButton);
  pm.RestartYourself();
  EXPECT_TRUE(plus.isVisible());
  EXPECT_FALSE(minus.isVisible());
  // Trace: clicking plus emits 3, clicking minus emits 2, a restart from plus mode emits 2,
  // clicking plus emits 3, and a restart from minus mode emits 2. A restart therefore always emits
  // 2 and shows the plus picture.
  EXPECT_EQ(events, (std::vector<int>{3, 2, 2, 3, 2}));
}

// ---------------------------------------------------------------- LetterButton

TEST(LetterButton, OneLetterAndItsPosition) {
  // A new button shows "A" with its label at (6, 0).
  LetterButton letter;
  EXPECT_EQ(letter.Letter(), "A");
  EXPECT_EQ(letter.LetterLeft(), 6);
  EXPECT_EQ(letter.LetterTop(), 0);
  auto& label = Child<forms::Label>(letter, "labelLetter");
  EXPECT_EQ(label.ForeColor(), 0x000000FFu);
  letter.show();
  forms::testing::SaveScreenshot(letter, "fenmorrow_LetterButton");

  // Only the first character is kept, so "Word" becomes "W". An empty string is kept as empty.
  letter.Letter("Word");
  EXPECT_EQ(letter.Letter(), "W");
  EXPECT_EQ(label.Caption(), "W");
  letter.Letter("");
  EXPECT_EQ(letter.Letter(), "");
  // LetterLeft and LetterTop move the label directly, and negative offsets are accepted.
  letter.LetterLeft(10);
  letter.LetterTop(-2);
  EXPECT_EQ(label.pos(), QPoint(10, -2));
  EXPECT_EQ(letter.LetterLeft(), 10);
  EXPECT_EQ(letter.LetterTop(), -2);
}

// ---------------------------------------------------------------- GO buttons

TEST(GOButton, ShapesAndTheEventThatNeverComes) {
  // Defaults are an oval shape on a white back colour. The grabbed pixel at (10, 24) lies inside
  // the oval's fill.
  GOButton go;
  EXPECT_EQ(go.GOButtonShape(), GOButtonShapePossibilities::GOButtonIsAnOval);
  EXPECT_EQ(go.BackColor(), 0x00FFFFFFu);
  QSignalSpy clicks(&go, &GOButton::WasClicked);
  go.show();
  forms::testing::SaveScreenshot(go, "fenmorrow_GOButton");
  QImage img = go.grab().toImage();
  EXPECT_EQ(img.pixelColor(10, 24), QColor(0, 128, 0));  // the oval's green fill
  // Clicks on the control and on its label both leave WasClicked unemitted.
  QTest::mouseClick(&go, Qt::LeftButton);
  QTest::mouseClick(&Child<forms::Label>(go, "labelGO"), Qt::LeftButton);
  EXPECT_EQ(clicks.count(), 0);

  // Shapes 0 to 5 are all accepted, and each number is passed unchanged to the inner Shape's
  // ShapeNumber.
  for (int n = 0; n <= 5; ++n) {
    go.GOButtonShape(static_cast<GOButtonShapePossibilities>(n));
    EXPECT_EQ(static_cast<int>(go.GOButtonShape()), n);
    EXPECT_EQ(Child<forms::Shape>(go, "theGOButton").ShapeNumber(), n);
  }
  EXPECT_EQ(ErrorOf([&] { go.GOButtonShape(static_cast<GOButtonShapePossibilities>(6)); }),
            rt::err::InvalidPropertyValue);
  EXPECT_EQ(ErrorOf([&] { go.GOButtonShape(static_cast<GOButtonShapePossibilities>(-1)); }),
            rt::err::InvalidPropertyValue);
  // 40000 is out of int16 range, so it raises Overflow rather than InvalidPropertyValue.
  EXPECT_EQ(ErrorOf([&] { go.GOButtonShape(static_cast<GOButtonShapePossibilities>(40000)); }), rt::err::Overflow);
  // After the refused values, shape 5 from the loop's last pass is still set.
  EXPECT_EQ(go.GOButtonShape(), GOButtonShapePossibilities::GOButtonIsARoundedSquare);
}

TEST(paneledGOButton, PassesTheShapeToTheInnerButton) {
  paneledGOButton paneled;
  auto& inner = Child<GOButton>(paneled, "GOButton");
  // Element 1 of panelGO is nested inside element 2.
  EXPECT_EQ(Element<forms::Panel3D>(paneled, "panelGO", 1).parentWidget(),
            &Element<forms::Panel3D>(paneled, "panelGO", 2));
  // The paneled button forwards the shape to its inner GOButton, and its getter reads the value
  // back from there.
  paneled.GOButtonShape(GOButtonShapePossibilities::GOButtonIsACircle);
  EXPECT_EQ(inner.GOButtonShape(), GOButtonShapePossibilities::GOButtonIsACircle);
  EXPECT_EQ(paneled.GOButtonShape(), GOButtonShapePossibilities::GOButtonIsACircle);
  EXPECT_EQ(ErrorOf([&] { paneled.GOButtonShape(static_cast<GOButtonShapePossibilities>(9)); }),
            rt::err::InvalidPropertyValue);
  paneled.GOButtonShape(GOButtonShapePossibilities::GOButtonIsAnOval);
  paneled.show();
  forms::testing::SaveScreenshot(paneled, "fenmorrow_paneledGOButton");
}

// ---------------------------------------------------------------- SwitchCardsButton

TEST(SwitchCardsButton, AClickAsksForTheSwitch) {
  // One click on commandSwitch emits SwitchCardsButtonWasPressed exactly once.
  SwitchCardsButton sw;
  auto& button = Child<forms::CommandButton>(sw, "commandSwitch");
  EXPECT_EQ(button.Caption(), "Switch Cards");
  EXPECT_EQ(button.ToolTipText(), "   Click here to switch your 2nd-Cards...");
  EXPECT_EQ(button.BackColor(), 0x00C0E0FFu);
  EXPECT_EQ(Child<forms::Panel3D>(sw, "panelSwitch").ToolTipText(), "Use Alt-V+S to hide this button");
  QSignalSpy pressed(&sw, &SwitchCardsButton::SwitchCardsButtonWasPressed);
  sw.show();
  QTest::mouseClick(&button, Qt::LeftButton);
  EXPECT_EQ(pressed.count(), 1);
  forms::testing::SaveScreenshot(sw, "fenmorrow_SwitchCardsButton");
}

}  // namespace
