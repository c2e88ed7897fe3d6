#pragma once
// Two values under one caption: the caption cell across the top and two value cells side
// by side below it (`labelDataValue` 1 and 2). The control computes nothing and raises no
// events. The width is divided between the value cells three ways: equally on every
// resize, by percentage shares (LeftSize, RightSize, applied by RefreshThisControl), and
// by exact widths in pixels (WidthData1, WidthData2).
//
// Design: 1500 x 630 twips (100 x 42 pixels), "???" over "XX-1" and "XX-2". A container can
// change the width but not the height: every resize sets the height back to the one the
// control had when it was made.
#include <cstdint>
#include <memory>
#include <string>

#include "forms/controlarray.h"
#include "forms/propertytable.h"
#include "morquell/CaptionedValue.h"

namespace morquell {

// A value cell's share of the width in percent. The size lets take every whole number
// from 0 to 100, not only these.
enum class DualDataControlSizePercent : int32_t {
  DualLabel0Percent = 0,
  DualLabel5Percent = 5,
  DualLabel10Percent = 10,
  DualLabel15Percent = 15,
  DualLabel20Percent = 20,
  DualLabel25Percent = 25,
  DualLabel30Percent = 30,
  DualLabel35Percent = 35,
  DualLabel40Percent = 40,
  DualLabel45Percent = 45,
  DualLabel50Percent = 50,
  DualLabel55Percent = 55,
  DualLabel60Percent = 60,
  DualLabel65Percent = 65,
  DualLabel70Percent = 70,
  DualLabel75Percent = 75,
  DualLabel80Percent = 80,
  DualLabel85Percent = 85,
  DualLabel90Percent = 90,
  DualLabel95Percent = 95,
  DualLabel100Percent = 100,
};

class LabeledDualData : public CaptionedValue {
  Q_OBJECT

 public:
  explicit LabeledDualData(QWidget* parent = nullptr);

  // Read from the left value cell; the lets set both value cells.
  uint32_t DataBackColor() const;
  void DataBackColor(uint32_t v);
  uint32_t DataColor() const;
  void DataColor(uint32_t v);
  // The left value cell's own font object; the set gives both value cells the font.
  std::shared_ptr<forms::StdFont> DataFont() const;
  void DataFont(std::shared_ptr<forms::StdFont> v);
  std::string DataValue1() const;
  void DataValue1(const std::string& v);
  std::string DataValue2() const;
  void DataValue2(const std::string& v);
  // The shares. A let from 0 to 100 takes the value, gives the other share the rest of
  // 100 and announces itself; any other value changes and announces nothing. Either way
  // the percentage split runs after it.
  DualDataControlSizePercent LeftSize() const { return leftSize_; }
  void LeftSize(DualDataControlSizePercent v);
  DualDataControlSizePercent RightSize() const { return rightSize_; }
  void RightSize(DualDataControlSizePercent v);
  // The percentage split: of the width the container reports (converted to pixels at
  // 15 twips a pixel), the left cell takes LeftSize percent (rounded, halves to even) from
  // 0 and the right cell RightSize percent (not rounded) from the left cell's right edge.
  // The caption cell keeps its width.
  void RefreshThisControl();
  // The value cells' widths in pixels, rounded (halves to even). WidthData1's let gives
  // the left cell that width and the right cell the rest of the caption cell's width;
  // WidthData2's the mirror. The shares stay as they are. A width larger than the caption
  // cell's leaves the other cell 0 wide.
  int16_t WidthData1() const;
  void WidthData1(int16_t v);
  int16_t WidthData2() const;
  void WidthData2(int16_t v);

  void ReadProperties(const forms::PropertyBag& PropBag) override;
  void WriteProperties(forms::PropertyBag& PropBag) override;

 protected:
  void LayOut() override;

 private:
  static const forms::PropertyTable<LabeledDualData>& Properties();
  forms::Label& Cell(int index) const { return labelDataValue(index); }
  // The control's width as its container reports it, in twips whatever the container's
  // scale.
  double ReportedWidthTwips();

  forms::ControlArray<forms::Label> labelDataValue{"labelDataValue"};
  DualDataControlSizePercent leftSize_ = DualDataControlSizePercent::DualLabel0Percent;
  DualDataControlSizePercent rightSize_ = DualDataControlSizePercent::DualLabel0Percent;
  // Twips.
  float initialHeight_;
};

}  // namespace morquell
