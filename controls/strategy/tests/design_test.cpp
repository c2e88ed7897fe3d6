// Each control as designed: its child tree against the committed golden dump, the fit
// check, and what a person sees (screenshots, the open list among them).
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <functional>
#include <string>
#include <vector>

#include "kelvadrin/BetStrategyList.h"
#include "kelvadrin/CountStrategyList.h"
#include "kelvadrin/StrategyList.h"
#include "kelvadrin/StrategyMarquix.h"
#include "screenshot.h"
#include "support.h"

namespace {

using namespace kelvadrin;
using forms::testing::Overlap;

void WriteStrategies(kelvadrin_test::PickListFixture& f) {
  std::map<int, std::string> playing{{-1, "s,Seat,0 -1 "}, {0, "m,Manual Play,0 -1 "}, {1, "t,Timid Tourist,0 -1 "},
                                     {2, "y,Typical Tourist,0 0 "}, {4, "b,Basic Player,0 -1 "}};
  f.WriteStrategyIni(playing, 5, {{0, "m,Manual Betting,1"}, {1, "f,Flat Betting,1"}}, 1);
}

struct Design {
  const char* name;
  std::function<QWidget*(kelvadrin_test::PickListFixture&)> make;
  std::vector<Overlap> overlaps;
};

template <class T>
std::function<QWidget*(kelvadrin_test::PickListFixture&)> Placed(std::function<void(T&)> then = nullptr) {
  return [then](kelvadrin_test::PickListFixture& f) {
    WriteStrategies(f);
    T* c = f.host.Place<T>("Control1", 0, 0);
    if (then) then(*c);
    return c;
  };
}

const Design kDesigns[] = {
    {"StrategyList", Placed<StrategyList>(), {}},
    {"StrategyListLITE", Placed<StrategyListLITE>(), {}},
    {"StrategyMarquix", Placed<StrategyMarquix>([](StrategyMarquix& b) {
       b.Caption("Playing Strategy");
       b.ControlType(TypeOfStrategyControl::IsAPlayingControl);
       b.LoadStrategiesFromIniFile();
       b.ListIndex(4);
     }),
     // The design lays the list one pixel over the option button's empty right edge.
     {{"optStrategySelected", "StrategyListBox"}}},
    {"BetStrategyList", Placed<BetStrategyList>([](BetStrategyList& l) { l.LoadStrategiesFromIniFile(); }), {}},
    {"CountStrategyList", Placed<CountStrategyList>(), {}},
};

// The shared fit check reads captions; a combo box shows its text in its edit field, which
// is checked here: every box's text, and with the list open every row, must fit.
std::vector<std::string> ComboTextProblems(const QWidget& control) {
  std::vector<std::string> out;
  for (forms::ComboBox* box : control.findChildren<forms::ComboBox*>()) {
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = box->isEditable();
    const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
    const QFontMetrics fm(box->font());
    const QString text = box->currentText();
    if (fm.horizontalAdvance(text) > field.width() || fm.height() > field.height())
      out.push_back(box->objectName().toStdString() + ": text \"" + text.toStdString() + "\" does not fit " +
                    std::to_string(field.width()) + "x" + std::to_string(field.height()));
  }
  return out;
}

class ControlDesign : public kelvadrin_test::PickListFixture, public ::testing::WithParamInterface<Design> {};

TEST_P(ControlDesign, MatchesItsGoldenDumpAndEveryCaptionFits) {
  const Design& d = GetParam();
  host.resize(400, 200);
  QWidget* control = d.make(*this);
  host.show();
  forms::testing::SaveScreenshot(*control, QString("kelvadrin_design_") + d.name);
  EXPECT_EQ(forms::testing::CompareWithGolden(*control, ORVANE_GOLDEN_DIR, d.name), "");
  for (const std::string& problem : forms::testing::FitProblems(*control, d.overlaps)) ADD_FAILURE() << problem;
  for (const std::string& problem : ComboTextProblems(*control)) ADD_FAILURE() << problem;
}

INSTANTIATE_TEST_SUITE_P(Kelvadrin, ControlDesign, ::testing::ValuesIn(kDesigns),
                         [](const auto& info) { return std::string(info.param.name); });

class OpenList : public kelvadrin_test::PickListFixture {};

TEST_F(OpenList, ShowsEveryRowUnderTheClosedBox) {
  WriteStrategies(*this);
  host.resize(300, 300);
  auto& list = Place<StrategyList>();
  list.LoadStrategiesFromIniFile();
  host.show();
  forms::testing::SaveScreenshot(list, "kelvadrin_closed_StrategyList");
  forms::ComboBox& box = Box(list);
  box.showPopup();
  QApplication::processEvents();
  QWidget* popup = box.view()->window();
  ASSERT_TRUE(popup->isVisible());
  forms::testing::SaveScreenshot(*popup, "kelvadrin_open_StrategyList");
  EXPECT_EQ(ComboTextProblems(list), std::vector<std::string>{});
  QAbstractItemView* rows = box.view();
  for (int r = 0; r < box.count(); ++r) {
    const QRect cell = rows->visualRect(box.model()->index(r, 0));
    EXPECT_TRUE(rows->viewport()->rect().contains(cell)) << box.itemText(r).toStdString();
    EXPECT_LE(rows->fontMetrics().horizontalAdvance(box.itemText(r)), cell.width()) << box.itemText(r).toStdString();
  }
  box.hidePopup();
}

}  // namespace
