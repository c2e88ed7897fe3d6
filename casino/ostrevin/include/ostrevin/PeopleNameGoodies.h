#pragma once
// The names of simulated players and dealers, read once from Names.Bjf in the start
// folder and handed out by number, each exactly 10 characters.
#include <cstdint>
#include <memory>
#include <string>

#include "rt/array.h"
#include "wystrel/FileControl.h"
#include "wystrel/FileIoObject.h"

namespace ostrevin {

class PeopleNameGoodies {
 public:
  // The file I/O object first here, the file system object first in InitializeYourselfWith.
  void HereAreFileSystemAndFileIOObjects(const std::shared_ptr<wystrel::FileIoObject>& aFileIOObject,
                                         const std::shared_ptr<wystrel::FileControl>& aFileSystemObject);
  void HereIsAFileIOObject(const std::shared_ptr<wystrel::FileIoObject>& aFileIOObject) { fileIo_ = aFileIOObject; }
  void HereIsAFileSystemObject(const std::shared_ptr<wystrel::FileControl>& aFileSystemObject) {
    fileSystem_ = aFileSystemObject;
  }
  // Keeps both objects and reads PlayerNameCount player names and DealerNameCount dealer
  // names from FileControl.OrvaneDirectory & "\Names.Bjf" (a new FileControl when none is
  // held) on channel 10, which is closed on every way out. The file is two header lines,
  // the player names, a separator line, the dealer names and "--- End-of-Names ---" (case
  // counts). A missing file raises 53, too few lines 62, a count below -1 9, a wrong end
  // line -2147221500 with message 4 of the message file; after any failure the names and
  // counts are those of before the call.
  void InitializeYourselfWith(const std::shared_ptr<wystrel::FileControl>& aFileSystemObject,
                              const std::shared_ptr<wystrel::FileIoObject>& aFileIOObject, int16_t PlayerNameCount,
                              int16_t DealerNameCount);
  // Name number 0..count (0 is never filled: 10 zero characters); another number raises 9.
  std::string DealerName(int16_t NameNumber) const;
  std::string PlayerName(int16_t NameNumber) const;

 private:
  std::shared_ptr<wystrel::FileIoObject> fileIo_;
  std::shared_ptr<wystrel::FileControl> fileSystem_;
  int16_t playerNameCount_ = 0;
  int16_t dealerNameCount_ = 0;
  rt::Array<std::string> playerNames_;
  rt::Array<std::string> dealerNames_;
};

}  // namespace ostrevin
