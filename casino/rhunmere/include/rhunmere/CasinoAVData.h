#pragma once
// Holds the audio-visual choices of a casino table; parts are copied in and out whole and
// no value is checked.
#include "rhunmere/CasinoAVObjectData.h"

namespace rhunmere {

class CasinoAVData {
 public:
  // The whole record. (A member cannot share its class's name in C++, so the property
  // that the interface calls CasinoAVData is CasinoAVDataRecord here.)
  CasinoAVObjectData CasinoAVDataRecord() const { return data_; }
  void CasinoAVDataRecord(const CasinoAVObjectData& v) { data_ = v; }
  // Write-only: the six card-display switches.
  void CardDisplayData(const CardDisplayOptions& v) { data_.CardDisplay = v; }
  CountGraphPossibilities CountGraphics() const { return data_.CardCountGraphing; }
  void CountGraphics(CountGraphPossibilities v) { data_.CardCountGraphing = v; }
  TableFixtures TableFixture() const { return data_.TableFixture; }
  void TableFixture(const TableFixtures& v) { data_.TableFixture = v; }
  SignsAndGraphics VisualAids() const { return data_.VisualAids; }
  void VisualAids(const SignsAndGraphics& v) { data_.VisualAids = v; }

 private:
  CasinoAVObjectData data_;
};

}  // namespace rhunmere
