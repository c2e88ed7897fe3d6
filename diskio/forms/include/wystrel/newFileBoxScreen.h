#pragma once
// The public face of the file box: it owns a box of its own, which it shows; its Caption
// and strFileName, though, are those of the library's shared box (the player-file box).
#include <cstdint>
#include <memory>
#include <string>

#include "wystrel/FileBox.h"

namespace wystrel {

class newFileBoxScreen {
 public:
  newFileBoxScreen();
  ~newFileBoxScreen();
  newFileBoxScreen(const newFileBoxScreen&) = delete;
  newFileBoxScreen& operator=(const newFileBoxScreen&) = delete;

  // The shared box's caption.
  std::string Caption() const;
  void Caption(const std::string& v);
  void SetDirectoryPath();
  void SetDirectoryPathUsing(const std::shared_ptr<FileControl>& thisFileSystem,
                             const std::shared_ptr<FileIoObject>& thisFileIO);
  // Casino descriptor files, captioned "Casino Selection".
  void ShowYourSelfForCDFFiles(const std::shared_ptr<FileControl>& thisFileSystem,
                               const std::shared_ptr<FileIoObject>& thisFileIO);
  // Environment files, under the given caption.
  void ShowYourSelfForENVFiles(const std::shared_ptr<FileControl>& thisFileSystem,
                               const std::shared_ptr<FileIoObject>& thisFileIO, const std::string& FileBoxCaption);
  void ShowYourSelfModallyUsingA(const std::shared_ptr<FileControl>& thisFileSystem,
                                 const std::shared_ptr<FileIoObject>& thisFileIO, int32_t theFileTypeToOpen,
                                 const std::string& FileBoxCaption);
  // The text of the shared box's file-name box (its last text once it has closed).
  std::string strFileName() const;
  void strFileName(const std::string& v);

 private:
  std::unique_ptr<FileBox> window_;
};

}  // namespace wystrel
