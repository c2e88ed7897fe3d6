/*
 * Converts between a Date serial (whole days since 1899-12-30, with the time of day as the
 * fraction) and calendar fields. Day counts are computed from 1970-01-01 and then shifted by
 * kEpochOffset. FromYMD and Now build serials, ToYMD splits one back, and ToText formats the
 * result as "yyyy-mm-dd hh:mm:ss".
 */
#include "rt/date.h"

#include <chrono>
#include <cmath>
#include <cstdio>

namespace rt {

namespace {
// Days from 1970-01-01 to y-m-d in the proleptic Gregorian calendar.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  // Moves January and February to the end of the previous year, so a leap day falls last. The era
  // is a 400-year cycle, floored for negative years.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // Counts days from March 1: for March 1, (153*0+2)/5+1-1 is 0.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}
void CivilFromDays(int64_t z, int& y, int& m, int& d) {
  // Adds back the shift that DaysFromCivil subtracts, so z counts from the origin the era
  // arithmetic uses.
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t yy = static_cast<int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(yy + (m <= 2));
}
constexpr int64_t kEpochOffset = 25569;  // 1970-01-01 minus 1899-12-30, in days
}  // namespace

Date Date::FromYMD(int year, int month, int day, int hour, int minute, int second) {
  double days = static_cast<double>(DaysFromCivil(year, month, day) + kEpochOffset);
  double frac = (hour * 3600.0 + minute * 60.0 + second) / 86400.0;
  // Before the epoch the fraction counts away from zero, as the run time stores it.
  return Date{days < 0 ? days - frac : days + frac};
}

Date Date::Now() {
  using namespace std::chrono;
  auto now = system_clock::now();
  auto secs = duration_cast<seconds>(now.time_since_epoch()).count();
  int64_t days = secs / 86400;
  int64_t rem = secs % 86400;
  // Whole days plus the seconds into the day; any fraction of a second is dropped.
  return Date{static_cast<double>(days + kEpochOffset) + rem / 86400.0};
}

void Date::ToYMD(int& year, int& month, int& day, int& hour, int& minute, int& second) const {
  double whole = std::trunc(serial);
  // fabs matches FromYMD's away-from-zero fraction: -1.5 gives whole -1 and frac 0.5, which is
  // 12:00 on 1899-12-29.
  double frac = std::fabs(serial - whole);
  CivilFromDays(static_cast<int64_t>(whole) - kEpochOffset, year, month, day);
  int64_t secs = std::llround(frac * 86400.0);
  // Rounding a fraction just under 1 can give 86400 seconds, which is clamped to 23:59:59 instead
  // of rolling into the next day.
  if (secs >= 86400) secs = 86399;
  hour = static_cast<int>(secs / 3600);
  minute = static_cast<int>(secs / 60 % 60);
  second = static_cast<int>(secs % 60);
}

std::string Date::ToText() const {
  int y, m, d, h, n, s;
  ToYMD(y, m, d, h, n, s);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", y, m, d, h, n, s);
  return buf;
}

}  // namespace rt
