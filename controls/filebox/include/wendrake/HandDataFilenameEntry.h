#pragma once
// The name of a hand-tracking data file: OK reports the typed name with ".HandData"
// appended, while the host runs (nothing is reported in the host's designer).
#include <string>

#include "forms/usercontrol.h"
#include "wendrake/genericFilenameEntry.h"

namespace wendrake {

class HandDataFilenameEntry : public forms::UserControl {
  Q_OBJECT

 public:
  explicit HandDataFilenameEntry(QWidget* parent = nullptr);

 signals:
  void FilenameIS(const std::string& enteredFileName);

 private:
  std::string lastFullName_;
  genericFilenameEntry* genericFilenameEntry_;
};

}  // namespace wendrake
