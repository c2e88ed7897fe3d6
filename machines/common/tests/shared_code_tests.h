/*
 * Typed tests of the ini-file class and the Leftovers random helpers that each machine library
 * carries; a library's test program instantiates them with its own Case. Each test gets a fresh
 * start folder where ShuffleMachines.Ini is written beforehand and read back afterwards. Script
 * replaces the library's random slot with a fixed list of draws and returns the source, so a test
 * can check the exact calls made. The tests cover defaults, number parsing, overflow, when and how
 * the file is written, and how the helpers use the draws.
 */
#pragma once
// Tests of the code both machine libraries carry, written once and instantiated in each
// library's test program. A Case names the library's types and its random slot.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "rt/error.h"
#include "rt/path.h"
#include "rt/random.h"
#include "testsupport.h"

namespace machines::testing {

template <class Case>
class SharedMachineCode : public ::testing::Test {
 protected:
  using Ini = typename Case::Ini;
  using Leftovers = typename Case::Leftovers;

  // The Ini tests expect ShuffleMachines.Ini directly under this folder, so each Ini is created
  // while this folder is current.
  rt::testing::TempStartFolder start;

  // Draws are handed out in list order to whatever asks the library's slot next; the returned
  // source records every call with its bounds.
  std::shared_ptr<rt::ScriptedRandomSource> Script(std::vector<int16_t> draws) {
    return rt::testing::ScriptDraws(Case::kRandomSlot, std::move(draws));
  }
  void WriteIni(const std::string& text) { start.WriteFile("ShuffleMachines.Ini", text); }
  std::string IniText() { return start.ReadFile("ShuffleMachines.Ini"); }
};

TYPED_TEST_SUITE_P(SharedMachineCode);

TYPED_TEST_P(SharedMachineCode, NoFileReadsZerosAndTheEndWritesAllThreeKeys) {
  {
    // The inner scope ends the object before the file is read, because the file only appears when
    // the object ends.
    typename TestFixture::Ini ini;
    EXPECT_EQ(static_cast<int32_t>(ini.IntertwineFactor()), 0);
    EXPECT_EQ(static_cast<int32_t>(ini.ShuffleRepetitions()), 0);
    EXPECT_EQ(static_cast<int32_t>(ini.unShuffledClump()), 0);
    EXPECT_FALSE(std::filesystem::exists(this->start.Path() / "ShuffleMachines.Ini"));
  }
  // The section name, key spelling and order, and CRLF line endings are all part of what is
  // checked.
  EXPECT_EQ(this->IniText(), "[BOX Parameters]\r\nIntertwineFactor=0\r\nShuffleRepetitions=0\r\nUnShuffledClump=0\r\n");
}

TYPED_TEST_P(SharedMachineCode, ReadsTheThreeValues) {
  // Mixed case in the section and key names shows that matching ignores case, while the values
  // keep their signs.
  this->WriteIni("[box parameters]\r\nintertwinefactor=-1\r\nShuffleRepetitions=5\r\nUNSHUFFLEDCLUMP=20\r\n");
  typename TestFixture::Ini ini;
  EXPECT_EQ(static_cast<int32_t>(ini.IntertwineFactor()), -1);
  EXPECT_EQ(static_cast<int32_t>(ini.ShuffleRepetitions()), 5);
  EXPECT_EQ(static_cast<int32_t>(ini.unShuffledClump()), 20);
}

TYPED_TEST_P(SharedMachineCode, ReadsNumbersAsValDoesAndRoundsHalvesToEven) {
  struct Case {
    const char* text;
    int32_t value;
  };
  // 2.5 gives 2 and 3.5 gives 4 (halves go to the even number); "Six" gives 0; "12 cards" stops at
  // the first letter; "1 5" gives 15 because inner spaces are skipped; an empty value gives 0.
  const Case cases[] = {{"2.5", 2},       {"3.5", 4},   {"Six", 0},          {"12 cards", 12},
                        {"  -7", -7},     {"1 5", 15},  {"2147483647", 2147483647}, {"", 0}};
  for (const auto& c : cases) {
    this->WriteIni(std::string("[BOX Parameters]\r\nUnShuffledClump=") + c.text + "\r\n");
    typename TestFixture::Ini ini;
    EXPECT_EQ(static_cast<int32_t>(ini.unShuffledClump()), c.value) << c.text;
  }
}

TYPED_TEST_P(SharedMachineCode, ANumberBeyond32BitsRaisesOverflowAndWritesNothing) {
  const std::string text = "[BOX Parameters]\r\nShuffleRepetitions=2147483648\r\n";
  this->WriteIni(text);
  // 2147483648 is one past the largest int32, so the constructor raises 6 (overflow).
  EXPECT_EQ(rt::testing::ErrorOf([] { typename TestFixture::Ini ini; }), 6);
  // The constructor failed, so nothing rewrites the file and it keeps its exact text.
  EXPECT_EQ(this->IniText(), text);
}

TYPED_TEST_P(SharedMachineCode, LetsAreWrittenWhenTheObjectEndsAndOtherLinesStay) {
  this->WriteIni("; kept\r\n[BOX Parameters]\r\nUnShuffledClump=5\r\nOther=x\r\n[Elsewhere]\r\nK=v\r\n");
  {
    typename TestFixture::Ini ini;
    ini.unShuffledClump(static_cast<typename TestFixture::Ini::ClumpType>(30));
    ini.IntertwineFactor(machines::SMBoxTypesOfIntertwine::ShouldBeTight);
  }
  // UnShuffledClump is replaced where it was, Other stays, and the missing keys are appended at
  // the end of the section, before [Elsewhere]. ShouldBeTight is written as -1.
  EXPECT_EQ(this->IniText(),
            "; kept\r\n[BOX Parameters]\r\nUnShuffledClump=30\r\nOther=x\r\nIntertwineFactor=-1\r\n"
            "ShuffleRepetitions=0\r\n[Elsewhere]\r\nK=v\r\n");
}

TYPED_TEST_P(SharedMachineCode, KeepsTheFolderCurrentAtCreation) {
  this->start.MakeFolder("Later");
  {
    typename TestFixture::Ini ini;
    // The current folder changes after construction, so any write that follows the current folder
    // would land in Later.
    rt::ChDir("Later");
    ini.OpenTheIniFile();  // the path is fixed already
  }
  EXPECT_TRUE(std::filesystem::exists(this->start.Path() / "ShuffleMachines.Ini"));
  EXPECT_FALSE(std::filesystem::exists(this->start.Path() / "Later" / "ShuffleMachines.Ini"));
}

TYPED_TEST_P(SharedMachineCode, AFailedWriteGoesUnnoticed) {
  this->start.MakeFolder("Gone");
  rt::ChDir("Gone");
  {
    typename TestFixture::Ini ini;
    // The folder is removed while the object lives, so its write at the end has nowhere to go.
    std::filesystem::remove(this->start.Path() / "Gone");
  }  // nothing raised
  EXPECT_FALSE(std::filesystem::exists(this->start.Path() / "Gone"));
}

TYPED_TEST_P(SharedMachineCode, LeftoversDrawFromTheLibrarysOwnSource) {
  auto s = this->Script({1, -1, 3, 1, -1, 17});
  using L = typename TestFixture::Leftovers;
  // 10 + 1 × (-1) = 9; each call asks for a magnitude first and then a sign.
  EXPECT_EQ(L::PlusOrMinus(10, 1), 9);   // r = 1 (drawn first), s = -1
  EXPECT_EQ(L::PlusOrMinus(10, 3), 13);  // r = 3, s = 1
  // Only a sign is drawn here (-1), so 12 becomes -12.
  EXPECT_EQ(L::PlusOrMinusValue(12), -12);
  EXPECT_EQ(L::RandomInRange(5, 60), 17);
  using C = rt::ScriptedRandomSource::Call;
  EXPECT_EQ(s->Calls(), (std::vector<C>{{C::UpTo, 1, 0},
                                        {C::Between, -1, 1},
                                        {C::UpTo, 3, 0},
                                        {C::Between, -1, 1},
                                        {C::Between, -1, 1},
                                        {C::Between, 5, 60}}));
  // 32700 + 100 × 1 = 32800 exceeds the int16 range; PlusOrMinusValue(-32768) with sign -1 gives
  // 32768, also out of range.
  this->Script({100, 1, -1});
  EXPECT_EQ(rt::testing::ErrorOf([] { L::PlusOrMinus(32700, 100); }), 6);
  EXPECT_EQ(rt::testing::ErrorOf([] { L::PlusOrMinusValue(-32768); }), 6);
}

// Every TYPED_TEST_P above has to be named here, or gtest reports the suite as malformed.
REGISTER_TYPED_TEST_SUITE_P(SharedMachineCode, NoFileReadsZerosAndTheEndWritesAllThreeKeys, ReadsTheThreeValues,
                            ReadsNumbersAsValDoesAndRoundsHalvesToEven,
                            ANumberBeyond32BitsRaisesOverflowAndWritesNothing,
                            LetsAreWrittenWhenTheObjectEndsAndOtherLinesStay, KeepsTheFolderCurrentAtCreation,
                            AFailedWriteGoesUnnoticed, LeftoversDrawFromTheLibrarysOwnSource);

}  // namespace machines::testing
