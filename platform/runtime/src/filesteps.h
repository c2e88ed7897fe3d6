#pragma once
// The run time's checked file steps: each failure raises the run time's number for it, and
// the test support can make any step fail (rt/detail/filefault.h).
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "rt/detail/filefault.h"

namespace rt::detail {

// The error the test support injects for `step`, or 0.
int Injected(FileStep step);

// What the file system answers for `call` on the open file `fd` before the call is made,
// where the test support stands in for its locks (rt/detail/filefault.h): 0 (made), or the
// errno the call fails with.
int Refused(int fd, FileCall call);

// flock(fd, operation), as the file system answers it: 0, or -1 with errno.
int Flock(int fd, int operation);

// Whether the file system of the open file `fd` (of the device `dev`) makes a lock refuse
// every other open's reads and writes of the file (an SMB share): asked of the system once
// for each device (on each thread).
bool LocksRefuseOtherOpens(int fd, dev_t dev);

// 61 "Disk full" for no space or a file-size limit, 57 "Device I/O error" otherwise.
[[noreturn]] void RaiseFileError(int error);

// Writes all of `data` at `offset`, every write checked.
void WriteAllAt(int fd, const uint8_t* data, size_t size, int64_t offset);
// Reads up to `size` bytes from `fd` at offset 0 into `data`: how many it got before the end.
int64_t ReadAllAt(int fd, uint8_t* data, int64_t size);
// Copies a whole file's bytes, or those from `start` on, or up to `end` only, to the same
// place.
void CopyFileBytes(int from, int to, int64_t start = 0, int64_t end = INT64_MAX);

void CheckedFlush(std::FILE* f);
// `device`: a target that is no regular file, which may not support syncing.
void CheckedSync(int fd, bool device = false);
// Closes `f` (also when the close fails) and sets it to null.
void CheckedClose(std::FILE*& f);
// Closes the descriptor `fd` (also when the close fails) and sets it to -1.
void CheckedClose(int& fd);
void CheckedRename(const std::string& from, const std::filesystem::path& to);
// Best effort: the rename is made; a folder that cannot be synced leaves it to the system.
void SyncFolder(const std::string& folder);

}  // namespace rt::detail
