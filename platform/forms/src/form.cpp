#include "forms/form.h"

#include <QEvent>

#include "forms/text.h"

namespace forms {

Form::Form(QWidget* owner) : HostWindow(owner) { setWindowFlag(Qt::Window, true); }

std::string Form::Caption() const { return FromQString(windowTitle()); }
void Form::Caption(const std::string& v) { setWindowTitle(ToQString(v)); }

bool Form::event(QEvent* e) {
  bool handled = HostWindow::event(e);
  if (e->type() == QEvent::WindowActivate) emit Activate();
  return handled;
}

}  // namespace forms
