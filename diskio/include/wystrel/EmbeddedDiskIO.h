#pragma once
// Asks the user for a card, shoe or strategy file through the caller's own common dialog,
// in a folder under the current folder, and makes the opener of the help documents.
// Each prompt switches to the folder, shows the dialog with its filter (the second entry
// selected), reads the dialog's FileName and switches back. No error reaches the caller:
// a missing folder, a dialog that raises on Cancel, or a missing dialog object ends the
// prompt with the folder restored and the name read so far ("" when none).
#include <memory>
#include <string>

#include "rt/commondialog.h"
#include "wystrel/FileControl.h"
#include "wystrel/FileIoObject.h"
#include "wystrel/ShellLogicObject.h"

namespace wystrel {

class EmbeddedDiskIO {
 public:
  EmbeddedDiskIO();  // starts the library on its first use

  // A new ShellLogicObject holding the two objects.
  std::shared_ptr<ShellLogicObject> new_ShellLogicObject(const std::shared_ptr<FileIoObject>& aFileIOObject,
                                                         const std::shared_ptr<FileControl>& aFileSystem);
  // InThisFolder is appended to the current folder as it is ("\DeckShoe").
  std::string PromptForACARDSFile(const std::string& InThisFolder, const std::shared_ptr<rt::CommonDialog>& DialogBox);
  std::string PromptForACARDSDEALTFile(const std::string& InThisFolder,
                                       const std::shared_ptr<rt::CommonDialog>& DialogBox);
  // The save dialog; its InitDir is the switched folder followed by "\DeckShoe".
  std::string PromptForACARDSSaveFile(const std::string& InThisFolder,
                                      const std::shared_ptr<rt::CommonDialog>& DialogBox);
  std::string PromptForAnSDFFile(const std::string& InThisFolder, const std::shared_ptr<rt::CommonDialog>& DialogBox);
  std::string PromptForASHOFile(const std::string& InThisFolder, const std::shared_ptr<rt::CommonDialog>& DialogBox);
  std::string PromptForASHOEFile(const std::string& InThisFolder, const std::shared_ptr<rt::CommonDialog>& DialogBox);
  std::string PromptForASHOTFile(const std::string& InThisFolder, const std::shared_ptr<rt::CommonDialog>& DialogBox);
  // Saves the current folder, then changes to it followed by thisFolder (rt's current
  // folder; the process's own never changes).
  void SwitchFolder(const std::string& thisFolder);
  // Changes back to the saved folder; with none saved yet it raises 76.
  void SwitchFolderBack();

 private:
  std::string Prompt(const std::string& InThisFolder, const std::shared_ptr<rt::CommonDialog>& DialogBox,
                     const char* filter, bool save);

  std::string savedFolder_;
};

}  // namespace wystrel
