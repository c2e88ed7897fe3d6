// The casino folder selector: the region tree as listed, a node click choosing its folder
// and enabling OK, OK and Cancel hiding the control, only OK reporting.
#include <gtest/gtest.h>

#include <QTest>

#include "draventh/CasinoFileSelector.h"
#include "draventh_test_support.h"
#include "fenmorrow/ssOKCancel.h"
#include "forms/commandbutton.h"
#include "forms/hostwindow.h"
#include "forms/treeview.h"
#include "formstest.h"
#include "testsupport.h"

namespace {

using draventh::CasinoFileSelector;
using forms::testing::Child;
using rt::testing::ErrorOf;

// Fixture with a selector placed in a shown host over a temporary start folder; the node pictures
// are written before InitializeYourself builds the tree, and each folder the selector reports is
// appended to reported.
struct FolderSelector : ::testing::Test {
  // Declared first, so it is constructed before the selector and destroyed after it.
  rt::testing::TempStartFolder start;
  forms::HostWindow host;
  CasinoFileSelector* selector = host.Place<CasinoFileSelector>("CasinoFileSelector1", 0, 0);
  std::vector<std::string> reported;

  void SetUp() override {
    draventh_test::WriteFolderPictures(start.Path());
    QObject::connect(selector, &CasinoFileSelector::CasinoFolderSelectedWas, selector,
                     [this](std::string folder) { reported.push_back(folder); });
    host.show();
    // Runs once the pictures exist; AMissingPictureRaises53 shows that a missing picture raises 53
    // and leaves the tree empty.
    selector->InitializeYourself();
  }
  forms::TreeView& Tree() { return Child<forms::TreeView>(*selector, "CasinoFolders"); }
  fenmorrow::ssOKCancel& Pair() { return Child<fenmorrow::ssOKCancel>(*selector, "cmdOKCancel"); }
  // A node has an on-screen rectangle only once its ancestors are open, so each ParentKey up to
  // the root's empty key is expanded first; X3400 opens X3X00, then X3000. The click then lands on
  // the centre of the node's rectangle in the viewport.
  void ClickNode(const std::string& key) {
    const forms::TreeNode& node = Tree().Node(key);
    for (std::string p = node.ParentKey; !p.empty(); p = Tree().Node(p).ParentKey) Tree().Expanded(p, true);
    QTest::mouseClick(Tree().viewport(), Qt::LeftButton, {}, Tree().NodeRect(key).center());
  }
  void Click(const char* button) { QTest::mouseClick(&Child<forms::CommandButton>(Pair(), button), Qt::LeftButton); }
};

// Keys come back in the listed order, not sorted (X3600 and X3700 come before X3100); each node's
// Tag holds its folder as a backslash-separated relative path.
TEST_F(FolderSelector, TheRegionTreeAsListed) {
  const std::vector<std::string> keys{"X1000", "X1100", "X1200", "X3000", "X3600", "X3700", "X3100", "X3200",
                                      "X3X00", "X3300", "X3400", "X3500", "X5000", "X6000", "X4000", "X8000"};
  EXPECT_EQ(Tree().Keys(), keys);
  struct Node {
    const char* key;
    const char* parent;
    const char* text;
    const char* folder;
  } nodes[] = {
      {"X1000", "", "Atlantic City  Casinos", "Atlantic"},
      {"X1100", "X1000", "AC Boardwalk Casinos ", "Atlantic"},
      {"X3100", "X3000", "Other Nevada Casinos", "Nevada\\Statline"},
      {"X3400", "X3X00", "Las Vegas Strip Casinos", "Nevada\\Vegas"},
      {"X3X00", "X3000", "Las Vegas Casinos", "Nevada\\Vegas"},
      {"X4000", "", "New England Casinos", "NortEast"},
  };
  for (const Node& n : nodes) {
    SCOPED_TRACE(n.key);
    const forms::TreeNode& node = Tree().Node(n.key);
    EXPECT_EQ(node.ParentKey, n.parent);
    EXPECT_EQ(node.Text, n.text);
    EXPECT_EQ(node.Tag, n.folder);
    EXPECT_EQ(node.Image, "Casino");
  }
  // Built anew, not twice.
  selector->InitializeYourself();
  // A second InitializeYourself rebuilds the tree instead of appending to it, so the keys are
  // unchanged.
  EXPECT_EQ(Tree().Keys(), keys);
}

// OK stays disabled until a node is clicked; OK then hides the control and reports the clicked
// node's Tag.
TEST_F(FolderSelector, OKReportsTheFolderOfTheNodeClicked) {
  EXPECT_FALSE(Pair().OKEnabled());
  ClickNode("X3400");  // "Las Vegas Strip Casinos"
  EXPECT_TRUE(Pair().OKEnabled());
  Click("cmdOK");
  EXPECT_FALSE(selector->Extender().Visible());
  EXPECT_EQ(reported, std::vector<std::string>{"Nevada\\Vegas"});
}

// Cancel hides without reporting, and the clicked node stays chosen through hiding and showing
// again.
TEST_F(FolderSelector, CancelOnlyHidesAndTheChoiceSurvives) {
  Click("cmdCancel");  // before a click only Cancel closes
  EXPECT_FALSE(selector->Extender().Visible());
  selector->Extender().Visible(true);
  ClickNode("X3600");
  Click("cmdCancel");
  EXPECT_FALSE(selector->Extender().Visible());
  EXPECT_TRUE(reported.empty());
  // Shown again, OK stays enabled and reports the folder of that click.
  selector->Extender().Visible(true);
  EXPECT_TRUE(Pair().OKEnabled());
  Click("cmdOK");
  EXPECT_EQ(reported, std::vector<std::string>{"Nevada\\Reno"});
}

TEST_F(FolderSelector, EnterAndEscapeAreOKAndCancel) {
  // Parented to the host, which deletes it; it holds default and cancel until InitializeYourself
  // hands both to the OK/Cancel pair.
  auto* before = new forms::CommandButton(&host);  // the window's default and cancel button until now
  before->move(0, 400);
  before->show();
  before->Default(true);
  before->Cancel(true);
  selector->InitializeYourself();
  EXPECT_TRUE(forms::Extender(Pair()).Default());
  EXPECT_TRUE(forms::Extender(Pair()).Cancel());
  QWidget& focus = Tree();
  QTest::keyClick(&focus, Qt::Key_Return);  // OK is disabled: nothing
  EXPECT_TRUE(selector->Extender().Visible());
  ClickNode("X5000");
  QTest::keyClick(&focus, Qt::Key_Return);
  EXPECT_FALSE(selector->Extender().Visible());
  EXPECT_EQ(reported, std::vector<std::string>{"Midwest"});
  selector->Extender().Visible(true);
  QTest::keyClick(&focus, Qt::Key_Escape);
  EXPECT_FALSE(selector->Extender().Visible());
  EXPECT_EQ(reported.size(), 1u);
}

// An unplaced selector is used so the fixture's tree is untouched; with CDFFile.Bmp gone,
// InitializeYourself raises 53 and adds no nodes.
TEST_F(FolderSelector, AMissingPictureRaises53) {
  std::filesystem::remove(start.Path() / "Stuff/CDFFile.Bmp");
  CasinoFileSelector other;
  EXPECT_EQ(ErrorOf([&] { other.InitializeYourself(); }), 53);
  EXPECT_EQ(Child<forms::TreeView>(other, "CasinoFolders").NodeCount(), 0);
}

}  // namespace
