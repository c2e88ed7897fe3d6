/*
 * Exercises OrvaneErrorMessages and ObjectDebugObject against a scripted message-box service, so
 * no real window opens and each box can be inspected. The fixture installs a fresh
 * ScriptedMessageBoxService before each test. Its Shown list records every box request in order,
 * and Answer or AnswerWith decide what the next box returns. The tests check each method's title,
 * text, icon, buttons and style number, how answers become return codes, when beeps happen
 * relative to boxes, and how the debug object keeps the texts it is given.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "rt/error.h"
#include "rt/msgbox.h"
#include "rt/state.h"
#include "tillavent/ObjectDebugObject.h"
#include "tillavent/OrvaneErrorMessages.h"

using rt::MessageBoxRequest;
using rt::MsgButtons;
using rt::MsgIcon;
using rt::MsgResult;
using tillavent::ObjectDebugObject;
using tillavent::OrvaneErrorMessages;

namespace {

class ScriptedBoxes : public ::testing::Test {
 protected:
  // Installed before each test, so every box the calls show lands in this recorder.
  void SetUp() override { rt::InstallMessageBoxes(boxes); }
  std::shared_ptr<rt::ScriptedMessageBoxService> boxes = std::make_shared<rt::ScriptedMessageBoxService>();
};

TEST_F(ScriptedBoxes, EachBoxHasItsTitleIconAndButtons) {
  OrvaneErrorMessages m;
  struct Case {
    const char* name;
    std::function<void()> call;
    MessageBoxRequest box;
    // The style number the request reports for its icon and buttons, checked separately from the
    // request itself.
    int32_t style;
  } cases[] = {
      {"BeepStopMessage", [&] { m.BeepStopMessage("disk gone"); },
       {"E R R O R", "disk gone", MsgIcon::Critical, MsgButtons::OKOnly}, 16},
      {"ComingInVersion", [&] { m.ComingInVersion("5.1"); },
       {"Please Reply", "Coming in Version 5.1.....", MsgIcon::Information, MsgButtons::OKOnly}, 64},
      {"ComingInVersionMessage", [&] { m.ComingInVersionMessage(); },
       {"Please Reply", "Coming in Version 4.50.....", MsgIcon::Information, MsgButtons::OKOnly}, 64},
      {"DisplayOKMessage", [&] { m.DisplayOKMessage("saved"); },
       {"Please Reply", "saved", MsgIcon::Information, MsgButtons::OKOnly}, 64},
      {"DisplaySTOPMessage", [&] { m.DisplaySTOPMessage("bad shoe"); },
       {"Fatal Error!", "bad shoe", MsgIcon::Critical, MsgButtons::OKOnly}, 16},
      {"DisplayWarningMessage", [&] { m.DisplayWarningMessage("careful"); },
       {"Warning!", "careful", MsgIcon::Question, MsgButtons::OKOnly}, 32},
      {"DisplayYesNoCancelMessage", [&] { m.DisplayYesNoCancelMessage("save?"); },
       {"Warning!", "save?", MsgIcon::Question, MsgButtons::YesNoCancel}, 35},
      {"DisplayYesNoMessage", [&] { m.DisplayYesNoMessage("sure?"); },
       {"Warning!", "sure?", MsgIcon::Question, MsgButtons::YesNo}, 36},
  };
  for (const Case& c : cases) {
    // Counting from before each call confirms that each method shows exactly one box.
    size_t before = boxes->Shown().size();
    c.call();
    ASSERT_EQ(boxes->Shown().size(), before + 1) << c.name;
    const MessageBoxRequest& shown = boxes->Shown().back();
    EXPECT_EQ(shown, c.box) << c.name;
    EXPECT_EQ(shown.Style(), c.style) << c.name;
  }
}

TEST_F(ScriptedBoxes, QuestionBoxesReturnThePlatformCodes) {
  OrvaneErrorMessages m;
  struct Case {
    MsgResult answer;
    int16_t yesNoCancel;
    bool yesNo;
  } cases[] = {
      {MsgResult::Yes, 6, true},
      {MsgResult::No, 7, false},
      {MsgResult::Cancel, 2, true},  // a Yes/No box only says false for No
  };
  for (const Case& c : cases) {
    boxes->Answer(c.answer);
    EXPECT_EQ(m.DisplayYesNoCancelMessage("q"), c.yesNoCancel) << static_cast<int>(c.answer);
    boxes->Answer(c.answer);
    EXPECT_EQ(m.DisplayYesNoMessage("q"), c.yesNo) << static_cast<int>(c.answer);
  }
}

TEST_F(ScriptedBoxes, OnlyTheStopMessageBeepsAndItBeepsBeforeItsBox) {
  std::vector<int64_t> beepsWhenShown;
  // Records the beep count at the moment each box appears, then answers with the first button of
  // the box's set so no scripted answer is needed.
  boxes->AnswerWith([&](const MessageBoxRequest& r) {
    beepsWhenShown.push_back(rt::BeepCount());
    return rt::ButtonsOf(r.buttons).front();
  });
  OrvaneErrorMessages m;
  m.DisplaySTOPMessage("a");
  m.DisplayOKMessage("b");
  m.BeepStopMessage("c");
  m.DisplayWarningMessage("d");
  // The stop box appears with 0 beeps, so DisplaySTOPMessage does not beep. BeepStopMessage's box
  // already sees 1, so its beep comes before the box.
  EXPECT_EQ(beepsWhenShown, (std::vector<int64_t>{0, 0, 1, 1}));
  EXPECT_EQ(rt::BeepCount(), 1);
}

TEST_F(ScriptedBoxes, DebugObjectShowsItsDefaultTextsUnderItsTitle) {
  ObjectDebugObject d;
  d.DisplayAnInitMessage();
  d.DisplayATerminateMessage();
  ASSERT_EQ(boxes->Shown().size(), 2u);
  EXPECT_EQ(boxes->Shown()[0],
            (MessageBoxRequest{"OBject TiTle Unknown!", "Object Initializer Unknown", MsgIcon::Information,
                               MsgButtons::OKOnly}));
  EXPECT_EQ(boxes->Shown()[1],
            (MessageBoxRequest{"OBject TiTle Unknown!", "Object Termination Unknown", MsgIcon::Information,
                               MsgButtons::OKOnly}));
}

TEST_F(ScriptedBoxes, DebugObjectKeepsAGivenTextForTheNextCall) {
  ObjectDebugObject d;
  d.ObjectTitle("Shoe");
  d.DisplayAnInitMessage(rt::Variant("shoe made"));
  d.DisplayAnInitMessage();
  // An int16 Variant is stored as its text form, "42".
  d.DisplayATerminateMessage(rt::Variant(int16_t{42}));
  d.DisplayATerminateMessage();
  ASSERT_EQ(boxes->Shown().size(), 4u);
  EXPECT_EQ(boxes->Shown()[0].text, "shoe made");
  EXPECT_EQ(boxes->Shown()[1].text, "shoe made");
  EXPECT_EQ(boxes->Shown()[2].text, "42");
  EXPECT_EQ(boxes->Shown()[3].text, "42");
  // Setting ObjectTitle once gives all four boxes that title.
  for (const auto& b : boxes->Shown()) EXPECT_EQ(b.title, "Shoe");
  EXPECT_EQ(d.InitMessage(), "shoe made");
  EXPECT_EQ(d.TerminateMessage(), "42");
}

TEST_F(ScriptedBoxes, DebugObjectGivenNullRaises94AndShowsNothing) {
  ObjectDebugObject d;
  for (int which = 0; which < 2; ++which) {
    try {
      if (which == 0) d.DisplayAnInitMessage(rt::Variant::Null());
      else d.DisplayATerminateMessage(rt::Variant::Null());
      ADD_FAILURE() << "no error";
    } catch (const rt::RuntimeError& e) {
      EXPECT_EQ(e.Number(), 94);
    }
  }
  // ToText raises before the assignment, so the stored texts stay at their defaults and no box
  // appears.
  EXPECT_TRUE(boxes->Shown().empty());
  EXPECT_EQ(d.InitMessage(), "Object Initializer Unknown");
  EXPECT_EQ(d.TerminateMessage(), "Object Termination Unknown");
}

}  // namespace
