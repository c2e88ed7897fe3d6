#pragma once
// The switches that say which kinds of statistics are collected and shown. The host makes
// one, the main INI reader and the statistics panels set and read it. All false when new.
namespace lumarick {

class StatsEnableability {
 public:
  bool BSViolations() const { return bsViolations_; }
  void BSViolations(bool v) { bsViolations_ = v; }
  bool CardTrackStats() const { return cardTrackStats_; }
  void CardTrackStats(bool v) { cardTrackStats_ = v; }
  bool ClumpStats() const { return clumpStats_; }
  void ClumpStats(bool v) { clumpStats_ = v; }
  bool CountingStats() const { return countingStats_; }
  void CountingStats(bool v) { countingStats_ = v; }
  bool DealerStats() const { return dealerStats_; }
  void DealerStats(bool v) { dealerStats_ = v; }
  bool GraphCardCounts() const { return graphCardCounts_; }
  void GraphCardCounts(bool v) { graphCardCounts_ = v; }
  bool QuorlStats() const { return quorlStats_; }
  void QuorlStats(bool v) { quorlStats_ = v; }
  bool PatStats() const { return patStats_; }
  void PatStats(bool v) { patStats_ = v; }
  bool ProgressionStats() const { return progressionStats_; }
  void ProgressionStats(bool v) { progressionStats_ = v; }
  bool StiffStats() const { return stiffStats_; }
  void StiffStats(bool v) { stiffStats_ = v; }
  bool StreakStats() const { return streakStats_; }
  void StreakStats(bool v) { streakStats_ = v; }
  bool TableStats() const { return tableStats_; }
  void TableStats(bool v) { tableStats_ = v; }

 private:
  bool bsViolations_ = false;
  bool cardTrackStats_ = false;
  bool clumpStats_ = false;
  bool countingStats_ = false;
  bool dealerStats_ = false;
  bool graphCardCounts_ = false;
  bool quorlStats_ = false;
  bool patStats_ = false;
  bool progressionStats_ = false;
  bool stiffStats_ = false;
  bool streakStats_ = false;
  bool tableStats_ = false;
};

}  // namespace lumarick
