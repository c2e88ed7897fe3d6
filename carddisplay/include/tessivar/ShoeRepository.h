#pragma once
// A store of cards for a shoe: the cards handed in are shown in a card display panel and
// kept in a .Cards store, which the user loads from and saves to a .Cards file and
// shuffles in the way chosen from the "Sh&uffle" button's pop-up menu. The panel and the
// store are two views kept in step only by HereIsACard and GiveMeTheLastCard.
//
// Loading and saving through the buttons open the shared card file and close it again on
// every path, also when the transfer fails.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "forms/commandbutton.h"
#include "forms/label.h"
#include "forms/line.h"
#include "forms/panel3d.h"
#include "forms/popupmenu.h"
#include "forms/scrollbar.h"
#include "forms/usercontrol.h"
#include "rt/commondialog.h"
#include "rt/variant.h"
#include "tessivar/CardDisplayPanel.h"
#include "ulvarine/aCardsFile.h"

namespace tessivar {

class ShoeRepository : public forms::UserControl {
  Q_OBJECT

 public:
  explicit ShoeRepository(QWidget* parent = nullptr);
  ~ShoeRepository() override;

  int16_t CardsInPanel() { return CardDisplayPanel_->CardsInPanel(); }
  CardPanelSlideDirections CardSlideDirection() const { return CardDisplayPanel_->CardSlideDirection(); }
  void CardSlideDirection(CardPanelSlideDirections v) { CardDisplayPanel_->CardSlideDirection(v); }
  void EscapeKeyWasPressed() {}
  // The panel's oldest card; the store does not change.
  std::shared_ptr<ulvarine::playCard> GiveMeTheFirstCard() { return CardDisplayPanel_->GiveMeTheFirstCard(); }
  // The panel's newest card; the store's last card is removed and the card moved back. An
  // empty panel raises 91 and the store keeps its cards.
  std::shared_ptr<ulvarine::playCard> GiveMeTheLastCard();
  // Takes the card out of the panel; the store does not change.
  std::shared_ptr<ulvarine::playCard> GiveMeTheSpecificCard(int16_t RequestedCard) {
    return CardDisplayPanel_->GiveMeTheSpecificCard(RequestedCard);
  }
  // The card is moved to the repository, shown in the panel and kept in the store.
  void HereIsACard(const std::shared_ptr<ulvarine::playCard>& ThisCard);
  // The store reads itself from the shared card file that the caller opened; the name is
  // not used. Enables "Sh&uffle".
  void LoadYourself(const std::string& FileToSaveTo);
  rt::Variant MaximumCardsInPanel() const { return rt::Variant(CardDisplayPanel_->MaximumCardsInPanel()); }
  void MaximumCardsInPanel(const rt::Variant& v) { CardDisplayPanel_->MaximumCardsInPanel(v.ToInteger()); }
  bool PanelIsEmpty() { return CardDisplayPanel_->PanelIsEmpty(); }
  bool PanelIsFull() { return CardDisplayPanel_->PanelIsFull(); }
  // The store writes itself to the shared card file that the caller opened.
  void SaveYourself(const std::string& FileToSaveTo);

  // The store's cards (the host's view is the panel; tests and hosts may look).
  const ulvarine::aCardsFile& Store();
  // The shuffle type: the index of the checked menu entry, 0 to 4.
  int16_t ShuffleType() const { return shuffleType_; }
  // The last name the open or save prompt returned.
  const std::string& FileName() const { return fileName_; }

  void Terminate() override;

 private:
  ulvarine::aCardsFile& TheStore();
  void LoadTheShoe();
  void SaveTheShoe();
  void ChooseShuffleType(int16_t i);
  void ShuffleTheCards();
  void ShowTheCount();

  forms::Panel3D* panelShoeRepository_;
  CardDisplayPanel* CardDisplayPanel_;
  forms::CommandButton* cmdLoadTheShoe_;
  forms::CommandButton* cmdSaveTheShoe_;
  forms::CommandButton* cmdShuffleCards_;
  forms::Label* Label2_;
  forms::Label* labelCardsInShoe_;
  forms::ScrollBar* scrollWindowCards_;
  forms::Line* Line1_;
  forms::Line* Line2_;
  std::shared_ptr<rt::CommonDialog> RepositoryDialogBOX_;
  forms::MenuItem* menuShuffleTheCards_;
  std::vector<forms::MenuItem*> menuShuffleType_;

  std::unique_ptr<ulvarine::aCardsFile> store_;
  int16_t shuffleType_ = 0;
  std::string fileName_;
};

}  // namespace tessivar
