/*
 * Tests the runtime's numbered file channels against files in a temporary start folder. It covers
 * opening in binary, random, input, output and append modes, byte and record positions counted
 * from 1, and free-number allocation. It checks the error numbers raised for bad channels, modes,
 * paths and reads past the end. Paths written with backslashes, a drive prefix or any case resolve
 * to what exists on disk, and Dir and MatchesPattern find files by wildcard. Text reads of lines,
 * numbers and quoted fields, the record codec and length-prefixed strings on a channel are checked
 * too, and a child process shows that OpenToRead never opens a pipe.
 */
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "rt/error.h"
#include "rt/file.h"
#include "rt/state.h"
#include "rt/testing/processes.h"
#include "testsupport.h"

using namespace rt;
namespace fs = std::filesystem;

namespace {

using rt::testing::ErrorOf;

// Copies the characters of s as bytes, so text can be passed to Put.
std::vector<uint8_t> Bytes(std::string_view s) { return {s.begin(), s.end()}; }

// Each test gets a new temporary start folder; relative names given to Open are found in it, as
// the reads of keep.bin show.
class FileChannels : public ::testing::Test {
 protected:
  rt::testing::TempStartFolder start;
};

TEST_F(FileChannels, FreeNumbersSkipOpenAndFixedChannels) {
  ReserveFixedChannel(1);  // as a library does for a number it opens as a fixed channel
  // Channel 1 is reserved, so the first free number is 2; once 2 is open the next free one is 3.
  int16_t a = FreeFile();
  EXPECT_EQ(a, 2);
  Open("a.bin", a, OpenMode::Binary);
  EXPECT_EQ(FreeFile(), 3);
  ResetProcessState();  // reservations are the libraries' make-up: a reset keeps them
  // The reset closed channel 2 but kept the reservation of 1, so 2 is free again.
  EXPECT_EQ(FreeFile(), 2);
  Open("a.bin", a, OpenMode::Binary);
  // Opening a channel that is already open raises 55. Channel 0 raises 52, as does Lof on a closed
  // channel.
  EXPECT_EQ(ErrorOf([&] { Open("b.bin", a, OpenMode::Binary); }), 55);
  EXPECT_EQ(ErrorOf([] { Open("b.bin", 0, OpenMode::Binary); }), 52);
  Close(a);
  Close(a);  // closing a closed channel is harmless
  EXPECT_EQ(ErrorOf([&] { Lof(a); }), 52);
}

TEST_F(FileChannels, BinaryReadWriteCreatesAndNeverTruncates) {
  start.WriteFile("keep.bin", "ABCDEFGH");
  Open("keep.bin", 4, OpenMode::Binary);
  EXPECT_EQ(Lof(4), 8);
  // Put at byte 3 overwrites C and D with xy, and the position afterwards is 5, the byte after the
  // last one written.
  Put(4, Bytes("xy"), 3);
  EXPECT_EQ(Seek(4), 5);
  uint8_t buf[3];
  Get(4, buf);
  EXPECT_EQ(std::string(buf, buf + 3), "EFG");
  EXPECT_FALSE(Eof(4));
  Get(4, std::span<uint8_t>(buf, 1));
  // Reading H, the last byte, leaves the channel at its end, so Eof turns true.
  EXPECT_TRUE(Eof(4));
  // A get past the end reads zeros; the exact get refuses with 62.
  buf[0] = 'q';
  EXPECT_EQ(Get(4, std::span<uint8_t>(buf, 2)), 0u);
  EXPECT_EQ(buf[0], 0);
  // From byte 8 only one of the two bytes exists, so the exact read raises 62 where Get
  // zero-fills.
  EXPECT_EQ(ErrorOf([&] { GetExact(4, std::span<uint8_t>(buf, 2), 8); }), 62);
  Close(4);
  EXPECT_EQ(start.ReadFile("keep.bin"), "ABxyEFGH");

  Open("new.bin", 4, OpenMode::Binary);
  EXPECT_TRUE(Eof(4));
  EXPECT_EQ(Lof(4), 0);
  Put(4, Bytes("12345"));
  Seek(4, 3);
  // Truncate cuts the file at the current position, keeping bytes 1 and 2, which lie before
  // position 3.
  Truncate(4);
  Close(4);
  EXPECT_EQ(start.ReadFile("new.bin"), "12");
}

TEST_F(FileChannels, ReadOnlyAndMissingPaths) {
  EXPECT_EQ(ErrorOf([] { Open("missing.bin", 4, OpenMode::Binary, OpenAccess::Read); }), 53);
  EXPECT_FALSE(FileExists("missing.bin"));
  // A missing folder raises 76 rather than 53, and the failed open leaves channel 4 closed.
  EXPECT_EQ(ErrorOf([] { Open("NoFolder\\x.bin", 4, OpenMode::Binary); }), 76);
  EXPECT_FALSE(IsOpen(4));
  start.WriteFile("ro.bin", "abc");
  Open("ro.bin", 4, OpenMode::Binary, OpenAccess::Read);
  // A channel opened for reading refuses writes with 54.
  EXPECT_EQ(ErrorOf([] { Put(4, Bytes("z")); }), 54);
}

TEST_F(FileChannels, OpenToReadOpensOnlyARegularFileThatIsThere) {
  start.MakeFolder("Sub");
  ASSERT_EQ(::mkfifo((start.Path() / "pipe").c_str(), 0644), 0);
  // Nothing to read: false, nothing opened, nothing raised (a pipe is never opened, so
  // nothing waits on a writer).
  for (const char* path : {"missing.bin", "Sub", "pipe", "NoFolder\\x.bin"}) {
    // Missing files, folders, pipes and missing folders all give false without raising.
    EXPECT_FALSE(OpenToRead(path, 4)) << path;
    EXPECT_FALSE(IsOpen(4)) << path;
  }
  start.WriteFile("data.bin", "abcdef");
  // The name matches data.bin despite its case. Record length 3 makes record 1 bytes 1 to 3 and
  // record 2 bytes 4 to 6.
  ASSERT_TRUE(OpenToRead("DATA.BIN", 4, OpenMode::Random, 3));
  EXPECT_EQ(Lof(4), 6);
  uint8_t rec[3];
  EXPECT_EQ(Get(4, rec), 3u);
  EXPECT_EQ(std::string(rec, rec + 3), "abc");
  EXPECT_EQ(ErrorOf([] { Put(4, Bytes("z")); }), 54);
  // Only a name with nothing to read is quiet. Opening a channel already in use still raises 55,
  // and a bad mode, record length or channel number raises below.
  EXPECT_EQ(ErrorOf([] { OpenToRead("data.bin", 4); }), 55);
  // What another channel writes is read, also after a first read from the start.
  Open("data.bin", 5, OpenMode::Binary);
  Put(5, Bytes("XY"), 4);
  // Channel 5 has put XY at bytes 4 and 5. Reading record 1 first must not make record 2 come back
  // stale.
  EXPECT_EQ(Get(4, rec, 1), 3u);
  EXPECT_EQ(std::string(rec, rec + 3), "abc");
  EXPECT_EQ(Get(4, rec, 2), 3u);
  EXPECT_EQ(std::string(rec, rec + 3), "XYf");
  Put(5, Bytes("Q"), 1);
  EXPECT_EQ(Get(4, rec, 1), 3u);
  // The Q written at byte 1 after record 1 was read is seen on the next read of record 1.
  EXPECT_EQ(std::string(rec, rec + 3), "Qbc");
  Close(4);
  Close(5);
  EXPECT_EQ(ErrorOf([] { OpenToRead("data.bin", 4, OpenMode::Output); }), 54);
  EXPECT_EQ(ErrorOf([] { OpenToRead("data.bin", 4, OpenMode::Random, 40000); }), 59);
  EXPECT_EQ(ErrorOf([] { OpenToRead("data.bin", 0); }), 52);
  EXPECT_FALSE(IsOpen(4));
}

// Whether the process `pid` comes to wait in an open within a few seconds.
bool ComesToWaitInOpen(pid_t pid) {
  const std::string syscall = "/proc/" + std::to_string(pid) + "/syscall";
  // Polls the process's /proc syscall file up to 500 times, 10 ms apart, for about five seconds in
  // all. The first field is the number of the call the process is blocked in, and a read that
  // yields no number counts as not waiting.
  for (int i = 0; i < 500; ++i) {
    std::ifstream in(syscall);
    long nr = -1;
    if (in >> nr && nr == SYS_openat) return true;
    ::usleep(10 * 1000);
  }
  return false;
}

// A load that finds a pipe at its name never opens it: a writer waiting there for a reader
// keeps waiting, and its bytes reach the reader that comes later.
TEST_F(FileChannels, OpenToReadLetsNoWriterWaitingAtAPipeThrough) {
  const fs::path pipe = start.Path() / "pipe";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
  rt::testing::Gate opened;
  rt::testing::ChildProcess writer([&] {
    // This open blocks until the pipe has a reader, and the gate opens only once it returns.
    const int fd = ::open(pipe.c_str(), O_WRONLY);
    opened.Open();
    return fd >= 0 && ::write(fd, "ab", 2) == 2 ? 0 : 2;
  }, 20);
  // The load is tried only once the writer is blocked in openat. Before that, a false result would
  // not show that the writer was held back.
  ASSERT_TRUE(ComesToWaitInOpen(writer.Pid()));
  EXPECT_FALSE(OpenToRead("pipe", 4));
  // Had OpenToRead opened the pipe for reading, the writer's open would have returned and the gate
  // would pass within a second.
  EXPECT_FALSE(opened.PassWithin(1)) << "the load let the writer through";
  // Not waiting for the writer, which may be gone; then waiting for its bytes or its end.
  const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  // Clearing the flags turns O_NONBLOCK off, so the read below waits for the writer's bytes or its
  // end.
  ASSERT_EQ(::fcntl(reader, F_SETFL, 0), 0);
  char got[2] = {};
  EXPECT_EQ(::read(reader, got, 2), 2);
  EXPECT_EQ(std::string(got, 2), "ab");
  ::close(reader);
  // The child returns 0 only if its open succeeded and both bytes were written.
  EXPECT_EQ(writer.Wait(), 0);
}

TEST_F(FileChannels, RandomAccessRecords) {
  // Random mode with 4-byte records: record n occupies bytes 4(n-1)+1 to 4n.
  Open("recs.dat", 5, OpenMode::Random, OpenAccess::ReadWrite, 4);
  Put(5, Bytes("r3r3"), 3);
  Put(5, Bytes("r1"), 1);
  EXPECT_EQ(Seek(5), 2);
  // Writing record 3 makes the file 12 bytes long, and after record 1 is written the position is
  // record 2.
  EXPECT_EQ(Lof(5), 12);
  uint8_t rec[4];
  Get(5, rec, 3);
  EXPECT_EQ(std::string(rec, rec + 4), "r3r3");
  // Seven bytes exceed the 4-byte record and raise 59. Record numbers start at 1, so seeking to 0
  // raises 63.
  EXPECT_EQ(ErrorOf([&] { Put(5, Bytes("toolong")); }), 59);
  EXPECT_EQ(ErrorOf([&] { Seek(5, 0); }), 63);
}

TEST_F(FileChannels, TextLines) {
  Open("t.txt", 6, OpenMode::Output);
  Print(6, "first");
  // Passing false leaves out the line end, so sec and ond join into one line; every other line
  // ends with CR LF.
  Print(6, "sec", false);
  Print(6, "ond");
  Close(6);
  EXPECT_EQ(start.ReadFile("t.txt"), "first\r\nsecond\r\n");
  Open("t.txt", 6, OpenMode::Append);
  Print(6, "third");
  Close(6);
  Open("t.txt", 6, OpenMode::Input);
  EXPECT_EQ(LineInput(6), "first");
  EXPECT_EQ(LineInput(6), "second");
  EXPECT_EQ(LineInput(6), "third");
  EXPECT_TRUE(Eof(6));
  // After the last line Eof is true, and another LineInput raises 62.
  EXPECT_EQ(ErrorOf([] { LineInput(6); }), 62);
}

TEST_F(FileChannels, PathsMapBackslashesAndIgnoreCase) {
  start.WriteFile("DeckShoe/UserShoe.SHO", "x");
  EXPECT_TRUE(FileExists("deckshoe\\usershoe.sho"));
  EXPECT_TRUE(FileExists("\\DECKSHOE\\UserShoe.sho"));
  // A leading backslash and a drive prefix both root the name at the start folder, and case is
  // ignored.
  EXPECT_TRUE(FileExists("C:\\DeckShoe\\UserShoe.SHO"));
  // Names written exactly, rooted at the start folder or going up and down again.
  EXPECT_EQ(ResolvePath("\\DeckShoe\\UserShoe.SHO"), start.Path() / "DeckShoe" / "UserShoe.SHO");
  // The resolved path carries the case found on disk, and .. steps back out of DeckShoe before
  // deckshoe is matched again.
  EXPECT_EQ(ResolvePath("DeckShoe\\..\\deckshoe\\usershoe.sho"), start.Path() / "DeckShoe" / "UserShoe.SHO");
  ChDir("deckSHOE");
  EXPECT_EQ(CurDir(), start.Path() / "DeckShoe");
  EXPECT_TRUE(FileExists("UserShoe.SHO"));
  // A full host path in the wrong case is also found.
  EXPECT_TRUE(FileExists((start.Path() / "DeckShoe" / "USERSHOE.SHO").string()));
  EXPECT_EQ(ErrorOf([] { ChDir("Nowhere"); }), 76);
  ChDir("..");
  EXPECT_EQ(CurDir(), start.Path());
  MkDir("Stuff");
  EXPECT_TRUE(FolderExists("STUFF"));
  // The folder already exists under another case, so creating it again raises 75.
  EXPECT_EQ(ErrorOf([] { MkDir("stuff"); }), 75);
  EXPECT_EQ(FileLen("deckshoe\\usershoe.sho"), 1);
  Kill("DeckShoe\\UserShoe.SHO");
  // Deleting a file that is already gone raises 53.
  EXPECT_EQ(ErrorOf([] { Kill("DeckShoe\\UserShoe.SHO"); }), 53);
}

// A host path resolves to the same file however it is spelled: as it stands, through
// "." and "..", doubled or back slashes, another case; a missing name stays as written.
// Whether the file is there and may be written is answered alike.
TEST_F(FileChannels, HostPathsResolveAlikeInEverySpelling) {
  start.WriteFile("DeckShoe/UserShoe.SHO", "x");
  const fs::path file = start.Path() / "DeckShoe" / "UserShoe.SHO";
  const std::string root = start.Path().string();
  struct Case {
    std::string path;
    fs::path expected;
  } cases[] = {
      {file.string(), file},
      {root + "/DeckShoe/./UserShoe.SHO", file},
      {root + "//DeckShoe//UserShoe.SHO", file},
      {root + "/DeckShoe/../DeckShoe/UserShoe.SHO", file},
      {root + "/deckshoe/usershoe.sho", file},
      {root + "\\DeckShoe\\UserShoe.SHO", file},
      {root + "/DeckShoe/", start.Path() / "DeckShoe"},
      {root + "/DeckShoe/Missing.SHO", start.Path() / "DeckShoe" / "Missing.SHO"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ResolvePath(c.path), c.expected) << c.path;
    EXPECT_EQ(FileExists(c.path), fs::is_regular_file(c.expected)) << c.path;
    // FileIsWritable is true for the existing file and folder and false for the missing name.
    EXPECT_EQ(FileIsWritable(c.path), c.expected.filename() == "UserShoe.SHO" || c.expected.filename() == "DeckShoe") << c.path;
  }
}

// A * matches any run of characters, including none, and ? matches exactly one. The whole name
// must match, and case is ignored. *.* also matches a name without a dot, and an empty pattern
// matches everything.
TEST(FilePatterns, MatchRegardlessOfCase) {
  struct Case {
    const char* name;
    const char* pattern;
    bool match;
  };
  const Case cases[] = {
      {"Cards1.Bmp", "Cards*.Bmp", true},     {"CARDSX.BMP", "cards*.bmp", true},
      {"ClubCards.Bmp", "Cards*.Bmp", false}, {"Cards.Bmp", "Cards*.Bmp", true},
      {"Cards1.Bmp.bak", "Cards*.Bmp", false}, {"a.b.SHT", "*.SHT", true},
      {"x.sht", "*.SHT", true},               {"x.shtm", "*.SHT", false},
      {"Week1.HandData", "*.HandData", true}, {"Week1.HandStats", "*.HandData", false},
      {"ab", "a?", true},                     {"a", "a?", false},
      {"noext", "*.*", true},                 {"anything", "", true},
  };
  for (const Case& c : cases) EXPECT_EQ(MatchesPattern(c.name, c.pattern), c.match) << c.name << " " << c.pattern;
}

TEST_F(FileChannels, DirFindsPlainFilesByPattern) {
  start.WriteFile("Players/b.PLA", "x");
  start.WriteFile("Players/A.pla", "x");
  start.WriteFile("Players/.c.PLA", "x");  // hidden
  start.MakeFolder("Players/d.PLA");        // a folder
  // Only regular, non-hidden files are listed; .c.PLA and the folder d.PLA are left out.
  EXPECT_EQ(FilesMatching(start.Path() / "Players", "*.PLA"), (std::vector<std::string>{"A.pla", "b.PLA"}));
  struct Case {
    const char* path;
    const char* found;
  };
  // Dir gives the first match or an empty string. A spec naming a folder, ending in a backslash or
  // left empty finds nothing, and the hidden file and the folder are not found even by exact name.
  const Case cases[] = {
      {"Players\\*.pla", "A.pla"}, {"players\\B.*", "b.PLA"}, {"\\Players\\?.PLA", "A.pla"},
      {"Players\\.c.PLA", ""},     {"Players\\d.PLA", ""},    {"Players\\*.CDF", ""},
      {"Players\\", ""},           {"", ""},                     {"Nowhere\\*.*", ""},
      {"Players", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Dir(c.path), c.found) << c.path;
  ChDir("Players");
  // After ChDir the pattern is matched inside Players.
  EXPECT_EQ(Dir("*.*"), "A.pla");
}

TEST(ProgramPath, NamesTheRunningProgram) {
  std::filesystem::path p = ApplicationPath();
  EXPECT_TRUE(p.is_absolute());
  EXPECT_EQ(p.filename(), "rt_tests");
}

TEST_F(FileChannels, NumbersInTextMode) {
  start.WriteFile("n.txt", "  12, -7\r\n3.5 4\r\n,&H10,abc\r\n\r\n");
  Open("n.txt", 6, OpenMode::Input);
  std::vector<double> read;
  for (int i = 0; i < 6; ++i) read.push_back(InputNumber(6));
  // Fields are split by commas, blanks and line ends. The leading comma of the third line yields
  // an empty field, which is read as 0, and &H10 is read as hexadecimal 16.
  EXPECT_EQ(read, (std::vector<double>{12, -7, 3.5, 4, 0, 16}));
  // abc is not a number and raises 13. The blank line left at the end gives no field, so the next
  // read raises 62.
  EXPECT_EQ(ErrorOf([] { InputNumber(6); }), 13);
  EXPECT_EQ(ErrorOf([] { InputNumber(6); }), 62);
  Close(6);
  Open("n.txt", 6, OpenMode::Binary);
  // InputNumber on a binary channel raises 54.
  EXPECT_EQ(ErrorOf([] { InputNumber(6); }), 54);
}

TEST_F(FileChannels, LabelFieldsBesideNumbers) {
  start.WriteFile("l.sdf", "Pair of 2s , 1202,-2101\r\n  \"A, quoted\" ,7\nlast");
  Open("l.sdf", 6, OpenMode::Input);
  // An unquoted field loses its surrounding blanks but keeps the inner ones.
  EXPECT_EQ(InputString(6), "Pair of 2s");
  EXPECT_EQ(InputNumber(6), 1202);
  EXPECT_EQ(InputNumber(6), -2101);
  // A quoted field keeps its comma, and the bare LF after 7 also ends the line.
  EXPECT_EQ(InputString(6), "A, quoted");
  EXPECT_EQ(InputNumber(6), 7);
  EXPECT_EQ(InputString(6), "last");
  // last ends the file without a line end, and a read after it raises 62.
  EXPECT_EQ(ErrorOf([] { InputString(6); }), 62);
}

TEST(RecordCodec, LittleEndianFieldsInOrder) {
  RecordWriter w;
  w.I16(413).I32(-2).Bool16(true).FixedString("ab", 4).LString("xyz").F32(1.5f).F64(2.0).U8(7);
  const auto& b = w.Bytes();
  // The total is 2 + 4 + 2 + 4 + 5 + 4 + 8 + 1 = 30. The length-prefixed string is a 2-byte length
  // plus 3 letters, and the fixed string is padded to 4 with blanks.
  ASSERT_EQ(w.Size(), 2u + 4 + 2 + 4 + 5 + 4 + 8 + 1);
  EXPECT_EQ(b[0], 0x9D);  // 413 = 0x019D
  EXPECT_EQ(b[1], 0x01);
  // -2 as a 32-bit number begins with 0xFE, since the low byte comes first.
  EXPECT_EQ(b[2], 0xFE);
  EXPECT_EQ(b[6], 0xFF);  // -1 as a 16-bit true
  EXPECT_EQ(std::string(b.begin() + 8, b.begin() + 12), "ab  ");
  EXPECT_EQ(b[12], 3);
  EXPECT_EQ(b[13], 0);
  RecordReader r(b);
  EXPECT_EQ(r.I16(), 413);
  EXPECT_EQ(r.I32(), -2);
  EXPECT_TRUE(r.Bool16());
  EXPECT_EQ(r.FixedString(4), "ab  ");
  EXPECT_EQ(r.LString(), "xyz");
  EXPECT_EQ(r.F32(), 1.5f);
  EXPECT_EQ(r.F64(), 2.0);
  EXPECT_EQ(r.U8(), 7);
  EXPECT_EQ(r.Remaining(), 0u);
  // All 30 bytes have been read, so one more number raises 62.
  EXPECT_EQ(ErrorOf([&] { r.I16(); }), 62);
  // A length prefix that claims more than the record holds is refused, not read.
  std::vector<uint8_t> bad = {0xFF, 0x7F, 'a'};
  RecordReader rb(bad);
  EXPECT_EQ(ErrorOf([&] { rb.LString(); }), 62);
}

TEST_F(FileChannels, LengthPrefixedStringsOnAChannel) {
  Open("s.bin", 4, OpenMode::Binary);
  PutLString(4, "hello");
  Seek(4, 1);
  // PutLString writes a length prefix then the text, and seeking back to byte 1 reads both.
  EXPECT_EQ(GetLString(4), "hello");
  Seek(4, 1);
  Put(4, std::vector<uint8_t>{50, 0});
  Seek(4, 1);
  // The prefix now claims 50 bytes while only 5 follow, so the read raises 62.
  EXPECT_EQ(ErrorOf([] { GetLString(4); }), 62);
}

}  // namespace
