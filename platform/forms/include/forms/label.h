#pragma once
// The label: a caption drawn in its font and fore colour, over its back colour or, with
// a transparent back style, over whatever lies behind it. "&" underlines the next
// character, as on the platform ("&&" is one ampersand). Long captions wrap at blanks.
#include <QWidget>
#include <cstdint>
#include <memory>
#include <string>

#include "forms/font.h"

namespace forms {

enum class LabelAlignment : int16_t { LeftJustify = 0, RightJustify = 1, Center = 2 };

class Label : public QWidget {
  Q_OBJECT

 public:
  explicit Label(QWidget* parent = nullptr);

  const std::string& Caption() const { return caption_; }
  void Caption(const std::string& v);
  uint32_t BackColor() const { return backColor_; }
  void BackColor(uint32_t v);
  uint32_t ForeColor() const { return foreColor_; }
  void ForeColor(uint32_t v);
  // false: transparent (the back colour is not drawn).
  bool Opaque() const { return opaque_; }
  void Opaque(bool v);
  LabelAlignment Alignment() const { return alignment_; }
  void Alignment(LabelAlignment v);
  std::shared_ptr<StdFont> Font() const { return font_.Get(); }
  void Font(std::shared_ptr<StdFont> v) { font_.Set(std::move(v)); }
  std::string ToolTipText() const;
  void ToolTipText(const std::string& v);

 signals:
  void Click();

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  std::string caption_;
  uint32_t backColor_ = 0x8000000Fu;
  uint32_t foreColor_ = 0x80000012u;
  bool opaque_ = true;
  LabelAlignment alignment_ = LabelAlignment::LeftJustify;
  WidgetFont font_{this};
};

}  // namespace forms
