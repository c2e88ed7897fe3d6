/*
 * Builds property pages that let the user pick one integer-valued option for the selected streak
 * control. OptionValuePage holds an option-button array keyed by value. SelectionChanged checks
 * the option matching the first selected control, and ApplyChanges writes the checked option's key
 * back to that control. The fillingIn_ flag keeps programmatic checking from marking the page
 * changed. StreakProperties and TrioProperties supply the captions and option values and map them
 * to WinLose::ControlType and WinLoseTRIO::DisplayType through As, which raises TypeMismatch on
 * any other control type.
 */
#include "morquell/StreakPages.h"

#include "forms/font.h"
#include "morquell/StreakPanels.h"
#include "rt/error.h"

namespace morquell {

namespace {

constexpr int kOptionLeft = 240;
constexpr int kOptionHeight = 330;
// Each caption on one line, its blanks included.
constexpr int kOptionWidth = 3300;

// Rows are 480 apart: row 0 sits at 240 and row 2 at 1200.
int OptionTop(int row) { return 240 + row * 480; }
// A page of `rows` options, with the margins of the first all round.
QSize PageSize(int rows) {
  // For 3 rows the page is 2 * 240 + 3300 = 3780 wide and 1200 + 330 + 240 = 1770 high. For 2 rows
  // the height is 720 + 570 = 1290.
  return forms::SizeTwips(2 * kOptionLeft + kOptionWidth, OptionTop(rows - 1) + kOptionHeight + kOptionLeft);
}

template <class C>
C& As(QWidget& control) {
  auto* c = qobject_cast<C*>(&control);
  if (!c) rt::Raise(rt::err::TypeMismatch);
  return *c;
}

}  // namespace

namespace detail {

OptionValuePage::OptionValuePage(const char* arrayName, QWidget* parent)
    : forms::PropertyPage(parent), options_(arrayName) {}

OptionValuePage::~OptionValuePage() = default;

forms::OptionButton* OptionValuePage::AddOption(int16_t value, forms::TwipsRect at, const char* caption) {
  // The option is keyed in options_ by its value, which is how SelectionChanged and ApplyChanges
  // map between options and control values.
  forms::OptionButton* option = forms::Make(options_, value, this, at);
  option->Caption(caption);
  option->Font(forms::StdFont::Create("Comic Sans MS", 8.25f));
  connect(option, &forms::OptionButton::Click, this, [this] {
    if (!fillingIn_) Changed(true);
  });
  return option;
}

QWidget& OptionValuePage::First() const {
  // Both reading and writing need a selection, so an empty selection raises ObjectNotSet instead
  // of touching a control.
  if (SelectedControls().empty()) rt::Raise(rt::err::ObjectNotSet);
  return *SelectedControls().front();
}

void OptionValuePage::SelectionChanged() {
  const int32_t value = ValueOf(First());
  // fillingIn_ is raised around the programmatic Value changes so their Click handlers do not mark
  // the page changed.
  fillingIn_ = true;
  for (const auto& element : options_) element.second->Value(false);
  // A value of 0, or one with no option (such as 2 on the Trio page, which offers only 1 and 3),
  // leaves every option unchecked.
  if (value != 0 && options_.Exists(value)) options_(value).Value(true);
  fillingIn_ = false;
}

void OptionValuePage::ApplyChanges() {
  int32_t value = 0;
  // If several options were checked, the last one in iteration order wins. With none checked the
  // value is 0.
  for (const auto& element : options_)
    if (element.second->Value()) value = element.first;
  // Only the first selected control receives the value.
  SetValue(First(), value);
}

}  // namespace detail

// ---------------------------------------------------------------- StreakProperties

StreakProperties::StreakProperties(QWidget* parent) : OptionValuePage("optControlType", parent) {
  Caption("Streak Control Properties");
  resize(PageSize(3));
  const char* const captions[] = {"         this is a    Win-Streak Control", "         this is a    Lose-Streak Control",
                                  "         this is a    Streak-Ratio Control"};
  for (int16_t k = 1; k <= 3; ++k)
    AddOption(k, {kOptionLeft, OptionTop(k - 1), kOptionWidth, kOptionHeight}, captions[k - 1]);
}

int32_t StreakProperties::ValueOf(QWidget& control) const {
  return static_cast<int32_t>(As<WinLose>(control).ControlType());
}

void StreakProperties::SetValue(QWidget& control, int32_t v) const {
  As<WinLose>(control).ControlType(static_cast<WinLoseControlPossibilities>(v));
}

// ---------------------------------------------------------------- TrioProperties

TrioProperties::TrioProperties(QWidget* parent) : OptionValuePage("optDisplayType", parent) {
  Caption("Streak Trio Properties");
  resize(PageSize(2));
  // The keys are 1 and 3, the values these captions stand for in DisplayType, so a control holding
  // any other value shows no checked option.
  AddOption(1, {kOptionLeft, OptionTop(0), kOptionWidth, kOptionHeight}, "  Display Data       as Percentages");
  AddOption(3, {kOptionLeft, OptionTop(1), kOptionWidth, kOptionHeight}, "  Display Data       as Raw-data");
}

int32_t TrioProperties::ValueOf(QWidget& control) const {
  return static_cast<int32_t>(As<WinLoseTRIO>(control).DisplayType());
}

void TrioProperties::SetValue(QWidget& control, int32_t v) const {
  As<WinLoseTRIO>(control).DisplayType(static_cast<WinLoseDataDisplayPossibilities>(v));
}

}  // namespace morquell
