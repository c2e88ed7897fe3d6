/*
 * Shows a tree of casino regions and lets the user pick one folder, then hides itself. The
 * constructor lays out the widgets and wires the tree and the OK/Cancel pair to this control's
 * handlers. The tree stays empty until InitializeYourself loads the images and adds one node per
 * row of kRegions. Each node carries its folder in its tag. A node click stores that tag in
 * chosenFolder_, and OK hides the control and emits the stored folder.
 */
#include "draventh/CasinoFileSelector.h"

#include "forms/design.h"
#include "forms/extender.h"
#include "forms/font.h"
#include "forms/picture.h"

namespace draventh {

namespace {

// All three text boxes get their font from this helper, so they share one face and size.
std::shared_ptr<forms::StdFont> TextFont() { return forms::StdFont::Create("Comic Sans MS", 8.25f); }

// The region tree in the order its nodes are added: key prefix, parent's key prefix,
// text (blanks as they stand), folder.
struct Region {
  const char* prefix;
  const char* parent;
  const char* text;
  const char* folder;
};
// Each row's parent comes earlier in the table than the row itself, because AddNode is given the
// parent's key as it goes. Several rows share one folder, so the Las Vegas parent and its three
// children all lead to the same folder.
constexpr Region kRegions[] = {
    {"X10", "", "Atlantic City  Casinos", "Atlantic"},
    {"X11", "X10", "AC Boardwalk Casinos ", "Atlantic"},
    {"X12", "X10", "AC Marina Casinos", "Atlantic"},
    {"X30", "", "Nevada Casinos", "Nevada"},
    {"X36", "X30", "Reno Casinos", "Nevada\\Reno"},
    {"X37", "X30", "Tahoe Casinos", "Nevada\\Tahoe"},
    {"X31", "X30", "Other Nevada Casinos", "Nevada\\Statline"},
    {"X32", "X30", "Laughlin Casinos", "Nevada\\Laughlin"},
    {"X3X", "X30", "Las Vegas Casinos", "Nevada\\Vegas"},
    {"X33", "X3X", "Downtown Las Vegas Casinos", "Nevada\\Vegas"},
    {"X34", "X3X", "Las Vegas Strip Casinos", "Nevada\\Vegas"},
    {"X35", "X3X", "Other Las Vegas Casinos", "Nevada\\Vegas"},
    {"X50", "", "Midwest Casinos", "Midwest"},
    {"X60", "", "Miscellaneous Casinos", "Miscell"},
    {"X40", "", "New England Casinos", "NortEast"},
    {"X80", "", "Canadian Casinos", "Canadian"},
};

// Turns a prefix into a node key by appending "00", so "X33" becomes "X3300". An empty prefix
// gives an empty key, which is what top-level rows pass as their parent.
std::string KeyOf(const char* prefix) { return *prefix ? std::string(prefix).append("00") : std::string(); }

}  // namespace

CasinoFileSelector::CasinoFileSelector(QWidget* parent) : forms::UserControl(parent) {
  // Sizes here and in the placements below are in twips.
  resize(forms::SizeTwips(5700, 4290));

  Text1_ = forms::Make<forms::TextBox>(this, "Text1", {60, 60, 5580, 345});
  Text1_->Text("Select a Folder and Click [OK] or [Cancel] out");
  Text1_->BackColor(0x00C0C0C0u);
  Text1_->Font(TextFont());

  labelCasinoFolderSelection_ = forms::Make<forms::TextBox>(this, "labelCasinoFolderSelection", {60, 465, 4020, 345});
  labelCasinoFolderSelection_->Text("Casino Folder Selection");
  labelCasinoFolderSelection_->Font(TextFont());

  panelCasinoFileSelector_ = forms::Make<forms::Panel3D>(this, "panelCasinoFileSelector", {60, 870, 4020, 2970});
  CasinoFolders_ = forms::Make<forms::TreeView>(panelCasinoFileSelector_, "CasinoFolders", {60, 60, 3900, 2850});

  labelDoubleClickMessage_ = forms::Make<forms::TextBox>(this, "labelDoubleClickMessage", {60, 3885, 4020, 345});
  labelDoubleClickMessage_->Text("(Double-click folder to open it)");
  labelDoubleClickMessage_->Font(TextFont());

  ImageList1_ = new forms::ImageList(this);
  ImageList1_->setObjectName("ImageList1");

  // The pair is set up by reading a property bag filled here, as if it came from a saved design.
  // Only Cancel is italic.
  cmdOKCancel_ = forms::Make<fenmorrow::ssOKCancel>(this, "cmdOKCancel", {4185, 870, 1455, 1695});
  forms::PropertyBag pairDesign;
  pairDesign.WriteProperty("ItalicOK", false);
  pairDesign.WriteProperty("ItalicCancel", true);
  pairDesign.WriteProperty("OKToolTipText", "Press Alt-O or Click \"OK\" to use the selected file.");
  cmdOKCancel_->ReadProperties(pairDesign);

  connect(CasinoFolders_, &forms::TreeView::NodeClick, this, &CasinoFileSelector::NodeClicked);
  connect(cmdOKCancel_, &fenmorrow::ssOKCancel::OKWasClicked, this, &CasinoFileSelector::OKClicked);
  connect(cmdOKCancel_, &fenmorrow::ssOKCancel::CancelWasClicked, this, &CasinoFileSelector::CancelClicked);
}

void CasinoFileSelector::InitializeYourself() {
  // Both pictures are loaded before the list changes, so a missing one leaves it as it was.
  const QImage folder = forms::ToQImage(forms::LoadPicture("Stuff\\CasinoFolder.Bmp"));
  const QImage file = forms::ToQImage(forms::LoadPicture("Stuff\\CDFFile.Bmp"));
  // The tree is detached from the list while the list is rebuilt, and handed the list again once
  // both pictures are in.
  CasinoFolders_->Images(nullptr);
  ImageList1_->Clear();
  ImageList1_->Add(folder, "Casino");
  ImageList1_->Add(file, "CDF");  // kept beside the folder picture; no node shows it
  CasinoFolders_->Images(ImageList1_);
  // The same OK/Cancel pair is marked as both the default and the cancel control.
  forms::Extender(*cmdOKCancel_).Default(true);
  forms::Extender(*cmdOKCancel_).Cancel(true);

  // Clearing first lets this method run again without adding every node twice. For the row {"X33",
  // "X3X", ...}, the node gets key "X3300", parent "X3X00", the "Casino" picture and the tag
  // "Nevada\\Vegas".
  CasinoFolders_->Clear();
  for (const Region& r : kRegions) {
    const std::string key = KeyOf(r.prefix);
    CasinoFolders_->AddNode(KeyOf(r.parent), key, r.text, "Casino");
    CasinoFolders_->NodeTag(key, r.folder);
  }
}

void CasinoFileSelector::NodeClicked(const forms::TreeNode& node) {
  // Any node, top-level or child, enables OK and replaces the chosen folder with its own tag.
  cmdOKCancel_->OKEnabled(true);
  chosenFolder_ = node.Tag;
}

void CasinoFileSelector::OKClicked() {
  // The control is hidden before the signal goes out. Receivers get a local copy rather than the
  // member.
  Extender().Visible(false);
  std::string copy = chosenFolder_;
  emit CasinoFolderSelectedWas(copy);
}

// Cancel only hides the control; it emits nothing and keeps chosenFolder_ as it was.
void CasinoFileSelector::CancelClicked() { Extender().Visible(false); }

}  // namespace draventh
