// The decision tool bars: plays and predictions by button, the response record, setting
// up a decision, advice flashing, the visibility settings, saved state and placement, and
// the extended bar's settings menu and group resets.
#include <gtest/gtest.h>

#include <QMenu>
#include <QTest>
#include <utility>

#include "forms/toolbar.h"
#include "kelvadrin/DecisionBAR.h"
#include "kelvadrin_test_support.h"
#include "rt/pump.h"
#include "screenshot.h"

namespace {

using namespace kelvadrin;
using kelvadrin_test::Child;
using rt::testing::ErrorOf;
using V = ButtonStatusPossibilities;

// The twelve prediction buttons, in group order: four hit-card, four hole-card, two tens-ratio,
// two dealer-strength. Pressed walks them in this order, so its result lists groups in this order
// too.
constexpr const char* kPredictionKeys[] = {
    "HitcardLow",   "HitcardMid",   "HitcardHigh",  "HitcardUnknown",     "HolecardLow",         "HolecardMid",
    "HolecardHigh", "HolecardUnknown", "TensRatioLow", "TensRatioHigh", "DealerStrengthWeak", "DealerStrengthStrong",
};

// The same fixture serves both bars. Every raised event lands as a name in heard, and every
// PropertyChanged name lands in changed. The wait log is cleared last, so tests see only their own
// waits.
template <class Bar>
struct BarFixture : ::testing::Test {
  BarFixture() {
    bar = host.Place<Bar>("DecisionBAR1", 0, 0);
    host.resize(1000, 200);
    host.InitControls();
    host.show();
    // Each no-argument signal is paired with the name recorded when it fires. These are
    // DecisionBAR member pointers, so connecting them on a Bar requires Bar to be DecisionBAR or
    // derived from it.
    const std::pair<void (DecisionBAR::*)(), const char*> events[] = {
        {&DecisionBAR::HitButtonWasPressed, "Hit"},
        {&DecisionBAR::StandButtonWasPressed, "Stand"},
        {&DecisionBAR::SplitButtonWasPressed, "Split"},
        {&DecisionBAR::DoubleButtonWasPressed, "Double"},
        {&DecisionBAR::StatsButtonWasPressed, "Stats"},
        {&DecisionBAR::AdviceButtonWasPressed, "Advice"},
        {&DecisionBAR::SurrenderButtonWasPressed, "Surrender"},
    };
    for (auto [signal, name] : events) {
      // The name is copied into a string the lambda captures by value.
      std::string n = name;
      QObject::connect(bar, signal, [this, n] { heard.push_back(n); });
    }
    QObject::connect(bar, &DecisionBAR::HereIsThePlayersPromptMessage,
                     [this](const std::string& text) { heard.push_back("Prompt: " + text); });
    QObject::connect(bar, &DecisionBAR::HereIsAResponseBlock, [this] { heard.push_back("ResponseBlock"); });
    QObject::connect(bar, &forms::UserControl::PropertyChanged,
                     [this](const QString& name) { changed.push_back(name.toStdString()); });
    rt::ClearWaitLog();
  }
  forms::ToolBar& Tools() { return Child<forms::ToolBar>(*bar, "DecisionToolBar"); }
  forms::ToolBarButton& Button(const char* key) { return Tools().Buttons(key); }
  // A left click at the button's center, the way a user presses it.
  void Click(const char* key) {
    forms::ToolBarButton& b = Button(key);
    QTest::mouseClick(&b, Qt::LeftButton, {}, b.rect().center());
  }
  // Returns the events heard so far and empties the list, so each check sees only what happened
  // since the last Take.
  std::vector<std::string> Take() { return std::exchange(heard, {}); }
  // Lists the prediction buttons whose Value is set, at most one per group when the bar behaves as
  // the tests expect.
  std::vector<std::string> Pressed() {
    std::vector<std::string> keys;
    for (const char* k : kPredictionKeys)
      if (Button(k).Value()) keys.push_back(k);
    return keys;
  }
  // Field order is hit card, hole card, tens ratio, dealer hand. The vectors in the tests follow
  // this order.
  static std::vector<int> Fields(const DecisionBARResponseObject& r) {
    return {static_cast<int>(r.HitCardIs), static_cast<int>(r.HoleCardIs), static_cast<int>(r.TensRatioIs),
            static_cast<int>(r.DealerHandIs)};
  }
  std::vector<int> Record() { return Fields(bar->GiveMeYourResponseData()); }

  rt::testing::TempStartFolder start;
  forms::HostWindow host;
  Bar* bar = nullptr;
  std::vector<std::string> heard;
  std::vector<std::string> changed;
};

using DecisionBar = BarFixture<DecisionBAR>;
using DecisionBar2 = BarFixture<DecisionBAR2>;

// The advice defaults to 0. The advice test shows that 0 flashes nothing.
pellarow::DecisionBlock Block(const std::string& name, int16_t hard, int16_t soft, int16_t advice = 0) {
  pellarow::DecisionBlock b;
  b.PlayerName(name);
  b.HardTotal(hard);
  b.SoftTotal(soft);
  b.StrategyAdvice(advice);
  return b;
}

// The four fields are stored as 4-byte little-endian values in declaration order. High hit is 3,
// unknown hole is 4, high tens ratio is 3, and weak dealer is -1, which is FF FF FF FF in two's
// complement.
TEST(DecisionBARResponse, IsSixteenBytesOfFourLongsInOrder) {
  static_assert(rt::RecordSize<DecisionBARResponseObject> == 16);
  DecisionBARResponseObject r{DecisionBARHitcardPossibilities::DBHitcardIsHigh,
                              DecisionBARHolecardPossibilities::DBHolecardIsUnknown,
                              DecisionBARTensRatioPossibilities::DBTensRatioIsHigh,
                              DecisionBARDealerHandPossibilities::DBDealerHandIsWeak};
  const std::vector<uint8_t> bytes = rt::Encode(r);
  EXPECT_EQ(bytes, (std::vector<uint8_t>{3, 0, 0, 0, 4, 0, 0, 0, 3, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}));
  DecisionBARResponseObject back;
  rt::DecodeInto(bytes, back);
  EXPECT_EQ(back, r);
}

// Play buttons raise the event of the same name, and ClumpStatistics raises Stats. Prediction
// buttons raise nothing.
TEST_F(DecisionBar, PlayButtonsRaiseTheirEventsAndPredictionsOnlyFillTheRecord) {
  EXPECT_EQ(Record(), (std::vector<int>{0, 0, 0, 0}));
  for (const char* key : {"Hit", "Stand", "Split", "Double", "Surrender"}) {
    Click(key);
    EXPECT_EQ(Take(), std::vector<std::string>{key});
  }
  Click("ClumpStatistics");
  EXPECT_EQ(Take(), std::vector<std::string>{"Stats"});

  struct Case {
    const char* key;
    std::vector<int> record;
  };
  // Values per group: hit and hole cards run Low 1, Mid 2, High 3, Unknown 4. Tens ratio is Low 1,
  // High 3. Dealer is Weak -1, Strong 1. Each click sets only its own field and leaves the others
  // as earlier clicks left them.
  const Case cases[] = {
      {"HitcardLow", {1, 0, 0, 0}},     {"HitcardMid", {2, 0, 0, 0}},          {"HitcardHigh", {3, 0, 0, 0}},
      {"HitcardUnknown", {4, 0, 0, 0}}, {"HolecardLow", {4, 1, 0, 0}},         {"HolecardMid", {4, 2, 0, 0}},
      {"HolecardHigh", {4, 3, 0, 0}},   {"HolecardUnknown", {4, 4, 0, 0}},     {"TensRatioLow", {4, 4, 1, 0}},
      {"TensRatioHigh", {4, 4, 3, 0}},  {"DealerStrengthWeak", {4, 4, 3, -1}}, {"DealerStrengthStrong", {4, 4, 3, 1}},
  };
  for (const Case& c : cases) {
    Click(c.key);
    EXPECT_EQ(Record(), c.record) << c.key;
  }
  EXPECT_TRUE(Take().empty());
  // One button a group stays pressed: the last of each.
  EXPECT_EQ(Pressed(), (std::vector<std::string>{"HitcardUnknown", "HolecardUnknown", "TensRatioHigh",
                                                 "DealerStrengthStrong"}));
  // Within a group the last press wins: Mid then High leaves 3 and only High pressed.
  Click("HitcardMid");
  Click("HitcardHigh");
  EXPECT_EQ(Record()[0], 3);
  EXPECT_EQ(Pressed()[0], "HitcardHigh");
}

TEST_F(DecisionBar, ResetReleasesTheTenButtonsButNotTheUnknownOnes) {
  for (const char* key : {"HitcardUnknown", "HolecardUnknown", "TensRatioLow", "DealerStrengthWeak"}) Click(key);
  // ResetPredictionButtons starts off. While it is off, GetReadyForADecision leaves both the
  // record and the pressed buttons unchanged.
  bar->GetReadyForADecision();  // the flag is off: nothing changes
  EXPECT_EQ(Record(), (std::vector<int>{4, 4, 1, -1}));
  EXPECT_EQ(Pressed().size(), 4u);
  bar->ResetPredictionButtons(true);
  EXPECT_TRUE(bar->ResetPredictionButtons());
  // With the flag on, the whole record goes to 0. The tens-ratio and dealer buttons are released,
  // but the Unknown hit-card and hole-card buttons stay pressed.
  bar->GetReadyForADecision();
  EXPECT_EQ(Record(), (std::vector<int>{0, 0, 0, 0}));
  EXPECT_EQ(Pressed(), (std::vector<std::string>{"HitcardUnknown", "HolecardUnknown"}));
  Click("HolecardMid");
  // ResetYourResponseData releases HolecardMid. Mid had replaced Unknown in its group, so only
  // HitcardUnknown remains pressed.
  bar->ResetYourResponseData();
  EXPECT_EQ(Pressed(), (std::vector<std::string>{"HitcardUnknown"}));  // Mid took Unknown's place
  EXPECT_TRUE(Take().empty());
}

TEST_F(DecisionBar, SetupPlayButtonsEnablesByTheRestrictions) {
  struct Case {
    bool restricted, split, surrender, hardDouble, softDouble;
    bool splitOn, doubleOn, surrenderOn;
  };
  // Unrestricted, split, double and surrender are all enabled whatever the flags say. Restricted,
  // each follows its own flag, and double is on if either the hard or the soft double is valid.
  // The last case shows the restriction lifting.
  const Case cases[] = {
      {false, false, false, false, false, true, true, true},
      {true, false, false, false, false, false, false, false},
      {true, true, false, false, true, true, true, false},
      {true, false, true, true, false, false, true, true},
      {false, false, false, false, false, true, true, true},  // all back on
  };
  for (const Case& c : cases) {
    pellarow::DecisionBlock b;
    b.ManualPlayerRestrictions(c.restricted);
    b.SplitIsValid(c.split);
    b.SurrenderIsValid(c.surrender);
    b.HardDoubleIsValid(c.hardDouble);
    b.SoftDoubleIsValid(c.softDouble);
    b.HitIsValid(false);
    bar->SetupPlayButtons(b);
    EXPECT_EQ(Button("Split").Enabled(), c.splitOn);
    EXPECT_EQ(Button("Double").Enabled(), c.doubleOn);
    EXPECT_EQ(Button("Surrender").Enabled(), c.surrenderOn);
    // Hit, stand and advice stay enabled even though HitIsValid is false.
    EXPECT_TRUE(Button("Hit").Enabled() && Button("Stand").Enabled() && Button("Advice").Enabled());
  }
}

TEST_F(DecisionBar, SetupRaisesThePromptAndTakesTheAdvice) {
  struct Case {
    int16_t soft;
    const char* prompt;
  };
  // Soft totals 1 and -1 add " OR  17", which is the hard total plus 10. Soft totals 0 and 17 add
  // nothing. The "Prompt: " prefix comes from the fixture.
  const Case cases[] = {
      {1, "Prompt: Ann - You have  7 OR  17  - Make your Selection"},
      {0, "Prompt: Ann - You have  7  - Make your Selection"},
      {17, "Prompt: Ann - You have  7  - Make your Selection"},
      {-1, "Prompt: Ann - You have  7 OR  17  - Make your Selection"},
  };
  for (const Case& c : cases) {
    pellarow::DecisionBlock b = Block("Ann", 7, c.soft, 4);
    bar->SetupTheDecisionBAR(b);
    EXPECT_EQ(Take(), std::vector<std::string>{c.prompt}) << c.soft;
  }
  // The advice code and the player's block are both kept from the last setup. SetupTheDecisionBAR
  // and SetupDecisionBAR both raise the prompt.
  EXPECT_EQ(bar->AdviceCode(), 4);
  ASSERT_NE(bar->OwnBlock(), nullptr);
  EXPECT_EQ(bar->OwnBlock()->PlayerName(), "Ann");
  pellarow::DecisionBlock negative = Block("Bo", -3, 0);
  bar->SetupDecisionBAR(negative);
  // A negative total prints its sign where a positive one has a leading space.
  EXPECT_EQ(Take(), std::vector<std::string>{"Prompt: Bo - You have -3  - Make your Selection"});
  // Setting up a decision leaves the predictions alone.
  Click("TensRatioHigh");
  bar->SetupDecisionBAR(negative);
  EXPECT_EQ(Record()[2], 3);
}

TEST_F(DecisionBar, AdviceFlashesTheAdvisedButtonAndRaisesNothing) {
  // Before any setup the advice code is 0: nothing.
  Click("Advice");
  EXPECT_TRUE(rt::WaitLog().empty());
  pellarow::DecisionBlock b = Block("Ann", 8, 8, 3);
  b.ManualPlayerRestrictions(true);  // split not valid: the button is disabled
  bar->SetupDecisionBAR(b);
  Take();
  ASSERT_FALSE(Button("Split").Enabled());
  std::vector<bool> seen;
  // Each wait pumps events once. Recording Split's enabled state there shows the button's state
  // between toggles.
  rt::SetEventPump([&] { seen.push_back(Button("Split").Enabled()); });
  Click("Advice");
  // Advice 3 flashes the Split button through eight 0.2 s waits on BlinkTimer. The flashing starts
  // from disabled and ends enabled.
  EXPECT_EQ(rt::WaitLog(), std::vector<rt::WaitRecord>(8, {"BlinkTimer", "BlinkTime", 0.2f}));
  EXPECT_EQ(seen, (std::vector<bool>{false, true, false, true, false, true, false, true}));
  EXPECT_TRUE(Button("Split").Enabled());  // kept as it flashed
  EXPECT_TRUE(Take().empty());
  // Advice codes 0 and 6 flash no button and wait for nothing.
  for (int16_t none : {0, 6}) {
    rt::ClearWaitLog();
    pellarow::DecisionBlock n = Block("Ann", 8, 8, none);
    bar->SetupDecisionBAR(n);
    Take();
    Click("Advice");
    EXPECT_TRUE(rt::WaitLog().empty()) << none;
  }
  float tooLong = 1000;
  // A blink time of 1000 is refused with InvalidPropertyValue.
  EXPECT_EQ(ErrorOf([&] { bar->BlinkTime(tooLong); }), rt::err::InvalidPropertyValue);
}

TEST_F(DecisionBar, VisibilityLetsShowAndHideTheirButtonsAndNameTheirKeys) {
  struct Case {
    void (DecisionBAR::*let)(V);
    V (DecisionBAR::*get)() const;
    std::vector<const char*> keys;
    const char* notice;
  };
  // Each setter hides or shows its own group and announces under the name in notice. Some notice
  // names are spelled differently from the methods: HoleCard, TensRatioButtons,
  // StatusButtonVisibility.
  const Case cases[] = {
      {&DecisionBAR::HitcardButtonsVisibility, &DecisionBAR::HitcardButtonsVisibility,
       {"HitcardLow", "HitcardMid", "HitcardHigh", "HitcardUnknown"}, "HitcardButtonsVisibility"},
      {&DecisionBAR::HolecardButtonsVisibility, &DecisionBAR::HolecardButtonsVisibility,
       {"HolecardLow", "HolecardMid", "HolecardHigh", "HolecardUnknown"}, "HoleCardButtonsVisibility"},
      {&DecisionBAR::TensRatioButtonVisibility, &DecisionBAR::TensRatioButtonVisibility,
       {"TensRatioLow", "TensRatioHigh"}, "TensRatioButtonsVisibility"},
      {&DecisionBAR::DealerStrengthButtonsVisibility, &DecisionBAR::DealerStrengthButtonsVisibility,
       {"DealerStrengthWeak", "DealerStrengthStrong"}, "DealerStrengthButtonsVisibility"},
      {&DecisionBAR::StatusButtonButtonVisibility, &DecisionBAR::StatusButtonButtonVisibility, {"ClumpStatistics"},
       "StatusButtonVisibility"},
  };
  // Before the host sets anything every button is shown, though the settings read 0.
  for (int16_t i = 1; i <= Tools().ButtonCount(); ++i) EXPECT_TRUE(Tools().Buttons(i).Visible());
  DecisionBAR& b = *bar;
  for (const Case& c : cases) {
    // Every setting reads ButtonsAreInvisible at first, even though all buttons are shown.
    EXPECT_EQ((b.*c.get)(), V::ButtonsAreInvisible);
    changed.clear();
    (b.*c.let)(V::ButtonsAreInvisible);
    for (const char* k : c.keys) EXPECT_FALSE(Button(k).Visible()) << k;
    EXPECT_EQ(changed, std::vector<std::string>{c.notice});
    (b.*c.let)(static_cast<V>(1));
    EXPECT_EQ(static_cast<int>((b.*c.get)()), 1);
    for (const char* k : c.keys) EXPECT_TRUE(Button(k).Visible()) << k;
    (b.*c.let)(V::ButtonsAreInvisible);
  }
  // Every group hidden: the separators stay, and so do the play and advice buttons.
  for (const char* k : {"HitcardSeparator", "HolecardSeparator", "TensRatioSeparator",
                        "DealerHandStrengthSeparator", "StatisticsSeparator", "Hit", "Advice"})
    EXPECT_TRUE(Button(k).Visible()) << k;
  // The plug methods act without storing.
  V shown = V::ButtonsArevisible;
  // The plug method shows the tens-ratio buttons while the stored setting still reads invisible.
  bar->PlugTensRatioButtons(shown);
  EXPECT_TRUE(Button("TensRatioLow").Visible());
  EXPECT_EQ(bar->TensRatioButtonVisibility(), V::ButtonsAreInvisible);
}

TEST_F(DecisionBar, SavesItsSettingsAndDockingAndLoadsWithoutApplyingThem) {
  bar->HitcardButtonsVisibility(V::ButtonsArevisible);
  bar->StatusButtonButtonVisibility(V::ButtonsAreInvisible);
  bar->Alignment(DecisionBARAlignment::DBAlignRight);
  forms::PropertyBag bag;
  bar->WriteProperties(bag);
  // Every key is written, the docking as it stands.
  EXPECT_EQ(bag.ReadProperty("Alignment").ToLong(), 4);
  EXPECT_EQ(bag.ReadProperty("HitcardButtonsVisibility").ToLong(), -1);
  for (const char* key : {"HoleCardButtonsVisibility", "TensRatioButtonsVisibility",
                          "DealerStrengthButtonsVisibility", "StatusButtonVisibility"}) {
    EXPECT_TRUE(bag.Contains(key)) << key;
    EXPECT_EQ(bag.ReadProperty(key).ToLong(), 0) << key;
  }

  auto* other = host.Place<DecisionBAR>("DecisionBAR2", 300, 150);
  // The other bar is placed at 300,150, but after loading it sits at 0,0 with its toolbar shown
  // and its identification box hidden.
  other->ReadProperties(bag);
  EXPECT_EQ(other->Alignment(), DecisionBARAlignment::DBAlignRight);
  EXPECT_EQ(other->HitcardButtonsVisibility(), V::ButtonsArevisible);
  EXPECT_EQ(other->StatusButtonButtonVisibility(), V::ButtonsAreInvisible);
  // Loaded, not applied: the stats button stays shown.
  EXPECT_TRUE(Child<forms::ToolBar>(*other, "DecisionToolBar").Buttons("ClumpStatistics").Visible());
  // Placed in the container's top left corner, the bar shown at run time.
  EXPECT_EQ(forms::Extender(*other).Left(), 0);
  EXPECT_EQ(forms::Extender(*other).Top(), 0);
  EXPECT_FALSE(Child<forms::ToolBar>(*other, "DecisionToolBar").isHidden());
  EXPECT_FALSE(Child<forms::IdentificationBox>(*other, "DecisionBAR_ID").Visible());

  // An empty bag gives the defaults: bottom docking and hidden-group settings.
  bar->ReadProperties(forms::PropertyBag());
  // An empty bag gives bottom docking and invisible settings.
  EXPECT_EQ(bar->Alignment(), DecisionBARAlignment::DBAlignBottom);
  EXPECT_EQ(bar->HitcardButtonsVisibility(), V::ButtonsAreInvisible);
  EXPECT_EQ(ErrorOf([&] { bar->Alignment(static_cast<DecisionBARAlignment>(5)); }), rt::err::InvalidPropertyValue);
  // Alignment 5 is invalid. 70000 gives Overflow instead of the invalid-value error.
  EXPECT_EQ(ErrorOf([&] { bar->Alignment(static_cast<DecisionBARAlignment>(70000)); }), rt::err::Overflow);
}

TEST_F(DecisionBar, DesignModeShowsTheIdentificationBoxInsteadOfTheBar) {
  // The design or run mode is applied when properties are read. With the bar 300 high, the
  // identification box replaces the toolbar at Top 2800.
  host.UserMode(false);
  bar->resize(bar->width(), 300);
  bar->ReadProperties(forms::PropertyBag());
  auto& id = Child<forms::IdentificationBox>(*bar, "DecisionBAR_ID");
  EXPECT_TRUE(id.Visible());
  EXPECT_EQ(id.Caption(), "Decision BAR");
  EXPECT_EQ(forms::Extender(id).Top(), 2800);
  EXPECT_TRUE(Tools().isHidden());
  // After switching back to user mode, reading again hides the box and shows the toolbar.
  host.UserMode(true);
  bar->ReadProperties(forms::PropertyBag());
  EXPECT_FALSE(id.Visible());
  EXPECT_FALSE(Tools().isHidden());
}

TEST_F(DecisionBar2, ARightPressPopsTheSettingsMenuWhoseItemsChangeOnlyTheSetting) {
  auto& menu = Child<forms::MenuItem>(*bar, "menuDecisionBarSettings");
  EXPECT_EQ(menu.Caption(), "&Decision Bar Settings");
  EXPECT_EQ(Child<forms::IdentificationBox>(*bar, "DecisionBAR_ID").Caption(), "Decision BAR-2");
  std::vector<std::string> captions;
  for (forms::MenuItem* it : menu.Items()) captions.push_back(it->Caption());
  // Entries with caption "-" are separators between the five setting items.
  EXPECT_EQ(captions, (std::vector<std::string>{"H&ole-card Buttons Visible", "-", "H&it-card Buttons Visible", "-",
                                                "10's &Ratio ButtonsVisible", "-", "Strong &Hand Buttons Visible", "-",
                                                "&Stats Button Visible"}));
  // The menu counts as open only once it exists and is visible.
  auto open = [&] { return menu.Menu() && menu.Menu()->isVisible(); };
  auto close = [&] {
    if (menu.Menu()) menu.Menu()->close();
  };

  // A right click on a play button pops the menu without playing. The screenshot is taken with one
  // item checked, and the item is then unchecked.
  QTest::mouseClick(&Button("Hit"), Qt::RightButton, {}, Button("Hit").rect().center());
  EXPECT_TRUE(open());
  Child<forms::MenuItem>(*bar, "menuHoleCardButtonsVisible").Checked(true);
  forms::testing::SaveScreenshot(*menu.Menu(), "kelvadrin_DecisionBAR2_settings");
  Child<forms::MenuItem>(*bar, "menuHoleCardButtonsVisible").Checked(false);
  close();
  EXPECT_TRUE(Take().empty());  // a right press plays nothing
  // A right press on the bar itself, near its lower right corner, also pops the menu. A left click
  // there does not.
  QTest::mousePress(bar, Qt::RightButton, {}, QPoint(bar->width() - 2, bar->height() - 2));
  EXPECT_TRUE(open());
  close();
  QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() - 2, bar->height() - 2));
  EXPECT_FALSE(open());
  Click("Hit");  // a left click still plays
  EXPECT_EQ(Take(), std::vector<std::string>{"Hit"});

  auto& stats = Child<forms::MenuItem>(*bar, "menuStatsButtonVisible");
  changed.clear();
  // Triggering the stats item flips its check mark and stores visible when checked, invisible when
  // not.
  stats.Action()->trigger();
  EXPECT_TRUE(stats.Checked());
  EXPECT_EQ(bar->StatusButtonButtonVisibility(), V::ButtonsArevisible);
  // The let leaves the check mark on, so the next trigger unchecks it and stores invisible. The
  // trigger after that stores visible again.
  bar->StatusButtonButtonVisibility(V::ButtonsAreInvisible);
  changed.clear();
  stats.Action()->trigger();  // checked before: now off
  EXPECT_FALSE(stats.Checked());
  EXPECT_EQ(bar->StatusButtonButtonVisibility(), V::ButtonsAreInvisible);
  stats.Action()->trigger();
  EXPECT_EQ(bar->StatusButtonButtonVisibility(), V::ButtonsArevisible);
  // The menu changes only the stored setting: the button stays hidden and no change is announced.
  // The announcement from the let at 630 was cleared before these triggers.
  EXPECT_FALSE(Button("ClumpStatistics").Visible());  // no button follows
  EXPECT_TRUE(changed.empty());                        // and nothing is announced
  // A let does not move the check mark.
  auto& hitcard = Child<forms::MenuItem>(*bar, "menuHitCardButtonsVisible");
  bar->HitcardButtonsVisibility(V::ButtonsArevisible);
  EXPECT_FALSE(hitcard.Checked());
  hitcard.Action()->trigger();
  // The let did not check the item, so this trigger checks it and stores visible (-1).
  EXPECT_EQ(bar->HitcardButtonsVisibility(), V::ButtonsArevisible);  // checked now: -1
}

TEST_F(DecisionBar2, GroupResetsReleaseTheButtonsAndKeepTheRecord) {
  Click("HolecardHigh");
  Click("HitcardUnknown");
  // The group resets release High in the hole-card group but leave HitcardUnknown pressed. The
  // record still reads 4, 3, 0, 0.
  bar->ResetTheHoleCardPredictionButtons();
  bar->ResetTheHitcardPredictionButtons();
  EXPECT_EQ(Pressed(), std::vector<std::string>{"HitcardUnknown"});
  EXPECT_EQ(Record(), (std::vector<int>{4, 3, 0, 0}));
  Click("HitcardLow");
  // HitcardLow is released by the hit-card reset, and its record field keeps 1.
  bar->ResetTheHitcardPredictionButtons();
  EXPECT_EQ(Pressed(), std::vector<std::string>{});
  EXPECT_EQ(Record()[0], 1);
  // Terminate drops the bar's stored block.
  bar->Terminate();
  EXPECT_EQ(bar->OwnBlock(), nullptr);
}

}  // namespace
