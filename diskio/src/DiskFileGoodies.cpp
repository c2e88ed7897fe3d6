/*
 * Supplies the library's fixed file names, extensions, wildcard patterns and folder fragments as
 * strings, plus one folder taken from the runtime. Each of the three classes starts the library
 * through detail::StartLibrary when constructed. The fragments differ in where they carry a
 * backslash, and that decides how they join. A name with a leading backslash goes straight after a
 * folder path. One with only a trailing backslash goes in front of a file name. A few are built
 * from others, so they stay in step.
 */
#include "wystrel/DiskFileGoodies.h"

#include "Library.h"
#include "rt/path.h"

namespace wystrel {

// Every object runs StartLibrary on construction, whichever of the three classes it is.
DiskFileGoodies::DiskFileGoodies() { detail::StartLibrary(); }
OrvaneData::OrvaneData() { detail::StartLibrary(); }
OrvaneFileIOGoodies::OrvaneFileIOGoodies() { detail::StartLibrary(); }

std::string DiskFileGoodies::CasinoBjf() const { return "Casino.Bjf"; }
// This carries a backslash at both ends while CasinoBjf carries none, so a folder plus both gives
// "C:\Orvane\Casinos\Casino.Bjf" from "C:\Orvane".
std::string DiskFileGoodies::CasinoDirectory() const { return "\\Casinos\\"; }
std::string DiskFileGoodies::cst3Dots() const { return "..."; }
std::string DiskFileGoodies::cst3Splats() const { return "***"; }
std::string DiskFileGoodies::cstBackSlash() const { return "\\"; }
// The names with a leading backslash join a folder path that has no trailing separator:
// "C:\Orvane" plus this gives "C:\Orvane\Pemmit.Ini".
std::string DiskFileGoodies::cstPemmitIni() const { return "\\Pemmit.Ini"; }
std::string DiskFileGoodies::cstPemmitExe() const { return "\\Pemmit.Exe"; }
std::string DiskFileGoodies::cstBMPFile() const { return ".BMP"; }
std::string DiskFileGoodies::cstOrvaneIni() const { return "\\Orvane.Ini"; }
// This has a trailing backslash only and is a relative prefix for file names. cstIsfFiles,
// SpreadSheetShoe and UserShoeName build on it.
std::string DiskFileGoodies::cstDeckShoe() const { return "DeckShoe\\"; }
std::string DiskFileGoodies::cstDrillsFolder() const { return "\\Drills"; }
std::string DiskFileGoodies::cstEmptyPlayingLog() const { return "------------"; }
std::string DiskFileGoodies::cstENVFile() const { return ".ENV"; }
std::string DiskFileGoodies::cstEnvFiles() const { return "EnvFiles"; }
// The "*.ext" strings are wildcard patterns for listing files, unlike the ".ext" extensions such
// as cstENVFile that get appended to a name.
std::string DiskFileGoodies::cstExtAllFiles() const { return "*.*"; }
std::string DiskFileGoodies::cstExtCDF() const { return "*.CDF"; }
std::string DiskFileGoodies::cstExtENV() const { return "*.ENV"; }
std::string DiskFileGoodies::cstExtPLA() const { return "*.PLA"; }
std::string DiskFileGoodies::cstExtSDF() const { return "*.SDF"; }
std::string DiskFileGoodies::cstExtSDT() const { return "*.SDT"; }
std::string DiskFileGoodies::cstExtSTF() const { return "*.STF"; }
// This is the bare file name; cstOrvaneIni holds the same name behind a separator for joining to a
// folder.
std::string DiskFileGoodies::cstFilOrvaneIni() const { return "Orvane.Ini"; }
std::string DiskFileGoodies::cstFilKmrOrvaneIni() const { return "kmrOrvane.Ini"; }
std::string DiskFileGoodies::cstFilenameDot() const { return "."; }
std::string DiskFileGoodies::cstFileSlashmark() const { return "/"; }
std::string DiskFileGoodies::cstFileSplat() const { return "*"; }
std::string DiskFileGoodies::cstfilShufflesIni() const { return "\\Shuffles.Ini"; }
std::string DiskFileGoodies::cstFilStrategyIni() const { return "Strategy.Ini"; }
std::string DiskFileGoodies::cstHyphenNoneHyphen() const { return "- None -"; }
std::string DiskFileGoodies::cstInvalidShoeFile() const { return "Invalid or Missing .Sho File"; }
// Gives "DeckShoe\*.Isf", a relative pattern; IsfFileExtension holds the ".Isf" part alone.
std::string DiskFileGoodies::cstIsfFiles() const { return cstDeckShoe() + "*.Isf"; }
std::string DiskFileGoodies::cstNameEntryRequest() const { return "Please Enter the Shoe Name"; }
std::string DiskFileGoodies::cstPlayersDirectory() const { return "\\Players"; }
std::string DiskFileGoodies::cstPlayingLogDirectory() const { return "\\Play-Log"; }
std::string DiskFileGoodies::cstPlusSign() const { return "+"; }
std::string DiskFileGoodies::cstQmark() const { return "?"; }
std::string DiskFileGoodies::cstRunningSim() const { return "File: "; }
// Built from the bare name, so it yields "\kmrOrvane.Ini" and follows any change to
// cstFilKmrOrvaneIni.
std::string DiskFileGoodies::cstKmrOrvaneIni() const { return std::string("\\").append(cstFilKmrOrvaneIni()); }
std::string DiskFileGoodies::cstSDFFiles() const { return "SDFFiles\\"; }
std::string DiskFileGoodies::cstSpace() const { return " "; }
// Returns the same one-space std::string as cstSpace, not a char.
std::string DiskFileGoodies::cstSpaceChar() const { return " "; }
std::string DiskFileGoodies::cstStrategyDirectory() const { return "\\Strategy"; }
// Gives "\Strategy\", ready for a file name to follow.
std::string DiskFileGoodies::cstStrategyFolder() const { return cstStrategyDirectory() + "\\"; }
std::string DiskFileGoodies::cstStrategyIni() const { return "\\Strategy.Ini"; }
std::string DiskFileGoodies::cstStuffDirectory() const { return "Stuff\\"; }
std::string DiskFileGoodies::cstTripleZero() const { return "000"; }
std::string DiskFileGoodies::cstUserIni() const { return "\\User.Ini"; }
// Whatever folder rt::StartFolder reports, turned into a string without a trailing separator.
std::string DiskFileGoodies::DevelopmentDirectory() const { return rt::StartFolder().string(); }
// From "C:\Orvane" this gives "C:\Orvane\DEVELOP.INI".
std::string DiskFileGoodies::DevelopmentIniFile() const { return DevelopmentDirectory() + "\\DEVELOP.INI"; }
std::string DiskFileGoodies::IsfFileExtension() const { return ".Isf"; }
std::string DiskFileGoodies::cstMinusSign() const { return "-"; }
std::string DiskFileGoodies::OutputShoeBaseFileName() const { return "Shoe"; }
std::string DiskFileGoodies::SettingsBjf() const { return "Settings.Bjf"; }
std::string DiskFileGoodies::SpreadSheetDirectory() const { return "Sheets\\"; }
std::string DiskFileGoodies::SpreadSheetFileExtension() const { return ".Sht"; }
std::string DiskFileGoodies::SpreadSheetFileName() const { return "OvnSheet.Bjf"; }
// Gives "DeckShoe\XlShoe.Sho"; UserShoeName likewise gives "DeckShoe\UserShoe.Sho".
std::string DiskFileGoodies::SpreadSheetShoe() const { return cstDeckShoe() + "XlShoe.Sho"; }
std::string DiskFileGoodies::UserShoeName() const { return cstDeckShoe() + "UserShoe.Sho"; }
std::string DiskFileGoodies::genericGET() const { return "XyZZy"; }

}  // namespace wystrel
