/*
 * Forwards the card-count list and scroll-cursor flags straight to the one KarstInfoForm from
 * DefaultInstance, and shows that form with a given bunch of cards. No state is kept here, so
 * every KarstInformation object reads and changes the same window.
 */
#include "zorvanth/KarstInformation.h"

#include "zorvanth/KarstInfoForm.h"

namespace zorvanth {

namespace {
KarstInfoForm& Window() { return KarstInfoForm::DefaultInstance(); }
}  // namespace

bool KarstInformation::KarstCardCountListEnableability() const { return Window().CardCountListEnableability(); }
void KarstInformation::KarstCardCountListEnableability(bool v) { Window().CardCountListEnableability(v); }
bool KarstInformation::KarstCardCountListVisibility() const { return Window().CardCountListVisibility(); }
void KarstInformation::KarstCardCountListVisibility(bool v) { Window().CardCountListVisibility(v); }
bool KarstInformation::KarstscrollCursorVisibility() const { return Window().scrollCursorVisibility(); }
void KarstInformation::KarstscrollCursorVisibility(bool v) { Window().scrollCursorVisibility(v); }

rt::Variant KarstInformation::PopupKarstInformationScreen(
    const std::shared_ptr<ulvarine::aBunchOfCards>& withTheseCards) {
  // The cards are handed to the form before it is made visible.
  KarstInfoForm& window = Window();
  window.HereIsABunchOfCards(withTheseCards);
  window.Visible(true);
  // Always returns an empty Variant.
  return rt::Variant();
}

}  // namespace zorvanth
