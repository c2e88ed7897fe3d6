// The box-order selector: its list loads with it, and its box buttons are not tied to
// the list.
#include <gtest/gtest.h>

#include <QTest>
#include <memory>

#include "arbeleth/BoxOrderSelector.h"
#include "forms/combobox.h"
#include "forms/hostwindow.h"
#include "forms/optionbutton.h"
#include "formstest.h"
#include "rt/msgbox.h"
#include "testsupport.h"

namespace {

using forms::testing::Child;

TEST(BoxOrderSelector, ItsListLoadsWithItAndTheBoxButtonsLeaveTheListAlone) {
  // The temporary start folder holds the INI the list reads. The scripted message boxes answer the
  // disk-file library's start-up box.
  rt::testing::TempStartFolder start;
  rt::InstallMessageBoxes(std::make_shared<rt::ScriptedMessageBoxService>());
  start.WriteFile("Shuffles.Ini", "[Cards and Shuffling]\nBoxCardOrder03=AK-KA-AK-KA/ alternate\n");
  forms::HostWindow host;
  auto* selector = host.Place<arbeleth::BoxOrderSelector>("BoxOrderSelector1", 0, 0);
  host.show();
  // Reading properties is what fills the list. The bag is empty, and the selector ignores it
  // anyway.
  selector->ReadProperties(forms::PropertyBag());

  auto& list = Child<forms::ComboBox>(*selector, "cmbBoxOrder");
  // Only position 3 is given in the INI, yet the list holds ten entries, and position 3 shows the
  // text before the slash.
  ASSERT_EQ(list.ListCount(), 10);
  EXPECT_EQ(list.List(3), "AK-KA-AK-KA");
  int picks = 0;
  QObject::connect(&Child<draventh::BoxCardOrder>(*selector, "BoxCardOrder1"),
                   &draventh::BoxCardOrder::BoxCardOrderSelected, selector,
                   [&picks](draventh::BoxCardOrderPossibilities&) { ++picks; });
  auto& box3 = forms::testing::Element<forms::OptionButton>(*selector, "optionBoxcardSelection", 3);
  QTest::mouseClick(&box3, Qt::LeftButton);
  EXPECT_TRUE(box3.Value());
  // The clicked box button becomes checked, but the list keeps no position (-1) and raises no
  // pick, since nothing connects the buttons to it.
  EXPECT_EQ(list.ListIndex(), -1);
  EXPECT_EQ(picks, 0);
}

}  // namespace
