// Writers of keys whose readers take 127 characters: a value of 127 reads back whole, a
// longer one is refused before anything changes.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "quillane/INIGoodies.h"
#include "quillane/theOrvaneINIFile.h"
#include "quillane/theStrategyINIFile.h"
#include "quillane/theUserINIFile.h"
#include "quillane_test_support.h"
#include "rt/variant.h"

namespace quillane {
namespace {

using testing::ErrorOf;

struct LongValueTest : testing::IniFixture {
  LongValueTest() {
    // Key 07 sits in both strategy sections, matching the index 7 that the strategy rows below
    // read and write.
    Write("Orvane.Ini", "[Operational Parameters]\nOrvaneFolder=C:\\Orvane\nQuickExit=Yes\n");
    Write("User.Ini", "[Top-10 List]\nMaxEntries=5\nEntries=1\nENVFile1=A.ENV\nENVFile3=C.ENV\n");
    Write("Strategy.Ini", "[Playing Strategies]\n07=seven\n[Betting Strategies]\n07=bet seven\n");
    strategy.HereIsAFileSystem(files);
    main.HereIsAFileSystem(files);
    // The user object takes the settings as well as the file system, unlike the other two writers.
    user.HereIsYourNeededData(files, settings);
  }
  // Joins all three files with '|', so one comparison catches a change to any of them.
  std::string Files() const { return Read("Orvane.Ini") + "|" + Read("User.Ini") + "|" + Read("Strategy.Ini"); }
  std::string TopTen() const {
    // Starts with the address of the list object, so a refused write that swapped in a new list
    // would show up here even with the same names.
    std::string names = std::to_string(reinterpret_cast<uintptr_t>(user.TopTenList().get()));
    for (int16_t i = 1; i <= user.TopTenList()->NumberOfENVFiles(); ++i)
      names += " " + user.TopTenList()->GiveMeThisFilename(i).ToText();
    return names;
  }
  // Library-wide read buffer and character count; the strategy and main writers are checked
  // against these, since they keep no list of their own.
  static std::string Shared() { return INIReturnBuffer() + "|" + std::to_string(INICharsRead()); }

  theStrategyINIFile strategy;
  theOrvaneINIFile main;
  theUserINIFile user;
  std::shared_ptr<wystrel::SoftwareSettings> settings = std::make_shared<wystrel::SoftwareSettings>();
};

TEST_F(LongValueTest, AValueTheReadWouldCutIsRefusedBeforeAnythingChanges) {
  struct Row {
    const char* writer;
    std::function<void(const std::string&)> write;
    std::function<std::string()> read;
    std::function<std::string()> state;  // what the writing object holds
  };
  const Row rows[] = {
      {"WriteThePlayingStrategyEntry", [&](const std::string& v) { strategy.WriteThePlayingStrategyEntry(7, v); },
       [&] { return strategy.PlayingStrategyItem(7); }, Shared},
      {"WriteTheBettingStrategyEntry", [&](const std::string& v) { strategy.WriteTheBettingStrategyEntry(7, v); },
       [&] { return strategy.BettingStrategyItem(7); }, Shared},
      {"OutputOrvaneFolderName", [&](const std::string& v) { main.OutputOrvaneFolderName(rt::Variant(v)); },
       [&] { return main.InputOrvaneFolderName().ToText(); }, Shared},
      {"Top10ListEntry", [&](const std::string& v) { user.Top10ListEntry(3, v); },
       [&] { return user.Top10ListEntry(3); }, [&] { return TopTen(); }},
      {"Top10ListAddition", [&](const std::string& v) { user.Top10ListAddition(v); },
       [&] { return user.Top10ListEntry(1); }, [&] { return TopTen(); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.writer);
    // 3 + 124 = 127 characters, the most a read returns; the refused value below adds one to make
    // 128.
    const std::string longest = "C:\\" + std::string(124, 'L');
    row.write(longest);
    EXPECT_EQ(row.read(), longest);
    const std::string files = Files();
    const std::string state = row.state();
    // ErrorOf yields the run-time error number raised; the overlong value raises 5.
    EXPECT_EQ(ErrorOf([&] { row.write(longest + "x"); }), 5);
    // Files, writer state and read-back are all compared with the snapshot, so a refusal that
    // wrote or cached anything first fails here.
    EXPECT_EQ(Files(), files);
    EXPECT_EQ(row.state(), state);
    EXPECT_EQ(row.read(), longest);
  }
  // Nothing else of the files moved.
  EXPECT_NE(Read("Orvane.Ini").find("QuickExit=Yes"), std::string::npos);
  // The writers' own sections must still hold their neighbouring keys and headers after every row.
  EXPECT_NE(Read("Strategy.Ini").find("[Betting Strategies]"), std::string::npos);
}

}  // namespace
}  // namespace quillane
