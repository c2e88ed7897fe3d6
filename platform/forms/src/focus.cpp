// The container's focus notices for placed controls: one watcher of the application's
// focus changes tells every user control that the focus crossed its edge.
#include <QApplication>
#include <QPointer>
#include <vector>

#include "forms/application.h"
#include "forms/usercontrol.h"

namespace forms::detail {

namespace {

// The user controls that hold the widget (itself included), innermost first.
std::vector<QPointer<UserControl>> Holders(QWidget* w) {
  std::vector<QPointer<UserControl>> out;
  for (; w; w = w->parentWidget())
    if (auto* c = qobject_cast<UserControl*>(w)) out.emplace_back(c);
  return out;
}

bool Holds(const std::vector<QPointer<UserControl>>& holders, const UserControl* c) {
  for (const auto& h : holders)
    if (h == c) return true;
  return false;
}

void FocusMoved(QWidget* old, QWidget* now) {
  auto left = Holders(old);
  auto entered = Holders(now);
  // Left first, the innermost control first; then entered, the outermost first, as the
  // focus travels out of one and into the other.
  for (const auto& c : left)
    if (c && !Holds(entered, c)) Dispatch(c, [c] { emit c->LostFocus(); });
  for (auto it = entered.rbegin(); it != entered.rend(); ++it)
    if (QPointer<UserControl> c = *it; c && !Holds(left, c)) Dispatch(c, [c] { emit c->GotFocus(); });
}

}  // namespace

void WatchFocus() {
  auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
  if (!app || app->property("forms_watches_focus").toBool()) return;
  app->setProperty("forms_watches_focus", true);
  QObject::connect(app, &QApplication::focusChanged, app, &FocusMoved);
}

}  // namespace forms::detail
