#pragma once
// The panels around three special moments of play. `InsPushStats` shows the player's
// insurance record and two insurance performance indexes, each by one of two selectable
// methods, and places one `PushBreakStats` below them. `PushBreakStats` shows the hands
// played right after a push or right after a break (chosen by its control type): the
// share won, the share lost and the host's net count. Nothing here runs a calculator.
//
// Design: `PushBreakStats` 2535 x 1230 twips, `InsPushStats` 2535 x 3300 twips (the
// insurance frame on top, the after-push panel below it).
#include <cstdint>
#include <memory>
#include <string>

#include "forms/controlarray.h"
#include "forms/label.h"
#include "forms/panel3d.h"
#include "forms/usercontrol.h"

namespace morquell {

struct InsuranceDisplayData {
  int32_t InsuranceBetOffers = 0;
  int32_t InsuranceBetLosses = 0;
  int32_t InsuranceBetWins = 0;
  int32_t InsuranceBetsShoulda = 0;
  int32_t InsuranceBetsTaken = 0;
  float InsuranceBetIndex1 = 0;
  float InsuranceBetIndex2 = 0;
};

// Declared for hosts; no member takes them.
struct AfterPushDisplayData {
  int32_t AfterPushEvents = 0;
  int32_t AfterPushLosses = 0;
  int32_t AfterPushWins = 0;
  int32_t AfterPushNet = 0;
};
struct AfterBreakDisplayData {
  int32_t AfterBreakEvents = 0;
  int32_t AfterBreakLosses = 0;
  int32_t AfterBreakWins = 0;
  int32_t AfterBreakNet = 0;
};

enum class InsuranceIndexMethodPossibilities : int32_t {
  noInsuranceIndexMethod = 0,
  InsuranceIndexMethod1a = 1,
  InsuranceIndexMethod1b = 2,
  InsuranceIndexMethod2a = 3,
  InsuranceIndexMethod2b = 4,
};

enum class PushBreakControlType : int32_t {
  noPushBreakControl = 0,
  IsAPushControl = 1,
  IsABreakControl = 2,
};

// Plain holders of the after-push and after-break numbers; nothing is checked.
class AfterPushDStats {
 public:
  int32_t AfterPushEvents() const { return events_; }
  void AfterPushEvents(int32_t v) { events_ = v; }
  int32_t AfterPushLosses() const { return losses_; }
  void AfterPushLosses(int32_t v) { losses_ = v; }
  int32_t AfterPushNet() const { return net_; }
  void AfterPushNet(int32_t v) { net_ = v; }
  int32_t AfterPushWins() const { return wins_; }
  void AfterPushWins(int32_t v) { wins_ = v; }

 private:
  int32_t events_ = 0, losses_ = 0, net_ = 0, wins_ = 0;
};

class AfterBreakDStats {
 public:
  int32_t AfterBreakEvents() const { return events_; }
  void AfterBreakEvents(int32_t v) { events_ = v; }
  int32_t AfterBreakLosses() const { return losses_; }
  void AfterBreakLosses(int32_t v) { losses_ = v; }
  int32_t AfterBreakNet() const { return net_; }
  void AfterBreakNet(int32_t v) { net_ = v; }
  int32_t AfterBreakWins() const { return wins_; }
  void AfterBreakWins(int32_t v) { wins_ = v; }

 private:
  int32_t events_ = 0, losses_ = 0, net_ = 0, wins_ = 0;
};

class PushBreakStats : public forms::UserControl {
  Q_OBJECT

 public:
  explicit PushBreakStats(QWidget* parent = nullptr);

  // The held holders' numbers; a holder is made empty the first time anything touches it.
  // Setting them does not redisplay.
  int32_t AfterBreakEvents() { return Break().AfterBreakEvents(); }
  void AfterBreakEvents(int32_t v) { Break().AfterBreakEvents(v); }
  int32_t AfterBreakLosses() { return Break().AfterBreakLosses(); }
  void AfterBreakLosses(int32_t v) { Break().AfterBreakLosses(v); }
  int32_t AfterBreakNet() { return Break().AfterBreakNet(); }
  void AfterBreakNet(int32_t v) { Break().AfterBreakNet(v); }
  int32_t AfterBreakWins() { return Break().AfterBreakWins(); }
  void AfterBreakWins(int32_t v) { Break().AfterBreakWins(v); }
  int32_t AfterPushEvents() { return Push().AfterPushEvents(); }
  void AfterPushEvents(int32_t v) { Push().AfterPushEvents(v); }
  int32_t AfterPushLosses() { return Push().AfterPushLosses(); }
  void AfterPushLosses(int32_t v) { Push().AfterPushLosses(v); }
  int32_t AfterPushNet() { return Push().AfterPushNet(); }
  void AfterPushNet(int32_t v) { Push().AfterPushNet(v); }
  int32_t AfterPushWins() { return Push().AfterPushWins(); }
  void AfterPushWins(int32_t v) { Push().AfterPushWins(v); }
  // Stored (not saved); a push or break type displays that holder, any other changes
  // nothing on screen.
  PushBreakControlType ControlType() const { return controlType_; }
  void ControlType(PushBreakControlType v);
  void DisplayTheAfterBreakData();
  void DisplayTheAfterPushData();
  // The caller's holder becomes the held one (shared, not copied); the Display members
  // then show it.
  void DisplayThisAfterBreakData(const std::shared_ptr<AfterBreakDStats>& theAfterBreakData);
  void DisplayThisAfterPushData(const std::shared_ptr<AfterPushDStats>& theAfterPushData);
  void HereIsYourAfterBreakData(const std::shared_ptr<AfterBreakDStats>& theAfterBreakData);
  void HereIsYourAfterPushData(const std::shared_ptr<AfterPushDStats>& theAfterPushData);

 private:
  AfterPushDStats& Push();
  AfterBreakDStats& Break();
  void Display(int32_t events, int32_t wins, int32_t losses, int32_t net, const char* caption);

  forms::Panel3D* panelPushBreakStats_;
  forms::ControlArray<forms::Label> StatsLabel_{"StatsLabel"};
  forms::Label* lblAfterWinPercent_;
  forms::Label* lblAfterLossPercent_;
  forms::Label* lblAfterNetCount_;
  PushBreakControlType controlType_ = PushBreakControlType::noPushBreakControl;
  std::shared_ptr<AfterPushDStats> push_;
  std::shared_ptr<AfterBreakDStats> break_;
};

class InsPushStats : public forms::UserControl {
  Q_OBJECT

 public:
  explicit InsPushStats(QWidget* parent = nullptr);

  // Forwarded unchanged to the after-push/after-break panel.
  int32_t AfterBreakEvents() { return PushBreak_->AfterBreakEvents(); }
  void AfterBreakEvents(int32_t v) { PushBreak_->AfterBreakEvents(v); }
  int32_t AfterBreakLosses() { return PushBreak_->AfterBreakLosses(); }
  void AfterBreakLosses(int32_t v) { PushBreak_->AfterBreakLosses(v); }
  int32_t AfterBreakNet() { return PushBreak_->AfterBreakNet(); }
  void AfterBreakNet(int32_t v) { PushBreak_->AfterBreakNet(v); }
  int32_t AfterBreakWins() { return PushBreak_->AfterBreakWins(); }
  void AfterBreakWins(int32_t v) { PushBreak_->AfterBreakWins(v); }
  int32_t AfterPushEvents() { return PushBreak_->AfterPushEvents(); }
  void AfterPushEvents(int32_t v) { PushBreak_->AfterPushEvents(v); }
  int32_t AfterPushLosses() { return PushBreak_->AfterPushLosses(); }
  void AfterPushLosses(int32_t v) { PushBreak_->AfterPushLosses(v); }
  int32_t AfterPushNet() { return PushBreak_->AfterPushNet(); }
  void AfterPushNet(int32_t v) { PushBreak_->AfterPushNet(v); }
  int32_t AfterPushWins() { return PushBreak_->AfterPushWins(); }
  void AfterPushWins(int32_t v) { PushBreak_->AfterPushWins(v); }
  PushBreakControlType BreakPushControlType() const { return PushBreak_->ControlType(); }
  void BreakPushControlType(PushBreakControlType v) { PushBreak_->ControlType(v); }
  PushBreakControlType ControlType() const { return PushBreak_->ControlType(); }
  void ControlType(PushBreakControlType v) { PushBreak_->ControlType(v); }
  void DisplayTheAfterBreakData() { PushBreak_->DisplayTheAfterBreakData(); }
  void DisplayTheAfterPushData() { PushBreak_->DisplayTheAfterPushData(); }
  void DisplayThisAfterBreakData(const std::shared_ptr<AfterBreakDStats>& theAfterBreakData) {
    PushBreak_->DisplayThisAfterBreakData(theAfterBreakData);
  }
  void DisplayThisAfterPushData(const std::shared_ptr<AfterPushDStats>& theAfterPushData) {
    PushBreak_->DisplayThisAfterPushData(theAfterPushData);
  }
  void HereIsYourAfterBreakData(const std::shared_ptr<AfterBreakDStats>& theAfterBreakData) {
    PushBreak_->HereIsYourAfterBreakData(theAfterBreakData);
  }
  void HereIsYourAfterPushData(const std::shared_ptr<AfterPushDStats>& theAfterPushData) {
    PushBreak_->HereIsYourAfterPushData(theAfterPushData);
  }

  // The indexes: computed (and, by the Save members, stored in the record). Counts are
  // checked for 32-bit overflow (error 6); each step is rounded to a Single.
  float ComputeAndSaveIndex1();
  float ComputeAndSaveIndex2();
  float ComputeIndex1() const;
  float ComputeIndex2() const;
  // Writes the insurance labels from the stored record and stores both indexes.
  void DisplayTheInsuranceData();
  // Copies the record, takes losses as taken - wins, then displays.
  void DisplayThisInsuranceData(const InsuranceDisplayData& theInsuranceData);
  // Copies the record whole; no display.
  void HereIsYourInsuranceData(const InsuranceDisplayData& theInsuranceData);
  float InsuranceIndex1() const { return data_.InsuranceBetIndex1; }
  float InsuranceIndex2() const { return data_.InsuranceBetIndex2; }
  // Each let stores, sets its index label's tool tip for its own two methods, then
  // displays.
  InsuranceIndexMethodPossibilities InsuranceIndexMethod1() const { return method1_; }
  void InsuranceIndexMethod1(InsuranceIndexMethodPossibilities v);
  InsuranceIndexMethodPossibilities InsuranceIndexMethod2() const { return method2_; }
  void InsuranceIndexMethod2(InsuranceIndexMethodPossibilities v);
  void InsuranceIndexMethod1AndMethod2(InsuranceIndexMethodPossibilities newInsuranceIndexMethod1,
                                       InsuranceIndexMethodPossibilities newInsuranceIndexMethod2);
  // Store one count of the record; no display.
  void InsuranceLosses(int32_t v) { data_.InsuranceBetLosses = v; }
  void InsuranceOffersShoulda(int32_t v) { data_.InsuranceBetsShoulda = v; }
  void InsuranceOffers(int32_t v) { data_.InsuranceBetOffers = v; }
  void InsuranceOffersTaken(int32_t v) { data_.InsuranceBetsTaken = v; }
  void InsuranceWins(int32_t v) { data_.InsuranceBetWins = v; }
  void YourInsuranceData(const InsuranceDisplayData& v) { data_ = v; }

  // A load reads no key: it sets the methods 1a and 2a, which displays the record.
  void ReadProperties(const forms::PropertyBag& PropBag) override;

 private:
  forms::Panel3D* panelInsuranceStats_;
  forms::ControlArray<forms::Label> StatsLabel_{"StatsLabel"};
  forms::Label* lblInsuranceOfferingCount_;
  forms::Label* lblInsuranceTakenCount_;
  forms::Label* lblInsuranceShouldaPercent_;
  forms::Label* lblInsuranceWinPercent_;
  forms::ControlArray<forms::Label> lblInsurancePerformanceIndex_{"lblInsurancePerformanceIndex"};
  PushBreakStats* PushBreak_;
  InsuranceDisplayData data_;
  InsuranceIndexMethodPossibilities method1_ = InsuranceIndexMethodPossibilities::noInsuranceIndexMethod;
  InsuranceIndexMethodPossibilities method2_ = InsuranceIndexMethodPossibilities::noInsuranceIndexMethod;
};

}  // namespace morquell
