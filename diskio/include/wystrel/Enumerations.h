#pragma once
// The public enumerations of the disk-file library.
#include <cstdint>

namespace wystrel {

// The fixed channel numbers on which the system opens its files. OvnIniFile,
// PlayerObjectFile and ChipsFile open nothing.
enum class DiskFileChannelNumbers : int32_t {
  GameTables = 1,
  CasinoData = 2,
  MessageFile = 3,
  OvnIniFile = 4,
  CasinoSaveFile = 5,
  CasinoTempFile = 6,
  PreDeckFile = 7,
  PlayerObjectFile = 8,
  SettingsFile = 9,
  NameFile = 10,
  SpreadSheetFile = 11,
  ChipsFile = 14,
};

// The channel number of a member, as the file functions take it.
constexpr int16_t ChannelOf(DiskFileChannelNumbers n) { return static_cast<int16_t>(n); }

// What the persistence open does before it opens: only fioDeleteFileFirst deletes.
enum class fioCommands : int32_t {
  fioDeleteFileFirst = 1,
  fioDontDeleteFileFirst = 2,
};

enum class LoadSaveModePossibilities : int32_t {
  aFileLoadRequested = 1,
  aFileSaveRequested = 2,
};

// The file kinds of this library (not the file boxes' enumeration of the same name).
enum class OrvaneFileTypePossibilities : int32_t {
  fileTypeNONE = 0,
  fileTypeCDF = 1,
  fileTypeENV = 2,
  fileTypePLA = 3,
  fileTypeSDF = 4,
  fileTypeSDT = 5,
  fileTypeSTF = 6,
};

// Declared for hosts; no member of the library takes it. LeftButton shares LeftAlign's 0.
enum class PopupMenuAlignmentPossibilities : int32_t {
  PopUpMenu_LeftAlign = 0,
  PopUpMenu_RightAlign = 4,
  PopUpMenu_CenterAlign = 8,
  PopUpMenu_LeftButton = 0,
};

}  // namespace wystrel
