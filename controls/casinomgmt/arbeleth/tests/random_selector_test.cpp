// The random-shuffle selector, and the shuffle step offered here.
#include <gtest/gtest.h>

#include <QTest>
#include <type_traits>
#include <vector>

#include "arbeleth/RandomSelector.h"
#include "arbeleth/ShuffleInstStep.h"
#include "forms/hostwindow.h"
#include "forms/optionbutton.h"
#include "formstest.h"

namespace {

using forms::testing::Element;

TEST(RandomSelector, AClickReportsItsShuffleNumber) {
  forms::HostWindow host;
  auto* selector = host.Place<arbeleth::RandomSelector>("RandomSelector1", 0, 0);
  std::vector<int> selected;
  // The handler records each reported number in click order, and the selector as receiver ties the
  // connection to the control's life.
  QObject::connect(selector, &arbeleth::RandomSelector::RandomShuffleSelectedWas, selector,
                   [&](arbeleth::RandomShuffleSelections& n) { selected.push_back(static_cast<int>(n)); });
  host.show();
  // The array index equals the shuffle number, so index 4 is the fourth button, and its caption
  // carries that number.
  auto& fourth = Element<forms::OptionButton>(*selector, "optionShuffleSelection", 4);
  EXPECT_EQ(fourth.Caption(), "Random Shuffle #&4");
  QTest::mouseClick(&fourth, Qt::LeftButton);
  QTest::mouseClick(&Element<forms::OptionButton>(*selector, "optionShuffleSelection", 9), Qt::LeftButton);
  // Clicking 4 and then 9 must report exactly those two numbers, in that order, with nothing
  // reported by placing or showing the control.
  EXPECT_EQ(selected, (std::vector<int>{4, 9}));
}

// The shuffle step is written once, in the casino management library.
static_assert(std::is_same_v<arbeleth::ShuffleInstStep, draventh::ShuffleInstStep>);

}  // namespace
