/*
 * Wraps a QScrollBar behind a 16-bit Min, Max and Value, where Min may exceed Max. In that case
 * the inner bar gets the sorted range and values are mirrored by ToBar and FromBar. For example,
 * with Min 10 and Max 0, value 3 shows at 10 + 0 - 3 = 7. SyncBar pushes the fields to the bar
 * with its signals blocked, so a change made from code raises Change once, directly. User moves
 * reach BarValueChanged, which raises Scroll while dragging and Change otherwise.
 */
#include "forms/scrollbar.h"

#include "forms/application.h"

#include <QResizeEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>

#include "rt/error.h"

namespace forms {

ScrollBar::ScrollBar(QWidget* parent, Qt::Orientation orientation) : QWidget(parent) {
  bar_ = new QScrollBar(orientation, this);
  bar_->setGeometry(rect());
  SyncBar();
  connect(bar_, &QScrollBar::valueChanged, this, &ScrollBar::BarValueChanged);
  // The value at the press lets the release tell whether the drag moved the thumb at all.
  connect(bar_, &QScrollBar::sliderPressed, this, [this] { valueAtPress_ = value_; });
  // A drag reports Scroll as it goes and one Change when the thumb is let go elsewhere.
  connect(bar_, &QScrollBar::sliderReleased, this, [this] {
    if (value_ != valueAtPress_) Dispatch(this, [this] { emit Change(); });
  });
}

Qt::Orientation ScrollBar::Orientation() const { return bar_->orientation(); }
void ScrollBar::Orientation(Qt::Orientation v) { bar_->setOrientation(v); }

int ScrollBar::ToBar(int16_t v) const { return min_ <= max_ ? v : min_ + max_ - v; }
int16_t ScrollBar::FromBar(int v) const { return static_cast<int16_t>(min_ <= max_ ? v : min_ + max_ - v); }

void ScrollBar::SyncBar() {
  QSignalBlocker block(bar_);
  bar_->setRange(std::min(min_, max_), std::max(min_, max_));
  bar_->setSingleStep(smallChange_);
  bar_->setPageStep(largeChange_);
  bar_->setValue(ToBar(value_));
}

void ScrollBar::SetRange(int16_t min, int16_t max) {
  min_ = min, max_ = max;
  // Narrowing the range pulls the value inside it and reports that as a Change.
  int16_t clamped = std::clamp(value_, std::min(min_, max_), std::max(min_, max_));
  bool moved = clamped != value_;
  value_ = clamped;
  SyncBar();
  if (moved) emit Change();
}

void ScrollBar::Min(int16_t v) { SetRange(v, max_); }
void ScrollBar::Max(int16_t v) { SetRange(min_, v); }

void ScrollBar::Value(int16_t v) {
  // A value out of range raises an error; setting the same value raises no Change.
  if (v < std::min(min_, max_) || v > std::max(min_, max_)) rt::Raise(rt::err::InvalidPropertyValue);
  if (v == value_) return;
  value_ = v;
  SyncBar();
  emit Change();
}

void ScrollBar::SmallChange(int16_t v) {
  if (v < 1) rt::Raise(rt::err::InvalidPropertyValue);
  smallChange_ = v;
  SyncBar();
}

void ScrollBar::LargeChange(int16_t v) {
  if (v < 1) rt::Raise(rt::err::InvalidPropertyValue);
  largeChange_ = v;
  SyncBar();
}

void ScrollBar::BarValueChanged(int v) {
  value_ = FromBar(v);
  if (bar_->isSliderDown()) Dispatch(this, [this] { emit Scroll(); });
  else Dispatch(this, [this] { emit Change(); });
}

void ScrollBar::resizeEvent(QResizeEvent* e) {
  bar_->setGeometry(QRect(QPoint(0, 0), e->size()));
  QWidget::resizeEvent(e);
}

}  // namespace forms
