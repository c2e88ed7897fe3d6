// The file and folder name constants.
#include <gtest/gtest.h>

#include "rt/path.h"
#include "wystrel/DiskFileGoodies.h"
#include "wystrel/Enumerations.h"
#include "wystrel_test_support.h"

namespace wystrel {
namespace {

using testing::InstalledDiskTest;

// Checks every name constant through a table of member pointers, so a wrong value is reported with
// its row name.
TEST_F(InstalledDiskTest, EveryNameConstant) {
  using Member = std::string (DiskFileGoodies::*)() const;
  struct Row {
    const char* name;
    Member member;
    std::string value;
  };
  // The development entries depend on the folder the tests start in, so their expected values are
  // built at run time.
  const std::string start = rt::StartFolder().string();
  const Row rows[] = {
      {"CasinoBjf", &DiskFileGoodies::CasinoBjf, "Casino.Bjf"},
      {"CasinoDirectory", &DiskFileGoodies::CasinoDirectory, "\\Casinos\\"},
      {"cst3Dots", &DiskFileGoodies::cst3Dots, "..."},
      {"cst3Splats", &DiskFileGoodies::cst3Splats, "***"},
      {"cstBackSlash", &DiskFileGoodies::cstBackSlash, "\\"},
      {"cstPemmitIni", &DiskFileGoodies::cstPemmitIni, "\\Pemmit.Ini"},
      {"cstPemmitExe", &DiskFileGoodies::cstPemmitExe, "\\Pemmit.Exe"},
      {"cstBMPFile", &DiskFileGoodies::cstBMPFile, ".BMP"},
      {"cstOrvaneIni", &DiskFileGoodies::cstOrvaneIni, "\\Orvane.Ini"},
      {"cstDeckShoe", &DiskFileGoodies::cstDeckShoe, "DeckShoe\\"},
      {"cstDrillsFolder", &DiskFileGoodies::cstDrillsFolder, "\\Drills"},
      {"cstEmptyPlayingLog", &DiskFileGoodies::cstEmptyPlayingLog, "------------"},
      {"cstENVFile", &DiskFileGoodies::cstENVFile, ".ENV"},
      {"cstEnvFiles", &DiskFileGoodies::cstEnvFiles, "EnvFiles"},
      {"cstExtAllFiles", &DiskFileGoodies::cstExtAllFiles, "*.*"},
      {"cstExtCDF", &DiskFileGoodies::cstExtCDF, "*.CDF"},
      {"cstExtENV", &DiskFileGoodies::cstExtENV, "*.ENV"},
      {"cstExtPLA", &DiskFileGoodies::cstExtPLA, "*.PLA"},
      {"cstExtSDF", &DiskFileGoodies::cstExtSDF, "*.SDF"},
      {"cstExtSDT", &DiskFileGoodies::cstExtSDT, "*.SDT"},
      {"cstExtSTF", &DiskFileGoodies::cstExtSTF, "*.STF"},
      {"cstFilOrvaneIni", &DiskFileGoodies::cstFilOrvaneIni, "Orvane.Ini"},
      {"cstFilKmrOrvaneIni", &DiskFileGoodies::cstFilKmrOrvaneIni, "kmrOrvane.Ini"},
      {"cstFilenameDot", &DiskFileGoodies::cstFilenameDot, "."},
      {"cstFileSlashmark", &DiskFileGoodies::cstFileSlashmark, "/"},
      {"cstFileSplat", &DiskFileGoodies::cstFileSplat, "*"},
      {"cstfilShufflesIni", &DiskFileGoodies::cstfilShufflesIni, "\\Shuffles.Ini"},
      {"cstFilStrategyIni", &DiskFileGoodies::cstFilStrategyIni, "Strategy.Ini"},
      {"cstHyphenNoneHyphen", &DiskFileGoodies::cstHyphenNoneHyphen, "- None -"},
      {"cstInvalidShoeFile", &DiskFileGoodies::cstInvalidShoeFile, "Invalid or Missing .Sho File"},
      {"cstIsfFiles", &DiskFileGoodies::cstIsfFiles, "DeckShoe\\*.Isf"},
      {"cstNameEntryRequest", &DiskFileGoodies::cstNameEntryRequest, "Please Enter the Shoe Name"},
      {"cstPlayersDirectory", &DiskFileGoodies::cstPlayersDirectory, "\\Players"},
      {"cstPlayingLogDirectory", &DiskFileGoodies::cstPlayingLogDirectory, "\\Play-Log"},
      {"cstPlusSign", &DiskFileGoodies::cstPlusSign, "+"},
      {"cstQmark", &DiskFileGoodies::cstQmark, "?"},
      {"cstRunningSim", &DiskFileGoodies::cstRunningSim, "File: "},
      {"cstKmrOrvaneIni", &DiskFileGoodies::cstKmrOrvaneIni, "\\kmrOrvane.Ini"},
      {"cstSDFFiles", &DiskFileGoodies::cstSDFFiles, "SDFFiles\\"},
      {"cstSpace", &DiskFileGoodies::cstSpace, " "},
      {"cstSpaceChar", &DiskFileGoodies::cstSpaceChar, " "},
      {"cstStrategyDirectory", &DiskFileGoodies::cstStrategyDirectory, "\\Strategy"},
      {"cstStrategyFolder", &DiskFileGoodies::cstStrategyFolder, "\\Strategy\\"},
      {"cstStrategyIni", &DiskFileGoodies::cstStrategyIni, "\\Strategy.Ini"},
      {"cstStuffDirectory", &DiskFileGoodies::cstStuffDirectory, "Stuff\\"},
      {"cstTripleZero", &DiskFileGoodies::cstTripleZero, "000"},
      {"cstUserIni", &DiskFileGoodies::cstUserIni, "\\User.Ini"},
      {"DevelopmentDirectory", &DiskFileGoodies::DevelopmentDirectory, start},
      {"DevelopmentIniFile", &DiskFileGoodies::DevelopmentIniFile, start + "\\DEVELOP.INI"},
      {"IsfFileExtension", &DiskFileGoodies::IsfFileExtension, ".Isf"},
      {"cstMinusSign", &DiskFileGoodies::cstMinusSign, "-"},
      {"OutputShoeBaseFileName", &DiskFileGoodies::OutputShoeBaseFileName, "Shoe"},
      {"SettingsBjf", &DiskFileGoodies::SettingsBjf, "Settings.Bjf"},
      {"SpreadSheetDirectory", &DiskFileGoodies::SpreadSheetDirectory, "Sheets\\"},
      {"SpreadSheetFileExtension", &DiskFileGoodies::SpreadSheetFileExtension, ".Sht"},
      {"SpreadSheetFileName", &DiskFileGoodies::SpreadSheetFileName, "OvnSheet.Bjf"},
      {"SpreadSheetShoe", &DiskFileGoodies::SpreadSheetShoe, "DeckShoe\\XlShoe.Sho"},
      {"UserShoeName", &DiskFileGoodies::UserShoeName, "DeckShoe\\UserShoe.Sho"},
      {"genericGET", &DiskFileGoodies::genericGET, "XyZZy"},
  };
  DiskFileGoodies g;
  // Calls each member through its pointer on the one instance.
  for (const Row& r : rows) EXPECT_EQ((g.*r.member)(), r.value) << r.name;
  // Of the three existence flags only TheFileShouldExist is true.
  EXPECT_TRUE(g.TheFileShouldExist());
  EXPECT_FALSE(g.TheFileMustNotExist());
  EXPECT_FALSE(g.TheFileNeedNotExist());
  // The width is checked on its own, so a row whose expected text was miscounted still fails here.
  EXPECT_EQ(g.cstEmptyPlayingLog().size(), 12u);
}

// Composite names must stay built from their parts, so changing one part changes every name made
// from it.
TEST_F(InstalledDiskTest, BuiltNamesFollowTheNamesTheyAreBuiltFrom) {
  DiskFileGoodies g;
  EXPECT_EQ(g.cstIsfFiles(), g.cstDeckShoe() + "*.Isf");
  // rfind starting at 0 can match only at position 0, so a result of 0 means the name begins with
  // cstDeckShoe.
  EXPECT_EQ(g.UserShoeName().rfind(g.cstDeckShoe(), 0), 0u);
  EXPECT_EQ(g.SpreadSheetShoe().rfind(g.cstDeckShoe(), 0), 0u);
  EXPECT_EQ(g.cstKmrOrvaneIni(), g.cstBackSlash() + g.cstFilKmrOrvaneIni());
  EXPECT_EQ(g.cstStrategyFolder(), g.cstStrategyDirectory() + g.cstBackSlash());
}

// Pins the enumerator values. The library reserves and opens its fixed channels 3, 9 and 11 from
// the first three of these.
TEST_F(InstalledDiskTest, EnumerationValues) {
  EXPECT_EQ(static_cast<int32_t>(DiskFileChannelNumbers::MessageFile), 3);
  EXPECT_EQ(static_cast<int32_t>(DiskFileChannelNumbers::SettingsFile), 9);
  EXPECT_EQ(static_cast<int32_t>(DiskFileChannelNumbers::SpreadSheetFile), 11);
  EXPECT_EQ(static_cast<int32_t>(DiskFileChannelNumbers::ChipsFile), 14);
  EXPECT_EQ(static_cast<int32_t>(fioCommands::fioDeleteFileFirst), 1);
  EXPECT_EQ(static_cast<int32_t>(OrvaneFileTypePossibilities::fileTypeSTF), 6);
  EXPECT_EQ(static_cast<int32_t>(PopupMenuAlignmentPossibilities::PopUpMenu_CenterAlign), 8);
  // Only checks that these two types can be default-constructed.
  OrvaneData data;
  OrvaneFileIOGoodies goodies;
  (void)data;
  (void)goodies;
}

}  // namespace
}  // namespace wystrel
