// The power-play and correct-decision panels with their listings, the clump grid and its
// five-row wrapper, the player headers and small panels, and the debug panel.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <string>
#include <vector>

#include "forms/checkbox.h"
#include "forms/commandbutton.h"
#include "forms/hostwindow.h"
#include "forms/label.h"
#include "forms/panel3d.h"
#include "forms/textbox.h"
#include "morquell/CCAData.h"
#include "morquell/ClumpStat.h"
#include "morquell/DebugInfoData.h"
#include "morquell/PlayerStatHeaders.h"
#include "morquell/PowerPlayStats.h"
#include "morquell_test_support.h"
#include "rt/msgbox.h"

namespace {

using namespace morquell;
using namespace morquell_test;
using Strings = std::vector<std::string>;

// Reads the value caption of the named LabeledData row.
std::string Row(QWidget& c, const char* name) { return Child<LabeledData>(c, name).Caption(); }
// Reads the data caption of the named PushStatControl.
std::string Push(QWidget& c, const char* name) { return Child<PushStatControl>(c, name).DataCaption(); }
// Reads the caption of the named plain label.
std::string Text(QWidget& c, const char* name) { return Child<forms::Label>(c, name).Caption(); }

// ---------------------------------------------------------------- power plays

TEST(PowerPlayStats, EachFigureReachesItsWidgetInItsFormat) {
  PowerPlayStats c;
  lumarick::PerformancePowerPlays p;
  p.RoundsPlayed = 0;
  // With 20 doubles made, 1 won and 4 pushed, the share won is 1/20 = 05.00% and the share pushed
  // is 4/20 = 20.00%. Counts are padded to three digits, so 20 shows as 020.
  p.DoubleDowns = {20, 1, 15, 4};
  // With 0 rounds and 0 blackjacks, the percentage shows 00.00%.
  p.Blackjacks = {0, 0};
  // 1,234 splits with all 1,234 won gives 100.00%, and the 4-digit count is grouped as 1,234.
  p.Splits = {1234, 1234, 0, 0};
  c.HereIsAPerformancePowerPlayDataBlock(p);
  EXPECT_EQ((Strings{Row(c, "dataDoubleHands"), Row(c, "dataDoublesWon"), Push(c, "DoublePushes"),
                     Text(c, "labelBlackjackCount"), Text(c, "lblBlackjackPercent"), Push(c, "BlackjackPushes"),
                     Row(c, "dataSplitHands"), Row(c, "dataSplitsWon"), Push(c, "SplitPushes")}),
            (Strings{"020", "05.00%", "20.00%", "000", "00.00%", "00.00%", "1,234", "100.00%", "00.00%"}));

  p.DoubleDowns = {7, 0, 7, 0};
  p.Blackjacks = {5, 1};
  p.RoundsPlayed = 80;
  c.HereIsAPerformancePowerPlayDataBlock(p);
  EXPECT_EQ(Row(c, "dataDoubleHands"), "007");
  EXPECT_EQ(Text(c, "lblBlackjackPercent"), "05.00%");  // (5 - 1) / 80
  // 1 blackjack push out of 5 blackjacks gives 20.00%.
  EXPECT_EQ(Push(c, "BlackjackPushes"), "20.00%");
}

// Before the first record the blackjack group shows what the rows beside it show: a
// caption over each value, and a placeholder, in cells of the same place and colours.
TEST(PowerPlayStats, TheBlackjackValuesLookLikeTheRowsBesideThem) {
  PowerPlayStats c;
  const std::pair<const char*, const char*> pairs[] = {{"labelBlackjackCount", "dataSplitHands"},
                                                       {"lblBlackjackPercent", "dataSplitsWon"}};
  for (auto [value, neighbour] : pairs) {
    SCOPED_TRACE(value);
    auto& own = Child<forms::Label>(c, value);
    // Each blackjack value has its own caption label, named after it with "Caption" appended.
    auto& caption = Child<forms::Label>(c, (std::string(value) + "Caption").c_str());
    auto& row = Child<LabeledData>(c, neighbour);
    auto& rowCaption = Child<forms::Label>(row, "labelDataLabel");
    auto& rowValue = Child<forms::Label>(row, "labelDisplayData");
    EXPECT_EQ(own.Caption(), row.Caption());
    EXPECT_FALSE(caption.Caption().empty());
    EXPECT_EQ(caption.geometry().top(), row.geometry().top());
    // The value's top matches the neighbouring row's top plus the offset of that row's value cell.
    EXPECT_EQ(own.geometry().top(), row.geometry().top() + rowValue.geometry().top());
    EXPECT_EQ(own.geometry().bottom(), row.geometry().bottom());
    EXPECT_EQ(std::pair(caption.BackColor(), caption.ForeColor()), std::pair(rowCaption.BackColor(), rowCaption.ForeColor()));
    EXPECT_EQ(std::pair(own.BackColor(), own.ForeColor()), std::pair(rowValue.BackColor(), rowValue.ForeColor()));
  }
}

TEST(PowerPlayStats, TheRawListingShowsTheCountsAndTheRoundsAsPlainDigits) {
  RawPowerPlayData raw;
  // Before any data, each row shows the 99,999,999 placeholder.
  EXPECT_EQ(Row(raw, "dataDoublesMade"), "99,999,999");
  lumarick::PerformancePowerPlays p;
  p.RoundsPlayed = 12345;
  p.DoubleDowns = {40, 22, 15, 3};
  p.Blackjacks = {7, 1};
  p.Splits = {9, 4, 5, 0};
  raw.HereIsAPerformancePowerPlayDataBlock(p);
  // Counts are padded to three digits, while the rounds are shown as plain digits with no
  // grouping: 12345.
  EXPECT_EQ((Strings{Row(raw, "dataDoublesMade"), Row(raw, "dataDoublesWon"), Row(raw, "dataDoublesPushed"),
                     Row(raw, "dataNaturalBlackjacks"), Row(raw, "dataBlackjackPushes"), Row(raw, "dataSplitHands"),
                     Row(raw, "dataSplitsWon"), Row(raw, "dataSplitsPushed"), Row(raw, "dataRoundsPlayer")}),
            (Strings{"040", "022", "003", "007", "001", "009", "004", "000", "12345"}));
  // An empty block shows the rounds as 0.
  raw.HereIsAPerformancePowerPlayDataBlock({});
  EXPECT_EQ(Row(raw, "dataRoundsPlayer"), "0");
}

TEST(PowerPlayStats, PushColorComesFromTheBagAndRecoloursOnlyThePushWidgets) {
  PowerPlayStats c;
  // PushColor reads 0 until a load sets it.
  EXPECT_EQ(c.PushColor(), 0u);
  const uint32_t wonColour = Child<LabeledData>(c, "dataDoublesWon").DataColor();
  // An empty bag loads grey and paints the three push widgets with it.
  c.ReadProperties(forms::PropertyBag());
  EXPECT_EQ(c.PushColor(), 0x808080u);
  for (const char* push : {"DoublePushes", "SplitPushes", "BlackjackPushes"})
    EXPECT_EQ(Child<PushStatControl>(c, push).DataColor(), 0x808080u) << push;

  Announced announced(c);
  // The let announces PushColor and recolours only the three push widgets.
  c.PushColor(0x00FF00u);
  EXPECT_EQ(announced.Names(), Strings{"PushColor"});
  for (const char* push : {"DoublePushes", "SplitPushes", "BlackjackPushes"})
    EXPECT_EQ(Child<PushStatControl>(c, push).DataColor(), 0x00FF00u) << push;
  EXPECT_EQ(Child<LabeledData>(c, "dataDoublesWon").DataColor(), wonColour);
  EXPECT_EQ(Saved(c).ReadProperty("PushColor").ToLong(), 0x00FF00);

  PowerPlayStats reloaded;
  // Reloading from the bag restores the push colour, and the reloaded control still formats a new
  // block: 3 doubles show as 003.
  reloaded.ReadProperties(Saved(c));
  EXPECT_EQ(reloaded.PushColor(), 0x00FF00u);
  // The fresh calculator still answers.
  lumarick::PerformancePowerPlays p;
  p.DoubleDowns.Made = 3;
  reloaded.HereIsAPerformancePowerPlayDataBlock(p);
  EXPECT_EQ(Row(reloaded, "dataDoubleHands"), "003");
}

TEST(PowerPlayStats, TheDataButtonOpensTheListingTheCloseBoxShutsItAndTheTitleHidesTheButton) {
  forms::HostWindow host;
  auto* c = host.Place<PowerPlayStats>("PowerPlays", 0, 0);
  host.show();
  auto& panel = Child<forms::Panel3D>(*c, "panelRawPowerPlayData");
  auto& button = Child<forms::CommandButton>(*c, "cmdDataButton");
  EXPECT_EQ(button.Caption(), "D");
  EXPECT_FALSE(panel.isVisible());
  // The data button opens the listing 60 units from the top.
  button.click();
  EXPECT_TRUE(panel.isVisible());
  EXPECT_EQ(forms::Extender(panel).Top(), 60);

  // Allowing and then forbidding data buttons on the title hides the data button.
  Child<PanelControlLabel>(*c, "panelcontrolPowerPlays").AllowDataButtons(true);
  Child<PanelControlLabel>(*c, "panelcontrolPowerPlays").AllowDataButtons(false);
  EXPECT_FALSE(button.isVisible());
  EXPECT_TRUE(panel.isVisible());  // an open listing stays

  // Clicking the close box hides the listing.
  QTest::mouseClick(&Child<forms::CheckBox>(*c, "chkExitButton"), Qt::LeftButton);
  EXPECT_FALSE(panel.isVisible());
}

TEST(StatPanels, PowerPlaysAndTheListingsTakeTheContainersColours) {
  forms::HostWindow host;
  auto* plays = host.Place<PowerPlayStats>("PowerPlays", 0, 0);
  auto* rawPlays = host.Place<RawPowerPlayData>("RawPlays", 0, 0);
  auto* rawCCA = host.Place<RawCCAData>("RawCCA", 0, 0);
  auto* cca = host.Place<CCAData>("CCA", 0, 0);
  // Keeps CCAData's back colour, to show that the host's colours leave it unchanged.
  const uint32_t ccaBack = cca->BackColor();
  plays->PushColor(0x0000FFu);
  host.ForeColor(0x00123456u);
  host.BackColor(0x00654321u);
  // The power-play control and both listings take the host's fore and back colours.
  for (forms::UserControl* c : std::vector<forms::UserControl*>{plays, rawPlays, rawCCA}) {
    EXPECT_EQ(c->ForeColor(), 0x00123456u) << c->objectName().toStdString();
    EXPECT_EQ(c->BackColor(), 0x00654321u) << c->objectName().toStdString();
  }
  EXPECT_EQ(cca->BackColor(), ccaBack);  // it has no ambient handling
  // The push colour set earlier survives the ambient change.
  EXPECT_EQ(Child<PushStatControl>(*plays, "SplitPushes").DataColor(), 0x0000FFu);
}

// ---------------------------------------------------------------- correct decisions

TEST(CCAData, AveragesAndSharesInTheirFormatsTheStandShortShareATenth) {
  CCAData c;
  // Before any data, each row shows the 99,999,999 placeholder.
  EXPECT_EQ(Row(c, "dataCorrectStands"), "99,999,999");
  lumarick::CCADataBlock b;
  b.RoundsPlayed = 1000;
  // 13,456 / 1,000 = 13.456, shown as 13.46.
  b.Average2CardTotal = 13456;
  b.AdjustedHandsPlayed = 2;
  // The ending total of 14 over 2 adjusted hands gives the hard total of 7.00.
  b.AverageEndingTotal = 14;
  b.StandHands = 10;
  b.StandHandsGood = 6;
  b.StandShorts = 6;
  b.StandShortsCorrect = 3;
  b.BreakHands = 4;
  b.BreakHandsGood = 1;
  b.BreakAheads = 2;
  b.SurrenderHands = 0;
  // 6 good stands of 10 give 60.00%, 3 correct stand shorts of 6 give 50.00%, 1 good break of 4
  // gives 25.00%, 2 break aheads of 4 give 50.00%, and 0 surrenders give 00.00%.
  c.HereIsACCADataBlock(b);
  EXPECT_EQ((Strings{Row(c, "data2CardAverage"), Row(c, "dataHardTotal"), Row(c, "dataCorrectStands"),
                     Row(c, "dataStandShorts"), Row(c, "dataSuccessfulStandShorts"), Row(c, "dataCorrectBreaks"),
                     Row(c, "dataBreakAheads"), Row(c, "dataCorrectSurrenders")}),
            (Strings{"13.46", "7.00", "60.00%", "06.00%", "50.00%", "25.00%", "50.00%", "00.00%"}));
  // The same block reached the listing.
  EXPECT_EQ(Row(Child<RawCCAData>(c, "RawCCAData"), "dataStandHands"), "010");
}

TEST(CCAData, TheRawListingShowsCountsAndTheAverageEndingTotal) {
  RawCCAData raw;
  lumarick::CCADataBlock b;
  b.Average2CardTotal = 99;
  b.AverageEndingTotal = 17;
  b.StandHands = 1234;
  b.Ending.Total(17) = 5;
  b.Ending.Total(21) = 42;
  raw.HereIsACCADataBlock(b);
  // The average ending total is padded to two digits, so 5 shows as 05 further down.
  EXPECT_EQ(Row(raw, "dataAverageTotal"), "17");
  // A four-digit count is grouped as 1,234.
  EXPECT_EQ(Row(raw, "dataStandHands"), "1,234");
  EXPECT_EQ(Row(raw, "dataSurrenderHands"), "000");
  Strings totals;
  // The hand-total rows are indexed by the total itself, 17 to 21; totals left unset show 000.
  for (int t = 17; t <= 21; ++t) totals.push_back(Element<LabeledData>(raw, "dataHandTotal", t).Caption());
  EXPECT_EQ(totals, (Strings{"005", "000", "000", "000", "042"}));
  // The label of row 19 reads 19.
  EXPECT_EQ(Element<LabeledData>(raw, "dataHandTotal", 19).LabelCaption(), "19");
  b.AverageEndingTotal = 5;
  raw.HereIsACCADataBlock(b);
  EXPECT_EQ(Row(raw, "dataAverageTotal"), "05");
}

TEST(CCAData, AnyTitleHidesTheDataButtonAndTheCloseBoxShutsTheListing) {
  forms::HostWindow host;
  auto* c = host.Place<CCAData>("CCA", 0, 0);
  host.show();
  auto& panel = Child<forms::Panel3D>(*c, "panelRawData");
  auto& button = Child<forms::CommandButton>(*c, "cmdDataButton");
  button.click();
  EXPECT_TRUE(panel.isVisible());
  // This listing opens at the top, 0, where the power-play listing opens at 60.
  EXPECT_EQ(forms::Extender(panel).Top(), 0);
  // Any of the title labels controls the data button: forbidding it from title 2 hides the button,
  // and allowing it from title 0 shows it again.
  Element<PanelControlLabel>(*c, "panelControlButton", 2).AllowDataButtons(true);
  Element<PanelControlLabel>(*c, "panelControlButton", 2).AllowDataButtons(false);
  EXPECT_FALSE(button.isVisible());
  Element<PanelControlLabel>(*c, "panelControlButton", 0).AllowDataButtons(true);
  EXPECT_TRUE(button.isVisible());
  // Clicking the close box hides the listing.
  QTest::mouseClick(&Child<forms::CheckBox>(*c, "chkExitButton"), Qt::LeftButton);
  EXPECT_FALSE(panel.isVisible());
}

// ---------------------------------------------------------------- clump grid

std::string Cell(QWidget& grid, int index) { return Element<forms::Label>(grid, "ClumpData", index).Caption(); }

struct ClumpGridTest : ::testing::Test {
  // Installs the scripted message-box service, so the grid's messages are recorded in boxes for
  // the test to read.
  void SetUp() override { rt::InstallMessageBoxes(boxes); }
  std::shared_ptr<rt::ScriptedMessageBoxService> boxes = std::make_shared<rt::ScriptedMessageBoxService>();
};

TEST_F(ClumpGridTest, AFreshGridShowsItsDesign) {
  ClumpStatGrid g;
  // A fresh grid has one row.
  EXPECT_EQ(g.Rows(), 1);
  // Cells are numbered 100 x row + column; row 1 has columns 1 to 13, that is 101 to 113.
  for (int c = 101; c <= 113; ++c) EXPECT_EQ(Cell(g, c), "----") << c;
  // The header of row r has index 109 + r, so row 1's header is 110.
  EXPECT_EQ(Element<forms::Label>(g, "RowHeader", 110).Caption(), "???");
  EXPECT_EQ(Element<forms::Label>(g, "Header", 10).Caption(), "10's");
  EXPECT_EQ(Element<forms::Label>(g, "Header", 13).Caption(), "High");
  EXPECT_EQ(Text(g, "labelDataType"), "Hole");
}

TEST_F(ClumpGridTest, RowsLoadAndUnloadTheirCellsAndHeadersAndSizeTheGrid) {
  forms::HostWindow host;
  auto* g = host.Place<ClumpStatGrid>("Grid", 0, 0);
  host.show();
  // Going to 3 rows loads cells and headers for rows 2 and 3.
  g->Rows(3);
  EXPECT_EQ(g->Rows(), 3);
  for (int r = 2; r <= 3; ++r) {
    auto& header = Element<forms::Label>(*g, "RowHeader", r + 109);
    EXPECT_EQ(header.Caption(), "");
    EXPECT_TRUE(header.isVisible());
    // Row headers sit 345 units apart, at 345 x r.
    EXPECT_EQ(forms::Extender(header).Top(), 345 * r);
    auto& last = Element<forms::Label>(*g, "ClumpData", 100 * r + 13);
    EXPECT_EQ(last.Caption(), "----");
    EXPECT_TRUE(last.isVisible());
    // The last cell of each row lines up with column header 13.
    EXPECT_EQ(forms::Extender(last).Left(), forms::Extender(Element<forms::Label>(*g, "Header", 13)).Left());
  }
  EXPECT_EQ(g->Height(), 345 * 4);  // the header row and three data rows
  EXPECT_EQ(g->RowText(2), "");

  // Going back to 1 row unloads the rest, leaving 13 cells, 1 header and a height of 345 x 2 =
  // 690.
  g->Rows(1);
  EXPECT_EQ(g->findChildren<forms::Label*>("ClumpData").size(), 13);
  EXPECT_EQ(g->findChildren<forms::Label*>("RowHeader").size(), 1);
  EXPECT_EQ(g->Height(), 690);
  g->Rows(0);  // counts as 1: the design row stays
  EXPECT_EQ(g->Rows(), 1);
  EXPECT_EQ(g->findChildren<forms::Label*>("ClumpData").size(), 13);

  g->Rows(2);
  // Rows is saved in the bag and restored on load.
  EXPECT_EQ(Saved(*g).ReadProperty("Rows").ToLong(), 2);
  ClumpStatGrid reloaded;
  reloaded.ReadProperties(Saved(*g));
  EXPECT_EQ(reloaded.Rows(), 2);
}

TEST_F(ClumpGridTest, DataInPercentAndRawModesAZeroKeepingItsCaption) {
  ClumpStatGrid g;
  g.Rows(2);
  lumarick::ClumpDataObject data;
  data.Rows(2);
  // ClumpDataCell takes a row, a column and a value.
  data.ClumpDataCell(1, 1, 7);
  data.ClumpDataCell(1, 2, 12345);
  data.ClumpDataCell(2, 13, 100);
  g.HereIsSomeData(data);
  // Raw values show as plain digits, and cell 103, which was never set, keeps its ---- caption.
  EXPECT_EQ((Strings{Cell(g, 101), Cell(g, 102), Cell(g, 103), Cell(g, 213)}), (Strings{"7", "12345", "----", "100"}));
  // Percent mode appends % to each value. Cell 102, now 0, keeps its earlier caption of 12345.
  g.DisplayDataAS(ClumpDataDisplayPossibilities::DisplayDataAsPercents);
  data.ClumpDataCell(1, 2, 0);
  g.HereIsSomeData(data);
  EXPECT_EQ((Strings{Cell(g, 101), Cell(g, 102), Cell(g, 213)}), (Strings{"7%", "12345", "100%"}));

  lumarick::ClumpStatRow row;
  row.ActualCard(1) = 0;
  row.ActualCard(13) = 35;
  // A row written through HereIsARowofData shows a 0 as 0.
  g.HereIsARowofData(1, row);
  EXPECT_EQ((Strings{Cell(g, 101), Cell(g, 113)}), (Strings{"0", "35"}));
  g.HereIsARowofData(4, row);  // a row the grid lacks
  // Data with 5 rows leaves the grid at 2 rows.
  data.Rows(5);
  data.ClumpDataCell(5, 1, 9);
  g.HereIsSomeData(data);
  EXPECT_EQ(g.Rows(), 2);
  g.Rows(3);  // a row added after data starts from the design
  EXPECT_EQ(Cell(g, 301), "----");
}

TEST_F(ClumpGridTest, RowTextCountsFromZeroAndReportsAnInvalidNumber) {
  ClumpStatGrid g;
  g.Rows(2);
  g.RowText(0, "Low");
  EXPECT_EQ(Element<forms::Label>(g, "RowHeader", 110).Caption(), "Low");
  EXPECT_EQ(g.RowText(0), "Low");
  EXPECT_TRUE(boxes->Shown().empty());
  // Row numbers run from 0 to Rows - 1, so 2 and -1 are each reported in an OK-only box. The
  // number takes a sign position, which puts two spaces before 2 and one before -1.
  g.RowText(2, "Mid");
  EXPECT_EQ(g.RowText(-1), "");
  ASSERT_EQ(boxes->Shown().size(), 2u);
  EXPECT_EQ(boxes->Shown()[0].text, "Invalid RowNumber:  2");
  EXPECT_EQ(boxes->Shown()[0].buttons, rt::MsgButtons::OKOnly);
  EXPECT_EQ(boxes->Shown()[1].text, "Invalid RowNumber: -1");
  // The refused 2 leaves row 1's header unchanged.
  EXPECT_EQ(Element<forms::Label>(g, "RowHeader", 111).Caption(), "");
}

TEST_F(ClumpGridTest, GridTypeCaptionsTheCorner) {
  ClumpStatGrid g;
  g.GridType(ClumpGridTypePossibilities::ClumpGridHitcardData);
  EXPECT_EQ(Text(g, "labelDataType"), "Hit");
  // An unnamed type such as 5 leaves the corner caption as it was.
  g.GridType(static_cast<ClumpGridTypePossibilities>(5));
  EXPECT_EQ(Text(g, "labelDataType"), "Hit");
  // The generic type shows a single space.
  g.GridType(ClumpGridTypePossibilities::ClumpGridGeneric);
  EXPECT_EQ(Text(g, "labelDataType"), " ");
}

TEST_F(ClumpGridTest, ClumpStatDataShowsFiveRowsAndNeverChangesTheHostsObject) {
  ClumpStatData c;
  // An empty bag gives five rows with fixed captions and the Hole type.
  c.ReadProperties(forms::PropertyBag());
  auto& grid = Child<ClumpStatGrid>(c, "ClumpStatGrid");
  EXPECT_EQ(c.Rows(), 5);
  Strings captions;
  for (int16_t r = 0; r < 5; ++r) captions.push_back(grid.RowText(r));
  EXPECT_EQ(captions, (Strings{"???", "Low", "Mid", "High", "Rand"}));
  EXPECT_EQ(Text(grid, "labelDataType"), "Hole");

  auto data = std::make_shared<lumarick::ClumpDataObject>();
  data->Rows(5);
  data->ClumpDataCell(2, 1, 1);
  data->ClumpDataCell(2, 2, 3);
  data->ClumpDataCell(2, 11, 35);
  // Copies the host's object so the test can later check that displaying it changed nothing.
  const lumarick::ClumpDataObject before = *data;
  c.DisplayDataAS(ClumpDataDisplayPossibilities::DisplayDataAsPercents);
  EXPECT_EQ(Cell(grid, 201), "----");  // nothing redrawn yet
  c.HereIsClumpData(data);
  const Strings shown{Cell(grid, 201), Cell(grid, 202), Cell(grid, 211)};
  // Row 2's values 1 and 3 show as 25% and 75% of their sum of 4, and cell 211 shows 35%.
  EXPECT_EQ(shown, (Strings{"25%", "75%", "35%"}));
  c.ShowYourself();
  // ShowYourself redraws the same captions.
  EXPECT_EQ((Strings{Cell(grid, 201), Cell(grid, 202), Cell(grid, 211)}), shown);
  // Displaying in percent mode leaves the host's cell values unchanged.
  for (int16_t cell = 1; cell <= 13; ++cell) EXPECT_EQ(data->ClumpDataCell(2, cell), before.ClumpDataCell(2, cell));

  c.ClumpDataCell(2, 1, 9);  // the host's object, shared
  EXPECT_EQ(data->ClumpDataCell(2, 1), 9);
  EXPECT_EQ(c.ClumpDataCell(2, 1), 9);
  c.DisplayDataAS(ClumpDataDisplayPossibilities::DisplayRawData);
  c.ShowYourself();
  // Back in raw mode, the redraw shows the value 9 written through the control, next to the
  // unchanged 3.
  EXPECT_EQ((Strings{Cell(grid, 201), Cell(grid, 202)}), (Strings{"9", "3"}));
}

// ---------------------------------------------------------------- headers and small panels

TEST(PlayerStatHeaders, TheRecordsFieldsInTheirFormats) {
  PlayerStatHeader h;
  QSignalSpy doubles(&h, &PlayerStatHeader::WasDoubleClicked);
  lumarick::StatHeaderData d;
  // The table number is padded to two digits (03), the seat shows as 5, and the hands are grouped
  // as 12,345.
  d.TableID = 3;
  d.SeatID = lumarick::SeatIdentifierPossibilities::Seat5Identifier;
  d.PlayerName = "Ann";
  d.PlayingStrategy = "Basic";
  d.BettingStrategy = "Flat";
  d.HandsPlayed = 12345;
  d.RoundsPlayed = 5;
  h.DisplayThisHeader(d);
  auto field = [&](const char* name) { return Child<forms::TextBox>(h, name).Text(); };
  EXPECT_EQ((Strings{field("dataTableNumber"), field("dataSeatNumber"), field("dataPlayerName"),
                     field("dataPlayingStrategy"), field("dataBettingStrategy"), Text(h, "dataHandsPlayed"),
                     Text(h, "dataRoundsPlayed")}),
            (Strings{"03", "5", "Ann", "Basic", "Flat", "12,345", "5"}));
  // A double-click on the header's panel raises WasDoubleClicked once.
  DoubleClick(&Child<forms::Panel3D>(h, "panelVitalStatistics"));
  EXPECT_EQ(doubles.count(), 1);

  PlayerStatHeaderM m;
  // HeaderData takes the name, betting strategy and playing strategy in that order.
  m.HeaderData({"Bo", "Flat", "Basic"});
  EXPECT_EQ((Strings{Child<forms::TextBox>(m, "dataPlayerName").Text(), Child<forms::TextBox>(m, "dataBettingStrategy").Text(),
                     Child<forms::TextBox>(m, "dataPlayingStrategy").Text()}),
            (Strings{"Bo", "Flat", "Basic"}));
}

TEST(CardFollowsData, CaptionsByTypeFixedSizeAndTheLongestClump) {
  forms::HostWindow host;
  auto* c = host.Place<CardFollowsData>("Follows", 0, 0);
  host.show();
  auto& frame = Child<forms::Frame3D>(*c, "frameCardFollowsData");
  Announced announced(*c);
  c->ControlType(CardFollowsCardDataPossibilities::statsHighCardsFollowHighCards);
  // Changing ControlType announces its name.
  EXPECT_EQ(announced.Names(), Strings{"ControlType"});
  EXPECT_EQ(frame.Caption(), "High-Cards Follow High-Cards");
  // statsNoCardsFollowsData leaves the previous caption in place.
  c->ControlType(CardFollowsCardDataPossibilities::statsNoCardsFollowsData);
  EXPECT_EQ(frame.Caption(), "High-Cards Follow High-Cards");
  c->CardClumpLongest(7);
  c->CardFollowsPercent("12.5%");
  c->CardFollowsMode("3");
  c->CardFollowsMeanMode("2.5");
  EXPECT_EQ((Strings{Text(*c, "labelLongestPercent"), Text(*c, "labelFollowsPercent"), Text(*c, "labelFollowsMode"),
                     Text(*c, "labelMeanMode")}),
            (Strings{"7", "12.5%", "3", "2.5"}));
  // Whatever size the host moves it to, the control stays at 6585 x 735.
  c->Extender().Move(0, 0, 9000, 2000);
  EXPECT_EQ(c->Width(), 6585);
  EXPECT_EQ(c->Height(), 735);

  CardFollowsData loaded;
  forms::PropertyBag bag;
  // A stored ControlType of 2 gives the mid-card caption on load.
  bag.WriteProperty("ControlType", int32_t{2});
  loaded.ReadProperties(bag);
  EXPECT_EQ(Child<forms::Frame3D>(loaded, "frameCardFollowsData").Caption(), "Mid-Cards Follow Mid-Cards");
}

TEST(OffTheTopStats, TheTypeLaysThePanelOutAndTheHostWritesTheLabels) {
  forms::HostWindow host;
  auto* c = host.Place<OffTheTopStats>("OffTop", 0, 0);
  host.show();
  EXPECT_EQ(c->ControlType(), ControlTypePossibilities::aHorizontalControl);
  // OffTopWinPercent returns the label itself, and the host writes its caption directly.
  c->OffTopWinPercent()->Caption("41.00%");
  EXPECT_EQ(Text(*c, "labelOffTopWinPercent"), "41.00%");
  EXPECT_EQ(c->OffTopNetPercent(), &Child<forms::Label>(*c, "labelOffTopNetCount"));

  // The vertical layout makes both the panel and the control 2250 x 2175.
  c->ControlType(ControlTypePossibilities::aVerticalControl);
  forms::Extender panel(Child<forms::Panel3D>(*c, "statPanel"));
  EXPECT_EQ(panel.Width(), 2250);
  EXPECT_EQ(panel.Height(), 2175);
  EXPECT_EQ(c->Width(), 2250);
  EXPECT_EQ(c->Height(), 2175);
  EXPECT_EQ((Place{c->OffTopNetPercent()->Left(), c->OffTopNetPercent()->Top(), 0, 0}), (Place{600, 1770, 0, 0}));
  EXPECT_EQ(Element<forms::Label>(*c, "HeaderOffTheTop", 2).Top(), 950);
  // unknownType keeps the vertical size.
  c->ControlType(ControlTypePossibilities::unknownType);
  EXPECT_EQ(c->Width(), 2250);

  OffTheTopStats loaded;
  loaded.ReadProperties(forms::PropertyBag());
  EXPECT_EQ(loaded.ControlType(), ControlTypePossibilities::aHorizontalControl);
  // An empty bag loads the horizontal type at a width of 4950.
  EXPECT_EQ(loaded.Width(), 4950);
}

TEST(StiffHandStats, SharesOfTheStiffHandsAndAZeroCountRefused) {
  StiffHandStats c;
  EXPECT_EQ(Text(c, "labelOffTopWinPercent"), "??");
  // 3 of 8 stiff hands won is 37.50% and 5 of 8 lost is 62.50%.
  c.StiffWinData(8, 3, 5);
  const Strings shown{Text(c, "labelOffTopNetCount"), Text(c, "labelOffTopWinPercent"), Text(c, "labelOffTopLosePercent")};
  EXPECT_EQ(shown, (Strings{"8", "37.50%", "62.50%"}));

  QSignalSpy zero(&c, &StiffHandStats::StiffHandCountIsZero);
  try {
    // A count of 0 raises StiffHandCountIsZero first and then error 11. The three labels keep
    // their previous text.
    c.StiffWinData(0, 1, 1);
    ADD_FAILURE() << "no error";
  } catch (const rt::RuntimeError& e) {
    EXPECT_EQ(zero.count(), 1);  // before the error
    EXPECT_EQ(e.Number(), 11);
    EXPECT_EQ(e.Source(), "StiffHandStats");
    EXPECT_EQ(e.Description(), "Stiff hand count is zero");
  }
  EXPECT_EQ((Strings{Text(c, "labelOffTopNetCount"), Text(c, "labelOffTopWinPercent"), Text(c, "labelOffTopLosePercent")}),
            shown);
}

// ---------------------------------------------------------------- debug panel

TEST(DebugInfoData, EveryFigureInItsFormat) {
  DebugInfoData c;
  EXPECT_EQ(Child<kelvadrin::StrategyList>(c, "BettingStrategyList").ControlType(),
            kelvadrin::TypeOfStrategyControl::IsABettingControl);
  EXPECT_EQ(Child<kelvadrin::StrategyList>(c, "PlayingStrategyList").ControlType(),
            kelvadrin::TypeOfStrategyControl::IsAPlayingControl);
  DebugInformationDataBlock b;
  // In order, the generic figures are game 12,345, hand - 12 -, round 7, seat - 03 - and cycle - 0
  // -. Seat and hand are padded to two digits between dashes.
  b.Generic = {12345, 12, 7, 3, 0};
  b.Dealer = {10, 1, 11, 21};
  // The player's cards are padded to two digits (02, 09), the player number to three (007), and a
  // soft total of 0 shows as 0.
  b.Player = {2, 9, 11, 0, 7, -2, -2};
  c.HereIsTheDebugData(b);
  EXPECT_EQ((Strings{Row(c, "dataGameNumber"), Row(c, "dataRoundNumber"), Row(c, "dataSeatNumber"),
                     Row(c, "dataHandNumber"), Row(c, "dataTableCycle"), Row(c, "dataDealerUpCard"),
                     Row(c, "dataDealerHoleCard"), Row(c, "dataDealerHardTotal"), Row(c, "dataDealerSoftTotal"),
                     Row(c, "dataPlayerNumber"), Row(c, "dataPlayerCard1"), Row(c, "dataPlayerCard2"),
                     Row(c, "dataPlayerHardTotal"), Row(c, "dataPlayerSoftTotal")}),
            (Strings{"12,345", "7", "- 03 -", "- 12 -", "- 0 -", "10", "01", "11", "21", "007", "02", "09", "11",
                     "0"}));
}

TEST(DebugInfoData, StrategiesAreSelectedWhereTheListHasTheRow) {
  DebugInfoData c;
  auto& betting = Child<kelvadrin::StrategyList>(c, "BettingStrategyList");
  auto& playing = Child<kelvadrin::StrategyList>(c, "PlayingStrategyList");
  betting.AddItem("Flat");
  betting.AddItem("Progressive");
  // StrategyOfRow(1) gives the strategy stored on the betting list's second row, so selecting by
  // that strategy picks that row.
  const int16_t second = betting.StrategyOfRow(1);
  DebugInformationDataBlock b;
  b.Player.BettingStrategy = second;
  b.Player.PlayingStrategy = 4;  // the playing list is empty
  c.HereIsTheDebugData(b);
  EXPECT_EQ(betting.ListIndex(), second);
  // With an empty list there is no row to select, so the list reads -2.
  EXPECT_EQ(playing.ListIndex(), -2);

  b.Player.BettingStrategy = 30;  // no such row: none selected
  c.HereIsTheDebugData(b);
  EXPECT_EQ(betting.ListIndex(), -2);

  // 70000 does not fit an int16 strategy and raises error 6. The game number written before the
  // error still shows 5.
  b.Player.BettingStrategy = 70000;
  b.Generic.GameNumber = 5;
  EXPECT_EQ(ErrorOf([&] { c.HereIsTheDebugData(b); }), 6);
  EXPECT_EQ(Row(c, "dataGameNumber"), "5");
}

TEST(DebugInfoData, TheCloseBoxChecksItselfAndOnlyReports) {
  forms::HostWindow host;
  auto* c = host.Place<DebugInfoData>("Debug", 0, 0);
  host.show();
  QSignalSpy closes(c, &DebugInfoData::XBoxWasClicked);
  auto& box = Child<forms::CheckBox>(*c, "chkExitButton");
  // Clicking the close box checks it, raises XBoxWasClicked once and leaves the control visible.
  QTest::mouseClick(&box, Qt::LeftButton);
  EXPECT_EQ(closes.count(), 1);
  EXPECT_EQ(box.Value(), 1);
  EXPECT_TRUE(c->isVisible());
}

}  // namespace
