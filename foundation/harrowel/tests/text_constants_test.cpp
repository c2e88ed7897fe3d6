/*
 * Checks that the text catalogue returns each of its strings exactly, character for character. The
 * first test keeps a table of member-function pointers paired with the expected text, and runs one
 * loop that calls each member and reports any mismatch under the member's name. The second test
 * covers the members that do not fit that table: those returning rt::Variant, and the CR_NL line
 * ending. The third checks only the shape of the two book citations, not their wording. Each test
 * builds its own const TextConstants, so the tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <string>

#include "harrowel/TextConstants.h"

using harrowel::TextConstants;

namespace {

// Every text of the catalogue, blanks and access keys included.
TEST(TextConstants, EveryTextExactly) {
  using Text = std::string (TextConstants::*)() const;
  // One row per catalogue member. The name is kept beside the pointer because a member pointer
  // cannot be printed, so a failure could not otherwise say which member broke.
  struct Case {
    // Only feeds the failure message. Nothing ties it to the member on the same row, so a copied
    // row with a stale name would report the wrong member.
    const char* name;
    // Through the Text alias, a member fits here only if it is const, takes no arguments and
    // returns std::string exactly. A member with any other signature makes the table fail to
    // compile rather than fail at run time. That is why the Variant members and CR_NL are tested
    // separately.
    Text member;
    // Compared as a whole string, so leading blanks (five before "Checking the Hole Card..."),
    // doubled inner blanks, trailing blanks kept for appended values, and the '&' that marks an
    // access key in texts such as "&Changes" must all match. Two members may hold the same text;
    // each row is still checked on its own.
    const char* text;
  } cases[] = {
      {"cstAboutOrvane", &TextConstants::cstAboutOrvane, "ABOUT  ORVANE"},
      {"cstAfterFluidStutterShuffle", &TextConstants::cstAfterFluidStutterShuffle, "After Fluid Stutter Shuffle"},
      {"cstAfterSwappingPiles", &TextConstants::cstAfterSwappingPiles, "After Swapping Piles"},
      {"cstAfterTheCut", &TextConstants::cstAfterTheCut, "After the Cut"},
      {"cstAfterTheShuffle", &TextConstants::cstAfterTheShuffle, "After the Shuffle"},
      {"cstAfterTheWash", &TextConstants::cstAfterTheWash, "After the Wash"},
      {"cstAndChanges", &TextConstants::cstAndChanges, "&Changes"},
      {"cstAreYouSureYouWantToLeave", &TextConstants::cstAreYouSureYouWantToLeave, "Are you sure you want to Leave the Casino?"},
      {"cstAreYouSureYouWantToQuit", &TextConstants::cstAreYouSureYouWantToQuit, "Are you sure you want to Quit?"},
      {"cstAutoSaveAt", &TextConstants::cstAutoSaveAt, "Rounds before Auto-Save..."},
      {"cstAverageBetStatistics", &TextConstants::cstAverageBetStatistics, "Average Bet Statistics"},
      {"cstAverageLoseStatistics", &TextConstants::cstAverageLoseStatistics, "Average Lose Statistics"},
      {"cstBaseMenuTitle1", &TextConstants::cstBaseMenuTitle1, "Detailed Statistics - Screen #1"},
      {"cstBaseMenuTitle2", &TextConstants::cstBaseMenuTitle2, "Detailed Statistics - Screen #2"},
      {"cstBasicWashMessage", &TextConstants::cstBasicWashMessage, "Washing the Cards"},
      {"cstBeforeExitingCasino", &TextConstants::cstBeforeExitingCasino, "Before Exiting Casino"},
      {"cstBeforePlugging", &TextConstants::cstBeforePlugging, "Before Plugging"},
      {"cstBeforeTheShuffle", &TextConstants::cstBeforeTheShuffle, "Before the Shuffle"},
      {"cstBeforeTheWash", &TextConstants::cstBeforeTheWash, "Before the Wash"},
      {"cstBlackjackReferences", &TextConstants::cstBlackjackReferences, "Blackjack References"},
      {"cstOrvaneEnvironmentFileSaveError", &TextConstants::cstOrvaneEnvironmentFileSaveError, "Orvane Environment File Save Error!"},
      {"cstOrvaneInternalError", &TextConstants::cstOrvaneInternalError, "Orvane Internal Error!"},
      {"cstOrvaneIsAlreadyRunning", &TextConstants::cstOrvaneIsAlreadyRunning, "Orvane is already running..."},
      {"cstOrvaneOnBlackjack", &TextConstants::cstOrvaneOnBlackjack, "Orvane on Blackjack"},
      {"cstBustBoxDecision", &TextConstants::cstBustBoxDecision, "Bust Box  Decision"},
      {"cstCardsHaveBeenShuffled", &TextConstants::cstCardsHaveBeenShuffled, "Cards have been shuffled..."},
      {"cstCardVerificationInformation", &TextConstants::cstCardVerificationInformation, "Card Verification Information"},
      {"cstCasinoDescriptorFiles", &TextConstants::cstCasinoDescriptorFiles, "CasinoDescriptor Files (*.Cdf)"},
      {"cstCasinoDescriptorLabel", &TextConstants::cstCasinoDescriptorLabel, "Casino"},
      {"cstCasinoEnvironmentSaved", &TextConstants::cstCasinoEnvironmentSaved, "Casino Environment Saved..."},
      {"cstCasinoIsNowClosed", &TextConstants::cstCasinoIsNowClosed, "The Casino is now Closed!"},
      {"cstCasinoIsReady", &TextConstants::cstCasinoIsReady, "Casino ready to GO!"},
      {"cstCheckDisabled", &TextConstants::cstCheckDisabled, "Card Verification is now Ignored"},
      {"cstCheckingHoleCard", &TextConstants::cstCheckingHoleCard, "     Checking the Hole Card..."},
      {"cstChipSynchronizationError", &TextConstants::cstChipSynchronizationError, "Chip Synchronization Error!"},
      {"cstClickMessage", &TextConstants::cstClickMessage, "Click Ok to Continue w/Round: "},
      {"cstCommonSimulatorText", &TextConstants::cstCommonSimulatorText, "Orvane 's Casino Blackjack Simulator - "},
      {"cstCorruptIsfFile", &TextConstants::cstCorruptIsfFile, "Corrupt .Isf Shoe/Discard Arrays"},
      {"cstAltEAppendage", &TextConstants::cstAltEAppendage, " - Press Alt-E to Enter Casino"},
      {"cstCtrlOAppendage", &TextConstants::cstCtrlOAppendage, " - Press Ctrl-O to begin"},
      {"cstCutsTheCards", &TextConstants::cstCutsTheCards, " Cuts the cards"},
      {"cstDealerBJMessage", &TextConstants::cstDealerBJMessage, "Dealer has Blackjack!!"},
      {"cstDealerBreaks", &TextConstants::cstDealerBreaks, "Dealer Breaks"},
      {"cstDealerNameInfo", &TextConstants::cstDealerNameInfo, "Dealer Name Information"},
      {"cstDealerOffersCards", &TextConstants::cstDealerOffersCards, "Dealer Offers Cut"},
      {"cstDealingShoeInformation", &TextConstants::cstDealingShoeInformation, "Dealing Shoe Information"},
      {"cstDiscardTrayInformation", &TextConstants::cstDiscardTrayInformation, "Discard Tray Information"},
      {"cstEmptySeat", &TextConstants::cstEmptySeat, "Empty Seat"},
      {"cstEnterGame", &TextConstants::cstEnterGame, "Enter Game #:"},
      {"cstENVFilenameIsmissing", &TextConstants::cstENVFilenameIsmissing, ".ENV Filename is missing!"},
      {"cstEnvironmentFiles", &TextConstants::cstEnvironmentFiles, "Environment Files (*.Env)"},
      {"cstErrorCodeID", &TextConstants::cstErrorCodeID, "---|Error Code: "},
      {"cstEvaluate", &TextConstants::cstEvaluate, "Evaluation Strategy "},
      {"cstEvaluation", &TextConstants::cstEvaluation, "Evaluation "},
      {"cstEvaluation01", &TextConstants::cstEvaluation01, "Evaluation #1"},
      {"cstEvaluation02", &TextConstants::cstEvaluation02, "Evaluation #2"},
      {"cstFilesAreIncompatible", &TextConstants::cstFilesAreIncompatible, "Files Are Incompatible!"},
      {"cstFileUBasic", &TextConstants::cstFileUBasic, "UBasic"},
      {"cstFrozen", &TextConstants::cstFrozen, "Frozen"},
      {"cstFYI", &TextConstants::cstFYI, "For Your Information"},
      {"cstGamePound", &TextConstants::cstGamePound, "&Game #: "},
      {"cstGivingBack", &TextConstants::cstGivingBack, "Giving back the chip..."},
      {"cstHereWeGo", &TextConstants::cstHereWeGo, "           Here we go..."},
      {"cstImportant", &TextConstants::cstImportant, "IMPORTANT!"},
      {"cstImportantMessage", &TextConstants::cstImportantMessage, "IMPORTANT!"},
      {"cstIncorrectPlay", &TextConstants::cstIncorrectPlay, "  Incorrect Play for Strategy"},
      {"cstInsuranceDecision", &TextConstants::cstInsuranceDecision, "Insurance  Decision"},
      {"cstInsuranceLoseText", &TextConstants::cstInsuranceLoseText, "     Insurance Bets Lose..."},
      {"cstInsuranceMessage", &TextConstants::cstInsuranceMessage, "Insurance Anyone?"},
      {"cstInternetText", &TextConstants::cstInternetText, "Orvane can be found at: "},
      {"cstInvalidArrayError", &TextConstants::cstInvalidArrayError, "ComputeBreakModeOrder: Invalid Data Array passed in."},
      {"cstInvalidShoeFile", &TextConstants::cstInvalidShoeFile, "Invalid or Missing .Sho File"},
      {"cstInvalidShuffleCode", &TextConstants::cstInvalidShuffleCode, "Invalid Shuffle Code"},
      {"cstInvalidStrategyID", &TextConstants::cstInvalidStrategyID, "Invalid Playing Strategy ID"},
      {"cstIsItOK", &TextConstants::cstIsItOK, "Is it OK  to Overwrite Cell: "},
      {"cstIsleaving", &TextConstants::cstIsleaving, " is leaving..."},
      {"cstLetsDeal", &TextConstants::cstLetsDeal, "      Let's deal some winners..."},
      {"cstLoadCasinoEnvironment", &TextConstants::cstLoadCasinoEnvironment, "Load Casino Environment"},
      {"cstManualPlayer", &TextConstants::cstManualPlayer, "Manual Player"},
      {"cstManualTableDeparture", &TextConstants::cstManualTableDeparture, "Manual Table Departure"},
      {"cstManualTableSelection", &TextConstants::cstManualTableSelection, "Manual Table Selection"},
      {"cstMsgboxMessage", &TextConstants::cstMsgboxMessage, "Unloading this screen will erase all accumulated data!"},
      {"cstNameEntryRequest", &TextConstants::cstNameEntryRequest, "Please Enter your Name"},
      {"cstNextHand", &TextConstants::cstNextHand, "Next hand: "},
      {"cstNextShoeMessage", &TextConstants::cstNextShoeMessage, "You can play next shoe..."},
      {"cstNotAvailable", &TextConstants::cstNotAvailable, "Not Available"},
      {"cstNotPresent", &TextConstants::cstNotPresent, "Not Present"},
      {"cstOurDealerIs", &TextConstants::cstOurDealerIs, "Our Dealer is: "},
      {"cstOverwriteError", &TextConstants::cstOverwriteError, "User.INI: OKToOverwrite=No"},
      {"cstPauseMessage", &TextConstants::cstPauseMessage, "The Pause that Refreshes"},
      {"cstPerformanceEvaluation", &TextConstants::cstPerformanceEvaluation, "Performance Evaluation: "},
      {"cstPlayerDescriptorLabel", &TextConstants::cstPlayerDescriptorLabel, "Player"},
      {"cstPlayerHistoryFiles", &TextConstants::cstPlayerHistoryFiles, "Player History Files (*.Player)"},
      {"cstPlayerNo", &TextConstants::cstPlayerNo, "Player #"},
      {"cstPlayingOptionsOKButton", &TextConstants::cstPlayingOptionsOKButton, "Player Options OK Button has a problem"},
      {"cstPleaseCutTheCards", &TextConstants::cstPleaseCutTheCards, " - Please Cut the Cards"},
      {"cstPleaseEnterYourName", &TextConstants::cstPleaseEnterYourName, "Please Enter your name so we can begin"},
      {"cstResetAt", &TextConstants::cstResetAt, "Shoe to Reset at..."},
      {"cstResetAtShoe", &TextConstants::cstResetAtShoe, "&Reset at Shoe: "},
      {"cstRoundAt", &TextConstants::cstRoundAt, "End of Shoe to Stop at..."},
      {"cstRoundToStopAt", &TextConstants::cstRoundToStopAt, "Round to Stop at..."},
      {"cstSaveCasinoChanges", &TextConstants::cstSaveCasinoChanges, "Save Table/Casino Changes?"},
      {"cstSaveCasinoEnvironment", &TextConstants::cstSaveCasinoEnvironment, "Save Casino Environment"},
      {"cstSaveTheCasinoEnvironmentFirst", &TextConstants::cstSaveTheCasinoEnvironmentFirst, "Save the Casino Environment First?"},
      {"cstSDFFilenameRequest", &TextConstants::cstSDFFilenameRequest, "Input the .SDF Filename"},
      {"cstSdText", &TextConstants::cstSdText, "Strategy Definition Selection"},
      {"cstSDTFilenameRequest", &TextConstants::cstSDTFilenameRequest, "Input the .SDT Filename"},
      {"cstSeatIsEmpty", &TextConstants::cstSeatIsEmpty, "Empty Seat"},
      {"cstSelectaFile", &TextConstants::cstSelectaFile, "Select a File"},
      {"cstShallWeOverwrite", &TextConstants::cstShallWeOverwrite, "Shall we overwrite: "},
      {"cstShoeHasBeenLoaded", &TextConstants::cstShoeHasBeenLoaded, "Shoe has been Loaded!"},
      {"cstShoeNameEntryRequest", &TextConstants::cstShoeNameEntryRequest, "Please Enter the Shoe Name"},
      {"cstSitsDown", &TextConstants::cstSitsDown, " Sits Down"},
      {"cstSpecialBetMessage", &TextConstants::cstSpecialBetMessage, "Anyone wish to bet the Bust Box?"},
      {"cstSpreadsheetMessage", &TextConstants::cstSpreadsheetMessage, "Spreadsheet Saved!"},
      {"cstStopAt", &TextConstants::cstStopAt, "Stop &At Round: "},
      {"cstStopAtShoe", &TextConstants::cstStopAtShoe, "&Stop at End of Shoe:"},
      {"cstStatTrackHeader", &TextConstants::cstStatTrackHeader, "Statistics Tracking Facility"},
      {"cstThatSeatIS", &TextConstants::cstThatSeatIS, "That seat is "},
      {"cstThisNumberssumes", &TextConstants::cstThisNumberssumes, "This Number ASSUMES a Basic Strategy Player & Random Shuffle"},
      {"cstTimeToBuy", &TextConstants::cstTimeToBuy, "Time to by more chips before making check-change for Seat:"},
      {"cstUBasic", &TextConstants::cstUBasic, "UBasic"},
      {"cstUnfreezeOrvane", &TextConstants::cstUnfreezeOrvane, "Unfreeze Orvane to Continue..."},
      {"cstUserDefined", &TextConstants::cstUserDefined, "User Defined "},
      {"cstUserDefined01", &TextConstants::cstUserDefined01, "User Defined #1"},
      {"cstUserDefined02", &TextConstants::cstUserDefined02, "User Defined #2"},
      {"cstWaitingForPlayers", &TextConstants::cstWaitingForPlayers, "Waiting for Players"},
      {"cstWWWSites", &TextConstants::cstWWWSites, "    Word Wide Web Internet Sites"},
  };
  // A single const object serves every row. Calling through the pointers on a const object is what
  // forces each listed member to be const, matching the Text alias.
  const TextConstants texts;
  // The parentheses around texts.*c.member are required because a call binds tighter than .*.
  // EXPECT rather than ASSERT lets the loop go on after a mismatch, so one run reports every wrong
  // text, each tagged with its row name.
  for (const Case& c : cases) EXPECT_EQ((texts.*c.member)(), c.text) << c.name;
}

// Covers what the table cannot hold. These are two members that return rt::Variant instead of
// std::string, and the raw line-ending pair, which is compared by character code rather than as
// readable text.
TEST(TextConstants, VariantTextsAndLineEnding) {
  const TextConstants texts;
  rt::Variant exitText = texts.cstOrvaneSoftwareExit();
  // The type is checked before the text. A variant holding a number or an empty value then fails
  // on the type, rather than on whatever ToText makes of it.
  EXPECT_EQ(exitText.Type(), rt::VarType::String);
  // ToText gives the string held in the variant; the doubled blanks between the words are part of
  // the expected text.
  EXPECT_EQ(exitText.ToText(), "ORVANE  SOFTWARE  EXIT");
  rt::Variant saveText = texts.cstSaveStrategyChanges();
  EXPECT_EQ(saveText.Type(), rt::VarType::String);
  // Same two-step check as the exit text: first the String type, then the exact text, including
  // the trailing "?...".
  EXPECT_EQ(saveText.ToText(), "Save Strategy Changes?...");

  std::string crnl = texts.CR_NL();
  // ASSERT rather than EXPECT, so a string shorter than two characters ends the test here, before
  // crnl[0] and crnl[1] are read.
  ASSERT_EQ(crnl.size(), 2u);
  // The char is promoted to int for the comparison. So 13 (carriage return) must come first and 10
  // (line feed) second; the reversed order fails.
  EXPECT_EQ(crnl[0], 13);
  EXPECT_EQ(crnl[1], 10);
  // The trailing blank of "Next hand: " is what separates an appended number. Concatenating "7"
  // must give "Next hand: 7" with exactly one space.
  EXPECT_EQ(texts.cstNextHand() + "7", "Next hand: 7");
}

// Author, title, then the pages after " - P."; the second cites a range.
TEST(TextConstants, BookCitations) {
  // The citations are checked by structure only: author and title first, then page numbers after
  // the " - P. " marker.
  const TextConstants texts;
  // The braces build an initializer list of two std::string values, and the loop walks that list
  // by const reference.
  for (const std::string& citation : {texts.cstBookReference1(), texts.cstBookReference2()}) {
    // rfind takes the last occurrence of the marker, so an earlier " - " inside a title is not
    // taken for the start of the pages.
    size_t pages = citation.rfind(" - P. ");
    // ASSERT because pages feeds the arithmetic below. If it were npos, pages + 6 would wrap
    // around, and the later checks would compare against meaningless values.
    ASSERT_NE(pages, std::string::npos) << citation;
    EXPECT_NE(citation.find(", "), std::string::npos) << citation;
    // The first ", " must come before the page marker, so the comma separating author and title
    // cannot be one that only appears among the pages.
    EXPECT_LT(citation.find(", "), pages) << citation;
    // The marker is six characters, so this demands at least one character after it. For example,
    // a marker found at 40 needs a size of 47 or more.
    EXPECT_GT(citation.size(), pages + 6) << citation;
  }
  std::string second = texts.cstBookReference2();
  // The search starts just past the marker of the second citation. Its pages must contain a
  // hyphen, as a page range does, while a hyphen in the author or title does not count.
  EXPECT_NE(second.find('-', second.rfind(" - P. ") + 6), std::string::npos) << second;
}

}  // namespace
