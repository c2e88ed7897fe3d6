#include <gtest/gtest.h>

#include <memory>

#include "rt/msgbox.h"
#include "rt/sound.h"
#include "rt/state.h"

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
  EXPECT_EQ(boxes->Shown()[0].Style(), 4 + 32);
  rt::Sound().PlayWave(std::make_shared<const std::vector<uint8_t>>(3, uint8_t{1}));
  EXPECT_EQ(sound->Played().size(), 1u);

  auto fallback = std::make_shared<rt::ScriptedMessageBoxService>();
  rt::SetDefaultMessageBoxes(fallback);
  rt::ResetProcessState();
  rt::MsgBox("after", rt::MsgButtons::OKOnly, rt::MsgIcon::None, "t");
  EXPECT_EQ(boxes->Shown().size(), 1u);
  EXPECT_EQ(fallback->Shown().size(), 1u);
  EXPECT_NE(dynamic_cast<rt::SilentSoundService*>(&rt::Sound()), nullptr);
  rt::SetDefaultMessageBoxes(nullptr);  // headless again
  EXPECT_NE(dynamic_cast<rt::HeadlessMessageBoxService*>(&rt::MessageBoxes()), nullptr);
}

}  // namespace
