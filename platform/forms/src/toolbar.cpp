/*
 * Lays out and paints a bar of same-sized buttons, docked along one edge of its parent or left
 * where it is placed. Buttons are child widgets of the bar, and buttons_ keeps them in the order
 * they were added. ButtonSize derives one shared size from the image list and the widest caption.
 * LayOut walks the visible buttons, wrapping them into rows or columns, and either only measures
 * or also places them. Dock sizes the bar to the parent's edge and runs again on every parent
 * resize through the event filter; docking_ keeps the resizes it causes from re-entering. Buttons
 * report presses back to the bar, which releases the rest of a group and emits ButtonClick and
 * MouseDown.
 */
#include "forms/toolbar.h"

#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "forms/application.h"
#include "forms/extender.h"
#include "forms/panel3d.h"
#include "forms/text.h"
#include "forms/units.h"
#include "forms/usercontrol.h"
#include "rt/error.h"

namespace forms {

namespace {
// Pixels: the bar's margin, a separator's length, the room around a picture and caption.
constexpr int kMargin = 2;
constexpr int kSeparator = 8;
constexpr int kPad = 3;

// None, Top and Bottom all count as horizontal, so every alignment but Left and Right lays buttons
// out in rows.
bool Horizontal(ToolBarAlign a) { return a != ToolBarAlign::Left && a != ToolBarAlign::Right; }

// Removes mnemonic ampersands for measuring: a doubled "&&" survives as one literal "&" and single
// ones vanish, e.g. "Save && &Close" becomes "Save & Close". The \x01 holds each pair while the
// single ampersands are removed.
QString Plain(const std::string& caption) {
  QString t = ToQString(caption);
  return t.replace("&&", "\x01").remove('&').replace("\x01", "&");
}

// The picture greyed as the platform shows a disabled button's.
QPixmap Greyed(const QPixmap& pm) {
  // ARGB32 lets each scan line be read as QRgb words.
  QImage im = pm.toImage().convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < im.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(im.scanLine(y));
    for (int x = 0; x < im.width(); ++x) {
      const int a = qAlpha(line[x]);
      // Transparent pixels stay untouched, so the picture keeps its outline.
      if (a == 0) continue;
      // The grey always lands between 128 and 213 (128 + 255/3), so black becomes 128 and white
      // becomes 213, and every visible pixel turns light grey.
      const int g = 128 + qGray(line[x]) / 3;
      line[x] = qRgba(g, g, g, a);
    }
  }
  return QPixmap::fromImage(im);
}
}  // namespace

// ---------------------------------------------------------------- button

ToolBarButton::ToolBarButton(ToolBar& bar, std::string key, ButtonStyle style)
    : WithLook(&bar, Colours::Painted), key_(std::move(key)), style_(style) {
  // An empty key leaves the object name unset.
  if (!key_.empty()) setObjectName(ToQString(key_));
  // A separator lets mouse events through to the bar beneath it, so a press there reaches
  // ToolBar::mousePressEvent and never arms a button.
  if (style_ == ButtonStyle::Separator) setAttribute(Qt::WA_TransparentForMouseEvents);
}

// Assumes the parent is still the ToolBar passed to the constructor.
ToolBar& ToolBarButton::Bar() const { return *static_cast<ToolBar*>(parentWidget()); }

void ToolBarButton::Image(int16_t v) {
  image_ = v;
  update();
}

// Latching a Group button releases the other members of its run. Clearing the value touches only
// this button, and neither case emits ButtonClick.
void ToolBarButton::Value(bool v) {
  pressed_ = v;
  if (v && style_ == ButtonStyle::Group) Bar().ReleaseGroupOf(*this);
  update();
}

// A hidden button takes no room: the relayout closes the gap it leaves.
void ToolBarButton::Visible(bool v) {
  visible_ = v;
  setVisible(v);
  Bar().Relayout();
}

void ToolBarButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), FromOleColor(BackColor()));
  if (style_ == ButtonStyle::Separator) return;
  // down_ is the transient mouse press and pressed_ the latched value. Either one draws the button
  // sunken and shifts its contents 1 px right and down. A latched button that is not held also
  // gets a dithered white fill inside the bevel.
  const bool sunken = down_ || pressed_;
  if (pressed_ && !down_) p.fillRect(rect().adjusted(1, 1, -1, -1), QBrush(Qt::white, Qt::Dense4Pattern));
  detail::DrawBevel(p, rect(), sunken ? Bevel::Inset : Bevel::Raised, 1);
  const int off = sunken ? 1 : 0;
  const ImageList* images = Bar().Images();
  // image_ is a 1-based index into the list, and 0 or any index past Count draws no picture.
  if (images && image_ >= 1 && image_ <= images->Count()) {
    QPixmap pm = images->Picture(image_);
    if (!isEnabled()) pm = Greyed(pm);
    p.drawPixmap((width() - pm.width()) / 2 + off, kPad + off, pm);
  }
  if (Caption().empty()) return;
  p.setFont(font());
  const QRect box = detail::ToolBarCaptionRect(*this).translated(off, off);
  const QString text = ToQString(Caption());
  // A disabled caption is etched: first white, offset 1 px, then grey over it.
  if (!isEnabled()) {
    p.setPen(Qt::white);
    p.drawText(box.translated(1, 1), detail::kToolBarCaptionFlags, text);
    p.setPen(QColor(128, 128, 128));
  } else {
    p.setPen(FromOleColor(ForeColor()));
  }
  p.drawText(box, detail::kToolBarCaptionFlags, text);
}

void ToolBarButton::mousePressEvent(QMouseEvent* e) {
  // MouseDown is reported for any button, in bar coordinates. Only the left button arms the button
  // itself.
  Bar().ReportMouseDown(e, mapToParent(e->position().toPoint()));
  if (e->button() == Qt::LeftButton) {
    down_ = true;
    update();
  }
  e->accept();
}

// Dragging off the button pops it up and dragging back sinks it again, but only while the left
// button is held.
void ToolBarButton::mouseMoveEvent(QMouseEvent* e) {
  if (!(e->buttons() & Qt::LeftButton)) return;
  const bool inside = rect().contains(e->position().toPoint());
  if (inside != down_) {
    down_ = inside;
    update();
  }
}

void ToolBarButton::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  // A click needs both the press and the release on this button. A disabled button repaints but
  // fires nothing.
  const bool click = down_ && rect().contains(e->position().toPoint());
  down_ = false;
  update();
  if (click && isEnabled()) Bar().Pressed(*this);
}

// ---------------------------------------------------------------- bar

ToolBar::ToolBar(QWidget* parent) : WithLook(parent, Colours::Painted) {
  // Watching the parent's resizes lets a docked bar follow its size (see eventFilter).
  if (parent) parent->installEventFilter(this);
}

ToolBar::~ToolBar() = default;

ToolBarButton& ToolBar::AddButton(const std::string& key, const std::string& caption, ButtonStyle style,
                                  int16_t image) {
  // Keys must be unique, but empty keys are never compared, so any number of unkeyed buttons may
  // be added.
  if (!key.empty())
    for (const ToolBarButton* b : buttons_)
      if (b->Key() == key) rt::Raise(rt::err::DuplicateKey);
  // The bar is the Qt parent. buttons_ holds plain pointers for order and lookup.
  auto* b = new ToolBarButton(*this, key, style);
  b->Look::Font(Look::Font());
  b->Caption(caption);
  b->Image(image);
  b->setVisible(true);
  buttons_.push_back(b);
  Relayout();
  return *b;
}

// An empty or unknown key raises InvalidCall.
ToolBarButton& ToolBar::Buttons(const std::string& key) const {
  if (!key.empty())
    for (ToolBarButton* b : buttons_)
      if (b->Key() == key) return *b;
  rt::Raise(rt::err::InvalidCall);
}

ToolBarButton& ToolBar::Buttons(int16_t index) const {
  // The index is 1-based: 1 is the first button added.
  if (index < 1 || index > ButtonCount()) rt::Raise(rt::err::SubscriptOutOfRange);
  return *buttons_[static_cast<size_t>(index - 1)];
}

void ToolBar::Images(ImageList* v) {
  // Disconnecting stops the old list's Changed from relaying to this bar. The new list's changes
  // relayout, since the button size depends on its image size.
  if (images_) disconnect(images_, nullptr, this, nullptr);
  images_ = v;
  if (v) connect(v, &ImageList::Changed, this, [this] { Relayout(); });
  Relayout();
}

void ToolBar::Align(int16_t v) {
  // Values 0 to 4 are cast straight to ToolBarAlign, so the enum's order must match these numbers.
  if (v < 0 || v > 4) rt::Raise(rt::err::InvalidPropertyValue);
  align_ = static_cast<ToolBarAlign>(v);
  Relayout();
}

void ToolBar::Font(std::shared_ptr<StdFont> v) {
  Look::Font(v);
  // Buttons draw captions with their own font, while ButtonSize measures with the bar's, so the
  // two are kept alike.
  for (ToolBarButton* b : buttons_) b->Look::Font(v);
  Relayout();
}

// Every non-separator button gets this one size. For example, 16x16 images and a widest caption of
// 40 px with a 13 px font give (40+6+2) x (3+16+2+13+3) = 48x37. The same images with no captions
// give 24x22.
QSize ToolBar::ButtonSize() const {
  const int imageW = images_ ? images_->ImageWidth() : 0;
  const int imageH = images_ ? images_->ImageHeight() : 0;
  QFontMetrics fm(font());
  int textW = 0;
  bool captions = false;
  for (const ToolBarButton* b : buttons_) {
    if (b->Style() == ButtonStyle::Separator || b->Caption().empty()) continue;
    captions = true;
    const QString t = Plain(b->Caption());
    // The larger of advance and bounding width covers glyphs that overhang their advance.
    textW = std::max({textW, fm.horizontalAdvance(t), fm.boundingRect(t).width()});
  }
  const int width = std::max(imageW, textW) + 2 * kPad + 2;
  const int height = kPad + imageH + (captions ? (imageH ? 2 : 0) + fm.height() : 0) + kPad;
  return QSize(width, height);
}

// This is the length of one unwrapped line. For example, at Top, three 24 px buttons and a
// separator give 4+72+8 = 84 by 22+4 = 26.
QSize ToolBar::sizeHint() const {
  const QSize button = ButtonSize();
  int length = 2 * kMargin;
  for (const ToolBarButton* b : buttons_)
    if (b->Visible())
      length += b->Style() == ButtonStyle::Separator ? kSeparator
                : Horizontal(align_)                 ? button.width()
                                                     : button.height();
  return Horizontal(align_) ? QSize(length, button.height() + 2 * kMargin)
                            : QSize(button.width() + 2 * kMargin, length);
}

// Returns the bar's breadth for the given length: 2*kMargin plus one button breadth per line. With
// no visible buttons it still counts one line. With place false it only measures, which Dock uses
// before it knows its final size.
int ToolBar::LayOut(int length, bool place) {
  const bool across = Horizontal(align_);
  const QSize button = ButtonSize();
  const int breadthOf = across ? button.height() : button.width();
  int pos = kMargin;
  int line = 0;
  bool any = false;
  for (ToolBarButton* b : buttons_) {
    if (!b->Visible()) continue;
    const bool sep = b->Style() == ButtonStyle::Separator;
    const int along = sep ? kSeparator : (across ? button.width() : button.height());
    if (pos > kMargin && pos + along > length - kMargin) {
      pos = kMargin;
      ++line;
    }
    if (place) {
      const int cross = kMargin + line * breadthOf;
      const QRect r = across ? QRect(pos, cross, along, breadthOf) : QRect(cross, pos, breadthOf, along);
      detail::SetGeometryNow(b, r);
    }
    pos += along;
    any = true;
  }
  return 2 * kMargin + (any ? line + 1 : 1) * breadthOf;
}

void ToolBar::Relayout() {
  // An undocked or parentless bar keeps its size and only reflows inside it. A docked bar is
  // resized through Dock.
  if (align_ == ToolBarAlign::None || !parentWidget()) {
    LayOut(Horizontal(align_) ? width() : height(), true);
    update();
    return;
  }
  Dock();
}

void ToolBar::Dock() {
  QWidget* p = parentWidget();
  // docking_ blocks re-entry: the geometry change below can raise resizes of this bar and its
  // parent while Dock is still running.
  if (!p || align_ == ToolBarAlign::None || docking_) return;
  docking_ = true;
  const int pw = p->width();
  const int ph = p->height();
  QRect r;
  switch (align_) {
    // The measuring pass gives the thickness needed at the parent's width. The placing pass after
    // SetGeometryNow uses the size the bar actually got.
    case ToolBarAlign::Top: r = QRect(0, 0, pw, LayOut(pw, false)); break;
    case ToolBarAlign::Bottom: {
      const int h = LayOut(pw, false);
      r = QRect(0, ph - h, pw, h);
      break;
    }
    case ToolBarAlign::Left: r = QRect(0, 0, LayOut(ph, false), ph); break;
    case ToolBarAlign::Right: {
      const int w = LayOut(ph, false);
      r = QRect(pw - w, 0, w, ph);
      break;
    }
    case ToolBarAlign::None: break;
  }
  detail::SetGeometryNow(this, r);
  LayOut(Horizontal(align_) ? width() : height(), true);
  update();
  docking_ = false;
}

// A group is a maximal run of adjacent Group buttons in insertion order, and any other style,
// separators included, ends it. Hidden buttons still belong to their run. pressed_ is cleared
// directly rather than through Value, which would release the group again.
void ToolBar::ReleaseGroupOf(const ToolBarButton& b) {
  auto at = std::find(buttons_.begin(), buttons_.end(), &b);
  if (at == buttons_.end()) return;
  auto first = at;
  while (first != buttons_.begin() && (*(first - 1))->Style() == ButtonStyle::Group) --first;
  for (auto it = first; it != buttons_.end() && (*it)->Style() == ButtonStyle::Group; ++it)
    if (*it != &b && (*it)->pressed_) {
      (*it)->pressed_ = false;
      (*it)->update();
    }
}

void ToolBar::Pressed(ToolBarButton& b) {
  // A separator never fires ButtonClick, even if it reaches here.
  if (b.Style() == ButtonStyle::Separator) return;
  // A Group button latches down before handlers see the click.
  if (b.Style() == ButtonStyle::Group) b.Value(true);
  Dispatch(this, [&] { emit ButtonClick(&b); });
}

void ToolBar::ReportMouseDown(QMouseEvent* e, QPoint at) {
  Dispatch(this, [&] {
    // buttons() | button() keeps the button that caused the press in the mask. The position is in
    // pixels of the bar and is multiplied by kTwipsPerPixel.
    emit MouseDown(detail::ButtonMask(e->buttons() | e->button()), detail::ShiftMask(e->modifiers()),
                   static_cast<float>(at.x() * kTwipsPerPixel), static_cast<float>(at.y() * kTwipsPerPixel));
  });
}

void ToolBar::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), FromOleColor(BackColor()));
}

void ToolBar::mousePressEvent(QMouseEvent* e) {
  ReportMouseDown(e, e->position().toPoint());
  e->accept();
}

bool ToolBar::eventFilter(QObject* watched, QEvent* event) {
  // Only resizes of the current parent redock. The event is passed on unfiltered.
  if (watched == parentWidget() && event->type() == QEvent::Resize) Dock();
  return QWidget::eventFilter(watched, event);
}

void ToolBar::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  if (e->type() == QEvent::FontChange) Relayout();
  // The filter moves with the bar on a reparent, so resizes of a former parent stop redocking it.
  if (e->type() == QEvent::ParentAboutToChange && parentWidget()) parentWidget()->removeEventFilter(this);
  if (e->type() == QEvent::ParentChange && parentWidget()) {
    parentWidget()->installEventFilter(this);
    Relayout();
  }
}

void ToolBar::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  // An outside resize reflows the buttons to the new size. During Dock the placing pass there does
  // it instead.
  if (!docking_) LayOut(Horizontal(align_) ? width() : height(), true);
}

namespace detail {
QRect ToolBarCaptionRect(const ToolBarButton& b) {
  const ImageList* images = b.Bar().Images();
  const int imageH = images ? images->ImageHeight() : 0;
  // The caption box starts 2 px below the picture, or at kPad with no images. It is inset by kPad
  // at the sides and ends 1 px above the bottom.
  const int top = kPad + imageH + (imageH ? 2 : 0);
  return QRect(kPad, top, b.width() - 2 * kPad, b.height() - top - 1);
}
}  // namespace detail

}  // namespace forms
