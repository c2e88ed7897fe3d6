/*
 * Shows the state of an owned table cycle as one of 17 option buttons. The buttons are laid out in
 * a large two-column frame and a small three-column frame, and the display type decides which
 * frame shows. Most commands forward to the cycle and then select the button for the new state.
 * SkipACycle, DispatchToNextCycle and ResetYourself forward without reselecting. Numbered cycle
 * events 1 to kEventCount are re-raised as this control's own events until the destructor cuts the
 * links. The display type is saved as an integer property.
 */
#include "draventh/TableCycleDisplay.h"

#include "forms/design.h"
#include "forms/font.h"

namespace draventh {

namespace {

using ostrevin::TableCycleStatePossibilities;

// States 0 to 16, so the caption table and each frame hold 17 entries.
constexpr int16_t kLastState = 16;
constexpr int16_t kMiniBase = 100;  // element 100 + n stands for state n in the small frame

struct CycleCaptions {
  const char* large;
  const char* small;
};

constexpr CycleCaptions kCaptions[kLastState + 1] = {
    {"(&0) Table Is Closed!", "(&0) Closed"},
    {"(&1) Open the Table", "(&1) Open"},
    {"(&2) Wash the Cards", "(&2) Wash"},
    {"(&3) Look for New Players", "(&3) Players"},
    {"(&4) Shuffle Cards", "(&4) Shuffle"},
    {"(&5) Players Bet", "(&5) Players Bet"},
    {"(&6) Cards are Dealt", "(&6)Deal"},
    {"(&7) Settle SideBets", "(&7) SideBets"},
    {"(&8) Settle Insurance", "(&8) Insurance"},
    {"(&9) Play the Hands", "(&9) Play"},
    {"(10) &Dealer Plays", "(10) &Dealer Plays"},
    {"(11) &Make Payoffs", "(11) &Payoffs"},
    {"(12) &Scoop Cards", "(12) &Scoop"},
    {"(13) &Cleanup Table", "(13) &Clean"},
    {"(14) &new Dealer ???", "(14) &Relief?"},
    {"(15) &Table Acctg.", "(15) &Acctg."},
    {"(16) &Final Considerations", "(16) &Final"},
};

// The two arrangements, in twips.
constexpr forms::TwipsRect kMaxiFrame{120, 120, 7245, 3855};
// The small frame sits in a smaller panel; see the panel sizes below.
constexpr forms::TwipsRect kMiniFrame{140, 120, 5780, 2115};
constexpr int kMaxiPanelWidth = 7695, kMaxiPanelHeight = 4335;
constexpr int kMiniPanelWidth = 6090, kMiniPanelHeight = 2400;

// The large buttons in two columns of nine and eight; the small in three columns of six.
forms::TwipsRect MaxiPlace(int n) { return {180 + (n / 9) * 3540, 300 + (n % 9) * 380, 3420, 330}; }
// For example, state 7 falls in column 1, row 1: left 1990, top 570. In the large layout, state 16
// falls in column 1, row 7: left 3720, top 2960.
forms::TwipsRect MiniPlace(int n) { return {120 + (n / 6) * 1870, 270 + (n % 6) * 300, 1800, 285}; }

std::shared_ptr<forms::StdFont> Comic() { return forms::StdFont::Create("Comic Sans MS", 8.25f); }

}  // namespace

// The cycle is made here and owned through a shared pointer for the display's whole life.
TableCycleDisplay::TableCycleDisplay(QWidget* parent)
    : forms::UserControl(parent), ourTableCycle_(std::make_shared<ostrevin::TableCycle>()) {
  // Starts at the large-layout size, to match the large frame shown first.
  resize(forms::SizeTwips(kMaxiPanelWidth, kMaxiPanelHeight));

  panelButtonContainer_ =
      forms::Make<forms::Panel3D>(this, "panelButtonContainer", {0, 0, kMaxiPanelWidth, kMaxiPanelHeight});
  panelButtonContainer_->Caption("Table-Cycle Cycler");
  // The frames cover the middle; the caption shows in the strip beneath them, which the
  // small layout leaves narrow.
  panelButtonContainer_->Font(forms::StdFont::Create("Comic Sans MS", 6.75f));
  panelButtonContainer_->CaptionAlignment(Qt::AlignHCenter | Qt::AlignBottom);

  frameMaxiButtonContainer_ = forms::Make<forms::Frame3D>(panelButtonContainer_, "frameMaxiButtonContainer", kMaxiFrame);
  frameMiniButtonContainer_ = forms::Make<forms::Frame3D>(panelButtonContainer_, "frameMiniButtonContainer", kMiniFrame);
  for (forms::Frame3D* f : {frameMaxiButtonContainer_, frameMiniButtonContainer_}) {
    f->Caption("Table Cycles");
    f->Font(Comic());
  }
  // As laid out for a display placed anew: the large frame in front.
  frameMiniButtonContainer_->setVisible(false);

  for (int16_t n = 0; n <= kLastState; ++n) {
    auto* large = forms::Make(optionTableCycle, n, frameMaxiButtonContainer_, MaxiPlace(n));
    large->Caption(kCaptions[n].large);
    // The small button for state n is element kMiniBase + n; for example, state 5 is element 105.
    auto* small = forms::Make(optionTableCycle, static_cast<int16_t>(kMiniBase + n), frameMiniButtonContainer_,
                              MiniPlace(n));
    small->Caption(kCaptions[n].small);
    for (forms::OptionButton* b : {large, small}) b->Font(Comic());
  }

  // The owned cycle lives no longer than the display, so the relay may hold it.
  for (int32_t n = 1; n <= kEventCount; ++n)
    relay_.push_back(ourTableCycle_->CycleEventNumber(n).Connect([this, n] { CycleEventNumber(n).Raise(); }));
}

TableCycleDisplay::~TableCycleDisplay() {
  // Cuts every relay first, so a cycle event can no longer call into a display being torn down.
  for (rt::Connection& c : relay_) c.Disconnect();
}

void TableCycleDisplay::AddThisToYourSelf(TableCycleStatePossibilities ThisValue) {
  ourTableCycle_->AddThisToYourSelf(ThisValue);
  SelectTheCycleButton();
}

void TableCycleDisplay::BumpYourSelf() {
  ourTableCycle_->BumpYourSelf();
  SelectTheCycleButton();
}

void TableCycleDisplay::DownYourCycle() {
  ourTableCycle_->DownYourCycle();
  SelectTheCycleButton();
}

// Unlike the other moves, this does not reselect a button, so the shown button can lag the cycle
// until the next reselecting call.
void TableCycleDisplay::SkipACycle() { ourTableCycle_->SkipACycle(); }

void TableCycleDisplay::UpYourCycle() {
  ourTableCycle_->UpYourCycle();
  SelectTheCycleButton();
}

TableCycleStatePossibilities TableCycleDisplay::TableCycleValue() const { return ourTableCycle_->TableCycleValue(); }

void TableCycleDisplay::DispatchToNextCycle() { ourTableCycle_->DispatchToNextCycle(); }

// Resets without reselecting, unlike ResetYourSelf below.
void TableCycleDisplay::ResetYourself() { ourTableCycle_->ResetYourself(); }

void TableCycleDisplay::ResetYourSelf() {
  ourTableCycle_->ResetYourself();
  SelectTheCycleButton();
}

TableCycleStatePossibilities TableCycleDisplay::WeAre() const { return ourTableCycle_->TableCycleValue(); }

void TableCycleDisplay::SelectTheCycleButton() {
  const int32_t state = static_cast<int32_t>(WeAre());
  if (state >= 0 && state <= kLastState) {
    // Selects the large-frame element n only; the small element kMiniBase + n is not touched.
    optionTableCycle(state).Value(true);
    return;
  }
  // A value reached by adding has no button: none is shown rather than a stale one.
  for (int16_t n = 0; n <= kLastState; ++n) optionTableCycle(n).Value(false);
}

void TableCycleDisplay::TableCycleDisplayType(TypeOfTableCycleDisplay v) {
  type_ = v;
  ArrangeTheButtonFrames();
}

// Shows one frame, hides the other, and resizes the container to match the chosen layout.
void TableCycleDisplay::ArrangeTheButtonFrames() {
  switch (type_) {
    case TypeOfTableCycleDisplay::stdTableCycleDisplay:
      frameMiniButtonContainer_->setVisible(false);
      forms::MoveTwips(*frameMaxiButtonContainer_, kMaxiFrame.left, kMaxiFrame.top, kMaxiFrame.width,
                       kMaxiFrame.height);
      frameMaxiButtonContainer_->setVisible(true);
      forms::MoveTwips(*panelButtonContainer_, 0, 0, kMaxiPanelWidth, kMaxiPanelHeight);
      break;
    case TypeOfTableCycleDisplay::miniTableCycleDisplay:
      frameMaxiButtonContainer_->setVisible(false);
      forms::MoveTwips(*frameMiniButtonContainer_, kMiniFrame.left, kMiniFrame.top, kMiniFrame.width,
                       kMiniFrame.height);
      frameMiniButtonContainer_->setVisible(true);
      forms::MoveTwips(*panelButtonContainer_, 0, 0, kMiniPanelWidth, kMiniPanelHeight);
      // Shrunk to the panel, height first; never grown.
      if (Height() > kMiniPanelHeight) Height(kMiniPanelHeight);
      if (Width() > kMiniPanelWidth) Width(kMiniPanelWidth);
      break;
    // Any other type value leaves the layout as it was.
    default:
      break;
  }
}

const forms::PropertyTable<TableCycleDisplay>& TableCycleDisplay::Properties() {
  using T = TableCycleDisplay;
  // Reading the property goes through the TableCycleDisplayType setter, so loading a saved value
  // also rearranges the frames.
  static const auto table = forms::PropertyTable<T>().Add<int32_t>(
      "TableCycleDisplayType", 1, [](const T& c) { return static_cast<int32_t>(c.type_); },
      [](T& c, int32_t v) { c.TableCycleDisplayType(static_cast<TypeOfTableCycleDisplay>(v)); });
  return table;
}

void TableCycleDisplay::ReadProperties(const forms::PropertyBag& PropBag) { Properties().Read(*this, PropBag); }

void TableCycleDisplay::WriteProperties(forms::PropertyBag& PropBag) { Properties().Write(*this, PropBag); }

}  // namespace draventh
