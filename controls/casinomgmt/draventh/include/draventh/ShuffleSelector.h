#pragma once
// Picks a table's hand shuffle and how its new cards are prepared: a shuffle code of a
// letter and a number, the box card order of new decks and the wash of new cards. The
// placed order and wash lists and the magnifying glass are passed through as the
// selector's own properties; their notices and the two code lists become its events.
#include <cstdint>
#include <string>

#include "draventh/BoxCardOrder.h"
#include "draventh/MagnifyingGlass.h"
#include "draventh/WashSelectionList.h"
#include "forms/combobox.h"
#include "forms/panel3d.h"
#include "forms/usercontrol.h"

namespace draventh {

class ShuffleSelector : public forms::UserControl {
  Q_OBJECT

 public:
  explicit ShuffleSelector(QWidget* parent = nullptr);

  // The placed order list's description and loading.
  std::string BoxcardDescription() const;
  void LoadBoxCardOrder();
  // The placed wash list's loading.
  void LoadWashType();
  // The magnifying glass's type; none (hidden) until a host sets it.
  MagnifyingGlassPossibilities ShuffleInformantMagnifyingGlass() const;
  void ShuffleInformantMagnifyingGlass(MagnifyingGlassPossibilities v);
  // The letter list's position (-1 while it shows none). The let stores the position as
  // the accepted letter and moves the list there, which is a pick: a letter that can be
  // chosen is reported. The position is not checked: one the list lacks raises 380, the
  // position already stored and the events held back until a later let.
  int16_t ShuffleLetter() const;
  void ShuffleLetter(int16_t v);
  // The number list's position (-1 while it shows none). The let moves the list to 0 to 9
  // without a report and ignores any other value.
  int16_t ShuffleNumber() const;
  void ShuffleNumber(int16_t v);
  // The placed order list's order.
  BoxCardOrderPossibilities theBoxCardOrder() const;
  void theBoxCardOrder(BoxCardOrderPossibilities v);
  // The placed wash list's wash and description.
  CardWashPossibilities WashSelection() const;
  void WashSelection(CardWashPossibilities v);
  std::string WashDescription() const;

  // Drawn new: the placed lists read their (empty) design.
  void InitProperties() override;
  // The placed lists load; then, in run mode, the library's shuffles reader (made here
  // when no list has made it yet) reads its data, the code lists are filled and both
  // lists load again over what it read. Errors of the reader reach the caller.
  void ReadProperties(const forms::PropertyBag& PropBag) override;

 signals:
  // The magnifying glass was clicked: the host shows its shuffle informant.
  void ShuffleInformantRequested();
  // A letter was accepted: its position times 10 ("A" 10, "B" 20, ...).
  void ShuffleLetterChanged(int16_t& ShuffleLetter);
  // The user picked a number 0 to 9.
  void ShuffleNumberChanged(int16_t& ShuffleNumber);
  // The wash list's and the order list's picks, passed on as they came.
  void WashTypeChanged(draventh::CardWashPossibilities& ChangedTo);
  void BoxCardOrderChanged(draventh::BoxCardOrderPossibilities& ChangedTo);

 private:
  void FillTheShuffleCodeLists();
  void LetterPicked();
  void NumberPicked();

  int16_t letter_ = 0;  // the last letter position accepted
  int16_t number_ = 0;  // the last number taken from the list
  bool eventsAllowed_ = false;
  bool puttingBack_ = false;
  forms::Panel3D* panelShuffleType_;
  forms::ComboBox* cmbShuffleLetter_;
  forms::ComboBox* cmbShuffleNumber_;
  BoxCardOrder* BoxCardOrder_;
  WashSelectionList* WashSelectionList_;
  MagnifyingGlass* ShuffleInformantMagnifier_;
};

}  // namespace draventh
