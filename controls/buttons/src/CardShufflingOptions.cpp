/*
 * Shows five shuffle-method option buttons on a captioned panel and keeps the chosen method.
 * Clicking a button emits CardShuffleMethodChanged with its index. Setting CardShuffleMethod
 * selects the button of that value. The property table saves and reloads the value through that
 * setter, so a load selects a button the same way.
 */
#include "fenmorrow/CardShufflingOptions.h"

#include "forms/design.h"
#include "forms/extender.h"
#include "rt/arith.h"

namespace fenmorrow {

namespace {

// One option button: its control-array index, which is also the value the control reports, its
// caption, left edge, tool tip and whether it starts enabled.
struct MethodOption {
  int16_t index;
  const char* caption;
  int left;
  const char* toolTip;
  bool enabled;
};

constexpr MethodOption kMethods[] = {
    {0, "No Shuffling", 720, "No Shuffling produces extreme practice-counts.", true},
    {1, "Strip Shuffle", 2280,
     "Cards are Little-stripped, Big-stripped and then Little-stripped - 3 sets of times.", true},
    {2, "S-Thru Shuffle", 3720,
     "Cards are Little-stripped, followed by a \"perfect\" reverse-intertwine.", true},
    {3, "SM Box Shuffle", 5160, "Cards are Shuffled with the VarurozEzivad BOX.", false},
    {4, "Random Shuffle", 6720, "Cards are Shuffled \"Randomly\".", true},
};

}  // namespace

CardShufflingOptions::CardShufflingOptions(QWidget* parent) : forms::UserControl(parent) {
  ScaleMode(forms::ScaleUnits::Pixels);
  resize(forms::SizeTwips(8565, 1245));

  panelCardShufflingOptions_ = forms::Make<forms::Panel3D>(this, "panelCardShufflingOptions", {0, 0, 8565, 1250});
  panelCardShufflingOptions_->Caption("Card Shuffling Options");
  panelCardShufflingOptions_->CaptionAlignment(Qt::AlignHCenter | Qt::AlignTop);
  panelCardShufflingOptions_->Font(forms::StdFont::Create("Comic Sans MS", 14.25f, true));
  panelCardShufflingOptions_->ToolTipText(
      "Different Shuffle Methods produce a different \"Flavor\" of Drills.");

  // Every button has the same top (550) and size (1215 by 500); only the left edge differs, so the
  // five sit in one row from 720 to 6720.
  for (const MethodOption& m : kMethods) {
    auto* opt = forms::Make(optCardShuffleMethod, m.index, panelCardShufflingOptions_, {m.left, 550, 1215, 500});
    opt->Caption(m.caption);
    opt->ToolTipText(m.toolTip);
    opt->BackColor(0x00C0C0C0u);
    opt->Font(forms::StdFont::Create("Comic Sans MS", 9.75f, true));
    opt->setEnabled(m.enabled);
    // The index is copied so that each lambda reports its own button; for example, the Strip
    // Shuffle button emits CardShuffleMethodChanged(1).
    int16_t i = m.index;
    connect(opt, &forms::OptionButton::Click, this, [this, i] { emit CardShuffleMethodChanged(i); });
  }

  CardShuffleMethod(GenericCardShufflePossibilities::noGenericCardShuffle);
}

void CardShufflingOptions::CardShuffleMethod(GenericCardShufflePossibilities v) {
  // The button is found before the method is stored, so a method that no button shows
  // is never kept.
  forms::OptionButton& opt = optCardShuffleMethod(rt::CheckInt16(static_cast<int32_t>(v)));
  method_ = v;
  // Selecting a button that was not selected runs its Click, which emits CardShuffleMethodChanged;
  // a button that is already selected gives no event.
  opt.Value(true);
}

const forms::PropertyTable<CardShufflingOptions>& CardShufflingOptions::Properties() {
  using T = CardShufflingOptions;
  // Loaded through the let: the button is selected and reports.
  static const auto table = forms::PropertyTable<T>().Add<int32_t>(
      "CardShuffleMethod", 0, [](const T& c) { return static_cast<int32_t>(c.method_); },
      [](T& c, int32_t v) { c.CardShuffleMethod(static_cast<GenericCardShufflePossibilities>(v)); });
  return table;
}

void CardShufflingOptions::ReadProperties(const forms::PropertyBag& PropBag) { Properties().Read(*this, PropBag); }

void CardShufflingOptions::WriteProperties(forms::PropertyBag& PropBag) { Properties().Write(*this, PropBag); }

}  // namespace fenmorrow
