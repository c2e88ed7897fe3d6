#include "forms/application.h"

#include <QPainter>
#include <QProxyStyle>
#include <QWidget>

#include "forms/text.h"
#include "forms/units.h"
#include "rt/unhandled.h"

namespace forms {

namespace {

QString TitleFor(const QObject* where) {
  for (const QObject* o = where; o; o = o->parent())
    if (auto* w = qobject_cast<const QWidget*>(o)) {
      QString title = w->window()->windowTitle();
      if (!title.isEmpty()) return title;
      break;
    }
  if (QWidget* active = QApplication::activeWindow(); active && !active->windowTitle().isEmpty())
    return active->windowTitle();
  return QGuiApplication::applicationDisplayName();
}

// The platform's style, but disabled text it draws as an item (menu bar titles, button
// and label captions) is etched: the default style draws it grey alone, which on the grey
// face hardly reads. The etch takes the palette's light colour.
class EtchingStyle : public QProxyStyle {
 public:
  void drawItemText(QPainter* p, const QRect& rect, int flags, const QPalette& pal, bool enabled,
                    const QString& text, QPalette::ColorRole role) const override {
    if (enabled || text.isEmpty()) {
      QProxyStyle::drawItemText(p, rect, flags, pal, enabled, text, role);
      return;
    }
    // Both copies are drawn as enabled text in the colours chosen here, so a base style
    // that etches on its own does not etch again.
    if (role == QPalette::NoRole) {
      const QPen pen = p->pen();
      p->setPen(pal.color(QPalette::Light));
      QProxyStyle::drawItemText(p, rect.translated(1, 1), flags, pal, true, text, role);
      p->setPen(pen);
    } else {
      QPalette light = pal;
      light.setBrush(pal.currentColorGroup(), role, pal.light());
      QProxyStyle::drawItemText(p, rect.translated(1, 1), flags, light, true, text, role);
    }
    QProxyStyle::drawItemText(p, rect, flags, pal, true, text, role);
  }
};

}  // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
  setStyle(new EtchingStyle);
  // Widgets that set no colour of their own show the scheme the system colours map to.
  setPalette(ClassicPalette());
}

bool Application::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    forms::ReportUnhandledError(receiver);
    // The handler took the event, even though it failed.
    return true;
  }
}

void ReportUnhandledError(const QObject* where) noexcept {
  try {
    rt::ReportUnhandledError(rt::CurrentError(FromQString(TitleFor(where))));
  } catch (...) {
    // Out of memory while describing the error: nothing can be shown.
  }
}

void Dispatch(const QObject* where, const std::function<void()>& f) noexcept {
  try {
    f();
  } catch (...) {
    ReportUnhandledError(where);
  }
}

}  // namespace forms
