#pragma once
// How new cards are washed, picked from a list whose entry texts come from the shuffles
// INI file. A pick is reported as a coded wash; the stored wash is what a host sets.
#include <cstdint>
#include <string>

#include "forms/combobox.h"
#include "forms/label.h"
#include "forms/usercontrol.h"

namespace draventh {

enum class CardWashPossibilities : int32_t {
  NoWashTypeSpecified = 0,
  theNoWash = 0,
  theFirstWash = 1,
  theLastWash = 12,
  WashType1 = 100,
  WashType2 = 200,
  WashType3 = 300,
  StdWash = 300,
  WashType4 = 400,
  WashType5 = 500,
  WashType6 = 600,
  WashType7 = 700,
  WashType8 = 800,
  WashType9 = 900,
  WashType10 = 1000,
  WashType11 = 1100,
  WashType12 = 1200,
  LastWash = 1200,
  WashType13 = 1300,
  WashType14 = 1400,
};

class WashSelectionList : public forms::UserControl {
  Q_OBJECT

 public:
  explicit WashSelectionList(QWidget* parent = nullptr);

  // Fills the list from the shuffles INI file; never fails.
  void LoadUPcmbList();
  CardWashPossibilities WashSelection() const { return wash_; }
  // Stores the wash and shows position |wash / 100|, halves to the even one. Moving the
  // list is a pick, reported and not stored. A position the list lacks (every one while it
  // is empty) is an invalid property value (380), the wash already stored.
  void WashSelection(CardWashPossibilities v);
  // The text shown in the list.
  std::string WashDescription() const;

  // In run mode: makes the library's shuffles reader, fills the list and shows the stored
  // wash when it is above 0.
  void ReadProperties(const forms::PropertyBag& PropBag) override;

 signals:
  // A pick: the position times 100. The stored wash is not changed.
  void WashTypeSelected(draventh::CardWashPossibilities& WashSelected);

 protected:
  // The list takes the width right of its label.
  void Resize() override;

 private:
  void Picked();
  void ShowTheSelectedWash();

  CardWashPossibilities wash_ = CardWashPossibilities::NoWashTypeSpecified;
  forms::Label* lblWashType_ = nullptr;
  forms::ComboBox* cmbWashType_ = nullptr;
};

}  // namespace draventh
