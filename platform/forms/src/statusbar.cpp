/*
 * Lays out a status bar pinned to the bottom of its parent, holding panels placed left to right
 * with a two-pixel gap. The bar filters its parent's events and moves itself on each resize.
 * Panels are reached by 1-based index or by key, compared without regard to case. Time panels
 * share one timer, started with the first of them, which rewrites every time panel each second.
 */
#include "forms/statusbar.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPalette>
#include <QTime>
#include <QTimer>

#include "forms/design.h"
#include "forms/font.h"
#include "forms/text.h"
#include "forms/units.h"
#include "rt/error.h"

namespace forms {

namespace {
// Gap between panels, in pixels.
constexpr int kGap = 2;
}  // namespace

StatusPanel::StatusPanel(QWidget* parent, std::string key, PanelStyle style)
    : Label(parent), key_(std::move(key)), style_(style) {
  BorderStyle(1);
}

std::string StatusPanel::ToolTipText() const { return FromQString(toolTip()); }
void StatusPanel::ToolTipText(const std::string& v) { setToolTip(ToQString(v)); }

StatusBar::StatusBar(QWidget* parent) : QWidget(parent) {
  setObjectName("StatusBar");
  // The bar is drawn in the button face, whatever its window's background.
  QPalette face = palette();
  face.setColor(QPalette::Window, FromOleColor(0x8000000Fu));
  setPalette(face);
  setAutoFillBackground(true);
  // The height is a default font's line height plus 8 pixels; panels sit 2 pixels down and are 3
  // pixels shorter than the bar.
  QFontMetrics fm(StdFont().ToQFont());
  setFixedHeight(fm.height() + 8);
  if (parent) {
    parent->installEventFilter(this);
    KeepToTheBottom();
  }
}

StatusPanel* StatusBar::AddPanel(const std::string& key, int widthTwips, PanelStyle style) {
  int left = 0;
  // Each new panel starts after the right edge of the one before; the loop ends on the last panel.
  for (StatusPanel* p : panels_) left = p->geometry().right() + 1 + kGap;
  auto* panel = new StatusPanel(this, key, style);
  // A panel without a key is named by its position, such as Panel3 for the third.
  panel->setObjectName(ToQString(key.empty() ? "Panel" + std::to_string(panels_.size() + 1) : key));
  panel->setGeometry(left, 2, detail::ToPixels(widthTwips, kTwipsPerPixel), height() - 3);
  panel->show();
  panels_.push_back(panel);
  if (style == PanelStyle::sbrTime) {
    if (!clock_) {
      clock_ = new QTimer(this);
      clock_->setInterval(1000);
      connect(clock_, &QTimer::timeout, this, [this] { ShowTheTime(); });
      clock_->start();
    }
    ShowTheTime();
  }
  return panel;
}

StatusPanel& StatusBar::Panels(int32_t index) const {
  if (index < 1 || index > static_cast<int32_t>(panels_.size()))
    rt::Raise(kStatusPanelIndexOutOfBounds, "", "Index out of bounds");
  return *panels_[static_cast<size_t>(index - 1)];
}

StatusPanel& StatusBar::Panels(const std::string& key) const {
  for (StatusPanel* p : panels_)
    if (!key.empty() && QString::compare(ToQString(p->Key()), ToQString(key), Qt::CaseInsensitive) == 0) return *p;
  rt::Raise(kStatusPanelNotFound, "", "Element not found");
}

std::string StatusBar::TimeText() { return FromQString(QTime::currentTime().toString("h:mm AP")); }

void StatusBar::ShowTheTime() {
  for (StatusPanel* p : panels_)
    if (p->Style() == PanelStyle::sbrTime) p->Text(TimeText());
}

void StatusBar::KeepToTheBottom() {
  QWidget* parent = parentWidget();
  // Spans the parent's full width, whatever width the bar had before.
  setGeometry(0, parent->height() - height(), parent->width(), height());
}

bool StatusBar::eventFilter(QObject* watched, QEvent* e) {
  if (watched == parentWidget() && e->type() == QEvent::Resize) KeepToTheBottom();
  return QWidget::eventFilter(watched, e);
}

}  // namespace forms
