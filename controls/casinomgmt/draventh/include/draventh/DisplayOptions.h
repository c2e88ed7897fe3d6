#pragma once
// Nine display options of a blackjack table as check boxes. The panel keeps nothing of
// its own: each property is its box's check value (0 clear, 1 ticked, 2 greyed) in a
// variant, and each click on a box, or a let that changes it, is reported.
#include <array>

#include "forms/checkbox.h"
#include "forms/frame3d.h"
#include "forms/panel3d.h"
#include "forms/usercontrol.h"
#include "rt/variant.h"

namespace draventh {

class DisplayOptions : public forms::UserControl {
  Q_OBJECT

 public:
  explicit DisplayOptions(QWidget* parent = nullptr);

  // Each get answers the box's check value as a 16-bit number. Each let converts the
  // variant to a 16-bit number (13 or 6 when it cannot) and hands it to the box, which
  // takes 0, 1 or 2 and refuses anything else (380).
  rt::Variant DisplayAutoPlayerDialogue() const { return Get(kAutoPlayerDialogue); }
  void DisplayAutoPlayerDialogue(const rt::Variant& v) { Let(kAutoPlayerDialogue, v); }
  rt::Variant DisplayHoleCard() const { return Get(kHoleCard); }
  void DisplayHoleCard(const rt::Variant& v) { Let(kHoleCard, v); }
  rt::Variant EraseBreakCards() const { return Get(kEraseBreakCards); }
  void EraseBreakCards(const rt::Variant& v) { Let(kEraseBreakCards, v); }
  rt::Variant FlipUpCard() const { return Get(kFlipUpCard); }
  void FlipUpCard(const rt::Variant& v) { Let(kFlipUpCard, v); }
  rt::Variant ShowBurnCard() const { return Get(kShowBurnCard); }
  void ShowBurnCard(const rt::Variant& v) { Let(kShowBurnCard, v); }
  rt::Variant ShowDiscardTray() const { return Get(kShowDiscardTray); }
  void ShowDiscardTray(const rt::Variant& v) { Let(kShowDiscardTray, v); }
  rt::Variant SlideDisplayCards() const { return Get(kSlideDisplayCards); }
  void SlideDisplayCards(const rt::Variant& v) { Let(kSlideDisplayCards, v); }
  rt::Variant TurnUpHoleCard() const { return Get(kTurnUpHoleCard); }
  void TurnUpHoleCard(const rt::Variant& v) { Let(kTurnUpHoleCard, v); }
  rt::Variant WaitOnMessages() const { return Get(kWaitOnMessages); }
  void WaitOnMessages(const rt::Variant& v) { Let(kWaitOnMessages, v); }

 signals:
  void DisplayAutoPlayerDialogueClicked();
  void DisplayHoleCardClicked();
  void EraseBreakCardsClicked();
  void FlipUpCardClicked();
  void ShowBurnCardClicked();
  void ShowDiscardTrayClicked();
  void SlideDisplayCardsClicked();
  void TurnUpHoleCardClicked();
  void WaitOnMessagesClicked();

 protected:
  void Resize() override;

 private:
  enum Option {
    kAutoPlayerDialogue,
    kHoleCard,
    kEraseBreakCards,
    kFlipUpCard,
    kShowBurnCard,
    kShowDiscardTray,
    kSlideDisplayCards,
    kTurnUpHoleCard,
    kWaitOnMessages,
    kOptionCount
  };
  rt::Variant Get(Option o) const;
  void Let(Option o, const rt::Variant& v);

  forms::Panel3D* panelDisplayOptions_ = nullptr;
  forms::Frame3D* frameCardDisplay_ = nullptr;
  std::array<forms::CheckBox*, kOptionCount> boxes_{};
};

}  // namespace draventh
