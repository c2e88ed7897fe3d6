// Start-up of the library: the folder layout under the start folder, the library's own
// objects, a client's FileControl, and the private debug object.
#include <gtest/gtest.h>

#include "DebugObject.h"
#include "Library.h"
#include "rt/channel.h"
#include "rt/path.h"
#include "rt/pump.h"
#include "wystrel/wystrel.h"
#include "wystrel_test_support.h"

namespace wystrel {
namespace {

using testing::DiskTest;
using testing::InstalledDiskTest;

// Start-up happens when the first library object is built, so the ChDir into Home must come first.
// Every expected path is the Home folder string with a backslash-joined suffix appended as-is,
// whatever separator the test folder path itself uses.
TEST_F(DiskTest, StartUpDerivesEveryPathFromTheCurrentFolder) {
  folder.MakeFolder("Home");
  rt::ChDir("Home");
  FileIoObject first;  // the first use starts the library
  const FileControl& fc = detail::LibraryFileControl();
  // The base every expected path starts from; e.g. OrvaneIni must equal this string followed by
  // "\\Orvane.Ini", with no separator normalising.
  const std::string s = (folder.Path() / "Home").string();
  // Each row pairs a property name with its actual and expected value, so a failing comparison
  // names the property it came from.
  struct Row {
    const char* property;
    std::string value;
    std::string expected;
  };
  // After start-up OpenCloseDirectoryPath equals the base folder, while ShufflesIni and
  // OpenCloseFileName stay empty.
  const Row rows[] = {
      {"OrvaneDirectory", fc.OrvaneDirectory(), s},
      {"OrvaneDirectoryPath", fc.OrvaneDirectoryPath(), s},
      {"OrvaneIni", fc.OrvaneIni(), s + "\\Orvane.Ini"},
      {"UserIni", fc.UserIni(), s + "\\User.Ini"},
      {"PemmitIni", fc.PemmitIni(), s + "\\Pemmit.Ini"},
      {"StrategyIni", fc.StrategyIni(), s + "\\Strategy.Ini"},
      {"OrvaneDrillsExe", fc.OrvaneDrillsExe(), s + "\\Drills\\Pemmit.Exe"},
      {"CasinoDirectoryPath", fc.CasinoDirectoryPath(), s + "\\Casinos\\"},
      {"PlayerDirectoryPath", fc.PlayerDirectoryPath(), s + "\\Players"},
      {"StrategyDirectoryPath", fc.StrategyDirectoryPath(), s + "\\Strategy"},
      {"PlayingLogDirectory", fc.PlayingLogDirectory(), s + "\\Play-Log"},
      {"OpenCloseDirectoryPath", fc.OpenCloseDirectoryPath(), s},
      {"ShufflesIni", fc.ShufflesIni(), ""},
      {"OpenCloseFileName", fc.OpenCloseFileName(), ""},
  };
  // The streamed property name labels each failure, since the rows are checked in one loop.
  for (const Row& r : rows) EXPECT_EQ(r.value, r.expected) << r.property;
  // CasinoDirectoryPath is the one folder path here that ends in a backslash; the three checked
  // below do not, so code joining file names onto them must add the separator itself.
  EXPECT_EQ(fc.CasinoDirectoryPath().back(), '\\');
  for (const std::string& p : {fc.PlayerDirectoryPath(), fc.StrategyDirectoryPath(), fc.PlayingLogDirectory()})
    EXPECT_NE(p.back(), '\\') << p;
  // Start-up leaves the save flag cleared.
  EXPECT_FALSE(fc.CasinoEnvironmentNeedsSaving());
  // Start-up reads rt's current folder but does not move it.
  EXPECT_EQ(rt::CurDir(), folder.Path() / "Home");
  // The message file (in the current folder at start-up, here none) was looked for once.
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Bad or missing file: Messages.Bjf"});
}

// In an installed folder, building three different kinds of library objects opens the message-file
// channel with no message box and no beep.
TEST_F(InstalledDiskTest, StartUpOpensTheMessageFileOnceAndQuietly) {
  FileControl a;
  SoftwareSettings b;
  FileIoObject c;
  // ChannelOf turns the enum value into the library's fixed channel number.
  EXPECT_TRUE(rt::IsOpen(ChannelOf(DiskFileChannelNumbers::MessageFile)));
  EXPECT_TRUE(boxes->Shown().empty());
  EXPECT_EQ(rt::BeepCount(), 0);
}

// When the start folder is "/", the base already ends in a separator, yet each suffix is still
// appended with its own backslash, giving "/\\Orvane.Ini"; nothing is trimmed.
TEST_F(DiskTest, AtTheRootEveryPathKeepsItsDoubledSeparator) {
  rt::SetStartFolder("/");
  FileControl client;
  const FileControl& fc = detail::LibraryFileControl();
  // The bare directory property is the start folder with nothing added.
  EXPECT_EQ(fc.OrvaneDirectory(), "/");
  EXPECT_EQ(fc.OrvaneIni(), "/\\Orvane.Ini");
  EXPECT_EQ(fc.CasinoDirectoryPath(), "/\\Casinos\\");
  EXPECT_EQ(fc.OrvaneDrillsExe(), "/\\Drills\\Pemmit.Exe");
  // A client FileControl's StrategyIni is built by the same concatenation.
  EXPECT_EQ(client.StrategyIni(), "/\\Strategy.Ini");
}

// In twenty successive calls rt::FreeFile does not return 3, 9 or 11, the channel numbers this
// test treats as held by the library.
TEST_F(InstalledDiskTest, TheFixedChannelsOfTheLibraryAreNeverHandedOutAsFree) {
  DiskFileGoodies first;
  for (int i = 0; i < 20; ++i) {
    int16_t n = rt::FreeFile();
    EXPECT_NE(n, 3);
    EXPECT_NE(n, 9);
    EXPECT_NE(n, 11);
    // Opening the returned number uses it up, so each later FreeFile must move on; twenty opens
    // carry the numbers past 3, 9 and 11.
    rt::Open("f" + std::to_string(i), n, rt::OpenMode::Binary);
  }
}

// A client FileControl built after start-up fills only StrategyIni, and takes it from the current
// folder at its own construction rather than from the library's start folder.
TEST_F(InstalledDiskTest, ANewFileControlKnowsOnlyTheStrategyIni) {
  folder.MakeFolder("Elsewhere");
  FileIoObject start;
  // The folder changes after the library has started, so only the client object can pick up
  // "Elsewhere".
  rt::ChDir("Elsewhere");
  FileControl fc;
  EXPECT_EQ(fc.StrategyIni(), (folder.Path() / "Elsewhere").string() + "\\Strategy.Ini");
  // Every other text property of a client object is empty, including the open/close drive path and
  // file pattern.
  for (const std::string& empty :
       {fc.OrvaneIni(), fc.UserIni(), fc.PemmitIni(), fc.ShufflesIni(), fc.OrvaneDirectory(), fc.OrvaneDirectoryPath(),
        fc.OrvaneDrillsExe(), fc.CasinoDirectoryPath(), fc.PlayerDirectoryPath(), fc.StrategyDirectoryPath(),
        fc.PlayingLogDirectory(), fc.OpenCloseFileName(), fc.OpenCloseDrivePath(), fc.OpenCloseFilePattern(),
        fc.OpenCloseDirectoryPath()})
    EXPECT_EQ(empty, "");
  // Both numeric properties start at zero.
  EXPECT_EQ(fc.AllowFileAccess(), 0);
  EXPECT_EQ(fc.OpenCloseFileCount(), 0);
  EXPECT_FALSE(fc.CasinoEnvironmentNeedsSaving());
}

// Every text setter stores its argument verbatim: leading and trailing blanks and doubled
// backslashes survive the round trip.
TEST_F(InstalledDiskTest, FileControlPropertiesStoreTheirValuesUnchanged) {
  FileControl fc;
  using Get = const std::string& (FileControl::*)() const;
  using Let = void (FileControl::*)(const std::string&);
  // Each entry pairs the const getter with the setter of the same name; the Get and Let aliases
  // select which overload the address refers to.
  const std::pair<Get, Let> texts[] = {
      {&FileControl::PemmitIni, &FileControl::PemmitIni},
      {&FileControl::OrvaneIni, &FileControl::OrvaneIni},
      {&FileControl::OrvaneDirectory, &FileControl::OrvaneDirectory},
      {&FileControl::OrvaneDirectoryPath, &FileControl::OrvaneDirectoryPath},
      {&FileControl::OrvaneDrillsExe, &FileControl::OrvaneDrillsExe},
      {&FileControl::CasinoDirectoryPath, &FileControl::CasinoDirectoryPath},
      {&FileControl::OpenCloseFileName, &FileControl::OpenCloseFileName},
      {&FileControl::OpenCloseDrivePath, &FileControl::OpenCloseDrivePath},
      {&FileControl::OpenCloseFilePattern, &FileControl::OpenCloseFilePattern},
      {&FileControl::OpenCloseDirectoryPath, &FileControl::OpenCloseDirectoryPath},
      {&FileControl::PlayerDirectoryPath, &FileControl::PlayerDirectoryPath},
      {&FileControl::PlayingLogDirectory, &FileControl::PlayingLogDirectory},
      {&FileControl::ShufflesIni, &FileControl::ShufflesIni},
      {&FileControl::StrategyDirectoryPath, &FileControl::StrategyDirectoryPath},
      {&FileControl::StrategyIni, &FileControl::StrategyIni},
      {&FileControl::UserIni, &FileControl::UserIni},
  };
  int i = 0;
  for (const auto& [get, let] : texts) {
    // For i = 1 the value is a blank, "C:", two backslashes, "x1", one backslash and a blank. The
    // counter keeps every value distinct, so a setter writing into some other field is caught.
    std::string value = " C:\\\\x" + std::to_string(++i) + "\\ ";  // blanks and doubled backslashes stay
    (fc.*let)(value);
    EXPECT_EQ((fc.*get)(), value);
  }
  // A negative value and the 16-bit maximum are both stored without clamping.
  fc.AllowFileAccess(-3);
  fc.OpenCloseFileCount(32767);
  EXPECT_EQ(fc.AllowFileAccess(), -3);
  EXPECT_EQ(fc.OpenCloseFileCount(), 32767);
}

// ResetCasinoEnvironmentNeedsSaving turns the flag on; the setter taking false is what clears it
// again.
TEST_F(InstalledDiskTest, ResetCasinoEnvironmentNeedsSavingSetsTheFlag) {
  FileControl fc;
  fc.ResetCasinoEnvironmentNeedsSaving();
  EXPECT_TRUE(fc.CasinoEnvironmentNeedsSaving());
  fc.CasinoEnvironmentNeedsSaving(false);
  EXPECT_FALSE(fc.CasinoEnvironmentNeedsSaving());
}

// The fixture's reset clears any earlier start-up, so this test's first object lays the paths out
// under its own folder.
TEST_F(InstalledDiskTest, EachTestStartsTheLibraryAfresh) {
  // The reset before this test dropped any earlier start-up: the layout is this folder's.
  FileIoObject io;
  // The installed fixture starts in the test folder, so OrvaneDirectory is that folder's path
  // string.
  EXPECT_EQ(detail::LibraryFileControl().OrvaneDirectory(), folder.Path().string());
}

// ---------------------------------------------------------------- debug object

TEST_F(InstalledDiskTest, DebugRangeChecksAreInclusiveAndUnordered) {
  // The library's debug object is reached through a const reference; every check used below is
  // callable on it.
  const detail::DebugObject& d = detail::LibraryDebugObject();
  struct Case {
    int32_t value, low, high;
    bool valid;
  };
  // Both bounds are inclusive; with low above high (5 in 10..1) nothing is accepted. The last case
  // shows the full 16-bit range accepts its own minimum.
  const Case cases[] = {{1, 1, 10, true}, {10, 1, 10, true}, {0, 1, 10, false}, {11, 1, 10, false},
                        {5, 10, 1, false}, {-32768, -32768, 32767, true}};
  for (const Case& c : cases) {
    // The same cases go through the 16-bit check by casting; every value fits in int16_t, so both
    // checks must give the same answer.
    EXPECT_EQ(d.IntegerIsValid(static_cast<int16_t>(c.value), static_cast<int16_t>(c.low),
                               static_cast<int16_t>(c.high), 7),
              c.valid)
        << c.value;
    EXPECT_EQ(d.LongIsValid(c.value, c.low, c.high, 7), c.valid) << c.value;
  }
  // The long check accepts values beyond the 16-bit range and rejects one past its upper bound.
  EXPECT_TRUE(d.LongIsValid(70000, 0, 100000, 1));
  EXPECT_FALSE(d.LongIsValid(100001, 0, 100000, 1));
  // Neither check shows anything when it fails; it only returns false.
  EXPECT_TRUE(boxes->Shown().empty());  // a failed check says nothing
}

// For every number tried, the seat, hand and BooBoo checks return false and SystemError returns
// empty text.
TEST_F(InstalledDiskTest, DebugPlaceholdersGiveTheirFixedAnswers) {
  const detail::DebugObject& d = detail::LibraryDebugObject();
  for (int16_t n : {int16_t{-1}, int16_t{0}, int16_t{1}, int16_t{7}}) {
    EXPECT_FALSE(d.SeatNumberIsValid(n));
    EXPECT_FALSE(d.HandNumberIsValid(n));
    EXPECT_FALSE(d.BooBoo(n));
    EXPECT_EQ(d.SystemError(n), "");
  }
  // None of these four calls shows a message box.
  d.TakeFatalError(5);
  d.ReportInternalError(5);
  d.DisplayDebugInformation();
  d.SetBreakPointAT(1, 2);
  EXPECT_TRUE(boxes->Shown().empty());
  // StallForAMoment pumps events exactly once, measured as the change in DoEventsCount across the
  // call.
  int64_t pumped = rt::DoEventsCount();
  d.StallForAMoment();
  EXPECT_EQ(rt::DoEventsCount(), pumped + 1);
}

// DisplaySystemErrorMessage beeps once, then shows one critical, OK-only box with a fixed title
// and the given text as its body.
TEST_F(InstalledDiskTest, DebugSystemErrorBeepsThenShowsAStopBox) {
  detail::LibraryDebugObject().DisplaySystemErrorMessage("Disk on fire");
  EXPECT_EQ(rt::BeepCount(), 1);
  ASSERT_EQ(boxes->Shown().size(), 1u);
  EXPECT_EQ(boxes->Shown()[0], (rt::MessageBoxRequest{"FATAL Program Error", "Disk on fire", rt::MsgIcon::Critical,
                                                       rt::MsgButtons::OKOnly}));
}

}  // namespace
}  // namespace wystrel
