#pragma once
// Three performance figures one under the other, each a long labelled-data row
// (`PerformanceData` 1 to 3) of a label beside a value. The control keeps the rows alike:
// every colour, share and direction it is given goes to all three, and once it has pushed
// its values the rows no longer swap sides on a double-click. It computes nothing and
// raises no events.
//
// Design: 3405 x 1155 twips on light grey; the rows 3375 x 300 twips (225 x 20 pixels)
// at the left edge, 420 twips apart. Nothing moves them whatever the control's size.
#include <cstdint>
#include <string>

#include "forms/controlarray.h"
#include "forms/propertytable.h"
#include "forms/usercontrol.h"
#include "morquell/LongLabeledData.h"

namespace morquell {

class GenericPerfStats : public forms::UserControl {
  Q_OBJECT

 public:
  explicit GenericPerfStats(QWidget* parent = nullptr);

  // The control's own background; announces "BackColor". Not saved.
  uint32_t BackColor() const { return UserControl::BackColor(); }
  void BackColor(uint32_t v);
  // Read from row 1; the lets set every row.
  uint32_t DataBackColor() const;
  void DataBackColor(uint32_t v);
  uint32_t DataForeColor() const;
  void DataForeColor(uint32_t v);
  uint32_t LabelBackColor() const;
  void LabelBackColor(uint32_t v);
  uint32_t LabelForeColor() const;
  void LabelForeColor(uint32_t v);
  // Stored unchanged, without a check; announced; the rows are refreshed.
  LongDataDirection DataDisplayDirection() const { return direction_; }
  void DataDisplayDirection(LongDataDirection v);
  // The caption texts (labels) and data texts (values) of rows 1 to 3.
  std::string DataLabel1() const;
  void DataLabel1(const std::string& v);
  std::string DataLabel2() const;
  void DataLabel2(const std::string& v);
  std::string DataLabel3() const;
  void DataLabel3(const std::string& v);
  std::string DataValue1() const;
  void DataValue1(const std::string& v);
  std::string DataValue2() const;
  void DataValue2(const std::string& v);
  std::string DataValue3() const;
  void DataValue3(const std::string& v);
  // The split: a let from 0 to 100 takes the value and gives the other share the rest of
  // 100; any other value changes nothing. Either way it announces itself and the rows are
  // refreshed.
  DataControlSizePercent DataSize() const { return dataSize_; }
  void DataSize(DataControlSizePercent v);
  DataControlSizePercent LabelSize() const { return labelSize_; }
  void LabelSize(DataControlSizePercent v);
  // The same colour as BackColor under the name that is saved.
  uint32_t PanelBackColor() const { return UserControl::BackColor(); }
  void PanelBackColor(uint32_t v);
  // Gives every row the stored split (DataSize, then LabelSize), the lock and the
  // stored direction.
  void RefreshThisControl();
  // Each row's own tool tip (its extender's); not announced.
  std::string ToolTip1() const;
  void ToolTip1(const std::string& v);
  std::string ToolTip2() const;
  void ToolTip2(const std::string& v);
  std::string ToolTip3() const;
  void ToolTip3(const std::string& v);
  // Sets each row's own tool tip and its ToolTipDualText; not announced.
  void ToolTips(const std::string& ToolTip1, const std::string& ToolTip2, const std::string& ToolTip3);

  void ReadProperties(const forms::PropertyBag& PropBag) override;
  void WriteProperties(forms::PropertyBag& PropBag) override;

 protected:
  // Any ambient change: the container's fore colour, and its back colour through the
  // BackColor let.
  void AmbientChanged(const std::string& PropertyName) override;

 private:
  static const forms::PropertyTable<GenericPerfStats>& Properties();
  LongLabeledData& Row(int index) const { return PerformanceData(index); }
  void Announce(const char* name) { emit PropertyChanged(QString::fromLatin1(name)); }

  forms::ControlArray<LongLabeledData> PerformanceData{"PerformanceData"};
  DataControlSizePercent dataSize_ = DataControlSizePercent::Label0Percent;
  DataControlSizePercent labelSize_ = DataControlSizePercent::Label0Percent;
  LongDataDirection direction_ = static_cast<LongDataDirection>(0);
};

}  // namespace morquell
