/*
 * Gives each ready-made box a kind and a caption, which the shared base applies to an inner
 * FileSelectionBox. The base loads the inner box with the kind through a property bag, sets the
 * caption and kind, and hides its dialog. Caption, visibility, pattern and selected name are
 * forwarded to the inner box, and its OK and Cancel pass through. Making the dialog visible
 * applies the kind again, so the list shows the current folder at that moment.
 */
#include "wendrake/TypedFileBoxes.h"

#include "forms/design.h"
#include "forms/extender.h"
#include "forms/propertybag.h"

namespace wendrake {

namespace detail {

TypedFileBox::TypedFileBox(OrvaneFileTypePossibilities kind, const std::string& caption, QWidget* parent)
    : forms::UserControl(parent), kind_(kind) {
  resize(forms::SizeTwips(1200, 630));

  ourFileBox_ = forms::Make<FileSelectionBox>(this, "ourFileBox", {0, 0, 1200, 615});
  // The inner box is loaded with this control, saved with the box's kind.
  forms::PropertyBag design;
  design.WriteProperty("FileBoxType", static_cast<int32_t>(kind));
  ourFileBox_->ReadProperties(design);

  ourFileBox_->Caption(caption);
  // Applying the kind through the setter also raises the inner box's PropertyChanged notification.
  ourFileBox_->FileBoxType(kind_);
  // The dialog starts hidden; the host shows it through ControlVisibility.
  ourFileBox_->ControlVisibility(false);

  connect(ourFileBox_, &FileSelectionBox::CancelWasClicked, this, &TypedFileBox::CancelWasClicked);
  connect(ourFileBox_, &FileSelectionBox::OKWasClicked, this, &TypedFileBox::OKWasClicked);
}

std::string TypedFileBox::Caption() const { return ourFileBox_->Caption(); }
void TypedFileBox::Caption(const std::string& v) { ourFileBox_->Caption(v); }

bool TypedFileBox::ControlVisibility() const { return ourFileBox_->ControlVisibility(); }

void TypedFileBox::ControlVisibility(bool v) {
  ourFileBox_->ControlVisibility(v);
  // The dialog is shown first and then pointed at the current folder, so a file added while it was
  // hidden appears; hiding leaves the list as it is.
  if (v) ourFileBox_->FileBoxType(kind_);
}

std::string TypedFileBox::FileTypeString() const { return ourFileBox_->FileTypeString(); }
std::string TypedFileBox::SelectedFileName() const { return ourFileBox_->SelectedFileName(); }
void TypedFileBox::SelectedFileName(const std::string& v) { ourFileBox_->SelectedFileName(v); }

// The bag's contents are ignored: kind_ is fixed, and applying it again on load refreshes the
// inner box's folder.
void TypedFileBox::ReadProperties(const forms::PropertyBag&) { ourFileBox_->FileBoxType(kind_); }

}  // namespace detail

using K = OrvaneFileTypePossibilities;

// Each caption is the kind's pattern followed by " Files...".
CardBitmapFileBOX::CardBitmapFileBOX(QWidget* parent)
    : TypedFileBox(K::OrvaneCardBitmap, "Cards*.Bmp Files...", parent) {}
PlayerDataFileBOX::PlayerDataFileBOX(QWidget* parent)
    : TypedFileBox(K::OrvanePlayerFile, "*.Player Files...", parent) {}
ENVFileBOX::ENVFileBOX(QWidget* parent) : TypedFileBox(K::OrvaneENVFile, "*.ENV Files...", parent) {}
CDFFileBOX::CDFFileBOX(QWidget* parent) : TypedFileBox(K::OrvaneCDFFile, "*.CDF Files...", parent) {}
HandStatsFileBOX::HandStatsFileBOX(QWidget* parent)
    : TypedFileBox(K::OrvaneHandTrackStats, "*.HandStats Files...", parent) {}
HandDataFileSelectionBox::HandDataFileSelectionBox(QWidget* parent)
    : TypedFileBox(K::OrvaneHandTrackData, "*.HandData Files...", parent) {}

}  // namespace wendrake
