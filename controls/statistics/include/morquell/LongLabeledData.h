#pragma once
// One statistic on one line: the caption cell `labelDataLabel` and the data cell
// `labelDisplayData` side by side. Each cell takes a share of the width in percent
// (DataSize + LabelSize = 100 as the lets keep them), and the caption stands left of the
// data (direction 1) or right of it (-1). A double-click on either cell swaps the sides
// unless the container has locked the direction. The control computes nothing and raises
// no events.
//
// Design: 3420 x 300 twips (228 x 20 pixels), "Data Label" beside "Labeled Data". A
// container can change the width but not the height.
#include <cstdint>
#include <memory>
#include <string>

#include "forms/propertytable.h"
#include "morquell/CaptionedValue.h"

namespace morquell {

// The side of the caption cell.
enum class LongDataDirection : int32_t {
  LeftLabel = 1,
  RightLabel = -1,
  SwitchDataDirection = -1,
};

// A cell's share of the width in percent. The size lets take every whole number from 0
// to 100, not only these.
enum class DataControlSizePercent : int32_t {
  Label0Percent = 0,
  Label5Percent = 5,
  Label10Percent = 10,
  Label15Percent = 15,
  Label20Percent = 20,
  Label25Percent = 25,
  Label30Percent = 30,
  Label35Percent = 35,
  Label40Percent = 40,
  Label45Percent = 45,
  Label50Percent = 50,
  Label55Percent = 55,
  Label60Percent = 60,
  Label65Percent = 65,
  Label70Percent = 70,
  Label75Percent = 75,
  Label80Percent = 80,
  Label85Percent = 85,
  Label90Percent = 90,
  Label95Percent = 95,
  Label100Percent = 100,
};

class LongLabeledData : public CaptionedValue {
  Q_OBJECT

 public:
  explicit LongLabeledData(QWidget* parent = nullptr);

  // The data cell's text.
  std::string Caption() const;
  void Caption(const std::string& v);
  uint32_t DataBackColor() const;
  void DataBackColor(uint32_t v);
  uint32_t DataColor() const;
  void DataColor(uint32_t v);
  // The data cell's own font object: a change made through it shows at once.
  std::shared_ptr<forms::StdFont> DataFont() const;
  void DataFont(std::shared_ptr<forms::StdFont> v);
  // Stored without a check; announced; the layout runs. A direction other than 1 and -1
  // leaves the cells where the last resize put them.
  LongDataDirection DataDisplayDirection() const { return direction_; }
  void DataDisplayDirection(LongDataDirection v);
  // A let from 0 to 100 takes the value and gives the other share the rest of 100; any
  // other value changes nothing. Either way the let announces itself and the layout runs.
  DataControlSizePercent DataSize() const { return dataSize_; }
  void DataSize(DataControlSizePercent v);
  DataControlSizePercent LabelSize() const { return labelSize_; }
  void LabelSize(DataControlSizePercent v);
  // The direction lock: while true, double-clicks swap nothing. Not announced, not saved.
  bool IgnoreDoubleClicks() const { return ignoreDoubleClicks_; }
  void IgnoreDoubleClicks(bool v) { ignoreDoubleClicks_ = v; }
  // Lays the cells out for the width the container reports.
  void RefreshThisControl();
  // The tool tip of both cells; not announced, not saved.
  std::string ToolTipDualText() const { return toolTipDualText_; }
  void ToolTipDualText(const std::string& v);

  void ReadProperties(const forms::PropertyBag& PropBag) override;
  void WriteProperties(forms::PropertyBag& PropBag) override;

 protected:
  // The resize: the cells take the inner width (the caption cell one pixel less), then the
  // layout runs. The height is held.
  void LayOut() override;

 private:
  // The Width that captioned values keep is not this control's.
  using CaptionedValue::Width;
  static const forms::PropertyTable<LongLabeledData>& Properties();
  // The control's width as its container reports it, in pixels: a container that places
  // it in twips has its width converted at 15 twips a pixel; any other scale's number is
  // taken as pixels.
  double ReportedWidth();
  void Swap();

  forms::Label* labelDisplayData_;
  DataControlSizePercent dataSize_ = DataControlSizePercent::Label50Percent;
  DataControlSizePercent labelSize_ = DataControlSizePercent::Label50Percent;
  LongDataDirection direction_ = LongDataDirection::LeftLabel;
  bool ignoreDoubleClicks_ = false;
  std::string toolTipDualText_;
};

}  // namespace morquell
