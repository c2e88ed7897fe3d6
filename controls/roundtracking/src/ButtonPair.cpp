/*
 * Builds two stacked command buttons with a grey shadow line between them, sized in twips, and
 * re-emits their clicks as the pair's own signals. Per-button colour, caption, enabled and visible
 * accessors take index 1 or 2. RefreshResetButtons wraps one pair that fills it, captions the
 * buttons "&Refresh" and "&Reset", and forwards the pair's two clicks as refresh and reset
 * signals.
 */
#include "zorvanth/ButtonPair.h"

#include "forms/design.h"
#include "forms/font.h"

namespace zorvanth {

namespace {

constexpr int kWidth = 1020;
constexpr int kButtonHeight = 330;
constexpr int kLineY = 360;
// 2 * 330 + 60 = 720 twips, so the bottom button starts at 720 - 330 = 390 and the 60-twip gap
// from 330 to 390 holds the shadow line at 360.
constexpr int kHeight = 2 * kButtonHeight + 60;
// The back colour the property tables give as default; the constructor itself paints both buttons
// 0x00C0C0C0.
constexpr uint32_t kButtonFace = 0x8000000Fu;

}  // namespace

// ---------------------------------------------------------------- ButtonPair

ButtonPair::ButtonPair(QWidget* parent) : forms::UserControl(parent) {
  resize(forms::SizeTwips(kWidth, kHeight));
  // One font object, applied to both buttons in the loop below.
  const auto font = forms::StdFont::Create("Comic Sans MS", 8.25f);
  // Element 1 of the cmdButton array, placed at the top edge with the full width.
  auto* top = forms::Make(cmdButton, 1, this, {0, 0, kWidth, kButtonHeight});
  top->Caption("Button-1");
  auto* bottom = forms::Make(cmdButton, 2, this, {0, kHeight - kButtonHeight, kWidth, kButtonHeight});
  bottom->Caption("Button-2");
  for (auto* b : {top, bottom}) {
    b->BackColor(0x00C0C0C0u);
    b->Font(font);
  }
  ShadowLine_ = new forms::Line(this);
  ShadowLine_->setObjectName("ShadowLine");
  ShadowLine_->SetPoints(0, kLineY, kWidth, kLineY);
  ShadowLine_->BorderColor(0x00808080u);
  // Each button's Click becomes the matching pair signal, so callers never connect to the array
  // elements.
  connect(top, &forms::CommandButton::Click, this, &ButtonPair::Button1WasClicked);
  connect(bottom, &forms::CommandButton::Click, this, &ButtonPair::Button2WasClicked);
}

// Only indices 1 and 2 resolve; any other yields null, so every getter below answers 0, an empty
// string or false, and every setter does nothing.
forms::CommandButton* ButtonPair::Button(int16_t which) const {
  return which == 1 || which == 2 ? cmdButton.Item(which) : nullptr;
}

uint32_t ButtonPair::BackColor(int16_t WhichColor) const {
  auto* b = Button(WhichColor);
  return b ? b->BackColor() : 0;
}
void ButtonPair::BackColor(int16_t WhichColor, uint32_t v) {
  if (auto* b = Button(WhichColor)) b->BackColor(v);
}

std::string ButtonPair::Caption(int16_t WhichCaption) const {
  auto* b = Button(WhichCaption);
  return b ? b->Caption() : std::string();
}
void ButtonPair::Caption(int16_t WhichCaption, const std::string& v) {
  if (auto* b = Button(WhichCaption)) b->Caption(v);
}

bool ButtonPair::Enabled(int16_t WhichControl) const {
  auto* b = Button(WhichControl);
  return b && b->Enabled();
}
void ButtonPair::Enabled(int16_t WhichControl, bool v) {
  if (auto* b = Button(WhichControl)) b->Enabled(v);
}

bool ButtonPair::Visibility(int16_t WhichControl) const {
  auto* b = Button(WhichControl);
  return b && b->Visible();
}
void ButtonPair::Visibility(int16_t WhichControl, bool v) {
  if (auto* b = Button(WhichControl)) b->Visible(v);
}

const forms::PropertyTable<ButtonPair>& ButtonPair::Properties() {
  using T = ButtonPair;
  // Built once on the first call and shared by all instances; the caption defaults are the
  // property names themselves.
  static const forms::PropertyTable<T> table =
      forms::PropertyTable<T>()
          .Add<int32_t>("Button1BackColor", static_cast<int32_t>(kButtonFace),
                        [](const T& c) { return static_cast<int32_t>(c.BackColor(1)); },
                        [](T& c, int32_t v) { c.BackColor(1, static_cast<uint32_t>(v)); })
          .Add<int32_t>("Button2BackColor", static_cast<int32_t>(kButtonFace),
                        [](const T& c) { return static_cast<int32_t>(c.BackColor(2)); },
                        [](T& c, int32_t v) { c.BackColor(2, static_cast<uint32_t>(v)); })
          .Add<std::string>("cstButtonNumber1", "cstButtonNumber1", [](const T& c) { return c.Caption(1); },
                            [](T& c, std::string v) { c.Caption(1, v); })
          .Add<std::string>("cstButtonNumber2", "cstButtonNumber2", [](const T& c) { return c.Caption(2); },
                            [](T& c, std::string v) { c.Caption(2, v); });
  return table;
}

void ButtonPair::ReadProperties(const forms::PropertyBag& PropBag) { Properties().Read(*this, PropBag); }
void ButtonPair::WriteProperties(forms::PropertyBag& PropBag) { Properties().Write(*this, PropBag); }

// ---------------------------------------------------------------- RefreshResetButtons

RefreshResetButtons::RefreshResetButtons(QWidget* parent) : forms::UserControl(parent) {
  resize(forms::SizeTwips(kWidth, kHeight));
  // The inner pair covers the whole control at the same 1020 by 720 twips.
  ButtonPair_ = forms::Make<ButtonPair>(this, "ButtonPair", {0, 0, kWidth, kHeight});
  // Replaces the pair's own "Button-1" and "Button-2" captions.
  NameTheButtons();
  connect(ButtonPair_, &ButtonPair::Button1WasClicked, this, &RefreshResetButtons::RefreshButtonWasClicked);
  connect(ButtonPair_, &ButtonPair::Button2WasClicked, this, &RefreshResetButtons::ResetButtonWasClicked);
}

void RefreshResetButtons::NameTheButtons() {
  ButtonPair_->Caption(1, "&Refresh");
  ButtonPair_->Caption(2, "&Reset");
}

const forms::PropertyTable<RefreshResetButtons>& RefreshResetButtons::Properties() {
  using T = RefreshResetButtons;
  static const forms::PropertyTable<T> table =
      forms::PropertyTable<T>()
          .Add<int32_t>("Button1BackColor", static_cast<int32_t>(kButtonFace),
                        [](const T& c) { return static_cast<int32_t>(c.BackColor(1)); },
                        [](T& c, int32_t v) { c.BackColor(1, static_cast<uint32_t>(v)); })
          .Add<int32_t>("Button2BackColor", static_cast<int32_t>(kButtonFace),
                        [](const T& c) { return static_cast<int32_t>(c.BackColor(2)); },
                        [](T& c, int32_t v) { c.BackColor(2, static_cast<uint32_t>(v)); });
  return table;
}

void RefreshResetButtons::ReadProperties(const forms::PropertyBag& PropBag) {
  // The inner pair reads an empty bag, not PropBag; then this control's colours are read, and
  // NameTheButtons runs last so the Refresh and Reset captions stand whatever either read set.
  ButtonPair_->ReadProperties(forms::PropertyBag());
  Properties().Read(*this, PropBag);
  NameTheButtons();
}

// Only the two back colours are written; the captions are never saved.
void RefreshResetButtons::WriteProperties(forms::PropertyBag& PropBag) { Properties().Write(*this, PropBag); }

}  // namespace zorvanth
