/*
 * Gives every whole-file writer the same checks. It replays each write, flush, sync, close and
 * rename with a FileFault at the 1st, 2nd and later occurrence, as ENOSPC and then as EIO. After
 * each failure it compares the file, the temporary files beside it and the loaded result with
 * their state before the save. It then saves through four kinds of symbolic link and checks that
 * the links survive and that their targets receive what a plain save would have written. Files are
 * read as raw bytes, and a missing file reads as empty.
 */
#include "rt/testing/savefaults.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>
#include <vector>

#include "rt/path.h"
#include "testsupport.h"

namespace rt::testing {

namespace {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

const char* StepName(FileStep step) {
  switch (step) {
    case FileStep::Write: return "write";
    case FileStep::Flush: return "flush";
    case FileStep::Sync: return "sync";
    case FileStep::Close: return "close";
    case FileStep::Rename: return "rename";
    case FileStep::Lock: return "lock";
    case FileStep::Wait: return "wait";
    case FileStep::Looked: return "looked";
    case FileStep::OpenLooked: return "open looked";
    case FileStep::Named: return "named";
    case FileStep::Made: return "made";
  }
  return "?";
}

}  // namespace

int LeftoverTemporaryFiles(const std::string& folder) {
  int n = 0;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(rt::ResolvePath(folder), ec)) {
    const std::string name = entry.path().filename().string();
    // Counts names that start with a dot and contain ".save-", such as ".a.txt.save-1". A folder
    // that cannot be listed counts 0.
    if (name.size() > 1 && name[0] == '.' && name.find(".save-") != std::string::npos) ++n;
  }
  return n;
}

void ExpectSafeUnderEveryFault(const SaveCase& c) {
  const fs::path path = rt::ResolvePath(c.file);
  const std::string folder = path.parent_path().string();
  for (FileStep step : {FileStep::Write, FileStep::Flush, FileStep::Sync, FileStep::Close, FileStep::Rename}) {
    for (int error : {ENOSPC, EIO}) {
      int fired = 0;
      // For example, a save with 3 writes fails at nth 1 to 3. At nth 4 the fault is never
      // reached, so that run must succeed and the loop stops with fired = 3.
      for (int nth = 1; nth < 200; ++nth) {
        SCOPED_TRACE(c.file + ": " + StepName(step) + " #" + std::to_string(nth) + (error == ENOSPC ? " no space" : " I/O error"));
        // A prepare that stamps the time makes other bytes once the clock has ticked between
        // two of them: the file the save starts from must be the one read.
        std::string before;
        std::string loaded;
        // Prepare runs twice and the bytes are compared each time. If they differ, a tick of the
        // clock changed them, so the pair is tried again, up to 5 times; the file the last prepare
        // left is the one the save starts from.
        for (int tries = 0; tries < 5; ++tries) {
          c.prepare();
          before = Bytes(path);
          loaded = c.load();
          c.prepare();
          if (Bytes(path) == before) break;
        }
        int32_t raised = 0;
        bool reached = false;
        {
          // The fault's scope ends before the checks, so its hook is already gone when the file is
          // read and loaded.
          FileFault fault(step, nth, error);
          raised = ErrorOf(c.save);
          reached = fault.Fired();
        }
        if (!reached) {
          EXPECT_EQ(raised, 0);
          break;
        }
        ++fired;
        // Each failure maps to its own error: ENOSPC to 61 and EIO to 57.
        EXPECT_EQ(raised, error == ENOSPC ? 61 : 57);
        EXPECT_EQ(Bytes(path), before);
        EXPECT_EQ(LeftoverTemporaryFiles(folder), 0);
        EXPECT_EQ(c.load(), loaded);
      }
      // A save may make no close that the hook counts, so close alone is not required to fire.
      if (step != FileStep::Close) {
        EXPECT_GT(fired, 0) << c.file << ": the save makes no " << StepName(step);
      }
    }
  }
}

void ExpectSavedThroughLinks(const LinkedSaveCase& c) {
  const fs::path path = rt::ResolvePath(c.file);
  const fs::path folder = path.parent_path();
  const std::string name = path.filename().string();
  auto clear = [&] {
    std::error_code ec;
    fs::remove(path, ec);
    for (const char* made : {"Chain", "Real", "Nowhere"}) fs::remove_all(folder / made, ec);
  };
  // What the writer makes of a plain file, there before or not.
  std::string made[2];
  // `made` is indexed by the bool: made[0] holds the bytes written with no file present, made[1]
  // those written over `old`.
  for (const bool exists : {false, true}) {
    SCOPED_TRACE(c.file + (exists ? ", a plain file there before" : ", no file before"));
    clear();
    if (exists) WriteBytes(path, c.old);
    c.prepare();
    EXPECT_EQ(ErrorOf(c.save), 0);
    made[exists] = Bytes(path);
  }
  struct Chain {
    const char* name;
    std::vector<std::pair<std::string, std::string>> links;  // link, its target, from the file's folder
    const char* target;                                      // the name the links lead to
    bool exists;                                             // there before, holding `old`
    bool fails;
  };
  // The first two links have absolute targets. In the third, "../relative" is read from Real/Sub
  // and so resolves to Real/relative. Nowhere is never created.
  const Chain chains[] = {
      {"to a link", {{name, (folder / "Chain" / "a.lnk").string()}, {"Chain/a.lnk", "../Real/linked"}}, "Real/linked", true,
       false},
      {"to a missing file", {{name, (folder / "Real" / "new").string()}}, "Real/new", false, false},
      {"relative, to a link in a sub folder", {{name, "Real/Sub/next.lnk"}, {"Real/Sub/next.lnk", "../relative"}},
       "Real/relative", false, false},
      {"to a missing folder", {{name, "Nowhere/f"}}, "Nowhere/f", false, true},
  };
  for (const Chain& chain : chains) {
    SCOPED_TRACE(c.file + ", a link " + chain.name);
    clear();
    fs::create_directories(folder / "Chain");
    fs::create_directories(folder / "Real" / "Sub");
    if (chain.exists) WriteBytes(folder / chain.target, c.old);
    for (const auto& [link, to] : chain.links) fs::create_symlink(to, folder / link);
    c.prepare();
    const int32_t raised = ErrorOf(c.save);
    // The failing save must not create the missing folder along the way.
    if (chain.fails) {
      EXPECT_NE(raised, 0);
      EXPECT_FALSE(fs::exists(folder / "Nowhere"));
    } else {
      EXPECT_EQ(raised, 0);
      EXPECT_EQ(Bytes(folder / chain.target), made[chain.exists]);
    }
    // Each link must still name the same target, which shows the save wrote through the link
    // instead of replacing it.
    for (const auto& [link, to] : chain.links) {
      std::error_code ec;
      EXPECT_EQ(fs::read_symlink(folder / link, ec).string(), to) << link << ": still the link it was";
    }
    for (const fs::path& f : {folder, folder / "Chain", folder / "Real", folder / "Real" / "Sub"})
      EXPECT_EQ(LeftoverTemporaryFiles(f.string()), 0) << f;
  }
  clear();
}

}  // namespace rt::testing
