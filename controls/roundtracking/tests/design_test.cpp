// Each control and the window as designed: the child tree against its committed golden
// dump, the fit check, and screenshots of what a person sees.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <cstdint>
#include <string>
#include <vector>

#include "formstest.h"
#include "screenshot.h"
#include "support.h"
#include "zorvanth/CountStrategyList.h"
#include "zorvanth/KarstInfoBox.h"
#include "zorvanth/KarstInfoForm.h"
#include "zorvanth/KarstInformation.h"

namespace {

using namespace zorvanth;

// Six decks of blackjack values in a fixed shuffled order.
std::vector<int16_t> ShoeValues() {
  std::vector<int16_t> v;
  for (int deck = 0; deck < 6; ++deck)
    for (int suit = 0; suit < 4; ++suit)
      for (int rank = 1; rank <= 13; ++rank) v.push_back(static_cast<int16_t>(rank > 10 ? 10 : rank));
  uint32_t state = 12345;
  for (size_t i = v.size() - 1; i > 0; --i) {
    state = state * 1103515245u + 12345u;
    std::swap(v[i], v[(state >> 8) % (i + 1)]);
  }
  return v;
}

struct Design : zorvanth_test::CountFixture {
  void Check(QWidget& control, const std::string& name, const std::vector<forms::testing::Overlap>& allowed = {}) {
    forms::testing::SaveScreenshot(control, QString::fromStdString("zorvanth_design_" + name));
    EXPECT_EQ(forms::testing::CompareWithGolden(control, ORVANE_GOLDEN_DIR, name), "");
    EXPECT_EQ(forms::testing::FitProblems(control, allowed), std::vector<std::string>{});
  }
};

TEST_F(Design, CountStrategyList) {
  zorvanth_test::WriteAllStrategies();
  host.resize(400, 100);
  auto* list = host.Place<CountStrategyList>("Control1", 0, 0);
  list->CountStrategy(CountStrategyPossibilities::OrvaneAPC);
  host.show();
  Check(*list, "CountStrategyList");
}

TEST_F(Design, KarstInfoBox) {
  zorvanth_test::WriteAllStrategies();
  host.resize(600, 300);
  auto* panel = host.Place<KarstInfoBox>("Control1", 0, 0);
  panel->InitProperties();
  panel->CardCountListVisibility(true);
  panel->scrollCursorVisibility(true);
  panel->ShowLegend(true);
  panel->CardCountStrategy(CountStrategyPossibilities::OrvaneAPC);
  panel->HereIsABunchOfCards(zorvanth_test::Cards(ShoeValues()));
  host.show();
  Check(*panel, "KarstInfoBox");
}

TEST_F(Design, KarstInfoForm) {
  zorvanth_test::WriteAllStrategies();
  KarstInformation info;
  info.PopupKarstInformationScreen(zorvanth_test::Cards(ShoeValues()));
  KarstInfoForm& window = KarstInfoForm::DefaultInstance();
  Check(window, "KarstInfoForm");
  KarstInfoForm::Unload();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
