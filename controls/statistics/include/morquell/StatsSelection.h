#pragma once
// Which statistics are kept and which hand statistics are exported.
//
// StatsCheckBoxPopup shows the library's one statistics window (`StatisticsCheckBoxes`)
// modally for a StatsEnableability: nine check boxes bound to nine of its flags, and menus
// to set all, reset all and close. Each click writes its flag at once; closing undoes
// nothing, and the window closes too when it loses the focus (there is no cancel).
//
// StatsToExport keeps an (enabled, exported) pair for nine hand statistics and hands each
// pair in and out as a copy, an ExportEnableObject.
#include <array>
#include <cstdint>
#include <memory>

#include "forms/checkbox.h"
#include "forms/form.h"
#include "forms/panel3d.h"
#include "forms/popupmenu.h"
#include "lumarick/StatsEnableability.h"
#include "rt/fields.h"
#include "wystrel/ScreenStuff.h"

namespace morquell {

// One pair of flags, false when made.
class ExportEnableObject {
 public:
  bool Enabled() const { return enabled_; }
  void Enabled(bool v) { enabled_ = v; }
  bool Export() const { return export_; }
  void Export(bool v) { export_ = v; }

 private:
  bool enabled_ = false;
  bool export_ = false;
};

// One statistic's pair as StatsToExport keeps it (two 16-bit booleans).
struct ExportStatEnableBlock {
  bool Enabled = false;
  bool Export = false;
  RT_FIELDS(Enabled, Export)
};

struct StatExportPossibilities {
  ExportStatEnableBlock Hands;
  ExportStatEnableBlock Wins;
  ExportStatEnableBlock Losses;
  ExportStatEnableBlock Breaks;
  ExportStatEnableBlock Pushes;
  ExportStatEnableBlock StandShorts;
  ExportStatEnableBlock BreakAheads;
  ExportStatEnableBlock CorrectSurrenders;
  ExportStatEnableBlock IncorrectSurrenders;
  RT_FIELDS(Hands, Wins, Losses, Breaks, Pushes, StandShorts, BreakAheads, CorrectSurrenders, IncorrectSurrenders)
};
static_assert(rt::RecordSize<StatExportPossibilities> == 36);

// Each get returns a new object holding a copy of the pair; changing it changes nothing
// until it is assigned back. A let copies both flags of the object given (91 for none).
class StatsToExport {
 public:
  std::shared_ptr<ExportEnableObject> BreakAheads() const { return Get(flags_.BreakAheads); }
  void BreakAheads(const std::shared_ptr<ExportEnableObject>& v) { Let(flags_.BreakAheads, v); }
  std::shared_ptr<ExportEnableObject> Breaks() const { return Get(flags_.Breaks); }
  void Breaks(const std::shared_ptr<ExportEnableObject>& v) { Let(flags_.Breaks, v); }
  std::shared_ptr<ExportEnableObject> CorrectSurrenders() const { return Get(flags_.CorrectSurrenders); }
  void CorrectSurrenders(const std::shared_ptr<ExportEnableObject>& v) { Let(flags_.CorrectSurrenders, v); }
  std::shared_ptr<ExportEnableObject> Hands() const { return Get(flags_.Hands); }
  void Hands(const std::shared_ptr<ExportEnableObject>& v) { Let(flags_.Hands, v); }
  std::shared_ptr<ExportEnableObject> IncorrectSurrenders() const { return Get(flags_.IncorrectSurrenders); }
  void IncorrectSurrenders(const std::shared_ptr<ExportEnableObject>& v) { Let(flags_.IncorrectSurrenders, v); }
  std::shared_ptr<ExportEnableObject> Losses() const { return Get(flags_.Losses); }
  void Losses(const std::shared_ptr<ExportEnableObject>& v) { Let(flags_.Losses, v); }
  std::shared_ptr<ExportEnableObject> Pushes() const { return Get(flags_.Pushes); }
  void Pushes(const std::shared_ptr<ExportEnableObject>& v) { Let(flags_.Pushes, v); }
  std::shared_ptr<ExportEnableObject> StandShorts() const { return Get(flags_.StandShorts); }
  void StandShorts(const std::shared_ptr<ExportEnableObject>& v) { Let(flags_.StandShorts, v); }
  std::shared_ptr<ExportEnableObject> Wins() const { return Get(flags_.Wins); }
  void Wins(const std::shared_ptr<ExportEnableObject>& v) { Let(flags_.Wins, v); }

 private:
  static std::shared_ptr<ExportEnableObject> Get(const ExportStatEnableBlock& b);
  static void Let(ExportStatEnableBlock& b, const std::shared_ptr<ExportEnableObject>& v);

  StatExportPossibilities flags_;
};

// The statistics window, "Statistics Enable/Disable". Made (loaded) hidden by its first
// use, it fits and centres itself; each activation sets the boxes from the flags; Close,
// or losing the focus, unloads it.
class StatisticsCheckBoxes : public forms::Form {
  Q_OBJECT

 public:
  StatisticsCheckBoxes();
  ~StatisticsCheckBoxes() override;

  // The library's window, loaded when there is none; Unload lets it go.
  static StatisticsCheckBoxes& DefaultInstance();
  static bool Loaded();
  static void Unload();

  // Keeps the flags and shows the window modally; returns once it is unloaded.
  void HereIsAStatsEnableBlock(const std::shared_ptr<lumarick::StatsEnableability>& flags);
  // The result of fitting the window to the screen when it loaded; false before.
  bool Initialized() const override { return initialized_; }

 private:
  // A box and the flag it stands for.
  struct Binding {
    forms::CheckBox* box;
    bool (lumarick::StatsEnableability::*get)() const;
    void (lumarick::StatsEnableability::*set)(bool);
  };
  void ShowFlags();
  void SetAll(int16_t value);
  wystrel::ScreenStuff& Screen();

  forms::MenuItem* mnuClose_;
  forms::MenuItem* mnuSetAllStatistics_;
  forms::MenuItem* mnuResetAllStatistics_;
  forms::Panel3D* panelCheckStatistics_;
  // In the order the window walks them: BS violations, clumps, counts, card tracking,
  // dealer, Quorl, pat, stiff, streak.
  std::array<Binding, 9> boxes_{};
  std::shared_ptr<lumarick::StatsEnableability> flags_;
  std::unique_ptr<wystrel::ScreenStuff> screen_;
  bool initialized_ = false;
};

class StatsCheckBoxPopup {
 public:
  // Shows the library's statistics window modally for these flags; returns when it is
  // closed. Without flags the window's first activation raises 91.
  void PopupTheStatsCheckBoxesUsing(const std::shared_ptr<lumarick::StatsEnableability>& theStatsAllowData);
};

}  // namespace morquell
