#pragma once
// The library's shared file-box window, as its classes without a window of their own
// reach it (the player-file box of FileIoObject, the caption and name of every
// newFileBoxScreen). The window itself is built by wystrel_forms, which sets its maker
// when it is loaded; in a process without it the library stays headless: the shared
// window keeps its caption and name but shows nothing, and a showing returns at once
// with nothing chosen.
#include <functional>
#include <memory>
#include <string>

namespace wystrel {

class FileControl;
class FileIoObject;

class FileBoxWindow {
 public:
  virtual ~FileBoxWindow() = default;
  virtual std::string Caption() const = 0;
  virtual void Caption(const std::string& v) = 0;
  // Keeps both objects (the result goes to the file system) and opens the folder list at
  // the file system's OpenCloseDirectoryPath.
  virtual void SetDirectoryPathUsing(const std::shared_ptr<FileControl>& thisFileSystem,
                                     const std::shared_ptr<FileIoObject>& thisFileIO) = 0;
  // Shows the window modally as it stands and returns when it closes.
  virtual void ShowModally() = 0;
  // The text of the window's file-name box.
  virtual std::string strFileName() const = 0;
  virtual void strFileName(const std::string& v) = 0;
};

using FileBoxWindowMaker = std::function<std::unique_ptr<FileBoxWindow>()>;
// Sets what makes the shared window (nullptr: the headless one). The maker outlives the
// process reset; a window made before the call is kept until the reset.
void SetFileBoxWindowMaker(FileBoxWindowMaker maker);
// The library's shared window, made on first use and dropped by the process reset.
FileBoxWindow& SharedFileBox();

}  // namespace wystrel
