/*
 * Wraps a FileBox it owns through window_ and forwards the folder and show calls to it, with the
 * CDF and ENV variants fixing the file kind at 1 and 2. Caption and strFileName go to
 * SharedFileBox() instead, so they read and write that box, not the one this object shows. Before
 * showing, a host calls SetDirectoryPathUsing so the folder list opens where the file system
 * points.
 */
#include "wystrel/newFileBoxScreen.h"

namespace wystrel {

// window_ is made here and never reset, so every forwarding call below reaches a live box.
newFileBoxScreen::newFileBoxScreen() : window_(std::make_unique<FileBox>()) {}
newFileBoxScreen::~newFileBoxScreen() = default;

// Reads the shared box: a name picked in window_ during a show is not seen here.
std::string newFileBoxScreen::Caption() const { return SharedFileBox().Caption(); }
void newFileBoxScreen::Caption(const std::string& v) { SharedFileBox().Caption(v); }

void newFileBoxScreen::SetDirectoryPath() { window_->SetDirectoryPath(); }

void newFileBoxScreen::SetDirectoryPathUsing(const std::shared_ptr<FileControl>& thisFileSystem,
                                             const std::shared_ptr<FileIoObject>& thisFileIO) {
  window_->SetDirectoryPathUsing(thisFileSystem, thisFileIO);
}

void newFileBoxScreen::ShowYourSelfForCDFFiles(const std::shared_ptr<FileControl>& thisFileSystem,
                                               const std::shared_ptr<FileIoObject>& thisFileIO) {
  // Kind 1 with a fixed caption; the box then lists the "*.CDF" pattern.
  window_->ShowYourSelfModallyUsingA(thisFileSystem, thisFileIO, 1, "Casino Selection");
}

void newFileBoxScreen::ShowYourSelfForENVFiles(const std::shared_ptr<FileControl>& thisFileSystem,
                                               const std::shared_ptr<FileIoObject>& thisFileIO,
                                               const std::string& FileBoxCaption) {
  // Kind 2 opens the ENV pattern; only the caption comes from the caller.
  window_->ShowYourSelfModallyUsingA(thisFileSystem, thisFileIO, 2, FileBoxCaption);
}

void newFileBoxScreen::ShowYourSelfModallyUsingA(const std::shared_ptr<FileControl>& thisFileSystem,
                                                 const std::shared_ptr<FileIoObject>& thisFileIO,
                                                 int32_t theFileTypeToOpen, const std::string& FileBoxCaption) {
  window_->ShowYourSelfModallyUsingA(thisFileSystem, thisFileIO, theFileTypeToOpen, FileBoxCaption);
}

// Like Caption, this reads and writes the shared box's name field, not window_'s.
std::string newFileBoxScreen::strFileName() const { return SharedFileBox().strFileName(); }
void newFileBoxScreen::strFileName(const std::string& v) { SharedFileBox().strFileName(v); }

}  // namespace wystrel
