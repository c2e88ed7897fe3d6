/*
 * A window that hosts a KarstInfoBox beside six labelled figures, which ShowStatistics fills from
 * the box's ThisDataMayHaveChanged signal. A single shared instance is managed through
 * LibraryForm. The Close menu item and closing the frame both unload it.
 */
#include "zorvanth/KarstInfoForm.h"

#include <QCloseEvent>

#include "forms/design.h"
#include "forms/libraryform.h"
#include "rt/format.h"

namespace zorvanth {

namespace {

constexpr int kLabelLeft = 6285;
constexpr int kLabelWidth = 705;
constexpr int kDataLeft = 7050;
constexpr int kDataWidth = 495;
constexpr int kRowTop = 120;
constexpr int kRowStep = 390;
constexpr int kRowHeight = 285;

std::string TwoDigits(int16_t v) { return rt::Format(v, "00"); }

}  // namespace

KarstInfoForm::KarstInfoForm() {
  setObjectName("KarstInfoForm");
  Caption("Karst Information");
  const auto font = forms::StdFont::Create("Comic Sans MS", 8.25f);
  Font(font);
  menuClose_ = new forms::MenuItem(this, "menuClose", "&Close");
  AddMenu(menuClose_);
  // The width reaches the data column's right edge plus a margin: 7050 + 495 + 120 = 7665.
  ClientSizeTwips(kDataLeft + kDataWidth + 120, 2400 + 120);
  KarstInfoBox_ = Place<KarstInfoBox>("KarstInfoBox", 60, 60, ClientArea());

  struct Row {
    const char* label;
    const char* caption;
    const char* data;
    forms::Label** target;
  };
  // Each row makes a caption label and a data label, and stores the data label through its
  // pointer.
  const Row rows[] = {{"labelMin", "Min", "dataMinimum", &dataMinimum_},
                      {"labelMax", "Max", "dataMaximum", &dataMaximum_},
                      {"labelSpread", "Spread", "dataSpread", &dataSpread_},
                      {"labelMedian", "Median", "dataMedian", &dataMedian_},
                      {"labelMean", "Mean", "dataMean", &dataMean_},
                      {"labelMode", "Mode", "dataMode", &dataMode_}};
  int top = kRowTop;
  for (const Row& r : rows) {
    auto* label = forms::Make<forms::Label>(ClientArea(), r.label, {kLabelLeft, top, kLabelWidth, kRowHeight});
    label->Caption(r.caption);
    label->Font(font);
    auto* data = forms::Make<forms::Label>(ClientArea(), r.data, {kDataLeft, top, kDataWidth, kRowHeight});
    data->Caption("???");
    data->Font(font);
    data->Alignment(forms::LabelAlignment::RightJustify);
    *r.target = data;
    // Rows sit 390 twips apart, with tops at 120, 510, 900 and so on.
    top += kRowStep;
  }
  connect(KarstInfoBox_, &KarstInfoBox::ThisDataMayHaveChanged, this, &KarstInfoForm::ShowStatistics);
  connect(menuClose_, &forms::MenuItem::Click, this, [] { Unload(); });

  // Loading: the panel as designed, then strategy 16 with the list and the cursor shown.
  KarstInfoBox_->ReadProperties(forms::PropertyBag());
  KarstInfoBox_->CardCountStrategy(CountStrategyPossibilities::OrvaneAPC);
  KarstInfoBox_->CardCountListVisibility(true);
  KarstInfoBox_->scrollCursorVisibility(true);
}

KarstInfoForm::~KarstInfoForm() = default;

KarstInfoForm& KarstInfoForm::DefaultInstance() { return forms::LibraryForm<KarstInfoForm>::Instance(); }
bool KarstInfoForm::Loaded() { return forms::LibraryForm<KarstInfoForm>::Loaded(); }
void KarstInfoForm::Unload() { forms::LibraryForm<KarstInfoForm>::Unload(); }

void KarstInfoForm::ShowStatistics(int16_t CountMinimum, int16_t CountMaximum, int16_t CountSpread, int16_t CountMean,
                                   int16_t CountMedian, int16_t CountMode1, int16_t) {
  // The "00" format pads each figure to two digits, so 5 shows as "05". The mode uses plain
  // rt::Str instead.
  dataMinimum_->Caption(TwoDigits(CountMinimum));
  dataMaximum_->Caption(TwoDigits(CountMaximum));
  dataSpread_->Caption(TwoDigits(CountSpread));
  dataMedian_->Caption(TwoDigits(CountMedian));
  dataMean_->Caption(TwoDigits(CountMean));
  dataMode_->Caption(rt::Str(CountMode1));
}

// Closing the window by its frame unloads it as the menu does.
void KarstInfoForm::closeEvent(QCloseEvent* e) {
  forms::Form::closeEvent(e);
  // Only the shared instance unloads itself. Any other instance just closes.
  if (e->isAccepted() && Loaded() && &DefaultInstance() == this) Unload();
}

}  // namespace zorvanth
