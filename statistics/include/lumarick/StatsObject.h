#pragma once
// The request-and-answer handshake: the requesting side fills the request fields and
// waits; the answering side produces the statistics and indicates that they are finished.
// Each indication releases exactly one wait, also a wait that starts after it.
#include <cstdint>

namespace lumarick {

class StatsObject {
 public:
  void IndicateStatisticsAreFinished() { finished_ = true; }
  bool StatisticsAreFinished() const { return finished_; }
  void StatisticsAreFinished(bool v) { finished_ = v; }
  bool WaitingForStatistics() const { return waiting_; }
  void WaitingForStatistics(bool v) { waiting_ = v; }
  // Returns once the finished flag is set (at once when it already is), consuming it. The
  // wait yields to pending events a tenth of a second at a time, so the answering side
  // runs meanwhile; it lasts until someone indicates.
  void WaitForStatisticsToFinish();
  int16_t StatisticsRequest() const { return statisticsRequest_; }
  void StatisticsRequest(int16_t v) { statisticsRequest_ = v; }
  int16_t TableStatisticsType() const { return tableStatisticsType_; }
  void TableStatisticsType(int16_t v) { tableStatisticsType_ = v; }
  int16_t PlayerStatisticsType() const { return playerStatisticsType_; }
  void PlayerStatisticsType(int16_t v) { playerStatisticsType_ = v; }
  int16_t StatSeatNo() const { return statSeatNo_; }
  void StatSeatNo(int16_t v) { statSeatNo_ = v; }
  int16_t BreakAnalysis() const { return breakAnalysis_; }
  void BreakAnalysis(int16_t v) { breakAnalysis_ = v; }

 private:
  bool finished_ = false;
  bool waiting_ = false;
  int16_t statisticsRequest_ = 0;
  int16_t tableStatisticsType_ = 0;
  int16_t playerStatisticsType_ = 0;
  int16_t statSeatNo_ = 0;
  int16_t breakAnalysis_ = 0;
};

}  // namespace lumarick
