/*
 * Holds one table statistics record, filled by converting the older record read at a channel's
 * current position. The record is written back whole where the channel stands.
 */
#include "ostrevin/TableStatsObject.h"

#include "Library.h"
#include "OlderRecords.h"

namespace ostrevin {

TableStatsObject::TableStatsObject() = default;

std::shared_ptr<rt::Object> TableStatsObject::ConvertThis44xSPEC(const std::shared_ptr<rt::Object>&) const {
  return nullptr;
}

void TableStatsObject::HereIsA44xSPEC(const std::shared_ptr<rt::Object>&) const {}

void TableStatsObject::ReadAndConvertA44xTableSpec(int16_t CDFChannelNumber) {
  // Ten variants, each of which may be a text.
  const auto older =
      detail::ReadRecordAt<TableStats44x>(CDFChannelNumber, detail::MostBytesOf<TableStats44x, 10>());
  // A record cut short raises inside ReadRecordAt before this line, so record_ keeps its old
  // value.
  detail::ConvertOlder(older, record_);
}

void TableStatsObject::SaveYourData(int16_t CDFChannelNumber) const {
  detail::WriteRecordAt(CDFChannelNumber, record_);
}

}  // namespace ostrevin
