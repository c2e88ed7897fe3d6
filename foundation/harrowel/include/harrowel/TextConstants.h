/*
 * Gives each fixed interface text a const member that builds and returns it, so callers reach the
 * texts through an instance, never through stored fields. Most members return std::string, but two
 * return rt::Variant. Leading and trailing blanks, colons and "#" signs let callers join a name or
 * number straight onto a text, so editing them also changes every joined result.
 */
#pragma once
// The catalogue of fixed interface texts, written once so that every caption, prompt
// and message shows them alike. Blanks and access-key ampersands are part of the texts.
#include <string>

#include "rt/variant.h"

namespace harrowel {

// Holds no state, so any instance, even a temporary, gives the same texts.
class TextConstants {
 public:
  // Carriage return then line feed.
  std::string CR_NL() const { return "\r\n"; }
  // The two blanks between the words match the spacing of the exit caption.
  std::string cstAboutOrvane() const { return "ABOUT  ORVANE"; }
  std::string cstAfterFluidStutterShuffle() const { return "After Fluid Stutter Shuffle"; }
  std::string cstAfterSwappingPiles() const { return "After Swapping Piles"; }
  std::string cstAfterTheCut() const { return "After the Cut"; }
  std::string cstAfterTheShuffle() const { return "After the Shuffle"; }
  std::string cstAfterTheWash() const { return "After the Wash"; }
  // The ampersand marks the access key and is not shown on screen; cstGamePound, cstResetAtShoe,
  // cstStopAt and cstStopAtShoe use it the same way.
  std::string cstAndChanges() const { return "&Changes"; }
  std::string cstAreYouSureYouWantToLeave() const { return "Are you sure you want to Leave the Casino?"; }
  std::string cstAreYouSureYouWantToQuit() const { return "Are you sure you want to Quit?"; }
  std::string cstAutoSaveAt() const { return "Rounds before Auto-Save..."; }
  std::string cstAverageBetStatistics() const { return "Average Bet Statistics"; }
  std::string cstAverageLoseStatistics() const { return "Average Lose Statistics"; }
  std::string cstBaseMenuTitle1() const { return "Detailed Statistics - Screen #1"; }
  std::string cstBaseMenuTitle2() const { return "Detailed Statistics - Screen #2"; }
  std::string cstBasicWashMessage() const { return "Washing the Cards"; }
  std::string cstBeforeExitingCasino() const { return "Before Exiting Casino"; }
  std::string cstBeforePlugging() const { return "Before Plugging"; }
  std::string cstBeforeTheShuffle() const { return "Before the Shuffle"; }
  std::string cstBeforeTheWash() const { return "Before the Wash"; }
  std::string cstBlackjackReferences() const { return "Blackjack References"; }
  std::string cstOrvaneEnvironmentFileSaveError() const { return "Orvane Environment File Save Error!"; }
  std::string cstOrvaneInternalError() const { return "Orvane Internal Error!"; }
  std::string cstOrvaneIsAlreadyRunning() const { return "Orvane is already running..."; }
  std::string cstOrvaneOnBlackjack() const { return "Orvane on Blackjack"; }
  // Returns rt::Variant rather than std::string, so callers receive a Variant here.
  rt::Variant cstOrvaneSoftwareExit() const { return rt::Variant("ORVANE  SOFTWARE  EXIT"); }
  // Two blanks sit between the words, as in cstInsuranceDecision.
  std::string cstBustBoxDecision() const { return "Bust Box  Decision"; }
  std::string cstCardsHaveBeenShuffled() const { return "Cards have been shuffled..."; }
  std::string cstCardVerificationInformation() const { return "Card Verification Information"; }
  // The file pattern in parentheses is part of the returned text; cstEnvironmentFiles and
  // cstPlayerHistoryFiles follow the same form.
  std::string cstCasinoDescriptorFiles() const { return "CasinoDescriptor Files (*.Cdf)"; }
  std::string cstCasinoDescriptorLabel() const { return "Casino"; }
  std::string cstCasinoEnvironmentSaved() const { return "Casino Environment Saved..."; }
  std::string cstCasinoIsNowClosed() const { return "The Casino is now Closed!"; }
  std::string cstCasinoIsReady() const { return "Casino ready to GO!"; }
  std::string cstCheckDisabled() const { return "Card Verification is now Ignored"; }
  // The leading blanks indent the line; cstHereWeGo, cstLetsDeal and cstInsuranceLoseText carry
  // their own indents too.
  std::string cstCheckingHoleCard() const { return "     Checking the Hole Card..."; }
  std::string cstChipSynchronizationError() const { return "Chip Synchronization Error!"; }
  // Ends in a colon and a blank so the round number can be appended directly.
  std::string cstClickMessage() const { return "Click Ok to Continue w/Round: "; }
  // Ends in " - " so a screen name can follow it.
  std::string cstCommonSimulatorText() const { return "Orvane 's Casino Blackjack Simulator - "; }
  std::string cstCorruptIsfFile() const { return "Corrupt .Isf Shoe/Discard Arrays"; }
  // Starts with " - " so it can follow a title text; cstCtrlOAppendage and cstPleaseCutTheCards do
  // the same.
  std::string cstAltEAppendage() const { return " - Press Alt-E to Enter Casino"; }
  std::string cstCtrlOAppendage() const { return " - Press Ctrl-O to begin"; }
  // The leading blank lets a name go in front, as with cstIsleaving and cstSitsDown.
  std::string cstCutsTheCards() const { return " Cuts the cards"; }
  std::string cstDealerBJMessage() const { return "Dealer has Blackjack!!"; }
  std::string cstDealerBreaks() const { return "Dealer Breaks"; }
  std::string cstDealerNameInfo() const { return "Dealer Name Information"; }
  std::string cstDealerOffersCards() const { return "Dealer Offers Cut"; }
  std::string cstDealingShoeInformation() const { return "Dealing Shoe Information"; }
  std::string cstDiscardTrayInformation() const { return "Discard Tray Information"; }
  std::string cstEmptySeat() const { return "Empty Seat"; }
  // Unlike cstGamePound, it has no access key and no trailing blank.
  std::string cstEnterGame() const { return "Enter Game #:"; }
  std::string cstENVFilenameIsmissing() const { return ".ENV Filename is missing!"; }
  std::string cstEnvironmentFiles() const { return "Environment Files (*.Env)"; }
  // Serves as a prefix, with the error code number placed after the closing blank.
  std::string cstErrorCodeID() const { return "---|Error Code: "; }
  // cstEvaluate, cstEvaluation and cstUserDefined end in a blank so a number can follow, while the
  // #1 and #2 members carry their number already.
  std::string cstEvaluate() const { return "Evaluation Strategy "; }
  std::string cstEvaluation() const { return "Evaluation "; }
  std::string cstEvaluation01() const { return "Evaluation #1"; }
  std::string cstEvaluation02() const { return "Evaluation #2"; }
  std::string cstFilesAreIncompatible() const { return "Files Are Incompatible!"; }
  // Same text as cstUBasic, but each is a separate literal, so changing one leaves the other as it
  // is.
  std::string cstFileUBasic() const { return "UBasic"; }
  std::string cstFrozen() const { return "Frozen"; }
  std::string cstFYI() const { return "For Your Information"; }
  std::string cstGamePound() const { return "&Game #: "; }
  std::string cstGivingBack() const { return "Giving back the chip..."; }
  std::string cstHereWeGo() const { return "           Here we go..."; }
  std::string cstImportant() const { return "IMPORTANT!"; }
  // Same text as cstImportant, held in a separate literal.
  std::string cstImportantMessage() const { return "IMPORTANT!"; }
  std::string cstIncorrectPlay() const { return "  Incorrect Play for Strategy"; }
  std::string cstInsuranceDecision() const { return "Insurance  Decision"; }
  std::string cstInsuranceLoseText() const { return "     Insurance Bets Lose..."; }
  std::string cstInsuranceMessage() const { return "Insurance Anyone?"; }
  // Ends in a colon and a blank so a further text can follow.
  std::string cstInternetText() const { return "Orvane can be found at: "; }
  std::string cstInvalidArrayError() const { return "ComputeBreakModeOrder: Invalid Data Array passed in."; }
  std::string cstInvalidShoeFile() const { return "Invalid or Missing .Sho File"; }
  std::string cstInvalidShuffleCode() const { return "Invalid Shuffle Code"; }
  std::string cstInvalidStrategyID() const { return "Invalid Playing Strategy ID"; }
  // Ends in a colon and a blank so the cell can be named after it.
  std::string cstIsItOK() const { return "Is it OK  to Overwrite Cell: "; }
  std::string cstIsleaving() const { return " is leaving..."; }
  // Each reference is a complete citation ending in its page numbers, and nothing here formats it
  // further.
  std::string cstBookReference1() const { return "Harlan J. Mossgrove, The Patient Counter's Blackjack - P. 114"; }
  std::string cstBookReference2() const { return "Delia R. Fenwick, Tables, Shoes and Odds: A Blackjack Casebook - P. 57-63"; }
  std::string cstLetsDeal() const { return "      Let's deal some winners..."; }
  std::string cstLoadCasinoEnvironment() const { return "Load Casino Environment"; }
  std::string cstManualPlayer() const { return "Manual Player"; }
  std::string cstManualTableDeparture() const { return "Manual Table Departure"; }
  std::string cstManualTableSelection() const { return "Manual Table Selection"; }
  std::string cstMsgboxMessage() const { return "Unloading this screen will erase all accumulated data!"; }
  std::string cstNameEntryRequest() const { return "Please Enter your Name"; }
  std::string cstNextHand() const { return "Next hand: "; }
  std::string cstNextShoeMessage() const { return "You can play next shoe..."; }
  std::string cstNotAvailable() const { return "Not Available"; }
  std::string cstNotPresent() const { return "Not Present"; }
  // The dealer's name goes after the colon and the blank.
  std::string cstOurDealerIs() const { return "Our Dealer is: "; }
  // The text quotes a settings key together with its value.
  std::string cstOverwriteError() const { return "User.INI: OKToOverwrite=No"; }
  std::string cstPauseMessage() const { return "The Pause that Refreshes"; }
  std::string cstPerformanceEvaluation() const { return "Performance Evaluation: "; }
  std::string cstPlayerDescriptorLabel() const { return "Player"; }
  std::string cstPlayerHistoryFiles() const { return "Player History Files (*.Player)"; }
  // There is no blank after "#", so a number joins right onto it.
  std::string cstPlayerNo() const { return "Player #"; }
  std::string cstPlayingOptionsOKButton() const { return "Player Options OK Button has a problem"; }
  std::string cstPleaseCutTheCards() const { return " - Please Cut the Cards"; }
  std::string cstPleaseEnterYourName() const { return "Please Enter your name so we can begin"; }
  std::string cstResetAt() const { return "Shoe to Reset at..."; }
  std::string cstResetAtShoe() const { return "&Reset at Shoe: "; }
  std::string cstRoundAt() const { return "End of Shoe to Stop at..."; }
  std::string cstRoundToStopAt() const { return "Round to Stop at..."; }
  std::string cstSaveCasinoChanges() const { return "Save Table/Casino Changes?"; }
  std::string cstSaveCasinoEnvironment() const { return "Save Casino Environment"; }
  // The second rt::Variant member; the ellipsis is part of the text.
  rt::Variant cstSaveStrategyChanges() const { return rt::Variant("Save Strategy Changes?..."); }
  std::string cstSaveTheCasinoEnvironmentFirst() const { return "Save the Casino Environment First?"; }
  std::string cstSDFFilenameRequest() const { return "Input the .SDF Filename"; }
  std::string cstSdText() const { return "Strategy Definition Selection"; }
  std::string cstSDTFilenameRequest() const { return "Input the .SDT Filename"; }
  // Same text as cstEmptySeat, held in a separate literal.
  std::string cstSeatIsEmpty() const { return "Empty Seat"; }
  std::string cstSelectaFile() const { return "Select a File"; }
  std::string cstShallWeOverwrite() const { return "Shall we overwrite: "; }
  std::string cstShoeHasBeenLoaded() const { return "Shoe has been Loaded!"; }
  std::string cstShoeNameEntryRequest() const { return "Please Enter the Shoe Name"; }
  std::string cstSitsDown() const { return " Sits Down"; }
  std::string cstSpecialBetMessage() const { return "Anyone wish to bet the Bust Box?"; }
  std::string cstSpreadsheetMessage() const { return "Spreadsheet Saved!"; }
  // cstStopAt ends in a colon and a blank, while cstStopAtShoe ends in a colon alone, so a value
  // joined onto each is spaced differently.
  std::string cstStopAt() const { return "Stop &At Round: "; }
  std::string cstStopAtShoe() const { return "&Stop at End of Shoe:"; }
  std::string cstStatTrackHeader() const { return "Statistics Tracking Facility"; }
  std::string cstThatSeatIS() const { return "That seat is "; }
  std::string cstThisNumberssumes() const { return "This Number ASSUMES a Basic Strategy Player & Random Shuffle"; }
  // Ends in a colon with no blank, so the seat number follows directly.
  std::string cstTimeToBuy() const { return "Time to by more chips before making check-change for Seat:"; }
  std::string cstUBasic() const { return "UBasic"; }
  std::string cstUnfreezeOrvane() const { return "Unfreeze Orvane to Continue..."; }
  std::string cstUserDefined() const { return "User Defined "; }
  // The numbered forms of cstUserDefined, matching cstEvaluation01 and cstEvaluation02.
  std::string cstUserDefined01() const { return "User Defined #1"; }
  std::string cstUserDefined02() const { return "User Defined #2"; }
  std::string cstWaitingForPlayers() const { return "Waiting for Players"; }
  // The leading blanks indent this heading.
  std::string cstWWWSites() const { return "    Word Wide Web Internet Sites"; }
};

}  // namespace harrowel
