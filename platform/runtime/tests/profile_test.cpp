#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "rt/profile.h"
#include "rt/testing/savefaults.h"
#include "testsupport.h"

using namespace rt;

namespace {

class Profile : public ::testing::Test {
 protected:
  rt::testing::TempStartFolder start;

  // The value as a caller sees it: the first n characters of a 128-character buffer.
  std::string Read(std::string_view section, std::string_view key, std::string_view def = "none",
                   std::string_view file = "Test.Ini") {
    std::string buffer(128, ' ');
    int32_t n = GetPrivateProfileString(section, key, def, buffer, 128, file);
    return buffer.substr(0, static_cast<size_t>(n));
  }
};

const char* const kSample =
    "; settings\r\n"
    "stray=before any section\r\n"
    "[BOX Parameters]\r\n"
    "IntertwineFactor=-1\r\n"
    "  ShuffleRepetitions  =   5\r\n"
    "UnShuffledClump=20 cards \r\n"
    "NoEquals\r\n"
    ";Commented=9\r\n"
    "Empty=\r\n"
    "IntertwineFactor=7\r\n"
    "\r\n"
    "[Other]\r\n"
    "Key=other\r\n"
    "[box parameters]\r\n"
    "Late=second section of the same name\r\n";

TEST_F(Profile, ReadsValuesRegardlessOfCase) {
  start.WriteFile("Test.Ini", kSample);
  struct Case {
    const char* section;
    const char* key;
    const char* expected;
  };
  const Case cases[] = {
      {"BOX Parameters", "IntertwineFactor", "-1"},     // the first of two keys of a name
      {"box parameters", "INTERTWINEFACTOR", "-1"},     // names regardless of case
      {" BOX Parameters ", " ShuffleRepetitions", "5"},  // blanks around names and before the value
      {"BOX Parameters", "UnShuffledClump", "20 cards "},  // trailing blanks kept
      {"BOX Parameters", "Empty", ""},                  // present and empty: not the default
      {"BOX Parameters", "NoEquals", "none"},           // a line without "=" carries nothing
      {"BOX Parameters", ";Commented", "none"},         // comments are no keys
      {"BOX Parameters", "Late", "none"},               // only the first section of a name counts
      {"BOX Parameters", "Key", "none"},                // keys of the next section are not this one's
      {"Other", "key", "other"},
      {"", "stray", "none"},                            // lines before any header belong to no section
      {"Missing", "Key", "none"},
  };
  for (const auto& c : cases) EXPECT_EQ(Read(c.section, c.key), c.expected) << c.section << "/" << c.key;
  EXPECT_EQ(Read("BOX Parameters", "IntertwineFactor", "x", "Nowhere.Ini"), "x");  // no file
}

TEST_F(Profile, BufferTakesSizeLessOneAndKeepsTheRest) {
  start.WriteFile("Test.Ini", "[S]\nK=abcdef\n");  // lines may end in a line feed alone
  std::string buffer = "ZZZZZZZZZZ";
  EXPECT_EQ(GetPrivateProfileString("S", "K", "", buffer, 4, "Test.Ini"), 3);
  EXPECT_EQ(buffer, std::string("abc\0ZZZZZZ", 10));
  EXPECT_EQ(GetPrivateProfileString("S", "K", "", buffer, 10, "Test.Ini"), 6);
  EXPECT_EQ(buffer, std::string("abcdef\0ZZZ", 10));
  EXPECT_EQ(GetPrivateProfileString("S", "K", "", buffer, 0, "Test.Ini"), 0);  // nothing copied
  EXPECT_EQ(buffer, std::string("abcdef\0ZZZ", 10));
  std::string small;  // a shorter buffer is lengthened to the size
  EXPECT_EQ(GetPrivateProfileString("S", "Missing", "dflt", small, 8, "Test.Ini"), 4);
  EXPECT_EQ(small, std::string("dflt\0\0\0\0", 8));
}

TEST_F(Profile, WholeNumbers) {
  start.WriteFile("Test.Ini",
                  "[N]\r\nA=40000\r\nB=-5\r\nC=12abc\r\nD=abc\r\nE=\r\nF=4294967297\r\nG=  +7\r\nH=2.5\r\n");
  struct Case {
    const char* key;
    int32_t expected;
  };
  const Case cases[] = {{"A", 40000}, {"B", -5}, {"C", 12}, {"D", 0}, {"E", 99},
                        {"F", 1},     {"G", 7},  {"H", 2},  {"Missing", 99}};
  for (const auto& c : cases) EXPECT_EQ(GetPrivateProfileInt("N", c.key, 99, "Test.Ini"), c.expected) << c.key;
}

TEST_F(Profile, WriteCreatesTheFileAndTheSection) {
  EXPECT_TRUE(WritePrivateProfileString("BOX Parameters", "IntertwineFactor", "0", "Test.Ini"));
  EXPECT_TRUE(WritePrivateProfileString("BOX Parameters", "ShuffleRepetitions", "5", "Test.Ini"));
  EXPECT_TRUE(WritePrivateProfileString("Other", "Key", "a value ", "Test.Ini"));
  EXPECT_EQ(start.ReadFile("Test.Ini"),
            "[BOX Parameters]\r\nIntertwineFactor=0\r\nShuffleRepetitions=5\r\n\r\n[Other]\r\nKey=a value \r\n");
  EXPECT_EQ(Read("other", "KEY"), "a value ");
}

TEST_F(Profile, WriteReplacesInPlaceAndKeepsEveryOtherLine) {
  start.WriteFile("Test.Ini", kSample);
  EXPECT_TRUE(WritePrivateProfileString("box PARAMETERS", "intertwinefactor", "1", "Test.Ini"));
  EXPECT_TRUE(WritePrivateProfileString("Other", "New", "n", "Test.Ini"));
  std::string expected = kSample;
  expected.replace(expected.find("IntertwineFactor=-1"), 19, "IntertwineFactor=1");  // the key keeps its spelling
  expected.insert(expected.find("[box parameters]"), "New=n\r\n");
  EXPECT_EQ(start.ReadFile("Test.Ini"), expected);

  // A new key of a section followed by blank lines goes before them.
  start.WriteFile("Two.Ini", "[A]\nx=1\n\n\n[B]\ny=2");
  EXPECT_TRUE(WritePrivateProfileString("A", "z", "3", "Two.Ini"));
  EXPECT_TRUE(WritePrivateProfileString("B", "w", "4", "Two.Ini"));  // the last line had no ending
  EXPECT_TRUE(WritePrivateProfileString("C", "v", "5", "Two.Ini"));
  EXPECT_EQ(start.ReadFile("Two.Ini"), "[A]\nx=1\nz=3\n\n\n[B]\ny=2\nw=4\n\n[C]\nv=5\n");
}

TEST_F(Profile, FailedWritesReportFalseAndChangeNothing) {
  start.WriteFile("Test.Ini", kSample);
  start.MakeFolder("AFolder.Ini");
  EXPECT_FALSE(WritePrivateProfileString("S", "K", "v", "NoSuchFolder\\Test.Ini"));
  EXPECT_FALSE(WritePrivateProfileString("S", "K", "v", "AFolder.Ini"));
  // Names and values that would not read back as written.
  struct Case {
    std::string_view section, key, value;
  };
  const Case refused[] = {{"S", "K", "two\r\nlines"}, {"S", "K", "cut\n"},       {"S", "K=", "v"},
                          {"S", "[K", "v"},           {"S", ";K", "v"},          {"S\n[T]", "K", "v"},
                          {"S", "K", std::string_view("a\0b", 3)}};
  for (const auto& c : refused) EXPECT_FALSE(WritePrivateProfileString(c.section, c.key, c.value, "Test.Ini"));
  EXPECT_EQ(start.ReadFile("Test.Ini"), kSample);
  EXPECT_FALSE(std::filesystem::exists(start.Path() / "NoSuchFolder"));
}

TEST_F(Profile, PathsAreResolvedRegardlessOfCase) {
  start.MakeFolder("Sub");
  start.WriteFile("Sub/settings.ini", "[S]\r\nK=found\r\n");
  EXPECT_EQ(Read("S", "K", "none", "SUB\\Settings.INI"), "found");
  EXPECT_TRUE(WritePrivateProfileString("S", "K", "again", "sub\\SETTINGS.Ini"));
  EXPECT_EQ(start.ReadFile("Sub/settings.ini"), "[S]\r\nK=again\r\n");
  EXPECT_EQ(Read("S", "K", "none", (start.Path() / "Sub" / "settings.ini").string()), "again");
}

// Two processes writing 500 keys each to one file, `file` and `other`: each keeps the
// other's keys. The number of processes that failed a write, and the keys found in `read`.
struct KeysKept {
  int failed = 0;
  int found = 0;
};
KeysKept WriteKeysFromTwoProcesses(const char* file, const char* other, const char* read,
                                   const std::function<void()>& inEach = {}) {
  constexpr int kKeys = 500;
  auto writeKeys = [&](const char* who, const char* path) {
    if (inEach) inEach();
    int failed = 0;
    for (int i = 0; i < kKeys; ++i)
      if (!WritePrivateProfileString(who, std::string("Key") + std::to_string(i), std::to_string(i), path)) ++failed;
    return failed;
  };
  KeysKept kept;
  pid_t children[2];
  for (int n = 0; n < 2; ++n) {
    children[n] = fork();
    if (children[n] == 0) _exit(writeKeys(n ? "Second" : "First", n ? other : file) == 0 ? 0 : 1);
  }
  for (pid_t child : children) {
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) ++kept.failed;
  }
  for (const char* who : {"First", "Second"})
    for (int i = 0; i < kKeys; ++i)
      if (GetPrivateProfileInt(who, std::string("Key") + std::to_string(i), -1, read) == i) ++kept.found;
  return kept;
}

// Two processes writing keys to one file, one of them through a link in another folder,
// to the file or to where it is made: both paths take the one lock, so each keeps the
// other's keys, and the link stays a link.
TEST_F(Profile, WritersThroughALinkFromAnotherFolderKeepEachOthersKeys) {
  namespace fs = std::filesystem;
  start.MakeFolder("Links");
  for (const bool exists : {true, false}) {
    SCOPED_TRACE(exists ? "a link to the file" : "a link to a file not there yet");
    fs::remove_all(start.Path() / "Real");
    if (exists) start.WriteFile("Real/Shared.Ini", "[Start]\r\nKey=0\r\n");
    else start.MakeFolder("Real");
    fs::remove(start.Path() / "Links" / "Shared.Ini");
    fs::create_symlink("../Real/Shared.Ini", start.Path() / "Links" / "Shared.Ini");
    const KeysKept kept = WriteKeysFromTwoProcesses("Real\\Shared.Ini", "Links\\Shared.Ini", "Real\\Shared.Ini");
    EXPECT_EQ(kept.failed, 0);
    EXPECT_EQ(kept.found, 1000);
    EXPECT_EQ(Read("Start", "Key", "none", "Real\\Shared.Ini"), exists ? "0" : "none");
    EXPECT_TRUE(fs::is_symlink(start.Path() / "Links" / "Shared.Ini"));
  }
}

// Gives up the root user's right to override file permissions, for this process (a child
// with one thread): a folder it may not read is then closed to it, as to any other user.
void WithoutPermissionOverride() {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct caps[_LINUX_CAPABILITY_U32S_3]{};
  if (::syscall(SYS_capget, &header, caps) != 0) _exit(3);
  for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) {
    caps[CAP_TO_INDEX(cap)].effective &= ~CAP_TO_MASK(cap);
    caps[CAP_TO_INDEX(cap)].permitted &= ~CAP_TO_MASK(cap);
  }
  if (::syscall(SYS_capset, &header, caps) != 0) _exit(3);
}

// Writers in a folder they may write in but not list keep each other's keys. In a folder
// they may not write in, a write changes nothing and says so.
TEST_F(Profile, WritersInAFolderTheyMayNotListKeepEachOthersKeys) {
  namespace fs = std::filesystem;
  start.MakeFolder("WriteOnly");
  fs::permissions(start.Path() / "WriteOnly", fs::perms::owner_write | fs::perms::owner_exec | fs::perms::group_write |
                                                  fs::perms::group_exec | fs::perms::others_write | fs::perms::others_exec);
  const KeysKept kept = WriteKeysFromTwoProcesses("WriteOnly\\Shared.Ini", "WriteOnly\\Shared.Ini",
                                                  "WriteOnly\\Shared.Ini", WithoutPermissionOverride);
  fs::permissions(start.Path() / "WriteOnly", fs::perms::owner_all);
  EXPECT_EQ(kept.failed, 0);
  EXPECT_EQ(kept.found, 1000);
  EXPECT_EQ(rt::testing::LeftoverTemporaryFiles("WriteOnly"), 0);

  start.WriteFile("ReadOnly/Shared.Ini", "[S]\r\nK=old\r\n");
  fs::permissions(start.Path() / "ReadOnly", fs::perms::owner_read | fs::perms::owner_exec);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    WithoutPermissionOverride();
    _exit(WritePrivateProfileString("S", "K", "new", "ReadOnly\\Shared.Ini") ? 1 : 0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  fs::permissions(start.Path() / "ReadOnly", fs::perms::owner_all);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(start.ReadFile("ReadOnly/Shared.Ini"), "[S]\r\nK=old\r\n");
}

}  // namespace
