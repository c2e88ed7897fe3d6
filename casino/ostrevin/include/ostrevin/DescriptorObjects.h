#pragma once
// The objects that own the three records of a casino descriptor, and the casino
// descriptor itself with its .CDF file. Every file goes through channel 2.
#include <cstdint>
#include <memory>
#include <string>

#include "ostrevin/ShuffleDescriptorRecord.h"
#include "ostrevin/TableControlRecord.h"
#include "ostrevin/TableSetupRecord.h"
#include "ostrevin/Versions.h"
#include "rt/event.h"
#include "rt/variant.h"

namespace ostrevin {

class CasinoDescObject;

// The record objects hand out copies of their records; a record changes only by a read
// and convert of the older record at a channel's current position. None of them opens,
// positions or closes a channel. A read that fails (62 at the end of the file) converts
// nothing and leaves the channel where it was.
class TableControlObject {
 public:
  TableControlObject();
  VersionIDPossibilities OrvaneVersionID() const {
    return static_cast<VersionIDPossibilities>(record_.OrvaneVersionID);
  }
  void ReadAndConvertA44xControlSpec(int16_t CDFChannelNumber);
  void SaveYourData(int16_t CDFChannelNumber) const;
  void SaveYourSelf(int16_t CDFChannelNumber) const { SaveYourData(CDFChannelNumber); }
  TableControlRecord TableControl() const { return record_; }
  // Declared for the record's holders; this object never raises it.
  rt::Event<TableControlRecord&>& HereIsMyTableControlData() { return hereIsMyData_; }

 private:
  friend class CasinoDescObject;
  TableControlRecord record_;
  rt::Event<TableControlRecord&> hereIsMyData_;
};

class ShuffleDescObject {
 public:
  ShuffleDescObject();
  VersionIDPossibilities OrvaneVersionID() const {
    return static_cast<VersionIDPossibilities>(record_.OrvaneVersionID);
  }
  void ReadAndConvertA44xShuffleSpec(int16_t CDFChannelNumber);
  void SaveYourData(int16_t CDFChannelNumber) const;
  void SaveYourSelf(int16_t CDFChannelNumber) const { SaveYourData(CDFChannelNumber); }
  ShuffleDescriptorRecord ShuffleDescriptor() const { return record_; }
  // Declared for the record's holders; this object never raises it.
  rt::Event<ShuffleDescriptorRecord&>& HereIsMyShuffleDescriptorData() { return hereIsMyData_; }

 private:
  friend class CasinoDescObject;
  ShuffleDescriptorRecord record_;
  rt::Event<ShuffleDescriptorRecord&> hereIsMyData_;
};

class TableSpecsObject {
 public:
  TableSpecsObject();
  VersionIDPossibilities OrvaneVersionID() const {
    return static_cast<VersionIDPossibilities>(record_.OrvaneVersionID);
  }
  // No object, whatever it is given.
  std::shared_ptr<rt::Object> ConvertThis44xSPEC(const std::shared_ptr<rt::Object>& this44xSPEC) const;
  void HereIsA44xSPEC(const std::shared_ptr<rt::Object>& the44xSPEC) const;  // does nothing
  void ReadAndConvertA44xTableSpec(int16_t CDFChannelNumber);
  void SaveYourData(int16_t CDFChannelNumber) const;
  void SaveYourSelf(int16_t CDFChannelNumber) const { SaveYourData(CDFChannelNumber); }
  TableSpecificationsRecord TableSpecifications() const { return record_; }
  // Declared for the record's holders; this object never raises it.
  rt::Event<TableSpecificationsRecord&>& HereAreMyTableSpecs() { return hereAreMySpecs_; }

 private:
  friend class CasinoDescObject;
  TableSpecificationsRecord record_;
  rt::Event<TableSpecificationsRecord&> hereAreMySpecs_;
};

// One casino and its .CDF file: a 4-byte id block, the three records and a trailer word.
// It tells the layout of a file from its id block, converts a file of the older layout
// (no id block, older records) in place, and writes the current layout.
class CasinoDescObject {
 public:
  CasinoDescObject();
  // The id block that SaveYourData writes: Release44x, which IntrinsicCDFType reads back
  // as this layout.
  CdfIDBlockPossibilities CDFType() const { return cdfType_; }
  // Converts the named file from the older layout to the current one, in place, and
  // keeps its name for SaveYourData. A file that does not hold the three older records
  // and the trailer whole raises 62; a failure anywhere leaves the file, the name and
  // the three records as they were.
  void Convert430CDF(const std::string& CDFName);
  // 430 and 440 read as Release44x, 450 as Release45x, any other value (an empty file's
  // 0 too) as Release43x, the older layout. A missing file raises 53.
  CdfIDBlockPossibilities IntrinsicCDFType(const std::string& ForThisFile) const;
  // Writes the current layout over the file named by the last conversion (from its first
  // byte; a longer file is not shortened). Without a name the open fails (52).
  void SaveYourData();
  void SaveYourSelf() { SaveYourData(); }

 private:
  friend struct CasinoDescObjectInside;  // the tests' view of the held records
  // The three record objects, each made the first time it is needed.
  TableControlObject& Control();
  ShuffleDescObject& Shuffle();
  TableSpecsObject& Specs();

  int16_t trailer_ = 0;
  CdfIDBlockPossibilities cdfType_ = CdfIDBlockPossibilities::Release44x;
  std::unique_ptr<TableControlObject> control_;
  std::unique_ptr<ShuffleDescObject> shuffle_;
  std::unique_ptr<TableSpecsObject> specs_;
  std::string fileName_;
};

}  // namespace ostrevin
