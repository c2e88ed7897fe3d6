#pragma once
// The hole-card reader: a small box with a red and a green light, an ace and a ten
// button and an activate button. Given the hole card and whether an ace or a ten is up,
// it lights red (the dealer has blackjack) or green (he has not) and raises the verdict.
// The dealer hand display embeds one; hosts may place one alone.
#include <cstdint>
#include <memory>

#include "forms/checkbox.h"
#include "forms/controlarray.h"
#include "forms/label.h"
#include "forms/line.h"
#include "forms/picture.h"
#include "forms/usercontrol.h"
#include "ulvarine/playCard.h"

namespace tessivar {

enum class CardReaderLightPossibilities : int32_t {
  CardReaderGreenLightIsOff = 0,
  CardReaderGreenLightIsOn = 1,
  CardReaderRedLightIsOff = 0,
  CardReaderRedLightIsOn = 1,
};

enum class CardReaderStatusPossibilities : int32_t {
  CardReaderTurnedOff = 0,
  CardReaderInvisible = -1,
  CardReaderVisible = 1,
};

enum class BlackjackCheckPossibilities : int32_t {
  DoNotCheckForBlackjack = 0,
  CheckForAceUpBlackjack = 1,
  CheckForTenUpBlackjack = 10,
  HoleCardIsAnAce = 1,
  HoleCardIsATen = 10,
};

// The activate button's top, in twips.
enum class CardReaderActivateButtonPossibilities : int32_t {
  CardReaderActivateButtonPressed = 16,
  CardReaderActivateButtonNotPressed = 21,
  CardReaderActivateButtonHalfPressed = 19,
  CardReaderActivateButtonOnAce = 16,
  CardReaderActivateButtonOnTen = 19,
};

class CardReader : public forms::UserControl {
  Q_OBJECT

 public:
  explicit CardReader(QWidget* parent = nullptr);

  static constexpr int kWidthTwips = 570;
  static constexpr int kHeightTwips = 510;
  static constexpr uint32_t kGreenLit = 0x0000FF00u;
  static constexpr uint32_t kRedLit = 0x000000FFu;
  static constexpr uint32_t kLightOff = 0x00000000u;
  static constexpr uint32_t kButtonPressed = 0x00C0E0FFu;
  static constexpr uint32_t kButtonWhite = 0x00FFFFFFu;

  // The activate button's top in twips (rounded on get).
  CardReaderActivateButtonPossibilities ActivateButtonIs() const;
  void ActivateButtonIs(CardReaderActivateButtonPossibilities v);
  // The button's enabled state; the let also gives the Boolean to its Value (checked).
  bool ActivateButtonEnabled() const;
  void ActivateButtonEnabled(bool v);
  bool ActivateButtonVisibility() const;
  void ActivateButtonVisibility(bool v);
  // True while border line 1 differs from the picture's back colour. False saves line
  // 1's colour and paints the lines in the back colour; True paints them in the saved one.
  bool Border() const;
  void Border(bool v);
  // Get: line 1's colour; let: all four lines.
  uint32_t BorderColor() const;
  void BorderColor(uint32_t v);
  // Both lights off, both buttons white.
  void CardReaderReset();
  // Stored for the host; the reader does not act on it.
  CardReaderStatusPossibilities CardReaderStatus() const { return status_; }
  void CardReaderStatus(CardReaderStatusPossibilities v) { status_ = v; }
  // Presses the ace (1) or ten (10) button, waits 1 second letting events run, lights
  // the verdict and raises it, waits 0.5 second, and lets the button go. Any other up
  // card: 91 before anything changes. A missing hole card: 91 with the button pressed.
  void CheckThisHoleCardForBlackjack(const std::shared_ptr<ulvarine::playCard>& theHoleCard,
                                     const BlackjackCheckPossibilities& theUpCardIs);
  // Red light on, then theDealerHasBlackjack.
  void DealerHasBlackjack();
  // Green light on, then theDealerDoesNotHaveBlackjack.
  void DealerHasNoBlackjack();
  CardReaderLightPossibilities GreenLightIs() const { return green_; }
  void GreenLightIs(CardReaderLightPossibilities v);
  CardReaderLightPossibilities RedLightIs() const { return red_; }
  void RedLightIs(CardReaderLightPossibilities v);
  void ToggleGreenLight();
  void ToggleRedLight();
  // Green on, then red off.
  void TurnGreenLightOn();
  // Red on, then green off.
  void TurnRedLightOn();

  // Lit when loaded in a running host, dark (and the reader hidden) in a designer.
  void ReadProperties(const forms::PropertyBag& PropBag) override;

 signals:
  void theDealerDoesNotHaveBlackjack();
  // Offered for hosts; the reader never raises them.
  void ACEButtonWasPressed();
  void TENButtonWasPressed();
  void theDealerHasBlackjack();

 protected:
  void Resize() override;

 private:
  forms::PictureBox* picCardReader_;
  forms::Label* lblCardReaderRedLight_;
  forms::Label* lblCardReaderGreenLight_;
  forms::Label* labelACEButton_;
  forms::Label* labelTENButton_;
  forms::CheckBox* checkActivate_;
  forms::ControlArray<forms::Line> CardReaderBorder{"CardReaderBorder"};

  CardReaderLightPossibilities green_ = CardReaderLightPossibilities::CardReaderGreenLightIsOff;
  CardReaderLightPossibilities red_ = CardReaderLightPossibilities::CardReaderRedLightIsOff;
  CardReaderStatusPossibilities status_ = CardReaderStatusPossibilities::CardReaderTurnedOff;
  uint32_t savedBorderColor_ = 0x00C0C0C0u;
  uint32_t pictureBackColor_;
};

}  // namespace tessivar
