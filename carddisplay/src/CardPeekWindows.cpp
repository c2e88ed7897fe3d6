/*
 * Wraps a card display in two peek controls that report how far the view moved. CardPeekWindow
 * puts a CardDisplayWindow above a horizontal scroll bar, and CardPeek3Window puts a
 * CardDisplayPanel behind a spin counter. Each control passes its new position to a PeekCounters,
 * which turns it into a signed distance from the last reported pointer. The control then emits
 * WindowWasScrolled with that distance and the new pointer. Both save only their window size,
 * through a property table built once per class.
 */
#include "tessivar/CardPeekWindows.h"

#include "forms/design.h"
#include "forms/extender.h"
#include "forms/font.h"
#include "rt/arith.h"
#include "rt/error.h"

namespace tessivar {

namespace {

constexpr const char* kWindowSize = "WindowSize";
// This is the value WindowSize takes when the bag has none; the constructors give the inner
// displays 13 at design time.
constexpr int16_t kDefaultWindowSize = 3;

// Both peek windows keep one saved property: their window size.
template <class T>
const forms::PropertyTable<T>& WindowSizeTable() {
  // Each instantiation has its own static table, built on first call. The getter and setter go
  // through the class's WindowSize, so the inner display and the PropertyChanged signal stay in
  // step.
  static const auto table = forms::PropertyTable<T>().template Add<int16_t>(
      kWindowSize, kDefaultWindowSize, [](const T& c) { return c.WindowSize(); }, [](T& c, int16_t v) { c.WindowSize(v); });
  return table;
}

}  // namespace

// ---------------------------------------------------------------- counters

harrowel::IntegerData& PeekCounters::Pointer_() {
  // Both counters are created on first use.
  if (!pointer_) pointer_ = std::make_unique<harrowel::IntegerData>();
  return *pointer_;
}

harrowel::IntegerData& PeekCounters::Distance_() {
  if (!distance_) distance_ = std::make_unique<harrowel::IntegerData>();
  return *distance_;
}

void PeekCounters::Step(int16_t position, int16_t newPointer) {
  // The distance is taken against the old pointer before the pointer is replaced, e.g. pointer 4
  // and position 7 give distance 3, and the pointer then becomes 7.
  Distance_().Value(rt::Sub16(position, Pointer_().Value()));
  Pointer_().Value(newPointer);
}

// ---------------------------------------------------------------- CardPeekWindow

CardPeekWindow::CardPeekWindow(QWidget* parent) : forms::UserControl(parent) {
  window_ = forms::Make<CardDisplayWindow>(this, "CardDisplayWindow", {0, 0, 9855, 1815});
  inner_ = window_;
  forms::PropertyBag design;
  // The design-time size goes through a property bag, so the inner window takes it the same way it
  // takes saved settings.
  design.WriteProperty(kWindowSize, rt::Variant(int16_t{13}));
  window_->ReadProperties(design);
  scrollBar_ = forms::Make<forms::ScrollBar>(this, "hscrollCardPeekWindow", {0, 1815, 9855, 255});
  // Both the final Change event and the live Scroll events report. A Change at the value that
  // Scroll just reported gives distance 0.
  connect(scrollBar_, &forms::ScrollBar::Change, this, &CardPeekWindow::Scrolled);
  connect(scrollBar_, &forms::ScrollBar::Scroll, this, &CardPeekWindow::Scrolled);
  resize(forms::SizeTwips(9855, 1815 + 255));
}

// A step whose distance leaves 16 bits raises the overflow to the scroll bar's event
// dispatch; the pointer stays as it was and nothing is reported.
void CardPeekWindow::Scrolled() {
  // The position and the new pointer are the same scroll value, so the distance is the change
  // since the previous report.
  counters_.Step(scrollBar_->Value(), scrollBar_->Value());
  emit WindowWasScrolled(counters_.Distance(), counters_.Pointer());
}

void CardPeekWindow::BarFollowsTheWindow() {
  // Only the bar's width follows the window; its height and position stay as they are.
  scrollBar_->resize(window_->width(), scrollBar_->height());
}

void CardPeekWindow::ScrollBarVisibility(bool v) {
  scrollBar_->setVisible(v);
  BarFollowsTheWindow();
}

void CardPeekWindow::WindowSize(int16_t v) {
  window_->WindowSize(v);
  emit PropertyChanged(kWindowSize);
  // The bar's width is matched again after the inner window takes the new size.
  BarFollowsTheWindow();
}

void CardPeekWindow::Resize() {
  // Only the inner window's width follows the control; its position and height stay, and the
  // scroll bar is not resized here.
  forms::detail::SetGeometryNow(window_, QRect(window_->pos(), QSize(width(), window_->height())));
}

const forms::PropertyTable<CardPeekWindow>& CardPeekWindow::Properties() { return WindowSizeTable<CardPeekWindow>(); }
void CardPeekWindow::ReadProperties(const forms::PropertyBag& PropBag) { Properties().Read(*this, PropBag); }
void CardPeekWindow::WriteProperties(forms::PropertyBag& PropBag) { Properties().Write(*this, PropBag); }

// ---------------------------------------------------------------- CardPeek3Window

CardPeek3Window::CardPeek3Window(QWidget* parent) : forms::UserControl(parent) {
  panel_ = forms::Make<CardDisplayPanel>(this, "CardDisplayWindow", {0, 0, 9870, 1800});
  inner_ = panel_;
  forms::PropertyBag design;
  design.WriteProperty("CardSlideDirection", rt::Variant(int32_t{-1}));
  design.WriteProperty("PanelCaption", rt::Variant(std::string(CardDisplayPanel::kDesignCaption)));
  panel_->ReadProperties(design);
  spinCounter_ = forms::Make<fenmorrow::SpinCounter>(this, "SpinCounter", {360, 660, 1500, 615});
  forms::PropertyBag counterDesign;
  counterDesign.WriteProperty("Height", rt::Variant(615.0f));
  counterDesign.WriteProperty("Font", forms::FontVariant(forms::StdFont::Create("Comic Sans MS", 9.75f)));
  spinCounter_->ReadProperties(counterDesign);
  connect(spinCounter_, &fenmorrow::SpinCounter::CounterValueHasChanged, this, &CardPeek3Window::CounterChanged);
  resize(forms::SizeTwips(9870, 1800));
}

void CardPeek3Window::CounterChanged(int16_t NewCounterValue) {
  // Here the position is the counter's current value and the new pointer is the value the signal
  // carries.
  counters_.Step(spinCounter_->CounterValue(), NewCounterValue);
  emit WindowWasScrolled(counters_.Distance(), counters_.Pointer());
}

void CardPeek3Window::SpinButtonVisibility(bool v) {
  spinCounter_->setVisible(v);
  // Left-hand handedness is set again on every visibility change, and also in WindowSize.
  spinCounter_->ControlHandedness(fenmorrow::SpinCounterPossibilities::LeftHandSpinCounter);
}

void CardPeek3Window::WindowSize(int16_t v) {
  panel_->WindowSize(v);
  emit PropertyChanged(kWindowSize);
  spinCounter_->ControlHandedness(fenmorrow::SpinCounterPossibilities::LeftHandSpinCounter);
}

void CardPeek3Window::Resize() {
  forms::detail::SetGeometryNow(panel_, QRect(panel_->pos(), QSize(width(), panel_->height())));
}

const forms::PropertyTable<CardPeek3Window>& CardPeek3Window::Properties() { return WindowSizeTable<CardPeek3Window>(); }
void CardPeek3Window::ReadProperties(const forms::PropertyBag& PropBag) { Properties().Read(*this, PropBag); }
void CardPeek3Window::WriteProperties(forms::PropertyBag& PropBag) { Properties().Write(*this, PropBag); }

}  // namespace tessivar
