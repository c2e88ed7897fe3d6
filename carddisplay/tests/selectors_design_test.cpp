// The selector controls as designed: golden dumps, the fit check and screenshots.
#include <gtest/gtest.h>

#include <functional>

#include "forms/hostwindow.h"
#include "formstest.h"
#include "screenshot.h"
#include "tessivar/SuitSelectors.h"

namespace {

using namespace tessivar;

struct Design {
  const char* name;
  std::function<QWidget*(forms::HostWindow&)> make;
};

template <class T>
std::function<QWidget*(forms::HostWindow&)> Placed(std::function<void(T&)> then = nullptr) {
  return [then](forms::HostWindow& host) {
    T* c = host.Place<T>("Control1", 0, 0);
    if (then) then(*c);
    return c;
  };
}

const Design kDesigns[] = {
    {"ShuffleCard",
     Placed<ShuffleCard>([](ShuffleCard& c) { c.LabelTheShuffleCardAs(ShuffleCardPlayerPossibilities::CutCardToSeat7); })},
    {"DealerCardOptions",
     Placed<DealerCardOptions>([](DealerCardOptions& c) {
       c.SwitchHolecard(HolecardSwitchPossibilities::SwitchHoleCardsExpectA910);
       c.SwitchHolecardVisibly(true);
     })},
    {"CardSuitSelector",
     Placed<CardSuitSelector>([](CardSuitSelector& c) { c.theSuitChanged(SuitWasSelectedPossibilities::HeartsWereSelected); })},
    {"VerticalSuitPanel", Placed<VerticalSuitPanel>()},
};

class SelectorDesign : public ::testing::TestWithParam<Design> {};

TEST_P(SelectorDesign, MatchesTheGoldenDumpFitsAndIsPictured) {
  const Design& d = GetParam();
  forms::HostWindow host;
  host.resize(300, 200);
  QWidget* c = d.make(host);
  host.resize(c->width() + 20, c->height() + 20);
  c->move(10, 10);
  host.show();
  EXPECT_EQ(forms::testing::CompareWithGolden(*c, ORVANE_GOLDEN_DIR, d.name), "");
  auto problems = forms::testing::FitProblems(*c);
  EXPECT_TRUE(problems.empty()) << (problems.empty() ? "" : problems.front());
  forms::testing::SaveScreenshot(host, QString("tessivar_") + d.name);
}

INSTANTIATE_TEST_SUITE_P(Controls, SelectorDesign, ::testing::ValuesIn(kDesigns),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
