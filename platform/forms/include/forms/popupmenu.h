#pragma once
// Menus of a control: a menu item is an entry with a caption ("&" marks the access key),
// an optional check mark, and a Click when the user chooses it. An item that has items
// of its own opens them as a sub-menu. A control keeps its menus hidden and opens one
// with PopupMenu, usually on a right click. Choosing an item does not change its check
// mark: the control sets it.
#include <QObject>
#include <QPoint>
#include <cstdint>
#include <string>
#include <vector>

class QAction;
class QMenu;

namespace forms {

class MenuItem : public QObject {
  Q_OBJECT

 public:
  // A caption of "-" makes the item a separator line.
  MenuItem(QObject* owner, const std::string& name, const std::string& caption);
  ~MenuItem() override;

  // Adds an item below this one, which becomes a sub-menu.
  MenuItem* AddItem(const std::string& name, const std::string& caption);
  // A separator line after the items added so far.
  void AddSeparator();
  const std::vector<MenuItem*>& Items() const { return items_; }

  std::string Caption() const;
  void Caption(const std::string& v);
  bool Checked() const { return checked_; }
  void Checked(bool v);
  bool Enabled() const;
  void Enabled(bool v);
  bool Visible() const;
  void Visible(bool v);
  // The shortcut key, written as "Ctrl+F4", "Shift+F1" or "Shift+Ctrl+F12"; "" for none.
  // It chooses the item wherever the focus is in the item's window, while the item and
  // every menu above it are enabled and visible.
  std::string Shortcut() const;
  void Shortcut(const std::string& v);

  // The Qt edge: triggering the action is choosing the item; Menu() holds the items
  // below it (nullptr while it has none).
  QAction* Action() const { return action_; }
  QMenu* Menu() const { return menu_; }

 signals:
  void Click();
  // The items below this one, open as a menu, have closed (chosen or not).
  void Closed();

 private:
  void MakeMenu();

  QAction* action_;
  QMenu* menu_ = nullptr;
  bool checked_ = false;
  std::string shortcut_;
  std::vector<MenuItem*> items_;
};

// Opens the items below `menu` as a pop-up menu at a position on the screen, and returns
// at once; the item chosen raises its Click. A menu without items opens nothing.
void PopupMenu(MenuItem& menu, const QPoint& globalPos);

}  // namespace forms
