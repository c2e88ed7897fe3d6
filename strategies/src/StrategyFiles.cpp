// The strategy files: .STF tables of 16-bit play codes, .SDF text definitions and the
// strategy database, each opened on channel 1 and closed within the call.
#include <algorithm>
#include <array>
#include <vector>

#include "pellarow/DLLGoodies.h"
#include "pellarow/StrategyObject.h"
#include "rt/arith.h"
#include "rt/channel.h"
#include "rt/error.h"
#include "rt/format.h"
#include "rt/path.h"
#include "rt/record.h"
#include "rt/safesave.h"

namespace pellarow {

namespace {
constexpr int16_t kChannel = 1;
constexpr int32_t kStfLength = 2200;
constexpr const char* kDatabase = "BlackjackStrategies.SDB";

// Closes channel 1 on every way out of a reading member.
class HeldChannel {
 public:
  explicit HeldChannel(StrategyObject& owner) : owner_(owner) {}
  ~HeldChannel() {
    try {
      owner_.CloseTheStrategyFile();
    } catch (const rt::RuntimeError&) {
      // Only a written file's close can fail, and the writer closes its file itself.
    }
  }
  HeldChannel(const HeldChannel&) = delete;
  HeldChannel& operator=(const HeldChannel&) = delete;

 private:
  StrategyObject& owner_;
};

// The file name part of a path: after its last separator.
size_t NameStart(const std::string& path) {
  size_t at = path.find_last_of("\\/");
  return at == std::string::npos ? 0 : at + 1;
}
}  // namespace

bool StrategyNameIsSafe(const std::string& name) {
  return name.find_first_of("\\/:") == std::string::npos && name.find("..") == std::string::npos &&
         name.find('\0') == std::string::npos;
}

void CheckStrategyName(const std::string& name) {
  if (!StrategyNameIsSafe(name)) rt::Raise(rt::err::InvalidCall);
}

std::string StrategyObject::StrategyFolder() const {
  return rt::Need(detail::Lib().HostFileControl).OrvaneDirectory() + "\\Strategy\\";
}

bool StrategyObject::OpenStrategyFile(const std::string& StrategyName, int16_t StrategyLength, bool FileShouldExist) {
  if (FileShouldExist && !rt::Need(detail::Lib().HostFileIoObject).FileExistsRetryCancel(StrategyName)) return false;
  if (StrategyLength < 1) {
    rt::Open(StrategyName, kChannel, rt::OpenMode::Input, rt::OpenAccess::Read);
    strategyFileIsWritable_ = false;
  } else {
    // A database that may only be read still loads; an absent one is made. A file that may
    // be written needs no second look to be known as there.
    const bool readOnly = !rt::FileIsWritable(StrategyName) && rt::FileExists(StrategyName);
    rt::Open(StrategyName, kChannel, rt::OpenMode::Random, readOnly ? rt::OpenAccess::Read : rt::OpenAccess::ReadWrite,
             StrategyLength);
    strategyFileIsWritable_ = !readOnly;
  }
  strategyFileIsOpen_ = true;
  return true;
}

bool StrategyObject::OpenSDFile(const std::string& StrategyName, int16_t StrategyLength, bool FileShouldExist) {
  // Only the name is cleaned: the folder part carries this system's own separators.
  const size_t at = NameStart(StrategyName);
  const std::string cleaned = StrategyName.substr(0, at) + detail::OwnFileIo().ExtractFileName(StrategyName.substr(at));
  if (FileShouldExist) {
    // The file was just found: asking again (a second directory search) would only repeat
    // the answer.
    if (!rt::Need(detail::Lib().HostFileIoObject).FileExistsRetryCancel(cleaned)) return false;
    return OpenStrategyFile(cleaned, StrategyLength, false);
  }
  return OpenStrategyFile(cleaned, StrategyLength, true);
}

bool StrategyObject::OpenPresentFileToRead(const std::string& StrategyName, int16_t StrategyLength) {
  // What OpenSDFile would find there at once, without a prompt: the host's services, a
  // free channel, and a plain name (a name the existence check looks up by listing its
  // folder takes that way).
  (void)rt::Need(detail::Lib().HostFileIoObject);
  if (rt::IsOpen(kChannel)) return false;
  const size_t at = NameStart(StrategyName);
  const std::string name = detail::OwnFileIo().ExtractFileName(StrategyName.substr(at));
  if (name.empty() || name[0] == '.' || name.find_first_of("*?:") != std::string::npos) return false;
  if (!rt::OpenToRead(StrategyName.substr(0, at) + name, kChannel, rt::OpenMode::Random, StrategyLength)) return false;
  strategyFileIsOpen_ = true;
  strategyFileIsWritable_ = false;
  return true;
}

void StrategyObject::CloseTheStrategyFile() {
  const bool open = strategyFileIsOpen_;
  strategyFileIsOpen_ = false;
  strategyFileIsWritable_ = false;
  if (open) rt::Close(kChannel);
}

void StrategyObject::InputSTFFile() {
  const std::string name = rt::Trim(sdtFileName_);
  CheckStrategyName(name);
  const std::string path = StrategyFolder() + name + detail::OwnFileIo().fileExtension("*.STF");
  strategyFilePath_ = path;
  // A file that is there is opened for reading with one look at it; only a missing one
  // goes through the existence prompt. A cancelled prompt opened nothing: there is nothing
  // to read.
  if (!OpenPresentFileToRead(path, kStfLength) && !OpenSDFile(path, kStfLength, true))
    rt::Raise(rt::err::BadFileNameOrNumber);
  std::array<uint8_t, kStfLength> bytes{};
  {
    HeldChannel held(*this);
    // A short file reads short: 62, the table untouched.
    if (rt::Get(kChannel, bytes, 1) < kStfLength) rt::Raise(rt::err::InputPastEndOfFile);
  }
  // Converted in full before the table changes, so a failure leaves it as it was.
  // The file's order (first card fastest, then second card, then column) is the table's,
  // so code n goes to cell n; columns 12 and 13 lie beyond the 1,100 codes.
  std::array<int32_t, 1100> converted;
  for (size_t n = 0; n < converted.size(); ++n) {
    const auto code = static_cast<int16_t>(bytes[2 * n] | (bytes[2 * n + 1] << 8));
    converted[n] = PlayCodeToEntry(code, static_cast<int32_t>(n / 100 + 1), useDuplicateCounts_);
  }
  std::copy(converted.begin(), converted.end(), record_.StrategyTable.begin());
  record_.TableEntriesRepresent = static_cast<int32_t>(StrategyEntryPossibilities::StrategyEntriesAreTrueCount);
}

void StrategyObject::InputStrategyDefinitionFile(const std::string& StratName) {
  CheckStrategyName(StratName);
  const std::string base = StrategyFolder() + StratName;
  const std::string path = base + detail::OwnFileIo().fileExtension("*.SDF");
  if (!OpenSDFile(path, 0, true)) rt::Raise(rt::err::BadFileNameOrNumber);
  strategyFilePath_ = base;
  StrategyRecord fresh;
  {
    HeldChannel held(*this);
    rt::LineInput(kChannel);
    rt::LineInput(kChannel);
    for (int32_t i = 1; i <= 10; ++i)
      for (int32_t j = 1; j <= 10; ++j) {
        rt::InputString(kChannel);
        for (int32_t k = 1; k <= 11; ++k) {
          const int16_t code = rt::CInt(rt::InputNumber(kChannel));
          fresh.StrategyTable[StrategyRecord::TableIndex(i, j, k)] = PlayCodeToEntry(code, k, useDuplicateCounts_);
        }
      }
  }
  record_ = fresh;
}

void StrategyObject::InputSDTData() {
  const int16_t id = record_.StrategyID;
  if (id < 1) rt::Raise(rt::err::BadRecordNumber);
  detail::Library& lib = detail::Lib();
  const std::string path = StrategyFolder() + kDatabase;
  databasePath_ = path;
  std::vector<uint8_t> bytes(StrategyRecord::kLength);
  {
    OpenStrategyFile(path, static_cast<int16_t>(StrategyRecord::kLength), false);
    HeldChannel held(*this);
    // A record the file cuts short was torn by a failed write: it is no record.
    const int64_t start = int64_t{id - 1} * static_cast<int64_t>(bytes.size());
    const int64_t length = rt::Lof(kChannel);
    if (start < length && start + static_cast<int64_t>(bytes.size()) > length) rt::Raise(rt::err::InputPastEndOfFile);
    rt::Get(kChannel, bytes, id);
  }
  ++lib.databaseReads;
  record_ = rt::Decode<StrategyRecord>(bytes);
}

void StrategyObject::OutPutSDTData() {
  if (record_.StrategyID < 1) rt::Raise(rt::err::BadRecordNumber);
  const std::string path = StrategyFolder() + kDatabase;
  databasePath_ = path;
  // Channel 1 is taken for the save, as by any open of it (55 while it holds a file).
  if (rt::IsOpen(kChannel)) rt::Raise(rt::err::FileAlreadyOpen);
  // A database that may only be read takes no record, as a put into it would not.
  if (!rt::FileIsWritable(path) && rt::FileExists(path)) rt::Raise(rt::err::BadFileMode);
  // Marked written only once the write went through.
  StrategyRecord written = record_;
  written.RecordWritten = true;
  // Only the record is put; every other byte comes from the file as it is under the save's
  // lock, and the new file replaces it once whole (a missing one is made).
  rt::UpdateFilePartSafely(path, kChannel, int64_t{record_.StrategyID - 1} * StrategyRecord::kLength + 1,
                           rt::Encode(written));
  record_.RecordWritten = true;
}

void StrategyObject::OutPutSDTRecord() {
  // Channel 1 may hold another object's file: write only into this object's own.
  if (!strategyFileIsOpen_ || !rt::IsOpen(kChannel)) rt::Raise(rt::err::BadFileNameOrNumber);
  if (record_.StrategyID < 1) rt::Raise(rt::err::BadRecordNumber);
  // The rewrite below would replace even a file opened to be read: refused as the put is.
  if (!strategyFileIsWritable_) rt::Raise(rt::err::BadFileMode);
  // Marked written only once the write went through.
  StrategyRecord written = record_;
  written.RecordWritten = true;
  const std::vector<uint8_t> bytes = rt::Encode(written);
  const int64_t at = record_.StrategyID;
  // A put in place is torn by a kill or a full disk, and the torn record would then load
  // as whole. The record goes into a copy of the file instead, which replaces it once
  // written; the channel goes on with the new file, at the position the put left.
  rt::RewriteSafely(kChannel, [&] { rt::Put(kChannel, bytes, at); }, rt::RewriteFrom::OldFile);
  record_.RecordWritten = true;
}

}  // namespace pellarow
