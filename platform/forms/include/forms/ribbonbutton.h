#pragma once
// The ribbon button: a picture button that toggles between up and pressed with each
// click of the user. It draws its picture raised when up and sunken when pressed, with
// a dotted outline around the picture while FocusOutline is on; a user's click turns the
// outline on. Setting Value in code raises no click.
#include <QPixmap>
#include <QWidget>
#include <string>

namespace forms {

class RibbonButton : public QWidget {
  Q_OBJECT

 public:
  explicit RibbonButton(QWidget* parent = nullptr);

  // Pressed (true) or up.
  bool Value() const { return value_; }
  void Value(bool v);
  bool FocusOutline() const { return outline_; }
  void FocusOutline(bool v);
  const QPixmap& Picture() const { return picture_; }
  void Picture(const QPixmap& v);
  std::string ToolTipText() const;
  void ToolTipText(const std::string& v);

 signals:
  // After a user's click has toggled the value.
  void Click();

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  bool value_ = false;
  bool outline_ = false;
  bool armed_ = false;
  QPixmap picture_;
};

}  // namespace forms
