#pragma once
// Three averages in a captioned three-D panel: one value at the top centre and two side
// by side below it, each a LabeledData element of the control array DataTriad (1 to 3).
// The container sets each element's texts, colours and tool tip through one member per
// element; every let is announced under a key that ends with the element's digit
// ("DataCaption2"). The control computes nothing and raises no events.
//
// The indexed DataForeColor is the same colour as Data1ForeColor to Data3ForeColor; the
// indexed DataBackColor is the element's caption-cell colour (its BackColor), which is not
// saved, unlike Data1BackColor to Data3BackColor, the data cells' colours. An index other
// than 1, 2 or 3 raises the control array's error (340) before anything changes.
#include <cstdint>
#include <string>

#include "forms/controlarray.h"
#include "forms/panel3d.h"
#include "forms/propertytable.h"
#include "forms/usercontrol.h"
#include "morquell/LabeledData.h"

namespace morquell {

class AverageDataTriad : public forms::UserControl {
  Q_OBJECT

 public:
  explicit AverageDataTriad(QWidget* parent = nullptr);

  uint32_t Data1BackColor() const { return Get(1, &LabeledData::DataBackColor); }
  void Data1BackColor(uint32_t v) { BackColorOf(1, v); }
  std::string Data1Caption() const { return Get(1, &LabeledData::Caption); }
  void Data1Caption(const std::string& v) { CaptionOf(1, v); }
  uint32_t Data1ForeColor() const { return Get(1, &LabeledData::DataColor); }
  void Data1ForeColor(uint32_t v) { ForeColorOf(1, v); }
  std::string Data1Label() const { return Get(1, &LabeledData::LabelCaption); }
  void Data1Label(const std::string& v) { LabelOf(1, v); }
  uint32_t Data2BackColor() const { return Get(2, &LabeledData::DataBackColor); }
  void Data2BackColor(uint32_t v) { BackColorOf(2, v); }
  std::string Data2Caption() const { return Get(2, &LabeledData::Caption); }
  void Data2Caption(const std::string& v) { CaptionOf(2, v); }
  uint32_t Data2ForeColor() const { return Get(2, &LabeledData::DataColor); }
  void Data2ForeColor(uint32_t v) { ForeColorOf(2, v); }
  std::string Data2Label() const { return Get(2, &LabeledData::LabelCaption); }
  void Data2Label(const std::string& v) { LabelOf(2, v); }
  uint32_t Data3BackColor() const { return Get(3, &LabeledData::DataBackColor); }
  void Data3BackColor(uint32_t v) { BackColorOf(3, v); }
  std::string Data3Caption() const { return Get(3, &LabeledData::Caption); }
  void Data3Caption(const std::string& v) { CaptionOf(3, v); }
  uint32_t Data3ForeColor() const { return Get(3, &LabeledData::DataColor); }
  void Data3ForeColor(uint32_t v) { ForeColorOf(3, v); }
  std::string Data3Label() const { return Get(3, &LabeledData::LabelCaption); }
  void Data3Label(const std::string& v) { LabelOf(3, v); }

  // The caption cell's colour of element WhichDataControl.
  uint32_t DataBackColor(int16_t WhichDataControl) const;
  void DataBackColor(int16_t WhichDataControl, uint32_t v);
  // The data cell's text colour of element WhichDataControl.
  uint32_t DataForeColor(int16_t WhichDataControl) const;
  void DataForeColor(int16_t WhichDataControl, uint32_t v);

  // The tool tip the container gives each element.
  std::string ToolTip1Text() const { return ToolTipOf(1); }
  void ToolTip1Text(const std::string& v) { ToolTipOf(1, v); }
  std::string ToolTip2Text() const { return ToolTipOf(2); }
  void ToolTip2Text(const std::string& v) { ToolTipOf(2, v); }
  std::string ToolTip3Text() const { return ToolTipOf(3); }
  void ToolTip3Text(const std::string& v) { ToolTipOf(3, v); }

  void ReadProperties(const forms::PropertyBag& PropBag) override;
  void WriteProperties(forms::PropertyBag& PropBag) override;

 private:
  static const forms::PropertyTable<AverageDataTriad>& Properties();

  // A member of element n; the getter may be one LabeledData inherits.
  template <class R, class Of>
  R Get(int16_t n, R (Of::*get)() const) const {
    return (DataTriad(n).*get)();
  }
  void BackColorOf(int16_t n, uint32_t v);
  void CaptionOf(int16_t n, const std::string& v);
  void ForeColorOf(int16_t n, uint32_t v);
  void LabelOf(int16_t n, const std::string& v);
  std::string ToolTipOf(int16_t n) const;
  void ToolTipOf(int16_t n, const std::string& v);
  // Announces a key: the stem with the element's number.
  void Announce(const char* stem, int16_t n);

  forms::Panel3D* panelAverageData_;
  forms::ControlArray<LabeledData> DataTriad{"DataTriad"};
};

}  // namespace morquell
