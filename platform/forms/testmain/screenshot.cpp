#include "screenshot.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace forms::testing {

QString SaveScreenshot(const QImage& image, const QString& name) {
  // The build names the folder, so a test run by ctest or by hand saves to the same place.
  QDir dir(QStringLiteral(ORVANE_SCREENSHOTS));
  dir.mkpath(".");
  QString path = dir.filePath(name + ".png");
  image.save(path);
  return path;
}

QString SaveScreenshot(QWidget& widget, const QString& name) {
  return SaveScreenshot(widget.grab().toImage(), name);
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
