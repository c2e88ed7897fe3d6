#pragma once
#include <QString>
#include <string>

class QImage;
class QWidget;

namespace forms::testing {

// Saves what the widget draws as <name>.png in the build's one screenshot folder,
// <build folder>/artifacts/screenshots, however the test is run. Returns the file's path.
QString SaveScreenshot(QWidget& widget, const QString& name);
// The same for a picture taken otherwise (a whole screen).
QString SaveScreenshot(const QImage& image, const QString& name);

// The name of a control's picture in its design test: <library>_design_<name>, the library
// taken from the test program's name (<library>_tests).
QString DesignScreenshotName(const std::string& name);

}  // namespace forms::testing
