#pragma once
// The tool bar: a row (or column) of buttons, each with a picture from an image list and
// a caption under it, docked along an edge of its container. Buttons are addressed by
// key. A push button acts once per click; a group button stays pressed until another
// button of its group is pressed (a group is a run of group buttons between separators,
// one pressed at a time); a separator is a gap that cannot be clicked. A click on an
// enabled button raises ButtonClick with the button; every press on the bar or on a
// button raises MouseDown. Buttons that do not fit the bar's length wrap to a further
// row (column), and a docked bar grows across to hold them.
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "forms/flashable.h"
#include "forms/imagelist.h"
#include "forms/look.h"

namespace forms {

class ToolBar;

// The platform's numbers.
enum class ButtonStyle : int16_t { Push = 0, Group = 2, Separator = 3 };
// Where a tool bar docks in its container: nowhere (it stays where it was put), or along
// the top, bottom, left or right edge, across the container's whole width (height).
enum class ToolBarAlign : int16_t { None = 0, Top = 1, Bottom = 2, Left = 3, Right = 4 };

// One button of a tool bar: a child widget of the bar, named by its key.
class ToolBarButton : public WithLook<QWidget>, public Flashable {
  Q_OBJECT

 public:
  ToolBar& Bar() const;
  const std::string& Key() const { return key_; }
  ButtonStyle Style() const { return style_; }
  // The index of its picture in the bar's image list; 0 for none.
  int16_t Image() const { return image_; }
  void Image(int16_t v);
  // Kept for the host (a customise dialog shows it); the bar does not show it.
  const std::string& Description() const { return description_; }
  void Description(const std::string& v) { description_ = v; }
  // Pressed (true) or not. Pressing a group button releases the others of its group.
  bool Value() const { return pressed_; }
  void Value(bool v);

  // The settings, not whether the button can be seen now. A hidden button leaves no gap.
  bool Visible() const override { return visible_; }
  void Visible(bool v) override;
  bool Enabled() const override { return isEnabled(); }
  void Enabled(bool v) override { setEnabled(v); }
  // A tool bar button is never the window's default button: false, and a set is ignored.
  bool Default() const override { return false; }
  void Default(bool) override {}

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;

 private:
  friend class ToolBar;
  ToolBarButton(ToolBar& bar, std::string key, ButtonStyle style);

  std::string key_;
  ButtonStyle style_;
  std::string description_;
  int16_t image_ = 0;
  bool pressed_ = false;
  bool down_ = false;
  bool visible_ = true;
};

class ToolBar : public WithLook<QWidget> {
  Q_OBJECT

 public:
  explicit ToolBar(QWidget* parent = nullptr);
  ~ToolBar() override;

  // Adds a button at the end and returns it. A key already on the bar is a duplicate
  // (457); the empty key is no key (separators usually have none).
  ToolBarButton& AddButton(const std::string& key, const std::string& caption = {},
                           ButtonStyle style = ButtonStyle::Push, int16_t image = 0);
  // The button with the key (5 when none has it), or at the 1-based index (9 outside).
  ToolBarButton& Buttons(const std::string& key) const;
  ToolBarButton& Buttons(int16_t index) const;
  int16_t ButtonCount() const { return static_cast<int16_t>(buttons_.size()); }

  // The pictures of the buttons; none until set. The bar does not own the list.
  ImageList* Images() const { return images_; }
  void Images(ImageList* v);
  // 0 to 4; another value is an invalid property value (380).
  int16_t Align() const { return static_cast<int16_t>(align_); }
  void Align(int16_t v);
  // The size every button (not separator) has: the widest caption or the picture, and
  // the picture over the caption.
  QSize ButtonSize() const;
  // The size that holds every visible button in one row (column when docked left or
  // right).
  QSize sizeHint() const override;
  // The button font is the bar's: setting it gives every button the same font object.
  std::shared_ptr<StdFont> Font() const { return Look::Font(); }
  void Font(std::shared_ptr<StdFont> v);

 signals:
  void ButtonClick(forms::ToolBarButton* Button);
  // Button: 1 left, 2 right, 4 middle; Shift: 1 shift, 2 control, 4 alt; X and Y in
  // twips from the bar's top left corner.
  void MouseDown(int16_t Button, int16_t Shift, float X, float Y);

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  friend class ToolBarButton;
  // Places the buttons in rows (columns when docked left or right) of the given length
  // in pixels; returns the breadth the rows take.
  int LayOut(int length, bool place);
  void Relayout();
  void Dock();
  void Pressed(ToolBarButton& b);
  void ReportMouseDown(QMouseEvent* e, QPoint at);
  void ReleaseGroupOf(const ToolBarButton& b);

  std::vector<ToolBarButton*> buttons_;
  QPointer<ImageList> images_;
  ToolBarAlign align_ = ToolBarAlign::Top;
  bool docking_ = false;
};

namespace detail {
// Where a tool bar button lays out its caption, and how.
QRect ToolBarCaptionRect(const ToolBarButton& b);
inline constexpr int kToolBarCaptionFlags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextShowMnemonic;
}  // namespace detail

}  // namespace forms
