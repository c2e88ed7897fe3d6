#pragma once
// A name box with an OK/Cancel pair and a fixed extension beside it: OK reports the typed
// name with the extension appended.
#include <string>

#include "forms/label.h"
#include "forms/propertytable.h"
#include "forms/usercontrol.h"
#include "wendrake/FileNameOKCancel.h"

namespace wendrake {

class genericFilenameEntry : public forms::UserControl {
  Q_OBJECT

 public:
  explicit genericFilenameEntry(QWidget* parent = nullptr);

  const std::string& FilenameExtension() const { return filenameExtension_; }
  // Appended as it stands (no dot is added) and shown beside the name box.
  void FilenameExtension(const std::string& newFilenameExtension);

  // "FilenameExtension", empty when not saved.
  void ReadProperties(const forms::PropertyBag& PropBag) override;
  void WriteProperties(forms::PropertyBag& PropBag) override;

 signals:
  void FilenameIS(const std::string& enteredFileName);

 private:
  // The saved properties: names, defaults, and how each is read and set.
  static const forms::PropertyTable<genericFilenameEntry>& Properties();
  void ShowExtension(const std::string& extension);

  std::string filenameExtension_;
  std::string lastFullName_;
  FileNameOKCancel* FileNameOKCancel_;
  forms::Label* labelFilenameExtension_;
};

}  // namespace wendrake
