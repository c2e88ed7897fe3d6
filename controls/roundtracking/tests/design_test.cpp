// Each control and the window as designed: the child tree against its committed golden
// dump, the fit check, and what a person sees. The graphs show a 312-card shoe.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "designtest.h"
#include "zorvanth/CountStrategyList.h"
#include "zorvanth/KarstInfoBox.h"
#include "zorvanth/KarstInfoForm.h"
#include "zorvanth/KarstInformation.h"
#include "zorvanth_test_support.h"

namespace {

using namespace zorvanth;
using forms::testing::DesignCase;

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

// Every strategy in the start folder's Strategy.Ini; the disk-file library's start-up box
// about its message file is answered by a script.
template <class T>
std::function<QWidget*(forms::HostWindow&)> Placed(std::function<void(T&)> then) {
  return [then](forms::HostWindow& host) -> QWidget* {
    rt::InstallMessageBoxes(std::make_shared<rt::ScriptedMessageBoxService>());
    zorvanth_test::WriteAllStrategies();
    T* c = host.Place<T>("Control1", 0, 0);
    then(*c);
    return c;
  };
}

const DesignCase kDesigns[] = {
    {"CountStrategyList",
     Placed<CountStrategyList>([](CountStrategyList& l) { l.CountStrategy(CountStrategyPossibilities::OrvaneAPC); })},
    {"KarstInfoBox", Placed<KarstInfoBox>([](KarstInfoBox& p) {
       p.InitProperties();
       p.CardCountListVisibility(true);
       p.scrollCursorVisibility(true);
       p.ShowLegend(true);
       p.CardCountStrategy(CountStrategyPossibilities::OrvaneAPC);
       p.HereIsABunchOfCards(zorvanth_test::Cards(ShoeValues()));
     })},
};

class ControlDesign : public forms::testing::DesignTest {};
TEST_P(ControlDesign, MatchesItsGoldenDumpAndEveryCaptionFits) { Check(); }
INSTANTIATE_TEST_SUITE_P(Zorvanth, ControlDesign, ::testing::ValuesIn(kDesigns), forms::testing::DesignCaseName);

// The window, opened by its launcher on a shoe.
struct WindowDesign : zorvanth_test::CountFixture {};

TEST_F(WindowDesign, KarstInfoForm) {
  zorvanth_test::WriteAllStrategies();
  KarstInformation info;
  info.PopupKarstInformationScreen(zorvanth_test::Cards(ShoeValues()));
  KarstInfoForm& window = KarstInfoForm::DefaultInstance();
  forms::testing::SaveScreenshot(window, forms::testing::DesignScreenshotName("KarstInfoForm"));
  forms::testing::CheckDesign(window, "KarstInfoForm");
  KarstInfoForm::Unload();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
