#pragma once
// The spin button: two arrow buttons, up above down. A press on the upper half raises
// SpinUp, on the lower half SpinDown, once per press.
#include <QWidget>

namespace forms {

class SpinButton : public QWidget {
  Q_OBJECT

 public:
  explicit SpinButton(QWidget* parent = nullptr);

 signals:
  void SpinUp();
  void SpinDown();

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  enum class Half { None, Up, Down };
  Half pressed_ = Half::None;
};

}  // namespace forms
