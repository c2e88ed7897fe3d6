#include "screenshot.h"

#include <QCoreApplication>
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

QString DesignScreenshotName(const std::string& name) {
  QString library = QCoreApplication::applicationName();
  for (const char* suffix : {"_qt_tests", "_tests"})
    if (library.endsWith(QLatin1String(suffix))) {
      library.chop(static_cast<int>(qstrlen(suffix)));
      break;
    }
  return library + "_design_" + QString::fromStdString(name);
}

}  // namespace forms::testing
