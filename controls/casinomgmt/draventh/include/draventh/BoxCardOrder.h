#pragma once
// How new decks are ordered in their boxes, picked from a list whose entry texts come
// from the shuffles INI file. A pick is turned into a coded order and reported.
#include <cstdint>
#include <string>

#include "forms/combobox.h"
#include "forms/label.h"
#include "forms/usercontrol.h"

namespace draventh {

// This library's own numbering of box card orders (the cards library numbers its own
// enumeration of this name differently).
enum class BoxCardOrderPossibilities : int32_t {
  RandomBoxCardOrder = 0,
  CardBoxIndex = 1,
  FirstBoxCardOrder = 1,
  LastBoxCardOrder = 9,
  RandomOrder = 999,
  CardOrderAK_AK_KA_KA = 1000,
  BoxOrder1 = 1000,
  CardOrderAK_AK_AK_AK = 2000,
  BoxOrder2 = 2000,
  CardOrderAK_KA_AK_KA = 3000,
  BoxOrder3 = 3000,
  CardOrderAK_AK_AK_KA = 4000,
  BoxOrder4 = 4000,
  CardOrderKA_KA_KA_KA = 5000,
  BoxOrder5 = 5000,
  CardOrderKA_AK_KA_AK = 6000,
  BoxOrder6 = 6000,
  CardOrderKA_KA_AK_AK = 7000,
  BoxOrder7 = 7000,
  CardOrderAK_KA_AK_KA_AK_AK_KA_KA = 8000,
  BoxOrder8 = 8000,
  CardOrderAAAA_2222_3333_4444 = 9000,
  BoxOrder9 = 9000,
};

class BoxCardOrder : public forms::UserControl {
  Q_OBJECT

 public:
  explicit BoxCardOrder(QWidget* parent = nullptr);

  // The text shown in the list.
  std::string BoxcardDescription() const;
  // Builds nothing yet: always 0.
  int16_t GenerateSelectedBoxCardOrder();
  // Fills the list from the shuffles INI file; never fails.
  void LoadUPcmbList();
  BoxCardOrderPossibilities thisCardOrder() const { return order_; }
  // Stores the order and shows position order / 1000, rounded down. Moving the list is a
  // pick: it stores and reports that position's order. A position the list lacks (every
  // one while it is empty) is an invalid property value (380), the order already
  // stored.
  void thisCardOrder(BoxCardOrderPossibilities v);

  // In run mode: makes the library's shuffles reader, fills the list and shows the stored
  // order when it is above 0.
  void ReadProperties(const forms::PropertyBag& PropBag) override;

 signals:
  // A pick: 999 for the first position, else the position times 1000. The argument is
  // the stored order, so a handler that assigns to it changes what is stored.
  void BoxCardOrderSelected(draventh::BoxCardOrderPossibilities& OrderSelected);

 protected:
  // The list takes the width right of its label.
  void Resize() override;

 private:
  void Picked();
  void ShowTheSelectedOrder();

  BoxCardOrderPossibilities order_ = BoxCardOrderPossibilities::RandomBoxCardOrder;
  forms::Label* lblBoxOrder_ = nullptr;
  forms::WindowlessComboBox* cmbBoxOrder_ = nullptr;
};

}  // namespace draventh
