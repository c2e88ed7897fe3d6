#pragma once
// The maker's identification controls.
//
// IdentificationBox: a captioned, bordered label that tells a designer which control is
// placed where. It shows only while the host is in design mode (its ambient user mode
// false); in a running program it stays hidden whatever its Visible is set to.
//
// IdentificationControl: the same maker's control as a running program shows it: a design
// tag, a text caption (its string property 0x68030002) drawn along its bottom edge, a
// picture that its holder hands it (drawn in the rest), and its visibility. Its events, in
// the maker's order: Click first, DblClick second. A double-click arrives as the platform
// delivers it: Click for the first click, then DblClick for the second.
#include <QRect>
#include <QRectF>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>

#include "forms/label.h"
#include "forms/look.h"

class QPainter;

namespace forms {

class IdentificationBox : public Label {
  Q_OBJECT

 public:
  explicit IdentificationBox(QWidget* parent = nullptr);

  using Label::Visible;
  void Visible(bool v) override;
};

class IdentificationControl : public WithLook<QWidget> {
  Q_OBJECT

 public:
  // Draws the picture into the given rectangle (pixels of the control).
  using PictureFunction = std::function<void(QPainter&, const QRectF&)>;

  explicit IdentificationControl(QWidget* parent = nullptr);

  // The design tag: any text, kept for its holder.
  const std::string& Tag() const { return tag_; }
  void Tag(const std::string& v) { tag_ = v; }
  bool Visible() const { return !isHidden(); }
  void Visible(bool v) { setVisible(v); }
  // 1 (the default) fills the control with its back colour; 0 shows what lies behind it.
  int16_t BackStyle() const { return backStyle_; }
  void BackStyle(int16_t v);
  // What the control draws above its caption; none: the caption alone.
  void Picture(PictureFunction v);

  // Where the caption is drawn: one line along the bottom edge (the whole control when
  // there is no picture), centred.
  QRect CaptionRect() const;

 signals:
  void Click();
  void DblClick();

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;

 private:
  std::string tag_;
  int16_t backStyle_ = 1;
  PictureFunction picture_;
  detail::LeftClicks clicks_;
};

}  // namespace forms
