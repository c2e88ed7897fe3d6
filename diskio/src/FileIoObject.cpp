#include "wystrel/FileIoObject.h"

#include <array>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <optional>

#include "Library.h"
#include "rt/arith.h"
#include "rt/channel.h"
#include "rt/error.h"
#include "rt/format.h"
#include "rt/msgbox.h"
#include "rt/path.h"
#include "rt/safesave.h"
#include "wystrel/FileBoxWindow.h"

namespace wystrel {

namespace {

constexpr int16_t kMessageCount = 220;
constexpr size_t kMessageLength = 65;
constexpr const char* kMessageFile = "Messages.Bjf";

// The persistence members report every failed open alike.
[[noreturn]] void RaiseOpenFailure() {
  rt::Raise(rt::kObjectErrorBase + 513, "FileIO:: WriteFile ", "Error opening file.");
}

}  // namespace

FileIoObject::FileIoObject() { detail::StartLibrary(); }

void FileIoObject::CloseSpreadSheetFile() { rt::Close(ChannelOf(DiskFileChannelNumbers::SpreadSheetFile)); }

int16_t FileIoObject::CzechForBadCharacters(const std::string& thisFileName) const {
  for (char bad : {'+', '/', '?'}) {
    size_t p = thisFileName.find(bad);
    if (p != std::string::npos) return rt::CheckInt16(static_cast<int64_t>(p) + 1);
  }
  return 0;
}

namespace {

std::string Shift(const std::string& text, int16_t shift) {
  std::string out;
  out.reserve(text.size());
  for (char ch : text) {
    int16_t c = static_cast<unsigned char>(ch);
    if (c == 0) break;
    int16_t d = rt::Add16(c, shift);
    // A zero would end the text early and codes past 255 are no characters.
    if (d < 1 || d > 255) rt::Raise(rt::err::InvalidCall);
    out += static_cast<char>(static_cast<unsigned char>(d));
  }
  return out;
}

}  // namespace

std::string DecryptMessageWith(const std::string& MessageText, int16_t EncryptionKey) {
  return Shift(MessageText, rt::Neg16(EncryptionKey));
}

std::string FileIoObject::Scramble(const std::string& text, int sign) const {
  return Shift(text, sign > 0 ? encryptionKey_ : rt::Neg16(encryptionKey_));
}

std::string FileIoObject::DecryptMessage(const std::string& MessageText) const { return Scramble(MessageText, -1); }

std::string FileIoObject::EncryptMessage(const std::string& MessageText) const { return Scramble(MessageText, +1); }

std::string FileIoObject::ExtractFileName(const std::string& originalFileName) const {
  int16_t p = CzechForBadCharacters(originalFileName);
  if (p == 0) return originalFileName;
  std::string s = originalFileName;
  while (p != 0) {
    s.erase(static_cast<size_t>(p) - 1, 1);
    p = CzechForBadCharacters(s);
  }
  return s;
}

bool FileIoObject::FileExists(const std::string& FileName) const {
  // A plain name (no wildcards) that resolves to a visible file is there without a listing
  // of its folder; anything else is looked for as the folder listing finds it.
  const size_t cut = FileName.find_last_of("\\/");
  const std::string_view name = cut == std::string::npos ? std::string_view(FileName) : std::string_view(FileName).substr(cut + 1);
  // Such a name (without a drive letter before it) resolves only to a file of the same
  // name regardless of case.
  if (!name.empty() && name[0] != '.' && name.find_first_of("*?:") == std::string_view::npos &&
      rt::FileExists(FileName))
    return true;
  return !rt::Dir(FileName).empty();
}

std::string FileIoObject::fileExtension(const std::string& RawExtension) const {
  return RawExtension.size() <= 4 ? RawExtension : RawExtension.substr(RawExtension.size() - 4);
}

bool FileIoObject::FileExistsRetryCancel(const std::string& FileName) const {
  while (!FileExists(FileName)) {
    rt::MsgResult answer = rt::MsgBox("Strategy File Missing: " + FileName, rt::MsgButtons::RetryCancel,
                                      rt::MsgIcon::Question, "File ERROR");
    if (answer != rt::MsgResult::Retry) return false;
  }
  return true;
}

std::string FileIoObject::getApplicationPathName() const {
  std::string path = rt::ApplicationPath().string();
  return path.empty() ? std::string(260, ' ') : path;
}

std::string FileIoObject::getDirectoryName(const std::string& DirectoryString) const {
  if (!DirectoryString.empty() && DirectoryString.back() == '\\') return DirectoryString;
  return DirectoryString + "\\";
}

std::string FileIoObject::GetMessage(int16_t MessageNo) const {
  if (MessageNo < 1 || MessageNo > kMessageCount) {
    rt::Beep();
    return std::string();
  }
  // Every FileIoObject reads through the channel the library's own one opened; a record
  // past the end of a short file reads as zeros, an empty text.
  std::array<uint8_t, kMessageLength> record{};
  rt::Get(ChannelOf(DiskFileChannelNumbers::MessageFile), record, MessageNo);
  return DecryptMessage(std::string(record.begin(), record.end()));
}

void FileIoObject::InputHoldingShoe(int16_t) const {}

void FileIoObject::InputInteger(int16_t FromThisChannel, int16_t& StickItHere) const {
  int16_t value = rt::CInt(rt::InputNumber(FromThisChannel));
  StickItHere = value;
}

void FileIoObject::LocateFile(const std::string&) const {}

void FileIoObject::OpenPlayerDirectory(int16_t LoadSaveFlag) {
  std::shared_ptr<FileControl> fc = detail::LibraryFileControlShared();
  fc->OpenCloseDirectoryPath(fc->PlayerDirectoryPath());
  fc->OpenCloseFilePattern("*.PLA");
  fc->OpenCloseFileName("");
  FileBoxWindow& box = SharedFileBox();
  if (LoadSaveFlag == 1) box.Caption("Save Player");
  else if (LoadSaveFlag == 2) box.Caption("Restore Player");
  // The window keeps this object only to join a folder and a name while it is shown from
  // here; the reference does not own it.
  box.SetDirectoryPathUsing(fc, std::shared_ptr<FileIoObject>(std::shared_ptr<FileIoObject>(), this));
  box.ShowModally();
}

void FileIoObject::NameTheSpreadSheet(const std::string& ShoeName) {
  size_t dot = ShoeName.find('.');
  if (dot == std::string::npos) rt::Raise(rt::err::InvalidCall);
  spreadSheetName_ = ShoeName.substr(0, dot) + ".sht";
}

void FileIoObject::OpenMessageFile() {
  if (messageFileOpen_) return;
  FileControl& fc = detail::LibraryFileControl();
  fc.OpenCloseDirectoryPath(fc.OrvaneDirectoryPath());
  if (FileExists(kMessageFile)) {
    rt::Open(kMessageFile, ChannelOf(DiskFileChannelNumbers::MessageFile), rt::OpenMode::Random,
             rt::OpenAccess::Read, static_cast<int32_t>(kMessageLength));
    messageFileOpen_ = true;
    return;
  }
  rt::Beep();
  rt::MsgBox("Bad or missing file: Messages.Bjf", rt::MsgButtons::OKOnly, rt::MsgIcon::Critical, "FATAL  ERROR");
}

void FileIoObject::DeleteFirstWhenAsked(int16_t DeleteInstructions) const {
  if (DeleteInstructions != static_cast<int16_t>(fioCommands::fioDeleteFileFirst)) return;
  try {
    rt::Kill(fileName_);
  } catch (const rt::RuntimeError&) {
    // An absent file needs no deleting.
  }
}

void FileIoObject::OpenTheFile(int16_t DeleteInstructions) {
  DeleteFirstWhenAsked(DeleteInstructions);
  channel_ = rt::FreeFile();
  rt::Open(fileName_, channel_, rt::OpenMode::Binary);
}

void FileIoObject::OpenSpreadSheet() const {}

void FileIoObject::OutputTextToSpreadSheet(const std::string&, bool) const {}

std::string FileIoObject::ReadCasinoName(OrvaneFileTypePossibilities) const { return std::string(); }

void FileIoObject::Persist(const std::shared_ptr<PersistentObject>& FileObject, fioCommands instructions, Call call) {
  // The persistence open, with a channel that is closed whatever the object does, so a
  // failing object cannot leave the number taken for every later open. A write goes to a
  // new file that replaces the old one only once the object has written it all: a failed
  // write keeps the old file (where a delete first would have lost it).
  channel_ = rt::FreeFile();
  if (call != Call::Read && instructions == fioCommands::fioDeleteFileFirst) {
    std::optional<rt::SafeSaveChannel> save;
    try {
      save.emplace(fileName_, channel_);
    } catch (const rt::RuntimeError&) {
      RaiseOpenFailure();
    }
    PersistentObject& object = rt::Need(FileObject);
    if (call == Call::WriteObject)
      object.WriteObjectData(channel_);
    else
      object.WriteFileData(channel_);
    save->Commit();
    return;
  }
  DeleteFirstWhenAsked(static_cast<int16_t>(instructions));
  std::optional<rt::ScopedChannel> open;
  try {
    // A file that is there is only read; an absent one is made, as the open always did.
    const bool exists = call == Call::Read && rt::FileExists(fileName_);
    open.emplace(fileName_, channel_, rt::OpenMode::Binary, exists ? rt::OpenAccess::Read : rt::OpenAccess::ReadWrite);
  } catch (const rt::RuntimeError&) {
    RaiseOpenFailure();
  }
  PersistentObject& object = rt::Need(FileObject);
  switch (call) {
    case Call::Read:
      object.ReadObjectData(channel_);
      break;
    case Call::WriteObject:
      object.WriteObjectData(channel_);
      break;
    case Call::WriteFile:
      object.WriteFileData(channel_);
      break;
  }
}

void FileIoObject::ReadObjectFromFile(const std::shared_ptr<PersistentObject>& FileObject) {
  Persist(FileObject, fioCommands::fioDontDeleteFileFirst, Call::Read);
}

std::string FileIoObject::ReadPlayerName(const std::string&) const { return std::string(); }

void FileIoObject::ReadWriteStrategyFile(int16_t, const std::string&) const {}

void FileIoObject::ResetCasinoNeedsSavingFlag() const {}

std::string FileIoObject::thePathOfStrategy(const std::string&, int16_t) const { return std::string(); }

void FileIoObject::WriteFile(const std::shared_ptr<PersistentObject>& FileObject) {
  Persist(FileObject, fioCommands::fioDeleteFileFirst, Call::WriteFile);
}

void FileIoObject::WriteObjectToFile(const std::shared_ptr<PersistentObject>& FileObject) {
  Persist(FileObject, fioCommands::fioDeleteFileFirst, Call::WriteObject);
}

}  // namespace wystrel
