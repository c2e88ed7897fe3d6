#pragma once
// The count displays: CardCountDisplayBox is a caption cell ("RC" running count, "TC" true
// count) over a cell with the count; DualCardCountDisplay places a running-count box and
// a true-count box side by side and forwards values to them. Neither computes anything
// or raises events: the host pushes the values in.
#include <cstdint>

#include "forms/label.h"
#include "forms/propertytable.h"
#include "forms/usercontrol.h"

namespace kelvadrin {

enum class TypeOfCountBox : int32_t { noCountBox = 0, CountBoxIsRunningCount = 1, CountBoxIsTrueCount = 2 };
enum class CountBoxLabelColors : int32_t {
  noCountBoxLabel = 0,
  CountBoxRunningCountColor = 12640511,  // &HC0E0FF
  CountBoxTrueCountColor = 8438015,      // &H80C0FF
};
// Names zero and the bounds of a count; the displays take any 32-bit whole number.
enum class CardCountDisplayValueRanges : int32_t {
  CardCountDisplayIsZero = 0,
  CardCountDisplayPlus = 100,
  CardCountDisplayMinus = -100,
};
// Shading of the count cell; a colour value (&HBBGGRR) other than these is used as it is.
enum class ShadowBoxingConstants : int32_t {
  ShadowBoxingDisabled = 0,
  ShadowBoxYellowColor = 65535,
  ShadowBoxBlackColor = 4210752,
  ShadowBoxWhiteColor = 16777215,
  ShadowBoxingEnabled = 65535,
  ShadowBoxingDisEnabled = 16777215,
};

class CardCountDisplayBox : public forms::UserControl {
  Q_OBJECT

 public:
  explicit CardCountDisplayBox(QWidget* parent = nullptr);

  // The caption cell's colours; neither saved nor announced. The repaint gives a box of
  // type 1 or 2 its type's back colour again.
  uint32_t BackColor() const { return labelCountLabel_->BackColor(); }
  void BackColor(uint32_t v) { labelCountLabel_->BackColor(v); }
  uint32_t ForeColor() const { return labelCountLabel_->ForeColor(); }
  void ForeColor(uint32_t v) { labelCountLabel_->ForeColor(v); }
  TypeOfCountBox CountBoxType() const { return countBoxType_; }
  // Stores, announces "CountBoxType", then repaints.
  void CountBoxType(TypeOfCountBox v);
  // The count in decimal, unclamped ("-3", "0", "150").
  void CountValue(int32_t v);
  // Stores and repaints.
  void ShadowBoxStatus(ShadowBoxingConstants v);

  void ReadProperties(const forms::PropertyBag& PropBag) override;
  void WriteProperties(forms::PropertyBag& PropBag) override;
  static const forms::PropertyTable<CardCountDisplayBox>& Properties();

 private:
  void Repaint();

  forms::Label* labelCountLabel_;
  forms::Label* labelCountValue_;
  TypeOfCountBox countBoxType_ = TypeOfCountBox::noCountBox;
  ShadowBoxingConstants shadow_ = ShadowBoxingConstants::ShadowBoxingDisabled;
};

class DualCardCountDisplay : public forms::UserControl {
  Q_OBJECT

 public:
  explicit DualCardCountDisplay(QWidget* parent = nullptr);

  void RunningCountValue(int32_t v) { RunningCountDisplay_->CountValue(v); }
  // Both boxes, the running-count box first.
  void ShadowBoxStatus(ShadowBoxingConstants v);
  void TrueCountValue(int32_t v) { TrueCountDisplay_->CountValue(v); }

 private:
  CardCountDisplayBox* RunningCountDisplay_;
  CardCountDisplayBox* TrueCountDisplay_;
};

}  // namespace kelvadrin
