#pragma once
// The caption strip that heads a statistics panel and doubles as its option switch: a
// click on it pops up "&Control Menu" at the mouse, with the check items "&Allow Data
// Buttons" and "Win-Lose &Colors". The strip keeps the two check marks and reports each
// change; the panel that places it decides what they switch.
//
// Design: 3435 x 450 twips on light grey, the label `labelControlButton` showing thirteen
// hyphens in Comic Sans MS 12 bold. A container can change the width but not the height.
#include <QPoint>
#include <cstdint>
#include <string>

#include "forms/label.h"
#include "forms/popupmenu.h"
#include "forms/propertytable.h"
#include "forms/usercontrol.h"

namespace morquell {

enum class BackStylePossibilities : int16_t {
  backstyleIsTransparent = 0,
  backstyleIsOpaque = 1,
};

enum class BorderStylePossibilities : int16_t {
  BorderStyleIsNone = 0,
  BorderStyleIsSingleLine = 1,
};

class PanelControlLabel : public forms::UserControl {
  Q_OBJECT

 public:
  explicit PanelControlLabel(QWidget* parent = nullptr);

  // The check of "&Allow Data Buttons"; a let that changes it raises AllowDataButtonsChanged.
  bool AllowDataButtons() const { return menuAllowDataButtons_->Checked(); }
  void AllowDataButtons(bool v);
  BackStylePossibilities BackStyle() const { return static_cast<BackStylePossibilities>(UserControl::BackStyle()); }
  void BackStyle(BackStylePossibilities v);
  BorderStylePossibilities BorderStyle() const {
    return static_cast<BorderStylePossibilities>(UserControl::BorderStyle());
  }
  void BorderStyle(BorderStylePossibilities v);
  std::string Caption() const { return labelControlButton_->Caption(); }
  void Caption(const std::string& v);
  // The caption's text colour.
  uint32_t CaptionColor() const { return labelControlButton_->ForeColor(); }
  void CaptionColor(uint32_t v);
  // A kept number, saved and loaded; it sizes nothing.
  int16_t Width() const { return width_; }
  void Width(int16_t v);
  // The check of "Win-Lose &Colors"; a let that changes it raises WinLoseColorsChanged.
  bool WinLoseColors() const { return menuWinLoseColors_->Checked(); }
  void WinLoseColors(bool v);

  void ReadProperties(const forms::PropertyBag& PropBag) override;
  void WriteProperties(forms::PropertyBag& PropBag) override;

 signals:
  void AllowDataButtonsChanged(bool ADBStatus);
  void WinLoseColorsChanged(bool WLCStatus);

 protected:
  // The label takes the inner width less one; the height is held.
  void Resize() override;
  void MouseDown(int16_t Button, int16_t Shift, float X, float Y) override;

 private:
  static const forms::PropertyTable<PanelControlLabel>& Properties();
  void Announce(const char* name) { emit PropertyChanged(QString::fromLatin1(name)); }
  void PopUp();

  forms::Label* labelControlButton_;
  forms::MenuItem* menuControlMenu_;
  forms::MenuItem* menuAllowDataButtons_;
  forms::MenuItem* menuWinLoseColors_;
  int16_t width_ = 0;
};

}  // namespace morquell
