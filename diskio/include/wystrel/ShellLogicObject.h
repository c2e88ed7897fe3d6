#pragma once
// Opens the help documents of the start folder with the program the desktop associates
// with them: the basic-strategy page in Learn, the manual and the read-me document.
// The start folder comes from FileSystem; FileIO is asked to locate each document first.
// Without either object a popup raises 91.
#include <memory>

#include "wystrel/FileControl.h"
#include "wystrel/FileIoObject.h"

namespace wystrel {

class ShellLogicObject {
 public:
  std::shared_ptr<FileIoObject> FileIO() const { return fileIO_; }
  void FileIO(std::shared_ptr<FileIoObject> v) { fileIO_ = std::move(v); }
  std::shared_ptr<FileControl> FileSystem() const { return fileSystem_; }
  void FileSystem(std::shared_ptr<FileControl> v) { fileSystem_ = std::move(v); }

  // Learn\BasicStrategy.html under the start folder.
  void BasicStrategyPopup();
  // Manual.Doc in the start folder.
  void ElectronicManualPopup();
  void InitializeYourselfWith(std::shared_ptr<FileIoObject> aFileIOObject, std::shared_ptr<FileControl> aFileSystem);
  // ReadME.Doc in the start folder.
  void ReadMEFilePopup();

 private:
  void Popup(const std::string& folder, const std::string& file, const std::string& located);

  std::shared_ptr<FileIoObject> fileIO_;
  std::shared_ptr<FileControl> fileSystem_;
};

}  // namespace wystrel
