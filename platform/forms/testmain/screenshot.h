#pragma once
#include <QString>

class QWidget;

namespace forms::testing {

// Saves what the widget draws as <artifacts>/screenshots/<name>.png (the artifacts
// folder is ORVANE_ARTIFACTS, else ./artifacts). Returns the file's path.
QString SaveScreenshot(QWidget& widget, const QString& name);

}  // namespace forms::testing
