/*
 * Builds several fixed-layout statistics controls from a few shared helpers that make Comic Sans
 * labels, text boxes and 3D panels. PlayerStatHeader and PlayerStatHeaderM show a player's header
 * data in a row of captioned columns and raise WasDoubleClicked when their panel is
 * double-clicked. CardFollowsData captions its frame from a saved ControlType. ThreeFigurePanel
 * lays out three headers over three value cells, which OffTheTopStats and StiffHandStats caption
 * and fill, and OffTheTopStats can also lay itself out again vertically or horizontally.
 * SpecialBetPercents is a static layout of captions and placeholder values.
 */
#include "morquell/PlayerStatHeaders.h"

#include "forms/design.h"
#include "rt/error.h"
#include "rt/format.h"

namespace morquell {

namespace {

// Every helper below uses this, so all text shares one face and size.
std::shared_ptr<forms::StdFont> Comic() { return forms::StdFont::Create("Comic Sans MS", 8.25f); }

// Makes a transparent caption label; the tool tip is set only when one is given.
forms::Label* Caption(QWidget* parent, const char* name, forms::TwipsRect at, const char* caption,
                      const char* toolTip = nullptr) {
  auto* l = forms::Make<forms::Label>(parent, name, at);
  l->Font(Comic());
  l->Opaque(false);
  l->Caption(caption);
  if (toolTip) l->ToolTipText(toolTip);
  return l;
}

// Works like Caption, except that the label becomes element index of a control array instead of a
// named control.
forms::Label* Element(forms::ControlArray<forms::Label>& array, int16_t index, QWidget* parent, forms::TwipsRect at,
                      const char* caption, const char* toolTip = nullptr) {
  auto* l = forms::Make(array, index, parent, at);
  l->Font(Comic());
  l->Opaque(false);
  l->Caption(caption);
  if (toolTip) l->ToolTipText(toolTip);
  return l;
}

// A value cell: centred, white, framed.
forms::Label* Value(QWidget* parent, const char* name, forms::TwipsRect at, const char* caption,
                    const char* toolTip = nullptr) {
  // Starts from a Caption label and then makes it opaque, so the order matters: Opaque(true) here
  // overrides the false set inside Caption.
  auto* l = Caption(parent, name, at, caption, toolTip);
  l->Opaque(true);
  l->BackColor(0x00FFFFFFu);
  l->BorderStyle(1);
  l->Alignment(forms::LabelAlignment::Center);
  return l;
}

// Unlike the label helpers, a text box always takes the tool tip it is given.
forms::TextBox* Field(QWidget* parent, const char* name, forms::TwipsRect at, const char* toolTip) {
  auto* t = forms::Make<forms::TextBox>(parent, name, at);
  t->Font(Comic());
  t->ToolTipText(toolTip);
  return t;
}

// Panels put their caption at the top centre, and the caption is empty by default.
forms::Panel3D* Panel(QWidget* parent, const char* name, forms::TwipsRect at, const char* caption = "",
                      const char* toolTip = nullptr) {
  auto* p = forms::Make<forms::Panel3D>(parent, name, at);
  p->Font(Comic());
  p->Caption(caption);
  p->CaptionAlignment(Qt::AlignTop | Qt::AlignHCenter);
  if (toolTip) p->ToolTipText(toolTip);
  return p;
}

}  // namespace

// ---------------------------------------------------------------- PlayerStatHeader

PlayerStatHeader::PlayerStatHeader(QWidget* parent) : forms::UserControl(parent) {
  // The panel fills the control, and seven columns share it, each with a 300-twip label at the top
  // and a data cell beneath.
  resize(forms::SizeTwips(10140, 720));
  panelVitalStatistics_ = Panel(this, "panelVitalStatistics", {0, 0, 10140, 720});
  QWidget* p = panelVitalStatistics_;
  struct Column {
    const char* caption;
    const char* toolTip;
    forms::TwipsRect at;
  };
  // Each column's left edge is the previous left plus its width plus 60; for example, Player at
  // 1380 is 1800 wide, so Playing Strategy starts at 3240.
  const Column columns[] = {
      {"Table", "Table ID for Current Table", {60, 60, 600, 300}},
      {"Seat", "Which Seat at Table", {720, 60, 600, 300}},
      {"Player", "Player Name (if known)", {1380, 60, 1800, 300}},
      {"Playing Strategy", "Playing Strategy Utilized by this Player", {3240, 60, 2100, 300}},
      {"Betting Strategy", "Betting Strategy Utilized by this Player", {5400, 60, 2100, 300}},
      {"Hands Played", "No. of Hands Played", {7560, 60, 1200, 300}},
      {"Rounds Played", "No. of Rounds Played", {8820, 60, 1200, 300}},
  };
  // The count 7 must match the number of entries in columns; the labels take control array indices
  // 0 to 6.
  for (int16_t i = 0; i < 7; ++i) Element(PlayerStat_, i, p, columns[i].at, columns[i].caption, columns[i].toolTip);
  // Returns the data cell under column i, with the same left and width, top 360 and height 315;
  // for example, below(2) is {1380, 360, 1800, 315}.
  auto below = [&](int i) {
    forms::TwipsRect r = columns[i].at;
    return forms::TwipsRect{r.left, 360, r.width, 315};
  };
  // The first five data cells are text boxes and the last two are framed value labels; each reuses
  // its column's tool tip.
  dataTableNumber_ = Field(p, "dataTableNumber", below(0), columns[0].toolTip);
  dataSeatNumber_ = Field(p, "dataSeatNumber", below(1), columns[1].toolTip);
  dataPlayerName_ = Field(p, "dataPlayerName", below(2), columns[2].toolTip);
  dataPlayingStrategy_ = Field(p, "dataPlayingStrategy", below(3), columns[3].toolTip);
  dataBettingStrategy_ = Field(p, "dataBettingStrategy", below(4), columns[4].toolTip);
  dataHandsPlayed_ = Value(p, "dataHandsPlayed", below(5), "", columns[5].toolTip);
  dataRoundsPlayed_ = Value(p, "dataRoundsPlayed", below(6), "", columns[6].toolTip);
  // A double click on the panel is passed on as this control's WasDoubleClicked.
  connect(panelVitalStatistics_, &forms::Panel3D::DblClick, this, &PlayerStatHeader::WasDoubleClicked);
}

void PlayerStatHeader::DisplayThisHeader(const lumarick::StatHeaderData& HeaderData) {
  // The data is kept in data_ first, and every shown string is formatted from that copy.
  data_ = HeaderData;
  dataPlayerName_->Text(data_.PlayerName);
  dataPlayingStrategy_->Text(data_.PlayingStrategy);
  dataBettingStrategy_->Text(data_.BettingStrategy);
  // SeatID is widened to int32_t before it is formatted with pattern 0.
  dataSeatNumber_->Text(rt::Format(static_cast<int32_t>(data_.SeatID), "0"));
  dataTableNumber_->Text(rt::Format(data_.TableID, "00"));
  // These two cells are labels, so the counts go into their captions rather than into text.
  dataHandsPlayed_->Caption(rt::Format(data_.HandsPlayed, "##,###,###"));
  dataRoundsPlayed_->Caption(rt::Format(data_.RoundsPlayed, "##,###,###"));
}

// ---------------------------------------------------------------- PlayerStatHeaderM

PlayerStatHeaderM::PlayerStatHeaderM(QWidget* parent) : forms::UserControl(parent) {
  resize(forms::SizeTwips(7500, 720));
  panelVitalStatistics_ = Panel(this, "panelVitalStatistics", {0, 0, 7500, 720});
  QWidget* p = panelVitalStatistics_;
  // Three equal columns 2400 wide, at lefts 60, 2520 and 4980, with text boxes below them at top
  // 360.
  Element(PlayerStat_, 0, p, {60, 60, 2400, 300}, "Player", "Player's Name");
  Element(PlayerStat_, 1, p, {2520, 60, 2400, 300}, "Playing Strategy", "Strategy used to Play the Hands");
  Element(PlayerStat_, 2, p, {4980, 60, 2400, 300}, "Betting Strategy", "Strategy used to determine the Wager");
  dataPlayerName_ = Field(p, "dataPlayerName", {60, 360, 2400, 315}, "Player's Name");
  dataPlayingStrategy_ = Field(p, "dataPlayingStrategy", {2520, 360, 2400, 315}, "Strategy used to Play the Hands");
  dataBettingStrategy_ = Field(p, "dataBettingStrategy", {4980, 360, 2400, 315}, "Strategy used to determine the Wager");
  connect(panelVitalStatistics_, &forms::Panel3D::DblClick, this, &PlayerStatHeaderM::WasDoubleClicked);
}

void PlayerStatHeaderM::DisplayThisHeader(const lumarick::MiniStatHeaderData& HeaderData) {
  // Only the three names are shown, while data_ keeps the whole block.
  data_ = HeaderData;
  dataPlayerName_->Text(data_.PlayerName);
  dataPlayingStrategy_->Text(data_.PlayingStrategy);
  dataBettingStrategy_->Text(data_.BettingStrategy);
}

// ---------------------------------------------------------------- CardFollowsData

CardFollowsData::CardFollowsData(QWidget* parent) : forms::UserControl(parent) {
  resize(forms::SizeTwips(6585, 735));
  // DisplayControlData replaces this design caption once a known ControlType is set.
  frameCardFollowsData_ = forms::Make<forms::Frame3D>(this, "frameCardFollowsData", {0, 0, 6585, 735});
  frameCardFollowsData_->Font(Comic());
  frameCardFollowsData_->Caption("Cards Following Cards Frame");
  QWidget* f = frameCardFollowsData_;
  labelFollowsData_ = Caption(f, "labelFollowsData", {120, 330, 720, 285}, "Follows");
  labelFollowsPercent_ = Value(f, "labelFollowsPercent", {900, 300, 1200, 315}, "");
  labelFollowsMode_ = Value(f, "labelFollowsMode", {2160, 300, 1200, 315}, "");
  // Only labelMeanMode_ starts with text; the other value cells start empty.
  labelMeanMode_ = Value(f, "labelMeanMode", {3420, 300, 1200, 315}, "WMuck");
  labelLongestData_ = Caption(f, "labelLongestData", {4740, 330, 720, 285}, "Longest");
  labelLongestPercent_ = Value(f, "labelLongestPercent", {5520, 300, 900, 315}, "");
  // A container cannot resize it.
  HoldSize();
}

void CardFollowsData::ControlType(CardFollowsCardDataPossibilities v) {
  // The setter stores, signals and then recaptions, so the frame caption follows the new type at
  // once.
  controlType_ = v;
  emit PropertyChanged(QStringLiteral("ControlType"));
  DisplayControlData();
}

void CardFollowsData::DisplayControlData() {
  // A value outside the four listed types leaves the caption as it was.
  switch (controlType_) {
    case CardFollowsCardDataPossibilities::statsLowCardsFollowLowCards:
      frameCardFollowsData_->Caption("Low-Cards Follow Low-Cards");
      break;
    case CardFollowsCardDataPossibilities::statsMidCardsFollowMidCards:
      frameCardFollowsData_->Caption("Mid-Cards Follow Mid-Cards");
      break;
    case CardFollowsCardDataPossibilities::statsHighCardsFollowHighCards:
      frameCardFollowsData_->Caption("High-Cards Follow High-Cards");
      break;
    case CardFollowsCardDataPossibilities::statsRandomCardsFollowRandomCards:
      frameCardFollowsData_->Caption("Random-Cards Follow Random-Cards");
      break;
    default:
      break;
  }
}

// Formats the count with pattern #0 into the value cell beside the Longest caption.
void CardFollowsData::CardClumpLongest(int16_t v) { labelLongestPercent_->Caption(rt::Format(v, "#0")); }

void CardFollowsData::ReadProperties(const forms::PropertyBag& PropBag) {
  // Loading goes through the ControlType setter, so it also signals PropertyChanged and recaptions
  // the frame; a missing entry reads as 0.
  ControlType(static_cast<CardFollowsCardDataPossibilities>(PropBag.ReadProperty("ControlType", int32_t{0}).ToLong()));
}

void CardFollowsData::WriteProperties(forms::PropertyBag& PropBag) {
  // The default 0 matches the one ReadProperties uses.
  PropBag.WriteProperty("ControlType", static_cast<int32_t>(controlType_), int32_t{0});
}

// ---------------------------------------------------------------- the three-figure panels

namespace detail {

ThreeFigurePanel::ThreeFigurePanel(QWidget* parent, const char* caption, int width, int height)
    : forms::UserControl(parent) {
  // Width and height come from the derived class: 4950 by 1110 for OffTheTopStats and 4950 by 1500
  // for StiffHandStats.
  resize(forms::SizeTwips(width, height));
  statPanel_ = Panel(this, "statPanel", {0, 0, width, height}, caption,
                     "Off-the-Top Evaluation (useful for evaluating cover betting)");
  QWidget* p = statPanel_;
  // Header labels take control array indices 1 to 3 and index 0 is never created, so the loops
  // here and in the derived classes run from 1 to 3.
  Element(HeaderOffTheTop_, 1, p, {240, 300, 1440, 255}, "");
  Element(HeaderOffTheTop_, 2, p, {1755, 300, 1440, 255}, "");
  Element(HeaderOffTheTop_, 3, p, {3270, 300, 1440, 255}, "");
  for (int16_t i = 1; i <= 3; ++i) HeaderOffTheTop_(i).Alignment(forms::LabelAlignment::Center);
  // The value cells sit under the headers at top 630, with the same lefts 240, 1755 and 3270, 1515
  // apart.
  labelOffTopWinPercent_ = Value(p, "labelOffTopWinPercent", {240, 630, 1440, 255}, "");
  labelOffTopLosePercent_ = Value(p, "labelOffTopLosePercent", {1755, 630, 1440, 255}, "");
  labelOffTopNetCount_ = Value(p, "labelOffTopNetCount", {3270, 630, 1440, 255}, "");
}

}  // namespace detail

// ---------------------------------------------------------------- OffTheTopStats

OffTheTopStats::OffTheTopStats(QWidget* parent) : ThreeFigurePanel(parent, "Off-the-Top", 4950, 1110) {
  // The arrays are read with i - 1 because the header indices start at 1; each tip goes on both a
  // header and the value cell under it.
  const char* tips[] = {"% of Hands Won on 1st-Round after Shuffle", "% of Hands Lost on 1st-Round after Shuffle",
                        "Net Hands Won/Lost on 1st-Round after Shuffle"};
  const char* captions[] = {"Wins", "Losses", "Net"};
  forms::Label* values[] = {labelOffTopWinPercent_, labelOffTopLosePercent_, labelOffTopNetCount_};
  for (int16_t i = 1; i <= 3; ++i) {
    HeaderOffTheTop_(i).Caption(captions[i - 1]);
    HeaderOffTheTop_(i).ToolTipText(tips[i - 1]);
    values[i - 1]->ToolTipText(tips[i - 1]);
  }
}

void OffTheTopStats::ControlType(ControlTypePossibilities v) {
  // The type is stored and signalled before the check, so an unlisted value is kept even though
  // the layout is left alone.
  controlType_ = v;
  emit PropertyChanged(QStringLiteral("ControlType"));
  // Sizes are set on the panel first and the control copies its width and height, so both end the
  // same; for example, 2250 by 2175 for the vertical layout.
  forms::Extender panel(*statPanel_);
  if (v == ControlTypePossibilities::aVerticalControl) {
    panel.Width(2250);
    panel.Height(2175);
  } else if (v == ControlTypePossibilities::aHorizontalControl) {
    panel.Width(4950);
    panel.Height(1110);
  } else {
    return;
  }
  Width(panel.Width());
  Height(panel.Height());
  // For both layouts the six labels are moved to left 600, with headers at tops 380, 950 and 1500
  // and each value cell just below its header.
  auto place = [](forms::Label& l, float top) {
    l.Left(600);
    l.Top(top);
  };
  place(HeaderOffTheTop_(1), 380);
  place(HeaderOffTheTop_(2), 950);
  place(HeaderOffTheTop_(3), 1500);
  place(*labelOffTopWinPercent_, 680);
  place(*labelOffTopLosePercent_, 1240);
  place(*labelOffTopNetCount_, 1770);
}

void OffTheTopStats::ReadProperties(const forms::PropertyBag& PropBag) {
  // Only the field is set, with no PropertyChanged and no new layout, unlike the ControlType
  // setter; a missing entry reads as 2.
  controlType_ = static_cast<ControlTypePossibilities>(PropBag.ReadProperty("ControlType", int32_t{2}).ToLong());
}

void OffTheTopStats::WriteProperties(forms::PropertyBag& PropBag) {
  // The default 2 matches the one ReadProperties uses.
  PropBag.WriteProperty("ControlType", static_cast<int32_t>(controlType_), int32_t{2});
}

// ---------------------------------------------------------------- StiffHandStats

StiffHandStats::StiffHandStats(QWidget* parent) : ThreeFigurePanel(parent, "STIFFS", 4950, 1500) {
  const char* captions[] = {"Wins", "Losses", "Stiff Hands"};
  const char* tips[] = {"% of Stiff-Hands which Won", "% of Stiff-Hands which Lost", "Net Hands Won/Lost"};
  for (int16_t i = 1; i <= 3; ++i) {
    HeaderOffTheTop_(i).Caption(captions[i - 1]);
    HeaderOffTheTop_(i).ToolTipText(tips[i - 1]);
  }
  labelOffTopWinPercent_->ToolTipText("% of Stiff-Hands Won");
  labelOffTopWinPercent_->Caption("??");
  labelOffTopLosePercent_->ToolTipText("% of Stiff-Hands Lost");
  labelOffTopLosePercent_->Caption("??");
  labelOffTopNetCount_->ToolTipText("Net Stiff-Hands Won/Lost");
  // Choices no code reads.
  const char* options[] = {"ALL Stiff Hands", "2-Card Stiffs"};
  for (int16_t i = 0; i < 2; ++i) {
    // Option buttons are placed on the panel 2280 apart, at lefts 240 and 2520 and top 1020, below
    // the value row.
    auto* o = forms::Make(optionStiffHandType_, i, statPanel_, {240 + i * 2280, 1020, 2040, 300});
    o->Font(Comic());
    o->Caption(options[i]);
  }
}

void StiffHandStats::StiffWinData(int32_t StiffHands, int32_t StiffWins, int32_t StiffLosses) {
  // A zero count is reported before any field changes and before the divisions below, first by the
  // StiffHandCountIsZero signal and then through rt::Raise.
  if (StiffHands == 0) {
    emit StiffHandCountIsZero();
    rt::Raise(11, "StiffHandStats", "Stiff hand count is zero");
  }
  stiffHands_ = StiffHands;
  stiffWins_ = StiffWins;
  stiffLosses_ = StiffLosses;
  labelOffTopNetCount_->Caption(rt::Format(stiffHands_, "##,###,###"));
  // Wins and losses are shown as shares of the hand count, divided as double; for example, 200
  // hands with 90 wins and 100 losses pass 0.45 and 0.5 to the #0.00% pattern. The net cell shows
  // the hand count itself.
  labelOffTopWinPercent_->Caption(rt::Format(static_cast<double>(stiffWins_) / stiffHands_, "#0.00%"));
  labelOffTopLosePercent_->Caption(rt::Format(static_cast<double>(stiffLosses_) / stiffHands_, "#0.00%"));
}

// ---------------------------------------------------------------- SpecialBetPercents

SpecialBetPercents::SpecialBetPercents(QWidget* parent) : forms::UserControl(parent) {
  // A fixed layout: the same three columns as ThreeFigurePanel, then a separator line, then a DDAS
  // row below it.
  resize(forms::SizeTwips(4950, 1500));
  statPanel_ = Panel(this, "statPanel", {0, 0, 4950, 1500}, "Special Bets");
  QWidget* p = statPanel_;
  Element(PlayerStat_, 0, p, {240, 300, 1440, 255}, "Wins");
  Element(PlayerStat_, 1, p, {1755, 300, 1440, 255}, "Losses");
  Element(PlayerStat_, 2, p, {3270, 300, 1440, 255}, "Net%");
  Element(PlayerStat_, 3, p, {240, 1095, 600, 255}, "DDAS");
  // Only the three column headers are centred; the DDAS caption at index 3 keeps its default
  // alignment.
  for (int16_t i = 0; i <= 2; ++i) PlayerStat_(i).Alignment(forms::LabelAlignment::Center);
  Value(p, "lblSpecialBetWinPercent", {240, 630, 1440, 255}, "nn.nn%");
  Value(p, "lblSpecialBetLosePercent", {1755, 630, 1440, 255}, "nn.nn%");
  Value(p, "lblSpecialBetNetDollars", {3270, 630, 1440, 255}, "nn.nn%");
  auto* line = forms::Make<forms::Line>(p, "lineSeparator", {0, 0, 0, 0});
  // The line is created empty and then given its end points, running across the panel at y 975
  // between the value row and the DDAS row.
  line->SetPoints(120, 975, 4830, 975);
  Value(p, "lblDDAShands", {1080, 1095, 1200, 255}, "n,nnn");
  Value(p, "lblDDASWinPercent", {2520, 1095, 1200, 255}, "nn.nn%");
}

}  // namespace morquell
