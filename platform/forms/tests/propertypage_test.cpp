// Property pages: the selection fills a page in, edits mark it changed, Apply writes them
// back; the dialog applies changed pages from Apply and OK.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

#include "forms/propertypage.h"
#include "screenshot.h"

namespace {

// A page that copies one number from its selection and writes it back.
class NumberPage : public forms::PropertyPage {
 public:
  // Holds -1 when the selection is empty, else the first selected control's number property.
  int shown = -1;
  int applied = 0;
  // The value ApplyChanges writes back; each test sets it before marking the page changed.
  int edit = 0;

 protected:
  void SelectionChanged() override {
    shown = SelectedControls().empty() ? -1 : SelectedControls().front()->property("number").toInt();
  }
  // Writes only to the first selected control and counts each call, so the dialog test can tell
  // which pages were applied.
  void ApplyChanges() override {
    ++applied;
    SelectedControls().front()->setProperty("number", edit);
  }
};

TEST(PropertyPage, SelectionEditsAndApply) {
  QWidget control;
  control.setProperty("number", 7);
  NumberPage page;
  page.Caption("General");
  QSignalSpy states(&page, &forms::PropertyPage::ChangedState);
  // Setting the selection calls SelectionChanged, which reads 7 into shown without marking the
  // page changed.
  page.SelectedControls({&control});
  EXPECT_EQ(page.shown, 7);
  EXPECT_FALSE(page.Changed());
  page.edit = 9;
  page.Changed(true);
  page.Apply();
  EXPECT_EQ(control.property("number").toInt(), 9);
  EXPECT_FALSE(page.Changed());
  // The flag went from false to true and back to false, so two ChangedState signals: one for
  // Changed(true), one when Apply cleared it.
  EXPECT_EQ(states.count(), 2);
}

TEST(PropertyPagesDialog, ApplyAndOKApplyOnlyChangedPages) {
  QWidget control;
  control.setProperty("number", 1);
  auto* first = new NumberPage();
  first->Caption("General");
  auto* second = new NumberPage();
  second->Caption("Appearance");
  // The dialog hands the control to every page, so first already shows 1 before any edit.
  forms::PropertyPagesDialog dialog({first, second}, {&control});
  auto* tabs = dialog.findChild<QTabWidget*>();
  ASSERT_NE(tabs, nullptr);
  EXPECT_EQ(tabs->count(), 2);
  EXPECT_EQ(tabs->tabText(1), "Appearance");
  EXPECT_EQ(first->shown, 1);
  // Apply stays disabled until some page reports a change.
  EXPECT_FALSE(dialog.ApplyButton()->isEnabled());
  dialog.show();
  first->edit = 5;
  first->Changed(true);
  EXPECT_TRUE(dialog.ApplyButton()->isEnabled());
  forms::testing::SaveScreenshot(dialog, "forms_propertypages");
  QTest::mouseClick(dialog.ApplyButton(), Qt::LeftButton);
  EXPECT_EQ(control.property("number").toInt(), 5);
  EXPECT_EQ(first->applied, 1);
  // Only the page marked changed is applied; second was never marked.
  EXPECT_EQ(second->applied, 0);
  EXPECT_FALSE(dialog.ApplyButton()->isEnabled());
  first->edit = 6;
  first->Changed(true);
  // OK applies the pending edit of 6, then accepts and hides the dialog.
  QTest::mouseClick(dialog.OKButton(), Qt::LeftButton);
  EXPECT_EQ(control.property("number").toInt(), 6);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_FALSE(dialog.isVisible());
}

}  // namespace
