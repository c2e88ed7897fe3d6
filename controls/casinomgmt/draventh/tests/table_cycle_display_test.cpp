// The table-cycle display: the cycle it owns, the events it relays and the buttons that
// show the state.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "cycle_listen.h"
#include "draventh/TableCycleDisplay.h"
#include "forms/frame3d.h"
#include "forms/hostwindow.h"
#include "forms/optionbutton.h"
#include "formstest.h"
#include "testsupport.h"

namespace {

using draventh::TableCycleDisplay;
using draventh::TypeOfTableCycleDisplay;
using draventh_test::CycleListener;
using forms::testing::Element;
using S = ostrevin::TableCycleStatePossibilities;
using Log = std::vector<std::string>;

// The cycle's value as an int, so cases can compare plain numbers, including values with no state
// such as 20 or -5.
int32_t V(const ostrevin::TableCycleObject& c) { return static_cast<int32_t>(c.TableCycleValue()); }

// The elements of the large (0..16) or small (100..116) frame that are selected.
std::vector<int> Selected(const TableCycleDisplay& d, int base) {
  // Reports n, not base + n, so the large frame (base 0) and the small frame (base 100) compare
  // against the same numbers.
  std::vector<int> v;
  for (int n = 0; n <= 16; ++n)
    if (Element<forms::OptionButton>(d, "optionTableCycle", base + n).Value()) v.push_back(n);
  return v;
}

TEST(TableCycleDisplay, StartsClosedWithNoButtonAndNoType) {
  // Before any properties are read the type is 0, not the standard type that an empty bag gives.
  TableCycleDisplay d;
  EXPECT_EQ(V(d), 0);
  EXPECT_EQ(d.WeAre(), S::TableCycleInactiveTable);
  EXPECT_EQ(d.WeAreAt(), S::TableCycleInactiveTable);
  EXPECT_EQ(static_cast<int32_t>(d.TableCycleDisplayType()), 0);
  EXPECT_TRUE(Selected(d, 0).empty());
  EXPECT_TRUE(Selected(d, 100).empty());
}

TEST(TableCycleDisplay, DrivenStepsRelayTheEventAndSelectTheNewButton) {
  // One driven step: how many skips come first, the step itself, then the value, the events and
  // the large-frame buttons expected after it.
  struct Case {
    const char* what;
    int skips;  // SkipACycle this often first
    std::function<void(TableCycleDisplay&)> step;
    int32_t value;
    Log events;
    std::vector<int> selected;
  };
  const Case cases[] = {
      {"up from 0", 0, [](TableCycleDisplay& d) { d.UpYourCycle(); }, 1, {"goOpenTheTable"}, {1}},
      {"up from 16", 16, [](TableCycleDisplay& d) { d.UpYourCycle(); }, 3, {"goLookForNewPlayers"}, {3}},
      {"bump from 5", 5, [](TableCycleDisplay& d) { d.BumpYourSelf(); }, 6, {"goDealTheCards"}, {6}},
      {"down at 0", 0, [](TableCycleDisplay& d) { d.DownYourCycle(); }, 0, {}, {0}},
      {"down at 9", 9, [](TableCycleDisplay& d) { d.DownYourCycle(); }, 8, {"goSettleInsurance"}, {8}},
      {"reset at 12", 12, [](TableCycleDisplay& d) { d.ResetYourSelf(); }, 0, {}, {0}},
      // Skipping leaves the buttons as they were: none selected yet.
      {"skip at 4", 4, [](TableCycleDisplay& d) { d.SkipACycle(); }, 5, {}, {}},
      {"add 7", 0, [](TableCycleDisplay& d) { d.AddThisToYourSelf(static_cast<S>(7)); }, 7, {}, {7}},
      // Through the cycle's own members the buttons stay too.
      {"cycle reset at 12", 12, [](TableCycleDisplay& d) { d.ResetYourself(); }, 0, {}, {}},
      {"dispatch at 12", 12, [](TableCycleDisplay& d) { d.DispatchToNextCycle(); }, 12, {"goScoopTheCards"}, {}},
  };
  for (const Case& k : cases) {
    TableCycleDisplay d;
    // Skips raise no event and select no button, so this setup leaves every button off; the
    // listener is attached only afterwards, so it logs just the step.
    for (int i = 0; i < k.skips; ++i) d.SkipACycle();
    Log log;
    CycleListener listen(d, log);
    k.step(d);
    EXPECT_EQ(V(d), k.value) << k.what;
    // After every step, WeAre and WeAreAt both equal the cycle's value.
    EXPECT_EQ(d.WeAre(), d.TableCycleValue()) << k.what;
    EXPECT_EQ(d.WeAreAt(), d.TableCycleValue()) << k.what;
    EXPECT_EQ(log, k.events) << k.what;
    // Cases such as "down at 0" and "reset at 12" raise nothing yet still select button 0, while
    // the cycle's own ResetYourself and DispatchToNextCycle leave the buttons off.
    EXPECT_EQ(Selected(d, 0), k.selected) << k.what;
  }
}

TEST(TableCycleDisplay, AHandlerSeesTheNewValueWhileTheOldButtonIsSelected) {
  TableCycleDisplay d;
  d.UpYourCycle();  // 1 selected
  Log log;
  // The handler logs the value and the selected buttons at the moment goWashTheCards is raised.
  auto c = d.goWashTheCards().Connect([&] {
    log.push_back("value " + std::to_string(V(d)));
    for (int n : Selected(d, 0)) log.push_back("button " + std::to_string(n));
  });
  d.UpYourCycle();
  // It sees the value already at 2 while button 1 is still on, so the event comes before the
  // buttons move, and button 2 is on once the step returns.
  EXPECT_EQ(log, (Log{"value 2", "button 1"}));
  EXPECT_EQ(Selected(d, 0), std::vector<int>{2});
  // A skip moves the value, not the button.
  d.SkipACycle();
  // The skip moves the value from 2 to 3, the look-for-new-players state.
  EXPECT_EQ(d.WeAre(), S::TableCycleLookForNewPlayers);
  EXPECT_EQ(Selected(d, 0), std::vector<int>{2});
}

TEST(TableCycleDisplay, AValueWithoutAButtonSelectsNone) {
  TableCycleDisplay d;
  // Nine ups from 0 reach 9 and select button 9.
  for (int i = 0; i < 9; ++i) d.UpYourCycle();
  ASSERT_EQ(Selected(d, 0), std::vector<int>{9});
  Log log;
  CycleListener listen(d, log);
  // Through the cycle face the buttons stay; through the display's own member they follow.
  static_cast<ostrevin::TableCycleObject&>(d).AddThisToYourSelf(static_cast<S>(11));
  // 9 + 11 gives 20, and button 9 is still on.
  EXPECT_EQ(V(d), 20);
  // Adding 0 through the display's own member keeps 20 but refreshes the buttons; no element
  // exists for 20, so all go off.
  d.AddThisToYourSelf(static_cast<S>(0));
  EXPECT_TRUE(Selected(d, 0).empty());
  d.DownYourCycle();  // 19: no button, no event
  EXPECT_EQ(V(d), 19);
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(Selected(d, 0).empty());
  // From 19, Up passes 16 and wraps to 3, raising goLookForNewPlayers and selecting button 3.
  d.UpYourCycle();  // past 16: back to 3
  EXPECT_EQ(log, Log{"goLookForNewPlayers"});
  EXPECT_EQ(Selected(d, 0), std::vector<int>{3});
  d.ResetYourSelf();
  // After reset, adding -2 gives -2, which has no button.
  d.AddThisToYourSelf(static_cast<S>(-2));
  EXPECT_TRUE(Selected(d, 0).empty());
}

TEST(TableCycleDisplay, CycleErrorsPassToTheCaller) {
  TableCycleDisplay d;
  d.AddThisToYourSelf(static_cast<S>(INT32_MAX));
  // Up from INT32_MAX passes the Overflow error out to the caller and leaves the value as it was.
  EXPECT_EQ(rt::testing::ErrorOf([&] { d.UpYourCycle(); }), rt::err::Overflow);
  EXPECT_EQ(V(d), INT32_MAX);
}

// The cycle's own tests, run on the display through the cycle's face.
TEST(TableCycleDisplay, BehavesAsATableCycle) {
  TableCycleDisplay d;
  ostrevin::TableCycleObject& cycle = d;
  Log log;
  CycleListener listen(cycle, log);
  // Sixteen ups from 0 give 1 to 16 in turn, each raising one event, and the log equals
  // kCycleEventNames in that order.
  for (int i = 1; i <= 16; ++i) {
    cycle.UpYourCycle();
    EXPECT_EQ(V(cycle), i);
  }
  EXPECT_EQ(log, Log(std::begin(draventh_test::kCycleEventNames), std::end(draventh_test::kCycleEventNames)));
  struct Case {
    // One cycle operation: an amount added first, the skips, the member called, then the value and
    // events expected.
    const char* what;
    int32_t add;
    int skips;
    void (ostrevin::TableCycleObject::*op)();
    int32_t value;
    Log events;
  };
  const Case cases[] = {
      {"skip at 16", 0, 16, &ostrevin::TableCycleObject::SkipACycle, 3, {}},
      {"dispatch after the skip", 0, 17, &ostrevin::TableCycleObject::DispatchToNextCycle, 3, {"goLookForNewPlayers"}},
      {"down at 3", 0, 3, &ostrevin::TableCycleObject::DownYourCycle, 2, {"goWashTheCards"}},
      {"down at 0", 0, 0, &ostrevin::TableCycleObject::DownYourCycle, 0, {}},
      {"bump at 1", 0, 1, &ostrevin::TableCycleObject::BumpYourSelf, 2, {"goWashTheCards"}},
      {"add 20", 20, 0, &ostrevin::TableCycleObject::DispatchToNextCycle, 20, {}},
      {"up after 20", 20, 0, &ostrevin::TableCycleObject::UpYourCycle, 3, {"goLookForNewPlayers"}},
      {"add -5", -5, 0, &ostrevin::TableCycleObject::DownYourCycle, -5, {}},
      {"up after -5", -5, 0, &ostrevin::TableCycleObject::UpYourCycle, -4, {}},
      {"reset", 0, 9, &ostrevin::TableCycleObject::ResetYourself, 0, {}},
  };
  for (const Case& k : cases) {
    TableCycleDisplay fresh;
    ostrevin::TableCycleObject& c = fresh;
    // An add of 0 means no add for that case.
    if (k.add) c.AddThisToYourSelf(static_cast<S>(k.add));
    for (int i = 0; i < k.skips; ++i) c.SkipACycle();
    Log heard;
    CycleListener l(c, heard);
    (c.*k.op)();
    EXPECT_EQ(V(c), k.value) << k.what;
    EXPECT_EQ(heard, k.events) << k.what;
  }
}

TEST(TableCycleDisplay, TheSmallLayoutShrinksToItsPanelAndShowsNoSelection) {
  forms::HostWindow host;
  auto* big = host.Place<TableCycleDisplay>("Big", 0, 0);
  // Set to 8000 by 5000, larger than the small layout allows.
  big->Width(8000);
  big->Height(5000);
  big->TableCycleDisplayType(TypeOfTableCycleDisplay::miniTableCycleDisplay);
  // The small type shrinks the control to 6090 by 2400, hides the large frame and shows the small
  // one.
  EXPECT_EQ(big->Width(), 6090);
  EXPECT_EQ(big->Height(), 2400);
  auto& maxi = forms::testing::Child<forms::Frame3D>(*big, "frameMaxiButtonContainer");
  auto& mini = forms::testing::Child<forms::Frame3D>(*big, "frameMiniButtonContainer");
  EXPECT_TRUE(maxi.isHidden());
  EXPECT_FALSE(mini.isHidden());
  Log log;
  CycleListener listen(*big, log);
  big->UpYourCycle();
  big->UpYourCycle();
  EXPECT_EQ(V(*big), 2);
  // Events still pass on in the small layout, but no element of the small frame (100 to 116) is
  // selected.
  EXPECT_EQ(log, (Log{"goOpenTheTable", "goWashTheCards"}));
  EXPECT_TRUE(Selected(*big, 100).empty());
  // Back to the large layout: the size stays, the large frame shows the state.
  big->TableCycleDisplayType(TypeOfTableCycleDisplay::stdTableCycleDisplay);
  EXPECT_EQ(big->Width(), 6090);
  EXPECT_FALSE(maxi.isHidden());
  EXPECT_TRUE(mini.isHidden());
  EXPECT_EQ(Selected(*big, 0), std::vector<int>{2});

  auto* small = host.Place<TableCycleDisplay>("Small", 0, 0);
  small->Width(3000);
  small->Height(1000);
  // Read back rather than compared with 1000, because the size is held in whole pixels.
  const float height = small->Height();  // 1000 to the nearest pixel
  small->TableCycleDisplayType(TypeOfTableCycleDisplay::miniTableCycleDisplay);
  // A control already smaller than 6090 by 2400 keeps its size under the small type; it only
  // shrinks.
  EXPECT_EQ(small->Width(), 3000);
  EXPECT_EQ(small->Height(), height);
  // Another type is kept and arranges nothing.
  small->TableCycleDisplayType(static_cast<TypeOfTableCycleDisplay>(7));
  EXPECT_EQ(static_cast<int32_t>(small->TableCycleDisplayType()), 7);
  // The small frame stays visible, as the previous small arrangement left it.
  EXPECT_FALSE(forms::testing::Child<forms::Frame3D>(*small, "frameMiniButtonContainer").isHidden());
}

TEST(TableCycleDisplay, TheTypeIsSavedAndReadWithDefaultOne) {
  forms::PropertyBag empty;
  TableCycleDisplay d;
  // An empty bag gives the standard type, and writing that default stores no entry.
  d.ReadProperties(empty);
  EXPECT_EQ(d.TableCycleDisplayType(), TypeOfTableCycleDisplay::stdTableCycleDisplay);
  forms::PropertyBag bag;
  d.WriteProperties(bag);
  EXPECT_FALSE(bag.Contains("TableCycleDisplayType"));
  d.TableCycleDisplayType(TypeOfTableCycleDisplay::miniTableCycleDisplay);
  d.WriteProperties(bag);
  TableCycleDisplay again;
  again.ReadProperties(bag);
  EXPECT_EQ(again.TableCycleDisplayType(), TypeOfTableCycleDisplay::miniTableCycleDisplay);
  // Reading the small type also applies its layout, so the new display's height becomes 2400.
  EXPECT_EQ(again.Height(), 2400);
}

TEST(TableCycleDisplay, AClickOnAButtonChangesNothingInTheCycle) {
  TableCycleDisplay d;
  Log log;
  CycleListener listen(d, log);
  // Element 5 is clicked directly; the cycle keeps 0 and raises nothing, so the buttons only show
  // the state.
  Element<forms::OptionButton>(d, "optionTableCycle", 5).click();
  EXPECT_EQ(V(d), 0);
  EXPECT_TRUE(log.empty());
}

}  // namespace
