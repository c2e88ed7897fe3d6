#pragma once
// A three-value performance display (`GenericPerformanceStats`) in a captioned three-D
// panel (`EvaluationPanel`). The control adds the caption, its position, font and colour,
// and one event, WasDoubleClicked, when the user double-clicks the panel; every other
// member is the inner display's.
//
// Design: 3855 x 1710 twips, overhung by the panel (3900 x 1740); "Generic Performance
// Data" at the top centre in dark red over a 440-twip caption band.
#include <cstdint>
#include <memory>
#include <string>

#include "forms/panel3d.h"
#include "forms/propertytable.h"
#include "forms/usercontrol.h"
#include "morquell/GenericPerfStats.h"

namespace morquell {

enum class PanelCaptionPositionPossibilities : int32_t {
  TopLeftPanelCaption = 0,
  TopRightPanelCaption = 3,
  TopLeftCenterCaption = 6,
};

class GenericPerfPanel : public forms::UserControl {
  Q_OBJECT

 public:
  explicit GenericPerfPanel(QWidget* parent = nullptr);

  // Forwarded to the inner display; each let announces its own name.
  uint32_t DataBackColor() const { return stats_->DataBackColor(); }
  void DataBackColor(uint32_t v);
  LongDataDirection DataDisplayDirection() const { return stats_->DataDisplayDirection(); }
  void DataDisplayDirection(LongDataDirection v);
  uint32_t DataForeColor() const { return stats_->DataForeColor(); }
  void DataForeColor(uint32_t v);
  std::string DataLabel1() const { return stats_->DataLabel1(); }
  void DataLabel1(const std::string& v);
  std::string DataLabel2() const { return stats_->DataLabel2(); }
  void DataLabel2(const std::string& v);
  std::string DataLabel3() const { return stats_->DataLabel3(); }
  void DataLabel3(const std::string& v);
  std::string DataValue1() const { return stats_->DataValue1(); }
  void DataValue1(const std::string& v);
  std::string DataValue2() const { return stats_->DataValue2(); }
  void DataValue2(const std::string& v);
  std::string DataValue3() const { return stats_->DataValue3(); }
  void DataValue3(const std::string& v);
  // Announced also when the inner display ignores the value.
  DataControlSizePercent DataSize() const { return stats_->DataSize(); }
  void DataSize(DataControlSizePercent v);
  uint32_t LabelBackColor() const { return stats_->LabelBackColor(); }
  void LabelBackColor(uint32_t v);
  uint32_t LabelForeColor() const { return stats_->LabelForeColor(); }
  void LabelForeColor(uint32_t v);
  DataControlSizePercent LabelSize() const { return stats_->LabelSize(); }
  void LabelSize(DataControlSizePercent v);
  // The panel's caption.
  std::string PanelCaption() const { return EvaluationPanel_->Caption(); }
  void PanelCaption(const std::string& v);
  // Stored, then handed to the panel unchanged (0 top left, 3 top right, 6 top centre;
  // the panel keeps any other number and its caption where it is). Not announced. A new
  // control reads 0 while its caption stands centred.
  PanelCaptionPositionPossibilities PanelCaptionPosition() const { return captionPosition_; }
  void PanelCaptionPosition(PanelCaptionPositionPossibilities v);
  // The panel's own font object: a change made through it shows at once, unannounced.
  std::shared_ptr<forms::StdFont> PanelFont() const { return EvaluationPanel_->Font(); }
  void PanelFont(std::shared_ptr<forms::StdFont> v);
  // The caption's colour.
  uint32_t PanelForeColor() const { return EvaluationPanel_->ForeColor(); }
  void PanelForeColor(uint32_t v);
  // The rows' own tool tips; not announced.
  std::string ToolTip1() const { return stats_->ToolTip1(); }
  void ToolTip1(const std::string& v) { stats_->ToolTip1(v); }
  std::string ToolTip2() const { return stats_->ToolTip2(); }
  void ToolTip2(const std::string& v) { stats_->ToolTip2(v); }
  std::string ToolTip3() const { return stats_->ToolTip3(); }
  void ToolTip3(const std::string& v) { stats_->ToolTip3(v); }
  // The inner display's ToolTip1 to ToolTip3 in turn (the rows' ToolTipDualText stays);
  // not announced.
  void ToolTips(const std::string& ToolTip1, const std::string& ToolTip2, const std::string& ToolTip3);

  void ReadProperties(const forms::PropertyBag& PropBag) override;
  void WriteProperties(forms::PropertyBag& PropBag) override;

 signals:
  // The user double-clicked the panel (its caption band or margins, not the rows).
  void WasDoubleClicked();

 private:
  static const forms::PropertyTable<GenericPerfPanel>& Properties();
  void Announce(const char* name) { emit PropertyChanged(QString::fromLatin1(name)); }

  forms::Panel3D* EvaluationPanel_;
  GenericPerfStats* stats_;
  PanelCaptionPositionPossibilities captionPosition_ = PanelCaptionPositionPossibilities::TopLeftPanelCaption;
};

}  // namespace morquell
