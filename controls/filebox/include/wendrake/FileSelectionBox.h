#pragma once
// A file box for one kind of file: on the host's window a small label naming the
// pattern; behind it a dialog of its own that lists the matching files of the current
// folder. The name the user accepts with OK is kept as SelectedFileName.
#include <string>

#include "forms/label.h"
#include "forms/propertytable.h"
#include "forms/usercontrol.h"
#include "wendrake/FileBox.h"
#include "wendrake/OrvaneFileTypePossibilities.h"

namespace wendrake {

class FileSelectionBox : public forms::UserControl {
  Q_OBJECT

 public:
  explicit FileSelectionBox(QWidget* parent = nullptr);

  // The dialog's window caption.
  std::string Caption() const;
  void Caption(const std::string& newCaption);
  // Shows or hides the dialog and returns at once: the host keeps running while it shows.
  // Showing does not read the folder again.
  bool ControlVisibility() const;
  void ControlVisibility(bool newControlVisibility);
  OrvaneFileTypePossibilities FileBoxType() const { return fileBoxType_; }
  // Stores the kind, names its pattern on the label, and points the dialog at the
  // current folder with that pattern.
  void FileBoxType(OrvaneFileTypePossibilities newFileBoxType);
  // The pattern of the current kind.
  std::string FileTypeString() const;
  const std::string& SelectedFileName() const { return selectedFileName_; }
  // Replaces the name; the dialog is not changed.
  void SelectedFileName(const std::string& newSelectedFileName) { selectedFileName_ = newSelectedFileName; }

  // "FileBoxType", 0 when not saved.
  void ReadProperties(const forms::PropertyBag& PropBag) override;
  void WriteProperties(forms::PropertyBag& PropBag) override;

 signals:
  void CancelWasClicked();
  // After the accepted name has been stored: the host reads SelectedFileName.
  void OKWasClicked();

 private:
  // The saved properties: names, defaults, and how each is read and set.
  static const forms::PropertyTable<FileSelectionBox>& Properties();
  void ApplyFileBoxType(OrvaneFileTypePossibilities kind);
  void RefreshDialog();

  OrvaneFileTypePossibilities fileBoxType_ = OrvaneFileTypePossibilities::OrvaneFileTypeUnknown;
  std::string selectedFileName_;
  forms::Label* labelControlLabel_;
  FileBox* ownDialog_;
};

}  // namespace wendrake
