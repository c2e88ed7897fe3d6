// The names file: names cut or filled to ten characters, the end line, bad files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "ostrevin/PeopleNameGoodies.h"
#include "rt/channel.h"
#include "rt/error.h"
#include "testsupport.h"
#include "wystrel/FileControl.h"
#include "wystrel/FileIoObject.h"

namespace ostrevin {
namespace {

using rt::testing::ErrorOf;

std::string ReadAll(const char* path) {
  // Opened in binary mode so the bytes, line endings included, are copied unchanged.
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class NamesFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // The message file must be in the start folder before the disk-file library starts.
    start.WriteFile("Messages.Bjf", ReadAll(ORVANE_MESSAGES_FILE));
    // The FileIoObject gets the message key and the FileControl is pointed at the temporary start
    // folder, where each test writes its Names.Bjf.
    fileIo = std::make_shared<wystrel::FileIoObject>();
    fileIo->EncryptionKey(ORVANE_MESSAGE_KEY);
    files = std::make_shared<wystrel::FileControl>();
    files->OrvaneDirectory(start.Path().string());
  }
  rt::testing::TempStartFolder start;
  std::shared_ptr<wystrel::FileIoObject> fileIo;
  std::shared_ptr<wystrel::FileControl> files;
};

// Two header lines, three players, a separator line, two dealers and the end line: the layout that
// counts 3 and 2 expect.
const std::string kThreeAndTwo =
    "header one\r\nheader two\r\nAbelard\r\nMaximiliana II\r\nJo\r\n-- dealers --\r\nVesna\r\nCassius\r\n"
    "--- End-of-Names ---\r\n";

TEST_F(NamesFile, ReadsCountsOfNamesTenCharactersEach) {
  start.WriteFile("Names.Bjf", kThreeAndTwo);
  PeopleNameGoodies names;
  names.InitializeYourselfWith(files, fileIo, 3, 2);
  // Each name is padded with spaces or cut to ten characters: "Maximiliana II" is kept as
  // "Maximilian".
  EXPECT_EQ(names.PlayerName(1), "Abelard   ");
  EXPECT_EQ(names.PlayerName(2), "Maximilian");
  EXPECT_EQ(names.PlayerName(3), "Jo        ");
  EXPECT_EQ(names.DealerName(1), "Vesna     ");
  EXPECT_EQ(names.DealerName(2), "Cassius   ");
  // Index 0 exists and holds ten NUL characters, so index 0 is valid, while the first index past
  // the count (4 players, 3 in the count) and -1 for dealers raise.
  EXPECT_EQ(names.PlayerName(0), std::string(10, '\0'));
  EXPECT_EQ(ErrorOf([&] { names.PlayerName(4); }), rt::err::SubscriptOutOfRange);
  EXPECT_EQ(ErrorOf([&] { names.DealerName(-1); }), rt::err::SubscriptOutOfRange);
  // Channel 10 is closed again after a successful read. The failure tests check the same channel.
  EXPECT_FALSE(rt::IsOpen(10));
}

TEST_F(NamesFile, LinesEndInCrLfCrOrLf) {
  // CR LF, a lone CR and a lone LF each end a line, and the last line needs no terminator.
  start.WriteFile("Names.Bjf", "h1\nh2\rAnna\r\n--\nBo\r--- End-of-Names ---");
  PeopleNameGoodies names;
  names.InitializeYourselfWith(files, fileIo, 1, 1);
  EXPECT_EQ(names.PlayerName(1), "Anna      ");
  EXPECT_EQ(names.DealerName(1), "Bo        ");
}

TEST_F(NamesFile, CountsZeroNeedHeaderSeparatorAndEndLine) {
  // Even with both counts at 0, three lines come before the end line: two headers and the
  // separator.
  start.WriteFile("Names.Bjf", "a\r\nb\r\nc\r\n--- End-of-Names ---\r\n");
  PeopleNameGoodies names;
  names.InitializeYourselfWith(files, fileIo, 0, 0);
  EXPECT_EQ(ErrorOf([&] { names.PlayerName(1); }), rt::err::SubscriptOutOfRange);
  start.WriteFile("Names.Bjf", "a\r\nb\r\nc\r\n");
  // Without the end line the reader runs out of input, and the error is the past-end one, not the
  // damaged-file error.
  EXPECT_EQ(ErrorOf([&] { names.InitializeYourselfWith(files, fileIo, 0, 0); }), rt::err::InputPastEndOfFile);
}

TEST_F(NamesFile, AWrongEndLineRaisesMessageFour) {
  // The end line must match exactly: different letter case, a trailing space, a dealer name or an
  // empty line each fail.
  for (const char* end : {"--- end-of-names ---", "--- End-of-Names --- ", "Cassius", ""}) {
    std::string text = kThreeAndTwo;
    // 20 is the length of the end-line text being replaced.
    text.replace(text.find("--- End-of-Names ---"), 20, end);
    start.WriteFile("Names.Bjf", text);
    PeopleNameGoodies names;
    try {
      names.InitializeYourselfWith(files, fileIo, 3, 2);
      ADD_FAILURE() << "no error for " << end;
    } catch (const rt::RuntimeError& e) {
      // Every kind of mismatch raises the same error number and the same message naming the file.
      EXPECT_EQ(e.Number(), -2147221500) << end;
      EXPECT_EQ(e.Description(), "Names.Bjf is damaged: its end-of-names line is missing.") << end;
    }
    EXPECT_FALSE(rt::IsOpen(10)) << end;
    // Nothing of the bad file is kept.
    EXPECT_EQ(ErrorOf([&] { names.PlayerName(1); }), rt::err::SubscriptOutOfRange) << end;
  }
}

TEST_F(NamesFile, BadFilesKeepTheNamesOfBefore) {
  start.WriteFile("Names.Bjf", kThreeAndTwo);
  PeopleNameGoodies names;
  names.InitializeYourselfWith(files, fileIo, 3, 2);
  // A good read comes first, so each failing read below can be checked against the names it leaves
  // in place.
  struct Case {
    const char* what;
    std::string text;
    int16_t players, dealers;
    int32_t error;
  };
  const Case cases[] = {
      {"too few lines", "h\r\nh\r\nA\r\n", 3, 2, rt::err::InputPastEndOfFile},
      {"empty", "", 1, 1, rt::err::InputPastEndOfFile},
      {"end line not where the counts put it", kThreeAndTwo, 3, 1, -2147221500},
      {"a count below -1", kThreeAndTwo, -2, 0, rt::err::SubscriptOutOfRange},
  };
  for (const auto& k : cases) {
    start.WriteFile("Names.Bjf", k.text);
    EXPECT_EQ(ErrorOf([&] { names.InitializeYourselfWith(files, fileIo, k.players, k.dealers); }), k.error)
        << k.what;
    EXPECT_FALSE(rt::IsOpen(10)) << k.what;
    EXPECT_EQ(names.PlayerName(3), "Jo        ") << k.what;
    EXPECT_EQ(names.DealerName(2), "Cassius   ") << k.what;
  }
  std::filesystem::remove(start.Path() / "Names.Bjf");
  // A missing file raises FileNotFound and also leaves channel 10 closed.
  EXPECT_EQ(ErrorOf([&] { names.InitializeYourselfWith(files, fileIo, 3, 2); }), rt::err::FileNotFound);
  EXPECT_FALSE(rt::IsOpen(10));
  // The channel was closed each time: a good file reads again.
  start.WriteFile("Names.Bjf", "h\r\nh\r\nAnna\r\nBo\r\n--\r\nCy\r\n--- End-of-Names ---\r\n");
  names.InitializeYourselfWith(files, fileIo, 2, 1);
  EXPECT_EQ(names.PlayerName(2), "Bo        ");
  // The good read replaces both arrays: with a count of 2, player 3 no longer exists.
  EXPECT_EQ(ErrorOf([&] { names.PlayerName(3); }), rt::err::SubscriptOutOfRange);
}

TEST_F(NamesFile, WithoutAFileControlTheStartFolderIsRead) {
  start.WriteFile("Names.Bjf", kThreeAndTwo);
  PeopleNameGoodies names;
  // A null file control is accepted, and the names are still read from the start folder.
  names.InitializeYourselfWith(nullptr, fileIo, 3, 2);
  EXPECT_EQ(names.PlayerName(1), "Abelard   ");
  EXPECT_EQ(names.DealerName(2), "Cassius   ");
}

TEST_F(NamesFile, TheInstalledNamesFileReads) {
  start.WriteFile("Names.Bjf", ReadAll(ORVANE_NAMES_FILE));
  PeopleNameGoodies names;
  // HereAreFileSystemAndFileIOObjects takes the two objects in the opposite order from
  // InitializeYourselfWith.
  names.HereAreFileSystemAndFileIOObjects(fileIo, files);
  names.InitializeYourselfWith(files, fileIo, 20, 10);
  // The installed file is checked at the first and last positions of both counts.
  EXPECT_EQ(names.PlayerName(1), "Abelard   ");
  EXPECT_EQ(names.PlayerName(20), "Tobiah    ");
  EXPECT_EQ(names.DealerName(10), "Dagny     ");
}

}  // namespace
}  // namespace ostrevin
