#pragma once
// The round-evaluation panel: the host hands it one round at a time; it counts the
// round, keeps it in its round list, passes it to its seat display and shows, over every
// round since its last reset, the rounds, the share of high upcards, the share of dealer
// breaks, the dealer's average total without a break and the table's net rounds, each
// value on a background that grades it. At design time (the host's ambient user mode
// off) it shows sample values and ignores rounds and resets.
//
// The same members are offered without a visible control through iMelvoCommonAccess:
// aMelvoInfoBox (a class) and MelvoInfoBoxWindow (a window hosting one panel).
#include <cstdint>
#include <memory>

#include "forms/form.h"
#include "forms/label.h"
#include "forms/line.h"
#include "forms/panel3d.h"
#include "forms/popupmenu.h"
#include "forms/usercontrol.h"
#include "harrowel/LongData.h"
#include "morquell/LabeledData.h"
#include "morquell/LabeledNumericData.h"
#include "morquell/LabeledText.h"
#include "zorvanth/ButtonPair.h"
#include "zorvanth/HandTotalCounters.h"
#include "zorvanth/MelvoInfo.h"
#include "zorvanth/PlayerWinLose.h"

namespace zorvanth {

// The backgrounds that grade the evaluation (platform colours 0x00BBGGRR); 0 is black.
enum class MelvoWinLoseColors : int32_t {
  RedLevel1 = 12632319, RedLevel2 = 8421631, RedLevel3 = 255, RedLevel4 = 192, GreyLevel0 = 14737632,
  GreenLevel1 = 12648384, GreenLevel2 = 8454016, GreenLevel3 = 65280, GreenLevel4 = 49152,
};

// The colour bands: the first band that holds the value wins, bounds inclusive; a value
// no band holds gives 0. The shares are fractions (0..1), graded on their percentage.
int32_t HighUpcardColor(float fraction);
int32_t DealerBreakColor(float fraction);
int32_t EndTotalColor(float average);
int32_t NetRoundsColor(int16_t net);

// What a round-evaluation panel offers its callers, whichever form it takes.
class iMelvoCommonAccess {
 public:
  virtual ~iMelvoCommonAccess() = default;
  virtual void aNewHandIsAboutToBegin() = 0;
  virtual void aHandOfHappened(OccuranceValuePossibilities aHandOf) = 0;
  virtual void DisplayYourData() = 0;
  virtual void HereIsTheMelvoData(const std::shared_ptr<aMelvoInfoEntry>& theMelvoData) = 0;
  virtual int16_t NumberOfRoundsToEvaluate() const = 0;
  virtual void NumberOfRoundsToEvaluate(int16_t v) = 0;
  virtual void ResetYourSelf() = 0;
};

// The role's own bodies: they do nothing, and the get answers 0.
class NoMelvoCommonAccess : public iMelvoCommonAccess {
 public:
  void aNewHandIsAboutToBegin() override {}
  void aHandOfHappened(OccuranceValuePossibilities) override {}
  void DisplayYourData() override {}
  void HereIsTheMelvoData(const std::shared_ptr<aMelvoInfoEntry>&) override {}
  int16_t NumberOfRoundsToEvaluate() const override { return 0; }
  void NumberOfRoundsToEvaluate(int16_t) override {}
  void ResetYourSelf() override {}
};

class MelvoInfoBox : public forms::UserControl {
  Q_OBJECT

 public:
  explicit MelvoInfoBox(QWidget* parent = nullptr);
  ~MelvoInfoBox() override;

  // Accepted and ignored.
  void aNewHandIsAboutToBegin() {}
  void aHandOfHappened(OccuranceValuePossibilities) {}
  // Evaluates the round list and shows it.
  void DisplayYourData();
  // Run mode: counts the round, keeps it, hands it to the seat display and redisplays;
  // no round (null) raises 91 and changes nothing.
  void HereIsTheMelvoData(const std::shared_ptr<aMelvoInfoEntry>& theMelvoData);
  // Run mode: the round list's; design mode: 0.
  int16_t NumberOfRoundsToEvaluate() const;
  void NumberOfRoundsToEvaluate(int16_t v);
  // Does nothing.
  void Refresh() {}
  // Run mode: a new empty round list, the count zeroed, the seat display reset.
  void ResetYourSelf();

  // The children load as designed; reading at design time also shows the samples.
  void InitProperties() override;
  void ReadProperties(const forms::PropertyBag& PropBag) override;

  // The rounds counted since the last reset or zeroing.
  int32_t RoundsCounted() const { return roundsCounter_.Value(); }
  // The last evaluation shown (the samples until then).
  const MelvoDisplayData& DisplayRecord() const { return display_; }

 signals:
  // Declared; never raised.
  void PanelWasClicked();
  void RefreshButtonWasClicked();

 private:
  bool RunMode() const { return Ambient().UserMode; }
  // The round list, made when first needed.
  aBunchOfMelvoInfoEntries& RoundList() const;
  void LoadChildren();
  void ShowDisplayRecord();
  void ResetClicked();
  void RoundsDoubleClicked();

  forms::Panel3D* panelMelvoFrame_;
  morquell::LabeledNumericData* labnumRoundsPlayed_;
  morquell::LabeledData* dataHighUpcardPercent_;
  morquell::LabeledData* dataDealerBreaks_;
  morquell::LabeledData* dataEndTotal_;
  morquell::LabeledData* dataWinLoseIndex_;
  morquell::LabeledText* dataMelvoEvaluation_;
  TreshAveragePanel* HandTotalAveragePanel_;
  PlayerWinLoseDisplay* thePlayerWinLoseDisplay_;
  RefreshResetButtons* RefreshResetButtons_;
  forms::Label* labelOverlayArea_;
  forms::ControlArray<forms::Line> lineStrategy{"lineStrategy"};

  harrowel::LongData roundsCounter_;
  MelvoDisplayData display_;
  mutable std::shared_ptr<aBunchOfMelvoInfoEntries> rounds_;
};

// The window that hosts one panel, in run mode. Its "&Close" item does nothing.
class MelvoInfoBoxWindow : public forms::Form, public iMelvoCommonAccess {
  Q_OBJECT

 public:
  MelvoInfoBoxWindow();

  void aNewHandIsAboutToBegin() override { theMelvoInfoBox_->aNewHandIsAboutToBegin(); }
  void aHandOfHappened(OccuranceValuePossibilities aHandOf) override { theMelvoInfoBox_->aHandOfHappened(aHandOf); }
  void DisplayYourData() override { theMelvoInfoBox_->DisplayYourData(); }
  void HereIsTheMelvoData(const std::shared_ptr<aMelvoInfoEntry>& theMelvoData) override {
    theMelvoInfoBox_->HereIsTheMelvoData(theMelvoData);
  }
  int16_t NumberOfRoundsToEvaluate() const override { return theMelvoInfoBox_->NumberOfRoundsToEvaluate(); }
  void NumberOfRoundsToEvaluate(int16_t v) override { theMelvoInfoBox_->NumberOfRoundsToEvaluate(v); }
  void ResetYourSelf() override { theMelvoInfoBox_->ResetYourSelf(); }

  MelvoInfoBox& theMelvoInfoBox() const { return *theMelvoInfoBox_; }
  forms::MenuItem& menuClose() const { return *menuClose_; }

 private:
  MelvoInfoBox* theMelvoInfoBox_;
  forms::MenuItem* menuClose_;
};

// The panel as a class: its window is made by the first call and never shown.
class aMelvoInfoBox : public iMelvoCommonAccess {
 public:
  aMelvoInfoBox();
  ~aMelvoInfoBox() override;

  void aHandOfHappened(OccuranceValuePossibilities aHandOf) override { Window().aHandOfHappened(aHandOf); }
  void aNewHandIsAboutToBegin() override { Window().aNewHandIsAboutToBegin(); }
  void DisplayYourData() override { Window().DisplayYourData(); }
  void HereIsTheMelvoData(const std::shared_ptr<aMelvoInfoEntry>& theMelvoData) override {
    Window().HereIsTheMelvoData(theMelvoData);
  }
  int16_t NumberOfRoundsToEvaluate() const override { return Window().NumberOfRoundsToEvaluate(); }
  void NumberOfRoundsToEvaluate(int16_t v) override { Window().NumberOfRoundsToEvaluate(v); }
  void ResetYourSelf() override { Window().ResetYourSelf(); }

  // Whether the window has been made yet.
  bool HasWindow() const { return window_ != nullptr; }
  MelvoInfoBoxWindow& Window() const;

 private:
  mutable std::unique_ptr<MelvoInfoBoxWindow> window_;
};

}  // namespace zorvanth
