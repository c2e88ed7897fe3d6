/*
 * Implements a combo box of strategies in which each row carries a strategy number, kept in
 * rowNumbers_ parallel to the box's rows, with behaviour set by PickListRules. Fill rebuilds both
 * the rows and their numbers from the strategy INI file, one number at a time, and ListIndex works
 * in strategy numbers rather than rows. HandleStrategySelection accepts a chosen row only when its
 * number is in range and its entry is present, and then passes it to Accepted. The other
 * properties forward to the box, and settings are read and written through a property table in a
 * fixed order.
 */
#include "kelvadrin/StrategyPickList.h"

#include <algorithm>

#include "entry.h"
#include "library.h"
#include "rt/error.h"
#include "rt/msgbox.h"

namespace kelvadrin {

namespace {
constexpr const char* kNotPresent = "Not Present";
constexpr const char* kSelect = "Select a Strategy";
constexpr int16_t kFirstCountSystem = 11;
constexpr int16_t kLastCountSystem = 38;
}  // namespace

StrategyPickList::StrategyPickList(QWidget* parent, const PickListRules& rules, const PickListDesign& design)
    : forms::UserControl(parent), rules_(rules) {
  resize(forms::SizeTwips(design.controlWidth, design.controlHeight));
  // A light design uses a windowless combo box; both kinds are reached through box_.
  if (design.light) box_ = forms::Make<forms::WindowlessComboBox>(this, design.boxName, design.box);
  else box_ = forms::Make<forms::ComboBox>(this, design.boxName, design.box);
  // The platform sizes a combo box by its font, never taller than the control here; the
  // stand-in draws at the height given, so a design height above the control's is capped
  // rather than cutting off the box's lower edge.
  if (box_->height() > height()) box_->resize(box_->width(), height());
  box_->DesignStyle(forms::ComboStyle::DropdownCombo);
  box_->Font(forms::StdFont::Create("Comic Sans MS", 8.25f, design.bold));
  box_->Text(design.text);
  if (*design.toolTip) box_->ToolTipText(design.toolTip);
  // Click and Change both run the selection rule.
  connect(box_, &forms::ComboBox::Click, this, &StrategyPickList::HandleStrategySelection);
  connect(box_, &forms::ComboBox::Change, this, &StrategyPickList::HandleStrategySelection);
}

// ---------------------------------------------------------------- the common surface

void StrategyPickList::AddItem(const std::string& Item, std::optional<int16_t> Index) {
  // The insert position is taken before the box grows, and with no index the row goes last; the
  // number for the new row comes from NumberOfAddedRow at that position.
  const int16_t at = Index ? *Index : box_->ListCount();
  box_->AddItem(Item, Index);
  rowNumbers_.insert(rowNumbers_.begin() + at, NumberOfAddedRow(at));
}

uint32_t StrategyPickList::BackColor() const { return box_->BackColor(); }
void StrategyPickList::BackColor(uint32_t v) {
  box_->BackColor(v);
  emit PropertyChanged("BackColor");
}

std::string StrategyPickList::DefaultContent() const { return box_->Text(); }
void StrategyPickList::DefaultContent(const std::string& v) {
  box_->Text(v);
  emit PropertyChanged("DefaultContent");
}

// isEnabledTo(this) reports the box's state relative to this control, without regard to whether an
// ancestor above it is disabled.
bool StrategyPickList::Enabled() const { return box_->isEnabledTo(this); }
void StrategyPickList::Enabled(bool v) {
  box_->setEnabled(v);
  emit PropertyChanged("Enabled");
}

std::shared_ptr<forms::StdFont> StrategyPickList::Font() const { return box_->Font(); }
void StrategyPickList::Font(std::shared_ptr<forms::StdFont> v) {
  box_->Font(std::move(v));
  emit PropertyChanged("Font");
}

uint32_t StrategyPickList::ForeColor() const { return box_->ForeColor(); }
void StrategyPickList::ForeColor(uint32_t v) {
  box_->ForeColor(v);
  emit PropertyChanged("ForeColor");
}

// Returns the strategy number of the selected row, or -2 when no row is selected; for example,
// with rows numbered -1, 0 and 1, the third row reads as 1.
int16_t StrategyPickList::ListIndex() const {
  const int16_t row = box_->ListIndex();
  return row < 0 ? int16_t{-2} : StrategyOfRow(row);
}

// -2 clears the selection, matching the getter; any other number must already have a row, or
// InvalidPropertyValue is raised.
void StrategyPickList::ListIndex(int16_t v) {
  if (v == -2) {
    box_->ListIndex(-1);
    return;
  }
  const int16_t row = RowOfStrategy(v);
  if (row < 0) rt::Raise(rt::err::InvalidPropertyValue);
  box_->ListIndex(row);
}

void StrategyPickList::LoadStrategiesFromIniFile() {
  ReadTheStrategyControlValues();
  Fill();
}

int16_t StrategyPickList::Style() const { return box_->Style(); }

std::string StrategyPickList::Text() const { return box_->Text(); }
void StrategyPickList::Text(const std::string& v) {
  box_->Text(v);
  emit PropertyChanged("Text");
}

std::string StrategyPickList::ToolTipText() const { return box_->ToolTipText(); }
void StrategyPickList::ToolTipText(const std::string& v) {
  box_->ToolTipText(v);
  emit PropertyChanged("ToolTipText");
}

void StrategyPickList::UseThisStrategyList(const std::shared_ptr<rt::Collection<rt::Variant>>& thisStrategyList) {
  ourStrategyList_ = thisStrategyList;
  // A null list gives a count of 0, and the collection's count is narrowed through rt::CheckInt16.
  ourStrategyCount_ = thisStrategyList ? rt::CheckInt16(thisStrategyList->Count()) : int16_t{0};
}

// isHidden reports the box's own hidden flag, not whether an ancestor is showing.
bool StrategyPickList::Visible() const { return !box_->isHidden(); }
void StrategyPickList::Visible(bool v) { box_->setVisible(v); }

// ---------------------------------------------------------------- rows and numbers

int16_t StrategyPickList::StrategyOfRow(int16_t row) const {
  // An out-of-range row raises InvalidPropertyArrayIndex instead of reading past the end of
  // rowNumbers_.
  if (row < 0 || static_cast<size_t>(row) >= rowNumbers_.size()) rt::Raise(rt::err::InvalidPropertyArrayIndex);
  return rowNumbers_[static_cast<size_t>(row)];
}

// Returns the first row that carries the number, or -1 when no row does.
int16_t StrategyPickList::RowOfStrategy(int16_t number) const {
  auto it = std::find(rowNumbers_.begin(), rowNumbers_.end(), number);
  return it == rowNumbers_.end() ? int16_t{-1} : static_cast<int16_t>(it - rowNumbers_.begin());
}

void StrategyPickList::AddRow(const std::string& text, int16_t number) {
  box_->AddItem(text);
  rowNumbers_.push_back(number);
}

// ---------------------------------------------------------------- filling

void StrategyPickList::ReadTheStrategyControlValues() {
  ourControlValues = detail::ourStrategyINIFile().ReadinStrategyControlValues();
}

void StrategyPickList::AddEntryRow(int16_t n) {
  // The entry text stored by Fill is split as a betting entry or a playing entry, according to
  // rules_.betting; no row is added when the split yields no text.
  detail::EntryRules rules{rules_.betting, rules_.noCommaFails, rules_.fallbackAlwaysNotPresent};
  detail::SplitOutcome split;
  if (rules_.betting) {
    BettingStrategyTableEntry entry;
    split = detail::SplitEntry(detail::ourStrategyEntryText(), n, rules, entry);
  } else {
    PlayingStrategyTableEntry entry;
    split = detail::SplitEntry(detail::ourStrategyEntryText(), n, rules, entry);
  }
  if (split.row) AddRow(*split.row, n);
}

// Numbers run from -1 to the configured maximum, or from 11 to 38 with countRange; for example, a
// playing maximum of 3 tries -1, 0, 1, 2 and 3. The method returns false only when
// SkipMissingObjectStop ends the fill, and in that case the box text is not reset to the prompt.
bool StrategyPickList::Fill() {
  box_->Clear();
  rowNumbers_.clear();
  int32_t first = -1;
  int32_t last = rules_.betting ? ourControlValues.MaxBettingStrategies : ourControlValues.MaxPlayingStrategies;
  if (rules_.countRange) {
    first = kFirstCountSystem;
    last = kLastCountSystem;
  }
  for (int32_t number = first; number <= last; ++number) {
    const auto n = static_cast<int16_t>(number);
    try {
      quillane::theStrategyINIFile& ini = detail::ourStrategyINIFile();
      const std::string entry = rules_.betting ? ini.BettingStrategyItem(n) : ini.PlayingStrategyItem(n);
      if (entry.empty()) {
        // Number -1 reads as Empty Seat and the others as Not Present; without emptyEntryGivesRow,
        // an empty number gets no row.
        if (rules_.emptyEntryGivesRow) AddRow(n == -1 ? "Empty Seat" : kNotPresent, n);
        continue;
      }
      detail::StoreEntryText(detail::ourStrategyEntryText(), entry);
      AddEntryRow(n);
    } catch (const rt::RuntimeError& e) {
      // ToCaller passes every error on. Otherwise, ObjectNotSet skips just this number,
      // SkipMissingObjectStop ends the fill on any other error, and the remaining policy raises
      // the error number again with the rules' own source and description.
      if (rules_.failure == FillFailure::ToCaller) throw;
      if (e.Number() == rt::err::ObjectNotSet) continue;
      if (rules_.failure == FillFailure::SkipMissingObjectStop) return false;
      rt::Raise(e.Number(), rules_.errorSource, rules_.errorDescription);
    }
  }
  box_->Text(kSelect);
  return true;
}

// ---------------------------------------------------------------- the selection rule

void StrategyPickList::HandleStrategySelection() {
  const int16_t row = box_->ListIndex();
  if (row < 0 || static_cast<size_t>(row) >= rowNumbers_.size()) return;
  // A row above the highest selectable strategy is never accepted: the list goes back to
  // the row the host last heard of.
  const bool beyond = rowNumbers_[static_cast<size_t>(row)] > rules_.highestRow - 1;
  // A Not Present row is detected by the box text, not by the row's number.
  const bool notPresent = box_->Text() == kNotPresent;
  if (beyond || notPresent) {
    // Only a Not Present row within range beeps; a row beyond range is refused silently.
    if (notPresent && !beyond) rt::Beep();
    box_->ListIndex(static_cast<int16_t>(ourLastAcceptedRow));
    return;
  }
  // The accepted row becomes the row that later refusals return to.
  ourLastAcceptedRow = row;
  Accepted(row, rowNumbers_[static_cast<size_t>(row)]);
}

// ---------------------------------------------------------------- look and saved settings

void StrategyPickList::Resize() {
  // The box takes the control's width and keeps its own height.
  box_->resize(width(), box_->height());
}

const StrategyPickList::Table& StrategyPickList::CommonProperties() {
  using T = StrategyPickList;
  using Font = std::shared_ptr<forms::StdFont>;
  // Built once, on the first call; Font takes its default from the ambient font, and the other
  // settings take theirs from the fixed values given here.
  static const Table table =
      Table()
          .Add<bool>("Enabled", true, [](const T& c) { return c.Enabled(); }, [](T& c, bool v) { c.Enabled(v); })
          .Add<int32_t>(
              "BackColor", static_cast<int32_t>(0x80000005u),
              [](const T& c) { return static_cast<int32_t>(c.BackColor()); },
              [](T& c, int32_t v) { c.BackColor(static_cast<uint32_t>(v)); })
          .Add<int32_t>(
              "ForeColor", static_cast<int32_t>(0x80000008u),
              [](const T& c) { return static_cast<int32_t>(c.ForeColor()); },
              [](T& c, int32_t v) { c.ForeColor(static_cast<uint32_t>(v)); })
          .Add<std::string>("Text", "", [](const T& c) { return c.Text(); },
                            [](T& c, std::string v) { c.Text(v); })
          .Add<std::string>("ToolTipText", "", [](const T& c) { return c.ToolTipText(); },
                            [](T& c, std::string v) { c.ToolTipText(v); })
          // Written for the host's designer; never read back.
          .Add<std::string>("DefaultContent", "", [](const T& c) { return c.DefaultContent(); },
                            [](T&, std::string) {})
          .AddWithDefaultOf<Font>(
              "Font", [](const T& c) { return c.Ambient().Font; }, [](const T& c) { return c.Font(); },
              [](T& c, Font v) { c.Font(std::move(v)); });
  return table;
}

// DefaultContent is left out of the read order, so it is only ever written.
std::vector<std::string> StrategyPickList::ReadOrder() const {
  return {"Enabled", "BackColor", "ForeColor", "Text", "ToolTipText", "Font"};
}

std::vector<std::string> StrategyPickList::WriteOrder() const {
  return {"Enabled", "BackColor", "ForeColor", "Text", "ToolTipText", "DefaultContent", "Font"};
}

namespace {
// Searches the rows in order by name and returns nullptr when the table has no such setting.
const forms::PropertyTable<StrategyPickList>::Row* RowNamed(const forms::PropertyTable<StrategyPickList>& table,
                                                            const std::string& name) {
  for (const auto& r : table.Rows())
    if (r.name == name) return &r;
  return nullptr;
}
}  // namespace

// Each setting goes through its let; a failing one is passed over and the next applied.
void StrategyPickList::ReadProperties(const forms::PropertyBag& PropBag) {
  for (const std::string& name : ReadOrder()) {
    try {
      const auto* row = RowNamed(Properties(), name);
      if (!row) {
        // A name missing from the table is handed to ReadStep instead.
        ReadStep(name);
        continue;
      }
      // The read falls back to the row's default when it has one and otherwise to the current
      // value, so a missing setting leaves the control as it is.
      auto d = row->defaultOf(*this);
      row->set(*this, PropBag.ReadProperty(row->name, d ? *d : row->get(*this)));
    } catch (const rt::RuntimeError&) {
    }
  }
}

void StrategyPickList::WriteProperties(forms::PropertyBag& PropBag) {
  for (const std::string& name : WriteOrder()) {
    try {
      const auto* row = RowNamed(Properties(), name);
      if (!row) continue;
      // Settings that have a default are written against it and the others without one; a failure
      // while writing one setting skips only that setting.
      if (auto d = row->defaultOf(*this)) PropBag.WriteProperty(row->name, row->get(*this), *d);
      else PropBag.WriteProperty(row->name, row->get(*this));
    } catch (const rt::RuntimeError&) {
    }
  }
}

}  // namespace kelvadrin
