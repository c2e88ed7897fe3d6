/*
 * Builds shell logic objects and runs the open and save prompts. Each prompt method passes its own
 * filter to Prompt. Prompt changes the current folder to a subfolder, shows the dialog, reads the
 * chosen name and changes back. savedFolder_ is the state shared between SwitchFolder and
 * SwitchFolderBack, so a switch has to come before each switch back. A runtime error in any step
 * is caught, the old folder is restored if possible, and the caller gets whatever name had been
 * read by then.
 */
#include "wystrel/EmbeddedDiskIO.h"

#include "Library.h"
#include "rt/error.h"
#include "rt/path.h"

namespace wystrel {

EmbeddedDiskIO::EmbeddedDiskIO() { detail::StartLibrary(); }

// Callers get the shell only after InitializeYourselfWith has run with both objects passed in.
std::shared_ptr<ShellLogicObject> EmbeddedDiskIO::new_ShellLogicObject(
    const std::shared_ptr<FileIoObject>& aFileIOObject, const std::shared_ptr<FileControl>& aFileSystem) {
  auto shell = std::make_shared<ShellLogicObject>();
  shell->InitializeYourselfWith(aFileIOObject, aFileSystem);
  return shell;
}

std::string EmbeddedDiskIO::PromptForACARDSFile(const std::string& InThisFolder,
                                                const std::shared_ptr<rt::CommonDialog>& DialogBox) {
  return Prompt(InThisFolder, DialogBox, "All Files (*.*)|*.*|.CARDS Files|*.Cards|", false);
}
std::string EmbeddedDiskIO::PromptForACARDSDEALTFile(const std::string& InThisFolder,
                                                     const std::shared_ptr<rt::CommonDialog>& DialogBox) {
  return Prompt(InThisFolder, DialogBox, "All Files (*.*)|*.*|.CARDSDEALT Files|*.CardsDealt|", false);
}
std::string EmbeddedDiskIO::PromptForACARDSSaveFile(const std::string& InThisFolder,
                                                    const std::shared_ptr<rt::CommonDialog>& DialogBox) {
  return Prompt(InThisFolder, DialogBox, "All Files (*.*)|*.*|.CARDS Files|*.Cards|", true);
}
std::string EmbeddedDiskIO::PromptForAnSDFFile(const std::string& InThisFolder,
                                               const std::shared_ptr<rt::CommonDialog>& DialogBox) {
  return Prompt(InThisFolder, DialogBox, "All Files (*.*)|*.*|.SDF Files|*.Sdf|", false);
}
std::string EmbeddedDiskIO::PromptForASHOFile(const std::string& InThisFolder,
                                              const std::shared_ptr<rt::CommonDialog>& DialogBox) {
  return Prompt(InThisFolder, DialogBox, "All Files (*.*)|*.*|.SHO Files|*.Sho|", false);
}
std::string EmbeddedDiskIO::PromptForASHOEFile(const std::string& InThisFolder,
                                               const std::shared_ptr<rt::CommonDialog>& DialogBox) {
  return Prompt(InThisFolder, DialogBox, "All Files (*.*)|*.*|.SHOE Files|*.Shoe|", false);
}
std::string EmbeddedDiskIO::PromptForASHOTFile(const std::string& InThisFolder,
                                               const std::shared_ptr<rt::CommonDialog>& DialogBox) {
  return Prompt(InThisFolder, DialogBox, "All Files (*.*)|*.*|.SHOT Files|*.Shot|", false);
}

std::string EmbeddedDiskIO::Prompt(const std::string& InThisFolder,
                                   const std::shared_ptr<rt::CommonDialog>& DialogBox, const char* filter,
                                   bool save) {
  std::string result;
  try {
    SwitchFolder(InThisFolder);
    rt::CommonDialog& dialog = rt::Need(DialogBox);
    dialog.Filter(filter);
    // Each filter lists All Files first, so index 2 picks the prompt's own file type.
    dialog.FilterIndex(2);
    // The folder is switched already, so this names DeckShoe under DeckShoe when the
    // prompt was given "\DeckShoe"; where that is missing the dialog starts in the
    // switched folder.
    if (save) dialog.InitDir(rt::CurDir().string() + "\\DeckShoe");
    if (save) dialog.ShowSave();
    else dialog.ShowOpen();
    result = dialog.FileName();
    SwitchFolderBack();
  } catch (const rt::RuntimeError&) {
    try {
      SwitchFolderBack();
    } catch (const rt::RuntimeError&) {
      // The saved folder is gone as well: the current folder stays where it is.
    }
  }
  return result;
}

void EmbeddedDiskIO::SwitchFolder(const std::string& thisFolder) {
  // This is saved before the change. If ChDir then fails, the saved folder is the current one, and
  // the restore in Prompt's handler returns to the same place.
  savedFolder_ = rt::CurDir().string();
  // thisFolder is appended without a separator, so it must begin with one: "C:\Orvane" plus
  // "\DeckShoe" gives "C:\Orvane\DeckShoe".
  rt::ChDir(savedFolder_ + thisFolder);
}

void EmbeddedDiskIO::SwitchFolderBack() {
  // An empty folder name is no folder at all.
  if (savedFolder_.empty()) rt::Raise(rt::err::PathNotFound);
  rt::ChDir(savedFolder_);
}

}  // namespace wystrel
