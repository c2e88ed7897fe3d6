/*
 * Drives the forms library's controls through Qt events and their own setters, checking the events
 * they raise, the errors they throw and the pixels they draw. A fixture builds a new shown window
 * for each of its tests, with a default button, a cancel button and a line edit, so Enter and
 * Escape can be sent from any widget. Positions the controls report or take are in twips, 15 to a
 * pixel on a plain container, and colours are OLE values with red in the lowest byte. The last
 * test builds each control in memory prefilled with a pattern, to check that none reads an unset
 * member while its font is applied.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <cstddef>
#include <cstdint>

#include "forms/checkbox.h"
#include "forms/combobox.h"
#include "forms/command3d.h"
#include "forms/commandbutton.h"
#include "forms/controlarray.h"
#include "forms/design.h"
#include "forms/frame3d.h"
#include "forms/hostwindow.h"
#include "forms/idbox.h"
#include "forms/image.h"
#include "forms/label.h"
#include "forms/line.h"
#include "forms/maskededit.h"
#include "forms/optionbutton.h"
#include "forms/panel3d.h"
#include "forms/popupmenu.h"
#include "forms/ribbonbutton.h"
#include "forms/shape.h"
#include "forms/spinbutton.h"
#include "forms/textbox.h"
#include "forms/toolbar.h"
#include "forms/treeview.h"
#include "rt/error.h"
#include "formstest.h"
#include "screenshot.h"
#include "testsupport.h"

namespace {

using rt::testing::ErrorOf;

// ---------------------------------------------------------------- default and cancel

struct KeysFixture : ::testing::Test {
  // The window owns the buttons and the edit as children and is shown so key clicks reach them.
  KeysFixture() {
    window.resize(200, 100);
    ok = new forms::CommandButton(&window);
    cancel = new forms::CommandButton(&window);
    edit = new QLineEdit(&window);
    ok->Default(true);
    cancel->Cancel(true);
    window.show();
  }
  QWidget window;
  forms::CommandButton* ok;
  forms::CommandButton* cancel;
  QLineEdit* edit;
};

TEST_F(KeysFixture, EnterAndEscapePressTheWindowsButtonsFromAnyWidget) {
  QSignalSpy okClicks(ok, &forms::CommandButton::Click);
  QSignalSpy cancelClicks(cancel, &forms::CommandButton::Click);
  // Return and keypad Enter both press the default button, whether sent to the edit or to the
  // window itself, giving two clicks; Escape presses the cancel button once.
  QTest::keyClick(edit, Qt::Key_Return);
  QTest::keyClick(&window, Qt::Key_Enter);
  QTest::keyClick(edit, Qt::Key_Escape);
  EXPECT_EQ(okClicks.count(), 2);
  EXPECT_EQ(cancelClicks.count(), 1);
  // With a modifier the key is not the default button's.
  QTest::keyClick(edit, Qt::Key_Return, Qt::ShiftModifier);
  EXPECT_EQ(okClicks.count(), 2);
}

TEST_F(KeysFixture, ADisabledOrHiddenButtonLetsTheKeyGoOn) {
  QSignalSpy okClicks(ok, &forms::CommandButton::Click);
  QSignalSpy cancelClicks(cancel, &forms::CommandButton::Click);
  // A disabled default and a hidden cancel do not take the keys, so both go on to the edit.
  ok->setEnabled(false);
  cancel->hide();
  edit->setText("abc");
  QTest::keyClick(edit, Qt::Key_Return);
  QTest::keyClick(edit, Qt::Key_Escape);
  EXPECT_EQ(okClicks.count(), 0);
  EXPECT_EQ(cancelClicks.count(), 0);
  // Disabled buttons cannot be clicked by the mouse either.
  QTest::mouseClick(ok, Qt::LeftButton);
  EXPECT_EQ(okClicks.count(), 0);
}

TEST_F(KeysFixture, OneDefaultAndOneCancelButtonPerWindow) {
  auto* other = new forms::CommandButton(&window);
  other->show();
  // Making another button default clears the flag on the previous one, so a window has at most
  // one.
  other->Default(true);
  EXPECT_FALSE(ok->Default());
  EXPECT_EQ(forms::CommandButton::DefaultButtonOf(&window), other);
  // Cancel works the same way: ok takes it from cancel.
  ok->Cancel(true);
  EXPECT_FALSE(cancel->Cancel());
  EXPECT_EQ(forms::CommandButton::CancelButtonOf(&window), ok);
  // Clearing the only default leaves the window with none.
  other->Default(false);
  EXPECT_EQ(forms::CommandButton::DefaultButtonOf(&window), nullptr);

  // Two controls, each made with its own default button, then placed on one window:
  // the one made default last wins.
  auto* a = new QWidget;
  auto* b = new QWidget;
  auto* first = new forms::CommandButton(a);
  first->Default(true);
  auto* second = new forms::CommandButton(b);
  second->Default(true);
  a->setParent(&window);
  b->setParent(&window);
  // After both are placed on the window, DefaultButtonOf gives second, the one made default later.
  EXPECT_EQ(forms::CommandButton::DefaultButtonOf(&window), second);
}

TEST_F(KeysFixture, TheExtendersDefaultAndCancelAreTheButtonsOwnAndOnlyButtonsHaveThem) {
  auto* other = new forms::CommandButton(&window);
  // The Extender forwards Default to the button itself, so setting it clears ok's flag as a direct
  // call would.
  forms::Extender(*other).Default(true);
  EXPECT_TRUE(forms::Extender(*other).Default());
  EXPECT_FALSE(forms::Extender(*ok).Default());
  EXPECT_EQ(forms::CommandButton::DefaultButtonOf(&window), other);
  forms::Extender(*other).Cancel(true);
  EXPECT_TRUE(forms::Extender(*other).Cancel());
  EXPECT_FALSE(forms::Extender(*cancel).Cancel());
  EXPECT_EQ(forms::CommandButton::CancelButtonOf(&window), other);
  forms::Label label(&window);
  // A label has no Default or Cancel: getting or setting either through the Extender raises 438.
  EXPECT_EQ(ErrorOf([&] { forms::Extender(label).Default(true); }), 438);
  EXPECT_EQ(ErrorOf([&] { (void)forms::Extender(label).Default(); }), 438);
  EXPECT_EQ(ErrorOf([&] { forms::Extender(label).Cancel(true); }), 438);
  EXPECT_EQ(ErrorOf([&] { (void)forms::Extender(label).Cancel(); }), 438);
}

// A control that stands as the window's default and cancel button through buttons of its own.
class Pair : public QWidget, public forms::DefaultCancelControl {
 public:
  // Both inner buttons are children of the pair, and so sit in the same window as the fixture's
  // buttons.
  explicit Pair(QWidget* parent) : QWidget(parent), yes(new forms::CommandButton(this)), no(new forms::CommandButton(this)) {}
  // The Extender reaches these overrides because Pair is a DefaultCancelControl; each forwards to
  // one inner button.
  bool Default() const override { return yes->Default(); }
  void Default(bool v) override { yes->Default(v); }
  bool Cancel() const override { return no->Cancel(); }
  void Cancel(bool v) override { no->Cancel(v); }
  forms::CommandButton* yes;
  forms::CommandButton* no;
};

TEST_F(KeysFixture, TheExtendersDefaultAndCancelReachAControlThatCanStandAsThem) {
  auto* pair = new Pair(&window);
  pair->show();
  forms::Extender(*pair).Default(true);
  forms::Extender(*pair).Cancel(true);
  EXPECT_TRUE(forms::Extender(*pair).Default());
  EXPECT_TRUE(forms::Extender(*pair).Cancel());
  QSignalSpy yes(pair->yes, &forms::CommandButton::Click);
  QSignalSpy no(pair->no, &forms::CommandButton::Click);
  // Enter clicks yes and Escape clicks no, which took default and cancel from the fixture's
  // buttons.
  QTest::keyClick(edit, Qt::Key_Return);
  QTest::keyClick(edit, Qt::Key_Escape);
  EXPECT_EQ(yes.count(), 1);
  EXPECT_EQ(no.count(), 1);
}

// Two command buttons, two labels and a line, all over one point; the stacking order
// read back as the container's children, bottom first.
TEST(Extender, ZOrderKeepsDrawnControlsUnderControlsWithWindows) {
  QWidget host;
  auto* a = new forms::CommandButton(&host);
  auto* l1 = new forms::Label(&host);
  auto* b = new forms::CommandButton(&host);
  auto* l2 = new forms::Label(&host);
  auto* line = new forms::Line(&host);
  a->setObjectName("a"), l1->setObjectName("l1"), b->setObjectName("b"), l2->setObjectName("l2");
  line->setObjectName("line");
  // Lists the host's children by object name, bottom first, each followed by a space.
  auto order = [&] {
    std::string s;
    for (QObject* o : host.children()) s += o->objectName().toStdString() + " ";
    return s;
  };
  // ZOrder(1) sends b to the back, but only to the bottom of the windowed controls: the labels and
  // the line stay below it.
  forms::Extender(*b).ZOrder(1);
  EXPECT_EQ(order(), "l1 l2 line b a ");  // drawn controls stay under, in their order
  forms::Extender(*a).ZOrder(1);
  EXPECT_EQ(order(), "l1 l2 line a b ");
  // ZOrder(0) on a label brings it to the top of the drawn controls only, still under a and b.
  forms::Extender(*l1).ZOrder(0);
  EXPECT_EQ(order(), "l2 line l1 a b ");  // up to the top of the drawn ones only
  forms::Extender(*a).ZOrder(0);
  EXPECT_EQ(order(), "l2 line l1 b a ");
  forms::Extender(*l1).ZOrder(1);
  EXPECT_EQ(order(), "l1 l2 line b a ");
  // Only 0 and 1 are valid; 2 and -1 raise 5 and leave the order as it was.
  EXPECT_EQ(ErrorOf([&] { forms::Extender(*a).ZOrder(2); }), 5);
  EXPECT_EQ(ErrorOf([&] { forms::Extender(*a).ZOrder(-1); }), 5);
  EXPECT_EQ(order(), "l1 l2 line b a ");
}

TEST(CommandButton, CaptionFontAndColours) {
  forms::CommandButton b;
  // Caption takes a single-byte string; the widget shows its Unicode form and Caption returns the
  // bytes unchanged.
  b.Caption("&OK \x80");  // Windows-1252 euro sign
  EXPECT_EQ(b.text(), QString::fromUtf8("&OK €"));
  EXPECT_EQ(b.Caption(), "&OK \x80");
  auto font = forms::StdFont::Create("Comic Sans MS", 12);
  // The button keeps the shared font object, so a change made to it afterwards shows on the
  // button.
  b.Font(font);
  font->Italic(true);  // the button shows the shared object's changes
  EXPECT_TRUE(b.font().italic());
  EXPECT_EQ(b.font().pointSizeF(), 12.0);
  EXPECT_EQ(b.Font(), font);
  // A null font raises.
  EXPECT_EQ(ErrorOf([&] { b.Font(nullptr); }), rt::err::InvalidPropertyValue);
  b.BackColor(0x00C0E0FFu);
  // 0x00C0E0FF has red FF, green E0 and blue C0, lowest byte first.
  EXPECT_EQ(b.palette().color(QPalette::Button), QColor(0xFF, 0xE0, 0xC0));
  b.resize(60, 30);
  b.show();
  // Sampled on the face just inside the bevel, left of the centred caption: no text can
  // fall there whatever font stands in.
  QColor face = b.grab().toImage().pixelColor(3, 15);
  EXPECT_NEAR(face.red(), 0xFF, 24);
  EXPECT_NEAR(face.green(), 0xE0, 24);
  EXPECT_NEAR(face.blue(), 0xC0, 24);
  b.ToolTipText("tip");
  EXPECT_EQ(b.ToolTipText(), "tip");
}

TEST(CommandButton, ReportsPressesMovesAndCharactersWithThePlatformsMasks) {
  QWidget window;
  auto* b = new forms::CommandButton(&window);
  b->setGeometry(10, 10, 60, 30);
  std::vector<std::string> heard;
  auto mouse = [&](const char* what) {
    return [&heard, what](int16_t button, int16_t shift, float x, float y) {
      heard.push_back(std::string(what) + " " + std::to_string(button) + " " + std::to_string(shift) + " " +
                      std::to_string(static_cast<int>(x)) + " " + std::to_string(static_cast<int>(y)));
    };
  };
  // mouse builds a handler that logs the event name with button, shift and position cut to whole
  // twips.
  QObject::connect(b, &forms::CommandButton::MouseDown, mouse("down"));
  QObject::connect(b, &forms::CommandButton::MouseMove, mouse("move"));
  QObject::connect(b, &forms::CommandButton::Click, [&] { heard.push_back("click"); });
  QObject::connect(b, &forms::CommandButton::KeyPress, [&](int16_t k) { heard.push_back("key " + std::to_string(k)); });
  window.show();
  // Left is button 1 and Shift plus Ctrl is 1 + 2 = 3; (2, 3) pixels become 30, 45 twips.
  QTest::mouseClick(b, Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier, QPoint(2, 3));
  // Right is button 2 and Alt is 4, (4, 5) becoming 60, 75; a right click raises MouseDown but no
  // Click.
  QTest::mouseClick(b, Qt::RightButton, Qt::AltModifier, QPoint(4, 5));
  QMouseEvent move(QEvent::MouseMove, QPointF(6, 7), b->mapToGlobal(QPointF(6, 7)), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(b, &move);
  // The window is made active and the button focused so the key clicks reach KeyPress.
  QApplication::setActiveWindow(&window);
  b->setFocus();
  QTest::keyClick(b, Qt::Key_H);
  QTest::keyClick(b, Qt::Key_F1);  // types nothing
  // The move carries no button and (6, 7) becomes 90, 105; H without Shift arrives as 104,
  // lowercase h, and F1 raises no KeyPress.
  const std::vector<std::string> expected = {"down 1 3 30 45", "click", "down 2 4 60 75", "move 0 0 90 105", "key 104"};
  EXPECT_EQ(heard, expected);
}

TEST(Command3D, ThePictureStandsAboveTheCaptionFadedWhenDisabled) {
  QWidget window;
  window.resize(140, 50);
  auto* b = new forms::Command3D(&window);
  b->setGeometry(5, 5, 54, 36);
  b->Caption("SPLIT");
  b->Font(forms::StdFont::Create("Comic Sans MS", 8.25f, true));
  QPixmap red(16, 16);
  red.fill(Qt::red);
  b->Picture(red);
  auto* plain = new forms::Command3D(&window);
  plain->setGeometry(70, 5, 54, 36);
  plain->Caption("Stand");
  window.show();
  // The 16 by 16 picture keeps its size, is centred across the button and sits above the caption,
  // which stays inside the button.
  EXPECT_EQ(b->PictureRect().size(), QSize(16, 16));
  EXPECT_EQ(b->PictureRect().center().x(), b->rect().center().x());
  EXPECT_GT(b->CaptionRect().top(), b->PictureRect().bottom());
  EXPECT_TRUE(b->rect().contains(b->CaptionRect()));
  EXPECT_TRUE(forms::testing::FitProblems(window).empty());
  QImage img = b->grab().toImage();
  EXPECT_EQ(img.pixelColor(b->PictureRect().center()), QColor(Qt::red));
  forms::testing::SaveScreenshot(window, "forms_command3d");
  // Disabled, the picture is drawn faded, so its centre is no longer pure red.
  b->Enabled(false);
  img = b->grab().toImage();
  EXPECT_NE(img.pixelColor(b->PictureRect().center()), QColor(Qt::red));
  // Without a picture it is a command button's face.
  EXPECT_TRUE(plain->PictureRect().isNull());
  // Command3D takes Default through the Extender as a command button does.
  forms::Extender(*b).Default(true);
  EXPECT_TRUE(b->Default());
}

// ---------------------------------------------------------------- option buttons and check boxes

TEST(OptionButton, SelectingRaisesClickOnceAndClearsItsNeighbours) {
  QWidget container;
  QWidget otherContainer;
  // a and b share one container and form one group; c is alone in another.
  forms::OptionButton a(&container), b(&container), c(&otherContainer);
  QSignalSpy aClicks(&a, &forms::OptionButton::Click);
  QSignalSpy bClicks(&b, &forms::OptionButton::Click);
  a.Value(true);  // in code: raises Click
  a.Value(true);  // already selected: nothing
  EXPECT_EQ(aClicks.count(), 1);
  c.Value(true);  // another container's group
  // Selecting b clears a without a Click for a, while c in the other container stays selected.
  b.Value(true);
  EXPECT_FALSE(a.Value());
  EXPECT_TRUE(c.Value());
  EXPECT_EQ(bClicks.count(), 1);
  EXPECT_EQ(aClicks.count(), 1);  // being cleared is no click

  container.show();
  QTest::mouseClick(&b, Qt::LeftButton);  // the user clicks the selected one: nothing
  EXPECT_TRUE(b.Value());
  EXPECT_EQ(bClicks.count(), 1);
  // A user click on an unselected button selects it, clears b and raises one Click.
  QTest::mouseClick(&a, Qt::LeftButton);
  EXPECT_TRUE(a.Value());
  EXPECT_FALSE(b.Value());
  EXPECT_EQ(aClicks.count(), 2);

  a.Value(false);  // code may clear every button
  EXPECT_FALSE(a.Value());
  EXPECT_FALSE(b.Value());
}

TEST(OptionButton, DrawsItsBackColour) {
  QWidget container;
  auto* opt = new forms::OptionButton(&container);
  opt->setGeometry(0, 0, 80, 20);
  // 0x000000FF is red; (78, 18) is near the bottom-right corner, clear of the indicator and the
  // caption.
  opt->BackColor(0x000000FFu);
  opt->Caption("&Red");
  container.show();
  EXPECT_EQ(container.grab().toImage().pixelColor(78, 18), QColor(255, 0, 0));
}

TEST(CheckBox, EveryChangeOfTheValueRaisesClick) {
  forms::CheckBox box;
  QSignalSpy clicks(&box, &forms::CheckBox::Click);
  // Setting 1 twice raises one Click; 1, 2 then 0 are three changes, and 3 raises with the value
  // left at 0.
  box.Value(1);
  box.Value(1);
  box.Value(2);
  box.Value(0);
  EXPECT_EQ(clicks.count(), 3);
  EXPECT_EQ(ErrorOf([&] { box.Value(3); }), rt::err::InvalidPropertyValue);
  EXPECT_EQ(box.Value(), 0);

  box.show();
  box.Value(2);
  QTest::mouseClick(&box, Qt::LeftButton);  // grayed -> checked
  EXPECT_EQ(box.Value(), 1);
  QTest::mouseClick(&box, Qt::LeftButton);  // checked -> clear
  EXPECT_EQ(box.Value(), 0);
  // Six Clicks: three from the first changes, one from Value(2) and one for each mouse click.
  EXPECT_EQ(clicks.count(), 6);
}

// A Click raised by a value set from code hands a handler's error back to that code; a
// user's click goes to the unhandled-error service, as every event does.
TEST(CheckBox, AndOptionButtonHandTheClickErrorOfACodeChangeBackToTheCode) {
  QWidget container;
  forms::CheckBox box(&container);
  forms::OptionButton option(&container);
  box.setGeometry(0, 0, 80, 20);
  option.setGeometry(0, 30, 80, 20);
  // Both handlers raise from inside Click.
  QObject::connect(&box, &forms::CheckBox::Click, [] { rt::Raise(rt::err::InvalidPropertyValue); });
  QObject::connect(&option, &forms::OptionButton::Click, [] { rt::Raise(rt::err::InvalidPropertyValue); });
  // The error reaches the code that set the value, yet the value is kept and no unhandled error is
  // recorded.
  EXPECT_EQ(ErrorOf([&] { box.Value(1); }), rt::err::InvalidPropertyValue);
  EXPECT_EQ(box.Value(), 1);
  EXPECT_EQ(ErrorOf([&] { option.Value(true); }), rt::err::InvalidPropertyValue);
  EXPECT_TRUE(option.Value());
  EXPECT_TRUE(rt::testing::TakeUnhandledErrors().empty());

  container.show();
  // A mouse click still changes the value, 1 to 0, and its handler's error goes to the
  // unhandled-error list instead.
  QTest::mouseClick(&box, Qt::LeftButton);
  EXPECT_EQ(box.Value(), 0);
  EXPECT_EQ(rt::testing::TakeUnhandledErrors().size(), 1u);
}

// ---------------------------------------------------------------- control arrays

TEST(ControlArray, ElementsWithGapsAndTheMissingElementError) {
  QWidget parent;
  forms::ControlArray<forms::Label> labels("labelSeat");
  // Indexes need not be contiguous or positive; LBound and UBound are the lowest and highest in
  // use, and Indexes lists them in ascending order.
  labels.Add(1, new forms::Label(&parent));
  labels.Add(4, new forms::Label(&parent));
  labels.Add(-2, new forms::Label(&parent));
  EXPECT_EQ(labels.Count(), 3);
  EXPECT_EQ(labels.LBound(), -2);
  EXPECT_EQ(labels.UBound(), 4);
  EXPECT_EQ(labels.Indexes(), (std::vector<int16_t>{-2, 1, 4}));
  EXPECT_TRUE(labels.Exists(4));
  EXPECT_FALSE(labels.Exists(2));
  // 70000 lies outside int16_t and is reported as absent rather than raising.
  EXPECT_FALSE(labels.Exists(70000));

  // Each element knows its array's name and its own index.
  forms::Extender e(labels(4));
  EXPECT_EQ(e.Name(), "labelSeat");
  EXPECT_EQ(e.Index(), 4);

  // Each missing index, inside the int16_t range or beyond it, raises 340 with the index in the
  // description.
  for (int32_t missing : {0, 2, 3, 5, 40000, -70000}) {
    try {
      labels(missing);
      ADD_FAILURE() << missing;
    } catch (const rt::RuntimeError& err) {
      EXPECT_EQ(err.Number(), 340);
      EXPECT_EQ(err.Description(), "Control array element '" + std::to_string(missing) + "' doesn't exist");
    }
  }
  // Adding at a taken index raises 360.
  EXPECT_EQ(ErrorOf([&] { labels.Add(1, new forms::Label(&parent)); }), 360);

  labels.Remove(1);
  EXPECT_FALSE(labels.Exists(1));
  // Removing an index twice raises 340 the second time.
  EXPECT_EQ(ErrorOf([&] { labels.Remove(1); }), 340);
  // Deleting the element drops it from the array, leaving only 4.
  delete &labels(-2);  // an element its parent lets go leaves the array
  EXPECT_EQ(labels.Indexes(), (std::vector<int16_t>{4}));
}

TEST(ControlArray, MayGoBeforeItsElements) {
  QWidget parent;
  {
    forms::ControlArray<forms::Label> labels("l");
    // The element is owned by parent, not by the array.
    labels.Add(1, new forms::Label(&parent));
  }
  // The parent deletes the element after the array has gone; nothing may touch the array.
  SUCCEED();
}

TEST(ControlArray, RunTimeElementsAreHiddenCopiesOfTheLowestAndUnloadAgain) {
  QWidget parent;
  parent.show();
  forms::ControlArray<forms::Label> cells("ClumpData");
  // Make adds an element at 101 with a rectangle in the container's units; 101 is the lowest
  // index, so later Loads copy it.
  auto* lowest = forms::Make(cells, 101, &parent, {675, 345, 705, 345});
  lowest->Caption("----");
  lowest->ForeColor(0xC0u);
  lowest->Font(forms::StdFont::Create("Comic Sans MS", 12, true));
  lowest->ToolTipText("cell");
  lowest->Alignment(forms::LabelAlignment::Center);
  // 105 is also made at design time but is higher than 101, so it is not the model.
  forms::Make(cells, 105, &parent, {0, 0, 100, 100})->Caption("other");

  // Load copies element 101: same parent, geometry, caption, colour, tip, alignment and a bold
  // font, but hidden and with a font object of its own.
  auto* loaded = cells.Load(201);
  EXPECT_EQ(&cells(201), loaded);
  EXPECT_EQ(loaded->parentWidget(), &parent);
  EXPECT_FALSE(loaded->isVisible());
  EXPECT_EQ(loaded->geometry(), lowest->geometry());
  EXPECT_EQ(loaded->Caption(), "----");
  EXPECT_EQ(loaded->ForeColor(), 0xC0u);
  EXPECT_EQ(loaded->ToolTipText(), "cell");
  EXPECT_EQ(loaded->Alignment(), forms::LabelAlignment::Center);
  EXPECT_TRUE(loaded->Font()->Bold());
  EXPECT_NE(loaded->Font(), lowest->Font());  // its own font object
  EXPECT_EQ(forms::Extender(*loaded).Index(), 201);

  // Load at a taken index raises 360 and at 70000, beyond int16_t, 340; Unload of a design-time
  // element raises 362 and of a missing index 340.
  EXPECT_EQ(ErrorOf([&] { cells.Load(105); }), 360);
  EXPECT_EQ(ErrorOf([&] { cells.Load(70000); }), 340);
  EXPECT_EQ(ErrorOf([&] { cells.Unload(105); }), 362);  // made at design time
  EXPECT_EQ(ErrorOf([&] { cells.Unload(301); }), 340);
  cells.Unload(201);
  EXPECT_FALSE(cells.Exists(201));
  // An unloaded index can be loaded again.
  EXPECT_EQ(cells.Load(201)->Caption(), "----");  // loads again

  forms::ControlArray<forms::Label> none("none");
  // An empty array has no element to copy, so Load raises 340.
  EXPECT_EQ(ErrorOf([&] { none.Load(1); }), 340);

  // A kept design outlives later changes of the lowest element.
  cells.KeepDesign();
  lowest->Caption("25%");
  forms::Extender(*lowest).Top(0);
  auto* fromDesign = cells.Load(301);
  EXPECT_EQ(fromDesign->Caption(), "----");
  // The copy takes the kept Top, 345, not the later 0.
  EXPECT_EQ(forms::Extender(*fromDesign).Top(), 345);
  EXPECT_EQ(fromDesign->parentWidget(), &parent);
}

// ---------------------------------------------------------------- menus

TEST(PopupMenu, ChoosingAnItemRaisesClickAndKeepsTheControlsCheckMark) {
  QWidget owner;
  forms::MenuItem menu(&owner, "menuTop", "Top");
  forms::MenuItem* sub = menu.AddItem("menuSub", "&Sub");
  forms::MenuItem* a = sub->AddItem("menuA", "&Alpha");
  sub->AddSeparator();
  forms::MenuItem* b = sub->AddItem("menuB", "&Beta");
  QSignalSpy aClicks(a, &forms::MenuItem::Click);

  // Triggering the action raises Click but does not check the item.
  a->Action()->trigger();
  EXPECT_EQ(aClicks.count(), 1);
  EXPECT_FALSE(a->Checked());
  EXPECT_FALSE(a->Action()->isChecked());
  b->Checked(true);
  // Triggering a checked item leaves it checked, where a checkable QAction alone would toggle off.
  b->Action()->trigger();
  EXPECT_TRUE(b->Checked());
  EXPECT_TRUE(b->Action()->isChecked());

  ASSERT_NE(sub->Menu(), nullptr);
  // AddSeparator adds an action to the menu but no item.
  EXPECT_EQ(sub->Menu()->actions().size(), 3);  // two items and the separator
  EXPECT_EQ(b->Caption(), "&Beta");
  // Only a checked item carries a mark: the others show no empty box.
  EXPECT_FALSE(a->Action()->isCheckable());
  // A "-" item is a separator line, with no text a style could draw beside it.
  forms::MenuItem* line = sub->AddItem("menuLine", "-");
  sub->AddItem("menuGamma", "&Gamma");
  EXPECT_TRUE(line->Action()->isSeparator());
  EXPECT_TRUE(line->Action()->text().isEmpty());
  EXPECT_EQ(line->Caption(), "-");

  owner.show();
  sub->Menu()->popup(owner.mapToGlobal(QPoint(5, 5)));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(sub->Menu()));
  forms::testing::SaveScreenshot(*sub->Menu(), "forms_menu_marks_and_separators");
  sub->Menu()->close();
  b->Checked(false);
  // Clearing the check also drops the checkable state.
  EXPECT_FALSE(b->Action()->isCheckable());

  owner.show();
  // PopupMenu opens the item's menu at the point as the active popup.
  forms::PopupMenu(menu, owner.mapToGlobal(QPoint(5, 5)));
  EXPECT_TRUE(menu.Menu()->isVisible());
  EXPECT_EQ(QApplication::activePopupWidget(), menu.Menu());
  menu.Menu()->close();
  forms::MenuItem empty(&owner, "menuEmpty", "Empty");
  // An item with no children has nothing to show, so no popup becomes active.
  forms::PopupMenu(empty, QPoint());  // no items: nothing opens
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

// ---------------------------------------------------------------- shapes, panels, pictures

TEST(Shape, ShapeNumbersZeroToFiveAndTheirPictures) {
  QWidget board;
  board.resize(6 * 50, 40);
  board.setAutoFillBackground(true);
  // Six shapes, 0 to 5, in 50-pixel cells; even numbers are filled solid.
  for (int16_t n = 0; n <= 5; ++n) {
    auto* s = new forms::Shape(&board);
    s->setGeometry(n * 50 + 2, 2, 46, 30);
    s->ShapeNumber(n);
    s->BorderWidth(3);
    s->FillSolid(n % 2 == 0);
    s->FillColor(0x00008000u);
    EXPECT_EQ(s->ShapeNumber(), n);
  }
  forms::Shape s;
  s.ShapeNumber(2);
  // Out-of-range numbers raise and leave 2.
  for (int16_t bad : {-1, 6, 100}) EXPECT_EQ(ErrorOf([&] { s.ShapeNumber(bad); }), rt::err::InvalidPropertyValue);
  EXPECT_EQ(s.ShapeNumber(), 2);
  // A border width of 0 raises.
  EXPECT_EQ(ErrorOf([&] { s.BorderWidth(0); }), rt::err::InvalidPropertyValue);
  // A shape takes no mouse input.
  EXPECT_TRUE(s.testAttribute(Qt::WA_TransparentForMouseEvents));

  board.show();
  QImage img = board.grab().toImage();
  // The filled rectangle is green in its middle; the transparent square is not.
  EXPECT_EQ(img.pixelColor(25, 17), QColor(0, 128, 0));
  EXPECT_NE(img.pixelColor(75, 17), QColor(0, 128, 0));
  forms::testing::SaveScreenshot(board, "forms_shapes");
}

TEST(Line, EndPointsInTheContainersScaleDrawnInItsColourAndWidth) {
  // A plain widget positions in twips: 15 to a pixel.
  QWidget board;
  board.resize(120, 60);
  board.setAutoFillBackground(true);
  board.setPalette(QPalette(Qt::white));
  auto* diagonal = new forms::Line(&board);
  // At 15 twips a pixel, (150, 150) to (1500, 750) is (10, 10) to (100, 50).
  diagonal->SetPoints(150, 150, 1500, 750);
  diagonal->BorderColor(0x000000FFu);
  EXPECT_EQ(diagonal->PixelStart(), QPointF(10, 10));
  EXPECT_EQ(diagonal->PixelEnd(), QPointF(100, 50));
  auto* across = new forms::Line(&board);
  // 825 twips is y 55; X2(900) then moves the right end to x 60 while the start stays at (0, 55).
  across->SetPoints(0, 825, 1800, 825);
  across->BorderWidth(3);
  across->BorderColor(0x00FF0000u);
  across->X2(900);  // one end moved keeps the other
  EXPECT_EQ(across->PixelStart(), QPointF(0, 55));
  EXPECT_EQ(across->PixelEnd(), QPointF(60, 55));
  // A width of 0 raises and keeps 3.
  EXPECT_EQ(ErrorOf([&] { across->BorderWidth(0); }), rt::err::InvalidPropertyValue);
  EXPECT_EQ(across->BorderWidth(), 3);
  EXPECT_TRUE(across->testAttribute(Qt::WA_TransparentForMouseEvents));

  board.show();
  QImage img = board.grab().toImage();
  // The diagonal is red at both ends and at its midpoint (55, 30); the 3-pixel blue line covers y
  // 54 to 56 at x 30, and x 70, past its moved end, stays white.
  EXPECT_EQ(img.pixelColor(10, 10), QColor(255, 0, 0));
  EXPECT_EQ(img.pixelColor(100, 50), QColor(255, 0, 0));
  EXPECT_EQ(img.pixelColor(55, 30), QColor(255, 0, 0));
  EXPECT_EQ(img.pixelColor(30, 54), QColor(0, 0, 255));
  EXPECT_EQ(img.pixelColor(30, 56), QColor(0, 0, 255));
  EXPECT_EQ(img.pixelColor(70, 55), QColor(255, 255, 255));
  forms::testing::SaveScreenshot(board, "forms_lines");
}

TEST(Panel3D, DrawsItsColourAndPassesMouseDownOn) {
  forms::Panel3D panel;
  panel.resize(120, 40);
  panel.BackColor(0x00A8B090u);
  panel.Caption("# of &Decks");
  panel.CaptionAlignment(Qt::AlignHCenter | Qt::AlignTop);
  QSignalSpy downs(&panel, &forms::Panel3D::MouseDown);
  panel.show();
  // The right button is 2; (10, 20) pixels arrive as 150, 300 twips.
  QTest::mouseClick(&panel, Qt::RightButton, Qt::NoModifier, QPoint(10, 20));
  ASSERT_EQ(downs.count(), 1);
  EXPECT_EQ(downs[0][0].value<int16_t>(), 2);
  EXPECT_EQ(downs[0][2].toFloat(), 150.0f);  // twips
  EXPECT_EQ(downs[0][3].toFloat(), 300.0f);
  QImage img = panel.grab().toImage();
  // 0x00A8B090 draws as red 0x90, green 0xB0, blue 0xA8.
  EXPECT_EQ(img.pixelColor(60, 35), QColor(0x90, 0xB0, 0xA8));
  EXPECT_EQ(img.pixelColor(0, 0), QColor(255, 255, 255));  // the raised bevel's light edge
  forms::testing::SaveScreenshot(panel, "forms_panel3d");
}

TEST(Panel3D, MouseMoveOverThePanelItselfOnly) {
  forms::Panel3D panel;
  panel.resize(120, 40);
  auto* button = new forms::CommandButton(&panel);
  button->setGeometry(60, 0, 60, 40);
  auto* line = new forms::Line(&panel);  // drawn on the panel: a move over it is the panel's
  line->SetPoints(0, 300, 900, 300);
  QSignalSpy moves(&panel, &forms::Panel3D::MouseMove);
  panel.show();
  QTest::mouseMove(&panel, QPoint(10, 20));
  // The move over the child button is the button's, not the panel's; (10, 20) lies on the line at
  // 300 twips, and the line takes no mouse input, so that move is the panel's.
  QTest::mouseMove(button, QPoint(10, 20));
  QTest::mouseMove(&panel, QPoint(30, 20));
  ASSERT_EQ(moves.count(), 2);
  EXPECT_EQ(moves[0][0].value<int16_t>(), 0);
  EXPECT_EQ(moves[0][2].toFloat(), 150.0f);  // twips
  EXPECT_EQ(moves[0][3].toFloat(), 300.0f);
  // The second panel move, at x 30, is 450 twips.
  EXPECT_EQ(moves[1][2].toFloat(), 450.0f);
  QMouseEvent held(QEvent::MouseMove, QPointF(5, 6), QPointF(5, 6), Qt::NoButton, Qt::RightButton, Qt::ShiftModifier);
  QApplication::sendEvent(&panel, &held);
  ASSERT_EQ(moves.count(), 3);
  // A move with the right button held and Shift reads as button 2, shift 1.
  EXPECT_EQ(moves[2][0].value<int16_t>(), 2);
  EXPECT_EQ(moves[2][1].value<int16_t>(), 1);
}

TEST(Panel3D, FloodsFromTheLeftAndClicks) {
  forms::Panel3D panel;
  // 102 pixels less a 1-pixel bevel each side leaves 100 pixels from x 1 to 100, so 50 percent
  // fills x 1 to 50 and x 51 keeps the back colour.
  panel.resize(102, 20);
  panel.BackColor(0x00FFFFFFu);
  panel.BevelWidth(1);
  panel.FloodColor(0x000000FFu);
  EXPECT_EQ(panel.FloodType(), forms::Panel3D::kFloodNone);
  EXPECT_TRUE(panel.FloodShowPct());
  panel.FloodPercent(50);
  QImage none = panel.grab().toImage();
  EXPECT_EQ(none.pixelColor(10, 10), QColor(255, 255, 255));  // no bar without a flood type
  panel.FloodShowPct(false);
  panel.FloodType(forms::Panel3D::kFloodLeftToRight);
  QImage half = panel.grab().toImage();
  EXPECT_EQ(half.pixelColor(1, 10), QColor(255, 0, 0));
  EXPECT_EQ(half.pixelColor(50, 10), QColor(255, 0, 0));
  EXPECT_EQ(half.pixelColor(51, 10), QColor(255, 255, 255));
  // -1 and 101 raise 380 and keep 50.
  for (int16_t bad : {-1, 101}) {
    EXPECT_EQ(rt::testing::ErrorOf([&] { panel.FloodPercent(bad); }), 380);
    EXPECT_EQ(panel.FloodPercent(), 50);
  }
  QSignalSpy clicks(&panel, &forms::Panel3D::Click);
  panel.show();
  QTest::mouseClick(&panel, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
  QTest::mouseClick(&panel, Qt::RightButton, Qt::NoModifier, QPoint(10, 10));
  // Only the left button raises Click.
  EXPECT_EQ(clicks.count(), 1);
}

TEST(Panel3D, CaptionPositionsByNumberAndDoubleClicks) {
  forms::Panel3D panel;
  panel.resize(120, 40);
  EXPECT_EQ(panel.CaptionPosition(), 7);
  const std::pair<int32_t, Qt::Alignment> cases[] = {{0, Qt::AlignTop | Qt::AlignLeft},
                                                     {3, Qt::AlignTop | Qt::AlignRight},
                                                     {6, Qt::AlignTop | Qt::AlignHCenter},
                                                     // kept as given; the caption stays
                                                     {42, Qt::AlignTop | Qt::AlignHCenter}};
  for (auto [number, alignment] : cases) {
    panel.CaptionPosition(number);
    EXPECT_EQ(panel.CaptionPosition(), number);
    // The default position is 7; 0 is top left, 3 top right, 6 top centre, and 42 is stored as
    // given while the alignment keeps the previous one.
    EXPECT_EQ(panel.CaptionAlignment(), alignment) << number;
  }
  QSignalSpy downs(&panel, &forms::Panel3D::MouseDown);
  QSignalSpy doubles(&panel, &forms::Panel3D::DblClick);
  panel.show();
  QTest::mousePress(&panel, Qt::LeftButton);
  QTest::mouseRelease(&panel, Qt::LeftButton);
  QTest::mouseDClick(&panel, Qt::LeftButton);
  // The double click adds a DblClick but no second MouseDown.
  EXPECT_EQ(downs.count(), 1);
  EXPECT_EQ(doubles.count(), 1);
}

TEST(RibbonButton, AUsersClickTogglesItAndCodeRaisesNothing) {
  forms::RibbonButton b;
  b.resize(34, 34);
  QPixmap pm(30, 30);
  pm.fill(Qt::red);
  b.Picture(pm);
  QSignalSpy clicks(&b, &forms::RibbonButton::Click);
  // Setting Value from code raises no Click.
  b.Value(true);
  EXPECT_EQ(clicks.count(), 0);
  b.show();
  QTest::mouseClick(&b, Qt::LeftButton);
  EXPECT_FALSE(b.Value());
  // A user click toggles Value, here from true to false, raises Click and shows the focus outline.
  EXPECT_TRUE(b.FocusOutline());
  QTest::mouseClick(&b, Qt::LeftButton);
  EXPECT_TRUE(b.Value());
  EXPECT_EQ(clicks.count(), 2);
  // A right click neither toggles nor raises Click.
  QTest::mouseClick(&b, Qt::RightButton);
  EXPECT_EQ(clicks.count(), 2);
  forms::testing::SaveScreenshot(b, "forms_ribbon_pressed");
  b.hide();
  QTest::mouseClick(&b, Qt::LeftButton);  // a hidden button cannot be clicked
  EXPECT_EQ(clicks.count(), 2);
}

TEST(SpinButton, UpperHalfSpinsUpLowerHalfDown) {
  forms::SpinButton spin;
  spin.resize(33, 23);
  QSignalSpy ups(&spin, &forms::SpinButton::SpinUp);
  QSignalSpy downs(&spin, &forms::SpinButton::SpinDown);
  spin.show();
  // With a height of 23, y 3 is in the upper half and y 19 and 20 in the lower; the right click at
  // y 3 raises nothing.
  QTest::mouseClick(&spin, Qt::LeftButton, Qt::NoModifier, QPoint(16, 3));
  QTest::mouseClick(&spin, Qt::LeftButton, Qt::NoModifier, QPoint(16, 20));
  QTest::mouseClick(&spin, Qt::LeftButton, Qt::NoModifier, QPoint(16, 19));
  QTest::mouseClick(&spin, Qt::RightButton, Qt::NoModifier, QPoint(16, 3));
  EXPECT_EQ(ups.count(), 1);
  EXPECT_EQ(downs.count(), 2);
  forms::testing::SaveScreenshot(spin, "forms_spin_button");
}

TEST(Label, MnemonicsTransparencyAndClick) {
  QWidget back;
  back.resize(80, 30);
  back.setAutoFillBackground(true);
  QPalette p = back.palette();
  p.setColor(QPalette::Window, Qt::blue);
  back.setPalette(p);
  auto* label = new forms::Label(&back);
  label->setGeometry(0, 0, 80, 30);
  label->Caption("&GO");
  // With Opaque false the label paints no back, so the bottom-right pixel is the parent's blue.
  label->Opaque(false);
  label->ForeColor(0x000000FFu);
  label->Font(forms::StdFont::Create("Arial", 14, true));
  QSignalSpy clicks(label, &forms::Label::Click);
  back.show();
  QImage img = back.grab().toImage();
  EXPECT_EQ(img.pixelColor(79, 29), QColor(Qt::blue));  // the back shows through
  QTest::mouseClick(label, Qt::LeftButton);
  EXPECT_EQ(clicks.count(), 1);
  forms::testing::SaveScreenshot(back, "forms_label_transparent");
}

// A class library moves and shows a label through the run time's label interface, in
// the container's units (twips on a plain window).
TEST(Label, MovedAndShownThroughTheLabelInterface) {
  QWidget back;
  back.resize(200, 100);
  auto* label = new forms::Label(&back);
  label->setGeometry(0, 0, 20, 10);
  // The label is also an rt::LabelSurface; positions set through it are in twips.
  rt::LabelSurface& surface = *label;
  surface.Top(300);
  surface.Left(1500);
  // Top 300 and Left 1500 twips are 20 and 100 pixels; the size stays 20 by 10.
  EXPECT_EQ(label->pos(), QPoint(100, 20));
  EXPECT_FLOAT_EQ(surface.Top(), 300);
  EXPECT_FLOAT_EQ(surface.Left(), 1500);
  EXPECT_EQ(label->size(), QSize(20, 10));
  surface.Visible(false);
  surface.Enabled(false);
  EXPECT_FALSE(surface.Visible());
  EXPECT_FALSE(surface.Enabled());
  EXPECT_FALSE(label->isEnabled());
  surface.Visible(true);
  surface.Enabled(true);
  EXPECT_TRUE(surface.Visible());  // the setting, though the window is not shown
  EXPECT_TRUE(label->isEnabled());
}

TEST(Frame3DAndImage, Draw) {
  forms::Frame3D frame;
  frame.resize(120, 60);
  frame.Caption("Spread To");
  auto* img = new forms::Image(&frame);
  img->setGeometry(10, 20, 30, 30);
  QPixmap pm(30, 30);
  pm.fill(Qt::green);
  img->Picture(pm);
  QSignalSpy clicks(img, &forms::Image::Click);
  frame.show();
  // The click on the image raises the image's own Click.
  QTest::mouseClick(img, Qt::LeftButton);
  EXPECT_EQ(clicks.count(), 1);
  // (25, 35) is the centre of the 30 by 30 image placed at (10, 20).
  EXPECT_EQ(frame.grab().toImage().pixelColor(25, 35), QColor(Qt::green));
  forms::testing::SaveScreenshot(frame, "forms_frame3d");
}

// ---------------------------------------------------------------- made whole, then shown

// A stand-in made in storage that holds stale bytes, as a fresh allocation may: nothing that
// runs while it is made may read a member not made yet (a tool bar laid itself out when its
// font was first shown, and walked a vector of stale pointers).
template <class T>
struct InStaleStorage final : T {
  using T::T;
  // Fills the new block before any constructor runs, so a member read before it is set yields the
  // pattern rather than zero.
  static void* operator new(std::size_t n) {
    void* p = ::operator new(n);
    // An address no process can reach, another in each word.
    auto* words = static_cast<std::uintptr_t*>(p);
    // n / sizeof rounds down, so bytes past the last whole word keep whatever the allocator left.
    for (std::size_t i = 0; i < n / sizeof(std::uintptr_t); ++i) words[i] = 0xDEAD000000000000u + 64 * i;
    return p;
  }
  // The pair of the operator new above, so that a delete frees what it made.
  static void operator delete(void* p) noexcept { ::operator delete(p); }
};

template <class T>
forms::Look* MadeInStaleStorage(QWidget* parent) {
  // Returned as Look so every case fits one function pointer type.
  return new InStaleStorage<T>(parent);
}

TEST(Look, EveryStandInIsMadeWholeBeforeItsFontIsShown) {
  struct Case {
    const char* name;
    forms::Look* (*make)(QWidget*);
  };
  const Case cases[] = {
      {"ToolBar", MadeInStaleStorage<forms::ToolBar>},
      {"Label", MadeInStaleStorage<forms::Label>},
      {"IdentificationBox", MadeInStaleStorage<forms::IdentificationBox>},
      {"IdentificationControl", MadeInStaleStorage<forms::IdentificationControl>},
      {"Frame3D", MadeInStaleStorage<forms::Frame3D>},
      {"Panel3D", MadeInStaleStorage<forms::Panel3D>},
      {"CommandButton", MadeInStaleStorage<forms::CommandButton>},
      {"Command3D", MadeInStaleStorage<forms::Command3D>},
      {"CheckBox", MadeInStaleStorage<forms::CheckBox>},
      {"OptionButton", MadeInStaleStorage<forms::OptionButton>},
      {"TextBox", MadeInStaleStorage<forms::TextBox>},
      {"MaskedEdit", MadeInStaleStorage<forms::MaskedEdit>},
      {"ComboBox", MadeInStaleStorage<forms::ComboBox>},
      {"WindowlessComboBox", MadeInStaleStorage<forms::WindowlessComboBox>},
      {"TreeView", MadeInStaleStorage<forms::TreeView>},
  };
  QWidget host;
  host.resize(400, 300);
  for (const Case& c : cases) {
    // On a container (a tool bar docks in it) and alone.
    for (QWidget* parent : {&host, static_cast<QWidget*>(nullptr)}) {
      // With host as parent the host deletes the control at the end of the test; alone it is
      // deleted below.
      forms::Look* look = c.make(parent);
      // Every listed class is a QWidget as well as a Look.
      auto* widget = dynamic_cast<QWidget*>(look);
      ASSERT_NE(widget, nullptr) << c.name;
      // The font is shown all the same, once the stand-in is whole.
      EXPECT_EQ(widget->font(), look->Font()->ToQFont()) << c.name;
      if (!parent) delete widget;
    }
  }
  // The tool bar, whole, lays out what it is given.
  auto* bar = new forms::ToolBar(&host);
  // A button added to the finished bar is laid out at the bar's button size, and the bar spans the
  // host's width.
  bar->AddButton("one", "One");
  EXPECT_EQ(bar->width(), host.width());
  EXPECT_EQ(bar->Buttons("one").size(), bar->ButtonSize());
}

}  // namespace
