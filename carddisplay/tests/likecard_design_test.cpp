// The like-card stack as designed: its golden dump, the fit check and a screenshot with
// the project's own faces.
#include <QTest>
#include <gtest/gtest.h>

#include "forms/spinbutton.h"
#include "screenshot.h"
#include "tessivar/LikeCardStack.h"
#include "tessivar_test_support.h"

namespace {

using namespace tessivar;
using namespace tessivar_test;

TEST(LikeCardStackDesign, MatchesTheGoldenDumpFitsAndIsPictured) {
  rt::testing::TempStartFolder temp;
  BuiltFaces faces;
  forms::HostWindow host;
  // ReadProperties needs the stack to be an element of a control array, so it is added as element
  // 12 before it loads.
  forms::ControlArray<LikeCardStack> stacks("LikeCardStack1");
  auto* stack = stacks.Add(12, host.Place<LikeCardStack>("LikeCardStack1", 150, 150));
  stack->ReadProperties(forms::PropertyBag());
  stack->CardStackIs(CardStackValuePossibilities::CardStackIsQueens);
  stack->Suit(LikeCardSuitPossibilities::likeCardHearts);
  stack->CardSuitPanel(SuitSelectionPanelPossibilities::SuitSelectionPanelIsOnTheRight);
  host.resize(stack->width() + 20, stack->height() + 20);
  host.show();
  // Mouse clicks only reach the spin button once the window is exposed.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
  // Value(0) resets the counter without making cards, and each of the three clicks near the top of
  // the spin button turns it up by one and makes one Hearts card.
  stack->Value(0);
  auto& spin = forms::testing::Child<forms::SpinButton>(*stack, "SpinButton");
  for (int i = 0; i < 3; ++i) QTest::mouseClick(&spin, Qt::LeftButton, Qt::NoModifier, QPoint(3, 2));
  EXPECT_EQ(stack->NumberOfCards(2), 3);
  // The golden dump is taken after the clicks, so it holds the counted state rather than the
  // freshly loaded one.
  forms::testing::CheckDesign(*stack, "LikeCardStack");
  forms::testing::SaveScreenshot(host, "tessivar_LikeCardStack");
}

}  // namespace
