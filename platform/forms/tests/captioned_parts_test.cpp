// The parts a captioned value control is made of: labels that report double-clicks, the
// container's focus notices, the masked edit box, controls sited inside controls, and
// property tables that save in their own order.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <string>
#include <vector>

#include "forms/hostwindow.h"
#include "forms/label.h"
#include "forms/maskededit.h"
#include "forms/propertytable.h"
#include "forms/site.h"
#include "forms/textbox.h"
#include "rt/arith.h"
#include "rt/error.h"
#include "rt/unhandled.h"
#include "testsupport.h"

namespace {

using rt::testing::ErrorOf;

// A double-click as a window system delivers it: press, release, press, the double-click,
// release (QTest::mouseDClick on a widget sends the double-click alone).
void DoubleClick(QWidget* w) {
  QTest::mousePress(w, Qt::LeftButton);
  QTest::mouseRelease(w, Qt::LeftButton);
  QTest::mousePress(w, Qt::LeftButton);
  QTest::mouseDClick(w, Qt::LeftButton);
  QTest::mouseRelease(w, Qt::LeftButton);
}

TEST(Label, ADoubleClickArrivesAsAClickThenTheDoubleClick) {
  QWidget back;
  back.resize(60, 30);
  auto* label = new forms::Label(&back);
  label->setGeometry(0, 0, 60, 30);
  std::vector<std::string> heard;
  QObject::connect(label, &forms::Label::Click, [&] { heard.push_back("Click"); });
  QObject::connect(label, &forms::Label::DblClick, [&] { heard.push_back("DblClick"); });
  back.show();
  DoubleClick(label);
  EXPECT_EQ(heard, (std::vector<std::string>{"Click", "DblClick"}));
  heard.clear();
  // A double-click that comes alone leaves the next click a click.
  QTest::mouseDClick(label, Qt::LeftButton);
  EXPECT_EQ(heard, std::vector<std::string>{"DblClick"});
  heard.clear();
  QTest::mouseClick(label, Qt::LeftButton);
  EXPECT_EQ(heard, std::vector<std::string>{"Click"});
}

TEST(Label, ErrorsOfItsClickHandlersStopAtTheBoundary) {
  QWidget back;
  back.resize(60, 30);
  auto* label = new forms::Label(&back);
  label->setGeometry(0, 0, 60, 30);
  int clicks = 0;
  QObject::connect(label, &forms::Label::Click, [&] { ++clicks; });
  QObject::connect(label, &forms::Label::DblClick, [] { rt::Raise(rt::err::SubscriptOutOfRange); });
  back.show();
  DoubleClick(label);
  std::vector<rt::UnhandledError> errors = rt::testing::TakeUnhandledErrors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].number, rt::err::SubscriptOutOfRange);
  QTest::mouseClick(label, Qt::LeftButton);
  EXPECT_EQ(clicks, 2);
}

// A control with a text box inside it, and one without.
class Holder : public forms::UserControl {
 public:
  explicit Holder(QWidget* parent = nullptr) : UserControl(parent) {
    resize(100, 30);
    box = new forms::TextBox(this);
    box->setGeometry(0, 0, 100, 30);
  }
  forms::TextBox* box;
};

TEST(UserControl, TheContainerHearsWhenTheFocusEntersAndLeavesAPlacedControl) {
  std::vector<std::string> heard;  // outlives the host, which hears the focus leave as it closes
  forms::HostWindow host;
  host.resize(300, 100);
  auto* first = host.Place<Holder>("First", 0, 0);
  auto* second = host.Place<Holder>("Second", 0, 600);
  for (auto* c : {first, second}) {
    std::string name = c->objectName().toStdString();
    QObject::connect(c, &forms::UserControl::GotFocus, [&heard, name] { heard.push_back(name + " in"); });
    QObject::connect(c, &forms::UserControl::LostFocus, [&heard, name] { heard.push_back(name + " out"); });
  }
  host.show();
  QApplication::setActiveWindow(&host);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
  first->box->setFocus();
  second->box->setFocus();
  EXPECT_EQ(heard, (std::vector<std::string>{"First in", "First out", "Second in"}));
  // What a handler lets escape stops at the boundary; the focus has moved all the same.
  QObject::connect(first, &forms::UserControl::GotFocus, [] { rt::Raise(rt::err::ObjectNotSet); });
  first->box->setFocus();
  EXPECT_TRUE(first->box->hasFocus());
  EXPECT_EQ(rt::testing::TakeUnhandledErrors().size(), 1u);
}

TEST(MaskedEdit, DigitsAndSeparatorsInTheMaskShowAsTheyStand) {
  forms::MaskedEdit box;
  EXPECT_EQ(box.Text(), "");
  box.Mask("  012");
  EXPECT_EQ(box.Mask(), "  012");
  EXPECT_EQ(box.Text(), "  012");
  box.Mask("1,019");
  EXPECT_EQ(box.Text(), "1,019");
  // "#" takes a digit, "\#" shows a "#".
  box.Mask("\\###");
  EXPECT_EQ(box.Text(), "#_0");  // a new mask keeps the digits at its placeholders
  box.Mask("");
  box.Text("");
  box.Mask("\\###");
  EXPECT_EQ(box.Text(), "#__");
  box.Text("#42");
  EXPECT_EQ(box.Text(), "#42");
  // A text that does not fit the mask changes nothing.
  for (const char* bad : {"#4", "#4x", "x42", "#421"}) {
    EXPECT_EQ(ErrorOf([&] { box.Text(bad); }), rt::err::InvalidPropertyValue) << bad;
    EXPECT_EQ(box.Text(), "#42");
  }
  // A new mask keeps the digits at its placeholders; an empty one leaves a plain box.
  box.Mask("(###)");
  EXPECT_EQ(box.Text(), "(42_)");
  box.Mask("");
  box.Text("anything");
  EXPECT_EQ(box.Text(), "anything");
}

TEST(MaskedEdit, TypedDigitsFillThePlaceholders) {
  forms::MaskedEdit box;
  box.Mask("##-#");
  box.show();
  box.setCursorPosition(0);
  QTest::keyClicks(&box, "1x2");
  EXPECT_EQ(box.Text(), "12-_");
  QTest::keyClick(&box, '3');
  EXPECT_EQ(box.Text(), "12-3");
  QTest::keyClick(&box, Qt::Key_Backspace);
  QTest::keyClick(&box, Qt::Key_Backspace);
  EXPECT_EQ(box.Text(), "1_-_");
}

TEST(MaskedEdit, ThePromptCharacterStandsInTheEmptyPlaceholders) {
  forms::MaskedEdit box;
  box.Mask("##-#");
  box.Text("4_-_");
  EXPECT_EQ(box.PromptChar(), "_");
  box.PromptChar("*");
  EXPECT_EQ(box.Text(), "4*-*");
  box.Text("4*-2");
  EXPECT_EQ(ErrorOf([&] { box.Text("4_-2"); }), rt::err::InvalidPropertyValue);
  EXPECT_EQ(ErrorOf([&] { box.PromptChar(""); }), rt::err::InvalidPropertyValue);
  box.Mask("#-#");
  EXPECT_EQ(box.Text(), "4-*");
}

TEST(MaskedEdit, AFormatShowsANumberWhenTheFocusLeavesAndChangeFollowsTheText) {
  QWidget window;
  auto* box = new forms::MaskedEdit(&window);
  auto* other = new forms::TextBox(&window);
  other->move(0, 40);
  window.show();
  QApplication::setActiveWindow(&window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  int changes = 0;
  QObject::connect(box, &forms::TextBox::Change, [&] { ++changes; });
  box->Format("##,000");
  box->setFocus();
  QTest::keyClicks(box, "2500");
  EXPECT_EQ(changes, 4);
  other->setFocus();
  EXPECT_EQ(box->Text(), "2,500");
  EXPECT_EQ(changes, 5);
  // Text that is no number stays as typed.
  box->setFocus();
  box->Text("abc");
  other->setFocus();
  EXPECT_EQ(box->Text(), "abc");
}

// Logs its sizes and its loading.
class Part : public forms::UserControl {
 public:
  explicit Part(QWidget* parent = nullptr) : UserControl(parent) { resize(40, 20); }
  void ReadProperties(const forms::PropertyBag& bag) override {
    log.push_back("read " + bag.ReadProperty("Value", "none").ToText());
  }
  std::vector<std::string> log;

 protected:
  void Resize() override { log.push_back("size " + std::to_string(width())); }
};

TEST(Site, AControlPlacedInAControlIsSizedBeforeItReadsItsProperties) {
  QWidget container;
  forms::PropertyBag bag;
  bag.WriteProperty("Value", "saved");
  // At its design size already (no size change), and at another.
  auto* same = forms::Site<Part>(&container, "Same", {0, 0, 600, 300}, bag);
  auto* other = forms::Site<Part>(&container, "Other", {0, 300, 900, 300});
  EXPECT_EQ(same->objectName(), "Same");
  EXPECT_EQ(same->log, (std::vector<std::string>{"size 40", "read saved"}));
  EXPECT_EQ(other->log, (std::vector<std::string>{"size 60", "read none"}));
  container.show();
  EXPECT_EQ(same->log.size(), 2u);
}

struct Saved {
  int16_t a = 0;
  int16_t b = 0;
  float c = 0;
};

TEST(PropertyTable, WritesInItsSaveOrderAndTakesRowsBuiltByHand) {
  using T = Saved;
  forms::PropertyTable<T> table;
  table.Add<int16_t>("A", 1, [](const T& s) { return s.a; }, [](T& s, int16_t v) { s.a = v; })
      .Add<int16_t>("B", 2, [](const T& s) { return s.b; }, [](T& s, int16_t v) { s.b = v; })
      // A whole number saved against the fractional value it stands for.
      .Add({"C", [](const T& s) { return std::optional<rt::Variant>(rt::Variant(s.c)); },
            [](const T& s) { return rt::Variant(rt::CInt(s.c)); },
            [](T& s, const rt::Variant& v) { s.c = v.ToInteger(); }})
      .SaveOrder({"C", "B", "A"});
  Saved s{5, 6, 7.5f};
  forms::PropertyBag bag;
  table.Write(s, bag);
  EXPECT_EQ(bag.Names(), (std::vector<std::string>{"C", "B", "A"}));
  s.c = 7;
  forms::PropertyBag whole;
  table.Write(s, whole);
  EXPECT_FALSE(whole.Contains("C"));

  forms::PropertyTable<T> bad;
  bad.Add<int16_t>("A", 1, [](const T& s) { return s.a; }, [](T& s, int16_t v) { s.a = v; });
  EXPECT_THROW(bad.SaveOrder({"A", "A"}), std::logic_error);
  EXPECT_THROW(bad.SaveOrder({"Z"}), std::logic_error);
  EXPECT_THROW(bad.SaveOrder({}), std::logic_error);
}

}  // namespace
