#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSignalSpy>
#include <QTest>
#include <filesystem>
#include <memory>
#include <random>
#include <set>

#include "forms/hostwindow.h"
#include "forms/line.h"
#include "forms/picture.h"
#include "forms/usercontrol.h"
#include "rt/error.h"
#include "screenshot.h"
#include "testsupport.h"

namespace {

using rt::testing::ErrorOf;


// A control that records what its host and the user do to it.
class Probe : public forms::UserControl {
 public:
  explicit Probe(QWidget* parent = nullptr) : UserControl(parent) { resize(40, 20); }

  void InitProperties() override { log.push_back("Init"); }
  void ReadProperties(const forms::PropertyBag& bag) override {
    log.push_back("Read");
    value = bag.ReadProperty("Value", int16_t{3}).ToInteger();
    text = bag.ReadProperty("Text", "none").ToText();
  }
  void WriteProperties(forms::PropertyBag& bag) override {
    bag.WriteProperty("Value", value, int16_t{3});
    bag.WriteProperty("Text", text, "none");
  }
  void Terminate() override {
    if (terminated) ++*terminated;
  }

  std::vector<std::string> log;
  std::vector<std::string> ambient;
  std::vector<int16_t> keys;
  std::vector<std::array<float, 4>> mouse;
  int resizes = 0;
  int16_t value = 3;
  std::string text = "none";
  std::shared_ptr<int> terminated;

 protected:
  void AmbientChanged(const std::string& name) override { ambient.push_back(name); }
  void Resize() override { ++resizes; }
  void KeyPress(int16_t& k) override { keys.push_back(k); }
  void MouseDown(int16_t b, int16_t s, float x, float y) override { mouse.push_back({float(b), float(s), x, y}); }
};

TEST(UserControl, AmbientPropertiesComeFromTheNearestContainer) {
  forms::HostWindow host;
  host.ForeColor(0x000000FFu);
  host.BackColor(0x00112233u);
  host.Font()->Name("Arial");
  host.UserMode(false);
  auto* outer = host.Place<Probe>("Outer", 0, 0);
  auto* inner = new Probe(outer);  // a control inside a control

  forms::AmbientProperties a = outer->Ambient();
  EXPECT_EQ(a.ForeColor, 0x000000FFu);
  EXPECT_EQ(a.BackColor, 0x00112233u);
  EXPECT_EQ(a.Font->Name(), "Arial");
  EXPECT_FALSE(a.UserMode);
  // The ambient font is a copy: changing it changes no host.
  a.Font->Name("Courier");
  EXPECT_EQ(host.Font()->Name(), "Arial");

  // The inner control sees the outer control's own colours, and the host's mode and font.
  outer->BackColor(0x00445566u);
  forms::AmbientProperties b = inner->Ambient();
  EXPECT_EQ(b.BackColor, 0x00445566u);
  EXPECT_EQ(b.ForeColor, 0x80000012u);
  EXPECT_FALSE(b.UserMode);
  EXPECT_EQ(inner->ambient, (std::vector<std::string>{"BackColor"}));

  // A change on the host reaches the controls placed on it, not those inside them.
  host.BackColor(0x00000000u);
  host.UserMode(true);
  EXPECT_EQ(outer->ambient, (std::vector<std::string>{"BackColor", "UserMode"}));
  EXPECT_EQ(inner->ambient, (std::vector<std::string>{"BackColor"}));

  // Without a container: the run time's defaults.
  Probe alone;
  EXPECT_EQ(alone.Ambient().BackColor, 0x8000000Fu);
  EXPECT_EQ(alone.Ambient().Font->Name(), "MS Sans Serif");
  EXPECT_TRUE(alone.Ambient().UserMode);
}

TEST(UserControl, ExtenderAndScalesUseTheContainersUnits) {
  forms::HostWindow host;
  host.resize(400, 300);
  auto* c = host.Place<Probe>("Box", 150, 300);
  forms::Extender e = c->Extender();
  EXPECT_EQ(c->pos(), QPoint(10, 20));
  EXPECT_EQ(e.Left(), 150);
  EXPECT_EQ(e.Width(), 600);  // 40 pixels on a twip host
  e.Move(30, 45, 1500, 360);
  EXPECT_EQ(c->geometry(), QRect(2, 3, 100, 24));
  // Units are drawn at the nearest pixel and read back as they were set.
  e.Width(1000);
  EXPECT_EQ(c->width(), 67);
  EXPECT_EQ(e.Width(), 1000);
  EXPECT_EQ(ErrorOf([&] { e.Height(-1); }), rt::err::InvalidPropertyValue);

  // The control's own size is in twips whatever its inner scale; the inner size is not.
  c->ScaleMode(forms::ScaleUnits::Pixels);
  EXPECT_EQ(c->Width(), 1005);
  EXPECT_EQ(c->ScaleWidth(), 67);
  auto* child = new QWidget(c);
  forms::Extender(*child).Move(5, 6, 7, 8);  // pixels inside a pixel-scale control
  EXPECT_EQ(child->geometry(), QRect(5, 6, 7, 8));
  c->ScaleMode(forms::ScaleUnits::Twips);
  EXPECT_EQ(c->ScaleWidth(), 1005);
  EXPECT_EQ(ErrorOf([&] { c->ScaleMode(static_cast<forms::ScaleUnits>(7)); }), rt::err::InvalidPropertyValue);
  EXPECT_EQ(forms::Extender(*child).Left(), 75);

  EXPECT_EQ(e.Name(), "Box");
  EXPECT_EQ(ErrorOf([&] { e.Index(); }), 343);
  e.Visible(false);
  EXPECT_FALSE(e.Visible());
  EXPECT_TRUE(c->isHidden());
  e.Enabled(false);
  EXPECT_FALSE(e.Enabled());
  e.ToolTipText("tip");
  EXPECT_EQ(c->toolTip(), "tip");
}

TEST(UserControl, ResizeRunsWhenTheSizeIsSetEvenBeforeItIsShown) {
  Probe c;
  ASSERT_FALSE(c.isVisible());
  int before = c.resizes;
  c.Height(600);
  EXPECT_EQ(c.resizes, before + 1);
  EXPECT_EQ(c.height(), 40);
  c.Height(600);  // same size: no resize
  EXPECT_EQ(c.resizes, before + 1);
  c.Extender().Width(1500);
  EXPECT_EQ(c.resizes, before + 2);
}

TEST(HostWindow, APlacedControlIsResizedWhenSitedNotAgainWhenShown) {
  forms::HostWindow host;
  auto* c = host.Place<Probe>("Sited", 0, 0);
  EXPECT_EQ(c->resizes, 1);
  // What the host arranges before it shows the window stays arranged.
  c->resizes = 0;
  host.show();
  EXPECT_EQ(c->resizes, 0);
  c->Height(600);
  EXPECT_EQ(c->resizes, 1);
}

TEST(UserControl, KeysPressedOnTheControlItselfReachKeyPress) {
  Probe c;
  auto* child = new QPushButton("x", &c);
  c.show();
  QTest::keyClick(&c, Qt::Key_Return);
  QTest::keyClick(&c, Qt::Key_Escape);
  QTest::keyClick(&c, Qt::Key_A);
  QTest::keyClick(&c, Qt::Key_Shift);  // types nothing
  EXPECT_EQ(c.keys, (std::vector<int16_t>{13, 27, 'a'}));
  // A key that a focused child leaves unused is not a key pressed on the control.
  QApplication::setActiveWindow(&c);
  child->setFocus();
  ASSERT_EQ(QApplication::focusWidget(), child);
  QTest::keyClick(child, Qt::Key_B);
  EXPECT_EQ(c.keys.size(), 3u);
}

// A control that records the keys it sees first and takes the codes it is told to, with
// a text box and an access-keyed button inside it.
class KeyProbe : public forms::UserControl {
 public:
  KeyProbe() {
    resize(200, 60);
    setFocusPolicy(Qt::StrongFocus);
    edit = new QLineEdit(this);
    edit->setGeometry(0, 0, 100, 20);
    button = new QPushButton("&Go", this);
    button->setGeometry(100, 0, 100, 20);
  }
  std::vector<std::pair<int16_t, int16_t>> downs;
  std::set<int16_t> take;
  int ownFocus = 0;
  int hides = 0;
  QLineEdit* edit;
  QPushButton* button;

 protected:
  void KeyDown(int16_t& code, int16_t shift) override {
    downs.emplace_back(code, shift);
    if (take.count(code)) code = 0;
  }
  void GotFocusItself() override { ++ownFocus; }
  void HideNotice() override { ++hides; }
};

TEST(UserControl, KeyPreviewSeesKeysOnItsChildrenFirstAndTakesWhatItActsOn) {
  KeyProbe c;
  c.show();
  c.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&c));
  c.edit->setFocus();
  QTest::keyClick(c.edit, Qt::Key_A);
  EXPECT_TRUE(c.downs.empty());  // a key on a child, without preview
  EXPECT_EQ(c.edit->text(), "a");

  c.KeyPreview(true);
  c.take = {'B', 'G'};
  QTest::keyClick(c.edit, Qt::Key_B);  // taken: the text box never sees it
  QTest::keyClick(c.edit, Qt::Key_C);  // left: typed once, previewed once
  EXPECT_EQ(c.edit->text(), "ac");
  auto* shortcut = new QShortcut(QKeySequence("Ctrl+G"), c.button);
  shortcut->setContext(Qt::ApplicationShortcut);
  QSignalSpy shortcuts(shortcut, &QShortcut::activated);
  QTest::keyClick(c.edit, Qt::Key_G, Qt::ControlModifier);  // taken before the shortcuts
  EXPECT_EQ(shortcuts.count(), 0);
  c.take.clear();
  QTest::keyClick(c.edit, Qt::Key_G, Qt::ControlModifier);  // left: the shortcut has it
  EXPECT_EQ(shortcuts.count(), 1);
  // The Ctrl key itself goes down first, as a key of its own.
  const std::vector<std::pair<int16_t, int16_t>> downs = {{'B', 0}, {'C', 0}, {17, 2}, {'G', 2}, {17, 2}, {'G', 2}};
  EXPECT_EQ(c.downs, downs);

  // The key codes: letters in upper case whatever the shift state, the function and
  // keypad keys with their own codes; the shift mask Shift 1, Ctrl 2, Alt 4.
  c.downs.clear();
  c.setFocus();
  QTest::keyClick(&c, Qt::Key_F1);
  QTest::keyClick(&c, Qt::Key_8, Qt::KeypadModifier);
  QTest::keyClick(&c, Qt::Key_Slash, Qt::KeypadModifier | Qt::ControlModifier);
  QTest::keyClick(&c, Qt::Key_8);
  QTest::keyClick(&c, Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
  QTest::keyClick(&c, Qt::Key_Return);
  const std::vector<std::pair<int16_t, int16_t>> codes = {{112, 0}, {104, 0}, {17, 2},  {111, 2}, {56, 0},
                                                          {16, 1},  {17, 3},  {37, 3}, {13, 0}};
  EXPECT_EQ(c.downs, codes);

  // Off again, keys on the children pass it by; keys on the control itself still reach it.
  c.KeyPreview(false);
  c.downs.clear();
  c.edit->setFocus();
  QTest::keyClick(c.edit, Qt::Key_B);
  EXPECT_TRUE(c.downs.empty());
  c.setFocus();
  QTest::keyClick(&c, Qt::Key_B);
  EXPECT_EQ(c.downs, (std::vector<std::pair<int16_t, int16_t>>{{'B', 0}}));
}

TEST(UserControl, FocusOnItselfAndHideNotices) {
  QWidget host;
  host.resize(300, 100);
  auto* c = new KeyProbe;
  c->setParent(&host);
  host.show();
  QApplication::setActiveWindow(&host);
  c->edit->setFocus();
  EXPECT_EQ(c->ownFocus, 0);  // a control inside it
  c->setFocus(Qt::OtherFocusReason);
  EXPECT_EQ(c->ownFocus, 1);
  QFocusEvent back(QEvent::FocusIn, Qt::ActiveWindowFocusReason);  // its window active again
  QApplication::sendEvent(c, &back);
  QFocusEvent menu(QEvent::FocusIn, Qt::PopupFocusReason);  // a menu closed
  QApplication::sendEvent(c, &menu);
  EXPECT_EQ(c->ownFocus, 1);

  host.hide();
  EXPECT_EQ(c->hides, 1);
  host.show();
  c->hide();
  EXPECT_EQ(c->hides, 2);
}

TEST(UserControl, MouseDownGivesThePlatformsButtonAndShiftNumbers) {
  Probe c;
  c.ScaleMode(forms::ScaleUnits::Pixels);
  c.show();
  QTest::mouseClick(&c, Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier, QPoint(4, 5));
  QTest::mouseClick(&c, Qt::LeftButton, Qt::NoModifier, QPoint(1, 2));
  c.ScaleMode(forms::ScaleUnits::Twips);
  QTest::mouseClick(&c, Qt::MiddleButton, Qt::AltModifier, QPoint(2, 3));
  ASSERT_EQ(c.mouse.size(), 3u);
  EXPECT_EQ(c.mouse[0], (std::array<float, 4>{2, 3, 4, 5}));
  EXPECT_EQ(c.mouse[1], (std::array<float, 4>{1, 0, 1, 2}));
  EXPECT_EQ(c.mouse[2], (std::array<float, 4>{4, 4, 30, 45}));
}

TEST(HostWindow, SavedStateRoundTripsThroughAFile) {
  rt::testing::TempStartFolder folder;
  const auto& dir = folder.Path();
  auto terminated = std::make_shared<int>(0);
  {
    forms::HostWindow host;
    auto* a = host.Place<Probe>("First", 0, 0);
    auto* b = host.Place<Probe>("Second", 0, 300);
    auto* nested = new Probe(a);  // belongs to its control, not to the host
    nested->value = 99;
    b->setProperty("forms_index", 4);  // an element of a control array
    a->terminated = b->terminated = nested->terminated = terminated;
    host.InitControls();
    EXPECT_EQ(a->log, (std::vector<std::string>{"Init"}));
    EXPECT_TRUE(nested->log.empty());
    a->value = 11;
    b->text = "line one\nline two";
    host.SaveControls(dir / "host.frm");
  }
  EXPECT_EQ(*terminated, 2);  // the host terminates the controls it placed

  std::string saved = forms::detail::ReadFileBytes(dir / "host.frm");
  EXPECT_EQ(saved, "[First]\nValue=Integer:11\n[Second(4)]\nText=String:line one\\x0Aline two\n");

  forms::HostWindow again;
  auto* a = again.Place<Probe>("First", 0, 0);
  auto* b = again.Place<Probe>("Second", 0, 300);
  b->setProperty("forms_index", 4);
  auto* c = again.Place<Probe>("Third", 0, 600);  // nothing saved for it: an empty bag
  c->value = 50;
  again.LoadControls(dir / "host.frm");
  EXPECT_EQ(a->log, (std::vector<std::string>{"Read"}));
  EXPECT_EQ(a->value, 11);
  EXPECT_EQ(a->text, "none");
  EXPECT_EQ(b->value, 3);
  EXPECT_EQ(b->text, "line one\nline two");
  EXPECT_EQ(c->value, 3);

  EXPECT_EQ(ErrorOf([&] { again.LoadControls(dir / "missing.frm"); }), rt::err::FileNotFound);
  forms::detail::WriteFileBytes(dir / "bad.frm", "Value=Integer:1\n");  // an entry outside any section
  EXPECT_EQ(ErrorOf([&] { again.LoadControls(dir / "bad.frm"); }), rt::err::TypeMismatch);
  std::filesystem::remove_all(dir);
}

TEST(HostWindow, PlacedControlsAndScreenshot) {
  forms::HostWindow host;
  host.resize(200, 100);
  host.BackColor(0x00C0E0FFu);
  auto* a = host.Place<Probe>("A", 150, 150);
  a->BackColor(0x00FF0000u);
  auto* panel = new QWidget(&host);
  auto* b = host.Place<Probe>("B", 1500, 150, panel);  // on a container inside the host
  EXPECT_EQ(host.Controls(), (std::vector<forms::UserControl*>{a, b}));
  host.show();
  auto path = forms::testing::SaveScreenshot(host, "forms_host_window");
  EXPECT_TRUE(QFile::exists(path));
}

}  // namespace

TEST(UserControl, AUserScaleTakesFractionalUnitsPerPixelOnEachAxis) {
  forms::HostWindow host;
  auto* c = host.Place<Probe>("Box", 0, 0);
  c->resize(177, 263);
  c->ScaleWidth(16.116304f);
  c->ScaleHeight(15);
  EXPECT_EQ(c->ScaleMode(), forms::ScaleUnits::User);
  EXPECT_FLOAT_EQ(c->ScaleWidth(), 16.116304f);
  EXPECT_FLOAT_EQ(c->ScaleHeight(), 15);
  EXPECT_DOUBLE_EQ(forms::UnitsPerPixelOf(c, Qt::Horizontal), 16.116304f / 177.0);
  EXPECT_DOUBLE_EQ(forms::UnitsPerPixelOf(c, Qt::Vertical), 15.0 / 263);

  // Children are placed in the user units, to the nearest pixel, and read back in them.
  auto* child = new QWidget(c);
  forms::Extender e(*child);
  e.Move(1, 9, 5.827694f, 5.190114f);  // 1 unit is 10.98 pixels across, 17.53 down
  EXPECT_EQ(child->geometry(), QRect(11, 158, 64, 91));
  EXPECT_EQ(e.Left(), 1);
  EXPECT_EQ(e.Top(), 9);
  EXPECT_EQ(e.Width(), 5.827694f);

  // The units keep their size when the control grows; User alone keeps the units too.
  c->resize(354, 263);
  EXPECT_NEAR(c->ScaleWidth(), 2 * 16.116304, 1e-4);
  c->ScaleMode(forms::ScaleUnits::User);
  EXPECT_NEAR(c->ScaleWidth(), 2 * 16.116304, 1e-4);
  // A line in the user scale lands on the same pixels.
  auto* line = new forms::Line(c);
  line->SetPoints(1, 9, 2, 9);
  EXPECT_NEAR(line->PixelStart().x(), 177 / 16.116304, 1e-4);
  EXPECT_NEAR(line->PixelStart().y(), 9 * 263 / 15.0, 1e-4);

  EXPECT_EQ(ErrorOf([&] { c->ScaleWidth(0); }), rt::err::InvalidPropertyValue);
  EXPECT_EQ(ErrorOf([&] { c->ScaleHeight(-2); }), rt::err::InvalidPropertyValue);
  // Back to a standard scale: whole twips or pixels again.
  c->ScaleMode(forms::ScaleUnits::Pixels);
  EXPECT_EQ(e.Left(), 11);
  c->ScaleMode(forms::ScaleUnits::Twips);
  EXPECT_EQ(e.Top(), 158 * 15);
}

TEST(UserControl, AControlInAPictureBoxIsPlacedInTheBoxsScale) {
  forms::PictureBox box;
  box.resize(38, 34);
  auto* line = new forms::Line(&box);
  line->SetPoints(0, 33, 38, 33);  // the box starts in pixels
  EXPECT_EQ(line->PixelEnd(), QPointF(38, 33));
  box.ScaleMode(rt::ScaleUnits::Twips);
  line->Relayout();
  EXPECT_EQ(line->PixelEnd(), QPointF(38 / 15.0, 33 / 15.0));
}

TEST(Extender, FractionalPlacesReadBackExactlyWhileTheyHold) {
  forms::HostWindow host;
  auto* c = host.Place<Probe>("Box", 0, 0);
  c->ScaleMode(forms::ScaleUnits::Pixels);
  auto* child = new QWidget(c);
  forms::Extender e(*child);
  e.Move(77.67f, 0, 67.67f, 18);
  EXPECT_EQ(child->geometry(), QRect(78, 0, 68, 18));
  EXPECT_EQ(e.Left(), 77.67f);
  EXPECT_EQ(e.Width(), 67.67f);
  // Each side keeps its own value: changing the height leaves the fractional left alone.
  e.Height(20);
  EXPECT_EQ(e.Left(), 77.67f);
  EXPECT_EQ(e.Width(), 67.67f);
  // A side moved another way reads from its pixels; the others keep theirs.
  child->resize(50, 20);
  EXPECT_EQ(e.Width(), 50);
  EXPECT_EQ(e.Left(), 77.67f);
  // On a twip host too: 1501 twips is drawn 100 pixels wide and reads back 1501.
  c->Extender().Width(1501);
  EXPECT_EQ(c->width(), 100);
  EXPECT_EQ(c->Extender().Width(), 1501);
}

namespace {

// A control that keeps the height it was made with.
class Strip : public forms::UserControl {
 public:
  explicit Strip(QWidget* parent = nullptr) : UserControl(parent) {
    resize(60, 20);
    HoldHeight();
  }
  int resizes = 0;

 protected:
  void Resize() override { ++resizes; }
};

TEST(UserControl, AHeldHeightComesBackAfterEveryResize) {
  forms::HostWindow host;
  auto* c = host.Place<Strip>("Strip1", 0, 0);
  c->resizes = 0;
  c->Extender().Move(0, 0, 1500, 600);
  EXPECT_EQ(c->Extender().Height(), 300);
  EXPECT_EQ(c->Extender().Width(), 1500);
  EXPECT_EQ(c->resizes, 1);  // once, at the held height
  host.show();
  c->resize(80, 45);
  EXPECT_EQ(c->size(), QSize(80, 20));
}

TEST(UserControl, AHeldSizeComesBackAfterEveryResize) {
  class Fixed : public forms::UserControl {
   public:
    explicit Fixed(QWidget* parent = nullptr) : UserControl(parent) {
      resize(60, 20);
      HoldSize();
    }
  };
  forms::HostWindow host;
  auto* c = host.Place<Fixed>("Fixed1", 0, 0);
  c->Extender().Move(0, 0, 1500, 600);
  EXPECT_EQ(c->size(), QSize(60, 20));
  host.show();
  c->resize(80, 45);
  EXPECT_EQ(c->size(), QSize(60, 20));
}

TEST(UserControl, BackStyleAndBorderStyle) {
  forms::HostWindow host;
  host.BackColor(0x00FF0000u);  // blue
  host.resize(100, 60);
  auto* c = host.Place<Strip>("Strip1", 150, 150);
  c->BackColor(0x000000FFu);  // red
  EXPECT_EQ(c->BackStyle(), 1);
  EXPECT_EQ(c->BorderStyle(), 0);
  host.show();
  QImage img = host.grab().toImage();
  EXPECT_EQ(img.pixelColor(30, 20), QColor(255, 0, 0));
  EXPECT_EQ(img.pixelColor(10, 10), QColor(255, 0, 0));  // no border
  c->BackStyle(0);
  c->BorderStyle(1);
  img = host.grab().toImage();
  EXPECT_EQ(img.pixelColor(30, 20), QColor(0, 0, 255));  // the host shows through
  EXPECT_EQ(img.pixelColor(10, 10), QColor(0, 0, 0));    // the line just inside the edge
  EXPECT_EQ(ErrorOf([&] { c->BackStyle(2); }), rt::err::InvalidPropertyValue);
  EXPECT_EQ(ErrorOf([&] { c->BorderStyle(-1); }), rt::err::InvalidPropertyValue);
}

}  // namespace
