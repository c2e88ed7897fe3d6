#pragma once
// The three-D frame: an etched border with its caption on the top edge, grouping the
// controls inside it (option buttons in one frame select one of them). Controls inside
// it are positioned in twips.
#include <QWidget>
#include <cstdint>
#include <memory>
#include <string>

#include "forms/font.h"

namespace forms {

class Frame3D : public QWidget {
  Q_OBJECT

 public:
  explicit Frame3D(QWidget* parent = nullptr);

  const std::string& Caption() const { return caption_; }
  void Caption(const std::string& v);
  uint32_t BackColor() const { return backColor_; }
  void BackColor(uint32_t v);
  uint32_t ForeColor() const { return foreColor_; }
  void ForeColor(uint32_t v);
  std::shared_ptr<StdFont> Font() const { return font_.Get(); }
  void Font(std::shared_ptr<StdFont> v) { font_.Set(std::move(v)); }
  std::string ToolTipText() const;
  void ToolTipText(const std::string& v);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  std::string caption_;
  uint32_t backColor_ = 0x8000000Fu;
  uint32_t foreColor_ = 0x80000012u;
  WidgetFont font_{this};
};

}  // namespace forms
