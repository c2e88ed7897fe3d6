/*
 * Maps each file kind to its pattern and builds the control that shows it. The control is a label
 * on the host naming the pattern, plus an owned FileBox whose OK stores the reported name in
 * selectedFileName_ before raising OKWasClicked. Setting the kind, by the public setter or by
 * loaded properties, relabels the control and points the dialog at the process's current folder
 * with that pattern. Caption and visibility are forwarded to the dialog, and only the kind is
 * saved, as its integer value.
 */
#include "wendrake/FileSelectionBox.h"

#include "forms/design.h"
#include "forms/extender.h"
#include "rt/file.h"

namespace wendrake {

namespace detail {

// For example, OrvaneCardBitmap gives "Cards*.Bmp", so the label reads "Cards*.Bmp FileBOX"; kind
// 0 gives "", and the label reads " FileBOX".
std::string PatternOf(OrvaneFileTypePossibilities kind) {
  switch (kind) {
    case OrvaneFileTypePossibilities::OrvaneSpreadSheetFile: return "*.SHT";
    case OrvaneFileTypePossibilities::OrvaneCardBitmap: return "Cards*.Bmp";
    case OrvaneFileTypePossibilities::OrvanePlayerFile: return "*.Player";
    case OrvaneFileTypePossibilities::OrvaneCardsFile: return "*.Cards";
    case OrvaneFileTypePossibilities::OrvaneENVFile: return "*.ENV";
    case OrvaneFileTypePossibilities::OrvaneCDFFile: return "*.CDF";
    case OrvaneFileTypePossibilities::OrvaneShoeFile: return "*.Shoe";
    case OrvaneFileTypePossibilities::OrvaneHandTrackStats: return "*.HandStats";
    case OrvaneFileTypePossibilities::OrvaneHandTrackData: return "*.HandData";
    default: return "";
  }
}

}  // namespace detail

FileSelectionBox::FileSelectionBox(QWidget* parent) : forms::UserControl(parent) {
  resize(forms::SizeTwips(1200, 555));

  labelControlLabel_ = forms::Make<forms::Label>(this, "labelControlLabel", {100, 70, 960, 440});
  // This caption stays until a kind is applied.
  labelControlLabel_->Caption("a Generic          FileBOX");
  labelControlLabel_->BackColor(0x80000005u);  // window background
  labelControlLabel_->ForeColor(0x80000008u);  // window text

  // The dialog lives as long as the control and is never replaced.
  ownDialog_ = new FileBox(this);
  ownDialog_->setObjectName("ownDialog");
  // The name is stored before the signal, so a handler can read it from SelectedFileName.
  connect(ownDialog_, &FileBox::OKWasClicked, this, [this](const std::string& name) {
    selectedFileName_ = name;
    emit OKWasClicked();
  });
  connect(ownDialog_, &FileBox::CancelWasClicked, this, &FileSelectionBox::CancelWasClicked);
}

std::string FileSelectionBox::Caption() const { return ownDialog_->Caption(); }
void FileSelectionBox::Caption(const std::string& newCaption) { ownDialog_->Caption(newCaption); }

bool FileSelectionBox::ControlVisibility() const { return ownDialog_->Visible(); }
void FileSelectionBox::ControlVisibility(bool newControlVisibility) { ownDialog_->Visible(newControlVisibility); }

void FileSelectionBox::FileBoxType(OrvaneFileTypePossibilities newFileBoxType) {
  ApplyFileBoxType(newFileBoxType);
  // Only the public setter notifies the host; loading properties goes through ApplyFileBoxType and
  // raises no notification.
  emit PropertyChanged("FileBoxType");
}

void FileSelectionBox::ApplyFileBoxType(OrvaneFileTypePossibilities kind) {
  fileBoxType_ = kind;
  labelControlLabel_->Caption(FileTypeString() + " FileBOX");
  RefreshDialog();
}

std::string FileSelectionBox::FileTypeString() const { return detail::PatternOf(fileBoxType_); }

// The current folder is read on each call, so the list shows the folder that was current when the
// kind was applied or the properties were read.
void FileSelectionBox::RefreshDialog() { ownDialog_->FileFolderAndPath(rt::CurDir().string(), FileTypeString()); }

const forms::PropertyTable<FileSelectionBox>& FileSelectionBox::Properties() {
  using T = FileSelectionBox;
  // The table is built once and shared by every instance; a saved value outside the enumeration is
  // cast back as it stands, and PatternOf turns it into the empty pattern.
  static const auto table = forms::PropertyTable<T>().Add<int32_t>(
      "FileBoxType", 0, [](const T& c) { return static_cast<int32_t>(c.fileBoxType_); },
      [](T& c, int32_t v) { c.ApplyFileBoxType(static_cast<OrvaneFileTypePossibilities>(v)); });
  return table;
}

void FileSelectionBox::ReadProperties(const forms::PropertyBag& PropBag) {
  Properties().Read(*this, PropBag);
  // The dialog is pointed at the current folder after each read, whatever the bag held.
  RefreshDialog();
}

void FileSelectionBox::WriteProperties(forms::PropertyBag& PropBag) { Properties().Write(*this, PropBag); }

}  // namespace wendrake
