#pragma once
#include <QString>
#include <string>

class QWidget;

namespace forms::testing {

// Saves what the widget draws as <artifacts>/screenshots/<name>.png (the artifacts
// folder is ORVANE_ARTIFACTS, else ./artifacts). Returns the file's path.
QString SaveScreenshot(QWidget& widget, const QString& name);

// The name of a control's picture in its design test: <library>_design_<name>, the library
// taken from the test program's name (<library>_tests).
QString DesignScreenshotName(const std::string& name);

}  // namespace forms::testing
