#pragma once
// The casino folder selector: a fixed tree of regional casino folders (Atlantic City,
// Nevada with its towns, the Midwest, ...), an instruction line and an OK/Cancel pair. A
// click on a region chooses its folder (a path under the casino folder); OK hides the
// control and reports the choice, Cancel only hides it.
#include <string>

#include "fenmorrow/ssOKCancel.h"
#include "forms/imagelist.h"
#include "forms/panel3d.h"
#include "forms/textbox.h"
#include "forms/treeview.h"
#include "forms/usercontrol.h"

namespace draventh {

class CasinoFileSelector : public forms::UserControl {
  Q_OBJECT

 public:
  explicit CasinoFileSelector(QWidget* parent = nullptr);

  // Loads the node pictures (Stuff\CasinoFolder.Bmp, Stuff\CDFFile.Bmp; a missing one
  // raises 53), makes the OK/Cancel pair the window's default and cancel control, and
  // builds the tree anew.
  void InitializeYourself();

 signals:
  void CasinoFolderSelectedWas(std::string SelectedFolder);

 private:
  void NodeClicked(const forms::TreeNode& node);
  void OKClicked();
  void CancelClicked();

  std::string chosenFolder_;
  forms::TextBox* Text1_;
  forms::TextBox* labelCasinoFolderSelection_;
  forms::Panel3D* panelCasinoFileSelector_;
  forms::TextBox* labelDoubleClickMessage_;
  forms::TreeView* CasinoFolders_;
  forms::ImageList* ImageList1_;
  fenmorrow::ssOKCancel* cmdOKCancel_;
};

}  // namespace draventh
