#pragma once
// The disk-file library's own file box: a modal chooser of casino descriptor, environment
// and player files, with a list of roots, a folder list, a file list, a file-name box, a
// description box, a file-type list and an OK/Cancel pair. It hands its result back
// through a FileControl: the chosen file's full name in OpenCloseFileName ("" after
// Cancel). Closing hides the window; it keeps its controls and objects for the next
// showing.
#include <cstdint>
#include <memory>
#include <string>

#include "fenmorrow/ssOKCancel.h"
#include "forms/combobox.h"
#include "forms/filelistbox.h"
#include "forms/folderlists.h"
#include "forms/form.h"
#include "forms/label.h"
#include "forms/textbox.h"
#include "wystrel/FileBoxWindow.h"
#include "wystrel/FileControl.h"
#include "wystrel/FileIoObject.h"

namespace wystrel {

class FileBox : public forms::Form, public FileBoxWindow {
  Q_OBJECT

 public:
  explicit FileBox(QWidget* owner = nullptr);

  std::string Caption() const override { return forms::Form::Caption(); }
  void Caption(const std::string& v) override { forms::Form::Caption(v); }
  // The folder list opens at the file system's OpenCloseDirectoryPath (76 when missing).
  void SetDirectoryPath();
  void SetDirectoryPathUsing(const std::shared_ptr<FileControl>& thisFileSystem,
                             const std::shared_ptr<FileIoObject>& thisFileIO) override;
  // Shows the box for a kind of file (0 all files, 1 casino descriptors, 2 environments,
  // 3 player histories) under the caption, and returns when it closes. Another kind
  // raises 380 before the box shows.
  void ShowYourSelfModallyUsingA(const std::shared_ptr<FileControl>& thisFileSystem,
                                 const std::shared_ptr<FileIoObject>& thisFileIO, int32_t theFileTypeToOpen,
                                 const std::string& FileBoxCaption);
  // Shows the box as it stands (the player-file box).
  void ShowModally() override { ShowModal(); }
  // The last name taken from the file list or the name box.
  const std::string& SelectedFileName() const { return selectedFileName_; }
  void SelectedFileName(const std::string& v) { selectedFileName_ = v; }
  void SetMousePointer(int16_t PointerType);
  // From now on a click on a file makes the pair the window's default and cancel buttons.
  void SetupOKCancelButtons() { pairReady_ = true; }
  void ConditionallyZAPtheText(forms::TextBox& theTextBox, const std::string& ComparisonString);

  std::string strFileName() const override { return txtFileName_->Text(); }
  void strFileName(const std::string& v) override { txtFileName_->Text(v); }

 protected:
  // Enter runs OK and Escape Cancel, wherever the focus is.
  void KeyPress(int16_t& KeyAscii) override;
  // Each showing starts with the prompt in the name box and the default pointer.
  void showEvent(QShowEvent* e) override;
  // The close box leaves nothing chosen, as Cancel does.
  void closeEvent(QCloseEvent* e) override;

 private:
  void OK();
  void Cancel();
  void CloseWindow();
  void Activated();
  void FolderChanged();
  void DriveChanged();
  void FileTypeChanged();
  void FileClicked();
  void FileDoubleClicked();
  void NameBoxTouched();
  void FileListKey(int16_t KeyAscii);
  void UpdateOK();
  // Runs an event's handling; an error it does not handle itself is shown, not thrown
  // into the window system.
  template <class F>
  void Handle(F&& f);

  std::shared_ptr<FileControl> fileSystem_;
  std::shared_ptr<FileIoObject> fileIO_;
  int16_t fileKind_ = 0;
  bool pairReady_ = false;
  std::string selectedFileName_;

  forms::DriveListBox* drvDrive_;
  forms::DirListBox* dirDirectory_;
  forms::Label* lblDirName_;
  forms::FileListBox* filFiles_;
  forms::TextBox* txtFileName_;
  forms::TextBox* txtDescription_;
  forms::ComboBox* cboFileType_;
  forms::Label* lblDescriptor_;
  forms::Label* lblFileName_;
  forms::Label* lblDiskDrive_;
  forms::Label* lblDirectories_;
  forms::Label* lblFileType_;
  fenmorrow::ssOKCancel* cmdOKCancel_;
};

}  // namespace wystrel
