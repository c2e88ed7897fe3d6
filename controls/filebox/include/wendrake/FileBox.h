#pragma once
// The library's own file dialog: the files of one folder that match one pattern, the
// chosen name in a text box, and an OK/Cancel pair. It is modeless: OK and Cancel report
// through events and leave the dialog shown; its owner hides it.
#include <string>

#include "fenmorrow/ssOKCancel.h"
#include "forms/filelistbox.h"
#include "forms/form.h"
#include "forms/label.h"
#include "forms/textbox.h"

namespace wendrake {

class FileBox : public forms::Form {
  Q_OBJECT

 public:
  // The dialog goes with its owner and stays above it.
  explicit FileBox(QWidget* owner = nullptr);

  // The list's folder, then its pattern.
  void FileFolderAndPath(const std::string& newFolderPath, const std::string& newFilePattern);
  void FilePattern(const std::string& newFilePattern);
  void FolderPath(const std::string& newFolderPath);

 signals:
  void CancelWasClicked();
  // The chosen name: the bare file name, without a folder; it may be empty.
  void OKWasClicked(const std::string& FileName);

 private:
  void Choose(const std::string& name);
  void ShowName(const std::string& text);
  void OKClicked();

  // The bare file name last picked in the list or typed; survives hiding and showing.
  std::string chosenName_;
  // The name box's text is the user's own (typed or pasted) rather than the dialog's.
  bool textIsUsers_ = false;
  bool showingName_ = false;
  forms::Label* lblFileName_;
  forms::TextBox* txtFileName_;
  forms::FileListBox* filFiles_;
  fenmorrow::ssOKCancel* cmdOKCancel_;
};

}  // namespace wendrake
