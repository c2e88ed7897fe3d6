/*
 * Shows a legend of five plays, each as a letter label and a word label, and turns a click on
 * either label, or a press of the matching letter key, into one of five selection signals. kRows
 * supplies each row's texts, positions and key. Both input paths meet in Select, which maps the
 * row index to its signal.
 */
#include "kelvadrin/HitStandLegend.h"

#include <QKeyEvent>
#include <memory>

#include "forms/application.h"
#include "forms/autosize.h"
#include "forms/design.h"

namespace kelvadrin {

namespace {
struct Row {
  const char* letter;
  forms::TwipsRect letterAt;
  const char* word;
  forms::TwipsRect wordAt;
  char key;
};
constexpr Row kRows[5] = {
    {"H -", {240, 490, 525, 405}, "Hit", {780, 540, 360, 345}, 'H'},
    {"S -", {220, 855, 495, 405}, "Stand", {750, 900, 645, 345}, 'S'},
    {"P -", {240, 1245, 450, 405}, "Split", {750, 1305, 555, 345}, 'P'},
    {"D -", {220, 1650, 510, 405}, "Double", {750, 1695, 765, 345}, 'D'},
    {"G -", {220, 2055, 495, 405}, "Surrender", {750, 2100, 1140, 345}, 'G'},
};
}  // namespace

HitStandLegend::HitStandLegend(QWidget* parent) : forms::UserControl(parent) {
  resize(forms::SizeTwips(2085, 2655));
  setFocusPolicy(Qt::StrongFocus);
  panelLegend_ = forms::Make<forms::Panel3D>(this, "panelLegend", {0, 0, 2100, 2655});
  panelLegend_->Caption("Legend");
  panelLegend_->CaptionAlignment(Qt::AlignTop | Qt::AlignHCenter);
  panelLegend_->Font(std::make_shared<forms::StdFont>("Comic Sans MS", 14.25f));
  panelLegend_->ToolTipText("Click Letters or Use Keyboard to make your Decisions");
  // Each row's two labels go into the control array rows_[i], as items 0 and 1.
  for (int i = 0; i < 5; ++i) {
    auto label = [&](int16_t index, forms::TwipsRect at, const char* text, std::shared_ptr<forms::StdFont> font) {
      forms::Label* l = forms::Make(rows_[static_cast<size_t>(i)], index, panelLegend_, at);
      l->BackColor(0x00C0C0C0u);
      l->Font(std::move(font));
      l->Caption(text);
      forms::SizeToCaption(*l);
      // The slot copies i, so each label keeps its own row index after the loop moves on.
      connect(l, &forms::Label::Click, this, [this, i] { Select(i); });
    };
    label(0, kRows[i].letterAt, kRows[i].letter, std::make_shared<forms::StdFont>("Comic Sans MS", 14.25f, true));
    label(1, kRows[i].wordAt, kRows[i].word, std::make_shared<forms::StdFont>("Comic Sans MS", 12.0f));
  }
}

// Row indices follow kRows, from 0 for Hit to 4 for Surrender; any other index emits nothing.
void HitStandLegend::Select(int row) {
  switch (row) {
    case 0: emit HitWasSelected(); break;
    case 1: emit StandWasSelected(); break;
    case 2: emit SplitWasSelected(); break;
    case 3: emit DoubleWasSelected(); break;
    case 4: emit SurrenderWasSelected(); break;
    default: break;
  }
}

// Only the letter keys choose a play, with or without Shift and Alt; with Ctrl nothing.
// Function and keypad keys are not letters.
void HitStandLegend::keyPressEvent(QKeyEvent* e) {
  const int key = e->key();
  // Qt's letter key codes run without gaps from Key_A to Key_Z, so the offset gives the letter;
  // pressing G, for example, gives 'G', which matches row 4 and selects Surrender.
  if (key >= Qt::Key_A && key <= Qt::Key_Z && !(e->modifiers() & Qt::ControlModifier)) {
    const char letter = static_cast<char>('A' + (key - Qt::Key_A));
    for (int i = 0; i < 5; ++i)
      if (kRows[i].key == letter) {
        forms::Dispatch(this, [this, i] { Select(i); });
        e->accept();
        return;
      }
  }
  // Keys that match no row, such as X, are passed on to the base handler.
  forms::UserControl::keyPressEvent(e);
}

// Keeps the panel filling the control's whole scale area.
void HitStandLegend::Resize() {
  forms::Extender panel(*panelLegend_);
  panel.Width(ScaleWidth());
  panel.Height(ScaleHeight());
}

}  // namespace kelvadrin
