/*
 * A modal form for picking a file: it lays out its controls in twips and wires each child's events
 * to handlers run through Handle, which shows any run-time error the handler does not catch in a
 * message box. A caller first gives it a FileControl and a FileIoObject, through
 * SetDirectoryPathUsing or ShowYourSelfModallyUsingA; most handlers reach the FileControl through
 * rt::Need, and all of them share the folder, file and name-box controls. Changing the folder,
 * drive or file type refreshes the file list. A click on a file writes its name and the list's
 * count into the FileControl. OK builds the full name into OpenCloseFileName, while Cancel and the
 * close box clear it, and every path hides the window rather than destroying it.
 */
#include "wystrel/FileBox.h"

#include <QCloseEvent>
#include <QShowEvent>
#include <string>

#include "forms/design.h"
#include "harrowel/TextConstants.h"
#include "rt/arith.h"
#include "rt/error.h"
#include "rt/format.h"
#include "rt/msgbox.h"
#include "rt/path.h"
#include "rt/screen.h"
#include "tillavent/OrvaneErrorMessages.h"

namespace wystrel {

namespace {

// The patterns of the file-type list, entry by entry.
constexpr const char* kPatterns[] = {"*.*", "*.CDF", "*.ENV", "*.Player"};

// The prompt is compared in several places: a name box holding exactly this text counts as having
// no name.
std::string Prompt() { return harrowel::TextConstants().cstSelectaFile(); }

// The name part of a joined path: after its last separator of either kind.
std::string NamePart(const std::string& path) {
  // For "C:\Data/x.CDF" this gives "x.CDF". A path with no separator is returned whole.
  size_t sep = path.find_last_of("\\/");
  return sep == std::string::npos ? path : path.substr(sep + 1);
}

// The title matches the box's initial caption, so the dialog reads as coming from this box.
void ShowUnhandled(const rt::RuntimeError& e) {
  rt::MsgBox("Run-time error '" + std::to_string(e.Number()) + "':\r\n\r\n" + e.Description(), rt::MsgButtons::OKOnly,
             rt::MsgIcon::Critical, "File I/O (Open/Close) Box");
}

// The library's shared box, once this library is loaded.
const bool kSharedBoxRegistered = [] {
  // The maker runs once, during static initialization, so the library's shared box is a FileBox.
  // The constructor uses the flag so that it is kept.
  SetFileBoxWindowMaker([] { return std::make_unique<FileBox>(); });
  return true;
}();

}  // namespace

// The sizes and positions here are in twips, converted by forms::SizeTwips and forms::Make.
FileBox::FileBox(QWidget* owner) : forms::Form(owner) {
  (void)kSharedBoxRegistered;
  resize(forms::SizeTwips(7935, 5160));
  Caption("File I/O (Open/Close) Box");
  harrowel::TextConstants tc;

  lblFileName_ = forms::Make<forms::Label>(this, "lblFileName", {120, 120, 2895, 255});
  lblFileName_->Caption("File Name");
  txtFileName_ = forms::Make<forms::TextBox>(this, "txtFileName", {120, 375, 2895, 390});
  txtFileName_->Text(tc.cstSelectaFile());
  filFiles_ = forms::Make<forms::FileListBox>(this, "filFiles", {120, 855, 2895, 2325});
  filFiles_->ToolTipText("Double-Click Filename to Select it.");

  lblDirectories_ = forms::Make<forms::Label>(this, "lblDirectories", {3180, 120, 3015, 255});
  lblDirectories_->Caption("Directory");
  dirDirectory_ = forms::Make<forms::DirListBox>(this, "dirDirectory", {3180, 375, 3015, 2805});

  cmdOKCancel_ = Place<fenmorrow::ssOKCancel>("cmdOKCancel", 6360, 375);

  lblFileType_ = forms::Make<forms::Label>(this, "lblFileType", {120, 3300, 2895, 255});
  lblFileType_->Caption("File Type");
  cboFileType_ = forms::Make<forms::ComboBox>(this, "cboFileType", {120, 3555, 2895, 345});
  lblDiskDrive_ = forms::Make<forms::Label>(this, "lblDiskDrive", {3180, 3300, 3015, 255});
  lblDiskDrive_->Caption("Drive");
  drvDrive_ = forms::Make<forms::DriveListBox>(this, "drvDrive", {3180, 3555, 3015, 345});

  lblDescriptor_ = forms::Make<forms::Label>(this, "lblDescriptor", {120, 4020, 2895, 255});
  lblDescriptor_->Caption(tc.cstCasinoDescriptorLabel());
  txtDescription_ = forms::Make<forms::TextBox>(this, "txtDescription", {120, 4275, 6075, 390});
  lblDirName_ = forms::Make<forms::Label>(this, "lblDirName", {120, 4785, 7695, 255});

  setTabOrder(txtFileName_, filFiles_);
  setTabOrder(filFiles_, dirDirectory_);
  // Key preview lets the form's KeyPress see Enter and Escape before the focused control does.
  KeyPreview(true);

  // Every event except the name box's Change goes through Handle, so a failing handler shows its
  // error instead of throwing into Qt.
  connect(dirDirectory_, &forms::DirListBox::Change, this, [this] { Handle([this] { FolderChanged(); }); });
  connect(drvDrive_, &forms::DriveListBox::Change, this, [this] { Handle([this] { DriveChanged(); }); });
  connect(cboFileType_, &forms::ComboBox::Click, this, [this] { Handle([this] { FileTypeChanged(); }); });
  connect(filFiles_, &forms::FileListBox::Click, this, [this] { Handle([this] { FileClicked(); }); });
  connect(filFiles_, &forms::FileListBox::DblClick, this, [this] { Handle([this] { FileDoubleClicked(); }); });
  connect(filFiles_, &forms::FileListBox::KeyPress, this, [this](int16_t k) { Handle([&] { FileListKey(k); }); });
  connect(txtFileName_, &forms::TextBox::Click, this, [this] { Handle([this] { NameBoxTouched(); }); });
  connect(txtFileName_, &forms::TextBox::KeyPress, this, [this](int16_t) { Handle([this] { NameBoxTouched(); }); });
  // This runs directly, outside Handle: it only reads the text and enables or disables OK.
  connect(txtFileName_, &forms::TextBox::Change, this, [this] { UpdateOK(); });
  connect(cmdOKCancel_, &fenmorrow::ssOKCancel::OKWasClicked, this, [this] { Handle([this] { OK(); }); });
  connect(cmdOKCancel_, &fenmorrow::ssOKCancel::CancelWasClicked, this, [this] { Handle([this] { Cancel(); }); });
}

template <class F>
void FileBox::Handle(F&& f) {
  // Only rt::RuntimeError is caught. Any other exception passes on to the caller.
  try {
    f();
  } catch (const rt::RuntimeError& e) {
    ShowUnhandled(e);
  }
}

// ---------------------------------------------------------------- public members

void FileBox::SetDirectoryPath() { dirDirectory_->Path(rt::Need(fileSystem_).OpenCloseDirectoryPath()); }

// Both objects are stored before the folder list moves, because SetDirectoryPath reads the path
// from the file system just stored.
void FileBox::SetDirectoryPathUsing(const std::shared_ptr<FileControl>& thisFileSystem,
                                    const std::shared_ptr<FileIoObject>& thisFileIO) {
  fileSystem_ = thisFileSystem;
  fileIO_ = thisFileIO;
  SetDirectoryPath();
}

// The order matters. The kind must fit in 16 bits first, and FolderChanged needs the file system
// just stored. A kind outside 0 to 3 raises only after the caption, descriptor label and type list
// are already set, so those changes stay.
void FileBox::ShowYourSelfModallyUsingA(const std::shared_ptr<FileControl>& thisFileSystem,
                                        const std::shared_ptr<FileIoObject>& thisFileIO, int32_t theFileTypeToOpen,
                                        const std::string& FileBoxCaption) {
  harrowel::TextConstants tc;
  fileSystem_ = thisFileSystem;
  fileIO_ = thisFileIO;
  fileKind_ = rt::CheckInt16(theFileTypeToOpen);
  Caption(FileBoxCaption);
  SetMousePointer(rt::pointer::Arrow);
  FolderChanged();
  // Kinds 1 and 2 share the casino descriptor label, kind 3 gets the player label, and kind 0 gets
  // none.
  if (fileKind_ == 1 || fileKind_ == 2) lblDescriptor_->Caption(tc.cstCasinoDescriptorLabel());
  else if (fileKind_ == 3) lblDescriptor_->Caption(tc.cstPlayerDescriptorLabel());
  else lblDescriptor_->Caption("");
  cboFileType_->Clear();
  cboFileType_->AddItem("All files (*.*)");
  cboFileType_->AddItem(tc.cstCasinoDescriptorFiles());
  cboFileType_->AddItem(tc.cstEnvironmentFiles());
  cboFileType_->AddItem(tc.cstPlayerHistoryFiles());
  filFiles_->Refresh();
  if (fileKind_ < 0 || fileKind_ > 3) rt::Raise(rt::err::InvalidPropertyValue);
  // The four items were added in the order of kPatterns, so the kind is also the row index, e.g.
  // kind 2 selects environment files.
  cboFileType_->ListIndex(fileKind_);
  SetupOKCancelButtons();
  ShowModal();
}

void FileBox::SetMousePointer(int16_t PointerType) { rt::SetMousePointer(PointerType); }

void FileBox::ConditionallyZAPtheText(forms::TextBox& theTextBox, const std::string& ComparisonString) {
  if (theTextBox.Text() == ComparisonString) theTextBox.Text("");
}

// ---------------------------------------------------------------- events

// The box is modal: it becomes the active window as it shows and stays so until it
// closes (the boxes it shows itself do not start it afresh), so each showing is one
// activation.
void FileBox::showEvent(QShowEvent* e) {
  forms::Form::showEvent(e);
  // Qt marks a show event as spontaneous when it comes from the window system, such as a restore,
  // so only the box's own showings reset the name box and the pointer.
  if (!e->spontaneous()) Handle([this] { Activated(); });
}

void FileBox::Activated() {
  txtFileName_->Text(Prompt());
  SetMousePointer(rt::pointer::Default);
}

void FileBox::FolderChanged() {
  // The pattern is set before the path, so the list is filled once for the new folder with the
  // file system's pattern.
  filFiles_->Pattern(rt::Need(fileSystem_).OpenCloseFilePattern());
  filFiles_->Path(dirDirectory_->Path());
  lblDirName_->Caption(dirDirectory_->Path());
}

void FileBox::DriveChanged() {
  // The loop runs until the drive is taken or the user gives up; each Retry tries the same drive
  // again.
  for (;;) {
    const std::string drive = drvDrive_->Drive();
    // A root alone names its current folder, and the folder list's root is already at it.
    if (drive == forms::DriveListBox::RootOf(dirDirectory_->Path())) return;
    try {
      dirDirectory_->Path(drive);
      return;
    } catch (const rt::RuntimeError&) {
      rt::MsgResult answer = rt::MsgBox("Drive: " + rt::UCase(drive) + " is not ready!", rt::MsgButtons::RetryCancel,
                                        rt::MsgIcon::Critical, "Drive Error");
      if (answer != rt::MsgResult::Retry) {
        // On Cancel, the drive list goes back to the drive the folder list is still on, so the two
        // agree.
        drvDrive_->Drive(forms::DriveListBox::RootOf(dirDirectory_->Path()));
        return;
      }
    }
  }
}

void FileBox::FileTypeChanged() {
  int16_t i = cboFileType_->ListIndex();
  // A row outside 0 to 3, such as -1 with nothing selected, keeps the current pattern, but the
  // list is still refreshed.
  if (i >= 0 && i <= 3) filFiles_->Pattern(kPatterns[i]);
  filFiles_->Refresh();
}

void FileBox::FileClicked() {
  FileControl& fs = rt::Need(fileSystem_);
  // The click updates the name box and also the FileControl, so the chosen name is there even
  // before OK.
  selectedFileName_ = filFiles_->FileName();
  txtFileName_->Text(selectedFileName_);
  fs.OpenCloseFileCount(filFiles_->ListCount());
  fs.OpenCloseFileName(filFiles_->FileName());
  // Only once SetupOKCancelButtons has run for this showing does the pair take Enter and Escape
  // and the focus.
  if (pairReady_) {
    cmdOKCancel_->SetDefaultDefaults();
    cmdOKCancel_->setFocus();
  }
}

void FileBox::FileDoubleClicked() {
  // Double-click copies the name into the box and runs OK at once.
  txtFileName_->Text(filFiles_->FileName());
  OK();
}

void FileBox::NameBoxTouched() {
  // A click or key in the name box clears the prompt so typing starts from an empty box. The name
  // then follows whatever text is left.
  ConditionallyZAPtheText(*txtFileName_, Prompt());
  selectedFileName_ = txtFileName_->Text();
}

void FileBox::FileListKey(int16_t KeyAscii) {
  // 127 is the ASCII code of Delete; every other key is ignored.
  if (KeyAscii != 127) return;
  // Only a selected file can be deleted; with none there is nothing to ask about.
  if (filFiles_->ListIndex() >= 0) {
    const std::string name = filFiles_->FileName();
    harrowel::TextConstants tc;
    if (tillavent::OrvaneErrorMessages().DisplayYesNoMessage(tc.cstShallWeOverwrite() + name + " ?")) {
      txtDescription_->Text("");
      // The path is joined with a backslash onto the folder list's path.
      rt::Kill(dirDirectory_->Path() + "\\" + name);
    }
  }
  // The list is refreshed whether or not a file was deleted.
  filFiles_->Refresh();
}

void FileBox::KeyPress(int16_t& KeyAscii) {
  // Only Enter (13) and Escape (27) are taken here; other keys go on to the focused control.
  if (KeyAscii != 13 && KeyAscii != 27) return;
  const int16_t key = KeyAscii;
  // Handled here: the control with the focus does not act on the same key again.
  KeyAscii = 0;
  Handle([&] { key == 13 ? OK() : Cancel(); });
}

void FileBox::closeEvent(QCloseEvent* e) {
  // The file system may not be set yet if the box is closed before it was given one, hence the
  // check.
  if (fileSystem_) fileSystem_->OpenCloseFileName("");
  pairReady_ = false;
  forms::Form::closeEvent(e);
}

void FileBox::UpdateOK() {
  const std::string text = txtFileName_->Text();
  // With, say, "game.ENV" typed OK is enabled. With the box empty or holding the prompt it is
  // disabled.
  cmdOKCancel_->OKEnabled(!text.empty() && text != Prompt());
}

// ---------------------------------------------------------------- OK and Cancel

void FileBox::OK() {
  harrowel::TextConstants tc;
  const std::string folder = dirDirectory_->Path();
  // The prompt is no name: it is neither handed back nor counted as one.
  const std::string typed = txtFileName_->Text();
  const bool noName = typed.empty() || typed == Prompt();
  // Environment files need a typed name. A file picked in the list is not enough for them.
  if (fileKind_ == 2 && noName) {
    rt::Beep();
    rt::MsgBox(tc.cstENVFilenameIsmissing(), rt::MsgButtons::OKOnly, rt::MsgIcon::Critical,
               tc.cstOrvaneEnvironmentFileSaveError());
    return;
  }
  // Other kinds accept either a typed name or a selected file; with neither, OK only beeps.
  if (noName && filFiles_->ListIndex() < 0) {
    rt::Beep();
    return;
  }
  if (typed == Prompt()) txtFileName_->Text("");

  // From here on an error is reported and the next step runs.
  auto step = [](auto&& f) {
    try {
      f();
    } catch (const rt::RuntimeError& e) {
      rt::MsgBox("File Open/Close Error:" + std::to_string(e.Number()), rt::MsgButtons::OKOnly,
                 rt::MsgIcon::Exclamation, "File Open/Close");
    }
  };
  // The full name starts as the folder's name from the IO object joined to the selected file's
  // name, which may be empty.
  step([&] { rt::Need(fileSystem_).OpenCloseFileName(rt::Need(fileIO_).getDirectoryName(folder) + filFiles_->FileName()); });
  step([&] {
    const std::string text = txtFileName_->Text();
    // A typed name without a dot gets the pattern's extension: with "*.ENV", "game" becomes
    // "game.ENV", and with "*.*" it becomes "game.*".
    if (text.find('.') == std::string::npos) {
      const std::string pattern = rt::Need(fileSystem_).OpenCloseFilePattern();
      txtFileName_->Text(text + "." + (pattern.size() > 2 ? pattern.substr(2) : std::string()));
    }
  });
  step([&] {
    FileControl& fs = rt::Need(fileSystem_);
    // Only the file's own name counts: a dot in a folder name is no extension.
    if (NamePart(fs.OpenCloseFileName()).find('.') == std::string::npos)
      fs.OpenCloseFileName(fs.OpenCloseFileName() + txtFileName_->Text());
  });
  step([&] { filFiles_->Refresh(); });
  step([&] {
    // For casino descriptors, the description box's text is also handed to the file system as the
    // playing-log directory.
    if (fileKind_ == 1) rt::Need(fileSystem_).PlayingLogDirectory(txtDescription_->Text());
  });
  CloseWindow();
}

void FileBox::Cancel() {
  // Cancel leaves an empty name in the FileControl and clears the box before hiding.
  rt::Need(fileSystem_).OpenCloseFileName("");
  txtFileName_->Text("");
  CloseWindow();
}

void FileBox::CloseWindow() {
  // hide() sends no close event, so closeEvent's reset does not run here and this resets the flag
  // itself.
  pairReady_ = false;
  hide();
}

}  // namespace wystrel
