#pragma once
// The catalogue of the system's file names, folder names, patterns and extensions, one
// read-only property per name. Folder names appended to the start folder begin with a
// backslash ("\Players"); folder names used relative to the current folder end with one
// ("DeckShoe\"); patterns begin with "*."; bare extensions with ".".
#include <string>

namespace wystrel {

class DiskFileGoodies {
 public:
  DiskFileGoodies();  // starts the library on its first use
  std::string CasinoBjf() const;
  std::string CasinoDirectory() const;
  std::string cst3Dots() const;
  std::string cst3Splats() const;
  std::string cstBackSlash() const;
  std::string cstPemmitIni() const;
  std::string cstPemmitExe() const;
  std::string cstBMPFile() const;
  std::string cstOrvaneIni() const;
  std::string cstDeckShoe() const;
  std::string cstDrillsFolder() const;
  std::string cstEmptyPlayingLog() const;
  std::string cstENVFile() const;
  std::string cstEnvFiles() const;
  std::string cstExtAllFiles() const;
  std::string cstExtCDF() const;
  std::string cstExtENV() const;
  std::string cstExtPLA() const;
  std::string cstExtSDF() const;
  std::string cstExtSDT() const;
  std::string cstExtSTF() const;
  std::string cstFilOrvaneIni() const;
  std::string cstFilKmrOrvaneIni() const;
  std::string cstFilenameDot() const;
  std::string cstFileSlashmark() const;
  std::string cstFileSplat() const;
  std::string cstfilShufflesIni() const;
  std::string cstFilStrategyIni() const;
  std::string cstHyphenNoneHyphen() const;
  std::string cstInvalidShoeFile() const;
  std::string cstIsfFiles() const;  // cstDeckShoe + "*.Isf"
  std::string cstNameEntryRequest() const;
  std::string cstPlayersDirectory() const;
  std::string cstPlayingLogDirectory() const;
  std::string cstPlusSign() const;
  std::string cstQmark() const;
  std::string cstRunningSim() const;
  std::string cstKmrOrvaneIni() const;  // "\" + cstFilKmrOrvaneIni
  std::string cstSDFFiles() const;
  std::string cstSpace() const;
  std::string cstSpaceChar() const;
  std::string cstStrategyDirectory() const;
  std::string cstStrategyFolder() const;  // cstStrategyDirectory + "\"
  std::string cstStrategyIni() const;
  std::string cstStuffDirectory() const;
  std::string cstTripleZero() const;
  std::string cstUserIni() const;
  // The development folder is the start folder here; no component reads either member.
  std::string DevelopmentDirectory() const;
  std::string DevelopmentIniFile() const;  // DevelopmentDirectory + "\DEVELOP.INI"
  std::string IsfFileExtension() const;
  std::string cstMinusSign() const;
  std::string OutputShoeBaseFileName() const;
  std::string SettingsBjf() const;
  std::string SpreadSheetDirectory() const;
  std::string SpreadSheetFileExtension() const;
  std::string SpreadSheetFileName() const;
  std::string SpreadSheetShoe() const;  // cstDeckShoe + "XlShoe.Sho"
  bool TheFileMustNotExist() const { return false; }
  bool TheFileNeedNotExist() const { return false; }
  bool TheFileShouldExist() const { return true; }
  std::string UserShoeName() const;  // cstDeckShoe + "UserShoe.Sho"
  std::string genericGET() const;
};

// Two classes without members that hosts can create; they hold nothing. (This OrvaneData
// is not the validity stamp of the value objects.)
class OrvaneData {
 public:
  OrvaneData();
};
class OrvaneFileIOGoodies {
 public:
  OrvaneFileIOGoodies();
};

}  // namespace wystrel
