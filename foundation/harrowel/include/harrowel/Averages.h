#pragma once
// Series of numbers filled one by one or from comma-separated text, with average,
// highest and lowest. Pieces taken from text stay text until a figure reads them.
// Median, mode and the weighted figures are not computed: they read 0.
#include <cstdint>
#include <string>

#include "rt/collection.h"
#include "rt/variant.h"

namespace harrowel {

namespace detail {

class Series {
 public:
  // The items' texts in order, joined with ", ".
  std::string GiveMeYourNumbers() const;
  // Empties the series, then appends the pieces of the text.
  void HereIsAStringOfNumbers(const std::string& NumberString);
  // Appends the comma-separated pieces of the text, each without outer blanks. A text
  // whose positions do not fit 16 bits raises 6 and appends nothing.
  void IncludeThisStringOfNumbers(const std::string& NumberString);

 protected:
  rt::Collection<rt::Variant> items_;
};

}  // namespace detail

class IntegerAverage : public detail::Series {
 public:
  float Average() const { return DataAverage(); }
  // Each item is reduced to the whole number at or below it and summed in 16 bits.
  float DataAverage() const;
  void AddAPieceOfData(const int16_t& APieceOfData) { items_.Add(rt::Variant(APieceOfData)); }
  // Only numbers above 0 are kept.
  void AddNumericData(const int16_t& APieceOfData) {
    if (APieceOfData > 0) AddAPieceOfData(APieceOfData);
  }
  // Both start from 0, so positive items give a lowest of 0.
  int16_t DataHighest() const;
  int16_t DataLowest() const;
  int16_t DataMedian() const { return 0; }
  int16_t DataMean() const { return 0; }
  int16_t DataMode() const { return 0; }
  int16_t WeightedMean() const { return 0; }
  int16_t WeightedMode() const { return 0; }
};

class SingleAverage : public detail::Series {
 public:
  float Average() const { return DataAverage(); }
  float DataAverage() const;
  void AddAPieceOfData(const float& APieceOfData) { items_.Add(rt::Variant(APieceOfData)); }
  void AddNumericData(const float& APieceOfData) {
    if (APieceOfData > 0) AddAPieceOfData(APieceOfData);
  }
  float DataHighest() const;
  float DataLowest() const;
  float DataMedian() const { return 0; }
  float DataMean() const { return 0; }
  float DataMode() const { return 0; }
  float WeightedMean() const { return 0; }
  float WeightedMode() const { return 0; }
};

// Stack-shaped members with no behaviour.
class InterfaceStack {
 public:
  void Drop() {}
  void Pop() {}
  void Push() {}
  void PushAndSet(rt::Variant) {}
  void Snag() {}
};

}  // namespace harrowel
