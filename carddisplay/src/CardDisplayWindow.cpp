/*
 * Wraps one CardDisplayPanel at the window's top left and passes each setting through to it,
 * announcing the change under the window's own name as well. Adding a card runs with the current
 * folder switched to Stuff, and the old folder is restored afterwards, even on failure. After size
 * changes the window's width follows the panel's, while the window's height sets the panel's.
 */
#include "tessivar/CardDisplayWindow.h"

#include "forms/design.h"
#include "forms/extender.h"
#include "rt/error.h"
#include "rt/msgbox.h"
#include "rt/path.h"

namespace tessivar {

namespace {

// The panel as the window's design holds it: a newly placed panel's saved state.
forms::PropertyBag DesignedPanel() {
  // Holds only the design caption.
  forms::PropertyBag bag;
  bag.WriteProperty("PanelCaption", rt::Variant(std::string(CardDisplayPanel::kDesignCaption)));
  return bag;
}

}  // namespace

CardDisplayWindow::CardDisplayWindow(QWidget* parent) : forms::UserControl(parent) {
  panel_ = forms::Make<CardDisplayPanel>(this, "CardDisplayPanel",
                                         {0, 0, CardDisplayPanel::kWidthTwips, CardDisplayPanel::kHeightTwips});
  // Reading the bag lays the panel out before the window takes its size.
  panel_->ReadProperties(DesignedPanel());
  resize(panel_->size());
  // These go through the window's own setters, so both the panel and the window announce them.
  MaximumCardsInPanel(13);
  CardSlideDirection(CardPanelSlideDirections::CardsSlideRightToLeft);
}

void CardDisplayWindow::CardsShouldDisplayAs(CardDisplayPossibilities v) {
  panel_->CardsShouldDisplayAs(v);
  Announce("CardsShouldDisplayAs");
}

void CardDisplayWindow::CardSlideDirection(CardPanelSlideDirections v) {
  panel_->CardSlideDirection(v);
  Announce("CardSlideDirection");
}

void CardDisplayWindow::MaximumCardsInPanel(int16_t v) {
  panel_->MaximumCardsInPanel(v);
  Announce("MaximumCardsInPanel");
}

void CardDisplayWindow::PanelCaption(const std::string& v) {
  panel_->PanelCaption(v);
  Announce("PanelCaption");
}

void CardDisplayWindow::HereIsACard(const std::shared_ptr<ulvarine::playCard>& ThisCard) {
  savedFolder_ = rt::CurDir().string();
  // While the card is drawn, relative paths resolve under Stuff; if entering it fails, the call
  // throws before anything needs restoring.
  rt::ChDir(savedFolder_ + "\\Stuff");
  try {
    panel_->HereIsACard(ThisCard);
  } catch (...) {
    try {
      rt::ChDir(savedFolder_);
    } catch (const rt::RuntimeError&) {
      // The folder was current a moment ago; the panel's error is the one to report.
    }
    throw;
  }
  rt::ChDir(savedFolder_);
}

void CardDisplayWindow::WindowSize(int16_t v) {
  // 0 returns at once without syncing the width; other values outside 2 to 13 beep but still let
  // the window follow the panel.
  if (v == 0) return;
  if (v >= 2 && v <= 13) {
    panel_->WindowSize(v);
    Announce("WindowSize");
  } else {
    rt::Beep();
  }
  FollowThePanel();
}

void CardDisplayWindow::FollowThePanel() {
  // Only the width follows; the window keeps its own height.
  if (width() != panel_->width()) forms::detail::SetGeometryNow(this, QRect(pos(), QSize(panel_->width(), height())));
}

void CardDisplayWindow::Resize() {
  FollowThePanel();
  // The window's height is pushed down to the panel, the opposite way to the width.
  if (panel_->height() != height()) forms::detail::SetGeometryNow(panel_, QRect(0, 0, panel_->width(), height()));
}

// ---------------------------------------------------------------- saved properties

const forms::PropertyTable<CardDisplayWindow>& CardDisplayWindow::Properties() {
  // Applied in this order: the window size sets the panel's card limit as well, and the
  // saved limit read after it overrides that.
  static const auto* table = [] {
    auto* t = new forms::PropertyTable<CardDisplayWindow>();
    // The maximum's setter does not lay the panel out, so after a read the panel's width and card
    // positions are those of the window size.
    t->Add<int16_t>(
        "WindowSize", 3, [](const CardDisplayWindow& c) { return c.WindowSize(); },
        [](CardDisplayWindow& c, int16_t v) { c.WindowSize(v); });
    t->Add<int16_t>(
        "MaximumCardsInPanel", 13, [](const CardDisplayWindow& c) { return c.MaximumCardsInPanel(); },
        [](CardDisplayWindow& c, int16_t v) { c.MaximumCardsInPanel(v); });
    t->Add<int32_t>(
        "CardsShouldDisplayAs", 1,
        [](const CardDisplayWindow& c) { return static_cast<int32_t>(c.CardsShouldDisplayAs()); },
        [](CardDisplayWindow& c, int32_t v) { c.CardsShouldDisplayAs(static_cast<CardDisplayPossibilities>(v)); });
    t->Add<int32_t>(
        "CardSlideDirection", 0,
        [](const CardDisplayWindow& c) { return static_cast<int32_t>(c.CardSlideDirection()); },
        [](CardDisplayWindow& c, int32_t v) { c.CardSlideDirection(static_cast<CardPanelSlideDirections>(v)); });
    t->Add<std::string>(
        "PanelCaption", "", [](const CardDisplayWindow& c) { return c.PanelCaption(); },
        [](CardDisplayWindow& c, std::string v) { c.panel_->PanelCaption(v); });
    return t;
  }();
  return *table;
}

void CardDisplayWindow::ReadProperties(const forms::PropertyBag& PropBag) { Properties().Read(*this, PropBag); }
void CardDisplayWindow::WriteProperties(forms::PropertyBag& PropBag) { Properties().Write(*this, PropBag); }

}  // namespace tessivar
