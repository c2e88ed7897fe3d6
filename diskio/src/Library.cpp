#include "Library.h"

#include <memory>

#include "rt/channel.h"
#include "rt/path.h"
#include "rt/state.h"
#include "wystrel/Enumerations.h"

namespace wystrel::detail {

LibraryState& State() { return rt::ProcessState<LibraryState>(); }
FileBoxState& FileBoxes() { return rt::ProcessState<FileBoxState>(); }

namespace {

void RunStartUp(LibraryState& s) {
  // The numbers this library opens as fixed channels, so that no free-channel search
  // hands them to anyone else first.
  for (DiskFileChannelNumbers n : {DiskFileChannelNumbers::MessageFile, DiskFileChannelNumbers::SettingsFile,
                                   DiskFileChannelNumbers::SpreadSheetFile})
    rt::ReserveFixedChannel(ChannelOf(n));

  s.fileIo = std::make_unique<FileIoObject>();
  s.debug = std::make_unique<DebugObject>();
  s.fileControl = std::make_shared<FileControl>();
  FileControl& fc = *s.fileControl;

  fc.OrvaneDirectory(rt::CurDir().string());
  if (!fc.OrvaneDirectory().empty()) {
    rt::ChDir(fc.OrvaneDirectory());
  } else {
    fc.OrvaneDirectory(rt::CurDir().string());
  }
  // Plain concatenation: a start folder that already ends in a separator (the root)
  // gives doubled separators, and they are kept as built.
  fc.OrvaneIni(fc.OrvaneDirectory() + "\\Orvane.Ini");
  fc.UserIni(fc.OrvaneDirectory() + "\\User.Ini");
  fc.PemmitIni(fc.OrvaneDirectory() + "\\Pemmit.Ini");
  fc.StrategyIni(fc.OrvaneDirectory() + "\\Strategy.Ini");
  fc.OrvaneDirectoryPath(fc.OrvaneDirectory());
  fc.OrvaneDrillsExe(fc.OrvaneDirectoryPath() + "\\Drills" + "\\Pemmit.Exe");
  fc.CasinoDirectoryPath(fc.OrvaneDirectoryPath() + "\\Casinos\\");
  fc.PlayerDirectoryPath(fc.OrvaneDirectoryPath() + "\\Players");
  fc.StrategyDirectoryPath(fc.OrvaneDirectoryPath() + "\\Strategy");
  fc.PlayingLogDirectory(fc.OrvaneDirectoryPath() + "\\Play-Log");

  s.fileIo->OpenMessageFile();
}

}  // namespace

void StartLibrary() {
  LibraryState& s = State();
  if (s.phase != Phase::NotStarted) return;
  s.phase = Phase::Starting;
  try {
    RunStartUp(s);
  } catch (...) {
    // A failed folder change ends the start-up where it stands; it does not run again.
    s.phase = Phase::Started;
    throw;
  }
  s.phase = Phase::Started;
}

FileControl& LibraryFileControl() {
  StartLibrary();
  return *State().fileControl;
}

std::shared_ptr<FileControl> LibraryFileControlShared() {
  StartLibrary();
  return State().fileControl;
}

FileIoObject& LibraryFileIo() {
  StartLibrary();
  return *State().fileIo;
}

DebugObject& LibraryDebugObject() {
  StartLibrary();
  return *State().debug;
}

}  // namespace wystrel::detail
