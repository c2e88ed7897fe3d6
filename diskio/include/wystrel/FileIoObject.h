#pragma once
// The library's general file service: object persistence, file checks, file-name helpers,
// one number read from a text channel, and the message file with its scramble.
#include <cstdint>
#include <memory>
#include <string>

#include "wystrel/Enumerations.h"
#include "wystrel/PersistentObject.h"

namespace wystrel {

// The message scramble read back with a key, without an object (so without starting the
// library): what DecryptMessage does with that EncryptionKey.
std::string DecryptMessageWith(const std::string& MessageText, int16_t EncryptionKey);

class FileIoObject {
 public:
  FileIoObject();  // starts the library on its first use

  // Closes channel 11; a channel that is not open is left alone.
  void CloseSpreadSheetFile();
  // 1-based position of a "+", else of a "/", else of a "?" (searched in that order); 0
  // when the name has none of them. Blanks are not reported.
  int16_t CzechForBadCharacters(const std::string& thisFileName) const;
  void DecryptionKey(int16_t v) { decryptionKey_ = v; }  // stored only
  // The message scramble: every character before the first zero character shifted down
  // (Decrypt) or up (Encrypt) by EncryptionKey. A shifted code outside 1..255 raises 5.
  std::string DecryptMessage(const std::string& MessageText) const;
  void EncryptionKey(int16_t v) { encryptionKey_ = v; }
  std::string EncryptMessage(const std::string& MessageText) const;
  // The name with every bad character (see CzechForBadCharacters) removed.
  std::string ExtractFileName(const std::string& originalFileName) const;
  // True when a directory search for the name, taken as a pattern, finds a plain file.
  bool FileExists(const std::string& FileName) const;
  // The last four characters (all of a shorter text).
  std::string fileExtension(const std::string& RawExtension) const;
  // Asks Retry/Cancel while the file is missing; False on Cancel.
  bool FileExistsRetryCancel(const std::string& FileName) const;
  const std::string& FileName() const { return fileName_; }
  void FileName(const std::string& v) { fileName_ = v; }
  // The full path of the running program.
  std::string getApplicationPathName() const;
  // The text with a backslash appended unless it already ends in one.
  std::string getDirectoryName(const std::string& DirectoryString) const;
  // The unscrambled text of message 1..220 of the message file; other numbers beep and
  // give "". Reading with no message file open raises the run time's 52.
  std::string GetMessage(int16_t MessageNo) const;
  int16_t IncrementalShoe() const { return incrementalShoe_; }
  void IncrementalShoe(int16_t v) { incrementalShoe_ = v; }
  void InputHoldingShoe(int16_t InShoeSize) const;
  // One text-mode input of a number from an open channel, stored as a 16-bit value.
  void InputInteger(int16_t FromThisChannel, int16_t& StickItHere) const;
  void LocateFile(const std::string& FileName) const;
  // Records ShoeName up to its first "." followed by ".sht"; a name without a dot raises 5.
  void NameTheSpreadSheet(const std::string& ShoeName);
  // Opens Messages.Bjf of the current folder on channel 3 unless this object already did;
  // a missing file shows the "FATAL  ERROR" box and leaves the library without messages.
  void OpenMessageFile();
  // The player-file box: the library's shared file box opened in the players folder on
  // "*.PLA" files, captioned "Save Player" for the flag 1 and "Restore Player" for 2 (any
  // other flag keeps its caption). Returns when the box closes; the chosen file's full
  // name is then in the library's own FileControl, "" after Cancel.
  void OpenPlayerDirectory(int16_t LoadSaveFlag);
  // The persistence open: deletes FileName first only for fioDeleteFileFirst (ignoring a
  // failed delete), then opens it for binary access on the lowest free channel. A failed
  // open raises the run time's error and leaves no channel open.
  void OpenTheFile(int16_t DeleteInstructions);
  void OpenSpreadSheet() const;
  void OutputTextToSpreadSheet(const std::string& SpreadText, bool NoComma) const;
  std::string ReadCasinoName(OrvaneFileTypePossibilities CasinoFileType) const;  // ""
  // Persistence: open FileName (a write deletes it first), hand the channel to the
  // object's member once, close the channel on every path. A failed open raises
  // -2147220991 "Error opening file." from "FileIO:: WriteFile ".
  void ReadObjectFromFile(const std::shared_ptr<PersistentObject>& FileObject);
  std::string ReadPlayerName(const std::string& PlayerFileName) const;  // ""
  void ReadWriteStrategyFile(int16_t StratNumber, const std::string& StratName) const;
  void ResetCasinoNeedsSavingFlag() const;
  bool KemryIniFile() const { return false; }
  std::string TheFirstSDFFile() const { return std::string(); }
  std::string thePathOfStrategy(const std::string& thisStrategy, int16_t StrategyFileType) const;  // ""
  bool ThereAreSDFFiles() const { return !TheFirstSDFFile().empty(); }
  void WriteFile(const std::shared_ptr<PersistentObject>& FileObject);
  void WriteObjectToFile(const std::shared_ptr<PersistentObject>& FileObject);

 private:
  enum class Call { Read, WriteObject, WriteFile };
  void DeleteFirstWhenAsked(int16_t DeleteInstructions) const;
  void Persist(const std::shared_ptr<PersistentObject>& FileObject, fioCommands instructions, Call call);
  std::string Scramble(const std::string& text, int sign) const;

  std::string fileName_;
  int16_t channel_ = 0;
  std::string spreadSheetName_;
  int16_t encryptionKey_ = 0;
  int16_t decryptionKey_ = 0;
  int16_t incrementalShoe_ = 0;
  bool messageFileOpen_ = false;
};

}  // namespace wystrel
