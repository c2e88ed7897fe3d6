// File checks and file-name helpers of FileIoObject.
#include <gtest/gtest.h>

#include <filesystem>

#include "rt/channel.h"
#include "rt/path.h"
#include "wystrel/FileIoObject.h"
#include "wystrel_test_support.h"

namespace wystrel {
namespace {

using testing::ErrorOf;
using testing::InstalledDiskTest;

// Each case pairs the 1-based position CzechForBadCharacters reports with the text ExtractFileName
// leaves after removing bad characters one at a time.
TEST_F(InstalledDiskTest, NameHelpers) {
  FileIoObject io;
  struct Case {
    std::string name;
    int16_t badAt;
    std::string extracted;
  };
  // Extraction of x/y+z drops the plus first, giving x/yz, then the slash, giving xyz. For /? the
  // slash at 1 goes first, and then the question mark is at 1.
  const Case cases[] = {
      {"x/y+z", 4, "xyz"},  // the plus sign is searched first
      {"a+b/c?d.CDF", 2, "abcd.CDF"},
      {"a?b", 2, "ab"},
      {"/?", 1, ""},
      {"++", 1, ""},
      {"Players.PLA", 0, "Players.PLA"},
      {"My Casino.CDF", 0, "My Casino.CDF"},  // blanks are not reported
      {"", 0, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(io.CzechForBadCharacters(c.name), c.badAt) << c.name;
    EXPECT_EQ(io.ExtractFileName(c.name), c.extracted) << c.name;
  }
  const std::pair<std::string, std::string> extensions[] = {
      {"Players.PLA", ".PLA"}, {"ab", "ab"}, {"", ""}, {"abcd", "abcd"}, {"x.Cards", "ards"}};
  for (const auto& [text, ext] : extensions) EXPECT_EQ(io.fileExtension(text), ext) << text;
  const std::pair<std::string, std::string> folders[] = {
      {"C:\\Orvane", "C:\\Orvane\\"}, {"C:\\Orvane\\", "C:\\Orvane\\"}, {"", "\\"}, {"Stuff/", "Stuff/\\"}};
  for (const auto& [text, dir] : folders) EXPECT_EQ(io.getDirectoryName(text), dir) << text;
}

// Files that a real search would find are created first, to show the stubs ignore the disk. No
// message box may appear.
TEST_F(InstalledDiskTest, StubsGiveTheirFixedAnswers) {
  folder.WriteFile("SDFFiles/One.SDF", "x");
  folder.WriteFile("kmrOrvane.Ini", "x");
  FileIoObject io;
  EXPECT_FALSE(io.ThereAreSDFFiles());
  EXPECT_FALSE(io.KemryIniFile());
  EXPECT_EQ(io.TheFirstSDFFile(), "");
  EXPECT_EQ(io.ReadCasinoName(OrvaneFileTypePossibilities::fileTypeCDF), "");
  EXPECT_EQ(io.ReadPlayerName("Joe.PLA"), "");
  EXPECT_EQ(io.thePathOfStrategy("Basic", 1), "");
  io.InputHoldingShoe(6);
  io.LocateFile("x");
  io.OpenSpreadSheet();
  io.OutputTextToSpreadSheet("a", true);
  io.ReadWriteStrategyFile(1, "Basic");
  io.ResetCasinoNeedsSavingFlag();
  io.IncrementalShoe(-5);
  EXPECT_EQ(io.IncrementalShoe(), -5);
  EXPECT_TRUE(boxes->Shown().empty());
}

TEST_F(InstalledDiskTest, TheSpreadSheetNameNeedsADot) {
  FileIoObject io;
  io.NameTheSpreadSheet("Shoe1.Sho");
  io.NameTheSpreadSheet(".x");
  EXPECT_EQ(ErrorOf([&] { io.NameTheSpreadSheet("NoDot"); }), rt::err::InvalidCall);
  EXPECT_EQ(ErrorOf([&] { io.NameTheSpreadSheet(""); }), rt::err::InvalidCall);
}

// Channel 11 is the spreadsheet channel. Channel 3 is the message channel the library start-up
// opened, and it must stay open.
TEST_F(InstalledDiskTest, CloseSpreadSheetFileClosesChannelElevenOnly) {
  FileIoObject io;
  io.CloseSpreadSheetFile();  // nothing open: nothing happens
  rt::Open("Sheet.Sht", 11, rt::OpenMode::Binary);
  io.CloseSpreadSheetFile();
  EXPECT_FALSE(rt::IsOpen(11));
  EXPECT_TRUE(rt::IsOpen(3));
}

TEST_F(InstalledDiskTest, FileExistsSearchesWithPatternsRegardlessOfCase) {
  folder.WriteFile("Players/Joe.PLA", "x");
  folder.WriteFile("Stuff/Cards.Bmp", "x");
  folder.WriteFile("Stuff/.hidden", "x");
  folder.MakeFolder("Casinos/Vegas.CDF");  // a folder with a file's name
  FileIoObject io;
  struct Case {
    const char* name;
    bool exists;
  };
  // Plain names are checked directly and match regardless of case. Wildcard patterns, names
  // starting with a dot and the folder named Vegas.CDF depend on the folder listing, which here
  // finds neither the hidden file nor folders.
  const Case cases[] = {
      {"Players\\Joe.PLA", true},       {"players\\JOE.pla", true},     {"Players\\*.PLA", true},
      {"Players\\J?e.*", true},         {"Players\\*.CDF", false},      {"Stuff\\Cards*.bmp", true},
      {"Stuff\\*.*", true},             {"Stuff\\.hidden", false},      {"Stuff\\.*", false},
      {"Casinos\\Vegas.CDF", false},    {"Casinos\\*.*", false},        {"Casinos", false},
      {"Missing\\*.*", false},          {"", false},                    {"Messages.Bjf", true},
      {"\\Players\\Joe.PLA", true},     {"C:\\Players\\*.pla", true},   {"Players\\Joe.PLA.bak", false},
  };
  for (const Case& c : cases) EXPECT_EQ(io.FileExists(c.name), c.exists) << c.name;
  // An absolute pattern built from the test folder's own path is found as well.
  EXPECT_TRUE(io.FileExists((folder.Path() / "Players" / "*.PLA").string()));
}

TEST_F(InstalledDiskTest, FileExistsRetryCancelAsksUntilCancelled) {
  FileIoObject io;
  folder.WriteFile("There.STF", "x");
  EXPECT_TRUE(io.FileExistsRetryCancel("There.STF"));
  EXPECT_TRUE(boxes->Shown().empty());

  // Two queued answers: Retry asks again and Cancel ends with false, so the same box is shown
  // twice.
  boxes->Answer(rt::MsgResult::Retry);
  boxes->Answer(rt::MsgResult::Cancel);
  EXPECT_FALSE(io.FileExistsRetryCancel("Strategy\\Basic.STF"));
  const rt::MessageBoxRequest asked{"File ERROR", "Strategy File Missing: Strategy\\Basic.STF", rt::MsgIcon::Question,
                                    rt::MsgButtons::RetryCancel};
  EXPECT_EQ(boxes->Shown(), (std::vector<rt::MessageBoxRequest>{asked, asked}));
}

TEST_F(InstalledDiskTest, FileExistsRetryCancelFindsAFileThatArrivesOnRetry) {
  FileIoObject io;
  // The answer callback creates the file before returning Retry, so the next check finds it
  // without a second prompt, even under a lower-case name.
  boxes->AnswerWith([&](const rt::MessageBoxRequest&) {
    folder.WriteFile("Late.STF", "x");
    return rt::MsgResult::Retry;
  });
  EXPECT_TRUE(io.FileExistsRetryCancel("late.stf"));
  EXPECT_EQ(boxes->Shown().size(), 1u);
}

TEST_F(InstalledDiskTest, ApplicationPathNamesTheRunningProgram) {
  FileIoObject io;
  std::filesystem::path p = io.getApplicationPathName();
  EXPECT_TRUE(p.is_absolute());
  EXPECT_TRUE(std::filesystem::is_regular_file(p));
  EXPECT_EQ(p.filename(), "wystrel_tests");
}

TEST_F(InstalledDiskTest, InputIntegerReadsOneNumberPerCall) {
  // The numbers are read in order across commas and line ends: 12, -7, 3.5, 4.5, 40000, then abc.
  folder.WriteFile("Numbers.Txt", "12, -7\r\n  3.5\r\n4.5,40000,abc\r\n");
  rt::Open("Numbers.Txt", 20, rt::OpenMode::Input);
  FileIoObject io;
  int16_t v = 99;
  std::vector<int16_t> read;
  for (int i = 0; i < 4; ++i) {
    io.InputInteger(20, v);
    read.push_back(v);
  }
  EXPECT_EQ(read, (std::vector<int16_t>{12, -7, 4, 4}));  // halves round to even
  // 40000 does not fit 16 bits, so CInt raises Overflow before the output is assigned.
  EXPECT_EQ(ErrorOf([&] { io.InputInteger(20, v); }), rt::err::Overflow);
  EXPECT_EQ(v, 4);  // unchanged by the failed input
  // abc is not a number.
  EXPECT_EQ(ErrorOf([&] { io.InputInteger(20, v); }), rt::err::TypeMismatch);
  // Every value has been read, so nothing is left.
  EXPECT_EQ(ErrorOf([&] { io.InputInteger(20, v); }), rt::err::InputPastEndOfFile);
  // Channel 21 was never opened.
  EXPECT_EQ(ErrorOf([&] { io.InputInteger(21, v); }), rt::err::BadFileNameOrNumber);
}

}  // namespace
}  // namespace wystrel
