/*
 * Reads, converts and writes the casino descriptor records. Each of the three record objects
 * (control, shuffle, table specs) reads one older record at a channel's current position, converts
 * it into its own record, and writes its current record at a channel's position. CasinoDescObject
 * creates those three on first use, tells a .CDF file's release from its first four bytes,
 * converts a whole older file into the current layout and saves it again. Both file writes go
 * through CurrentLayout and then WriteWholeFile.
 */
#include "ostrevin/DescriptorObjects.h"

#include <array>

#include "Library.h"
#include "OlderRecords.h"
#include "rt/channel.h"
#include "rt/safesave.h"

namespace ostrevin {

namespace {

// The current layout of a .CDF file as one block of bytes, so that a file is written with
// one put, and replaces the old file only once it is all on the disk.
std::vector<uint8_t> CurrentLayout(CdfIDBlockPossibilities id, const TableControlRecord& control,
                                   const ShuffleDescriptorRecord& shuffle, const TableSpecificationsRecord& specs,
                                   int16_t trailer) {
  // The id goes first so that IntrinsicCDFType can read it back from the first four bytes; the
  // three records follow in a fixed order, and the 16-bit trailer comes last.
  rt::RecordWriter w;
  w.I32(static_cast<int32_t>(id));
  rt::WriteFields(w, control);
  rt::WriteFields(w, shuffle);
  rt::WriteFields(w, specs);
  w.I16(trailer);
  return w.Bytes();
}

void WriteWholeFile(const std::string& name, const std::vector<uint8_t>& bytes) {
  const int16_t channel = detail::CasinoDataChannel();
  // Commit follows the single Put, so if Put throws, Commit is never reached.
  rt::SafeSaveChannel file(name, channel);
  rt::Put(channel, bytes);
  file.Commit();
}

}  // namespace

// --- The record objects -------------------------------------------------------------

TableControlObject::TableControlObject() = default;

void TableControlObject::ReadAndConvertA44xControlSpec(int16_t CDFChannelNumber) {
  // Reads kOlderControlBytes at the channel's position and converts them into record_, which
  // overwrites only the fields the older record supplies.
  const auto older = detail::ReadRecordAt<detail::OlderControlRecord>(CDFChannelNumber, detail::kOlderControlBytes);
  detail::ConvertOlder(older, record_);
}

void TableControlObject::SaveYourData(int16_t CDFChannelNumber) const {
  detail::WriteRecordAt(CDFChannelNumber, record_);
}

ShuffleDescObject::ShuffleDescObject() = default;

void ShuffleDescObject::ReadAndConvertA44xShuffleSpec(int16_t CDFChannelNumber) {
  const auto older = detail::ReadRecordAt<ShuffleDescriptorRecord44x>(CDFChannelNumber, detail::kOlderShuffleBytes);
  detail::ConvertOlder(older, record_);
}

void ShuffleDescObject::SaveYourData(int16_t CDFChannelNumber) const {
  detail::WriteRecordAt(CDFChannelNumber, record_);
}

TableSpecsObject::TableSpecsObject() = default;

std::shared_ptr<rt::Object> TableSpecsObject::ConvertThis44xSPEC(const std::shared_ptr<rt::Object>&) const {
  return nullptr;
}

void TableSpecsObject::HereIsA44xSPEC(const std::shared_ptr<rt::Object>&) const {}

void TableSpecsObject::ReadAndConvertA44xTableSpec(int16_t CDFChannelNumber) {
  const auto older = detail::ReadRecordAt<detail::OlderTableSetupRecord>(
      CDFChannelNumber, detail::MostBytesOf<detail::OlderTableSetupRecord, 2>());
  detail::ConvertOlder(older, record_);
}

void TableSpecsObject::SaveYourData(int16_t CDFChannelNumber) const {
  detail::WriteRecordAt(CDFChannelNumber, record_);
}

// --- The casino descriptor ------------------------------------------------------------

CasinoDescObject::CasinoDescObject() = default;

TableControlObject& CasinoDescObject::Control() {
  // The object is created on the first call with a default record and kept after that. Shuffle()
  // and Specs() work the same way, so any of the three may be called first.
  if (!control_) control_ = std::make_unique<TableControlObject>();
  return *control_;
}

ShuffleDescObject& CasinoDescObject::Shuffle() {
  if (!shuffle_) shuffle_ = std::make_unique<ShuffleDescObject>();
  return *shuffle_;
}

TableSpecsObject& CasinoDescObject::Specs() {
  if (!specs_) specs_ = std::make_unique<TableSpecsObject>();
  return *specs_;
}

CdfIDBlockPossibilities CasinoDescObject::IntrinsicCDFType(const std::string& ForThisFile) const {
  const int16_t channel = detail::CasinoDataChannel();
  std::array<uint8_t, 4> id{};
  {
    rt::ScopedChannel file(ForThisFile, channel, rt::OpenMode::Binary, rt::OpenAccess::Read);
    rt::Get(channel, id);  // a shorter file reads as zeros past its end
  }
  // The four bytes are read little-endian: 430 and 440 both mean Release44x, 450 means Release45x,
  // and any other value, including 410 and 420, falls to Release43x.
  switch (rt::detail::LoadLE<int32_t>(id.data())) {
    case 430:
    case 440:
      return CdfIDBlockPossibilities::Release44x;
    case 450:
      return CdfIDBlockPossibilities::Release45x;
    default:
      return CdfIDBlockPossibilities::Release43x;
  }
}

void CasinoDescObject::Convert430CDF(const std::string& CDFName) {
  // Everything is read and converted into copies first and the file written whole; the
  // object takes the results only when all of it worked.
  TableControlRecord control = Control().record_;
  ShuffleDescriptorRecord shuffle = Shuffle().record_;
  TableSpecificationsRecord specs = Specs().record_;
  int16_t trailer = 0;
  {
    const int16_t channel = detail::CasinoDataChannel();
    rt::ScopedChannel file(CDFName, channel, rt::OpenMode::Binary, rt::OpenAccess::Read);
    // The three records and the trailer are read back to back in this order; reordering these
    // reads would shift every later record.
    const auto olderControl = detail::ReadRecordAt<detail::OlderControlRecord>(channel, detail::kOlderControlBytes);
    const auto olderShuffle = detail::ReadRecordAt<ShuffleDescriptorRecord44x>(channel, detail::kOlderShuffleBytes);
    const auto olderSpecs = detail::ReadRecordAt<detail::OlderTableSetupRecord>(
        channel, detail::MostBytesOf<detail::OlderTableSetupRecord, 2>());
    trailer = detail::ReadRecordAt<int16_t>(channel, 2);
    detail::ConvertOlder(olderControl, control);
    detail::ConvertOlder(olderShuffle, shuffle);
    detail::ConvertOlder(olderSpecs, specs);
  }
  // The id written is the object's own cdfType_, not a value read from the file. fileName_ and the
  // three records change only if this write returns.
  WriteWholeFile(CDFName, CurrentLayout(cdfType_, control, shuffle, specs, trailer));
  fileName_ = CDFName;
  Control().record_ = std::move(control);
  Shuffle().record_ = std::move(shuffle);
  Specs().record_ = std::move(specs);
  trailer_ = trailer;
}

void CasinoDescObject::SaveYourData() {
  // Writes to fileName_, which Convert430CDF sets after a successful write. The records are
  // reached through the getters, so a record that was never loaded is written with its default
  // values.
  WriteWholeFile(fileName_,
                 CurrentLayout(cdfType_, Control().record_, Shuffle().record_, Specs().record_, trailer_));
}

}  // namespace ostrevin
