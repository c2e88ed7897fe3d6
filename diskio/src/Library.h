#pragma once
// The library's module state: its own FileIoObject, DebugObject and FileControl, made by
// the start-up on the first use of any of its classes and dropped by the process reset, so
// the next use starts the library afresh.
#include <memory>

#include "DebugObject.h"
#include "wystrel/FileBoxWindow.h"
#include "wystrel/FileControl.h"
#include "wystrel/FileIoObject.h"

namespace wystrel::detail {

enum class Phase { NotStarted, Starting, Started };

// The reset drops the library's objects; rt's own reset closes the message channel.
struct LibraryState {
  Phase phase = Phase::NotStarted;
  std::unique_ptr<FileIoObject> fileIo;
  std::unique_ptr<DebugObject> debug;
  std::shared_ptr<FileControl> fileControl;
};
LibraryState& State();

// The file box the library's prompts share, made by the maker set (the forms part sets
// its own as it loads), else a headless one. The reset drops the box and keeps the maker.
struct FileBoxState {
  FileBoxWindowMaker maker;
  std::unique_ptr<FileBoxWindow> shared;
  void OnProcessReset() { shared.reset(); }
};
FileBoxState& FileBoxes();

// Runs the start-up once: reserves the library's fixed channels, fixes the start folder,
// derives the folder and INI paths and opens the message file. A start-up that is
// running (the library's own objects being made) is not entered again.
void StartLibrary();

// The library's own objects (starting the library first). They are never handed to
// clients; the library's classes read them.
FileControl& LibraryFileControl();
// The same FileControl as a reference that a window can keep.
std::shared_ptr<FileControl> LibraryFileControlShared();
FileIoObject& LibraryFileIo();
DebugObject& LibraryDebugObject();

}  // namespace wystrel::detail
