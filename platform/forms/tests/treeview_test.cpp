/*
 * Tests a tree view whose nodes are addressed by string key, hang under a parent key and take
 * their pictures by key from an attached image list. The fixture adds one yellow folder picture
 * keyed Folder and then attaches the list. The tests check the node records, the Qt items built
 * from them, the error codes for bad input, and clicks and double clicks on nodes.
 */
#include <gtest/gtest.h>

#include <QPainter>
#include <QTest>

#include "forms/imagelist.h"
#include "forms/treeview.h"
#include "rt/error.h"
#include "testsupport.h"

namespace {

using rt::testing::ErrorOf;

QImage Folder() {
  QImage im(16, 16, QImage::Format_ARGB32);
  im.fill(QColor(0xC0, 0xC0, 0xC0));
  QPainter p(&im);
  p.fillRect(2, 4, 12, 9, QColor(Qt::yellow));
  return im;
}

struct Tree : ::testing::Test {
  forms::ImageList images;
  forms::TreeView tree;
  void SetUp() override {
    images.Add(Folder(), "Folder");
    tree.Images(&images);
    tree.resize(200, 200);
  }
};

TEST_F(Tree, NodesHangUnderTheirParentsByKey) {
  // An empty parent key puts the node at the top level.
  tree.AddNode("", "A", "Region A", "Folder");
  tree.AddNode("A", "A1", "Town 1", "Folder");
  // Without a picture key the item's icon stays null, as a later check confirms.
  tree.AddNode("A", "A2", "Town 2");
  tree.AddNode("", "B", "Region B", "Folder");
  tree.NodeTag("A2", "A\\Two");
  EXPECT_EQ(tree.NodeCount(), 4);
  EXPECT_EQ(tree.Keys(), (std::vector<std::string>{"A", "A1", "A2", "B"}));
  EXPECT_EQ(tree.Node("A2").ParentKey, "A");
  EXPECT_EQ(tree.Node("A2").Tag, "A\\Two");
  EXPECT_EQ(tree.Node("B").Text, "Region B");
  EXPECT_EQ(tree.topLevelItemCount(), 2);
  EXPECT_EQ(tree.topLevelItem(0)->childCount(), 2);
  EXPECT_FALSE(tree.topLevelItem(0)->icon(0).isNull());
  EXPECT_TRUE(tree.topLevelItem(0)->child(1)->icon(0).isNull());
  // Clear empties both the node records and the Qt items.
  tree.Clear();
  EXPECT_EQ(tree.NodeCount(), 0);
  EXPECT_EQ(tree.topLevelItemCount(), 0);
}

TEST_F(Tree, BadKeysParentsAndPicturesChangeNothing) {
  tree.AddNode("", "A", "Region A");
  // A repeated or empty key gives 457; a missing parent, picture or node gives 5.
  EXPECT_EQ(ErrorOf([&] { tree.AddNode("", "A", "Again"); }), 457);
  EXPECT_EQ(ErrorOf([&] { tree.AddNode("", "", "No key"); }), 457);
  EXPECT_EQ(ErrorOf([&] { tree.AddNode("Z", "Z1", "No parent"); }), 5);
  EXPECT_EQ(ErrorOf([&] { tree.AddNode("", "P", "No picture", "Missing"); }), 5);
  EXPECT_EQ(ErrorOf([&] { (void)tree.Node("Q"); }), 5);
  // None of the failed calls added a node.
  EXPECT_EQ(tree.NodeCount(), 1);
  forms::TreeView bare;
  // A tree with no image list rejects any picture key.
  EXPECT_EQ(ErrorOf([&] { bare.AddNode("", "A", "Region", "Folder"); }), 5);
}

TEST_F(Tree, AClickOnANodeRaisesNodeClickWithIt) {
  tree.AddNode("", "A", "Region A");
  tree.AddNode("A", "A1", "Town 1");
  tree.NodeTag("A1", "A\\One");
  // The parent must be expanded before the click, or A1 would have no rectangle to click on.
  tree.Expanded("A", true);
  tree.show();
  std::vector<forms::TreeNode> clicked;
  QObject::connect(&tree, &forms::TreeView::NodeClick, [&](forms::TreeNode n) { clicked.push_back(n); });
  QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.NodeRect("A1").center());
  ASSERT_EQ(clicked.size(), 1u);
  EXPECT_EQ(clicked[0].Key, "A1");
  EXPECT_EQ(clicked[0].Tag, "A\\One");
}

TEST_F(Tree, ADoubleClickOpensAndClosesANode) {
  tree.AddNode("", "A", "Region A");
  tree.AddNode("A", "A1", "Town 1");
  tree.show();
  EXPECT_FALSE(tree.Expanded("A"));
  // A node under a collapsed parent has an empty rectangle.
  EXPECT_TRUE(tree.NodeRect("A1").isEmpty());
  const QPoint at = tree.NodeRect("A").center();
  QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, at);  // a double click's first press
  QTest::mouseDClick(tree.viewport(), Qt::LeftButton, {}, at);
  EXPECT_TRUE(tree.Expanded("A"));
  EXPECT_FALSE(tree.NodeRect("A1").isEmpty());
}

}  // namespace
