#pragma once
// One check for every writer of a whole file: under an injected failure of each write,
// flush, sync, close and rename, as no space and as an I/O error, the save raises 61 or
// 57, the previous file stays byte for byte, no temporary file is left beside it, and a
// load afterwards gives what it gave before.
#include <functional>
#include <string>

#include "rt/testing/filefault.h"

namespace rt::testing {

struct SaveCase {
  std::string file;               // the saved file, under the start folder
  std::function<void()> prepare;  // makes the previous file and the object to save
  std::function<void()> save;     // the save under test
  std::function<std::string()> load;  // what a load gives, as text to compare
};

// Runs `c` under every fault (adding GoogleTest failures), and checks that the save makes
// each of the steps a safe save makes (a write, a flush, a sync and a rename).
void ExpectSafeUnderEveryFault(const SaveCase& c);

// A writer of a file of a fixed name, tried with that name a link: to a link to a file
// that is there, to a file not there yet, relative to a link in a sub folder whose own
// relative target is read from that sub folder, and to a missing folder. The links stay
// links; the name they lead to gets what the writer makes of a plain file (`old` there
// before, or nothing); a link to a missing folder fails the save and makes nothing; no
// temporary file is left. The cases use the folders Chain, Real and Nowhere beside the file.
struct LinkedSaveCase {
  std::string file;               // the saved file, under the start folder
  std::string old;                // the bytes of a file that is there before
  std::function<void()> prepare;  // makes the object to save, touching no file of that name
  std::function<void()> save;     // the save under test; raises when it fails
};

// Runs `c` through every chain of links (adding GoogleTest failures).
void ExpectSavedThroughLinks(const LinkedSaveCase& c);

// The temporary files of saves left in a folder.
int LeftoverTemporaryFiles(const std::string& folder);

}  // namespace rt::testing
