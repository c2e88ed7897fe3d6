/*
 * Offers deck counts as option buttons on a panel, with a right-click menu of casino regions that
 * preset a count. ObjectWidth picks a wide two-row layout or a narrow one that hides the counts 7,
 * 9, 10 and 12. NumberOfDecks and the button clicks feed each other: setting a count selects its
 * button, and that button's click stores the count again and emits NumberOfDecksChanged. Choosing
 * a region moves the menu's check mark and sets that region's count.
 */
#include "fenmorrow/DeckButtons.h"

#include <QCursor>

#include "forms/design.h"
#include "forms/extender.h"
#include "rt/msgbox.h"

namespace fenmorrow {

namespace {

struct DeckOption {
  int16_t n;
  const char* caption;
  const char* toolTip;
  bool enabled;
};

// The control-array index is the deck count itself, so there is no button at index 3 or 11; the
// counts 7, 9, 10 and 12 start disabled.
constexpr DeckOption kOptions[] = {
    {1, "&1 Deck", "Single-Deck - Handheld", true},
    {2, "&2 Decks", "Double-Deck - Handheld", true},
    {4, "&4 Decks", "4-Deck Shoe", true},
    {5, "5 Decks", "5-Deck (QuickDraw) Game.", true},
    {6, "&6 Decks", "6-Deck Shoe", true},
    {7, "7 Decks", "10-Deck Shoe - BAC Only", false},
    {8, "&8 Decks", "8-Deck Shoe", true},
    {9, "&9 Decks", "10-Deck Shoe - BAC Only", false},
    {10, "10 Decks", "10-Deck Shoe - BAC Only", false},
    {12, "12 Decks", "The old 6-Deck Dual-Shoe Game.", false},
};

struct Region {
  int16_t index;
  const char* caption;
};

// Index 0 clears the deck buttons; every other index is looked up in DecksOfRegion.
constexpr Region kRegions[] = {
    {0, "Reset &Deck Buttons"}, {10, "&Atlantic City"}, {20, "Las &Vegas Strip"},
    {25, "Las Vegas (Do&wntown)"}, {30, "&Reno"}, {40, "Lake &Tahoe"},
    {50, "&Laughlin"}, {60, "River&Boats"}, {70, "&Cruise Ships"},
};

// The deck count a region sets; 0 for none.
int16_t DecksOfRegion(int16_t i) {
  switch (i) {
    case 10: return 8;
    case 20: return 6;
    case 25: return 2;
    case 30: return 1;
    case 40: return 2;
    case 50: return 1;
    case 60: return 6;
    case 70: return 8;
    case 80: return 8;
    case 90: return 6;
    default: return 0;
  }
}

}  // namespace

DeckButtons::DeckButtons(QWidget* parent) : forms::UserControl(parent) {
  ScaleMode(forms::ScaleUnits::Pixels);
  resize(forms::SizeTwips(8115, 930));

  panelDeckCount_ = forms::Make<forms::Panel3D>(this, "panelDeckCount", {0, 0, 8100, 930});
  panelDeckCount_->Caption("# of Decks");
  panelDeckCount_->CaptionAlignment(Qt::AlignHCenter | Qt::AlignTop);
  panelDeckCount_->Font(forms::StdFont::Create("Arial", 9.75f, true));
  panelDeckCount_->ToolTipText("Number of Decks in Play.  Greater than 2 decks denotes a \"Shoe\" game.");
  connect(panelDeckCount_, &forms::Panel3D::MouseDown, this,
          [this](int16_t b, int16_t s, float x, float y) { MouseDown(b, s, x, y); });

  for (const DeckOption& o : kOptions) {
    auto* opt = forms::Make(optDeckCount, o.n, panelDeckCount_, {0, 0, 1050, 255});
    opt->Caption(o.caption);
    opt->ToolTipText(o.toolTip);
    opt->BackColor(0x00C0C0C0u);
    opt->Font(forms::StdFont::Create("Arial", 8.25f, true));
    opt->setEnabled(o.enabled);
    int16_t n = o.n;
    connect(opt, &forms::OptionButton::Click, this, [this, n] { OptionClicked(n); });
  }

  menuDefaultMenu_ = new forms::MenuItem(this, "menuDefaultMenu", "DeckButton Defaults Menu");
  menuLikelyDefaults_ = menuDefaultMenu_->AddItem("menuLikelyDefaults", "Defaults (likely)");
  // A separator goes before every item but the first, so the nine entries are divided by eight
  // lines.
  bool first = true;
  for (const Region& r : kRegions) {
    if (!first) menuLikelyDefaults_->AddSeparator();
    first = false;
    auto* item = menuCasinoDefaults.Add(r.index, menuLikelyDefaults_->AddItem("menuCasinoDefaults", r.caption));
    int16_t i = r.index;
    connect(item, &forms::MenuItem::Click, this, [this, i] { RegionChosen(i); });
  }

  ObjectWidth(ObjectWidthPossibilities::WideObject);
  NumberOfDecks(1);
}

void DeckButtons::NumberOfDecks(int16_t v) {
  if (v == 0) {
    ResetButtons();
    return;
  }
  // Counts without a button (negative, above 12, 3 or 11) only beep, and numberOfDecks_ keeps its
  // old value.
  if (v < 0 || v > 12 || v == 3 || v == 11) {
    rt::Beep();
    return;
  }
  // For example, NumberOfDecks(6) while 4 is selected stores 6, and selecting button 6 runs
  // OptionClicked(6). That calls NumberOfDecks(6) again, which finds the button already selected,
  // and then NumberOfDecksChanged(6) is emitted.
  numberOfDecks_ = v;
  // Selecting a button that was not selected runs its click handling.
  optDeckCount(v).Value(true);
}

void DeckButtons::OptionClicked(int16_t n) {
  NumberOfDecks(n);
  emit NumberOfDecksChanged(n);
}

void DeckButtons::ResetButtons() {
  // Clears eight of the buttons; numberOfDecks_ keeps its last count, so NumberOfDecks(0)
  // deselects without changing the stored number.
  for (int16_t n : {1, 2, 4, 5, 6, 8, 10, 12}) optDeckCount(n).Value(false);
}

void DeckButtons::ObjectWidth(ObjectWidthPossibilities v) {
  objectWidth_ = v;
  if (v == ObjectWidthPossibilities::WideObject) ArrangeWide();
  else if (v == ObjectWidthPossibilities::NarrowObject) ArrangeNarrow();
}

void DeckButtons::ArrangeWide() {
  const std::pair<int16_t, int> top[] = {{1, 120}, {2, 1320}, {4, 2640}, {5, 3960}, {6, 5250}, {8, 6600}};
  const std::pair<int16_t, int> bottom[] = {{7, 1320}, {9, 2640}, {10, 3960}, {12, 5250}};
  // The top row sits at 275 and the bottom row at 560. The bottom row's counts 7, 9, 10 and 12 are
  // shown again after a narrow layout hid them, but they stay disabled.
  for (auto [n, left] : top) forms::Extender(optDeckCount(n)).Move(left, 275, 1050, 255);
  for (auto [n, left] : bottom) {
    forms::Extender(optDeckCount(n)).Move(left, 560, 1050, 255);
    optDeckCount(n).setVisible(true);
    optDeckCount(n).setEnabled(false);
  }
  Width(8115);
  // After the narrow arrangement the control usually has this width already, so no
  // resize comes; the panel must fill the control again or the buttons right of
  // 396 pixels stay cut off.
  Resize();
}

void DeckButtons::ArrangeNarrow() {
  const std::pair<int16_t, int> top[] = {{1, 1320}, {2, 2640}, {4, 3960}};
  const std::pair<int16_t, int> bottom[] = {{5, 1320}, {6, 2640}, {8, 3960}};
  for (auto [n, left] : top) forms::Extender(optDeckCount(n)).Move(left, 275, 1050, 255);
  for (auto [n, left] : bottom) forms::Extender(optDeckCount(n)).Move(left, 560, 1050, 255);
  for (int16_t n : {7, 9, 10, 12}) optDeckCount(n).setVisible(false);
  // The panel is cut to 396 pixels so only the three-column layout shows; the control's own width
  // is not changed here.
  forms::Extender(*panelDeckCount_).Width(396);
}

void DeckButtons::Resize() {
  forms::Extender(*panelDeckCount_).Move(0, 0, ScaleWidth(), ScaleHeight());
}

void DeckButtons::MouseDown(int16_t Button, int16_t, float, float) {
  // A press whose button mask includes 2 pops the defaults menu up at the mouse position.
  if (Button & 2) forms::PopupMenu(*menuDefaultMenu_, QCursor::pos());
}

void DeckButtons::RegionChosen(int16_t i) {
  // The previously chosen region loses its check mark first, even when the same region is chosen
  // again.
  if (lastRegion_ != 0) menuCasinoDefaults(lastRegion_).Checked(false);
  if (i == 0) {
    ResetButtons();
  } else if (int16_t decks = DecksOfRegion(i)) {
    NumberOfDecks(decks);
  }
  if (i != 0) {
    lastRegion_ = i;
    menuCasinoDefaults(i).Checked(true);
  }
}

}  // namespace fenmorrow
