// The user INI file: its properties, the user-data read and the game-number box.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "quillane/theUserINIFile.h"
#include "quillane_test_support.h"

namespace quillane {
namespace {

using testing::ErrorOf;

struct UserIniTest : testing::IniFixture {
  // Hands the file system and the settings over, reading the user data.
  void Start() { user.HereIsYourNeededData(files, settings); }

  // The settings object is shared so the checks can inspect what the read stored in it.
  std::shared_ptr<wystrel::SoftwareSettings> settings = std::make_shared<wystrel::SoftwareSettings>();
  theUserINIFile user;
};

TEST_F(UserIniTest, TheUserDataReadFillsTheSettingsAndTheRecord) {
  Write("User.Ini",
        "[Logistics]\nSequentialBetting=Yes\nSlideDisplayCards=Yes\nRandomNumberGenerationMethod=3\n"
        "MidCardsAre=Neutral\nTuckHoleCard=Yes\nAllowPlayerSeatRotation=Yes\nDisplaySeatNumbers=Yes\n"
        "ToggleAutoManualBet=Yes\nPlayerStatRadioButtons=Yes\nManualPlayerRestrictions=Yes\n"
        "RoundsCounterProgressBar=Yes\nPlayButtonPrompts=Yes\nOnIlLegalPlay=Stand\n"
        "[User Modifiable]\nUnlimitedBankRoll=Yes\nRandomNames=Yes\nInitialBankRoll=-2500\n"
        "ShowOriginalBetAfterwards=Yes\nGameNumber=-12\n"
        "[Summary Statistics]\nFirstBaseOpportunities=4\nIncludeSurrendersAsLosses=Yes\n"
        "DisplayTheModeOnDealerBreaks=Yes\n"
        "[Playing Log]\nManualPlayersOnly=Yes\n"
        "[Visual]\nCasinoClock=2\nErasePayoffs=Yes\nMultiResolution=Yes\nColorCodeStats=Yes\n"
        "BlankBettingCircles=Yes\nMessageBoxYPosition=300\n"
        "[Casino Environment]\nDirectCasinoEntry=Yes\n");
  // One read fills both the SystemStuff record and the settings from every section written above.
  Start();
  const wystrel::SystemStuff& r = user.SystemSettings();
  EXPECT_TRUE(r.SequentialBetting && r.SlideDisplayCards && r.UnlimitedBankRoll);
  EXPECT_EQ(r.FBaseOp, 4);
  // Unused2 holds the RandomNumberGenerationMethod value, 3.
  EXPECT_EQ(r.Unused2, 3);
  EXPECT_EQ(user.RandomNumberGenerationMethod(), 3);
  const wystrel::SoftwareSettings& s = *settings;
  EXPECT_TRUE(s.ManualPlayersOnly() && s.RandomNames() && s.DirectCasinoEntry() && s.ErasePayoffs() &&
              s.TuckHoleCard() && s.MultiResolution() && s.ColorCodeStats() && s.ShowOriginalBet() &&
              s.AllowPlayerSeatRotation() && s.DisplaySeatNumbers() && s.BlankBettingCircles() &&
              s.ToggleAutoManualBet() && s.PlayerStatRadioButtons() && s.ManualPlayerRestrictions() &&
              s.IncludeSurrendersAsLosses() && s.DisplayTheModeOnDealerBreaks());
  EXPECT_EQ(s.MidCardsAre(), "Neutral");
  // GameNumber=-12 is stored as its absolute value, 12.
  EXPECT_EQ(s.GameNo(), 12);
  EXPECT_EQ(s.CasinoClock(), 2);
  // OnIlLegalPlay=Stand in [Logistics] gives 2.
  EXPECT_EQ(s.IllegalPlay(), 2);
  EXPECT_EQ(s.InitialBankroll(), -2500);
  EXPECT_EQ(s.MessageBoxYPosition(), 300);
  // Yes on these two keys is stored as -1, not 1.
  EXPECT_EQ(s.RoundsCounterProgressBar(), -1);
  EXPECT_EQ(s.PromptPlayButtons(), -1);
  // The read installs the handed file system as the library's one.
  EXPECT_EQ(INIFileSystem(), files);
}

TEST_F(UserIniTest, AnEmptyFileReadsOffAndZero) {
  Write("User.Ini", "[Logistics]\nMidCardsAre=neutral\n");
  // A value set before the read is overwritten: IllegalPlay ends at 1, not 9.
  settings->IllegalPlay(9);
  Start();
  EXPECT_EQ(user.SystemSettings(), wystrel::SystemStuff{});
  // The lowercase neutral does not match, so MidCardsAre falls back to Mid.
  EXPECT_EQ(settings->MidCardsAre(), "Mid");
  EXPECT_EQ(settings->IllegalPlay(), 1);
  EXPECT_EQ(settings->GameNo(), 0);
  EXPECT_FALSE(settings->DirectCasinoEntry());
  EXPECT_EQ(settings->RoundsCounterProgressBar(), 0);
  // The file has no game number, so no game-number box appears.
  for (const std::string& text : BoxTexts()) EXPECT_NE(text, "Game# from User.Ini is in effect");
}

TEST_F(UserIniTest, IllegalPlay) {
  // [Logistics] decides when it holds exactly Hit (1) or Stand (2). Otherwise [User Modifiable]
  // gives 4 for exactly Double and 1 for anything else; for example, lowercase stand with Double
  // gives 4.
  struct Case {
    const char* logistics;
    const char* user;
    int16_t play;
  } cases[] = {{"Hit", "Double", 1},   {"Stand", "Double", 2}, {"Double", "", 1}, {"", "Double", 4},
               {"stand", "Double", 4}, {"", "double", 1},      {"", "", 1}};
  for (const Case& c : cases) {
    Write("User.Ini", std::string("[Logistics]\nOnIlLegalPlay=") + c.logistics + "\n[User Modifiable]\nOnIlLegalPlay=" +
                          c.user + "\n");
    Start();
    EXPECT_EQ(settings->IllegalPlay(), c.play) << c.logistics << "/" << c.user;
  }
}

TEST_F(UserIniTest, TheGameNumberBox) {
  // A negative number is taken as its absolute value without asking. The box appears only for a
  // positive number with PromptUserIniGameNo=Yes, and 0 shows none.
  struct Case {
    const char* number;
    const char* prompt;
    bool box;
    int16_t game;
  } cases[] = {{"-7", "Yes", false, 7}, {"7", "Yes", true, 7}, {"7", "No", false, 7}, {"0", "Yes", false, 0}};
  for (const Case& c : cases) {
    const size_t shown = boxes->Shown().size();
    Write("User.Ini", std::string("[User Modifiable]\nGameNumber=") + c.number + "\n[Logistics]\nPromptUserIniGameNo=" +
                          c.prompt + "\n");
    Start();
    EXPECT_EQ(settings->GameNo(), c.game) << c.number << " " << c.prompt;
    ASSERT_EQ(boxes->Shown().size() - shown, c.box ? 1u : 0u) << c.number << " " << c.prompt;
    if (c.box) {
      EXPECT_EQ(boxes->Shown().back().text, "Game# from User.Ini is in effect");
      EXPECT_EQ(boxes->Shown().back().title, "Please Reply");
    }
  }
  // Its absolute value does not fit 16 bits.
  Write("User.Ini", "[User Modifiable]\nGameNumber=-32768\n");
  // 32768 is one past 32767, the int16_t maximum.
  EXPECT_EQ(ErrorOf([&] { Start(); }), 6);
}

TEST_F(UserIniTest, RandomNumberGenerationMethodIsAtLeastOne) {
  // Anything below 1, an empty value included, reads as 1; 2 and above read as written.
  for (auto [text, method] : {std::pair{"", 1}, {"0", 1}, {"-4", 1}, {"1", 1}, {"2", 2}}) {
    Write("User.Ini", std::string("[Logistics]\nRandomNumberGenerationMethod=") + text + "\n");
    Start();
    EXPECT_EQ(user.RandomNumberGenerationMethod(), method) << text;
  }
}

TEST_F(UserIniTest, ReadingIntoTheHostsRecord) {
  Write("User.Ini", "[Summary Statistics]\nFirstBaseOpportunities=6\n[User Modifiable]\nRandomNames=Yes\n");
  Start();
  wystrel::SystemStuff host;
  host.RefreshIncrement = 777;
  auto other = std::make_shared<wystrel::SoftwareSettings>();
  // Reading into the host's record makes SystemSettings refer to it, and fields the file lacks,
  // such as RefreshIncrement, keep the host's values.
  user.ReadYourDataInto(other, host);
  EXPECT_EQ(&user.SystemSettings(), &host);
  EXPECT_EQ(host.FBaseOp, 6);
  EXPECT_EQ(host.RefreshIncrement, 777);
  EXPECT_TRUE(other->RandomNames());
  EXPECT_EQ(INIFileSystem(), files);
}

TEST_F(UserIniTest, WithoutSettingsTheReadStopsAtStepSix) {
  Write("User.Ini", "[Logistics]\nSequentialBetting=Yes\nRandomNumberGenerationMethod=2\n");
  // Without a settings object the read raises 91, but only after the system record is filled, as
  // the next checks show.
  EXPECT_EQ(ErrorOf([&] { user.HereIsYourNeededData(files, nullptr); }), 91);
  EXPECT_TRUE(user.SystemSettings().SequentialBetting);
  EXPECT_EQ(user.SystemSettings().Unused2, 2);
}

TEST_F(UserIniTest, YesNoAndNumberPropertiesWriteAndReadBack) {
  Start();
  // Each set writes User.Ini at once and each get reads the file again, as the lowercase yes at
  // the end shows.
  user.AutoSaveOKMessage(true);
  user.OrvaneBanner(false);
  user.HelpListIsActive(true);
  user.HointerIsRound(true);
  user.UseHoleCardReader(true);
  user.OrvaneEyeSweepDirection(-3);
  user.OrvaneEyeSweepDistance(120);
  // 40000 is written in full but does not fit int16_t; read back, it becomes 40000 - 65536 =
  // -25536.
  user.OrvaneEyeSweepTime(40000);
  user.Top10ListDisplayMode(2);
  user.Top10ListEntryCount(4);
  EXPECT_TRUE(user.AutoSaveOKMessage());
  EXPECT_FALSE(user.OrvaneBanner());
  // OKToTossTheBanner and OKToDisplayHelpList match OrvaneBanner and HelpListIsActive here.
  EXPECT_FALSE(user.OKToTossTheBanner());
  EXPECT_TRUE(user.HelpListIsActive());
  EXPECT_TRUE(user.OKToDisplayHelpList());
  EXPECT_TRUE(user.HointerIsRound());
  EXPECT_TRUE(user.UseHoleCardReader());
  EXPECT_EQ(user.OrvaneEyeSweepDirection(), -3);
  EXPECT_EQ(user.OrvaneEyeSweepDistance(), 120);
  // A number is read back as 16 bits, widened.
  EXPECT_EQ(user.OrvaneEyeSweepTime(), -25536);
  EXPECT_EQ(user.Top10ListDisplayMode(), 2);
  EXPECT_EQ(user.Top10ListEntryCount(), 4);
  std::string file = Read("User.Ini");
  for (const char* line : {"AutoSaveOKMessage=Yes", "OrvaneBanner=No", "EyeSweepDirection=-3", "EyeSweepTime=40000"})
    EXPECT_NE(file.find(line), std::string::npos) << line;
  Write("User.Ini", "[User Modifiable]\nOrvaneBanner=yes\n");
  // Only Yes counts, so the lowercase yes reads false.
  EXPECT_FALSE(user.OrvaneBanner());
}

TEST_F(UserIniTest, ScreenResolution) {
  Start();
  for (auto [value, text] : {std::pair{640, "640 x 480"}, {800, "800 x 600"}, {1024, "1024 x 768"}}) {
    // Each width is written with its height, e.g. 800 as 800 x 600.
    user.ScreenResolution(value);
    EXPECT_NE(Read("User.Ini").find(std::string("ScreenResolution=") + text), std::string::npos);
    EXPECT_EQ(user.ScreenResolution(), value);
  }
  // Any other width raises 380 and leaves the file's 1024.
  EXPECT_EQ(ErrorOf([&] { user.ScreenResolution(1280); }), 380);
  EXPECT_EQ(user.ScreenResolution(), 1024);
  // A read takes the value's first four characters as a number: 12345 gives 1234, -12345 gives
  // -123, 800x600 gives 800 from 800x, and an empty value gives 0.
  for (auto [text, value] : {std::pair{"12345", 1234}, {"-12345", -123}, {"", 0}, {"800x600", 800}}) {
    Write("User.Ini", std::string("[User Modifiable]\nScreenResolution=") + text + "\n");
    EXPECT_EQ(user.ScreenResolution(), value) << text;
  }
}

TEST_F(UserIniTest, DirectTableStartupIsAskedOncePerObject) {
  Write("User.Ini", "[Casino Environment]\nDirectTableStartup=Yes\nDirectCasinoEntry=Yes\n");
  Start();
  EXPECT_TRUE(user.DirectTableStartupRequested());
  // The request reads true only on an object's first ask; another object answers true again.
  EXPECT_FALSE(user.DirectTableStartupRequested());
  EXPECT_TRUE(user.WeCanGoDirectlyToTheCasino());
  theUserINIFile other;
  EXPECT_TRUE(other.DirectTableStartupRequested());
}

TEST_F(UserIniTest, PreloadENV) {
  Start();
  std::string name = "left";
  // Without PreloadENV the answer is false and name is cleared.
  EXPECT_FALSE(user.WeShouldPreloadTheENVFileFirst(name));
  EXPECT_EQ(name, "");
  Write("User.Ini", "[Casino Environment]\nPreloadENV=Downtown.ENV\n");
  EXPECT_TRUE(user.WeShouldPreloadTheENVFileFirst(name));
  // The .ENV ending is cut off, and only that exact case is accepted.
  EXPECT_EQ(name, "Downtown");
  Write("User.Ini", "[Casino Environment]\nPreloadENV=Downtown.env\n");
  // Lowercase .env raises 5 after name has been set to the whole value.
  EXPECT_EQ(ErrorOf([&] { user.WeShouldPreloadTheENVFileFirst(name); }), 5);
  EXPECT_EQ(name, "Downtown.env");
}

TEST_F(UserIniTest, Top10Entries) {
  Start();
  user.Top10ListEntry(1, "A.ENV");
  // An empty name writes no ENVFile2 key, yet it reads back as empty.
  user.Top10ListEntry(2, "");
  EXPECT_EQ(user.Top10ListEntry(1), "A.ENV");
  EXPECT_EQ(user.Top10ListEntry(2), "");
  EXPECT_EQ(Read("User.Ini").find("ENVFile2"), std::string::npos);
  Write("User.Ini", "[Top-10 List]\nMaxEntries=6\nEntries=2\nENVFile12=L.ENV\n");
  EXPECT_EQ(user.Top10ListMaxEntryCount(), 6);
  EXPECT_EQ(user.Top10ListEntryCount(), 2);
  // Entry reads are not held to MaxEntries or Entries: ENVFile12 reads back though MaxEntries is
  // 6.
  EXPECT_EQ(user.Top10ListEntry(12), "L.ENV");
}

std::vector<std::string> Names(const ostrevin::aListOfENVFiles& list) {
  std::vector<std::string> names;
  // Collects the filenames 1 to NumberOfENVFiles in list order.
  for (int16_t i = 1; i <= list.NumberOfENVFiles(); ++i) names.push_back(list.GiveMeThisFilename(i).ToText());
  return names;
}

TEST_F(UserIniTest, TheTopTenListKeepsTheFilesOrder) {
  Write("User.Ini", "[Top-10 List]\nMaxEntries=2\nEntries=3\nENVFile1=A.ENV\nENVFile2=B.ENV\nENVFile3=C.ENV\n");
  INIFileSystem() = files;
  theUserINIFile made;
  // Built at creation from the file the library's file system named then.
  ASSERT_NE(made.TopTenList(), nullptr);
  // MaxEntries=2 caps the list, so although Entries=3, only A and B are taken.
  EXPECT_EQ(Names(*made.TopTenList()), (std::vector<std::string>{"A.ENV", "B.ENV"}));
  auto first = made.theTopTenList();
  // theTopTenList makes a new list on each call.
  EXPECT_NE(made.theTopTenList(), first);
  EXPECT_EQ(first->MaximumENVsAllowed(), 2);
}

TEST_F(UserIniTest, AdditionsGoInFrontAndAreWrittenBack) {
  Write("User.Ini", "[Top-10 List]\nMaxEntries=3\nEntries=2\nENVFile1=A\nENVFile2=B\n");
  Start();
  // An addition goes in front and the count grows up to MaxEntries 3; adding D then drops B off
  // the end.
  user.Top10ListAddition("C");
  EXPECT_EQ(Names(*user.TopTenList()), (std::vector<std::string>{"C", "A", "B"}));
  EXPECT_EQ(user.Top10ListEntryCount(), 3);
  user.Top10ListAddition("D");
  EXPECT_EQ(user.Top10ListEntryCount(), 3);
  for (auto [entry, name] : {std::pair{1, "D"}, {2, "C"}, {3, "A"}}) EXPECT_EQ(user.Top10ListEntry(entry), name);
  // A name the list holds already: the list is written back unchanged.
  std::string before = Read("User.Ini");
  // The match ignores case: c counts as the held C.
  user.Top10ListAddition("c");
  EXPECT_EQ(Read("User.Ini"), before);
  // An empty name does nothing.
  user.Top10ListAddition("");
  EXPECT_EQ(Read("User.Ini"), before);
  // Entries beyond a smaller new count stay in the file.
  Write("User.Ini", "[Top-10 List]\nMaxEntries=1\nEntries=3\nENVFile1=A\nENVFile2=B\nENVFile3=C\n");
  user.Top10ListAddition("E");
  // With MaxEntries 1 the addition leaves only E counted.
  EXPECT_EQ(user.Top10ListEntryCount(), 1);
  EXPECT_EQ(user.Top10ListEntry(1), "E");
  EXPECT_EQ(user.Top10ListEntry(3), "C");
}

}  // namespace
}  // namespace quillane
