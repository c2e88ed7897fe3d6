/*
 * Property pages for a discard tray: the General page edits the deck colour, the cards in the tray
 * and the number of decks of the first selected control, which must be a DiscardTray.
 * SelectionChanged loads the page from the tray with fillingIn_ raised, so its own updates don't
 * mark the page as changed. ApplyChanges writes the colour, the discard count and the deck count
 * back in that order. The card count is held in a lazily made counter, which the spin button moves
 * within a limit of 52 cards per deck and the text box sets directly. The Appearance page is a
 * blank page of the same size.
 */
#include "tessivar/DiscardTrayPages.h"

#include "forms/design.h"
#include "rt/arith.h"
#include "rt/error.h"
#include "rt/format.h"
#include "tessivar/DiscardTray.h"

namespace tessivar {

namespace {

constexpr int16_t kRed = 4;
constexpr int16_t kBlue = 1;

// Strips leading and trailing spaces only; a string of nothing but spaces gives an empty result.
std::string Trimmed(const std::string& s) {
  size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return "";
  size_t b = s.find_last_not_of(' ');
  return s.substr(a, b - a + 1);
}

}  // namespace

Properties::Properties(QWidget* parent) : forms::PropertyPage(parent) {
  Caption("General");
  resize(forms::SizeTwips(kWidthTwips, kHeightTwips));
  DeckButtons_ = forms::Make<fenmorrow::DeckButtons>(this, "DeckButtons", {120, 120, 8115, 930});
  forms::Make(Line, 1, this, {0, 0, 0, 0})->SetPoints(120, 1140, 8235, 1140);
  // The option buttons are keyed by their palette colour numbers, so the key of the selected
  // button is the tray colour.
  forms::OptionButton* red = forms::Make(optDeckColor, kRed, this, {240, 1260, 1575, 300});
  red->Caption("&Red Decks");
  forms::OptionButton* blue = forms::Make(optDeckColor, kBlue, this, {240, 1620, 1575, 300});
  blue->Caption("&Blue Decks");
  forms::Make(Line, 2, this, {0, 0, 0, 0})->SetPoints(1980, 1260, 1980, 1920);
  lblCardsInTray_ = forms::Make<forms::Label>(this, "lblCardsInTray", {2160, 1440, 1260, 255});
  lblCardsInTray_->Caption("Cards in Tray:");
  txtCardsInTray_ = forms::Make<forms::TextBox>(this, "txtCardsInTray", {3480, 1380, 720, 330});
  txtCardsInTray_->Text("NNN");
  spnCardsInTray_ = forms::Make<forms::SpinButton>(this, "spnCardsInTray", {4260, 1320, 255, 450});
  forms::Make(Line, 3, this, {0, 0, 0, 0})->SetPoints(120, 2040, 8235, 2040);
  forms::Make(Line, 4, this, {0, 0, 0, 0})->SetPoints(4680, 1260, 4680, 1920);

  // Each spin moves the counter within the card limit, shows the new value and marks the page as
  // changed.
  connect(spnCardsInTray_, &forms::SpinButton::SpinDown, this, [this] {
    Counter().DecrementToUpperLimit(CardLimit());
    ShowTheCount();
    Changed(true);
  });
  connect(spnCardsInTray_, &forms::SpinButton::SpinUp, this, [this] {
    Counter().IncrementToLimit(CardLimit());
    ShowTheCount();
    Changed(true);
  });
  connect(txtCardsInTray_, &forms::TextBox::Change, this, [this] {
    // Ignored while the page is filling the box itself.
    if (fillingIn_) return;
    // A number past 16 bits raises the overflow to the text box's event dispatch; the
    // count stays as it was.
    Counter().Value(rt::CInt(rt::Val(txtCardsInTray_->Text())));
    Changed(true);
  });
  for (auto& [index, option] : optDeckColor) connect(option, &forms::OptionButton::Click, this, &Properties::Edited);
  connect(DeckButtons_, &fenmorrow::DeckButtons::NumberOfDecksChanged, this, &Properties::Edited);
}

Properties::~Properties() = default;

DiscardTray& Properties::Tray() const {
  // Raises if nothing is selected or if the first selection is not a DiscardTray; only the first
  // selected control is edited.
  if (SelectedControls().empty()) rt::Raise(rt::err::ObjectNotSet);
  auto* tray = qobject_cast<DiscardTray*>(SelectedControls().front());
  if (!tray) rt::Raise(rt::err::TypeMismatch);
  return *tray;
}

harrowel::IntegerData& Properties::Counter() {
  if (!counter_) counter_ = std::make_unique<harrowel::IntegerData>();
  return *counter_;
}

// For example, 6 decks give a limit of 312 cards.
int16_t Properties::CardLimit() const { return rt::Mul16(Tray().DeckCount(), 52); }

void Properties::ShowTheCount() {
  // The text box is filled with the flag raised so that its change handler doesn't feed the number
  // back.
  fillingIn_ = true;
  txtCardsInTray_->Text(Trimmed(rt::Format(Counter().Value(), "0")));
  fillingIn_ = false;
}

void Properties::Edited() {
  if (!fillingIn_) Changed(true);
}

void Properties::SelectionChanged() {
  DiscardTray& tray = Tray();
  fillingIn_ = true;
  for (auto& [index, option] : optDeckColor) option->Value(false);
  const auto colour = static_cast<int16_t>(tray.DeckColor());
  // The page offers red and blue; another colour leaves both cleared.
  if (colour != 0 && optDeckColor.Exists(colour)) optDeckColor(colour).Value(true);
  fillingIn_ = false;
  // The count is set outside the flag and then shown with the flag raised by ShowTheCount.
  Counter().Value(tray.DiscardCount());
  ShowTheCount();
  fillingIn_ = true;
  DeckButtons_->NumberOfDecks(tray.DeckCount());
  fillingIn_ = false;
}

void Properties::ApplyChanges() {
  DiscardTray& tray = Tray();
  int16_t colour = 0;
  // Blue wins if both buttons are set; if neither is set, the colour is 0.
  if (optDeckColor(kBlue).Value()) colour = kBlue;
  else if (optDeckColor(kRed).Value()) colour = kRed;
  tray.DeckColor(static_cast<DiscardTrayColorPossibilities>(colour));
  tray.DiscardCount(Counter().Value());
  // The deck count is applied last, and it caps the tray's stored discard count at the new number
  // of full decks.
  tray.DeckCount(DeckButtons_->NumberOfDecks());
}

Appearance::Appearance(QWidget* parent) : forms::PropertyPage(parent) {
  Caption("Appearance");
  resize(forms::SizeTwips(Properties::kWidthTwips, Properties::kHeightTwips));
}

}  // namespace tessivar
