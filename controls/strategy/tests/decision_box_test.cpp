// The decision box: setting up a decision, plays by mouse and keys, predictions, menus,
// prompting, advice and the box's layout members.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>

#include "forms/command3d.h"
#include "kelvadrin/Decision.h"
#include "kelvadrin_test_support.h"
#include "rt/pump.h"
#include "rt/screen.h"
#include "screenshot.h"
#include "testsupport.h"

namespace {

using namespace kelvadrin;
using kelvadrin_test::Child;
using rt::testing::ErrorOf;

// Fixture that places one Decision control named "Decision1" on the fixture's host, then
// initialises, shows and activates the host. It connects every parameterless event of the box so
// that each emission appends its name to heard.
struct DecisionBox : kelvadrin_test::PickListFixture {
  DecisionBox() {
    box = &Place<Decision>("Decision1");
    host.InitControls();
    host.show();
    host.activateWindow();
    // Pending events are processed here, so the show and the activation take effect before any
    // test sends clicks or keys to the box.
    QApplication::processEvents();
    // Each entry pairs a parameterless Decision signal with the name the tests expect in heard. A
    // signal missing from this table is never recorded, so a test would see it as not raised.
    const std::pair<void (Decision::*)(), const char*> events[] = {
        {&Decision::AdviceRequested, "AdviceRequested"},
        {&Decision::BurnACardRequested, "BurnACardRequested"},
        {&Decision::HitCardHiPrediction, "HitCardHiPrediction"},
        {&Decision::HitCardLoPrediction, "HitCardLoPrediction"},
        {&Decision::HitCardNeutralPrediction, "HitCardNeutralPrediction"},
        {&Decision::HitCardUnknownPrediction, "HitCardUnknownPrediction"},
        {&Decision::PlayerDoublesDown, "PlayerDoublesDown"},
        {&Decision::PlayerHits, "PlayerHits"},
        {&Decision::PlayerSplits, "PlayerSplits"},
        {&Decision::PlayerStands, "PlayerStands"},
        {&Decision::PlayerSurrenders, "PlayerSurrenders"},
        {&Decision::PlugHandCardsInClipboard, "PlugHandCardsInClipboard"},
        {&Decision::TensRatioHiPrediction, "TensRatioHiPrediction"},
        {&Decision::TensRatioLoPrediction, "TensRatioLoPrediction"},
        {&Decision::WholeCardHiPrediction, "WholeCardHiPrediction"},
        {&Decision::WholeCardLoPrediction, "WholeCardLoPrediction"},
        {&Decision::WholeCardNeutralPrediction, "WholeCardNeutralPrediction"},
        {&Decision::WholeCardUnknownPrediction, "WholeCardUnknownPrediction"},
    };
    // Each name is copied into its own lambda as a std::string, so every connection keeps its own
    // name for the prefix test and the record.
    for (auto [signal, name] : events) {
      std::string n = name;
      // rfind(prefix, 0) == 0 is a prefix test, so only the five Player events check the caption.
      // Every event, whether a prediction, a menu event or a play, is appended to heard in the
      // order it was emitted.
      QObject::connect(box, signal, [this, n] {
        // A play reports itself after DecisionMade emptied the caption line.
        if (n.rfind("Player", 0) == 0) {
          EXPECT_EQ(Caption(), "") << n;
        }
        heard.push_back(n);
      });
    }
    // The wait log starts empty after set-up, so the advice test counts only the waits its own
    // click causes.
    rt::ClearWaitLog();
  }
  // Reads the caption line's text from the label child lblUserControlCaption.
  std::string Caption() { return Child<forms::Label>(*box, "lblUserControlCaption").Caption(); }
  forms::CommandButton& Button(const char* name) { return Child<forms::CommandButton>(*box, name); }
  forms::Command3D& PlayButton(const char* name) { return Child<forms::Command3D>(*box, name); }
  forms::MenuItem& Item(const char* name) { return Child<forms::MenuItem>(*box, name); }
  // Description and DescriptionShown read the description box: the text of lblDecision and the
  // visibility of picDecision.
  std::string Description() { return Child<forms::Label>(*box, "lblDecision").Caption(); }
  bool DescriptionShown() { return Child<forms::PictureBox>(*box, "picDecision").Visible(); }
  // Returns the events heard so far and empties the list. Each EXPECT on Take() therefore sees
  // only what happened since the previous Take.
  std::vector<std::string> Take() { return std::exchange(heard, {}); }

  Decision* box = nullptr;
  std::vector<std::string> heard;
};

// Builds a DecisionBlock with only a player name and the two totals set. Every other field keeps
// its default value.
pellarow::DecisionBlock Block(const std::string& name, int16_t hard, int16_t soft) {
  pellarow::DecisionBlock b;
  b.PlayerName(name);
  b.HardTotal(hard);
  b.SoftTotal(soft);
  return b;
}

// The expected captions show a second total only for some soft totals. For example, hard 7 with
// soft 7 reads "7 OR 17" and hard 8 with soft -1 reads "8 OR 18", while soft 0 and soft 11 show
// the hard total alone. Non-negative numbers carry a leading space; -3 has none. An empty name
// still leaves the " - You have" text.
TEST_F(DecisionBox, TheCaptionNamesThePlayerAndTheTotals) {
  struct Case {
    const char* name;
    int16_t hard, soft;
    const char* caption;
  } cases[] = {
      {"Ann", 7, 7, "Ann - You have  7 OR  17  - Make your Selection"},
      {"Ann", 15, 0, "Ann - You have  15  - Make your Selection"},
      {"Ann", 12, 11, "Ann - You have  12  - Make your Selection"},
      {"Ann", 8, -1, "Ann - You have  8 OR  18  - Make your Selection"},
      {"Ann", -3, 0, "Ann - You have -3  - Make your Selection"},
      {"", 20, 0, " - You have  20  - Make your Selection"},
  };
  // All cases reuse one box, so each SetupTheDecisionBox call must fully replace the caption left
  // by the previous one.
  for (const auto& c : cases) {
    auto b = Block(c.name, c.hard, c.soft);
    box->SetupTheDecisionBox(b);
    EXPECT_EQ(Caption(), c.caption);
  }
}

// The mid-card name becomes the neutral hole-card item's caption after "Is &", where & marks the
// item's accelerator letter. The playing-log flag enables or disables mnuPlugClipBoard on every
// setup. StrategyAdvice comes back unchanged from AdviceCode.
TEST_F(DecisionBox, SetupNamesTheMidCardsAndShowsThePlaysTheBlockAllows) {
  auto b = Block("Bo", 10, 0);
  b.MidCardsAre("Sevens");
  b.PlayingLogEnabled(true);
  b.StrategyAdvice(4);
  box->SetupTheDecisionBox(b);
  EXPECT_EQ(Item("mnuHolecardIsNeutral").Caption(), "Is &Sevens");
  EXPECT_TRUE(Item("mnuPlugClipBoard").Enabled());
  EXPECT_EQ(box->AdviceCode(), 4);
  b.PlayingLogEnabled(false);
  box->SetupTheDecisionBox(b);
  EXPECT_FALSE(Item("mnuPlugClipBoard").Enabled());

  // Without restrictions all three optional plays are shown. With restrictions each play is shown
  // only when the block allows it. The third row shows that a soft double alone is enough to show
  // the double button.
  struct Case {
    bool restricted, split, surrender, hardDouble, softDouble;
    bool splitShown, doubleShown, surrenderShown;
  } cases[] = {
      {false, false, false, false, false, true, true, true},
      {true, false, false, false, false, false, false, false},
      {true, false, false, false, true, false, true, false},
      {true, true, true, true, false, true, true, true},
  };
  // The same block is reused, so the fields set earlier, such as the playing log being off, carry
  // into every case.
  for (const auto& c : cases) {
    b.ManualPlayerRestrictions(c.restricted);
    b.SplitIsValid(c.split);
    b.SurrenderIsValid(c.surrender);
    b.HardDoubleIsValid(c.hardDouble);
    b.SoftDoubleIsValid(c.softDouble);
    box->SetupTheDecisionBox(b);
    EXPECT_EQ(Button("SplitButton").isVisibleTo(box), c.splitShown);
    EXPECT_EQ(Button("DoubleButton").isVisibleTo(box), c.doubleShown);
    EXPECT_EQ(Button("SurrenderButton").isVisibleTo(box), c.surrenderShown);
    // Hit and Stand stay visible in every case, restricted or not.
    EXPECT_TRUE(Button("HitButton").isVisibleTo(box));
    EXPECT_TRUE(Button("StandButton").isVisibleTo(box));
  }
}

// A click on each play button raises exactly its own play event. Each letter key also plays once,
// whether the box or a focused play button receives it.
TEST_F(DecisionBox, EachPlayButtonAndLetterPlaysOnce) {
  const std::pair<const char*, const char*> plays[] = {{"HitButton", "PlayerHits"},
                                                       {"StandButton", "PlayerStands"},
                                                       {"SplitButton", "PlayerSplits"},
                                                       {"DoubleButton", "PlayerDoublesDown"},
                                                       {"SurrenderButton", "PlayerSurrenders"}};
  for (auto [button, event] : plays) {
    QTest::mouseClick(&Button(button), Qt::LeftButton);
    EXPECT_EQ(Take(), std::vector<std::string>{event});
  }
  const std::pair<Qt::Key, const char*> letters[] = {
      {Qt::Key_H, "PlayerHits"}, {Qt::Key_S, "PlayerStands"}, {Qt::Key_P, "PlayerSplits"},
      {Qt::Key_D, "PlayerDoublesDown"}, {Qt::Key_G, "PlayerSurrenders"}};
  // The split button is hidden before the letters are sent, yet P still raises PlayerSplits. This
  // shows that a letter plays even when its button is not visible.
  Button("SplitButton").setVisible(false);
  // Each letter is tried with no modifier, with Shift and with Alt. Each attempt is sent twice,
  // once to the focused HitButton and once to the box itself, and each send must give exactly one
  // event.
  for (auto [key, event] : letters)
    for (Qt::KeyboardModifiers mods : {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ShiftModifier),
                                       Qt::KeyboardModifiers(Qt::AltModifier)}) {
      // With the focus on a play button the letter still plays once.
      Button("HitButton").setFocus();
      QTest::keyClick(&Button("HitButton"), key, mods);
      EXPECT_EQ(Take(), std::vector<std::string>{event}) << key << " " << mods;
      box->setFocus();
      QTest::keyClick(box, key, mods);
      EXPECT_EQ(Take(), std::vector<std::string>{event}) << key << " " << mods;
    }
}

// Function keys, A, keypad digits, Ctrl plus a play letter and Ctrl plus keypad slash raise no
// recorded event. Ctrl+O shows the Options popup menu, and PopupOpen follows whether that menu is
// visible.
TEST_F(DecisionBox, FunctionKeypadAndCtrlLettersDoNotPlayAndCtrlOOpensOptions) {
  box->setFocus();
  for (Qt::Key key : {Qt::Key_F1, Qt::Key_F4, Qt::Key_F7, Qt::Key_A}) QTest::keyClick(box, key);
  for (Qt::Key key : {Qt::Key_8, Qt::Key_4, Qt::Key_7}) QTest::keyClick(box, key, Qt::KeypadModifier);
  for (Qt::Key key : {Qt::Key_H, Qt::Key_S, Qt::Key_P, Qt::Key_D, Qt::Key_G}) QTest::keyClick(box, key, Qt::ControlModifier);
  QTest::keyClick(box, Qt::Key_Slash, Qt::ControlModifier | Qt::KeypadModifier);
  EXPECT_EQ(Take(), std::vector<std::string>{});
  QMenu* options = Item("mnuOptions_POPUP").Menu();
  EXPECT_FALSE(options->isVisible());
  QTest::keyClick(box, Qt::Key_O, Qt::ControlModifier);
  EXPECT_TRUE(options->isVisible());
  EXPECT_TRUE(box->PopupOpen());
  // Hiding the menu from outside also clears PopupOpen, so the box must track the menu's
  // visibility rather than only its own open call.
  options->hide();
  EXPECT_FALSE(box->PopupOpen());
}

// The modifiers held during a click on Hit choose a hit-card prediction that is emitted before
// PlayerHits: Shift gives Hi, Ctrl gives Lo, Alt gives Neutral and Ctrl+Shift gives Unknown.
// Shift+Alt matches none of these and gives the play alone.
TEST_F(DecisionBox, APressWithModifiersPredictsTheHitCardBeforeThePlay) {
  const std::pair<Qt::KeyboardModifiers, std::vector<std::string>> cases[] = {
      {Qt::ShiftModifier, {"HitCardHiPrediction", "PlayerHits"}},
      {Qt::ControlModifier, {"HitCardLoPrediction", "PlayerHits"}},
      {Qt::AltModifier, {"HitCardNeutralPrediction", "PlayerHits"}},
      {Qt::ControlModifier | Qt::ShiftModifier, {"HitCardUnknownPrediction", "PlayerHits"}},
      {Qt::ShiftModifier | Qt::AltModifier, {"PlayerHits"}},
  };
  for (const auto& [mods, events] : cases) {
    QTest::mouseClick(&Button("HitButton"), Qt::LeftButton, mods);
    EXPECT_EQ(Take(), events) << mods;
  }
}

// Each prediction, burn and clipboard item raises its own event. mnuAdjustTheBet and
// mnuBackupASeat raise none of the recorded events.
TEST_F(DecisionBox, MenuItemsRaiseTheirEventsAndBothPromptItemsToggle) {
  const std::pair<const char*, const char*> items[] = {
      {"mnuHolecardIsHigh", "WholeCardHiPrediction"},   {"mnuHolecardIsLow", "WholeCardLoPrediction"},
      {"mnuHolecardIsNeutral", "WholeCardNeutralPrediction"}, {"mnuHolecardIsUnknown", "WholeCardUnknownPrediction"},
      {"mnuTensRatioIsHigh", "TensRatioHiPrediction"},  {"MnuTensRatioIsLow", "TensRatioLoPrediction"},
      {"mnuBurnACard", "BurnACardRequested"},           {"mnuPlugClipBoard", "PlugHandCardsInClipboard"}};
  for (auto [item, event] : items) {
    emit Item(item).Click();
    EXPECT_EQ(Take(), std::vector<std::string>{event}) << item;
  }
  emit Item("mnuAdjustTheBet").Click();
  emit Item("mnuBackupASeat").Click();
  EXPECT_EQ(Take(), std::vector<std::string>{});

  // Prompting starts off. A click on mnuPromptOn or on mnuPromptOff toggles it, and on turns on's
  // check mark on and off's off.
  EXPECT_FALSE(box->PromptThePlayButtons());
  emit Item("mnuPromptOn").Click();
  EXPECT_TRUE(box->PromptThePlayButtons());
  EXPECT_TRUE(Item("mnuPromptOn").Checked());
  EXPECT_FALSE(Item("mnuPromptOff").Checked());
  emit Item("mnuPromptOn").Click();
  EXPECT_FALSE(box->PromptThePlayButtons());
  emit Item("mnuPromptOff").Click();
  EXPECT_TRUE(box->PromptThePlayButtons());
  // After the setter is called with false, the getter still reads true, and only
  // PlayButtonPromptStatus reads false.
  box->PromptThePlayButtons(false);
  EXPECT_TRUE(box->PromptThePlayButtons());
  EXPECT_FALSE(box->PlayButtonPromptStatus());
}

// With text "Split", keys 0 and 5 show the text unchanged. Keys 1 to 4 replace it with a hit-card
// prediction; key 2's text has a leading space. The box is shown in every case.
TEST_F(DecisionBox, TheDescriptionBoxNamesThePlayAndThePrediction) {
  struct Case {
    int16_t keys;
    const char* text;
  } cases[] = {{0, "Split"}, {1, "High Hitcard"}, {2, " Low Hitcard"}, {3, "Unknown Hitcard"}, {4, "Neutral Hitcard"}, {5, "Split"}};
  for (const auto& c : cases) {
    int16_t number = 3, keys = c.keys, left = 2640;
    std::string text = "Split";
    box->SetDescriptionBoxState(number, keys, left, text);
    EXPECT_EQ(Description(), c.text);
    EXPECT_TRUE(DescriptionShown());
  }
  // DecisionMade hides the description box. After DiddleThePromptShit, a plain mouse move over
  // StandButton shows it again with "Stand", and ClearButtonDescriptionBox hides it.
  box->DecisionMade();
  EXPECT_FALSE(DescriptionShown());
  box->DiddleThePromptShit();
  QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(&Button("StandButton"), &move);
  EXPECT_TRUE(DescriptionShown());
  EXPECT_EQ(Description(), "Stand");
  box->ClearButtonDescriptionBox();
  EXPECT_FALSE(DescriptionShown());
}

// At the table with a medium advice button, advice code 3 is flashed when the advice button is
// clicked. The flash logs eight identical 0.2 waits on BlinkTimer and leaves SplitButton visible
// and the default. The click still raises AdviceRequested.
TEST_F(DecisionBox, AdviceFlashesTheAdvisedButtonThenIsRequested) {
  box->DecisionBoxType(TypeOfDecisionBox::forUseWithBlackjackTable);
  box->AllowAdvice(AdviceButtonAppearance::MediumButton);
  auto& advice = Child<forms::CommandButton>(Child<AdviceButton>(*box, "AdviceButton"), "cmdAdviceButton");
  int16_t code = 3;
  box->GiveAdvice(code);
  QTest::mouseClick(&advice, Qt::LeftButton);
  EXPECT_EQ(Take(), std::vector<std::string>{"AdviceRequested"});
  EXPECT_EQ(rt::WaitLog(), std::vector<rt::WaitRecord>(8, {"BlinkTimer", "BlinkTime", 0.2f}));
  EXPECT_TRUE(Button("SplitButton").Default());
  EXPECT_TRUE(Button("SplitButton").isVisible());
  // Codes 0 and 6 still raise AdviceRequested, but no wait is logged for them.
  for (int16_t none : {0, 6}) {
    rt::ClearWaitLog();
    box->GiveAdvice(none);
    QTest::mouseClick(&advice, Qt::LeftButton);
    EXPECT_EQ(Take(), std::vector<std::string>{"AdviceRequested"});
    EXPECT_TRUE(rt::WaitLog().empty());
  }
}

// The strategy chosen on the inner AdviceButton is re-raised by the box as
// EvaluationStrategySelected with the same value, 7 here.
TEST_F(DecisionBox, AStrategyPickedForAdviceIsPassedOnAndAHiddenBoxStaysHidden) {
  std::vector<int> picked;
  QObject::connect(box, &Decision::EvaluationStrategySelected,
                   [&](PlayingStrategyPossibilities n) { picked.push_back(static_cast<int>(n)); });
  emit Child<AdviceButton>(*box, "AdviceButton").AdviceStrategySelected(static_cast<PlayingStrategyPossibilities>(7));
  EXPECT_EQ(picked, std::vector<int>{7});
  // After the host is hidden and shown again, the box is not visible until show() is called on the
  // box itself.
  host.hide();
  host.show();
  EXPECT_FALSE(box->isVisible());
  box->show();
  EXPECT_TRUE(box->isVisible());
}

// AllowAdvice sets the advice button's left and width in twips for each appearance: 1 gives 256
// and 2360, 2 gives 180 and 3460, and 3, 0 and 4 give 1 and 6200. The tolerance of 15 allows one
// pixel. Every call re-enables the button, even after Enabled(false).
TEST_F(DecisionBox, LayoutMembers) {
  auto& advice = Child<AdviceButton>(*box, "AdviceButton");
  struct Case {
    int32_t appearance;
    double left, width;
  } cases[] = {{1, 256, 2360}, {2, 180, 3460}, {3, 1, 6200}, {0, 1, 6200}, {4, 1, 6200}};
  for (const auto& c : cases) {
    advice.Enabled(false);
    box->AllowAdvice(static_cast<AdviceButtonAppearance>(c.appearance));
    EXPECT_NEAR(forms::Extender(advice).Left(), c.left, 15) << c.appearance;
    EXPECT_NEAR(forms::Extender(advice).Width(), c.width, 15) << c.appearance;
    EXPECT_TRUE(advice.Enabled());
  }
  // Before a type is chosen, the hole-card and advice buttons are hidden. The table type shows and
  // enables cmdHoleCard but disables cmdOptions and the advice button. The drills type hides
  // cmdOptions.
  EXPECT_FALSE(Button("cmdHoleCard").isVisibleTo(box));
  EXPECT_FALSE(advice.isVisibleTo(box));
  box->DecisionBoxType(TypeOfDecisionBox::forUseWithBlackjackTable);
  EXPECT_TRUE(Button("cmdHoleCard").isVisibleTo(box));
  EXPECT_TRUE(Button("cmdHoleCard").isEnabled());
  EXPECT_FALSE(Button("cmdOptions").isEnabled());
  EXPECT_FALSE(advice.Enabled());
  box->DecisionBoxType(TypeOfDecisionBox::forUseWithDrills);
  EXPECT_FALSE(Button("cmdOptions").isVisibleTo(box));

  // The conversions return 2 for 30 twips in X, 2 for 50 twips in Y and 120 for 10 pixels in X. In
  // Y, 1639 pixels raises error 6, and a non-numeric string raises error 13.
  EXPECT_EQ(box->ConvertFromTwipsToPixelsX(rt::Variant(int16_t{30})), 2);
  EXPECT_EQ(box->ConvertFromTwipsToPixelsY(rt::Variant(int16_t{50})), 2);
  EXPECT_EQ(box->ConvertFromPixelsToTwipsX(rt::Variant(int16_t{10})), 120);
  EXPECT_EQ(ErrorOf([&] { box->ConvertFromPixelsToTwipsY(rt::Variant(int16_t{1639})); }), 6);
  EXPECT_EQ(ErrorOf([&] { box->ConvertFromPixelsToTwipsY(rt::Variant(std::string("ten"))); }), 13);

  // On a scripted 800 x 600 screen at 15 twips per pixel, centring the 6285 x 1680 box gives left
  // (12000 - 6285) / 2 = 2857.5 and top (9000 - 1680) / 2 = 3660.
  rt::InstallScreen(std::make_shared<rt::ScriptedScreenService>(800, 600));
  box->CenterYourSelf();
  EXPECT_NEAR(forms::Extender(*box).Left(), (800 * 15 - 6285) / 2.0, 15);
  EXPECT_NEAR(forms::Extender(*box).Top(), (600 * 15 - 1680) / 2.0, 15);

  // The strategy name is put in upper case at the end of a fixed tooltip text. The Qualifier
  // getter returns its own fixed text, whatever was set.
  std::string strategy = "Basic Player";
  box->ToolTipMessage(strategy);
  EXPECT_EQ(box->ToolTip(), "Click this to see Orvane' recommendation based on: BASIC PLAYER");
  std::string q = "x";
  box->Qualifier(q);
  EXPECT_EQ(box->Qualifier(), "07-08-2001 - 21:00");
}

TEST_F(DecisionBox, AFocusedPlayButtonsOwnLettersPlayOnlyEnabledButtonsWithoutThePreview) {
  // The box's preview takes every play letter; without it, a play button's own handling
  // of the characters typed on it remains: lower case too, the target enabled only.
  box->KeyPreview(false);
  Button("DoubleButton").setEnabled(false);
  Button("StandButton").setFocus();
  QTest::keyClick(&Button("StandButton"), Qt::Key_G);
  QTest::keyClick(&Button("StandButton"), Qt::Key_D);
  QTest::keyClick(&Button("StandButton"), Qt::Key_X);
  // Only G plays here: D's target, DoubleButton, is disabled, and X is not a play letter.
  EXPECT_EQ(Take(), std::vector<std::string>{"PlayerSurrenders"});
  // With it, the same letters play once each, a disabled target included.
  box->KeyPreview(true);
  QTest::keyClick(&Button("StandButton"), Qt::Key_G);
  QTest::keyClick(&Button("StandButton"), Qt::Key_D);
  EXPECT_EQ(Take(), (std::vector<std::string>{"PlayerSurrenders", "PlayerDoublesDown"}));
}

// The move lambda sends a MouseMove with both the local and the global position. sendEvent
// delivers it synchronously, so its effect can be checked on the next line.
TEST_F(DecisionBox, MovesOverThePanelHideTheDescriptionAndOverOptionsReopenItsMenu) {
  box->DecisionBoxType(TypeOfDecisionBox::forUseWithBlackjackTable);
  box->DiddleThePromptShit();
  auto move = [](QWidget& w, QPoint at, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QMouseEvent e(QEvent::MouseMove, at, w.mapToGlobal(QPointF(at)), Qt::NoButton, Qt::NoButton, mods);
    QApplication::sendEvent(&w, &e);
  };
  // A Ctrl move over SplitButton shows the Lo prediction text, the same one Ctrl gives on a click,
  // in a box whose left edge is about 2640 twips.
  move(Button("SplitButton"), QPoint(5, 5), Qt::ControlModifier);
  EXPECT_TRUE(DescriptionShown());
  EXPECT_EQ(Description(), " Low Hitcard");
  EXPECT_NEAR(forms::Extender(Child<forms::PictureBox>(*box, "picDecision")).Left(), 2640, 15);
  move(Button("SplitButton"), QPoint(20, 20));  // over the button: the panel's own move is not raised
  EXPECT_TRUE(DescriptionShown());
  // A move on the ManualPlayButtons panel itself hides the description box.
  move(Child<forms::Panel3D>(*box, "ManualPlayButtons"), QPoint(2, 2));
  EXPECT_FALSE(DescriptionShown());

  auto b = Block("Ann", 12, 0);
  box->SetupTheDecisionBox(b);  // enables Options
  QMenu* options = Item("mnuOptions_POPUP").Menu();
  // Moving over cmdOptions does not open the Options menu; only a click opens it.
  move(Button("cmdOptions"), QPoint(3, 3));
  EXPECT_FALSE(options->isVisible());
  QTest::mouseClick(&Button("cmdOptions"), Qt::LeftButton);
  ASSERT_TRUE(options->isVisible());
  options->hide();
  EXPECT_FALSE(box->PopupOpen());
}

// Focus that moves to the box itself makes the advice button the default and clears SplitButton's
// default flag. Focus on a control inside the box changes neither.
TEST_F(DecisionBox, FocusOnTheBoxMakesTheAdviceButtonTheDefault) {
  auto& advice = Child<AdviceButton>(*box, "AdviceButton");
  Button("SplitButton").Default(true);
  EXPECT_FALSE(advice.DEFAULT());
  Button("HitButton").setFocus(Qt::OtherFocusReason);  // a control inside it: no change
  EXPECT_FALSE(advice.DEFAULT());
  box->setFocus(Qt::OtherFocusReason);
  EXPECT_TRUE(advice.DEFAULT());
  EXPECT_FALSE(Button("SplitButton").Default());
}

// At the table the advice button covers the caption line's right end: the caption of a
// decision ends before it, for names up to about ten letters.
TEST_F(DecisionBox, ATablesCaptionEndsBeforeTheAdviceButton) {
  // The advice button's left edge is taken in the box's coordinates. The caption's advance width
  // in the label's font, for a three-letter name and an eleven-letter name, must stay below it.
  box->DecisionBoxType(TypeOfDecisionBox::forUseWithBlackjackTable);
  auto& label = Child<forms::Label>(*box, "lblUserControlCaption");
  const int adviceLeft = Child<forms::CommandButton>(Child<AdviceButton>(*box, "AdviceButton"), "cmdAdviceButton")
                             .mapTo(box, QPoint(0, 0))
                             .x();
  for (const char* name : {"Ann", "Bartholomew"}) {
    auto b = Block(name, 7, 7);
    box->SetupTheDecisionBox(b);
    const int end = QFontMetrics(label.font()).horizontalAdvance(QString::fromStdString(Caption()));
    EXPECT_LT(end, adviceLeft) << name;
  }
  // The play buttons' pictures stand above their captions.
  for (const char* name : {"HitButton", "StandButton", "SplitButton", "DoubleButton", "SurrenderButton"}) {
    auto& b = PlayButton(name);
    EXPECT_FALSE(b.Picture().isNull()) << name;
    EXPECT_LT(b.PictureRect().bottom(), b.CaptionRect().top()) << name;
  }
  // Saves a picture of the box as set up for the table.
  forms::testing::SaveScreenshot(*box, "kelvadrin_Decision_table");
}

// With the small advice button at the table, the point at the hole-card button's centre and a
// point 40 pixels into the advice button on the caption row must both hit the advice button or one
// of its children.
TEST_F(DecisionBox, TheAdviceButtonComesToTheFrontAndGoesBackAboveTheCaptionLine) {
  box->DecisionBoxType(TypeOfDecisionBox::forUseWithBlackjackTable);
  auto& advice = Child<AdviceButton>(*box, "AdviceButton");
  box->AllowAdvice(AdviceButtonAppearance::SmallButton);
  // Over the hole-card button's row and the caption line: the advice button, sent back,
  // stays above the caption line and over the three command buttons.
  const QPoint overHoleCard = Button("cmdHoleCard").geometry().center();
  EXPECT_TRUE(advice.isAncestorOf(box->childAt(overHoleCard)) || box->childAt(overHoleCard) == &advice);
  const QPoint overCaption(advice.x() + 40, 5);
  EXPECT_TRUE(advice.isAncestorOf(box->childAt(overCaption))) ;
  // Showing the strategy list moves the advice button to the end of the box's children, which is
  // the top of Qt's stacking order among its siblings.
  emit advice.StrategyListBoxVisibilityChanged(true);
  EXPECT_EQ(box->children().indexOf(&advice), box->children().size() - 1);
}

}  // namespace
