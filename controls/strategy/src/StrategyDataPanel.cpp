/*
 * Shows one strategy data block as a grid of captioned cells: the running and true counts in a
 * DualCardCountDisplay, the counts of aces, fives, tens and core cards, a clump verdict, and the
 * dealer's break share, strength ratio and ending total. The constructor lays out the titles,
 * caption cells, data cells and separator lines once. HereIsSomeStrategyDataBlockData holds the
 * block, and HereIsYourStrategyData rewrites the data captions from it. Single-precision values
 * pass through SevenDigits before formatting, and a press on either the panel or the control emits
 * PanelClick.
 */
#include "kelvadrin/StrategyDataPanel.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "forms/autosize.h"
#include "forms/design.h"
#include "rt/arith.h"
#include "rt/error.h"
#include "rt/format.h"

namespace kelvadrin {

namespace {
constexpr uint32_t kWhite = 0x00FFFFFFu;
constexpr uint32_t kGrey = 0x00C0C0C0u;

std::shared_ptr<forms::StdFont> FontOf(const char* name, float size, bool bold) {
  return std::make_shared<forms::StdFont>(name, size, bold);
}

// A data cell: white, bordered, centred; a caption cell is the same in its own colour.
void Cell(forms::Label& l, uint32_t back, std::shared_ptr<forms::StdFont> font, const char* text,
          const char* tip) {
  l.BackColor(back);
  l.BorderStyle(1);
  l.Alignment(forms::LabelAlignment::Center);
  l.Font(std::move(font));
  l.Caption(text);
  l.ToolTipText(tip);
}

forms::Label* Title(QWidget* on, const char* name, forms::TwipsRect r, const char* text) {
  auto* l = forms::Make<forms::Label>(on, name, r);
  l->BackColor(kGrey);
  l->Font(FontOf("Comic Sans MS", 12, true));
  l->Caption(text);
  forms::SizeToCaption(*l);
  return l;
}

// A single's value read as a double at its seven significant digits, as it shows: 123.45
// is formatted as 123.45, not as the 123.4499969 the single holds.
double SevenDigits(float v) {
  char text[32];
  // Thirty-two characters hold any float printed with %.7g, exponent included; strtod then reads
  // that text back as the double.
  std::snprintf(text, sizeof text, "%.7g", static_cast<double>(v));
  return std::strtod(text, nullptr);
}
}  // namespace

StrategyDataPanel::StrategyDataPanel(QWidget* parent) : forms::UserControl(parent) {
  resize(forms::SizeTwips(6045, 2400));
  panelStrategyInformation_ = forms::Make<forms::Panel3D>(this, "panelStrategyInformation", {0, 0, 6045, 2400});
  panelStrategyInformation_->BackColor(kGrey);
  QWidget* frame = panelStrategyInformation_;
  connect(panelStrategyInformation_, &forms::Panel3D::MouseDown, this, [this] { emit PanelClick(); });

  // Titles size themselves to their captions, so only the position part of each rectangle matters.
  Title(frame, "Label1", {2205, -10, 3150, 345}, "Strategy       Information");
  Title(frame, "labelCount", {585, 0, 630, 345}, "Count");
  CountDisplay_ = forms::Make<DualCardCountDisplay>(frame, "CountDisplay", {240, 320, 1335, 615});
  Title(frame, "labelClumpPlay", {345, 960, 1215, 345}, "Clump Play");
  Title(frame, "labelDealer", {3500, 930, 765, 345}, "Dealer");

  // The font helpers are called once per cell, so no two cells share a font object.
  const auto comicBold = [] { return FontOf("Comic Sans MS", 9.75f, true); };
  const auto sansBold = [] { return FontOf("MS Sans Serif", 9.75f, true); };
  const auto comic12 = [] { return FontOf("Comic Sans MS", 12, false); };
  // Caption cells are items of the lbl_ control array at the given indices, while data cells are
  // named labels kept in members.
  auto caption = [&](int16_t index, forms::TwipsRect r, uint32_t back, std::shared_ptr<forms::StdFont> font,
                     const char* text, const char* tip) {
    Cell(*forms::Make(lbl_, index, frame, r), back, std::move(font), text, tip);
  };
  auto data = [&](const char* name, forms::TwipsRect r, std::shared_ptr<forms::StdFont> font, const char* text,
                  const char* tip) {
    auto* l = forms::Make<forms::Label>(frame, name, r);
    Cell(*l, kWhite, std::move(font), text, tip);
    return l;
  };
  caption(10, {240, 1260, 1335, 320}, 0x00FFFFC0u, comicBold(), "Card-flow",
          "Indicates the Clump Favorability of the Cards on the Table");
  datClumpType_ = data("datClumpType", {240, 1560, 1335, 360}, comic12(), "Dealer +",
                       "varies from Dealer + (Super House Favorable) to Player + (Super Player Favorable)");
  caption(2, {1980, 315, 615, 300}, 0x008080FFu, sansBold(), "Aces", "Aces are Blackjack-favorable for the Player");
  caption(3, {2700, 320, 680, 300}, 0x0080FF80u, sansBold(), "Fives", "5's Favor the Dealer");
  caption(4, {3525, 320, 975, 300}, 0x00C0C0FFu, sansBold(), "Tens", "Ten-Value Cards are more   Player-favorable");
  caption(5, {4600, 320, 1275, 300}, 0x00FFFFC0u, sansBold(), "Core Cards",
          "Core Cards: 5, 6, 7 & 8 - Favor the Dealer");
  datAces_ = data("datAces", {1980, 620, 625, 320}, comicBold(), "00", "The # of Aces Dealt in this Deck/Shoe");
  datFives_ = data("datFives", {2700, 620, 680, 320}, comicBold(), "00", "The # of 5's Dealt in this Deck/Shoe");
  dat10Count_ = data("dat10Count", {3525, 620, 975, 320}, comicBold(), "00", "The # of 10's Dealt in this Deck/Shoe");
  datCoreCards_ = data("datCoreCards", {4600, 620, 1275, 320}, comicBold(), "00",
                       "The # of Core Card's Dealt in this Deck/Shoe");
  caption(7, {1920, 1220, 1200, 320}, 0x0080FFFFu, comicBold(), "Break %",
          "The Dealer Break % s/b 28.3% against a \"Random Shuffle\"");
  datDealerBreaks_ = data("datDealerBreaks", {1920, 1520, 1200, 360}, comic12(), "NN.N%",
                          "The Dealer Break % for THIS Shoe - Press F3 for more Details");
  caption(12, {3240, 1220, 1200, 320}, 0x008080FFu, comicBold(), "Strength",
          "The Dealer's Hand-Strength - Computed as a Ratio - 1.0 is 50-50");
  datDealerStrength_ = data("datDealerStrength", {3240, 1520, 1200, 360}, comic12(), "unknown",
                            "Computed as Dealer-StrongHands \\ Dealer-StiffHands");
  caption(11, {4600, 1220, 1200, 320}, 0x0080FFFFu, comicBold(), "End Total",
          "The Dealer Ending Total s/b 18.52 against a \"Random Shuffle\"");
  datEndingTotal_ = data("datEndingTotal", {4600, 1520, 1200, 360}, comic12(), "NN.NN",
                         "The Dealer Ending Total for THIS Shoe - Press F3 for more Details");

  // The lines lie under the labels, as a frame's drawn lines do.
  auto line = [](forms::Line* l, float x1, float y1, float x2, float y2, int16_t width) {
    l->SetPoints(x1, y1, x2, y2);
    l->BorderWidth(width);
    l->lower();
  };
  // element adds a new line to a control array at the given index; named makes a standalone line
  // that is known only by its object name.
  auto element = [frame](forms::ControlArray<forms::Line>& a, int16_t index) {
    return a.Add(index, new forms::Line(frame));
  };
  auto named = [frame](const char* name) {
    auto* l = new forms::Line(frame);
    l->setObjectName(name);
    return l;
  };
  line(element(lineStrategy_, 0), 1770, 90, 1770, 2300, 2);
  line(element(lineStrategy_, 1), 120, 1000, 5900, 1000, 2);
  line(element(lineStrategy_, 2), 120, 1960, 5900, 1960, 2);
  line(named("Line2"), 120, 1000, 120, 1940, 2);
  line(named("Line1"), 5920, 1000, 5920, 1940, 2);
  line(named("Line3"), 1900, 1185, 3260, 1185, 1);
  line(named("Line4"), 4410, 1185, 5820, 1185, 1);
  line(element(lineDealerDataSeparator_, 1), 3160, 1220, 3160, 1920, 1);
  line(element(lineDealerDataSeparator_, 2), 4500, 1220, 4500, 1920, 1);
}

// Bands the value: 11 and up is Player +, 8 to 10 is Player -, 7 is Neutral, 4 to 6 is Dealer -,
// and anything below 4, negatives included, is Dealer +. The trailing space gives Neutral the same
// eight characters as the other verdicts.
std::string StrategyDataPanel::GetClumpStuff(int16_t& ClumpType) {
  if (ClumpType >= 11) return "Player +";
  if (ClumpType >= 8) return "Player -";
  if (ClumpType == 7) return "Neutral ";
  if (ClumpType >= 4) return "Dealer -";
  return "Dealer +";
}

void StrategyDataPanel::HereIsSomeStrategyDataBlockData(
    const std::shared_ptr<pellarow::StrategyDataData>& aStrategyDataBlock) {
  // A null block is replaced by a freshly made default one, so the captions are always filled from
  // a real block and held_ is not null after this call.
  held_ = aStrategyDataBlock ? aStrategyDataBlock : std::make_shared<pellarow::StrategyDataData>();
  HereIsYourStrategyData(*held_);
}

void StrategyDataPanel::HereIsYourStrategyData(const pellarow::StrategyDataData& thisSDB) {
  CountDisplay_->RunningCountValue(thisSDB.RunningCount());
  CountDisplay_->TrueCountValue(thisSDB.TrueCount());
  datAces_->Caption(rt::Str(thisSDB.AceCount()));
  datFives_->Caption(rt::Str(thisSDB.FiveCount()));
  dat10Count_->Caption(rt::Str(thisSDB.TenCount()));
  // ClumpType is widened to 32 bits and then narrowed through rt::CheckInt16 before the banding.
  int16_t clump = rt::CheckInt16(static_cast<int32_t>(thisSDB.ClumpType()));
  datClumpType_->Caption(GetClumpStuff(clump));
  datCoreCards_->Caption(rt::Str(thisSDB.CoreCardCount()));
  datDealerBreaks_->Caption(rt::Format(SevenDigits(thisSDB.DealerBreaks()), "#0.0"));
  float ratio = 0;
  // Zero stiff hands leave the ratio at 0, shown as 0.00, instead of dividing by zero; otherwise,
  // for example, 3 strong and 2 stiff give 1.5, shown as 1.50.
  if (const float stiff = thisSDB.DealerHandStiff(); stiff != 0) {
    const double q = SevenDigits(thisSDB.DealerHandStrong()) / SevenDigits(stiff);
    // The negated test also catches a NaN quotient, because every comparison with NaN is false; a
    // quotient beyond float range raises Overflow instead of becoming infinity.
    if (!(std::fabs(q) <= std::numeric_limits<float>::max())) rt::Raise(rt::err::Overflow);
    ratio = static_cast<float>(q);
  }
  datDealerStrength_->Caption(rt::Format(ratio, "#0.00"));
  datEndingTotal_->Caption(rt::Format(SevenDigits(thisSDB.DealerEndingTotal()), "00.0"));
}

// The frame follows the control's scale area in both directions.
void StrategyDataPanel::Resize() {
  forms::Extender frame(*panelStrategyInformation_);
  frame.Height(ScaleHeight());
  frame.Width(ScaleWidth());
}

// Emits the same signal as a press on the panel, so a press on either surface reports a click.
void StrategyDataPanel::MouseDown(int16_t, int16_t, float, float) { emit PanelClick(); }

}  // namespace kelvadrin
