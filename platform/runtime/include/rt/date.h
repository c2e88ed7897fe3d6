#pragma once
// The run time's date: days since 1899-12-30 as a double, the fraction the time of day.
#include <cstdint>
#include <string>

namespace rt {

struct Date {
  double serial = 0;
  bool operator==(const Date&) const = default;

  static Date FromYMD(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  static Date Now();
  void ToYMD(int& year, int& month, int& day, int& hour, int& minute, int& second) const;
  // "yyyy-mm-dd hh:nn:ss"
  std::string ToText() const;
};

}  // namespace rt
