/*
 * Builds three card-counting panels from forms controls. CardEffectCardData shows one card rank
 * with its effect figure, a HI/Mid/LO option group and a Track check box; the option buttons'
 * indexes 1000, 2000 and 3000 double as the clump setting, and all three settings are saved
 * through one static property table. CardValuePanel lays out ten of these for ranks 1 to 10, loads
 * each one from a property bag built in code, and re-emits their signals tagged with the card's
 * index. CardDenomCounts shows a total and one count per rank, each kept in a counter created on
 * first use.
 */
#include "tessivar/CardEffectPanels.h"

#include "forms/design.h"
#include "forms/extender.h"
#include "forms/font.h"
#include "rt/error.h"
#include "rt/format.h"

namespace tessivar {

namespace {

constexpr uint32_t kYellow = 0x0000FFFFu;
constexpr uint32_t kTeal = 0x00808000u;
constexpr uint32_t kWhite = 0x00FFFFFFu;
constexpr uint32_t kTotalHeader = 0x0080C0FFu;

std::shared_ptr<forms::StdFont> SansSerif() { return forms::StdFont::Create("MS Sans Serif", 8.25f); }

}  // namespace

// ================================================================ CardEffectCardData

CardEffectCardData::CardEffectCardData(QWidget* parent) : forms::UserControl(parent) {
  // The frame fills the whole control at design size; Resize later stretches it to the current
  // size.
  resize(forms::SizeTwips(kWidthTwips, kHeightTwips));
  frameCardEffectData_ = forms::Make<forms::Frame3D>(this, "frameCardEffectData", {0, 0, kWidthTwips, kHeightTwips});

  labelCardValue_ = forms::Make<forms::Label>(frameCardEffectData_, "labelCardValue", {150, 180, 660, 420});
  labelCardValue_->Caption("N");
  labelCardValue_->ForeColor(kYellow);
  labelCardValue_->BackColor(kTeal);
  labelCardValue_->Font(forms::StdFont::Create("Arial", 12, true));
  labelCardValue_->Alignment(forms::LabelAlignment::Center);

  labelCardEffect_ = forms::Make<forms::Label>(frameCardEffectData_, "labelCardEffect", {60, 660, 840, 240});
  labelCardEffect_->Caption("NN.N");
  labelCardEffect_->Font(SansSerif());
  labelCardEffect_->Alignment(forms::LabelAlignment::Center);
  labelCardEffect_->ToolTipText("Relative overall Card-effect");

  // index is both the option button's array index and the clump value stored in clump_ when that
  // button is clicked.
  struct Option {
    int16_t index;
    const char* caption;
    const char* tip;
    int top;
  };
  // The invisible option 0 clears the three when it is selected.
  const Option options[] = {{3000, "HI", "Card is assumed to be HIGH", 960},
                            {2000, "Mid", "Card is assumed to be MID", 1185},
                            {1000, "LO", "Card is assumed to be LOW", 1410},
                            {0, "0", "", 1410}};
  for (const Option& o : options) {
    auto* b = forms::Make(optionHIMidLO, o.index, frameCardEffectData_, {90, o.top, 780, 225});
    b->Caption(o.caption);
    b->Font(SansSerif());
    // Option 0 has an empty tip, so its tooltip is left unset.
    if (*o.tip) b->ToolTipText(o.tip);
    if (o.index == 0) b->hide();
    // The index is copied into a local so the lambda holds it by value; o refers into an array
    // that only lives for the constructor.
    const int16_t index = o.index;
    // A click stores the index straight into clump_ without going through CardEffectClumpValue, so
    // no button is re-set; e.g. clicking Mid sets clump_ to 2000 and emits
    // ClumpTypeChangedTo(2000).
    connect(b, &forms::OptionButton::Click, this, [this, index] {
      clump_ = static_cast<CardEffectClumpPossibilities>(index);
      emit PropertyChanged("ourClumpSetting");
      emit ClumpTypeChangedTo(index);
    });
  }

  auto* track = forms::Make(checkTrackUpcard, 1000, frameCardEffectData_, {90, 1650, 800, 225});
  track->Caption("Track");
  track->Font(SansSerif());
  track->ToolTipText("Track this Card");
  // The signal carries whether the check box's Value is nonzero when the click is handled.
  connect(track, &forms::CheckBox::Click, this, [this, track] { emit UpcardTrackHasChanged(track->Value() != 0); });
}

void CardEffectCardData::Resize() {
  forms::detail::SetGeometryNow(frameCardEffectData_, QRect(0, 0, width(), height()));
}

// Only 1 to 10 change the caption: 1 shows "A", and 2 to 10 show the number, e.g. 7 gives "7". Any
// other value is still stored and reported, but the label keeps its previous text, which is "N"
// until the first valid value.
void CardEffectCardData::CardEffectValue(CardEffectCardValuePossibilities v) {
  value_ = v;
  const int32_t n = static_cast<int32_t>(v);
  if (n == 1) labelCardValue_->Caption("A");
  else if (n >= 2 && n <= 10) labelCardValue_->Caption(rt::Format(n, "0"));
  emit PropertyChanged("CardEffectValue");
}

void CardEffectCardData::CardEffectValueIsWorth(float v) {
  worth_ = v;
  emit PropertyChanged("CardEffectValueIsWorth");
  // "#0.0" keeps one decimal and at least one integer digit, e.g. -19.4 gives "-19.4", 9 gives
  // "9.0" and 0 gives "0.0". PropertyChanged fires before the caption is rewritten.
  labelCardEffect_->Caption(rt::Format(v, "#0.0"));
}

void CardEffectCardData::CardEffectClumpValue(CardEffectClumpPossibilities v) {
  clump_ = v;
  const int32_t n = static_cast<int32_t>(v);
  // A nonzero value selects the button with that index, e.g. 3000 selects HI. Zero clears all
  // three visible buttons instead of selecting the hidden option 0.
  if (n != 0) {
    optionHIMidLO(n).Value(true);
  } else {
    for (int16_t i : {1000, 2000, 3000}) optionHIMidLO(i).Value(false);
  }
  emit PropertyChanged("ourClumpSetting");
}

const forms::PropertyTable<CardEffectCardData>& CardEffectCardData::Properties() {
  using T = CardEffectCardData;
  // The function-local static builds the table once and every instance shares it; its names must
  // match the strings passed to PropertyChanged.
  static const auto table =
      forms::PropertyTable<T>()
          .Add<int32_t>("CardEffectValue", 0, [](const T& c) { return static_cast<int32_t>(c.value_); },
                        [](T& c, int32_t v) { c.CardEffectValue(static_cast<CardEffectCardValuePossibilities>(v)); })
          .Add<float>("CardEffectValueIsWorth", 0.0f, [](const T& c) { return c.CardEffectValueIsWorth(); },
                      [](T& c, float v) { c.CardEffectValueIsWorth(v); })
          .Add<int32_t>("ourClumpSetting", 0, [](const T& c) { return static_cast<int32_t>(c.clump_); },
                        [](T& c, int32_t v) { c.clump_ = static_cast<CardEffectClumpPossibilities>(v); });
  return table;
}

void CardEffectCardData::ReadProperties(const forms::PropertyBag& PropBag) {
  // After reading, the button whose index equals clump_ is selected; for 0 that is the hidden
  // option, as for the ace card of CardValuePanel.
  Properties().Read(*this, PropBag);
  optionHIMidLO(static_cast<int32_t>(clump_)).Value(true);
}

void CardEffectCardData::WriteProperties(forms::PropertyBag& PropBag) { Properties().Write(*this, PropBag); }

// ================================================================ CardValuePanel

namespace {

// Holds one card's layout and starting settings; kPresets row 0 is a placeholder, so rows line up
// with the control indexes 1 to 10.
struct Preset {
  int left;
  int top;
  float worth;
  int32_t clump;
};
// Index 1 to 10: place in twips, card effect and clump class.
constexpr Preset kPresets[11] = {{0, 0, 0, 0},
                                 {260, 250, 31.0f, 0},
                                 {1380, 250, -19.4f, 1000},
                                 {2460, 250, -22.4f, 1000},
                                 {3490, 250, -28.0f, 1000},
                                 {4585, 250, -35.3f, 1000},
                                 {260, 2360, -23.4f, 2000},
                                 {1380, 2360, -14.3f, 2000},
                                 {2460, 2360, 0.0f, 2000},
                                 {3490, 2360, 9.0f, 3000},
                                 {4560, 2360, 25.7f, 3000}};

}  // namespace

CardValuePanel::CardValuePanel(QWidget* parent) : forms::UserControl(parent) {
  resize(forms::SizeTwips(kWidthTwips, kHeightTwips));
  panelCardValuePanel_ = forms::Make<forms::Panel3D>(this, "panelCardValuePanel", {0, 0, kWidthTwips, kHeightTwips});
  panelCardValuePanel_->Font(forms::StdFont::Create("Arial", 8.25f));
  // Cards 1 to 5 sit in the top row at top 250 and cards 6 to 10 in the lower row at top 2360,
  // each 975 by 1935 twips.
  for (int16_t i = 1; i <= 10; ++i) {
    const Preset& p = kPresets[i];
    auto* card = forms::Make(CardEffectData, i, panelCardValuePanel_, {p.left, p.top, 975, 1935});
    // Each card control loads the settings stored with the panel.
    forms::PropertyBag bag;
    // Filling a bag and calling ReadProperties runs the same path as loading saved settings, so
    // the caption, the effect label and the selected button are all set; e.g. card 3 gets caption
    // "3", effect "-22.4" and LO selected.
    bag.WriteProperty("CardEffectValue", rt::Variant(static_cast<int32_t>(i)));
    bag.WriteProperty("CardEffectValueIsWorth", rt::Variant(p.worth));
    bag.WriteProperty("ourClumpSetting", rt::Variant(p.clump));
    card->ReadProperties(bag);
    // The lambdas capture i by value, so each forwarded signal carries its own card's index from 1
    // to 10.
    connect(card, &CardEffectCardData::ClumpTypeChangedTo, this,
            [this, i](int32_t setting) { emit ClumpTypeChangedTo(i, setting); });
    connect(card, &CardEffectCardData::UpcardTrackHasChanged, this,
            [this, i](bool track) { emit UpcardTrackHasChanged(i, track); });
  }
}

CardEffectClumpPossibilities CardValuePanel::CardEffectClumpValue(int16_t Index) const {
  return CardEffectData(Index).CardEffectClumpValue();
}

void CardValuePanel::CardEffectClumpValue(int16_t Index, CardEffectClumpPossibilities v) {
  // Integer division truncates to a whole thousand, e.g. 2500 becomes 2000, and 999 becomes 0,
  // which clears all three buttons.
  const int32_t whole = static_cast<int32_t>(v) / 1000 * 1000;
  CardEffectData(Index).CardEffectClumpValue(static_cast<CardEffectClumpPossibilities>(whole));
}

CardEffectCardValuePossibilities CardValuePanel::CardEffectValue(int16_t Index) const {
  return CardEffectData(Index).CardEffectValue();
}

void CardValuePanel::CardEffectValue(int16_t Index, CardEffectCardValuePossibilities v) {
  CardEffectData(Index).CardEffectValue(v);
}

float CardValuePanel::CardEffectValueIsWorth(int16_t Index) const { return CardEffectData(Index).CardEffectValueIsWorth(); }

void CardValuePanel::CardEffectValueIsWorth(int16_t Index, float v) { CardEffectData(Index).CardEffectValueIsWorth(v); }

// ================================================================ CardDenomCounts

CardDenomCounts::CardDenomCounts(QWidget* parent) : forms::UserControl(parent) {
  resize(forms::SizeTwips(kWidthTwips, kHeightTwips));
  static const char* const kHeaders[14] = {"Cards", "A's", "2's", "3's", "4's", "5's", "6's",
                                           "7's",   "8's", "9's", "T's", "J's", "Q's", "K's"};
  constexpr int kLefts[7] = {120, 1440, 2760, 4080, 5400, 6720, 8040};
  // Index 0 is the total. i / 7 picks the row pair and i % 7 the column; e.g. i = 9 ("8's") lands
  // in the lower pair at left 2760, with the header at top 960 and the count at top 1320.
  for (int16_t i = 0; i <= 13; ++i) {
    const int block = i / 7;
    const int left = kLefts[i % 7];
    auto* header = forms::Make(labelCardHeader, i, this, {left, block == 0 ? 120 : 960, 1215, 375});
    header->Caption(kHeaders[i]);
    header->BackColor(i == 0 ? kTotalHeader : kYellow);
    header->Font(forms::StdFont::Create("Comic Sans MS", 9.75f));
    header->Alignment(forms::LabelAlignment::Center);
    auto* count = forms::Make(labelCardCount, i, this, {left, block == 0 ? 480 : 1320, 1215, 375});
    count->Caption("??");
    count->BackColor(kWhite);
    count->Font(forms::StdFont::Create("Comic Sans MS", 9.75f));
    count->Alignment(forms::LabelAlignment::Center);
  }
}

harrowel::IntegerData& CardDenomCounts::Counter(int16_t i) {
  // An index outside 0 to 13 raises before any counter is created.
  if (i < 0 || i > 13) rt::Raise(rt::err::SubscriptOutOfRange);
  if (!counters_[i]) counters_[i] = std::make_unique<harrowel::IntegerData>();
  return *counters_[i];
}

// The rank counter and the total counter 0 each go up by one, and their labels are rewritten with
// two digits, e.g. a count of 7 shows "07". With 0 as the value, counter 0 is bumped twice.
void CardDenomCounts::BumpTheCardCount(int16_t& forThisCardValue) {
  const int16_t r = forThisCardValue;
  harrowel::IntegerData& rank = Counter(r);
  rank.Increment();
  labelCardCount(r).Caption(rt::Format(rank.Value(), "00"));
  harrowel::IntegerData& total = Counter(0);
  total.Increment();
  labelCardCount(0).Caption(rt::Format(total.Value(), "00"));
}

// Reading a count creates its counter if it is missing, and raises for an index outside 0 to 13.
int16_t CardDenomCounts::CardCountValue(int16_t& Index) { return Counter(Index).Value(); }

void CardDenomCounts::ResetTheCounts() {
  // Only the counters are zeroed; the count labels keep their text until the next bump rewrites
  // them.
  for (int16_t i = 0; i <= 13; ++i) Counter(i).Zero();
}

}  // namespace tessivar
