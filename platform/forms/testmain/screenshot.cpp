#include "screenshot.h"

#include <QDir>
#include <QPixmap>
#include <QWidget>

namespace forms::testing {

QString SaveScreenshot(QWidget& widget, const QString& name) {
  QString root = qEnvironmentVariable("ORVANE_ARTIFACTS", "artifacts");
  QDir dir(root + "/screenshots");
  dir.mkpath(".");
  QString path = dir.filePath(name + ".png");
  widget.grab().save(path);
  return path;
}

}  // namespace forms::testing
