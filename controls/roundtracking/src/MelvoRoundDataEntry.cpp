/*
 * A one-line data-entry row for a single round: round number, dealer upcard, dealer end total and
 * a win/lose choice per seat, with an enable checkbox at each end. The dealer and seat values are
 * held in fields and shown in the combo boxes by list position, so each value must equal the
 * position of its item. Setters store the value, announce the property by name and redraw. Saved
 * properties go through a static table and are followed by a single redraw. GiveMeYourData turns
 * the row into an aMelvoInfoEntry.
 */
#include "zorvanth/MelvoRoundDataEntry.h"

#include <vector>

#include "forms/design.h"
#include "forms/font.h"
#include "rt/error.h"
#include "rt/format.h"

namespace zorvanth {

namespace {

// Seats shown in the row; their combos start at kSeatLeft and are laid out kSeatStep twips apart.
constexpr int16_t kEntrySeats = 7;
constexpr int kHeight = 315;
constexpr int kSeatLeft = 4500;
constexpr int kSeatStep = 1560;
constexpr int kSeatWidth = 1530;

// Selects the list position `value` (-1: none); 380 for a position the list lacks.
void ShowPosition(forms::ComboBox& box, int32_t value) {
  // -1 clears the selection. Anything below -1, or at or past ListCount, raises
  // InvalidPropertyValue; for example, 27 fails on the end-total list of 27 items.
  if (value < -1 || value >= box.ListCount()) rt::Raise(rt::err::InvalidPropertyValue);
  box.ListIndex(static_cast<int16_t>(value));
}

}  // namespace

MelvoRoundDataEntry::MelvoRoundDataEntry(QWidget* parent) : forms::UserControl(parent) {
  // Example: 4500 + 7 × 1560 + 285 = 15705 twips, room for the seven seat combos and the
  // right-hand checkbox.
  const int width = kSeatLeft + kEntrySeats * kSeatStep + 285;
  resize(forms::SizeTwips(width, kHeight));
  const auto font = forms::StdFont::Create("Arial", 8.0f);

  auto* first = forms::Make(checkboxDataEntryEnabled, 1, this, {0, 30, 255, 255});
  labelRoundNumber_ = forms::Make<forms::Label>(this, "labelRoundNumber", {285, 30, 375, 255});
  labelRoundNumber_->Alignment(forms::LabelAlignment::Center);
  labelRoundNumber_->Font(font);

  comboDealerUpcard_ = forms::Make<forms::ComboBox>(this, "comboDealerUpcard", {690, 0, 1950, kHeight});
  // Position 0 is no upcard and positions 1 to 10 are A through T, since upcard values are shown
  // by position.
  comboDealerUpcard_->AddItem("No Dealer Upcard");
  for (const char* card : {"A", "2", "3", "4", "5", "6", "7", "8", "9", "T"})
    comboDealerUpcard_->AddItem(std::string("Dealer Upcard= ") + card);
  comboDealerEndTotal_ = forms::Make<forms::ComboBox>(this, "comboDealerEndTotal", {2670, 0, 1800, kHeight});
  // Items run from 0 to 26, so a total's list position equals the total itself.
  for (int total = 0; total <= 26; ++total) comboDealerEndTotal_->AddItem("Dealer Total=" + rt::Format(total, "00"));

  std::vector<forms::ComboBox*> boxes{comboDealerUpcard_, comboDealerEndTotal_};
  for (int16_t seat = 1; seat <= kEntrySeats; ++seat) {
    auto* box = forms::Make(comboWinLose, seat, this, {kSeatLeft + (seat - 1) * kSeatStep, 0, kSeatWidth, kHeight});
    const std::string n = rt::Str(seat);
    // Positions 0, 1 and 2 are idle, loses and wins, the order in which seat values are shown.
    box->AddItem("Player-" + n + " Idle");
    box->AddItem("Player-" + n + " Loses");
    box->AddItem("Player-" + n + "Wins");
    boxes.push_back(box);
  }
  for (auto* box : boxes) {
    box->DesignStyle(forms::ComboStyle::DropdownCombo);
    box->Font(font);
  }
  // This starting text shows until RefreshDisplay selects a position.
  comboDealerUpcard_->Text("Dealer  Upcard");
  comboDealerEndTotal_->Text("Dealer  End-Total");
  for (int16_t seat = 1; seat <= kEntrySeats; ++seat) comboWinLose(seat).Text("Player " + rt::Str(seat));

  auto* second = forms::Make(checkboxDataEntryEnabled, 2, this, {width - 270, 30, 255, 255});
  // Both checkboxes route to BoxClicked with their own index.
  connect(first, &forms::CheckBox::Click, this, [this] { BoxClicked(1); });
  connect(second, &forms::CheckBox::Click, this, [this] { BoxClicked(2); });
}

void MelvoRoundDataEntry::BoxClicked(int16_t index) {
  // Whichever box was clicked copies its value to the other, keeping the two in step.
  if (index == 1) checkboxDataEntryEnabled(2).Value(checkboxDataEntryEnabled(1).Value());
  else if (index == 2) checkboxDataEntryEnabled(1).Value(checkboxDataEntryEnabled(2).Value());
}

void MelvoRoundDataEntry::DealerEndingTotal(MelvoEndingTotal v) {
  dealerEndingTotal_ = v;
  Announce("DealerEndTotal");
  RefreshDisplay();
}

void MelvoRoundDataEntry::DealerUpcard(UpcardDefinitionPossibilities v) {
  dealerUpcard_ = v;
  Announce("DealerUpCard");
  RefreshDisplay();
}

MelvoEnableabilityPossibilities MelvoRoundDataEntry::Enabled() const {
  // Reads only the first box, since the two are kept equal.
  return static_cast<MelvoEnableabilityPossibilities>(checkboxDataEntryEnabled(1).Value());
}

void MelvoRoundDataEntry::Enabled(MelvoEnableabilityPossibilities v) {
  const auto value = static_cast<int32_t>(v);
  // Only 0 to 2 are accepted; both boxes are set so they stay in step.
  if (value < 0 || value > 2) rt::Raise(rt::err::InvalidPropertyValue);
  checkboxDataEntryEnabled(1).Value(static_cast<int16_t>(value));
  checkboxDataEntryEnabled(2).Value(static_cast<int16_t>(value));
}

std::shared_ptr<aMelvoInfoEntry> MelvoRoundDataEntry::GiveMeYourData() const {
  auto entry = std::make_shared<aMelvoInfoEntry>();
  // The dealer values are copied as they are, and seats marked idle keep the entry's default
  // outcome.
  entry->DealerEndTotal(dealerEndingTotal_);
  entry->DealerUpcardValue(dealerUpcard_);
  for (int16_t seat = 1; seat <= kMelvoSeats; ++seat) {
    switch (seats_[static_cast<size_t>(seat - 1)]) {
      case MelvoPlayerWinLosePosibilities::MelvoPlayerLoses:
        entry->PlayerHandOutcomePossibilities(seat, MelvoHandOutcomePossibilities::PlayerHandLost);
        break;
      case MelvoPlayerWinLosePosibilities::MelvoPlayerWins:
        entry->PlayerHandOutcomePossibilities(seat, MelvoHandOutcomePossibilities::PlayerHandWon);
        break;
      default: break;
    }
  }
  return entry;
}

MelvoPlayerWinLosePosibilities MelvoRoundDataEntry::PlayerWinLose(int16_t seat) const {
  if (seat < 1 || seat > kEntrySeats) rt::Raise(rt::err::SubscriptOutOfRange);
  return seats_[static_cast<size_t>(seat - 1)];
}

void MelvoRoundDataEntry::PlayerWinLose(int16_t seat, MelvoPlayerWinLosePosibilities v) {
  if (seat < 1 || seat > kEntrySeats) rt::Raise(rt::err::SubscriptOutOfRange);
  seats_[static_cast<size_t>(seat - 1)] = v;
  // Only this seat's combo is redrawn. An out-of-range value raises in ShowPosition after it has
  // already been stored.
  ShowPosition(comboWinLose(seat), static_cast<int32_t>(v));
  Announce("PlayerWinLose" + rt::Str(seat));
}

void MelvoRoundDataEntry::RoundNumber(int16_t v) {
  roundNumber_ = v;
  Announce("RoundNumber");
  RefreshDisplay();
}

void MelvoRoundDataEntry::RefreshDisplay() {
  // Any stored value without a list position raises here, so a bad value read from properties
  // surfaces on the redraw.
  labelRoundNumber_->Caption(rt::Format(roundNumber_, "00"));
  ShowPosition(*comboDealerUpcard_, static_cast<int32_t>(dealerUpcard_));
  ShowPosition(*comboDealerEndTotal_, static_cast<int32_t>(dealerEndingTotal_));
  for (int16_t seat = 1; seat <= kEntrySeats; ++seat)
    ShowPosition(comboWinLose(seat), static_cast<int32_t>(seats_[static_cast<size_t>(seat - 1)]));
}

const forms::PropertyTable<MelvoRoundDataEntry>& MelvoRoundDataEntry::Properties() {
  using T = MelvoRoundDataEntry;
  // Built once, on first use. The RoundNumber, dealer and seat setters write their fields
  // directly, skipping announcement and redraw. Enabled goes through its range-checked setter.
  static const forms::PropertyTable<T> table = [] {
    forms::PropertyTable<T> t;
    t.Add<int32_t>("Enabled", 0, [](const T& c) { return static_cast<int32_t>(c.Enabled()); },
                   [](T& c, int32_t v) { c.Enabled(static_cast<MelvoEnableabilityPossibilities>(v)); });
    t.Add<int16_t>("RoundNumber", 0, [](const T& c) { return c.RoundNumber(); },
                   [](T& c, int16_t v) { c.roundNumber_ = v; });
    t.Add<int32_t>("DealerUpCard", 0, [](const T& c) { return static_cast<int32_t>(c.DealerUpcard()); },
                   [](T& c, int32_t v) { c.dealerUpcard_ = static_cast<UpcardDefinitionPossibilities>(v); });
    t.Add<int32_t>("DealerEndTotal", 0, [](const T& c) { return static_cast<int32_t>(c.DealerEndingTotal()); },
                   [](T& c, int32_t v) { c.dealerEndingTotal_ = static_cast<MelvoEndingTotal>(v); });
    // Each seat's getter and setter capture their own seat number by value.
    for (int16_t seat = 1; seat <= kEntrySeats; ++seat)
      t.Add<int32_t>(
          "PlayerWinLose" + rt::Str(seat), 0,
          [seat](const T& c) { return static_cast<int32_t>(c.PlayerWinLose(seat)); },
          [seat](T& c, int32_t v) { c.seats_[static_cast<size_t>(seat - 1)] = static_cast<MelvoPlayerWinLosePosibilities>(v); });
    return t;
  }();
  return table;
}

void MelvoRoundDataEntry::ReadProperties(const forms::PropertyBag& PropBag) {
  Properties().Read(*this, PropBag);
  // A single redraw after all properties have been read.
  RefreshDisplay();
}

void MelvoRoundDataEntry::WriteProperties(forms::PropertyBag& PropBag) { Properties().Write(*this, PropBag); }

}  // namespace zorvanth
