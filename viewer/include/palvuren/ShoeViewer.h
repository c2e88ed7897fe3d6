#pragma once
// The card-shoe viewer's main window: a bunch of cards shown as a grid of card pictures
// on a green canvas that scrolls behind a fixed frame, with menus to read card and shoe
// files, change the grid's rows and spacing, and save the cards again.
//
// There is one window a process (TheShoeViewer). The grid has 416 places, one picture
// element each, loaded the first time its place is needed and kept until the cards are
// unloaded; a layout moves and shows them and lets pending events run after every place,
// so the menus stay live while it runs.
#include <QPointer>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "forms/controlarray.h"
#include "forms/form.h"
#include "forms/image.h"
#include "forms/popupmenu.h"
#include "harrowel/IntegerData.h"
#include "palvuren/formAboutPalvuren.h"
#include "rt/commondialog.h"
#include "rt/variant.h"
#include "ulvarine/aBunchOfCards.h"
#include "ulvarine/aCardsFile.h"
#include "ulvarine/aShoeOfCards.h"

class QWidget;

namespace forms {
class CommandButton;
class Label;
class PictureBox;
class ScrollBar;
class StatusBar;
}  // namespace forms
namespace ilvestra {
class VisualCardObject;
}
namespace wystrel {
class EmbeddedDiskIO;
}
namespace wendrake {
class CardBitmapFileBOX;
}

namespace palvuren {

class ShoeViewer : public forms::Form {
  Q_OBJECT

 public:
  // The most cards the grid shows; a bigger bunch shows its first 416.
  static constexpr int16_t kGridPlaces = 416;

  // Builds the window and runs its load steps; it is not shown.
  explicit ShoeViewer(QWidget* parent = nullptr);
  ~ShoeViewer() override;

  // ---- the window's public members
  int32_t CardsPerRow() const { return cardsPerRow_; }
  // 13, 26, 39 or 52: moves the check mark and sets the label; the grid is not laid out
  // again. Any other value raises 380 and changes nothing.
  void CardsPerRow(int32_t v);
  // Rewrites every headerless .Cards file of the DeckShoe folder in the current layout;
  // a file that holds a .Cards header already, or more cards than a card file takes in
  // (416), is left alone.
  void ConvertCardsFiles2001();
  // The number of cards last handed to the grid.
  int16_t CurrentShoeSize() const { return currentShoeSize_.Value(); }
  int32_t DeckCount() const { return deckCount_; }
  // 1, 2, 4, 6, 8, 10 or 12: clears the marks of the items for 1 to 8 decks and checks the
  // item of this count (those for 10 and 12 are never cleared). Any other value raises 380
  // and changes nothing.
  void DeckCount(int32_t v);
  int32_t CardSpacing() const { return cardSpacing_; }
  // 0, 2 or 4: moves the check mark. Any other value raises 380 and changes nothing.
  void CardSpacing(int32_t v);
  // Status panel 2 shows the name after its last folder separator, trimmed; panel 3 is
  // emptied.
  void DisplayCardsFileName(const std::string& CardsFileName);
  void DisplayDescriptorText(const std::string& DescriptorText);
  // A new card file of the bunch's cards whose RawValue is not 0; nothing is shown.
  void HereIsACardsFile(const std::shared_ptr<ulvarine::aBunchOfCards>& TheBunchOfCards);
  // Riffles the card file: its top half (aBOCSupport_Goodies) and the rest go through
  // RiffleTheseCardsSthru and come back into the emptied card file.
  void RiffleSomeCards();
  // The two stacks as one bunch, the left stack on top, riffled once perfectly; both
  // stacks are left empty. withIntertwine is not used. A missing stack raises 91.
  std::shared_ptr<ulvarine::aBunchOfCards> RiffleTheseCardsSthru(
      const std::shared_ptr<ulvarine::aBunchOfCards>& LeftStack,
      const std::shared_ptr<ulvarine::aBunchOfCards>& RightStack,
      const std::optional<rt::Variant>& withIntertwine = std::nullopt);
  // The same riffle for two picks.
  std::shared_ptr<ulvarine::aBunchOfCards> RiffleThesePicks(const std::shared_ptr<ulvarine::aBunchOfCards>& LeftPick,
                                                            const std::shared_ptr<ulvarine::aBunchOfCards>& RightPick,
                                                            const std::optional<rt::Variant>& withIntertwine = std::nullopt);
  // As RiffleSomeCards, through StutterTheseCards.
  void StutterShuffleTheseCards();
  // The same riffle as RiffleTheseCardsSthru.
  std::shared_ptr<ulvarine::aBunchOfCards> StutterTheseCards(
      const std::shared_ptr<ulvarine::aBunchOfCards>& LeftStack,
      const std::shared_ptr<ulvarine::aBunchOfCards>& RightStack,
      const std::optional<rt::Variant>& withIntertwine = std::nullopt);
  // Puts the cards (the first 416) into the grid's pictures and into a new card file that
  // holds the same card objects; the grid is not laid out.
  void HereIsABunchOfCards(const std::shared_ptr<ulvarine::aBunchOfCards>& TheBunchOfCards);
  // Saves the card file under that name through the shared card file, which is closed
  // again on every path.
  void SaveThisCardsFile(const std::string& CardsFileName);
  // The ActualValue of the card at that grid place (from 1); 9 outside the cards shown.
  int16_t ShoeCardValue(int16_t CardNumber) const;
  // Disables "What to Display" and lays the grid out.
  void ShowOrvaneCards();
  // Shows the loading label and unloads the pictures of the cards last shown.
  void UnloadAnyOldDisplayCards();
  int32_t ViewCardsAs() const { return viewCardsAs_; }
  void ViewCardsAs(int32_t v) { viewCardsAs_ = v; }

  // ---- what the window holds, for its hosts and tests
  // The cards shown, in grid order; nullptr before the first cards.
  std::shared_ptr<ulvarine::aCardsFile> CardFile() const { return cardFile_; }
  // The shoe of the last .SHO file read; nullptr before the first.
  std::shared_ptr<ulvarine::aShoeOfCards> Shoe() const { return shoe_; }
  const std::string& CardsFileName() const { return cardsFileName_; }
  const std::string& SaveFileName() const { return saveFileName_; }
  // The picture element of a grid place (0 the template); nullptr when it is not loaded.
  forms::Image* DisplayCard(int16_t index) const;
  bool PlaceLoaded(int16_t index) const;
  // How many picture elements were loaded since the window was made.
  int32_t ElementsLoaded() const { return elementsLoaded_; }
  // The window's common dialog, handed to every prompt and the colour dialog.
  const std::shared_ptr<rt::CommonDialog>& FileIOShoeFiles() const { return fileIOShoeFiles_; }
  forms::PictureBox& CardPalette() const { return *cardPalette_; }
  forms::StatusBar& ShoeviewerStatusBar() const { return *statusBar_; }
  // The About box once "About" has opened it; nullptr before and after it is closed.
  formAboutPalvuren* AboutBox() const { return about_; }
  // The shuffle option: the Shuffle Options item chosen last (0 at start).
  int32_t ShuffleOption() const { return shuffleOption_; }

  // ---- the shuffle button's routines, by its codes 1, 2 and 4 (no shown option names
  // one of them, so a click only shows the cards again)
  // Three strips of the card file, each of a density drawn from 1 to 10.
  void StripTheCardsRandomly();
  // Cuts the card file at a card drawn from 1 to its count, then riffles it perfectly.
  void CutAndRiffleTheCards();
  // Orders the card file at random, seeded with its count.
  void SeedShuffleTheCards();

 public slots:
  // ---- menu items handled here; disabled and hidden ones run when called
  void menuInputCardsFile_Click();
  void menuInputDealtCardsFile_Click();
  void menuAppendCardsFromFile_Click();
  void menuSaveCardsFile_Click();
  void menuLoadSHO_Click();
  void menuMakeAShoeFile_Click();
  void menuExit_Click();
  void menuViewCardsAs_Click(int16_t Index);
  void menuCardsPerRow_Click(int16_t Index);
  void menuCardSpacing_Click(int16_t Index);
  void menuDisplayCardsFrom_Click(int16_t Index);
  void menuRefresh_Click();
  void menuCutTheCardsAtPosition_Click(int16_t Index);
  void menuSetBackgroundColor_Click();
  void menuKarstInformation_Click();
  void menuSoftwareHelp_Click();
  void menuHelpAbout_Click();
  void menuShuffleOption_Click(int16_t Index);
  void menuRandomShuffle_Click(int16_t Index);
  void menuNumberOfDecks_Click(int16_t Index);
  void menuCardBitmapFile_Click(int16_t Index);
  void cmdShuffleCards_Click();
  void cmdShuffleCards_MouseDown(int16_t Button, int16_t Shift, float X, float Y);
  void CardBitmapFileBOX_OKWasClicked();
  void CardBitmapFileBOX_CancelWasClicked();

 signals:
  // After "Save Changes to .Cards File" has saved: the cards saved.
  void TheseCardsWereJustSaved(std::shared_ptr<ulvarine::aBunchOfCards> TheCards);

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void BuildMenus();
  void BuildControls();
  void Form_Load();

  // grid
  void LoadAnotherDisplayCard();
  void LayOutTheDisplayCards();
  void PlaceThisDisplayCard(int16_t k, int32_t rowStart, int16_t neighbour, int32_t column);
  void SizeTheCardPalette();
  void SetTheScrollBars();
  void CheckTheCardsPerRowMenu();
  void CheckTheCardSpacingMenu();
  void CheckTheViewCardsAsMenu();

  // shuffles
  void ShuffleAsOptioned();
  // The numbered random shuffle step: the viewer's leaves the cards as they are.
  void RandomShuffleTheseCards(int16_t Index);
  void CheckTheNumberOfDecksMenu();
  // The cards of the card file shown again; nothing when there is none.
  void ShowTheCardFileAgain();

  // card files
  // Asks for a file with one of the open prompts in the DeckShoe folder; "" when cancelled.
  template <class P>
  std::string Prompt(P prompt);
  // Each reads the file named by cardsFileName_ and shows it; false when the file gave no
  // card (the user was told why) and nothing changed.
  bool ReloadTheCardsFile();
  bool AppendTheCardsFile();

  forms::MenuItem* Menu(const char* name, const char* caption, forms::MenuItem* under, const char* keys = "");
  forms::MenuItem* Indexed(forms::ControlArray<forms::MenuItem>& array, int16_t index, const char* caption,
                           forms::MenuItem* under, const char* keys = "");
  // Connects every item of the array (separators aside) to the handler with its index.
  void Handle(forms::ControlArray<forms::MenuItem>& array, void (ShoeViewer::*handler)(int16_t));

  // ---- controls
  forms::PictureBox* boundingFrame_;
  forms::PictureBox* cardPalette_;
  forms::ControlArray<forms::Image> picDisplayCard{"picDisplayCard"};
  forms::CommandButton* cmdShuffleCards_;
  forms::Label* labelLoadingAndRendering_;
  forms::ScrollBar* scrollHorizontally_;
  forms::ScrollBar* scrollVertically_;
  forms::Label* lblCardsPerRow_;
  ilvestra::VisualCardObject* invisiblepicDisplayCard_;
  wendrake::CardBitmapFileBOX* cardBitmapFileBOX_;
  forms::StatusBar* statusBar_;
  std::shared_ptr<rt::CommonDialog> fileIOShoeFiles_ = std::make_shared<rt::CommonDialog>();
  // The prompts. Made with the window, so the disk-file library starts in the folder the
  // window is loaded in, where its message file lies.
  std::unique_ptr<wystrel::EmbeddedDiskIO> diskIO_;

  // ---- menus
  forms::MenuItem* menuFile_;
  forms::MenuItem* menuInputCardsFile_;
  forms::MenuItem* menuInputDealtCardsFile_;
  forms::MenuItem* menuInputKingShuffler_;
  forms::MenuItem* menuInputOne2SixShuffler_;
  forms::MenuItem* menuAppendCardsFromFile_;
  forms::MenuItem* menuRetrieveCardsFromENV_;
  forms::MenuItem* menuSaveCardsFile_;
  forms::MenuItem* menuFileSep2_;
  forms::MenuItem* menuLoadSHO_;
  forms::MenuItem* menuMakeAShoeFile_;
  forms::MenuItem* menuFileSep3_;
  forms::ControlArray<forms::MenuItem> menuLoadRecentFile{"menuLoadRecentFile"};
  forms::MenuItem* menuExit_;
  forms::MenuItem* menuEdit_;
  forms::MenuItem* menuSendBackChangedCards_;
  forms::MenuItem* menuView_;
  forms::MenuItem* menuViewCardsAsHeader_;
  forms::ControlArray<forms::MenuItem> menuViewCardsAs{"menuViewCardsAs"};
  forms::MenuItem* menuCardsPerRowHeader_;
  forms::ControlArray<forms::MenuItem> menuCardsPerRow{"menuCardsPerRow"};
  forms::MenuItem* menuCardSpace_;
  forms::ControlArray<forms::MenuItem> menuCardSpacing{"menuCardSpacing"};
  forms::MenuItem* menuWhatToDisplay_;
  forms::ControlArray<forms::MenuItem> menuDisplayCardsFrom{"menuDisplayCardsFrom"};
  forms::MenuItem* menuViewSep5_;
  forms::MenuItem* menuPopupDenominationCounts_;
  forms::MenuItem* menuRefresh_;
  forms::MenuItem* menuShufflesAndWashes_;
  forms::MenuItem* menuNumberOfDecksHeader_;
  forms::ControlArray<forms::MenuItem> menuNumberOfDecks{"menuNumberOfDecks"};
  forms::MenuItem* menuWashOptions_;
  forms::ControlArray<forms::MenuItem> menuWashSelection{"menuWashSelection"};
  forms::MenuItem* menuShuffleOptions_;
  forms::ControlArray<forms::MenuItem> menuShuffleOption{"menuShuffleOption"};
  forms::ControlArray<forms::MenuItem> menuRandomShuffle{"menuRandomShuffle"};
  forms::MenuItem* mnuPickSize_;
  forms::ControlArray<forms::MenuItem> menuPickSize{"menuPickSize"};
  forms::MenuItem* menuOptions_;
  forms::MenuItem* menuStartupOptions_;
  forms::MenuItem* menuShowRecentFileList_;
  forms::MenuItem* menuCardBitmapFiles_;
  forms::ControlArray<forms::MenuItem> menuCardBitmapFile{"menuCardBitmapFile"};
  forms::MenuItem* menuCutTheCardsAt_;
  forms::ControlArray<forms::MenuItem> menuCutTheCardsAtPosition{"menuCutTheCardsAtPosition"};
  forms::MenuItem* menuScreenSettings_;
  forms::MenuItem* menuSetBackgroundColor_;
  forms::MenuItem* menuScreens_;
  forms::MenuItem* menuCardAssociations_;
  forms::MenuItem* mnuScreenSep1_;
  forms::MenuItem* menuKarstInformation_;
  forms::MenuItem* menuShuffleTester_;
  forms::MenuItem* menuHelp_;
  forms::MenuItem* menuHelpAbout_;
  forms::MenuItem* menuSoftwareHelp_;

  // ---- state
  int32_t cardSpacing_ = 0;
  int32_t cardsPerRow_ = 52;
  int32_t viewCardsAs_ = 1;
  std::string saveFileName_;
  std::string cardsFileName_;
  std::vector<int16_t> cardValues_;
  // Places whose card has no value (RawValue 0): they stay empty in every layout.
  std::array<bool, kGridPlaces + 1> blankPlace_{};
  std::shared_ptr<ulvarine::aShoeOfCards> shoe_;
  std::shared_ptr<ulvarine::aCardsFile> cardFile_;
  harrowel::IntegerData currentShoeSize_;
  std::array<bool, kGridPlaces + 1> loaded_{};
  harrowel::IntegerData gridCounter_;
  int16_t whatToDisplay_ = 0;
  int32_t shuffleOption_ = 0;
  int32_t deckCount_ = 0;
  // The current folder kept while the card-face choice works in the Stuff folder.
  std::string savedFolder_;
  QPointer<formAboutPalvuren> about_;
  int32_t elementsLoaded_ = 0;
  // Counts layouts and unloads: a layout that finds it changed after letting events run
  // was overtaken and stops.
  uint64_t gridGeneration_ = 0;
};

// The process's one viewer window, loaded (not shown) on first use and again after it was
// closed.
ShoeViewer& TheShoeViewer();
// The window when it is loaded; nullptr otherwise.
ShoeViewer* LoadedShoeViewer();
// Unloads the window, if loaded.
void UnloadShoeViewer();
}  // namespace palvuren

namespace zorvanth {
class KarstInformation;
}

namespace palvuren {
// The count-graph launcher of "Karst Information", made the first time the item runs and
// kept; nullptr before.
const zorvanth::KarstInformation* KarstInformationInUse();

}  // namespace palvuren
