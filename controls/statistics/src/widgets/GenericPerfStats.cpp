/*
 * Stacks three LongLabeledData rows from the PerformanceData control array, reached through Row(i)
 * with i from 1 to 3. Colour and text setters write the rows directly. Colour getters read row 1
 * only, which matches because the colour setters write all three rows. The label and data shares
 * and the display direction live in fields and reach the rows only through RefreshThisControl.
 * That method runs after each size or direction setter and after ReadProperties. The property
 * table stores those fields straight, and saving skips "BackColor".
 */
#include "morquell/GenericPerfStats.h"

#include "forms/design.h"
#include "forms/extender.h"
#include "forms/site.h"
#include "parts.h"
#include "rows.h"

namespace morquell {

GenericPerfStats::GenericPerfStats(QWidget* parent) : forms::UserControl(parent) {
  ScaleMode(forms::ScaleUnits::Pixels);
  resize(forms::SizeTwips(3405, 1155));
  UserControl::BackColor(0x00C0C0C0u);
  for (int16_t i = 1; i <= 3; ++i)
    forms::detail::DeliverFirstResize(forms::Make(PerformanceData, i, this, {0, 420 * (i - 1), 3375, 300}));
}

void GenericPerfStats::BackColor(uint32_t v) {
  UserControl::BackColor(v);
  Announce("BackColor");
}

void GenericPerfStats::PanelBackColor(uint32_t v) {
  // Sets the same back colour as BackColor but announces "PanelBackColor". When reading,
  // PanelBackColor comes after BackColor, so its value wins if the bag holds both.
  UserControl::BackColor(v);
  Announce("PanelBackColor");
}

// Row 1 stands for all three, since the setter below writes every row.
uint32_t GenericPerfStats::DataBackColor() const { return Row(1).DataBackColor(); }
void GenericPerfStats::DataBackColor(uint32_t v) {
  for (int i = 1; i <= 3; ++i) Row(i).DataBackColor(v);
  Announce("DataBackColor");
}

uint32_t GenericPerfStats::DataForeColor() const { return Row(1).DataColor(); }
void GenericPerfStats::DataForeColor(uint32_t v) {
  for (int i = 1; i <= 3; ++i) Row(i).DataColor(v);
  Announce("DataForeColor");
}

uint32_t GenericPerfStats::LabelBackColor() const { return Row(1).CaptionBackColor(); }
void GenericPerfStats::LabelBackColor(uint32_t v) {
  for (int i = 1; i <= 3; ++i) Row(i).CaptionBackColor(v);
  Announce("LabelBackColor");
}

uint32_t GenericPerfStats::LabelForeColor() const { return Row(1).CaptionColor(); }
void GenericPerfStats::LabelForeColor(uint32_t v) {
  for (int i = 1; i <= 3; ++i) Row(i).CaptionColor(v);
  Announce("LabelForeColor");
}

void GenericPerfStats::DataDisplayDirection(LongDataDirection v) {
  direction_ = v;
  Announce("DataDisplayDirection");
  RefreshThisControl();
}

std::string GenericPerfStats::DataLabel1() const { return Row(1).LabelCaption(); }
void GenericPerfStats::DataLabel1(const std::string& v) {
  Row(1).LabelCaption(v);
  Announce("DataLabel1");
}
std::string GenericPerfStats::DataLabel2() const { return Row(2).LabelCaption(); }
void GenericPerfStats::DataLabel2(const std::string& v) {
  Row(2).LabelCaption(v);
  Announce("DataLabel2");
}
std::string GenericPerfStats::DataLabel3() const { return Row(3).LabelCaption(); }
void GenericPerfStats::DataLabel3(const std::string& v) {
  Row(3).LabelCaption(v);
  Announce("DataLabel3");
}

std::string GenericPerfStats::DataValue1() const { return Row(1).Caption(); }
void GenericPerfStats::DataValue1(const std::string& v) {
  Row(1).Caption(v);
  Announce("DataValue1");
}
std::string GenericPerfStats::DataValue2() const { return Row(2).Caption(); }
void GenericPerfStats::DataValue2(const std::string& v) {
  Row(2).Caption(v);
  Announce("DataValue2");
}
std::string GenericPerfStats::DataValue3() const { return Row(3).Caption(); }
void GenericPerfStats::DataValue3(const std::string& v) {
  Row(3).Caption(v);
  Announce("DataValue3");
}

void GenericPerfStats::DataSize(DataControlSizePercent v) {
  // TakeShare is given the new value together with both share fields. The refresh then pushes the
  // resulting pair into every row.
  detail::TakeShare(v, dataSize_, labelSize_);
  Announce("DataSize");
  RefreshThisControl();
}

void GenericPerfStats::LabelSize(DataControlSizePercent v) {
  detail::TakeShare(v, labelSize_, dataSize_);
  Announce("LabelSize");
  RefreshThisControl();
}

// Every refresh gives each row both shares and the direction, and turns its double-click handling
// off, so a row that had double-clicks enabled loses that on the next refresh.
void GenericPerfStats::RefreshThisControl() {
  for (int i = 1; i <= 3; ++i) {
    LongLabeledData& row = Row(i);
    row.DataSize(dataSize_);
    row.LabelSize(labelSize_);
    row.IgnoreDoubleClicks(true);
    row.DataDisplayDirection(direction_);
  }
}

// These set only the extender tool tip. ToolTips below also sets each row's ToolTipDualText.
std::string GenericPerfStats::ToolTip1() const { return forms::Extender(Row(1)).ToolTipText(); }
void GenericPerfStats::ToolTip1(const std::string& v) { forms::Extender(Row(1)).ToolTipText(v); }
std::string GenericPerfStats::ToolTip2() const { return forms::Extender(Row(2)).ToolTipText(); }
void GenericPerfStats::ToolTip2(const std::string& v) { forms::Extender(Row(2)).ToolTipText(v); }
std::string GenericPerfStats::ToolTip3() const { return forms::Extender(Row(3)).ToolTipText(); }
void GenericPerfStats::ToolTip3(const std::string& v) { forms::Extender(Row(3)).ToolTipText(v); }

void GenericPerfStats::ToolTips(const std::string& ToolTip1, const std::string& ToolTip2,
                                const std::string& ToolTip3) {
  const std::string* tips[] = {&ToolTip1, &ToolTip2, &ToolTip3};
  for (int i = 1; i <= 3; ++i) forms::Extender(Row(i)).ToolTipText(*tips[i - 1]);
  for (int i = 1; i <= 3; ++i) Row(i).ToolTipDualText(*tips[i - 1]);
}

// The changed property's name is ignored: both ambient colours are copied every time, and
// BackColor announces "BackColor".
void GenericPerfStats::AmbientChanged(const std::string&) {
  forms::AmbientProperties a = Ambient();
  ForeColor(a.ForeColor);
  BackColor(a.BackColor);
}

// Read in this order; saved in another, without "BackColor".
const forms::PropertyTable<GenericPerfStats>& GenericPerfStats::Properties() {
  using C = GenericPerfStats;
  using Size = DataControlSizePercent;
  using Get = std::string (C::*)() const;
  using Set = void (C::*)(const std::string&);
  // Built once on the first call. Rows are read in the order they are added here.
  static const auto* table = [] {
    auto* t = new detail::Table<C>();
    // Saved against an empty text; a bag without it leaves the text as it is.
    auto kept = [t](const char* name, Get get, Set set) {
      t->template AddKeepingCurrent<std::string>(
          name, "", [get](const C& c) { return (c.*get)(); }, [set](C& c, std::string v) { (c.*set)(v); });
    };
    auto colour = [t](const char* name, uint32_t (C::*get)() const, void (C::*set)(uint32_t)) {
      detail::ColourRow(*t, name, [get](const C& c) { return (c.*get)(); }, [set](C& c, uint32_t v) { (c.*set)(v); });
    };
    kept("ToolTip1", &C::ToolTip1, &C::ToolTip1);
    kept("ToolTip2", &C::ToolTip2, &C::ToolTip2);
    kept("ToolTip3", &C::ToolTip3, &C::ToolTip3);
    kept("DataLabel1", &C::DataLabel1, &C::DataLabel1);
    kept("DataValue1", &C::DataValue1, &C::DataValue1);
    kept("DataLabel2", &C::DataLabel2, &C::DataLabel2);
    kept("DataValue2", &C::DataValue2, &C::DataValue2);
    kept("DataLabel3", &C::DataLabel3, &C::DataLabel3);
    kept("DataValue3", &C::DataValue3, &C::DataValue3);
    // Stored straight, without a check and without touching the other share.
    t->Add<int32_t>(
        "DataSize", 50, [](const C& c) { return static_cast<int32_t>(c.dataSize_); },
        [](C& c, int32_t v) { c.dataSize_ = static_cast<Size>(v); });
    t->Add<int32_t>(
        "LabelSize", 50, [](const C& c) { return static_cast<int32_t>(c.labelSize_); },
        [](C& c, int32_t v) { c.labelSize_ = static_cast<Size>(v); });
    t->Add<int32_t>(
        "DataDisplayDirection", 1, [](const C& c) { return static_cast<int32_t>(c.direction_); },
        [](C& c, int32_t v) { c.direction_ = static_cast<LongDataDirection>(v); });
    // Goes through BackColor, so loading this key announces it.
    colour("BackColor", &C::BackColor, &C::BackColor);
    colour("LabelBackColor", &C::LabelBackColor, &C::LabelBackColor);
    colour("LabelForeColor", &C::LabelForeColor, &C::LabelForeColor);
    colour("DataBackColor", &C::DataBackColor, &C::DataBackColor);
    colour("DataForeColor", &C::DataForeColor, &C::DataForeColor);
    colour("PanelBackColor", &C::PanelBackColor, &C::PanelBackColor);
    // BackColor is listed last, but WriteProperties leaves it out of the bag.
    t->SaveOrder({"ToolTip1", "ToolTip2", "ToolTip3", "DataLabel1", "DataValue1", "DataLabel2", "DataValue2",
                  "DataLabel3", "DataValue3", "LabelSize", "DataSize", "DataDisplayDirection", "LabelBackColor",
                  "LabelForeColor", "DataBackColor", "DataForeColor", "PanelBackColor", "BackColor"});
    return t;
  }();
  return *table;
}

void GenericPerfStats::ReadProperties(const forms::PropertyBag& PropBag) {
  Properties().Read(*this, PropBag);
  // The table stored the sizes and direction straight into the fields, and this refresh is what
  // pushes them into the rows. Without it, loaded values would wait for the next setter.
  RefreshThisControl();
}

void GenericPerfStats::WriteProperties(forms::PropertyBag& PropBag) {
  detail::WriteAllBut(Properties(), *this, PropBag, {"BackColor"});
}

}  // namespace morquell
