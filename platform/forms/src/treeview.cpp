/*
 * Keeps a one-column tree of nodes, each addressed by a unique string key. nodes_ maps a key to
 * its TreeNode data and its QTreeWidgetItem, and order_ records the keys in the order they were
 * added. Each item also stores its key under kKeyRole, so a clicked item leads back to its entry.
 * Pictures come from an attached ImageList by key and are refreshed whenever that list changes.
 */
#include "forms/treeview.h"

#include <QHeaderView>

#include "forms/application.h"
#include "forms/text.h"
#include "rt/error.h"

namespace forms {

namespace {
// This is the item data role under which each item keeps its node key.
constexpr int kKeyRole = Qt::UserRole + 1;
}

TreeView::TreeView(QWidget* parent) : WithLook(parent, Colours::Base, 0x80000005u, 0x80000008u) {
  setHeaderHidden(true);
  setColumnCount(1);
  setRootIsDecorated(true);
  setItemsExpandable(true);
  setExpandsOnDoubleClick(true);
  header()->setStretchLastSection(true);
  connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
    // The handlers get a copy of the node, so they hold no reference into nodes_, which Clear
    // empties.
    const std::string key = FromQString(item->data(0, kKeyRole).toString());
    TreeNode copy = At(key).node;
    Dispatch(this, [this, copy] { emit NodeClick(copy); });
  });
}

void TreeView::Images(ImageList* v) {
  if (images_) disconnect(images_, nullptr, this, nullptr);
  images_ = v;
  if (v) connect(v, &ImageList::Changed, this, [this] { ShowPictures(); });
  ShowPictures();
}

const TreeNode& TreeView::AddNode(const std::string& ParentKey, const std::string& Key, const std::string& Text,
                                  const std::string& Image) {
  // An empty or already used key raises DuplicateKey. All checks run before any item exists, so a
  // failed call adds nothing.
  if (Key.empty() || nodes_.count(Key)) rt::Raise(rt::err::DuplicateKey);
  QTreeWidgetItem* parent = nullptr;
  // An empty ParentKey adds a top-level node, and an unknown one raises InvalidCall.
  if (!ParentKey.empty()) {
    auto p = nodes_.find(ParentKey);
    if (p == nodes_.end()) rt::Raise(rt::err::InvalidCall);
    parent = p->second.item;
  }
  if (!Image.empty() && !images_) rt::Raise(rt::err::InvalidCall);
  // The call is made only for the check it performs, and its result is discarded.
  if (!Image.empty()) (void)images_->IndexOf(Image);  // 5 for a picture the list lacks

  auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(this);
  item->setText(0, ToQString(Text));
  item->setData(0, kKeyRole, ToQString(Key));
  if (!Image.empty()) item->setIcon(0, QIcon(images_->Picture(Image)));
  order_.push_back(Key);
  // The returned reference lives in nodes_ and lasts until Clear.
  return nodes_.emplace(Key, Entry{TreeNode{Key, ParentKey, Text, {}, Image}, item}).first->second.node;
}

const TreeView::Entry& TreeView::At(const std::string& key) const {
  auto it = nodes_.find(key);
  if (it == nodes_.end()) rt::Raise(rt::err::InvalidCall);
  return it->second;
}

const TreeNode& TreeView::Node(const std::string& Key) const { return At(Key).node; }

void TreeView::NodeTag(const std::string& Key, const std::string& Tag) {
  // Looking the key up first makes an unknown key raise InvalidCall rather than at()'s
  // out_of_range.
  At(Key);
  nodes_.at(Key).node.Tag = Tag;
}

void TreeView::Clear() {
  // Clearing the widget deletes every item, so both maps are emptied with it to drop the item
  // pointers.
  QTreeWidget::clear();
  nodes_.clear();
  order_.clear();
}

bool TreeView::Expanded(const std::string& Key) const { return At(Key).item->isExpanded(); }
void TreeView::Expanded(const std::string& Key, bool v) { At(Key).item->setExpanded(v); }

QRect TreeView::NodeRect(const std::string& Key) const { return visualItemRect(At(Key).item); }

// A node whose picture key is missing from the list, or with no list at all, shows no icon but
// keeps its Image name. Attaching a list that holds the picture shows it again.
void TreeView::ShowPictures() {
  for (auto& [key, e] : nodes_) {
    if (e.node.Image.empty()) continue;
    // A list that no longer holds the picture shows none.
    bool has = false;
    if (images_)
      for (int16_t i = 1; i <= images_->Count(); ++i) has = has || images_->Key(i) == e.node.Image;
    e.item->setIcon(0, has ? QIcon(images_->Picture(e.node.Image)) : QIcon());
  }
}

}  // namespace forms
