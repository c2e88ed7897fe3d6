#pragma once
// The running statistics of one table: a copy on request, a write at a channel's current
// position, and the read and conversion of the older statistics arrangement.
#include <cstdint>
#include <memory>

#include "ostrevin/TableStatisticsRecord.h"
#include "ostrevin/Versions.h"
#include "rt/event.h"
#include "rt/variant.h"

namespace ostrevin {

class TableStatsObject {
 public:
  TableStatsObject();
  VersionIDPossibilities OrvaneVersionID() const {
    return static_cast<VersionIDPossibilities>(record_.OrvaneVersionID);
  }
  // No object, whatever it is given.
  std::shared_ptr<rt::Object> ConvertThis44xSPEC(const std::shared_ptr<rt::Object>& this44xSPEC) const;
  void HereIsA44xSPEC(const std::shared_ptr<rt::Object>& the44xSPEC) const;  // does nothing
  // Reads one TableStats44x at the channel's current position and converts it. A record
  // cut short (62) or a variant of a type a record cannot hold (458) converts nothing and
  // leaves the channel where it was.
  void ReadAndConvertA44xTableSpec(int16_t CDFChannelNumber);
  void SaveYourData(int16_t CDFChannelNumber) const;
  void SaveYourSelf(int16_t CDFChannelNumber) const { SaveYourData(CDFChannelNumber); }
  TableStatisticsRecord Statistics() const { return record_; }
  // Declared for the record's holders; this object never raises it.
  rt::Event<TableStatisticsRecord&>& HereIsMyStatisticsData() { return hereIsMyData_; }

 private:
  TableStatisticsRecord record_;
  rt::Event<TableStatisticsRecord&> hereIsMyData_;
};

}  // namespace ostrevin
