// The viewer's shuffles: the Shuffle Options items, the shuffle button and its routines,
// the numbered random shuffles, Spanish decks, and the deck count.
#include <QCursor>

#include "forms/commandbutton.h"
#include "forms/units.h"
#include "palvuren/ShoeViewer.h"
#include "rt/error.h"
#include "rt/msgbox.h"
#include "rt/random.h"

namespace palvuren {

namespace {

rt::RandomNumberSource& Random() { return rt::LibraryRandom("palvuren").Get(); }

// The strip density a draw from 1 to 10 stands for.
ulvarine::CardStripSpecifics StripDensity(int16_t draw) {
  using D = ulvarine::CardStripSpecifics;
  // Draws 1 to 3 give Small, 4 and 5 Medium, 6 to 8 Large, and 9 or 10 ReverseTheCards; a draw of
  // 7, for instance, passes the first two tests and stops at Large.
  if (draw <= 3) return D::Small;
  if (draw <= 5) return D::Medium;
  if (draw <= 8) return D::Large;
  return D::ReverseTheCards;
}

// Both stacks in one bunch, the left on top, riffled once: the cards of both come back,
// none is lost or copied.
std::shared_ptr<ulvarine::aBunchOfCards> RiffleTogether(const std::shared_ptr<ulvarine::aBunchOfCards>& left,
                                                        const std::shared_ptr<ulvarine::aBunchOfCards>& right) {
  // Both stacks must exist. The left is appended before the right, so its cards lead the bunch
  // that the perfect shuffle then interleaves.
  rt::Need(left);
  rt::Need(right);
  std::shared_ptr<ulvarine::aBunchOfCards> bunch = ulvarine::NewBunchOfCards();
  bunch->AppendThisBunchOfCardsToOurCards(left);
  bunch->AppendThisBunchOfCardsToOurCards(right);
  bunch->ShuffleCardsPerfectly();
  return bunch;
}

}  // namespace

// Redraws only when a card file is loaded; with no file the display is left as it is.
void ShoeViewer::ShowTheCardFileAgain() {
  if (cardFile_) HereIsABunchOfCards(cardFile_);
}

void ShoeViewer::menuShuffleOption_Click(int16_t Index) {
  // The "Random Shuffle" item only opens its submenu.
  if (Index == 200) return;
  // The previous option's item is unchecked before the new one is checked, so only the new item
  // stays marked. Index 200 returns above this point, so neither the marks nor the stored option
  // move.
  menuShuffleOption(static_cast<int16_t>(shuffleOption_)).Checked(false);
  menuShuffleOption(Index).Checked(true);
  // Items 10 to 40 show the shuffle button. Item 40 runs both the riffle and the stutter, riffle
  // first. Item 10 only shows the button and redraws nothing.
  if (Index >= 10 && Index <= 40) {
    cmdShuffleCards_->show();
    if (Index == 20 || Index == 40) RiffleSomeCards();
    if (Index == 30 || Index == 40) StutterShuffleTheseCards();
    if (Index != 10) {
      ShowTheCardFileAgain();
      LayOutTheDisplayCards();
    }
  }
  // Item 300 makes the file's cards Spanish when there is a file, then redraws and lays out the
  // places either way.
  if (Index == 300) {
    if (cardFile_) cardFile_->MakeTheseCardsSpanish();
    ShowTheCardFileAgain();
    LayOutTheDisplayCards();
  }
  // Stored last, so the next click unchecks this item before checking its own.
  shuffleOption_ = Index;
}

void ShoeViewer::RiffleSomeCards() {
  if (!cardFile_) return;
  // Half of the file's cards become the left stack and the file's own bunch the right; the riffled
  // result is handed back to the file.
  std::shared_ptr<ulvarine::aBunchOfCards> left = ulvarine::aBOCSupport_Goodies().GiveMeHalfOfYourCards(cardFile_);
  std::shared_ptr<ulvarine::aBunchOfCards> right = cardFile_->GiveMeYourBunchOfCards();
  cardFile_->HereAreSomeCards(RiffleTheseCardsSthru(left, right));
}

void ShoeViewer::StutterShuffleTheseCards() {
  if (!cardFile_) return;
  // Same split as RiffleSomeCards, but the two stacks go through StutterTheseCards.
  std::shared_ptr<ulvarine::aBunchOfCards> left = ulvarine::aBOCSupport_Goodies().GiveMeHalfOfYourCards(cardFile_);
  std::shared_ptr<ulvarine::aBunchOfCards> right = cardFile_->GiveMeYourBunchOfCards();
  cardFile_->HereAreSomeCards(StutterTheseCards(left, right));
}

std::shared_ptr<ulvarine::aBunchOfCards> ShoeViewer::RiffleTheseCardsSthru(
    const std::shared_ptr<ulvarine::aBunchOfCards>& LeftStack,
    const std::shared_ptr<ulvarine::aBunchOfCards>& RightStack, const std::optional<rt::Variant>&) {
  // The trailing Variant is ignored. RiffleTheseCardsSthru, StutterTheseCards and RiffleThesePicks
  // all merge through RiffleTogether.
  return RiffleTogether(LeftStack, RightStack);
}

std::shared_ptr<ulvarine::aBunchOfCards> ShoeViewer::StutterTheseCards(
    const std::shared_ptr<ulvarine::aBunchOfCards>& LeftStack,
    const std::shared_ptr<ulvarine::aBunchOfCards>& RightStack, const std::optional<rt::Variant>&) {
  return RiffleTogether(LeftStack, RightStack);
}

std::shared_ptr<ulvarine::aBunchOfCards> ShoeViewer::RiffleThesePicks(
    const std::shared_ptr<ulvarine::aBunchOfCards>& LeftPick,
    const std::shared_ptr<ulvarine::aBunchOfCards>& RightPick, const std::optional<rt::Variant>&) {
  return RiffleTogether(LeftPick, RightPick);
}

void ShoeViewer::cmdShuffleCards_MouseDown(int16_t Button, int16_t, float X, float Y) {
  // Button is a bit mask, and only its value-2 bit makes the test true. X and Y arrive in twips
  // and are turned into pixels before being mapped to screen coordinates, so the menu opens where
  // the button was pressed.
  if ((Button & 2) > 1) {
    const QPoint at(forms::TwipsToPixels(static_cast<int>(X)), forms::TwipsToPixels(static_cast<int>(Y)));
    forms::PopupMenu(*menuShuffleOptions_, cmdShuffleCards_->mapToGlobal(at));
  }
}

void ShoeViewer::cmdShuffleCards_Click() { ShuffleAsOptioned(); }

void ShoeViewer::ShuffleAsOptioned() {
  // The routines are keyed 1 to 4, while the options store their items' indexes.
  switch (shuffleOption_) {
    // Option 0 returns without redrawing. Keys 1, 2 and 4 each run one routine, and any other
    // value falls through to the redraw alone.
    case 0: return;
    case 1: StripTheCardsRandomly(); break;
    case 2: CutAndRiffleTheCards(); break;
    case 4: SeedShuffleTheCards(); break;
    default: break;
  }
  ShowTheCardFileAgain();
}

void ShoeViewer::StripTheCardsRandomly() {
  if (!cardFile_) return;
  // Three strips in a row, each with its own draw from 1 to 10 mapped by StripDensity.
  for (int i = 0; i < 3; ++i) cardFile_->StripYourself(StripDensity(Random().RandomBetween(1, 10)));
}

void ShoeViewer::CutAndRiffleTheCards() {
  if (!cardFile_) return;
  int16_t cut = 0;
  // The draw repeats while it comes back below 1. With a 52-card file, a draw of 17 cuts at 17
  // before the perfect shuffle.
  do {
    cut = Random().RandomBetween(1, cardFile_->NumberOfCards());
  } while (cut < 1);
  cardFile_->CutTheCards(cut);
  cardFile_->ShuffleCardsPerfectly();
}

void ShoeViewer::SeedShuffleTheCards() {
  if (!cardFile_) return;
  // The seed is the file's own card count rather than a random draw, so a 52-card file is always
  // ordered with seed 52.
  cardFile_->RandomlyOrderYourCardsUsingThisSeed(cardFile_->NumberOfCards());
}

void ShoeViewer::RandomShuffleTheseCards(int16_t) {}

void ShoeViewer::menuRandomShuffle_Click(int16_t Index) {
  // The file is redrawn after the numbered shuffle, whatever the index.
  RandomShuffleTheseCards(Index);
  ShowTheCardFileAgain();
}

void ShoeViewer::menuNumberOfDecks_Click(int16_t) { rt::Beep(); }

void ShoeViewer::DeckCount(int32_t v) {
  // Only 1, 2, 4, 6, 8, 10 and 12 are accepted; any other count raises InvalidPropertyValue before
  // the stored count or the menu changes.
  if (v != 1 && v != 2 && v != 4 && v != 6 && v != 8 && v != 10 && v != 12) rt::Raise(rt::err::InvalidPropertyValue);
  deckCount_ = v;
  CheckTheNumberOfDecksMenu();
}

void ShoeViewer::CheckTheNumberOfDecksMenu() {
  // Deck items are keyed by ten times the count. Items 10 to 80 are cleared, then item 10 × count
  // is checked, so 6 decks checks item 60.
  for (int16_t i : {10, 20, 40, 60, 80}) menuNumberOfDecks(i).Checked(false);
  menuNumberOfDecks(static_cast<int16_t>(10 * deckCount_)).Checked(true);
}

}  // namespace palvuren
