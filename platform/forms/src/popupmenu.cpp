#include "forms/popupmenu.h"

#include "forms/application.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

#include "forms/text.h"

namespace forms {

MenuItem::MenuItem(QObject* owner, const std::string& name, const std::string& caption)
    : QObject(owner), action_(new QAction(this)) {
  setObjectName(ToQString(name));
  Caption(caption);
  connect(action_, &QAction::triggered, this, [this] {
    // A checked action toggled its own mark; the item's mark is the control's to set.
    action_->setChecked(checked_);
    // An item below a disabled or hidden menu cannot be chosen, by its shortcut neither.
    for (auto* up = qobject_cast<MenuItem*>(parent()); up; up = qobject_cast<MenuItem*>(up->parent()))
      if (!up->Enabled() || !up->Visible()) return;
    Dispatch(this, [this] { emit Click(); });
  });
}

MenuItem::~MenuItem() {
  if (menu_) {
    action_->setMenu(static_cast<QMenu*>(nullptr));
    delete menu_;
  }
}

void MenuItem::MakeMenu() {
  menu_ = new QMenu();
  action_->setMenu(menu_);
  connect(menu_, &QMenu::aboutToHide, this, [this] { Dispatch(this, [this] { emit Closed(); }); });
}

MenuItem* MenuItem::AddItem(const std::string& name, const std::string& caption) {
  if (!menu_) MakeMenu();
  auto* item = new MenuItem(this, name, caption);
  menu_->addAction(item->action_);
  items_.push_back(item);
  return item;
}

void MenuItem::AddSeparator() {
  if (!menu_) MakeMenu();
  menu_->addSeparator();
}

std::string MenuItem::Caption() const { return action_->isSeparator() ? "-" : FromQString(action_->text()); }
void MenuItem::Caption(const std::string& v) {
  // A separator is drawn as a line alone: it keeps no text that a style could draw.
  action_->setSeparator(v == "-");
  action_->setText(v == "-" ? QString() : ToQString(v));
}

void MenuItem::Checked(bool v) {
  checked_ = v;
  // Only a checked item shows a mark; an unchecked one shows no empty box beside it.
  action_->setCheckable(v);
  action_->setChecked(v);
}

bool MenuItem::Enabled() const { return action_->isEnabled(); }
void MenuItem::Enabled(bool v) { action_->setEnabled(v); }
bool MenuItem::Visible() const { return action_->isVisible(); }
void MenuItem::Visible(bool v) { action_->setVisible(v); }

// As written: Qt would write "Shift+Ctrl+F1" as "Ctrl+Shift+F1".
std::string MenuItem::Shortcut() const { return shortcut_; }
void MenuItem::Shortcut(const std::string& v) {
  shortcut_ = v;
  action_->setShortcut(QKeySequence::fromString(ToQString(v), QKeySequence::PortableText));
}

void PopupMenu(MenuItem& menu, const QPoint& globalPos) {
  if (QMenu* m = menu.Menu()) m->popup(globalPos);
}

}  // namespace forms
