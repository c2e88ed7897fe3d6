/*
 * A user control wrapping one combo box that lists count strategies, each row tagged through
 * ItemData with its strategy number. InputCountStrategyDescriptions reads the entries from a
 * strategy INI file, parses each into entries_ and adds its rows. The CountStrategy setter loads
 * the entries on first use and then selects the row. SelectionStep runs on the box's Click and
 * Change. It either steps back from a "Not Present" row or emits StrategySelectionChanged. The
 * property setters forward to the box and emit PropertyChanged, and Properties drives the saved
 * settings.
 */
#include "zorvanth/CountStrategyList.h"

#include "entry.h"
#include "forms/design.h"
#include "harrowel/TextConstants.h"
#include "library.h"
#include "rt/arith.h"
#include "rt/error.h"
#include "rt/msgbox.h"

namespace zorvanth {

namespace {

constexpr int kWidth = 2340;
constexpr int kHeight = 315;
// CountStrategy reports this number when the box has no row selected.
constexpr int16_t kNoRowSelected = 10;
// SelectionStep ignores rows above this one.
constexpr int16_t kHighestRow = 50;

size_t EntryIndex(int16_t strategy) {
  // Maps a strategy number to its entries_ slot: LowestCardCountIndex lands in slot 0.
  if (strategy < LowestCardCountIndex || strategy > HighestCardCountIndex) rt::Raise(rt::err::SubscriptOutOfRange);
  return static_cast<size_t>(strategy - LowestCardCountIndex);
}

}  // namespace

CountStrategyList::CountStrategyList(QWidget* parent) : forms::UserControl(parent) {
  resize(forms::SizeTwips(kWidth, kHeight));
  CountListBox_ = forms::Make<forms::ComboBox>(this, "CountListBox", {0, 0, kWidth, kHeight});
  CountListBox_->DesignStyle(forms::ComboStyle::DropdownCombo);
  CountListBox_->Font(forms::StdFont::Create("Comic Sans MS", 8.25f));
  CountListBox_->BackColor(0x80000005u);
  CountListBox_->ForeColor(0x80000008u);
  connect(CountListBox_, &forms::ComboBox::Click, this, &CountStrategyList::SelectionStep);
  connect(CountListBox_, &forms::ComboBox::Change, this, &CountStrategyList::SelectionStep);
}

CountStrategyList::~CountStrategyList() = default;

// ---------------------------------------------------------------- the list box's surface

void CountStrategyList::AddItem(const std::string& Item, std::optional<int16_t> Index) {
  // The new row's position is the given index or, when none is given, the end of the list.
  const int16_t at = Index ? *Index : CountListBox_->ListCount();
  CountListBox_->AddItem(Item, Index);
  // The row's tag is its position plus LowestCardCountIndex: the third row, position 2, is tagged
  // LowestCardCountIndex + 2.
  CountListBox_->ItemData(at, LowestCardCountIndex + at);
}

uint32_t CountStrategyList::BackColor() const { return CountListBox_->BackColor(); }
void CountStrategyList::BackColor(uint32_t v) {
  CountListBox_->BackColor(v);
  emit PropertyChanged("BackColor");
}

std::string CountStrategyList::DefaultContent() const { return CountListBox_->Text(); }
void CountStrategyList::DefaultContent(const std::string& v) {
  CountListBox_->Text(v);
  emit PropertyChanged("DefaultContent");
}

bool CountStrategyList::Enabled() const { return CountListBox_->isEnabledTo(this); }
void CountStrategyList::Enabled(bool v) {
  CountListBox_->setEnabled(v);
  emit PropertyChanged("Enabled");
}

std::shared_ptr<forms::StdFont> CountStrategyList::Font() const { return CountListBox_->Font(); }
void CountStrategyList::Font(std::shared_ptr<forms::StdFont> v) {
  CountListBox_->Font(std::move(v));
  emit PropertyChanged("Font");
}

uint32_t CountStrategyList::ForeColor() const { return CountListBox_->ForeColor(); }
void CountStrategyList::ForeColor(uint32_t v) {
  CountListBox_->ForeColor(v);
  emit PropertyChanged("ForeColor");
}

// The control's index is the box's index minus one, so box row 3 is reported as 2. The setter adds
// the one back.
int16_t CountStrategyList::ListIndex() const { return static_cast<int16_t>(CountListBox_->ListIndex() - 1); }
void CountStrategyList::ListIndex(int16_t v) { CountListBox_->ListIndex(rt::CheckInt16(int32_t{v} + 1)); }

int16_t CountStrategyList::Style() const { return CountListBox_->Style(); }

std::string CountStrategyList::Text() const { return CountListBox_->Text(); }
void CountStrategyList::Text(const std::string& v) {
  CountListBox_->Text(v);
  emit PropertyChanged("Text");
}

std::string CountStrategyList::ToolTipText() const { return CountListBox_->ToolTipText(); }
void CountStrategyList::ToolTipText(const std::string& v) {
  CountListBox_->ToolTipText(v);
  emit PropertyChanged("ToolTipText");
}

void CountStrategyList::UseThisStrategyList(const std::shared_ptr<rt::Collection<rt::Variant>>& thisStrategyList) {
  strategyList_ = thisStrategyList;
  // A null list counts as 0 strategies. A count that does not fit in 16 bits raises.
  strategyCount_ = thisStrategyList ? rt::CheckInt16(thisStrategyList->Count()) : int16_t{0};
}

bool CountStrategyList::Visible() const { return !CountListBox_->isHidden(); }
void CountStrategyList::Visible(bool v) { CountListBox_->setVisible(v); }

// Only the width follows the control; the box keeps its own height.
void CountStrategyList::Resize() { CountListBox_->resize(width(), CountListBox_->height()); }

// Drops this control's reference to the strategy list.
void CountStrategyList::Terminate() { strategyList_.reset(); }

// ---------------------------------------------------------------- strategies and rows

const CountStrategyEntry& CountStrategyList::Entry(int16_t strategy) const { return entries_[EntryIndex(strategy)]; }

int16_t CountStrategyList::CountValue(int16_t forThisCount, int16_t andThisCard) const {
  const CountStrategyEntry& e = Entry(forThisCount);
  // The strategy number is checked first, inside Entry, and then the card, which must be 0 to 13.
  if (andThisCard < 0 || andThisCard > 13) rt::Raise(rt::err::SubscriptOutOfRange);
  return e.Level1(andThisCard);
}

int16_t CountStrategyList::RowOfStrategy(int16_t s) const {
  // Returns the first row tagged with s, or -1 when no row has that tag.
  for (int16_t row = 0; row < CountListBox_->ListCount(); ++row)
    if (CountListBox_->ItemData(row) == s) return row;
  return -1;
}

CountStrategyPossibilities CountStrategyList::CountStrategy() const {
  const int16_t row = CountListBox_->ListIndex();
  // A negative index means nothing is selected, which is reported as kNoRowSelected.
  return static_cast<CountStrategyPossibilities>(row < 0 ? int32_t{kNoRowSelected} : CountListBox_->ItemData(row));
}

void CountStrategyList::CountStrategy(CountStrategyPossibilities v) {
  // The strategy entries are read on the first set, so a setter call from saved settings loads the
  // list.
  if (!descriptionsRead_) InputCountStrategyDescriptions();
  const auto s = static_cast<int32_t>(v);
  // Numbers outside the strategy range, and strategies with no row, are ignored without any error.
  if (s < LowestCardCountIndex || s > HighestCardCountIndex) return;
  const int16_t row = RowOfStrategy(static_cast<int16_t>(s));
  if (row < 0) return;
  // The choice is made again also when its row is selected already.
  if (row == CountListBox_->ListIndex()) SelectionStep();
  else CountListBox_->ListIndex(row);
}

void CountStrategyList::InputCountStrategyDescriptions() {
  // Clearing first keeps a second load from listing every row twice.
  CountListBox_->Clear();
  fileControl_ = std::make_shared<wystrel::FileControl>();
  // The INI reader is made once and kept. Each load hands it a fresh FileControl.
  if (!strategyINIFile_)
    strategyINIFile_ = std::make_unique<quillane::theStrategyINIFile>(quillane::StrategyFileSystemScope::Own);
  strategyINIFile_->HereIsAFileSystem(fileControl_);
  std::string& buffer = detail::EntryBuffer();
  for (int16_t n = LowestCardCountIndex; n <= HighestCardCountIndex; ++n) {
    try {
      const std::string text = strategyINIFile_->PlayingStrategyItem(n);
      // A strategy with no text gets no row and leaves its entries_ slot untouched.
      if (text.empty()) continue;
      detail::StoreEntry(buffer, text);
      // The parser fills the strategy's entries_ slot and calls back once for each row it
      // produces.
      detail::ParseCountStrategyEntry(buffer, entries_[EntryIndex(n)], [this, n](const std::string& row, bool) {
        CountListBox_->AddItem(row);
        // Every row keeps its strategy's number, "Not Present" rows too.
        CountListBox_->ItemData(static_cast<int16_t>(CountListBox_->ListCount() - 1), n);
      });
    } catch (const rt::RuntimeError& e) {
      // These two errors skip only this strategy. An error numbered above 32000 abandons the load
      // before descriptionsRead_ is set, so the next CountStrategy call reads again. Any other
      // error propagates.
      if (e.Number() == rt::err::InvalidCall || e.Number() == rt::err::ObjectNotSet) continue;
      if (e.Number() > 32000) return;
      throw;
    }
  }
  // The placeholder text goes in only once every strategy has been tried.
  CountListBox_->Text("Select A Count");
  descriptionsRead_ = true;
}

void CountStrategyList::SelectionStep() {
  // returning_ blocks the Click or Change that the step back below sets off.
  if (returning_) return;
  const int16_t row = CountListBox_->ListIndex();
  // Nothing is done for no selection or for a row past kHighestRow.
  if (row < 0 || row > kHighestRow) return;
  if (CountListBox_->Text() == harrowel::TextConstants().cstNotPresent()) {
    rt::Beep();
    // Back to the row chosen last, quietly: that row was accepted once already.
    returning_ = true;
    // If the last accepted row no longer exists, the selection is cleared with -1.
    const int32_t back = lastChosenRow_ < CountListBox_->ListCount() ? lastChosenRow_ : -1;
    try {
      // The catch clears returning_ before rethrowing, so a failed step back does not leave later
      // selections blocked.
      CountListBox_->ListIndex(static_cast<int16_t>(back));
    } catch (...) {
      returning_ = false;
      throw;
    }
    returning_ = false;
    return;
  }
  // Remembers this row so that a later "Not Present" pick can return to it.
  lastChosenRow_ = row;
  emit StrategySelectionChanged(static_cast<CountStrategyPossibilities>(CountListBox_->ItemData(row)),
                                CountListBox_->Text());
}

// ---------------------------------------------------------------- saved settings

const forms::PropertyTable<CountStrategyList>& CountStrategyList::Properties() {
  using T = CountStrategyList;
  using Font = std::shared_ptr<forms::StdFont>;
  // Built once and shared by every instance. Each entry gives a name, a default, a getter and a
  // setter. The color defaults match the constructor's, and Font takes its default from the
  // ambient font.
  static const forms::PropertyTable<T> table =
      forms::PropertyTable<T>()
          .Add<int32_t>(
              "CountStrategy", static_cast<int32_t>(CountStrategyPossibilities::OrvaneAPC),
              [](const T& c) { return static_cast<int32_t>(c.CountStrategy()); },
              [](T& c, int32_t v) { c.CountStrategy(static_cast<CountStrategyPossibilities>(v)); })
          .Add<int32_t>(
              "BackColor", static_cast<int32_t>(0x80000005u),
              [](const T& c) { return static_cast<int32_t>(c.BackColor()); },
              [](T& c, int32_t v) { c.BackColor(static_cast<uint32_t>(v)); })
          .Add<int32_t>(
              "ForeColor", static_cast<int32_t>(0x80000008u),
              [](const T& c) { return static_cast<int32_t>(c.ForeColor()); },
              [](T& c, int32_t v) { c.ForeColor(static_cast<uint32_t>(v)); })
          .Add<std::string>("ToolTipText", "", [](const T& c) { return c.ToolTipText(); },
                            [](T& c, std::string v) { c.ToolTipText(v); })
          .AddWithDefaultOf<Font>(
              "Font", [](const T& c) { return c.Ambient().Font; }, [](const T& c) { return c.Font(); },
              [](T& c, Font v) { c.Font(std::move(v)); })
          .Add<bool>("Enabled", true, [](const T& c) { return c.Enabled(); }, [](T& c, bool v) { c.Enabled(v); })
          .Add<std::string>("Text", "", [](const T& c) { return c.Text(); }, [](T& c, std::string v) { c.Text(v); })
          // Written for the host's designer; never read back.
          .Add<std::string>("DefaultContent", "", [](const T& c) { return c.DefaultContent(); },
                            [](T&, std::string) {});
  return table;
}

// Nothing to set: the constructor already gives every default.
void CountStrategyList::InitProperties() {}

// Reading runs each setter, so a saved CountStrategy loads the descriptions and selects its row.
void CountStrategyList::ReadProperties(const forms::PropertyBag& PropBag) { Properties().Read(*this, PropBag); }

void CountStrategyList::WriteProperties(forms::PropertyBag& PropBag) { Properties().Write(*this, PropBag); }

}  // namespace zorvanth
