#pragma once
// Picks one of five card shuffle methods with a row of option buttons.
#include <cstdint>

#include "forms/controlarray.h"
#include "forms/optionbutton.h"
#include "forms/panel3d.h"
#include "forms/propertytable.h"
#include "forms/usercontrol.h"

namespace fenmorrow {

enum class GenericCardShufflePossibilities : int32_t {
  noGenericCardShuffle = 0,
  StripShuffleGeneric = 1,
  StraightThruGeneric = 2,
  SMBoxShuffleGeneric = 3,
  RandomShuffleGeneric = 4,
};

class CardShufflingOptions : public forms::UserControl {
  Q_OBJECT

 public:
  explicit CardShufflingOptions(QWidget* parent = nullptr);

  // The method last assigned (a user's click does not change it).
  GenericCardShufflePossibilities CardShuffleMethod() const { return method_; }
  // Stores the method and selects its button, which raises CardShuffleMethodChanged
  // when that button was not selected. A method outside 0 to 4 names no button: 340
  // (6 beyond 16 bits), and the stored method stays.
  void CardShuffleMethod(GenericCardShufflePossibilities v);

  void ReadProperties(const forms::PropertyBag& PropBag) override;
  void WriteProperties(forms::PropertyBag& PropBag) override;

 signals:
  void CardShuffleMethodChanged(int16_t ShuffleMethodSelected);

 private:
  // The saved properties: names, defaults, and how each is read and set.
  static const forms::PropertyTable<CardShufflingOptions>& Properties();
  GenericCardShufflePossibilities method_ = GenericCardShufflePossibilities::noGenericCardShuffle;
  forms::Panel3D* panelCardShufflingOptions_;
  forms::ControlArray<forms::OptionButton> optCardShuffleMethod{"optCardShuffleMethod"};
};

}  // namespace fenmorrow
