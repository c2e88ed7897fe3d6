/*
 * Opens the program's help documents. InitializeYourselfWith stores the file object and the folder
 * source, and each popup builds a folder from the install path, hands a name to LocateFile, then
 * opens the document from that folder.
 */
#include "wystrel/ShellLogicObject.h"

#include "rt/document.h"
#include "rt/error.h"

namespace wystrel {

void ShellLogicObject::InitializeYourselfWith(std::shared_ptr<FileIoObject> aFileIOObject,
                                              std::shared_ptr<FileControl> aFileSystem) {
  fileIO_ = std::move(aFileIOObject);
  fileSystem_ = std::move(aFileSystem);
}

void ShellLogicObject::BasicStrategyPopup() {
  std::string folder = rt::Need(fileSystem_).OrvaneDirectoryPath() + "\\Learn\\";
  // Unlike the two .Doc files, the basic-strategy page lies in a Learn subfolder and is passed to
  // LocateFile by its full path.
  Popup(folder, "BasicStrategy.html", folder + "BasicStrategy.html");
}

void ShellLogicObject::ElectronicManualPopup() {
  Popup(rt::Need(fileSystem_).OrvaneDirectoryPath(), "Manual.Doc", "Manual.Doc");
}

void ShellLogicObject::ReadMEFilePopup() {
  Popup(rt::Need(fileSystem_).OrvaneDirectoryPath(), "ReadME.Doc", "ReadME.Doc");
}

void ShellLogicObject::Popup(const std::string& folder, const std::string& file, const std::string& located) {
  rt::Need(fileIO_).LocateFile(located);
  rt::OpenDocument(file, folder);
}

}  // namespace wystrel
