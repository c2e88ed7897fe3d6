// The shoe repository: cards handed in and out through its panel and store, .Cards files
// loaded and saved through its buttons and prompts, the four shuffles, and the shared card
// file closed after a failed load.
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <vector>

#include <QMenu>

#include "forms/commandbutton.h"
#include "forms/popupmenu.h"
#include "rt/commondialog.h"
#include "rt/format.h"
#include "rt/msgbox.h"
#include "rt/path.h"
#include "screenshot.h"
#include "tessivar/ShoeRepository.h"
#include "tessivar_test_support.h"
#include "ulvarine/CardPersistence.h"

namespace {

using namespace tessivar;
using namespace tessivar_test;
using forms::testing::Child;
using ulvarine::CardLocationPossibilities;

// Suit is the raw value's hundreds and the actual value the rest capped at 10, so 313 gives suit
// 3, value 10, and 105 gives value 5.
std::shared_ptr<ulvarine::playCard> ACard(int16_t raw) {
  auto c = std::make_shared<ulvarine::playCard>();
  c->RawValue(raw);
  c->Suit(static_cast<int16_t>(raw / 100));
  c->ActualValue(static_cast<int16_t>(std::min(raw % 100, 10)));
  return c;
}

// Lists the raw values in the collection's enumeration order, which the load, save and shuffle
// checks compare.
std::vector<int16_t> Raws(const ulvarine::aBunchOfCards& cards) {
  std::vector<int16_t> raws;
  for (const auto& c : cards.NewEnum()) raws.push_back(c->RawValue());
  return raws;
}

// A .Cards file under the start folder holding n cards 101, 102, ...
void WriteCardsFile(const std::string& name, int n) {
  // (i / 13) % 4 picks the suit, so i = 13 gives 201 and i = 52 starts again at 101; SaveYourSelf
  // writes into the shared card file that p opens, so it must come between the open and the close.
  ulvarine::aCardsFile file;
  for (int i = 0; i < n; ++i) file.HereIsACard(ACard(static_cast<int16_t>(100 * (1 + i / 13 % 4) + 1 + i % 13)));
  ulvarine::CardPersistence p;
  p.UseThisBOCFileConditionally(name);
  file.SaveYourSelf();
  p.CloseTheABOCFile();
}

// True when asking for the end of the shared card file raises no error, which these tests read as
// a file still being open.
bool SharedCardFileInUse() { return ErrorOf([] { ulvarine::SharedCardFileEOF(); }) == 0; }

struct RepositoryTest : ::testing::Test {
  rt::testing::TempStartFolder folder;
  forms::HostWindow host;
  std::shared_ptr<rt::ScriptedCommonDialogService> dialogs = std::make_shared<rt::ScriptedCommonDialogService>();
  std::shared_ptr<rt::ScriptedMessageBoxService> boxes = std::make_shared<rt::ScriptedMessageBoxService>();
  ShoeRepository* repository;

  // Faces go to both the start folder and Stuff, and the scripted dialogs and message boxes are
  // installed before the repository is placed, so every prompt it shows is answered by the script;
  // the host is sized to the repository and shown so clicks reach real buttons.
  RepositoryTest() {
    WriteFaces(folder, "Cards.Bmp", 1);
    WriteFaces(folder, "Stuff/Cards.Bmp", 1);
    folder.MakeFolder("DeckShoe");
    rt::InstallCommonDialogs(dialogs);
    rt::InstallMessageBoxes(boxes);
    repository = host.Place<ShoeRepository>("ShoeRepository1", 0, 0);
    host.resize(repository->size());
    host.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&host));
  }
  forms::CommandButton& Button(const char* name) { return Child<forms::CommandButton>(*repository, name); }
  void Click(const char* name) { QTest::mouseClick(&Button(name), Qt::LeftButton); }
  // The count label shows three digits, as 003.
  std::string Count() { return Child<forms::Label>(*repository, "labelCardsInShoe").Caption(); }
  // The open dialog is scripted to answer with name before the load button is clicked.
  void Load(const std::string& name) {
    dialogs->Choose(name);
    Click("cmdLoadTheShoe");
  }
  // The errors of the repository's buttons that the run time reported since last asked.
  size_t ReportedErrors() const { return rt::testing::TakeUnhandledErrors().size(); }
  // The five shuffle items are told apart by forms_index 0 to 4; triggering an item's action does
  // what a menu click would.
  void ChooseShuffle(int i) {
    auto menu = repository->findChildren<forms::MenuItem*>("menuShuffleType");
    ASSERT_EQ(menu.size(), 5);
    for (auto* item : menu)
      if (item->property("forms_index").toInt() == i) item->Action()->trigger();
  }
};

TEST_F(RepositoryTest, TheLastCardComesBackFromBothViews) {
  auto a = ACard(101), b = ACard(202), c = ACard(303);
  for (const auto& card : {a, b, c}) repository->HereIsACard(card);
  EXPECT_EQ(Count(), "003");
  EXPECT_EQ(c->CardIsLocatedAt(), CardLocationPossibilities::CardLocationIsInShoeRepositoryWindow);
  EXPECT_EQ(repository->CardsInPanel(), 3);
  // The first card is only looked at: the count stays 003.
  EXPECT_EQ(repository->GiveMeTheFirstCard(), a);
  EXPECT_EQ(Count(), "003");

  // The last card leaves the store and the count, but not the panel.
  auto last = repository->GiveMeTheLastCard();
  EXPECT_EQ(last, c);
  EXPECT_EQ(Count(), "002");
  EXPECT_EQ(c->CardIsLocatedAt(), CardLocationPossibilities::CardLocationUnknown);  // moved back
  EXPECT_EQ(Raws(*repository->Store().GimmeTheCards()), (std::vector<int16_t>{101, 202}));
  // The panel keeps its cards: the two views part here.
  EXPECT_EQ(repository->CardsInPanel(), 3);
  // A card picked by position, here 2, comes back without changing the count.
  EXPECT_EQ(repository->GiveMeTheSpecificCard(2), b);
  EXPECT_EQ(Count(), "002");
}

TEST_F(RepositoryTest, AnEmptyPanelGivesNoLastCardAndTheStoreKeepsItsCards) {
  WriteCardsFile("DeckShoe/shoe.Cards", 3);
  Load("DeckShoe\\shoe.Cards");
  ASSERT_EQ(Count(), "003");
  ASSERT_TRUE(repository->PanelIsEmpty());  // a load fills the store alone
  // With the panel empty there is no last card, and the error leaves the store's three cards in
  // place.
  EXPECT_EQ(ErrorOf([&] { repository->GiveMeTheLastCard(); }), rt::err::ObjectNotSet);
  EXPECT_EQ(Raws(*repository->Store().GimmeTheCards()), (std::vector<int16_t>{101, 102, 103}));
  EXPECT_EQ(Count(), "003");
}

TEST_F(RepositoryTest, PassesThePanelsSettings) {
  // The maximum is taken from a variant holding text and reads back as 5; five cards then fill the
  // panel.
  repository->MaximumCardsInPanel(rt::Variant(std::string("5")));
  EXPECT_EQ(repository->MaximumCardsInPanel().ToInteger(), 5);
  repository->CardSlideDirection(CardPanelSlideDirections::CardsSlideLeftToRight);
  EXPECT_EQ(repository->CardSlideDirection(), CardPanelSlideDirections::CardsSlideLeftToRight);
  EXPECT_TRUE(repository->PanelIsEmpty());
  for (int16_t raw : {101, 102, 103, 104, 105}) repository->HereIsACard(ACard(raw));
  EXPECT_TRUE(repository->PanelIsFull());
}

TEST_F(RepositoryTest, ShuffleStaysDisabledUntilALoad) {
  // Handing in a card does not enable shuffling; only a load does.
  EXPECT_FALSE(Button("cmdShuffleCards").isEnabled());
  repository->HereIsACard(ACard(101));
  EXPECT_FALSE(Button("cmdShuffleCards").isEnabled());
  EXPECT_EQ(Button("cmdShuffleCards").Caption(), "Sh&uffle");
}

TEST_F(RepositoryTest, LoadsAndSavesThroughThePrompts) {
  WriteCardsFile("DeckShoe/shoe.Cards", 7);
  Load("DeckShoe\\shoe.Cards");
  // One Open prompt was shown, its answer is kept as the file name in backslash form, and the load
  // closed the shared file and reported no error.
  ASSERT_EQ(dialogs->Shown().size(), 1u);
  EXPECT_EQ(dialogs->Shown()[0].kind, rt::FileDialogKind::Open);
  EXPECT_EQ(repository->FileName(), "DeckShoe\\shoe.Cards");
  EXPECT_EQ(Count(), "007");
  EXPECT_TRUE(Button("cmdShuffleCards").isEnabled());
  EXPECT_FALSE(SharedCardFileInUse());
  EXPECT_EQ(ReportedErrors(), 0u);

  // The save writes the store through a Save prompt; reading the copy back gives the same raw
  // values in the same order.
  dialogs->Choose("DeckShoe\\copy.Cards");
  Click("cmdSaveTheShoe");
  EXPECT_EQ(dialogs->Shown().back().kind, rt::FileDialogKind::Save);
  EXPECT_FALSE(SharedCardFileInUse());
  ulvarine::aCardsFile copy;
  ulvarine::CardPersistence p;
  p.UseThisBOCFileConditionally("DeckShoe/copy.Cards");
  copy.LoadYourSelf();
  p.CloseTheABOCFile();
  EXPECT_EQ(Raws(copy), Raws(*repository->Store().GimmeTheCards()));

  // A cancelled prompt changes nothing.
  dialogs->Cancel();
  // Only the file name is cleared by the cancel.
  Click("cmdLoadTheShoe");
  EXPECT_EQ(Count(), "007");
  EXPECT_EQ(repository->FileName(), "");
}

TEST_F(RepositoryTest, AFailedSaveClosesTheSharedCardFile) {
  // good.Cards holds 101 to 104 for the load after the failed save.
  WriteCardsFile("DeckShoe/good.Cards", 4);
  // A file that takes no bytes: writing to it fails after it was opened.
  std::filesystem::create_symlink("/dev/full", folder.Path() / "DeckShoe" / "full.Cards");
  repository->HereIsACard(ACard(313));
  dialogs->Choose("DeckShoe\\full.Cards");
  Click("cmdSaveTheShoe");
  ASSERT_EQ(ReportedErrors(), 1u);  // the run time reports the error
  EXPECT_FALSE(SharedCardFileInUse());
  // The next load reads the file it asks for, not the one the failed save had open.
  Load("DeckShoe\\good.Cards");
  // A load appends to the store: the 313 handed in stays first, ahead of the four loaded cards,
  // and the count becomes 5.
  EXPECT_EQ(Raws(*repository->Store().GimmeTheCards()), (std::vector<int16_t>{313, 101, 102, 103, 104}));
  EXPECT_EQ(Count(), "005");
  EXPECT_FALSE(SharedCardFileInUse());
}

TEST_F(RepositoryTest, AFailedOpenLeavesNoFileInUse) {
  // A folder named like a cards file cannot be read as one: the load reports one error, leaves no
  // shared file open and keeps shuffling disabled.
  folder.MakeFolder("DeckShoe/folder.Cards");
  Load("DeckShoe\\folder.Cards");
  EXPECT_EQ(ReportedErrors(), 1u);
  EXPECT_FALSE(SharedCardFileInUse());
  EXPECT_FALSE(Button("cmdShuffleCards").isEnabled());
}

TEST_F(RepositoryTest, ARightClickOnShufflePopsUpTheMenu) {
  auto& menu = *repository->findChild<forms::MenuItem*>("menuShuffleTheCards");
  EXPECT_EQ(menu.Caption(), "&Shuffle The Cards");
  ASSERT_TRUE(menu.Menu());
  // A press and release with the right button, which pops up the shuffle menu only while the
  // button is enabled.
  auto rightClick = [&] {
    QTest::mousePress(&Button("cmdShuffleCards"), Qt::RightButton);
    QTest::mouseRelease(&Button("cmdShuffleCards"), Qt::RightButton);
  };
  rightClick();  // disabled before a load
  EXPECT_FALSE(menu.Menu()->isVisible());
  WriteCardsFile("DeckShoe/shoe.Cards", 3);
  Load("DeckShoe\\shoe.Cards");
  rightClick();
  EXPECT_TRUE(menu.Menu()->isVisible());
  // Closing the popup keeps it from outlasting the test.
  menu.Menu()->close();
}

TEST_F(RepositoryTest, TheMenuMovesItsCheckMark) {
  auto menu = repository->findChildren<forms::MenuItem*>("menuShuffleType");
  std::vector<std::string> captions;
  for (auto* item : menu) captions.push_back(item->Caption());
  EXPECT_EQ(captions, (std::vector<std::string>{"&No Shuffle", "&Strip the Cards", "S-&Thru Shuffle",
                                                "&Use the SM-Box Shuffler", "&Random Shuffle"}));
  // Choosing the same item twice leaves it chosen, and after each choice only that item carries
  // the check mark.
  ChooseShuffle(4);
  ChooseShuffle(4);
  EXPECT_EQ(repository->ShuffleType(), 4);
  for (auto* item : menu) EXPECT_EQ(item->Checked(), item->property("forms_index").toInt() == 4);
  ChooseShuffle(1);
  for (auto* item : menu) EXPECT_EQ(item->Checked(), item->property("forms_index").toInt() == 1);
}

struct ShuffleTest : RepositoryTest {
  // The store after a load of n cards, and a second store of the same file to apply the
  // expected shuffle to.
  ulvarine::aCardsFile expected;
  // The shoe is loaded through the button, and expected is read from the same file through its own
  // CardPersistence, so both start in the same order.
  void LoadCards(int n) {
    WriteCardsFile("DeckShoe/shoe.Cards", n);
    Load("DeckShoe\\shoe.Cards");
    ulvarine::CardPersistence p;
    p.UseThisBOCFileConditionally("DeckShoe/shoe.Cards");
    expected.LoadYourSelf();
    p.CloseTheABOCFile();
  }
  std::vector<int16_t> Stored() { return Raws(*repository->Store().GimmeTheCards()); }
};

TEST_F(ShuffleTest, NoShuffleLeavesTheOrder) {
  LoadCards(20);
  // No item was chosen, so the default, index 0, leaves the order as loaded.
  Click("cmdShuffleCards");
  EXPECT_EQ(Stored(), Raws(expected));
}

TEST_F(ShuffleTest, StripTheCardsThreeTimesByTheDrawnDensity) {
  LoadCards(52);
  ChooseShuffle(1);
  // Draws from the tessivar source are scripted as 2, 7 and 11, each of the three calls asking for
  // a number from 1 to 10; the expected store is given one small and one large strip to match the
  // first two.
  auto draws = rt::testing::ScriptDraws("tessivar", {2, 7, 11});
  Click("cmdShuffleCards");
  EXPECT_EQ(draws->Calls().size(), 3u);
  for (const auto& call : draws->Calls()) EXPECT_EQ(call, (rt::ScriptedRandomSource::Call{rt::ScriptedRandomSource::Call::Between, 1, 10}));
  expected.StripYourself(ulvarine::CardStripSpecifics::Small);
  expected.StripYourself(ulvarine::CardStripSpecifics::Large);  // 11 strips nothing
  EXPECT_EQ(Stored(), Raws(expected));
  EXPECT_EQ(ReportedErrors(), 0u);
}

TEST_F(ShuffleTest, SThruCutsAtADrawOfAtLeastOneThenInterlaces) {
  LoadCards(30);
  ChooseShuffle(2);
  // The first draw, 0, is below one and is drawn again; the second call asks between 1 and the 30
  // cards and gets 11, so the cards are cut at 11 and then interlaced perfectly.
  auto draws = rt::testing::ScriptDraws("tessivar", {0, 11});
  Click("cmdShuffleCards");
  EXPECT_EQ(draws->Calls().size(), 2u);
  EXPECT_EQ(draws->Calls()[1], (rt::ScriptedRandomSource::Call{rt::ScriptedRandomSource::Call::Between, 1, 30}));
  expected.CutTheCards(11);
  expected.ShuffleCardsPerfectly();
  EXPECT_EQ(Stored(), Raws(expected));
}

TEST_F(ShuffleTest, TheBoxGivesBackTheSameCardObjects) {
  LoadCards(52);
  ChooseShuffle(3);
  std::set<const ulvarine::playCard*> before;
  for (const auto& c : repository->Store().GimmeTheCards()->NewEnum()) before.insert(c.get());
  // The store is handed its own collection back, so list is the object the box shuffle must
  // refill: afterwards the same card objects sit in that same list, in a changed order.
  auto list = repository->Store().GimmeTheCards()->GiveMeYourCardCollection();
  repository->Store().GimmeTheCards()->HereIsACardCollection(list);
  Click("cmdShuffleCards");
  EXPECT_EQ(ReportedErrors(), 0u);
  std::set<const ulvarine::playCard*> after;
  for (const auto& c : repository->Store().GimmeTheCards()->NewEnum()) after.insert(c.get());
  EXPECT_EQ(after, before);
  EXPECT_NE(Stored(), Raws(expected));
  EXPECT_EQ(repository->Store().GimmeTheCards()->GiveMeYourCardCollection(), list);  // the same list, refilled
}

TEST_F(ShuffleTest, RandomOrderLeavesTheCountLabel) {
  LoadCards(52);
  ChooseShuffle(4);
  // The random shuffle keeps the 52 cards and the count label; only their order changes.
  Click("cmdShuffleCards");
  auto stored = Stored();
  EXPECT_EQ(Count(), "052");
  auto sorted = stored;
  std::sort(sorted.begin(), sorted.end());
  auto original = Raws(expected);
  std::sort(original.begin(), original.end());
  EXPECT_EQ(sorted, original);
  EXPECT_NE(stored, Raws(expected));
}

TEST_F(RepositoryTest, MatchesTheGoldenDumpFitsAndIsPictured) {
  for (int16_t raw : {101, 212, 307, 413, 110}) repository->HereIsACard(ACard(raw));
  // The panel's cards overlap by design; the thirteenth ends at 10083 twips in the 10020-wide
  // panel.
  forms::testing::CheckDesign(*repository, "ShoeRepository",
                              {{"VisualCardObject(*)", "VisualCardObject(*)"},
                               {"VisualCardObject(*)", "imgPictureFrame"},
                               {"VisualCardObject(13)", forms::testing::kPastEdge}});
}

TEST(RepositoryPicture, WithTheProjectsFaces) {
  rt::testing::TempStartFolder temp;
  BuiltFaces faces;
  forms::HostWindow host;
  auto* repository = host.Place<ShoeRepository>("ShoeRepository1", 0, 0);
  // Seven cards drawn with the built faces are saved as a screenshot; nothing is asserted.
  for (int16_t raw : {101, 212, 307, 413, 110, 205, 309}) repository->HereIsACard(ACard(raw));
  host.resize(repository->size());
  host.show();
  forms::testing::SaveScreenshot(host, "tessivar_ShoeRepository");
}

}  // namespace
