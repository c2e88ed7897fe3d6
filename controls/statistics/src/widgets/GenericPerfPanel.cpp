/*
 * Wraps one GenericPerfStats display in a grey three-D panel captioned "Generic Performance Data"
 * and sites it with the design state below. Label, value, colour and size setters forward to the
 * inner display and then announce their own name. Caption, font and fore-colour setters act on the
 * panel itself. A double-click on the panel is wired to WasDoubleClicked. The property table reads
 * keys in one order and saves them in another, and some of its rows bypass this control's setters.
 */
#include "morquell/GenericPerfPanel.h"

#include "forms/design.h"
#include "forms/site.h"
#include "parts.h"
#include "rows.h"

namespace morquell {

namespace {
// The inner display's design state, which it loads when it is sited.
forms::PropertyBag DesignOfStats() {
  forms::PropertyBag bag;
  bag.WriteProperty("DataLabel1", "Data Label#1");
  bag.WriteProperty("DataValue1", "NN.NN%");
  bag.WriteProperty("DataLabel2", "Data Label #2");
  bag.WriteProperty("DataValue2", "NN.NN%");
  bag.WriteProperty("DataLabel3", "Data Label #3");
  bag.WriteProperty("DataValue3", "NN.NN%");
  bag.WriteProperty("LabelSize", int32_t{65});
  bag.WriteProperty("DataSize", int32_t{35});
  bag.WriteProperty("LabelBackColor", int32_t{0x00FFFFFF});
  bag.WriteProperty("LabelForeColor", int32_t{0x00800080});
  bag.WriteProperty("DataBackColor", int32_t{0x00808080});
  bag.WriteProperty("DataForeColor", int32_t{0x0000C0C0});
  bag.WriteProperty("PanelBackColor", int32_t{0x00C0C0C0});
  return bag;
}
}  // namespace

GenericPerfPanel::GenericPerfPanel(QWidget* parent) : forms::UserControl(parent) {
  resize(forms::SizeTwips(3855, 1710));
  EvaluationPanel_ = forms::Make<forms::Panel3D>(this, "EvaluationPanel", {0, 0, 3900, 1740});
  EvaluationPanel_->Caption("Generic Performance Data");
  EvaluationPanel_->CaptionAlignment(Qt::AlignTop | Qt::AlignHCenter);
  EvaluationPanel_->ForeColor(0x000000C0u);
  EvaluationPanel_->BackColor(0x00C0C0C0u);
  EvaluationPanel_->Font(forms::StdFont::Create("Comic Sans MS", 12));
  EvaluationPanel_->ToolTipText("Double-Click to Reverse display order...");
  // The display sits at 160 by 440 twips inside the panel and is 3400 by 1140 twips in size.
  stats_ = forms::Site<GenericPerfStats>(EvaluationPanel_, "GenericPerformanceStats", {160, 440, 3400, 1140},
                                         DesignOfStats());
  connect(EvaluationPanel_, &forms::Panel3D::DblClick, this, &GenericPerfPanel::WasDoubleClicked);
}

void GenericPerfPanel::DataBackColor(uint32_t v) {
  stats_->DataBackColor(v);
  Announce("DataBackColor");
}
void GenericPerfPanel::DataDisplayDirection(LongDataDirection v) {
  stats_->DataDisplayDirection(v);
  Announce("DataDisplayDirection");
}
void GenericPerfPanel::DataForeColor(uint32_t v) {
  stats_->DataForeColor(v);
  Announce("DataForeColor");
}
void GenericPerfPanel::DataLabel1(const std::string& v) {
  stats_->DataLabel1(v);
  Announce("DataLabel1");
}
void GenericPerfPanel::DataLabel2(const std::string& v) {
  stats_->DataLabel2(v);
  Announce("DataLabel2");
}
void GenericPerfPanel::DataLabel3(const std::string& v) {
  stats_->DataLabel3(v);
  Announce("DataLabel3");
}
void GenericPerfPanel::DataValue1(const std::string& v) {
  stats_->DataValue1(v);
  Announce("DataValue1");
}
void GenericPerfPanel::DataValue2(const std::string& v) {
  stats_->DataValue2(v);
  Announce("DataValue2");
}
void GenericPerfPanel::DataValue3(const std::string& v) {
  stats_->DataValue3(v);
  Announce("DataValue3");
}
void GenericPerfPanel::DataSize(DataControlSizePercent v) {
  stats_->DataSize(v);
  Announce("DataSize");
}
void GenericPerfPanel::LabelBackColor(uint32_t v) {
  stats_->LabelBackColor(v);
  Announce("LabelBackColor");
}
void GenericPerfPanel::LabelForeColor(uint32_t v) {
  stats_->LabelForeColor(v);
  Announce("LabelForeColor");
}
void GenericPerfPanel::LabelSize(DataControlSizePercent v) {
  stats_->LabelSize(v);
  Announce("LabelSize");
}

void GenericPerfPanel::PanelCaption(const std::string& v) {
  EvaluationPanel_->Caption(v);
  Announce("PanelCaption");
}

void GenericPerfPanel::PanelCaptionPosition(PanelCaptionPositionPossibilities v) {
  // Stored so the getter can return it. Unlike the other setters it announces nothing.
  captionPosition_ = v;
  EvaluationPanel_->CaptionPosition(static_cast<int32_t>(v));
}

void GenericPerfPanel::PanelFont(std::shared_ptr<forms::StdFont> v) {
  EvaluationPanel_->Font(std::move(v));
  Announce("PanelFont");
}

void GenericPerfPanel::PanelForeColor(uint32_t v) {
  EvaluationPanel_->ForeColor(v);
  Announce("PanelForeColor");
}

// Sets only the inner display's plain tool tips through ToolTip1 to ToolTip3. The dual text is set
// only by GenericPerfStats::ToolTips.
void GenericPerfPanel::ToolTips(const std::string& ToolTip1, const std::string& ToolTip2,
                                const std::string& ToolTip3) {
  stats_->ToolTip1(ToolTip1);
  stats_->ToolTip2(ToolTip2);
  stats_->ToolTip3(ToolTip3);
}

// Read in this order; saved in another.
const forms::PropertyTable<GenericPerfPanel>& GenericPerfPanel::Properties() {
  using C = GenericPerfPanel;
  using Size = DataControlSizePercent;
  using Get = std::string (C::*)() const;
  using Set = void (C::*)(const std::string&);
  // Built once on the first call. The text, kept and colour lambdas wrap member-function pointers
  // for getter and setter into table rows, so each row goes through this control's announcing
  // setters unless it says otherwise.
  static const auto* table = [] {
    auto* t = new detail::Table<C>();
    auto text = [t](const char* name, Get get, Set set) {
      detail::TextRow(*t, name, [get](const C& c) { return (c.*get)(); },
                      [set](C& c, const std::string& v) { (c.*set)(v); });
    };
    // Saved against an empty text; a bag without it leaves the text as it is.
    auto kept = [t](const char* name, Get get, Set set) {
      t->template AddKeepingCurrent<std::string>(
          name, "", [get](const C& c) { return (c.*get)(); }, [set](C& c, std::string v) { (c.*set)(v); });
    };
    auto colour = [t](const char* name, uint32_t (C::*get)() const, void (C::*set)(uint32_t)) {
      detail::ColourRow(*t, name, [get](const C& c) { return (c.*get)(); }, [set](C& c, uint32_t v) { (c.*set)(v); });
    };
    // Default 6. The stored int is cast to the enum without a range check.
    t->Add<int32_t>(
        "PanelCaptionPosition", 6, [](const C& c) { return static_cast<int32_t>(c.PanelCaptionPosition()); },
        [](C& c, int32_t v) { c.PanelCaptionPosition(static_cast<PanelCaptionPositionPossibilities>(v)); });
    text("PanelCaption", &C::PanelCaption, &C::PanelCaption);
    // The whole font, as loaded, without an announcement.
    detail::FontRow(*t, "PanelFont", [](const C& c) { return c.PanelFont(); },
                    [](C& c, std::shared_ptr<forms::StdFont> v) { c.EvaluationPanel_->Font(std::move(v)); });
    colour("PanelForeColor", &C::PanelForeColor, &C::PanelForeColor);
    colour("LabelBackColor", &C::LabelBackColor, &C::LabelBackColor);
    colour("LabelForeColor", &C::LabelForeColor, &C::LabelForeColor);
    colour("DataBackColor", &C::DataBackColor, &C::DataBackColor);
    colour("DataForeColor", &C::DataForeColor, &C::DataForeColor);
    // The label, value and tool tip texts are all kept rows, so loading a bag that has none of
    // them leaves the designed texts from DesignOfStats in place.
    kept("DataLabel1", &C::DataLabel1, &C::DataLabel1);
    kept("DataValue1", &C::DataValue1, &C::DataValue1);
    kept("DataLabel2", &C::DataLabel2, &C::DataLabel2);
    kept("DataValue2", &C::DataValue2, &C::DataValue2);
    kept("DataLabel3", &C::DataLabel3, &C::DataLabel3);
    kept("DataValue3", &C::DataValue3, &C::DataValue3);
    kept("ToolTip1", &C::ToolTip1, &C::ToolTip1);
    kept("ToolTip2", &C::ToolTip2, &C::ToolTip2);
    kept("ToolTip3", &C::ToolTip3, &C::ToolTip3);
    // Set on the inner display itself: its split rule and refresh apply, unannounced here.
    t->Add<int32_t>(
        "DataSize", 50, [](const C& c) { return static_cast<int32_t>(c.DataSize()); },
        [](C& c, int32_t v) { c.stats_->DataSize(static_cast<Size>(v)); });
    t->Add<int32_t>(
        "LabelSize", 50, [](const C& c) { return static_cast<int32_t>(c.LabelSize()); },
        [](C& c, int32_t v) { c.stats_->LabelSize(static_cast<Size>(v)); });
    t->Add<int32_t>(
        "DataDisplayDirection", 1, [](const C& c) { return static_cast<int32_t>(c.DataDisplayDirection()); },
        [](C& c, int32_t v) { c.stats_->DataDisplayDirection(static_cast<LongDataDirection>(v)); });
    // All twenty keys are saved, with LabelSize ahead of DataSize; on reading, DataSize comes
    // first.
    t->SaveOrder({"PanelCaptionPosition", "PanelCaption", "PanelFont", "PanelForeColor", "LabelBackColor",
                  "LabelForeColor", "DataBackColor", "DataForeColor", "DataLabel1", "DataValue1", "DataLabel2",
                  "DataValue2", "DataLabel3", "DataValue3", "ToolTip1", "ToolTip2", "ToolTip3", "LabelSize", "DataSize",
                  "DataDisplayDirection"});
    return t;
  }();
  return *table;
}

// No refresh is needed here: the size and direction rows call the inner display's setters, and
// each of those refreshes it.
void GenericPerfPanel::ReadProperties(const forms::PropertyBag& PropBag) {
  Properties().Read(*this, PropBag);
}

void GenericPerfPanel::WriteProperties(forms::PropertyBag& PropBag) { Properties().Write(*this, PropBag); }

}  // namespace morquell
