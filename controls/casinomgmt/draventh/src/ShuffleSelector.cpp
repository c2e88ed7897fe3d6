/*
 * Lets the user pick a shuffle code as a letter and a number. A magnifier button, a box-card order
 * list and a wash selection list sit stacked below. The code lists are filled only at run time,
 * after the shuffles INI reader has read its data. A letter pick is checked against the
 * placeholder positions; a rejected pick quietly moves the list back to the last accepted letter
 * and beeps. An accepted pick reports the letter's position times ten, and a number pick reports
 * the number. The eventsAllowed_ and puttingBack_ flags keep the code's own list moves from being
 * handled as user picks.
 */
#include "draventh/ShuffleSelector.h"

#include <array>

#include "WashSelectionCode.h"
#include "forms/design.h"
#include "quillane/theShufflesINIFile.h"
#include "rt/format.h"
#include "rt/msgbox.h"

namespace draventh {

namespace {

// The letters in list order; each "?" and the leading "XX" hold a place no shuffle uses.
constexpr std::array<const char*, 27> kLetters = {"XX", "A", "B", "C", "D", "E", "F", "G", "H",
                                                  "I",  "J", "K", "L", "M", "N", "O", "P", "Q",
                                                  "R",  "?", "?", "U", "?", "?", "X", "Y", "?"};
// Digits 0 to 9; both the fill loop and the range check in ShuffleNumber use this count.
constexpr int16_t kNumbers = 10;

// Rejects any position outside the 27 letters and the six placeholders: "XX" at 0 and "?" at 19,
// 20, 22, 23 and 26. For example, 21 ("U") passes and 19 fails.
bool Choosable(int16_t position) {
  if (position < 0 || position >= static_cast<int16_t>(kLetters.size())) return false;
  for (int16_t never : {0, 19, 20, 22, 23, 26})
    if (position == never) return false;
  return true;
}

}  // namespace

ShuffleSelector::ShuffleSelector(QWidget* parent) : forms::UserControl(parent) {
  resize(forms::SizeTwips(3615, 1110));
  panelShuffleType_ = forms::Make<forms::Panel3D>(this, "panelShuffleType", {0, 0, 915, 330});
  panelShuffleType_->Caption("   Shuffle");
  panelShuffleType_->CaptionAlignment(Qt::AlignLeft | Qt::AlignVCenter);

  cmbShuffleLetter_ = forms::Make<forms::ComboBox>(this, "cmbShuffleLetter", {915, 0, 915, 315});
  cmbShuffleLetter_->DesignStyle(forms::ComboStyle::DropdownCombo);
  cmbShuffleLetter_->ToolTipText("Shuffle Code Letter");
  cmbShuffleNumber_ = forms::Make<forms::ComboBox>(this, "cmbShuffleNumber", {1890, 0, 915, 315});
  cmbShuffleNumber_->DesignStyle(forms::ComboStyle::DropdownCombo);
  cmbShuffleNumber_->ToolTipText("Shuffle Code Number");

  // The magnifier sits at the far right of the top row; the box-card and wash lists fill the next
  // two rows.
  ShuffleInformantMagnifier_ =
      forms::Make<MagnifyingGlass>(this, "ShuffleInformantMagnifier", {3165, 0, 450, 330});
  ShuffleInformantMagnifier_->Extender().ToolTipText("Click here to bring up the Shuffle Informant");
  BoxCardOrder_ = forms::Make<BoxCardOrder>(this, "BoxCardOrder", {0, 390, 3615, 330});
  BoxCardOrder_->Extender().ToolTipText("Select Box Card order");
  WashSelectionList_ = forms::Make<WashSelectionList>(this, "WashSelectionList", {0, 780, 3615, 330});
  WashSelectionList_->Extender().ToolTipText("Select Card Wash to use");

  connect(cmbShuffleLetter_, &forms::ComboBox::Click, this, &ShuffleSelector::LetterPicked);
  connect(cmbShuffleNumber_, &forms::ComboBox::Click, this, &ShuffleSelector::NumberPicked);
  connect(ShuffleInformantMagnifier_, &MagnifyingGlass::WasClicked, this,
          &ShuffleSelector::ShuffleInformantRequested);
  connect(WashSelectionList_, &WashSelectionList::WashTypeSelected, this, &ShuffleSelector::WashTypeChanged);
  connect(BoxCardOrder_, &BoxCardOrder::BoxCardOrderSelected, this, &ShuffleSelector::BoxCardOrderChanged);

  // The magnifier starts with no direction until a caller sets one through
  // ShuffleInformantMagnifyingGlass.
  ShuffleInformantMagnifier_->MagnifyingGlassType(MagnifyingGlassPossibilities::noMagnifyingGlassDirection);
}

std::string ShuffleSelector::BoxcardDescription() const { return BoxCardOrder_->BoxcardDescription(); }

void ShuffleSelector::LoadBoxCardOrder() { BoxCardOrder_->LoadUPcmbList(); }

void ShuffleSelector::LoadWashType() { WashSelectionList_->LoadUPcmbList(); }

MagnifyingGlassPossibilities ShuffleSelector::ShuffleInformantMagnifyingGlass() const {
  return ShuffleInformantMagnifier_->MagnifyingGlassType();
}

void ShuffleSelector::ShuffleInformantMagnifyingGlass(MagnifyingGlassPossibilities v) {
  ShuffleInformantMagnifier_->MagnifyingGlassType(v);
}

int16_t ShuffleSelector::ShuffleLetter() const { return cmbShuffleLetter_->ListIndex(); }

// Records the letter without checking it against Choosable, so this setter accepts a placeholder
// position.
void ShuffleSelector::ShuffleLetter(int16_t v) {
  letter_ = v;
  // The list's move is a pick of its own; that pick alone decides whether it is reported.
  eventsAllowed_ = false;
  cmbShuffleLetter_->ListIndex(v);
  eventsAllowed_ = true;
}

int16_t ShuffleSelector::ShuffleNumber() const { return cmbShuffleNumber_->ListIndex(); }

void ShuffleSelector::ShuffleNumber(int16_t v) {
  // An out-of-range number, such as 10, leaves both number_ and the list as they were.
  if (v < 0 || v >= kNumbers) return;
  number_ = v;
  eventsAllowed_ = false;
  cmbShuffleNumber_->ListIndex(v);
  eventsAllowed_ = true;
}

BoxCardOrderPossibilities ShuffleSelector::theBoxCardOrder() const { return BoxCardOrder_->thisCardOrder(); }

void ShuffleSelector::theBoxCardOrder(BoxCardOrderPossibilities v) { BoxCardOrder_->thisCardOrder(v); }

CardWashPossibilities ShuffleSelector::WashSelection() const { return WashSelectionList_->WashSelection(); }

void ShuffleSelector::WashSelection(CardWashPossibilities v) { WashSelectionList_->WashSelection(v); }

std::string ShuffleSelector::WashDescription() const { return WashSelectionList_->WashDescription(); }

// Gives both sub-controls an empty bag, as ReadProperties does, but loads no lists.
void ShuffleSelector::InitProperties() {
  BoxCardOrder_->ReadProperties(forms::PropertyBag());
  WashSelectionList_->ReadProperties(forms::PropertyBag());
}

void ShuffleSelector::ReadProperties(const forms::PropertyBag&) {
  BoxCardOrder_->ReadProperties(forms::PropertyBag());
  WashSelectionList_->ReadProperties(forms::PropertyBag());
  // At design time, the steps stop here, so the code lists stay empty.
  if (!Ambient().UserMode) return;
  // The reader is the library's one; the selector may be the first of the library's
  // controls to load, so it makes the reader when none exists yet.
  detail::MakeTheShufflesINIReader();
  // The data must be read before the lists below are filled and loaded.
  detail::ShufflesINIReader()->ReadYourData();
  FillTheShuffleCodeLists();
  LoadBoxCardOrder();
  LoadWashType();
}

// Letters are added in kLetters order, so a list position is the same index that Choosable checks.
void ShuffleSelector::FillTheShuffleCodeLists() {
  cmbShuffleLetter_->Clear();
  for (const char* letter : kLetters) cmbShuffleLetter_->AddItem(letter);
  cmbShuffleNumber_->Clear();
  for (int16_t n = 0; n < kNumbers; ++n) cmbShuffleNumber_->AddItem(rt::Str(n));
}

void ShuffleSelector::LetterPicked() {
  // Set only while a rejected pick is being put back, so the Click that move may raise is ignored.
  if (puttingBack_) return;
  const int16_t p = cmbShuffleLetter_->ListIndex();
  if (!Choosable(p)) {
    // Back to the letter accepted last, quietly: it is no new pick.
    puttingBack_ = true;
    // The destructor clears puttingBack_ on leaving the block, including through the return after
    // the beep.
    struct Done {
      bool& flag;
      ~Done() { flag = false; }
    } done{puttingBack_};
    cmbShuffleLetter_->ListIndex(letter_);
    rt::Beep();
    return;
  }
  ShuffleLetter(p);
  if (!eventsAllowed_) return;
  // The letter position times ten; for example, "C" at position 3 gives 30.
  int16_t code = static_cast<int16_t>(p * 10);
  emit ShuffleLetterChanged(code);
}

void ShuffleSelector::NumberPicked() {
  // No range check here; the position is recorded even when ShuffleNumber caused the move, and the
  // guard below only holds back the report.
  number_ = cmbShuffleNumber_->ListIndex();
  if (eventsAllowed_) emit ShuffleNumberChanged(number_);
}

}  // namespace draventh
