#pragma once
// A win percentage and a lose percentage side by side in coloured boxes. The caller hands
// the texts in already formatted; the controls compute nothing and raise no events. Each
// level wraps the one below:
//   WinLoseData           one box: a LabeledData whose caption cell reads "Win", "Lose" or
//                         "???" in green, red or grey by ControlType;
//   WinLoseBoxes          a win box left of a lose box (the WinLosePercentBoxes interface);
//   WinLoseBoxesPanel     a captioned three-D panel around the boxes (the
//                         WinLosePercentPanel interface);
//   WinLoseCountPercent   a panel captioned by the sign of the count;
//   WinLoseOtherPercent   the same frame for double-down and surrender violations.
// A host may drive any level through the simpler interfaces. WinLoseViolations places a
// LabeledData beside the boxes in a panel of its own and has no members.
#include <cstdint>
#include <string>

#include "forms/panel3d.h"
#include "forms/usercontrol.h"
#include "morquell/LabeledData.h"

namespace morquell {

enum class WinLoseDataControlTypes : int32_t {
  isAnUnknownWinLoseControl = 0,
  isAWinDataControl = 1,
  isALoseDataControl = 2,
};

enum class WinLoseDataColors : int32_t {
  UnknownDataColor = 8421504,
  WinDataColor = 32768,
  LoseDataColor = 192,
};

enum class TypeOfCountPercents : int32_t {
  CountPlusCounts = 1,
  UnknownCountPercent = 0,
  CountMinusCounts = -1,
};

enum class TypeOfOtherPercents : int32_t {
  UnknownOtherPercents = 0,
  DoubleDownViolationPercents = 4,
  SurrenderViolationPercents = 5,
};

// Two boxes, win on the left and lose on the right.
class WinLosePercentBoxes {
 public:
  virtual ~WinLosePercentBoxes() = default;
  // The lose box shows the text.
  virtual void DisplayLosePercentString(const std::string& theLoseData) = 0;
  // The win box, then the lose box.
  virtual void DisplayWinLosePercentStrings(const std::string& theWinData, const std::string& theLoseData) = 0;
  // The win box shows the text.
  virtual void DisplayWinPercentString(const std::string& theWinData) = 0;
};

// The boxes in a captioned panel.
class WinLosePercentPanel : public WinLosePercentBoxes {
 public:
  // The colour of the panel's caption.
  virtual uint32_t CaptionColor() const = 0;
  virtual void CaptionColor(uint32_t v) = 0;
  virtual std::string PanelCaption() const = 0;
  virtual void PanelCaption(const std::string& v) = 0;
};

// One box: the caption cell names the kind, the data cell shows the caller's text.
class WinLoseData : public forms::UserControl {
  Q_OBJECT

 public:
  explicit WinLoseData(QWidget* parent = nullptr);

  // The data cell's text.
  std::string Caption() const;
  void Caption(const std::string& v);
  // 0 "???" grey, 1 "Win" green, 2 "Lose" red; any other value is stored and changes
  // neither the text nor the colour.
  WinLoseDataControlTypes ControlType() const { return controlType_; }
  void ControlType(WinLoseDataControlTypes v);
  // The caption cell's text, until the next ControlType.
  std::string LabelCaption() const;
  void LabelCaption(const std::string& v);

  void ReadProperties(const forms::PropertyBag& PropBag) override;
  void WriteProperties(forms::PropertyBag& PropBag) override;

 private:
  WinLoseDataControlTypes controlType_ = WinLoseDataControlTypes::isAnUnknownWinLoseControl;
  LabeledData* data_;
};

// The two boxes, WinData ("Win") and LoseData ("Lose"). Nothing is saved.
class WinLoseBoxes : public forms::UserControl, public WinLosePercentBoxes {
  Q_OBJECT

 public:
  explicit WinLoseBoxes(QWidget* parent = nullptr);

  void DisplayLosePercentString(const std::string& theLoseData) override;
  void DisplayWinLosePercentStrings(const std::string& theWinData, const std::string& theLoseData) override;
  void DisplayWinPercentString(const std::string& theWinData) override;

 private:
  WinLoseData* WinData_;
  WinLoseData* LoseData_;
};

// The boxes in the three-D panel WinLosePanel, whose caption is saved.
class WinLoseBoxesPanel : public forms::UserControl, public WinLosePercentPanel {
  Q_OBJECT

 public:
  explicit WinLoseBoxesPanel(QWidget* parent = nullptr);

  uint32_t CaptionColor() const override;
  void CaptionColor(uint32_t v) override;
  void DisplayLosePercentString(const std::string& LoseData) override;
  void DisplayWinLosePercentStrings(const std::string& WinData, const std::string& LoseData) override;
  void DisplayWinPercentString(const std::string& WinData) override;
  std::string PanelCaption() const override;
  void PanelCaption(const std::string& v) override;

  void ReadProperties(const forms::PropertyBag& PropBag) override;
  void WriteProperties(forms::PropertyBag& PropBag) override;

 private:
  forms::Panel3D* WinLosePanel_;
  WinLoseBoxes* boxes_;
};

// What the two captioned frames share: an embedded panel, placed with the caption "XYZZY",
// to which every member of the interfaces is passed.
class WinLosePanelWrapper : public forms::UserControl, public WinLosePercentPanel {
 public:
  uint32_t CaptionColor() const override;
  void CaptionColor(uint32_t v) override;
  void DisplayLosePercentString(const std::string& LoseData) override;
  void DisplayWinLosePercentStrings(const std::string& WinData, const std::string& LoseData) override;
  void DisplayWinPercentString(const std::string& WinData) override;
  std::string PanelCaption() const override;
  void PanelCaption(const std::string& v) override;

 protected:
  // The panel named `panelName`, `panelWidth` twips wide.
  WinLosePanelWrapper(QWidget* parent, const char* panelName, int panelWidth);

  WinLoseBoxesPanel* panel_;
};

// Captioned "Plus Counts" (green) or "Minus Counts" (red) by the type; empty and grey for
// any other type.
class WinLoseCountPercent : public WinLosePanelWrapper {
  Q_OBJECT

 public:
  explicit WinLoseCountPercent(QWidget* parent = nullptr);

  TypeOfCountPercents TypeOfPercentData() const { return type_; }
  void TypeOfPercentData(TypeOfCountPercents v);

  void ReadProperties(const forms::PropertyBag& PropBag) override;
  void WriteProperties(forms::PropertyBag& PropBag) override;

 private:
  TypeOfCountPercents type_ = TypeOfCountPercents::UnknownCountPercent;
};

// The type is only kept; the caption is the one its host gives the panel.
class WinLoseOtherPercent : public WinLosePanelWrapper {
  Q_OBJECT

 public:
  explicit WinLoseOtherPercent(QWidget* parent = nullptr);

  TypeOfOtherPercents TypeOfPercentData() const { return type_; }
  void TypeOfPercentData(TypeOfOtherPercents v);

  void ReadProperties(const forms::PropertyBag& PropBag) override;
  void WriteProperties(forms::PropertyBag& PropBag) override;

 private:
  TypeOfOtherPercents type_ = TypeOfOtherPercents::UnknownOtherPercents;
};

// A captioned three-D panel holding, in one row, a LabeledData ("Hands") and the win and lose
// boxes. Everything is set in its design; it has no members of its own.
class WinLoseViolations : public forms::UserControl {
  Q_OBJECT

 public:
  explicit WinLoseViolations(QWidget* parent = nullptr);
};

}  // namespace morquell
