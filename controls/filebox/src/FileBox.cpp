/*
 * Builds the dialog's controls and wires them so that one chosen name, chosenName_, follows the
 * user. A click in the file list stores that file's name and shows it in the name box, and a
 * double-click also reports it as OK. Typing in the box replaces the stored name, and the Change
 * handler marks the text as the user's own unless ShowName is writing it. Each activation puts the
 * prompt back in the box but keeps the stored name, and Cancel is passed on unchanged.
 */
#include "wendrake/FileBox.h"

#include "forms/design.h"
#include "forms/extender.h"
#include "forms/font.h"
#include "forms/propertybag.h"
#include "namebox.h"

namespace wendrake {

namespace {
constexpr const char* kPrompt = "Select a File";
}  // namespace

FileBox::FileBox(QWidget* owner) : forms::Form(owner) {
  resize(forms::SizeTwips(4455, 2280));
  Caption("File I/O (Open/Close) Box");

  lblFileName_ = forms::Make<forms::Label>(this, "lblFileName", {0, 0, 1395, 255});
  lblFileName_->Caption("File Name");

  txtFileName_ = forms::Make<forms::TextBox>(this, "txtFileName", {0, 240, 2900, 420});
  detail::DesignNameBox(*txtFileName_, kPrompt);
  txtFileName_->ToolTipText("Type the Casino Name here");

  filFiles_ = forms::Make<forms::FileListBox>(this, "filFiles", {0, 720, 2900, 1515});
  filFiles_->ToolTipText("Double-Click Filename to Select it.");
  filFiles_->Font(forms::StdFont::Create("Comic Sans MS", 8.25f));

  cmdOKCancel_ = Place<fenmorrow::ssOKCancel>("cmdOKCancel", 2955, 570);
  cmdOKCancel_->Extender().Height(1700);
  detail::DesignOKCancel(*cmdOKCancel_);

  // The name is shown through ShowName, so the Change this raises neither marks the text as the
  // user's nor takes the shown text as the name.
  connect(filFiles_, &forms::FileListBox::Click, this, [this] {
    Choose(filFiles_->FileName());
    ShowName(chosenName_);
  });
  connect(filFiles_, &forms::FileListBox::DblClick, this, [this] {
    Choose(filFiles_->FileName());
    ShowName(chosenName_);
    // ShowName has just cleared textIsUsers_, so OKClicked reports the list's name and does not
    // read the box again.
    OKClicked();
  });
  // A click or key in the name box takes the text as it stands; every change the user
  // makes is followed too, so the name never lags the last key.
  connect(txtFileName_, &forms::TextBox::Click, this, [this] { Choose(txtFileName_->Text()); });
  connect(txtFileName_, &forms::TextBox::KeyPress, this, [this](int16_t) { Choose(txtFileName_->Text()); });
  connect(txtFileName_, &forms::TextBox::Change, this, [this] {
    // Text set by ShowName also raises Change; without this check the dialog's own text would
    // count as typed.
    if (showingName_) return;
    textIsUsers_ = true;
    Choose(txtFileName_->Text());
  });
  // Only the box's text is reset: a name picked before hiding stays in chosenName_, so OK on a
  // reshown dialog still reports it while the box reads "Select a File".
  connect(this, &forms::Form::Activate, this, [this] { ShowName(kPrompt); });

  connect(cmdOKCancel_, &fenmorrow::ssOKCancel::OKWasClicked, this, &FileBox::OKClicked);
  connect(cmdOKCancel_, &fenmorrow::ssOKCancel::CancelWasClicked, this, &FileBox::CancelWasClicked);
}

// The folder is set before the pattern.
void FileBox::FileFolderAndPath(const std::string& newFolderPath, const std::string& newFilePattern) {
  FolderPath(newFolderPath);
  FilePattern(newFilePattern);
}

void FileBox::FilePattern(const std::string& newFilePattern) { filFiles_->Pattern(newFilePattern); }
void FileBox::FolderPath(const std::string& newFolderPath) { filFiles_->Path(newFolderPath); }

void FileBox::Choose(const std::string& name) {
  chosenName_ = name;
  // OK can be pressed once there is a name to hand over.
  cmdOKCancel_->OKEnabled(!chosenName_.empty());
}

void FileBox::ShowName(const std::string& text) {
  // Text() raises Change synchronously, so the flag must be set around it; the text is then the
  // dialog's, hence textIsUsers_ is cleared afterwards.
  showingName_ = true;
  txtFileName_->Text(text);
  showingName_ = false;
  textIsUsers_ = false;
}

void FileBox::OKClicked() {
  // When the box's text is the user's own, it is taken again so that OK reports exactly what the
  // box shows; after a list pick or an activation the stored name is reported instead.
  if (textIsUsers_) Choose(txtFileName_->Text());
  emit OKWasClicked(chosenName_);
}

}  // namespace wendrake
