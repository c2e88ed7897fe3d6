#pragma once
// The scroll bar, horizontal or vertical: a value between Min and Max that the arrows
// step by SmallChange and a click beside the thumb by LargeChange. Min may lie above Max;
// the value then falls as the thumb goes right or down. Change is raised for every change
// of the value by an arrow, a page click, the end of a drag or a let of Value; Scroll for
// every move while the thumb is dragged. A value outside the range is an invalid
// property value (380), as is a step below 1.
#include <QWidget>
#include <cstdint>

class QScrollBar;

namespace forms {

class ScrollBar : public QWidget {
  Q_OBJECT

 public:
  explicit ScrollBar(QWidget* parent = nullptr, Qt::Orientation orientation = Qt::Horizontal);

  Qt::Orientation Orientation() const;
  void Orientation(Qt::Orientation v);

  int16_t Min() const { return min_; }
  // The value is brought into the new range (raising Change when that moves it).
  void Min(int16_t v);
  int16_t Max() const { return max_; }
  void Max(int16_t v);
  int16_t Value() const { return value_; }
  // Outside Min to Max (either order): 380, nothing changes. Raises Change when it differs.
  void Value(int16_t v);
  int16_t SmallChange() const { return smallChange_; }
  void SmallChange(int16_t v);
  int16_t LargeChange() const { return largeChange_; }
  void LargeChange(int16_t v);

 signals:
  void Change();
  void Scroll();

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void SetRange(int16_t min, int16_t max);
  // The inner bar always runs low to high; a reversed range is mirrored.
  int ToBar(int16_t v) const;
  int16_t FromBar(int v) const;
  void SyncBar();
  void BarValueChanged(int v);

  QScrollBar* bar_;
  int16_t min_ = 0;
  int16_t max_ = 32767;
  int16_t value_ = 0;
  int16_t smallChange_ = 1;
  int16_t largeChange_ = 1;
  int16_t valueAtPress_ = 0;
};

}  // namespace forms
