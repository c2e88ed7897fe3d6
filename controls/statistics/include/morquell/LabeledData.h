#pragma once
// One statistic as two stacked cells: the caption cell on top (what the number is) and
// the data cell `labelDisplayData` below it (the value). The control computes nothing and
// raises no events; its container pushes texts, colours, fonts and a tool tip in.
//
// Design: 750 x 525 twips (50 x 35 pixels); "???" in a white caption cell over an empty
// light-grey data cell. Every resize shares the height between the two cells: half the
// inner height (halves to even) each, the caption cell one pixel short of the right edge.
#include <cstdint>
#include <memory>
#include <string>

#include "forms/propertytable.h"
#include "morquell/CaptionedValue.h"

namespace morquell {

class LabeledData : public CaptionedValue {
  Q_OBJECT

 public:
  explicit LabeledData(QWidget* parent = nullptr);

  // The data cell's text (the value shown).
  std::string Caption() const;
  void Caption(const std::string& v);
  uint32_t DataBackColor() const;
  void DataBackColor(uint32_t v);
  uint32_t DataColor() const;
  void DataColor(uint32_t v);
  // The data cell's own font object: a change made through it shows at once.
  std::shared_ptr<forms::StdFont> DataFont() const;
  void DataFont(std::shared_ptr<forms::StdFont> v);
  // The same whole text is the tool tip of both cells; the get reads the caption cell's.
  std::string ToolTipDualText() const;
  void ToolTipDualText(const std::string& v);

  void ReadProperties(const forms::PropertyBag& PropBag) override;
  void WriteProperties(forms::PropertyBag& PropBag) override;

 protected:
  void LayOut() override;

 private:
  static const forms::PropertyTable<LabeledData>& Properties();

  forms::Label* labelDisplayData_;
};

}  // namespace morquell
