/*
 * Builds three name-entry controls that wrap one another. FileNameOKCancel emits the box's text on
 * OK. genericFilenameEntry contains it, appends its extension and emits again.
 * HandDataFilenameEntry contains that one, with its extension set to ".HandData" through a
 * property bag, and emits only while the host runs. Typing "Game1" and pressing OK thus gives
 * "Game1.HandData". Cancel in the innermost control shows a message box and is not passed upward.
 */
#include "forms/design.h"
#include "forms/extender.h"
#include "forms/font.h"
#include "rt/msgbox.h"
#include "forms/propertybag.h"
#include "namebox.h"
#include "wendrake/FileNameOKCancel.h"
#include "wendrake/HandDataFilenameEntry.h"
#include "wendrake/genericFilenameEntry.h"

namespace wendrake {

namespace {
constexpr uint32_t kGrey = 0x00808080u;
constexpr uint32_t kYellow = 0x0000FFFFu;
// The title of a message box that names none: the library's own.
constexpr const char* kLibraryTitle = "Wendrake";
}  // namespace

// ---------------------------------------------------------------- FileNameOKCancel

FileNameOKCancel::FileNameOKCancel(QWidget* parent) : forms::UserControl(parent) {
  resize(forms::SizeTwips(1455, 2430));

  lblFileName_ = forms::Make<forms::Label>(this, "lblFileName", {0, 0, 1455, 255});
  lblFileName_->Caption("File Name");
  lblFileName_->Font(forms::StdFont::Create("Arial", 8.25f));

  textBoxFileName_ = forms::Make<forms::TextBox>(this, "textBoxFileName", {0, 260, 1430, 465});
  detail::DesignNameBox(*textBoxFileName_, "Enter name");

  cmdOKCancel_ = forms::Make<fenmorrow::ssOKCancel>(this, "cmdOKCancel", {0, 730, 1455, 1695});
  detail::DesignOKCancel(*cmdOKCancel_);

  // Only the first click empties the box, because emptied_ is never cleared; later clicks keep
  // what the user typed.
  connect(textBoxFileName_, &forms::TextBox::Click, this, [this] {
    if (emptied_) return;
    // Emptying the box raises Change, which disables OK until something is typed.
    textBoxFileName_->Text("");
    emptied_ = true;
  });
  // The prompt is no name: OK becomes available once the user has put one in the box.
  connect(textBoxFileName_, &forms::TextBox::Change, this,
          [this] { cmdOKCancel_->OKEnabled(!textBoxFileName_->Text().empty()); });
  // The text is reported as it stands, without trimming or an extension.
  connect(cmdOKCancel_, &fenmorrow::ssOKCancel::OKWasClicked, this,
          [this] { emit FilenameIS(textBoxFileName_->Text()); });
  // Cancel only informs the user: no signal leaves the control, so a host is not told.
  connect(cmdOKCancel_, &fenmorrow::ssOKCancel::CancelWasClicked, this,
          [] { rt::MsgBox("[Cancel!]", rt::MsgButtons::OKOnly, rt::MsgIcon::None, kLibraryTitle); });
}

// ---------------------------------------------------------------- genericFilenameEntry

genericFilenameEntry::genericFilenameEntry(QWidget* parent) : forms::UserControl(parent) {
  resize(forms::SizeTwips(2490, 2430));

  FileNameOKCancel_ = forms::Make<FileNameOKCancel>(this, "FileNameOKCancel", {0, 0, 1455, 2415});

  labelFilenameExtension_ = forms::Make<forms::Label>(this, "labelFilenameExtension", {1440, 420, 1020, 285});
  // A placeholder until an extension is set; ShowExtension replaces it, so with ".CDF" the label
  // reads ".CDF".
  labelFilenameExtension_->Caption(".Extension");
  labelFilenameExtension_->BackColor(kGrey);
  labelFilenameExtension_->ForeColor(kYellow);
  labelFilenameExtension_->Font(forms::StdFont::Create("Comic Sans MS", 9.75f));

  connect(FileNameOKCancel_, &FileNameOKCancel::FilenameIS, this, [this](const std::string& n) {
    // The extension is appended as it stands: "Game1" with ".HandData" gives "Game1.HandData", and
    // with an empty extension the name passes unchanged.
    lastFullName_ = n + filenameExtension_;
    emit FilenameIS(lastFullName_);
  });
}

void genericFilenameEntry::FilenameExtension(const std::string& newFilenameExtension) {
  ShowExtension(newFilenameExtension);
  // Only the public setter notifies the host; loading properties goes through ShowExtension
  // without a notification.
  emit PropertyChanged("FilenameExtension");
}

void genericFilenameEntry::ShowExtension(const std::string& extension) {
  filenameExtension_ = extension;
  labelFilenameExtension_->Caption(extension);
}

const forms::PropertyTable<genericFilenameEntry>& genericFilenameEntry::Properties() {
  using T = genericFilenameEntry;
  // Built once and shared; the default "" means that an entry loaded without the property appends
  // nothing.
  static const auto table = forms::PropertyTable<T>().Add<std::string>(
      "FilenameExtension", "", [](const T& c) { return c.filenameExtension_; },
      [](T& c, std::string v) { c.ShowExtension(v); });
  return table;
}

void genericFilenameEntry::ReadProperties(const forms::PropertyBag& PropBag) { Properties().Read(*this, PropBag); }

void genericFilenameEntry::WriteProperties(forms::PropertyBag& PropBag) { Properties().Write(*this, PropBag); }

// ---------------------------------------------------------------- HandDataFilenameEntry

HandDataFilenameEntry::HandDataFilenameEntry(QWidget* parent) : forms::UserControl(parent) {
  resize(forms::SizeTwips(3030, 2430));

  genericFilenameEntry_ = forms::Make<genericFilenameEntry>(this, "genericFilenameEntry", {0, 0, 3015, 2415});
  // The extension is given as if it had been loaded, so no PropertyChanged is raised for it.
  forms::PropertyBag design;
  design.WriteProperty("FilenameExtension", ".HandData");
  genericFilenameEntry_->ReadProperties(design);

  connect(genericFilenameEntry_, &genericFilenameEntry::FilenameIS, this, [this](const std::string& n) {
    lastFullName_ = n;
    // In the host's designer the name is kept in lastFullName_ but not reported.
    if (Ambient().UserMode) emit FilenameIS(lastFullName_);
  });
}

}  // namespace wendrake
