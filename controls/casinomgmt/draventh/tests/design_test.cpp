// Each control as designed: the child tree against its committed golden dump, the fit
// check, and what a person sees.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "designtest.h"
#include "draventh/AutoSaveOptions.h"
#include "draventh/BoxCardOrder.h"
#include "draventh/CasinoFileSelector.h"
#include "draventh/ChipTrayContainer.h"
#include "draventh/CasinoDatabaseControl.h"
#include "draventh/CustomDatabaseControl.h"
#include "draventh/DealingSettings.h"
#include "draventh/DisplayOptions.h"
#include "draventh/DualLabelSpinBox.h"
#include "draventh/GameNoComboBox.h"
#include "draventh/GameVariations.h"
#include "draventh/GameNoSpinBox.h"
#include "draventh/MagnifyingGlass.h"
#include "draventh/PlayingOptions.h"
#include "draventh/RuleAndGoodies.h"
#include "draventh/RuleSettings.h"
#include "draventh/SeatCountSelector.h"
#include "draventh/SideGames.h"
#include "draventh/ShuffleCodeDisplay.h"
#include "draventh/ShuffleDetails.h"
#include "draventh/ShuffleInstStep.h"
#include "draventh/ShuffleSelector.h"
#include "draventh/SurrenderSettings.h"
#include "draventh/TableSettings.h"
#include "draventh/WashSelectionList.h"
#include "draventh/TableCycleDisplay.h"
#include "draventh/TablePictures.h"
#include "draventh_test_support.h"
#include "forms/treeview.h"
#include "formstest.h"
#include "rt/msgbox.h"
#include "rt/path.h"

namespace {

using namespace draventh;
using forms::testing::DesignCase;
using forms::testing::Placed;

// A list loaded as a host loads it, over a few entries of the start folder's Shuffles.Ini;
// the disk-file library's start-up box about its message file is answered by a script.
template <class T>
void LoadOverShufflesFile(T& list) {
  rt::InstallMessageBoxes(std::make_shared<rt::ScriptedMessageBoxService>());
  std::ofstream(rt::StartFolder() / "Shuffles.Ini")
      << "[Cards and Shuffling]\nBoxCardOrder00=Random / each deck\nBoxCardOrder01=A-K A-K K-A K-A/ as boxed\n"
         "CardWash00=No wash\nCardWash03=Standard wash/ swirl and stack\n";
  list.ReadProperties(forms::PropertyBag());
}

const DesignCase kDesigns[] = {
    {"CustomDatabaseControl", Placed<CustomDatabaseControl>([](CustomDatabaseControl& c) { c.RecordNumber(12); })},
    {"CasinoDatabaseControl", Placed<CasinoDatabaseControl>()},
    {"DualLabelSpinBox", Placed<DualLabelSpinBox>([](DualLabelSpinBox& c) {
       c.UpperLabel("Every");
       c.LowerLabel("Rounds");
       c.SpinValue(12);
     })},
    // The upright OK button is narrower than its caption, as its own library designs it.
    {"GameNoSpinBox", Placed<GameNoSpinBox>([](GameNoSpinBox& c) { c.GameNumberValue(12345); }),
     {{"commandVerticalOK", forms::testing::kCaption}}},
    {"GameNoComboBox", Placed<GameNoComboBox>([](GameNoComboBox& c) { c.GameNumberValue(2500); }),
     {{"commandVerticalOK", forms::testing::kCaption}}},
    // The OK/Cancel pair's buttons touch, as its own library designs them.
    {"AutoSaveOptions", Placed<AutoSaveOptions>(), {{"cmdOK", "cmdCancel"}}},
    // With its tree built, a region opened and one chosen.
    {"CasinoFileSelector", Placed<CasinoFileSelector>([](CasinoFileSelector& c) {
       draventh_test::WriteFolderPictures(rt::StartFolder());
       c.InitializeYourself();
       auto& tree = forms::testing::Child<forms::TreeView>(c, "CasinoFolders");
       tree.Expanded("X3000", true);
       tree.Expanded("X3X00", true);
       tree.setCurrentItem(tree.topLevelItem(1)->child(4)->child(1));
     }),
     {{"cmdOK", "cmdCancel"}}},
    // The front surrender panel lies over the upper half of the rear one.
    {"SurrenderSettings", Placed<SurrenderSettings>([](SurrenderSettings& c) {
       c.Surrender(noxwell::ruleSurrenderPossibilities::EarlySurrenderOK);
     }),
     {{"panelDualSurrenderOptions", "panelSurrenderOptions"}, {"panelDualSurrenderOptions", "optSurrender(*)"}}},
    // The middle column's right edge meets the right column's left edge within a pixel, as designed.
    {"RuleSettings", Placed<RuleSettings>([](RuleSettings& c) {
       c.DoubleOnHard10(true);
       c.DoubleOnHard11(true);
       c.DealerHitsSoft17(true);
       c.BlackjackPays(noxwell::ruleBlackjacksPAY::BJPays3To2);
       c.Surrender(noxwell::ruleSurrenderPossibilities::LateSurrenderOK);
     }),
     {{"panelSplitOptions", "panelBlackjackPays"}, {"panelDealerOptions", "panelSurrenderOptions"}}},
    // The extended data's panel meets the basic rules' lower edge within a pixel, as designed.
    {"RuleAndGoodies", Placed<RuleAndGoodies>([](RuleAndGoodies& c) {
       LoadOverShufflesFile(c);
       c.BoxCardOrder(static_cast<ulvarine::BoxCardOrderPossibilities>(1000));
       c.WashCode(CardWashPossibilities::StdWash);
       c.ControlType(RSEControlTypePossibilities::RSEExtendedRuleSettings);
       c.DoubleOnHard11(true);
       c.DoubleAfterSplit(true);
       c.BlackjackPays(noxwell::ruleBlackjacksPAY::BJPays3To2);
       c.Surrender(noxwell::ruleSurrenderPossibilities::EarlySurrenderOK);
       c.DealerPeeks(2);
       c.SplitLimit(SeatCountPossibilities::SeatsSelected3);
       c.NumberOfSeats(TableSeatNumberPossibilities::BJSeatNumber6);
       c.ShuffleCode("S-12-R");
     }),
     // The basic-rules panel is 6000 twips wide in the 5955-wide rule set (5940 when the
     // side panel sets its width), so its right edge is cut.
     {{"RuleSettings", "panelMiscellaneous"},
      {"panelSplitOptions", "panelBlackjackPays"},
      {"panelDealerOptions", "panelSurrenderOptions"},
      {"RuleSettings", forms::testing::kPastEdge}}},
    // Loaded, with the rules in their tall layout on top of the stacked panels.
    {"ChipTrayContainer", Placed<ChipTrayContainer>([](ChipTrayContainer& c) {
       LoadOverShufflesFile(c);
       c.RuleSettingsControlType(RSEControlTypePossibilities::RSEExtendedRuleSettings);
       c.ControlToPop(ControlsToFlipFromPossibilities::TableRulesPanelIsPoppedUp);
       c.DoubleOnHard11(true);
       c.Surrender(noxwell::ruleSurrenderPossibilities::LateSurrenderOK);
       c.BlackjackPays(noxwell::ruleBlackjacksPAY::BJPays3To2);
     }),
     // The basic-rules panel is 6000 twips wide in the 5955-wide rule set (5940 when the
     // side panel sets its width), so its right edge is cut.
     {{"RuleSettings", "panelMiscellaneous"},
      {"panelSplitOptions", "panelBlackjackPays"},
      {"panelDealerOptions", "panelSurrenderOptions"},
      {"RuleSettings", forms::testing::kPastEdge}}},
    {"SeatCountSelector", Placed<SeatCountSelector>([](SeatCountSelector& c) {
       c.SeatCountSelectorValue(SeatCountPossibilities::SeatsSelected7);
     })},
    {"ShuffleCodeDisplay", Placed<ShuffleCodeDisplay>()},
    {"BoxCardOrder", Placed<BoxCardOrder>([](BoxCardOrder& c) {
       LoadOverShufflesFile(c);
       c.thisCardOrder(BoxCardOrderPossibilities::BoxOrder1);
     })},
    {"WashSelectionList", Placed<WashSelectionList>([](WashSelectionList& c) {
       LoadOverShufflesFile(c);
       c.WashSelection(CardWashPossibilities::StdWash);
     })},
    // Its two pictures lie on each other; one shows at a time.
    {"MagnifyingGlass", Placed<MagnifyingGlass>(), {{"imageMagnifyingGlass", "imageMagnifyingGlass"}}},
    {"DisplayOptions", Placed<DisplayOptions>([](DisplayOptions& c) {
       c.ShowBurnCard(rt::Variant(int16_t{1}));
       c.WaitOnMessages(rt::Variant(int16_t{2}));
     })},
    {"TableSettings", Placed<TableSettings>([](TableSettings& c) {
       c.TableSeats(TableSeatPossibilities::SixSeatTable);
       c.SplitLimit(SplitLimitPossibilities::SplitTo3Hands);
       c.TenSplits(TenSplitPossibilities::SplitIdenticalTens);
       c.Visibility(VisibilityPossibilities::DealCardsFaceUP);
       c.RetractablePenetration(true);
     })},
    {"MinMaxSettings", Placed<MinMaxSettings>([](MinMaxSettings& c) {
       c.MinimumBet(25);
       c.MaximumBet(10000);
     })},
    {"BurnCardSettings", Placed<BurnCardSettings>([](BurnCardSettings& c) {
       c.NumberOfBurncards(BurnCardPossibilities::BurnFromCardDrawn);
       c.BurnAfter(true);
     })},
    {"CardPickup", Placed<CardPickup>([](CardPickup& c) {
       c.CardOrder(CardPickupOrderPossibilities::PickupCardsRandomly);
     })},
    {"DealerCardsGO", Placed<DealerCardsGO>([](DealerCardsGO& c) {
       c.CardsGo(DealerCardsGoPossibilities::CardsGoOnBottom);
     })},
    {"ShoePlugSettings", Placed<ShoePlugSettings>([](ShoePlugSettings& c) {
       c.NumberOfShoePlugs(ShoePlugPossibilities::Plug3Times);
     })},
    {"newPickSizeButtons", Placed<newPickSizeButtons>([](newPickSizeButtons& c) { c.Picksize(0.66f); })},
    {"newPickSizeButtonsUpright", Placed<newPickSizeButtons>([](newPickSizeButtons& c) {
       c.ReadProperties(forms::PropertyBag());
       c.Picksize(0.25f);
     })},
    {"RewashControl", Placed<RewashControl>()},
    {"ShuffleMisc", Placed<ShuffleMisc>([](ShuffleMisc& c) {
       c.SloppyIntertwine(true);
       c.PreferentialShuffle(true);
     })},
    {"ShuffleInstStep", Placed<ShuffleInstStep>([](ShuffleInstStep& c) {
       c.ReadProperties(forms::PropertyBag());
       c.Riffles(3);
       c.Strips(7);
     })},
    {"PaneledDeckButtons", Placed<PaneledDeckButtons>([](PaneledDeckButtons& c) { c.NumberOfDecks(6); })},
    // Read from an empty bag (the large layout), the cycle moved on to dealing.
    {"TableCycleDisplay", Placed<TableCycleDisplay>([](TableCycleDisplay& c) {
       c.ReadProperties(forms::PropertyBag());
       for (int i = 0; i < 6; ++i) c.UpYourCycle();
     })},
    {"TableCycleDisplayMini", Placed<TableCycleDisplay>([](TableCycleDisplay& c) {
       c.TableCycleDisplayType(TypeOfTableCycleDisplay::miniTableCycleDisplay);
     })},
    {"TableSelectionPanel", Placed<TableSelectionPanel>()},
    {"BlackjackTableObject", Placed<BlackjackTableObject>()},
    // The automatic-win and game-variation panels meet on a pixel, as designed.
    {"GameVariations", Placed<GameVariations>([](GameVariations& c) {
       c.DealerPeeking(DealerPeekPossibilities::DealerPeeksUnderAcesTens);
       c.AutomaticWinValue(5);
       c.DoubleExposure(true);
       c.OfferInsurance(InsuranceTypePossibilities::AllowStdInsurance);
       c.MidSequenceEntry(true);
       c.MidSequenceEntryLimit(25);
     }),
     {{"panelAutoWin", "panelGameVariations"}}},
    {"SideGameButtons", Placed<SpecialButtons>([](SpecialButtons& c) { c.rulBlackjackSwitch(true); })},
    {"SideBetRulesPanel", Placed<SideBetRulesPanel>([](SideBetRulesPanel& c) {
       c.SidebetTitle("Lucky Ladies");
       c.SideBetText2("Any 20 pays 4 to 1");
       c.SideBetText3("A suited 20 pays 10 to 1");
     })},
    {"BlackjackSwitchRules", Placed<BlackjackSwitchRules>([](BlackjackSwitchRules& c) {
       c.ReadProperties(forms::PropertyBag());
     })},
    // The three-D box lies under the sequential-bets box, whose place it shares.
    {"PlayingOptions", Placed<PlayingOptions>([](PlayingOptions& c) {
       c.FastDeal(true);
       c.SimulationMode(true);
       c.SimulationModeEnabled(false);
       c.LastCards(2, true);
       c.UpcardValue(11, true);
     }),
     {{"chk3dSequentialBets", "chkSequentialBets"}}},
    // Loaded, a code and the order and wash restored, the glass pointing at the lists.
    {"ShuffleSelector", Placed<ShuffleSelector>([](ShuffleSelector& c) {
       LoadOverShufflesFile(c);
       c.ShuffleLetter(3);
       c.ShuffleNumber(7);
       c.theBoxCardOrder(BoxCardOrderPossibilities::BoxOrder1);
       c.WashSelection(CardWashPossibilities::StdWash);
       c.ShuffleInformantMagnifyingGlass(MagnifyingGlassPossibilities::MagnifyingGlassPointsLeft);
     })},
};

class ControlDesign : public forms::testing::DesignTest {};
TEST_P(ControlDesign, MatchesItsGoldenDumpAndEveryCaptionFits) { Check(); }
INSTANTIATE_TEST_SUITE_P(Draventh, ControlDesign, ::testing::ValuesIn(kDesigns), forms::testing::DesignCaseName);

}  // namespace
