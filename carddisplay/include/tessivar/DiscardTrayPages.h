#pragma once
// The discard tray's property pages. "General" (Properties) edits the first selected
// tray: the bar's colour (red or blue), the decks in play and the cards in the tray (a
// count the tray refuses to take). "Appearance" shows nothing.
#include <memory>

#include "fenmorrow/DeckButtons.h"
#include "forms/controlarray.h"
#include "forms/label.h"
#include "forms/line.h"
#include "forms/optionbutton.h"
#include "forms/propertypage.h"
#include "forms/spinbutton.h"
#include "forms/textbox.h"
#include "harrowel/IntegerData.h"

namespace tessivar {

class DiscardTray;

class Properties : public forms::PropertyPage {
  Q_OBJECT

 public:
  explicit Properties(QWidget* parent = nullptr);
  ~Properties() override;

  static constexpr int kWidthTwips = 8400;
  static constexpr int kHeightTwips = 2220;

 protected:
  void SelectionChanged() override;
  void ApplyChanges() override;

 private:
  // The tray the page edits: the first of the selection; 91 when there is none, 13 when
  // it is something else.
  DiscardTray& Tray() const;
  harrowel::IntegerData& Counter();
  int16_t CardLimit() const;
  void ShowTheCount();
  void Edited();

  fenmorrow::DeckButtons* DeckButtons_;
  forms::ControlArray<forms::OptionButton> optDeckColor{"optDeckColor"};
  forms::Label* lblCardsInTray_;
  forms::TextBox* txtCardsInTray_;
  forms::SpinButton* spnCardsInTray_;
  forms::ControlArray<forms::Line> Line{"Line"};
  std::unique_ptr<harrowel::IntegerData> counter_;
  // The page fills itself in: what that changes is no edit.
  bool fillingIn_ = false;
};

class Appearance : public forms::PropertyPage {
  Q_OBJECT

 public:
  explicit Appearance(QWidget* parent = nullptr);
};

}  // namespace tessivar
