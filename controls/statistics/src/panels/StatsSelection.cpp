/*
 * Shows a modal dialog of statistics check boxes that edits a shared lumarick::StatsEnableability
 * object in place, plus a small StatsToExport converter between an export block and an
 * ExportEnableObject. StatsCheckBoxPopup hands the flags object to the library form's single
 * instance, which stores it and shows modally. Activation copies each flag into its box. Each
 * box's Click writes its flag straight back, and the menu's set and reset items drive every box.
 * The flags pointer must be set before the form activates, since both the Activate and Click paths
 * go through rt::Need(flags_).
 */
#include "morquell/StatsSelection.h"

#include "ebbrith/DataManipulationSUBS.h"
#include "forms/design.h"
#include "forms/libraryform.h"
#include "rt/error.h"
#include "rt/screen.h"
#include "rt/state.h"

namespace morquell {

namespace {

using Flags = lumarick::StatsEnableability;

// The library's data helpers, made on first use.
const ebbrith::DataManipulationSUBS& DataManipulation() { return rt::ProcessState<ebbrith::DataManipulationSUBS>(); }

}  // namespace

// ---------------------------------------------------------------- StatsToExport

std::shared_ptr<ExportEnableObject> StatsToExport::Get(const ExportStatEnableBlock& b) {
  // Get returns a new object on each call, filled from the block's Enabled and Export. Editing it
  // does not change the block until the object is passed back through Let.
  auto copy = std::make_shared<ExportEnableObject>();
  copy->Enabled(b.Enabled);
  copy->Export(b.Export);
  return copy;
}

void StatsToExport::Let(ExportStatEnableBlock& b, const std::shared_ptr<ExportEnableObject>& v) {
  // Only the two fields are copied back. Any other members of the block keep their values.
  const ExportEnableObject& from = rt::Need(v);
  b.Enabled = from.Enabled();
  b.Export = from.Export();
}

// ---------------------------------------------------------------- StatisticsCheckBoxes

StatisticsCheckBoxes::StatisticsCheckBoxes() {
  // Setup order matters: the menus and panel are built first, then the boxes, then the form is
  // fitted and centred through Screen(), which creates its helper on first use.
  setObjectName("StatisticsCheckBoxes");
  Caption("Statistics Enable/Disable");
  BackColor(0x00C0C0C0u);
  mnuClose_ = new forms::MenuItem(this, "mnuClose", "&Close");
  mnuSetAllStatistics_ = new forms::MenuItem(this, "mnuSetAllStatistics", "&Set All Statistics");
  mnuResetAllStatistics_ = new forms::MenuItem(this, "mnuResetAllStatistics", "&Reset All Statistics");
  for (auto* m : {mnuClose_, mnuSetAllStatistics_, mnuResetAllStatistics_}) AddMenu(m);
  // The client area holds the whole panel, bevel included.
  ClientSizeTwips(6090, 2400);

  const auto comic = forms::StdFont::Create("Comic Sans MS", 8.25f);
  panelCheckStatistics_ = forms::Make<forms::Panel3D>(ClientArea(), "panelCheckStatistics", {0, 0, 6090, 2400});
  panelCheckStatistics_->Caption("(Check All that Apply)");
  panelCheckStatistics_->CaptionAlignment(Qt::AlignTop | Qt::AlignHCenter);
  panelCheckStatistics_->Font(comic);

  struct Design {
    const char* name;
    const char* caption;
    int left, top, width;
    int tabIndex;
    // get and set name overloaded members of the same name. The member-pointer types here choose
    // the getter or the setter in each entry.
    bool (Flags::*get)() const;
    void (Flags::*set)(bool);
  };
  // In the order the window walks them.
  const Design designs[9] = {
      {"chkBSViolations", "B. S. Violations", 200, 540, 1640, 1, &Flags::BSViolations, &Flags::BSViolations},
      {"chkCardClumpStats", "Card Clump Statistics", 3880, 540, 2000, 5, &Flags::ClumpStats, &Flags::ClumpStats},
      {"chkCardCountStats", "Card Count Statistics", 1840, 540, 1960, 6, &Flags::CountingStats, &Flags::CountingStats},
      {"chkCardTrackStats", "Card Track Statistics", 1840, 1120, 1960, 2, &Flags::CardTrackStats, &Flags::CardTrackStats},
      {"chkDealerStats", "Dealer Statistics", 200, 1120, 1640, 9, &Flags::DealerStats, &Flags::DealerStats},
      {"chkQuorlStats", "Quorl Statistics", 3880, 1120, 2000, 4, &Flags::QuorlStats, &Flags::QuorlStats},
      {"chkPatStatistics", "Pat Hand Statistics", 1840, 1700, 1960, 7, &Flags::PatStats, &Flags::PatStats},
      {"chkStiffStats", "Stiff Hand Statistics", 3880, 1700, 2000, 3, &Flags::StiffStats, &Flags::StiffStats},
      {"chkStreakStatistics", "Streak Statistics", 200, 1700, 1640, 8, &Flags::StreakStats, &Flags::StreakStats},
  };
  // The array is indexed by tabIndex, which runs 1 to 9, so slot 0 stays empty and ten slots are
  // needed.
  std::array<forms::CheckBox*, 10> byTabIndex{};
  for (size_t i = 0; i < boxes_.size(); ++i) {
    const Design& d = designs[i];
    auto* box = forms::Make<forms::CheckBox>(panelCheckStatistics_, d.name, {d.left, d.top, d.width, 255});
    box->Caption(d.caption);
    box->BackColor(0x00C0C0C0u);
    box->ForeColor(0x00808000u);
    box->Font(comic);
    boxes_[i] = {box, d.get, d.set};
    byTabIndex[static_cast<size_t>(d.tabIndex)] = box;
    // A change of the box, by a click or by the window, writes its flag at once.
    connect(box, &forms::CheckBox::Click, this, [this, i] {
      // The lambda captures the index, not the box pointer, and looks up boxes_ when clicked.
      const Binding& b = boxes_[i];
      (rt::Need(flags_).*b.set)(b.box->Value() != 0);
    });
  }
  // This chains pairs (1,2) through (8,9), giving the walk B. S. Violations, Card Track, Stiff,
  // Quorl, Clump, Count, Pat, Streak, Dealer.
  for (size_t t = 1; t + 1 < byTabIndex.size(); ++t) setTabOrder(byTabIndex[t], byTabIndex[t + 1]);

  connect(this, &forms::Form::Activate, this, &StatisticsCheckBoxes::ShowFlags);
  // Leaving the form unloads it, just as the Close menu does, so switching away closes the dialog.
  connect(this, &forms::Form::Deactivate, this, [] { Unload(); });
  connect(mnuClose_, &forms::MenuItem::Click, this, [] { Unload(); });
  connect(mnuSetAllStatistics_, &forms::MenuItem::Click, this, [this] { SetAll(1); });
  connect(mnuResetAllStatistics_, &forms::MenuItem::Click, this, [this] { SetAll(0); });

  // Loading: fitted to the screen, centred, the normal pointer.
  initialized_ = Screen().ConditionallyResizeThisForm(*this);
  Screen().CenterForm(*this);
  Screen().SetMousePointer(rt::pointer::Default);
}

StatisticsCheckBoxes::~StatisticsCheckBoxes() = default;

StatisticsCheckBoxes& StatisticsCheckBoxes::DefaultInstance() {
  return forms::LibraryForm<StatisticsCheckBoxes>::Instance();
}
bool StatisticsCheckBoxes::Loaded() { return forms::LibraryForm<StatisticsCheckBoxes>::Loaded(); }
void StatisticsCheckBoxes::Unload() { forms::LibraryForm<StatisticsCheckBoxes>::Unload(); }

wystrel::ScreenStuff& StatisticsCheckBoxes::Screen() {
  if (!screen_) screen_ = std::make_unique<wystrel::ScreenStuff>();
  return *screen_;
}

// The flags are stored before ShowModal because activation, which ShowModal brings on, reads them
// in ShowFlags.
void StatisticsCheckBoxes::HereIsAStatsEnableBlock(const std::shared_ptr<lumarick::StatsEnableability>& flags) {
  flags_ = flags;
  ShowModal();
}

void StatisticsCheckBoxes::ShowFlags() {
  // Each flag is converted through the library's BooleanValue before being set on the box.
  for (const Binding& b : boxes_) b.box->Value(DataManipulation().BooleanValue((rt::Need(flags_).*b.get)()));
}

void StatisticsCheckBoxes::SetAll(int16_t value) {
  // This sets only the boxes. The flags follow through each box's Click handler.
  for (const Binding& b : boxes_) b.box->Value(value);
}

// ---------------------------------------------------------------- StatsCheckBoxPopup

void StatsCheckBoxPopup::PopupTheStatsCheckBoxesUsing(
    const std::shared_ptr<lumarick::StatsEnableability>& theStatsAllowData) {
  // Every popup reuses the library form's default instance, so only one dialog of this kind is in
  // play.
  StatisticsCheckBoxes::DefaultInstance().HereIsAStatsEnableBlock(theStatsAllowData);
}

}  // namespace morquell
