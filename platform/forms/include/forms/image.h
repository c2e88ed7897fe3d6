#pragma once
// The image: shows a picture at its top left corner (or stretched to its bounds) and
// reports clicks. Transparent where the picture is.
#include <QPixmap>
#include <QWidget>
#include <string>

namespace forms {

class Image : public QWidget {
  Q_OBJECT

 public:
  explicit Image(QWidget* parent = nullptr);

  const QPixmap& Picture() const { return picture_; }
  void Picture(const QPixmap& v);
  bool Stretch() const { return stretch_; }
  void Stretch(bool v);
  std::string ToolTipText() const;
  void ToolTipText(const std::string& v);

 signals:
  void Click();

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  QPixmap picture_;
  bool stretch_ = false;
};

}  // namespace forms
