/*
 * Tests the runtime's message-box, sound and unhandled-error services. With nothing installed, a
 * box answers its default button (Yes for YesNoCancel, Retry for RetryCancel), beeps are only
 * counted and sound goes to a silent service. Installed services replace these until
 * ResetProcessState, after which a default set by SetDefaultMessageBoxes answers boxes.
 * CurrentError turns any caught exception into an UnhandledError, and ReportUnhandledError hands
 * one to the installed service.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <new>
#include <stdexcept>

#include "rt/error.h"
#include "rt/msgbox.h"
#include "rt/sound.h"
#include "rt/state.h"
#include "rt/unhandled.h"
#include "testsupport.h"

namespace {

TEST(HeadlessServices, BoxesAnswerTheirDefaultButtonBeepsAreCountedNothingPlays) {
  EXPECT_EQ(rt::MsgBox("t", rt::MsgButtons::YesNoCancel, rt::MsgIcon::Question, "x"), rt::MsgResult::Yes);
  EXPECT_EQ(rt::MsgBox("t", rt::MsgButtons::RetryCancel, rt::MsgIcon::None, "x"), rt::MsgResult::Retry);
  rt::Beep();
  rt::Beep();
  EXPECT_EQ(rt::BeepCount(), 2);
  EXPECT_NE(dynamic_cast<rt::SilentSoundService*>(&rt::Sound()), nullptr);
  EXPECT_NO_THROW(rt::Sound().PlayWave(nullptr));
}

TEST(HeadlessServices, InstalledServicesLastUntilTheResetDefaultsOutliveIt) {
  auto boxes = std::make_shared<rt::ScriptedMessageBoxService>();
  boxes->Answer(rt::MsgResult::No);
  rt::InstallMessageBoxes(boxes);
  auto sound = std::make_shared<rt::RecordingSoundService>();
  rt::InstallSound(sound);
  EXPECT_EQ(rt::MsgBox("Sure?", rt::MsgButtons::YesNo, rt::MsgIcon::Question, "Warning!"), rt::MsgResult::No);
  ASSERT_EQ(boxes->Shown().size(), 1u);
  // The style sums the YesNo buttons' 4 and the Question icon's 32.
  EXPECT_EQ(boxes->Shown()[0].Style(), 4 + 32);
  rt::Sound().PlayWave(std::make_shared<const std::vector<uint8_t>>(3, uint8_t{1}));
  EXPECT_EQ(sound->Played().size(), 1u);

  auto fallback = std::make_shared<rt::ScriptedMessageBoxService>();
  rt::SetDefaultMessageBoxes(fallback);
  // The reset drops the installed boxes and sound, but not the default set just before it, so the
  // next box reaches `fallback` and `boxes` still counts one.
  rt::ResetProcessState();
  rt::MsgBox("after", rt::MsgButtons::OKOnly, rt::MsgIcon::None, "t");
  EXPECT_EQ(boxes->Shown().size(), 1u);
  EXPECT_EQ(fallback->Shown().size(), 1u);
  EXPECT_NE(dynamic_cast<rt::SilentSoundService*>(&rt::Sound()), nullptr);
  // A null default brings back the headless service.
  rt::SetDefaultMessageBoxes(nullptr);  // headless again
  EXPECT_NE(dynamic_cast<rt::HeadlessMessageBoxService*>(&rt::MessageBoxes()), nullptr);
}

// ---- Unhandled errors

rt::UnhandledError Described(const std::function<void()>& raise) {
  try {
    raise();
  } catch (...) {
    // CurrentError is called inside the catch, where the thrown exception is still the current
    // one.
    return rt::CurrentError("Caption");
  }
  // Only a `raise` that throws nothing reaches this, and its empty result differs from every
  // expected case.
  return {};
}

TEST(UnhandledErrors, EveryKindOfExceptionIsDescribedAsARunTimeError) {
  struct Case {
    const char* what;
    std::function<void()> raise;
    rt::UnhandledError expected;
  };
  // bad_alloc maps to 7, and any other exception to 51. A standard exception adds its what() text
  // after "Internal error: ", and a non-standard throw such as an int gets the bare text.
  const Case cases[] = {
      {"standard error", [] { rt::Raise(9); }, {9, "", "Subscript out of range", "Caption"}},
      {"object error", [] { rt::Raise(rt::kObjectErrorBase + 1015, "Machine", "No room"); },
       {rt::kObjectErrorBase + 1015, "Machine", "No room", "Caption"}},
      {"out of memory", [] { throw std::bad_alloc(); }, {7, "", "Out of memory", "Caption"}},
      {"library exception", [] { throw std::out_of_range("vector index"); },
       {51, "", "Internal error: vector index", "Caption"}},
      {"anything else", [] { throw 42; }, {51, "", "Internal error", "Caption"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Described(c.raise), c.expected) << c.what;
  // Text is "Run-time error N", a blank line, then the description.
  EXPECT_EQ(Described([] { rt::Raise(9); }).Text(), "Run-time error 9\n\nSubscript out of range");
}

TEST(UnhandledErrors, TheBoxShowsTheErrorUnderTheWindowsCaption) {
  auto boxes = std::make_shared<rt::ScriptedMessageBoxService>();
  rt::InstallMessageBoxes(boxes);
  rt::InstallUnhandledErrors(std::make_shared<rt::ErrorBoxService>());
  // The last field, "Program", becomes the box's caption, shown with the Critical icon and an OK
  // button only.
  rt::ReportUnhandledError({11, "Stats", "Division by zero", "Program"});
  ASSERT_EQ(boxes->Shown().size(), 1u);
  EXPECT_EQ(boxes->Shown()[0], (rt::MessageBoxRequest{"Program", "Run-time error 11\n\nDivision by zero",
                                                      rt::MsgIcon::Critical, rt::MsgButtons::OKOnly}));
}

TEST(UnhandledErrors, TestsRecordThemAndAReportThatFailsIsDropped) {
  rt::ReportUnhandledError({5, "", "Invalid procedure call or argument", "t"});
  std::vector<rt::UnhandledError> taken = rt::testing::TakeUnhandledErrors();
  ASSERT_EQ(taken.size(), 1u);
  EXPECT_EQ(taken[0].number, 5);
  // Taking the recorded errors empties the record.
  EXPECT_TRUE(rt::testing::TakeUnhandledErrors().empty());

  struct Failing : rt::UnhandledErrorService {
    void Report(const rt::UnhandledError&) override { rt::Raise(5); }
  };
  rt::InstallUnhandledErrors(std::make_shared<Failing>());
  // A service whose Report raises must not pass the error on to the caller.
  EXPECT_NO_THROW(rt::ReportUnhandledError({9, "", "", "t"}));
}

}  // namespace
