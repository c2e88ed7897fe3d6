#pragma once
// The label: a caption drawn in its font and fore colour, over its back colour or, with
// a transparent back style, over whatever lies behind it. "&" underlines the next
// character, as on the platform ("&&" is one ampersand). Long captions wrap at blanks.
#include <QWidget>
#include <cstdint>
#include <memory>
#include <string>

#include "forms/look.h"

namespace forms {

enum class LabelAlignment : int16_t { LeftJustify = 0, RightJustify = 1, Center = 2 };

class Label : public QWidget, public Look {
  Q_OBJECT

 public:
  explicit Label(QWidget* parent = nullptr);

  // false: transparent (the back colour is not drawn).
  bool Opaque() const { return opaque_; }
  void Opaque(bool v);
  LabelAlignment Alignment() const { return alignment_; }
  void Alignment(LabelAlignment v);

 signals:
  void Click();

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  bool opaque_ = true;
  LabelAlignment alignment_ = LabelAlignment::LeftJustify;
};

}  // namespace forms
