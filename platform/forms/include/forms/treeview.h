#pragma once
// The tree view: nodes in a hierarchy, each with a key, a text, a tag kept for the host
// and a picture from an image list, shown with lines and buttons to open and close a node
// (a double click opens or closes one too). Nodes are addressed by key (matched exactly).
// A click on a node raises NodeClick with the node.
#include <QPointer>
#include <QTreeWidget>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "forms/imagelist.h"
#include "forms/look.h"

namespace forms {

// What the tree keeps of a node; the parent key is "" for a node at the root.
struct TreeNode {
  std::string Key;
  std::string ParentKey;
  std::string Text;
  std::string Tag;
  std::string Image;  // a key of the image list, "" for none
};

class TreeView : public WithLook<QTreeWidget> {
  Q_OBJECT

 public:
  explicit TreeView(QWidget* parent = nullptr);

  // The pictures of the nodes; the tree does not own the list.
  ImageList* Images() const { return images_; }
  void Images(ImageList* v);

  // Adds a node last among the children of the node with ParentKey ("" the root) and
  // returns it. An empty key or one already in the tree is a duplicate (457); a parent
  // not in the tree, or a picture the image list lacks (or no image list), is an invalid
  // call (5); the tree is then unchanged.
  const TreeNode& AddNode(const std::string& ParentKey, const std::string& Key, const std::string& Text,
                          const std::string& Image = {});
  // The node with the key; 5 when none has it.
  const TreeNode& Node(const std::string& Key) const;
  void NodeTag(const std::string& Key, const std::string& Tag);
  int16_t NodeCount() const { return static_cast<int16_t>(order_.size()); }
  // The keys in the order the nodes were added.
  const std::vector<std::string>& Keys() const { return order_; }
  void Clear();

  // Whether the node shows its children.
  bool Expanded(const std::string& Key) const;
  void Expanded(const std::string& Key, bool v);
  // Where the node's row is drawn, in the coordinates of the tree's viewport (empty while
  // the node is inside a closed one).
  QRect NodeRect(const std::string& Key) const;

 signals:
  void NodeClick(forms::TreeNode Node);

 private:
  struct Entry {
    TreeNode node;
    QTreeWidgetItem* item;
  };
  const Entry& At(const std::string& key) const;
  void ShowPictures();

  QPointer<ImageList> images_;
  std::map<std::string, Entry> nodes_;
  std::vector<std::string> order_;
};

}  // namespace forms
