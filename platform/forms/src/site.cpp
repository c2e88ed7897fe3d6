/*
 * Sends a control its pending first resize event now, and clears the mark so Qt won't send it
 * again.
 */
#include "forms/site.h"

#include <QCoreApplication>
#include <QResizeEvent>

namespace forms::detail {

void DeliverFirstResize(QWidget* control) {
  if (!control->testAttribute(Qt::WA_PendingResizeEvent)) return;
  control->setAttribute(Qt::WA_PendingResizeEvent, false);
  QResizeEvent resize(control->size(), QSize());
  QCoreApplication::sendEvent(control, &resize);
}

}  // namespace forms::detail
