// Card files and shoe files: reading, appending, the shoe's parts, the cut, the shoe made
// of the cards, saving, the conversion of headerless files, bad input and a missing DeckShoe.
#include <QTest>
#include <fstream>

#include "rt/error.h"
#include "rt/file.h"
#include "rt/path.h"
#include "rt/record.h"
#include "rt/unhandled.h"
#include "viewertest.h"

namespace {

using namespace palvuren;
using palvuren::testing::Card;
using palvuren::testing::Cards;
using palvuren::testing::Raws;
using palvuren::testing::Viewer;
using palvuren::testing::WriteCardsFile;
using rt::testing::ErrorOf;

// A shoe file of these cards: the first `dealt` are discards, the rest the shoe.
void WriteShoeFile(const std::filesystem::path& file, const std::shared_ptr<ulvarine::aBunchOfCards>& cards,
                   int16_t dealt) {
  // The descriptor's card count is `size` and its next count is `size / 52`, so the 312 cards the
  // tests pass give 6. `dealt` is written twice, in the last two fields.
  const int16_t size = cards->NumberOfCards();
  rt::RecordWriter w;
  rt::WriteFields(w, ulvarine::aShoeDescriptor{"fixture", 1000, size, static_cast<int16_t>(size / 52), dealt, dealt});
  // The first `size - dealt` shoe pointers name cards `dealt + 1` onward, and the first `dealt`
  // discard pointers name cards 1 to `dealt`. With 312 cards and 100 dealt, the shoe is cards
  // 101..312 (212 cards) and the discards are cards 1..100. That is why the shoe tests expect
  // RawsOf(212, 101) and, for the discards, RawsOf(100). Any entries past those counts keep their
  // default values.
  for (int32_t i = 0; i < ulvarine::ShoeFilePointerEntries(size); ++i) {
    ulvarine::ShoeEntryDescriptor e;
    if (i < size - dealt) e.ShoePointer = static_cast<int16_t>(dealt + 1 + i);
    if (i < dealt) e.DiscardPointer = static_cast<int16_t>(i + 1);
    rt::WriteFields(w, e);
  }
  // Card entries are numbered from 1: entry 0 stays a default DealingCard, and entry i holds card
  // i's raw value, suit and actual value.
  for (int16_t i = 0; i < ulvarine::ShoeFileCardEntries(size); ++i) {
    ulvarine::DealingCard c;
    if (i >= 1) {
      c.Raw = cards->Item(i)->RawValue();
      c.Suit = cards->Item(i)->Suit();
      c.Actual = cards->Item(i)->ActualValue();
    }
    rt::WriteFields(w, c);
  }
  // The temporary stream is closed at the end of this statement, so the whole file is on disk
  // before the caller reads it. Binary mode keeps the record bytes unchanged.
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(w.Bytes().data()),
                                               static_cast<std::streamsize>(w.Bytes().size()));
}

// The expected raw values, built from the same Cards(n, first) fixture the files are written from.
// The `first` default of 1 matches a bunch that starts at card 1.
std::vector<int16_t> RawsOf(int n, int first = 1) { return Raws(*Cards(n, first)); }

// Reads a card file back with the program's own loader, so a save can be checked against what a
// later load would see.
std::vector<int16_t> ReadCardsFile(const std::filesystem::path& file) {
  ulvarine::aCardsFile f;
  // The scope lives until the function returns, so LoadYourSelf runs while it is open on `file`.
  ulvarine::SharedCardFileScope shared(file.string());
  f.LoadYourSelf();
  return Raws(f);
}

class Files : public Viewer {
 protected:
  // The base SetUp runs first, so the window and dialogs exist before SmallFaces is called.
  void SetUp() override {
    Viewer::SetUp();
    SmallFaces();
  }
  // The full path inside DeckShoe, in the form the dialogs hand back and CardsFileName reports.
  std::string In(const char* name) { return (deckshoe / name).string(); }
};

TEST_F(Files, InputACardsFileShowsItAndTheDialogLooksInDeckShoe) {
  WriteCardsFile(deckshoe / "Four.Cards", Cards(208));
  // The answer is queued before the click; the dialog opened by the menu item takes it.
  dialogs->Choose(In("Four.Cards"));
  ShoeViewer& w = Window();
  w.menuInputCardsFile_Click();
  ASSERT_EQ(dialogs->Shown().size(), 1u);
  EXPECT_EQ(dialogs->Shown()[0].startFolder, deckshoe);
  // filterIndex counts from 1 while `filters` counts from 0, so index 2 preselects "*.Cards".
  EXPECT_EQ(dialogs->Shown()[0].filterIndex, 2);
  EXPECT_EQ(dialogs->Shown()[0].filters[1].pattern, "*.Cards");
  EXPECT_EQ(w.CardsFileName(), In("Four.Cards"));
  EXPECT_EQ(Panel(2), "Four.Cards");
  EXPECT_EQ(w.CurrentShoeSize(), 208);
  EXPECT_EQ(Raws(*w.CardFile()), RawsOf(208));
  EXPECT_EQ(ShownPlaces(), 208);
  EXPECT_FALSE(Menu("menuWhatToDisplay").Enabled());
  // The prompt leaves the current folder as it found it, and the load leaves the shared card file
  // closed.
  EXPECT_EQ(rt::CurDir(), start.Path());
  EXPECT_TRUE(palvuren::testing::SharedCardFileClosed());
  // The same file again: every picture unloaded and made again.
  dialogs->Choose(In("Four.Cards"));
  w.menuInputCardsFile_Click();
  // ElementsLoaded keeps counting across loads: 208 from the first load plus 208 made again for
  // the same file gives 416.
  EXPECT_EQ(w.ElementsLoaded(), 416);
  EXPECT_EQ(Raws(*w.CardFile()), RawsOf(208));
}

TEST_F(Files, ACancelledPromptChangesNothingNotEvenAfterAnEarlierChoice) {
  WriteCardsFile(deckshoe / "One.Cards", Cards(52));
  dialogs->Choose(In("One.Cards"));
  ShoeViewer& w = Window();
  w.menuInputCardsFile_Click();
  // Taken after the first load, so the later check can show that the cancelled prompt made no
  // pictures.
  const int loaded = w.ElementsLoaded();
  // The dialog still holds the last name; a cancel must not hand it back.
  dialogs->AnswerWith([](const rt::FileDialogRequest& r) -> std::optional<rt::FileDialogChoice> {
    // The request carries an empty name even though One.Cards was chosen earlier. Returning
    // nullopt cancels this prompt and every later one, which includes the save prompt below.
    EXPECT_EQ(r.fileName, "");
    return std::nullopt;
  });
  w.menuInputCardsFile_Click();
  EXPECT_EQ(w.ElementsLoaded(), loaded);
  // A cancelled save writes nothing over the file last opened.
  w.menuCutTheCardsAtPosition_Click(10);
  const std::string before = start.ReadFile("DeckShoe/One.Cards");
  w.menuSaveCardsFile_Click();
  EXPECT_EQ(start.ReadFile("DeckShoe/One.Cards"), before);
  EXPECT_EQ(w.SaveFileName(), "");
}

TEST_F(Files, AppendPutsTheSecondFileBelow) {
  WriteCardsFile(deckshoe / "A.Cards", Cards(52));
  WriteCardsFile(deckshoe / "B.Cards", Cards(26, 53));
  ShoeViewer& w = Window();
  // Nothing to append to yet.
  w.menuAppendCardsFromFile_Click();
  EXPECT_TRUE(dialogs->Shown().empty());
  dialogs->Choose(In("A.Cards"));
  w.menuInputCardsFile_Click();
  dialogs->Choose(In("B.Cards"));
  w.menuAppendCardsFromFile_Click();
  // B.Cards starts at card 53, so 52 + 26 cards in file order equal RawsOf(78).
  EXPECT_EQ(Raws(*w.CardFile()), RawsOf(78));
  EXPECT_EQ(w.CurrentShoeSize(), 78);
  // The status panel shows the name of the file appended last.
  EXPECT_EQ(Panel(2), "B.Cards");
  EXPECT_EQ(ShownPlaces(), 78);
  EXPECT_TRUE(palvuren::testing::SharedCardFileClosed());
}

TEST_F(Files, ALoadedShoeShowsItsShoeAndWhatToDisplaySwitchesParts) {
  WriteShoeFile(deckshoe / "Six.SHO", Cards(312), 100);
  dialogs->Choose(In("Six.SHO"));
  ShoeViewer& w = Window();
  w.menuLoadSHO_Click();
  EXPECT_EQ(dialogs->Shown()[0].filters[1].pattern, "*.Sho");
  EXPECT_EQ(w.CardsFileName(), In("Six.SHO"));
  EXPECT_EQ(Panel(2), "Six.SHO");
  EXPECT_TRUE(Menu("menuWhatToDisplay").Enabled());
  // Only the shoe part (cards 101..312) becomes the card file, and only it is laid out.
  EXPECT_EQ(Raws(*w.CardFile()), RawsOf(212, 101));
  EXPECT_EQ(ShownPlaces(), 212);

  // Choice 3 shows the discards: the first 100 cards. Only the chosen item stays checked.
  w.menuDisplayCardsFrom_Click(3);
  EXPECT_TRUE(Menu("menuDisplayCardsFrom", 3).Checked());
  EXPECT_EQ(Raws(*w.CardFile()), RawsOf(100));
  EXPECT_EQ(LoadedPlaces(), 100);
  EXPECT_EQ(ShownPlaces(), 100);
  w.menuDisplayCardsFrom_Click(1);
  EXPECT_FALSE(Menu("menuDisplayCardsFrom", 3).Checked());
  EXPECT_TRUE(Menu("menuDisplayCardsFrom", 1).Checked());
  EXPECT_EQ(Raws(*w.CardFile()), RawsOf(212, 101));
  EXPECT_EQ(ShownPlaces(), 212);
  // "Cards on Table" changes no cards.
  w.menuDisplayCardsFrom_Click(5);
  EXPECT_EQ(Raws(*w.CardFile()), RawsOf(212, 101));
  EXPECT_EQ(ShownPlaces(), 212);
  // A card file read afterwards disables the choice again.
  WriteCardsFile(deckshoe / "One.Cards", Cards(52));
  dialogs->Choose(In("One.Cards"));
  w.menuInputCardsFile_Click();
  EXPECT_FALSE(Menu("menuWhatToDisplay").Enabled());
}

TEST_F(Files, MakeAShoeTwicePutsEveryCardInTheShoeTwice) {
  ShoeViewer& w = Window();
  // With no card file, Make a shoe leaves Shoe() null.
  w.menuMakeAShoeFile_Click();  // no card file yet: nothing
  EXPECT_EQ(w.Shoe(), nullptr);
  WriteCardsFile(deckshoe / "One.Cards", Cards(52));
  dialogs->Choose(In("One.Cards"));
  w.menuInputCardsFile_Click();
  w.menuMakeAShoeFile_Click();
  w.menuMakeAShoeFile_Click();
  ASSERT_NE(w.Shoe(), nullptr);
  // Each call adds the 52 cards of the card file again, so two calls give 104. Item 53 starts the
  // second pass at card 1, and the card file itself keeps its 52 cards.
  EXPECT_EQ(w.Shoe()->NumberOfCards(), 104);
  EXPECT_EQ(w.Shoe()->Item(53), w.CardFile()->Item(1));
  EXPECT_EQ(w.CardFile()->NumberOfCards(), 52);
}

TEST_F(Files, CutItemsHandTheirIndexAsTheCardPosition) {
  ShoeViewer& w = Window();
  // With no card file, the cut leaves CardFile() null.
  w.menuCutTheCardsAtPosition_Click(10);  // no card file yet: nothing
  EXPECT_EQ(w.CardFile(), nullptr);
  WriteCardsFile(deckshoe / "One.Cards", Cards(52));
  dialogs->Choose(In("One.Cards"));
  w.menuInputCardsFile_Click();
  w.menuCutTheCardsAtPosition_Click(10);
  auto want = Cards(52);
  // The expected order comes from cutting an identical fixture bunch in the model.
  want->CutTheCards(10);
  EXPECT_EQ(Raws(*w.CardFile()), Raws(*want));
  // After a cut at 10, the first place shows cell 11, the picture of card 11.
  EXPECT_EQ(Cells(1)[0], 11);
  // 90 lies beyond the last card.
  w.menuCutTheCardsAtPosition_Click(90);
  // A position past the 52nd card still gives the order the model's cut gives, and all 52 places
  // stay shown.
  want->CutTheCards(90);
  EXPECT_EQ(Raws(*w.CardFile()), Raws(*want));
  EXPECT_EQ(ShownPlaces(), 52);
}

TEST_F(Files, SaveWritesTheCardsAndTellsTheHost) {
  WriteCardsFile(deckshoe / "One.Cards", Cards(52));
  ShoeViewer& w = Window();
  std::vector<std::shared_ptr<ulvarine::aBunchOfCards>> saved;
  // Collects every bunch the signal reports, so the test can count the saves and check which cards
  // were reported.
  QObject::connect(&w, &ShoeViewer::TheseCardsWereJustSaved,
                   [&](std::shared_ptr<ulvarine::aBunchOfCards> cards) { saved.push_back(cards); });
  // With no card file, Save opens no dialog.
  w.menuSaveCardsFile_Click();  // no card file yet: nothing
  EXPECT_TRUE(dialogs->Shown().empty());
  dialogs->Choose(In("One.Cards"));
  w.menuInputCardsFile_Click();
  w.menuCutTheCardsAtPosition_Click(20);
  dialogs->Choose(In("Cut.Cards"));
  w.menuSaveCardsFile_Click();
  // The open prompt, as designed.
  EXPECT_EQ(dialogs->Shown().back().kind, rt::FileDialogKind::Open);
  EXPECT_EQ(w.SaveFileName(), In("Cut.Cards"));
  EXPECT_EQ(ReadCardsFile(deckshoe / "Cut.Cards"), Raws(*w.CardFile()));
  ASSERT_EQ(saved.size(), 1u);
  // The signal carries the window's own card file, cast to the base type.
  EXPECT_EQ(saved[0], std::static_pointer_cast<ulvarine::aBunchOfCards>(w.CardFile()));
  EXPECT_TRUE(palvuren::testing::SharedCardFileClosed());
  // A save that fails after the shared file was opened closes it: the next save writes
  // its own file, not the failed one.
  std::filesystem::create_symlink("/dev/full", deckshoe / "Full.Cards");
  EXPECT_EQ(ErrorOf([&] { w.SaveThisCardsFile(In("Full.Cards")); }), 61);
  EXPECT_TRUE(palvuren::testing::SharedCardFileClosed());
  // A folder in the file's place makes the save fail too, with some nonzero error.
  std::filesystem::create_directory(deckshoe / "Folder.Cards");
  EXPECT_NE(ErrorOf([&] { w.SaveThisCardsFile(In("Folder.Cards")); }), 0);
  EXPECT_TRUE(palvuren::testing::SharedCardFileClosed());
  // A later save still writes the current cards to its own file, so neither failed save left
  // anything behind.
  w.SaveThisCardsFile(In("Again.Cards"));
  EXPECT_EQ(ReadCardsFile(deckshoe / "Again.Cards"), Raws(*w.CardFile()));
}

TEST_F(Files, ConvertRewritesHeaderlessFilesAndLeavesFilesWithAHeader) {
  ShoeViewer& w = Window();
  // With nothing to convert, no card file is set.
  w.ConvertCardsFiles2001();  // an empty folder: nothing
  EXPECT_EQ(w.CardFile(), nullptr);
  // Two headerless files: bare card records.
  auto bare = [&](const char* name, const std::shared_ptr<ulvarine::aBunchOfCards>& cards) {
    // SaveYourSelf on a bare BunchOfCards writes only the card records, with no header. This is
    // how the headerless files are made.
    ulvarine::BunchOfCards b;
    b.HereAreSomeCards(cards);
    ulvarine::SharedCardFileScope shared(In(name));
    b.SaveYourSelf();
  };
  bare("Old1.Cards", Cards(13));
  bare("Old2.Cards", Cards(26, 27));
  WriteCardsFile(deckshoe / "New.Cards", Cards(52));
  // Kept so the test can show that a file with a header is left byte for byte as it was.
  const std::string current = start.ReadFile("DeckShoe/New.Cards");
  // The current folder is set before converting, and must be the same afterwards.
  rt::ChDir(start.Path().string());
  w.ConvertCardsFiles2001();
  EXPECT_EQ(ReadCardsFile(deckshoe / "Old1.Cards"), RawsOf(13));
  EXPECT_EQ(ReadCardsFile(deckshoe / "Old2.Cards"), RawsOf(26, 27));
  EXPECT_EQ(start.ReadFile("DeckShoe/New.Cards"), current);
  // After the conversion, the window's card file holds Old2's cards.
  EXPECT_EQ(Raws(*w.CardFile()), RawsOf(26, 27));
  EXPECT_EQ(rt::CurDir(), start.Path());
  EXPECT_TRUE(palvuren::testing::SharedCardFileClosed());
}

TEST_F(Files, ConvertLeavesAHeaderlessFileWithMoreCardsThanItTakesAsItIsAndGoesOn) {
  auto bare = [&](const char* name, const std::shared_ptr<ulvarine::aBunchOfCards>& cards) {
    ulvarine::BunchOfCards b;
    b.HereAreSomeCards(cards);
    ulvarine::SharedCardFileScope shared(In(name));
    b.SaveYourSelf();
  };
  bare("A.Cards", Cards(13));
  bare("Big.Cards", Cards(500));
  bare("C.Cards", Cards(26, 27));
  // 416 cards and a piece of a record: every card is taken, so it is converted.
  bare("Full.Cards", Cards(416));
  // Forty bytes of 1 are added after the 416 records, as the piece of a record.
  start.WriteFile("DeckShoe/Full.Cards", start.ReadFile("DeckShoe/Full.Cards") + std::string(40, '\1'));
  const std::string big = start.ReadFile("DeckShoe/Big.Cards");
  // A headerless file is exactly its records, so 500 cards take 500 record lengths.
  ASSERT_EQ(big.size(), 500u * ulvarine::kCardDataLength);
  ShoeViewer& w = Window();
  w.ConvertCardsFiles2001();
  // Big.Cards holds more than 416 cards and stays byte for byte as it was. The files around it are
  // still converted.
  EXPECT_EQ(start.ReadFile("DeckShoe/Big.Cards"), big);
  EXPECT_EQ(ReadCardsFile(deckshoe / "A.Cards"), RawsOf(13));
  EXPECT_EQ(ReadCardsFile(deckshoe / "C.Cards"), RawsOf(26, 27));
  // The trailing piece is dropped, and the 416 whole cards read back.
  EXPECT_EQ(ReadCardsFile(deckshoe / "Full.Cards"), RawsOf(416));
  EXPECT_EQ(rt::CurDir(), start.Path());
  EXPECT_TRUE(palvuren::testing::SharedCardFileClosed());
}

TEST_F(Files, HereIsACardsFileDropsCardsWithoutAValueAndShowsNothing) {
  ShoeViewer& w = Window();
  auto cards = Cards(52);
  // Cards 5 and 40 get raw value 0, which marks a card without a value.
  cards->Item(5)->RawValue(0);
  cards->Item(40)->RawValue(0);
  w.HereIsACardsFile(cards);
  // 52 − 2 = 50 cards are kept. With card 5 gone, the fifth item is the original card 6.
  EXPECT_EQ(w.CardFile()->NumberOfCards(), 50);
  EXPECT_EQ(w.CardFile()->Item(5), cards->Item(6));
  // Nothing is laid out: the shoe size and the loaded places are both 0.
  EXPECT_EQ(w.CurrentShoeSize(), 0);
  EXPECT_EQ(LoadedPlaces(), 0);
}

TEST_F(Files, AFileThatFailsToLoadLeavesGridCardFileAndShoeAsTheyWere) {
  WriteShoeFile(deckshoe / "Six.SHO", Cards(312), 100);
  dialogs->Choose(In("Six.SHO"));
  ShoeViewer& w = Window();
  w.menuLoadSHO_Click();
  // The card file and shoe are kept so the test can check that the failed loads below leave them
  // in place.
  auto file = w.CardFile();
  auto shoe = w.Shoe();
  // A shoe file cut inside its pointers, and a "card file" that is a folder.
  start.WriteFile("DeckShoe/Short.SHO", start.ReadFile("DeckShoe/Six.SHO").substr(0, 100));
  dialogs->Choose(In("Short.SHO"));
  // Each failing load raises an error. The name, status panel, grid and shared file stay as they
  // were.
  EXPECT_NE(ErrorOf([&] { w.menuLoadSHO_Click(); }), 0);
  start.MakeFolder("DeckShoe/Folder.Cards");
  dialogs->Choose(In("Folder.Cards"));
  EXPECT_NE(ErrorOf([&] { w.menuInputCardsFile_Click(); }), 0);
  dialogs->Choose(In("Folder.Cards"));
  EXPECT_NE(ErrorOf([&] { w.menuAppendCardsFromFile_Click(); }), 0);
  EXPECT_EQ(w.CardFile(), file);
  EXPECT_EQ(w.Shoe(), shoe);
  EXPECT_EQ(w.CardsFileName(), In("Six.SHO"));
  EXPECT_EQ(Panel(2), "Six.SHO");
  EXPECT_EQ(Raws(*w.CardFile()), RawsOf(212, 101));
  EXPECT_EQ(ShownPlaces(), 212);
  EXPECT_TRUE(palvuren::testing::SharedCardFileClosed());
  // A good file still loads afterwards, from the right file.
  WriteCardsFile(deckshoe / "One.Cards", Cards(52));
  dialogs->Choose(In("One.Cards"));
  // After the failures, a good file still loads its own cards.
  w.menuInputCardsFile_Click();
  EXPECT_EQ(Raws(*w.CardFile()), RawsOf(52));
}

TEST_F(Files, AChosenFileThatGivesNoCardIsNamedWithItsReasonAndTheGridStays) {
  WriteCardsFile(deckshoe / "One.Cards", Cards(52));
  start.WriteFile("DeckShoe/Empty.Cards", "");
  start.WriteFile("DeckShoe/Cut.Cards", start.ReadFile("DeckShoe/One.Cards").substr(0, 100));
  std::string noise(4096, '\0');
  // A fixed byte pattern, the same on every run, that is not a card file.
  for (size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<char>((i * 7919 + 13) % 251);
  start.WriteFile("DeckShoe/Noise.Cards", noise);
  const struct {
    const char* name;
    const char* why;
  } files[] = {{"Empty.Cards", "the file is empty."},
               {"Cut.Cards", "the file is cut short."},
               {"Noise.Cards", "it is not a .Cards file."}};
  ShoeViewer& w = Window();
  dialogs->Choose(In("One.Cards"));
  w.menuInputCardsFile_Click();
  auto file = w.CardFile();
  const int loaded = w.ElementsLoaded();
  // Both Input and Append are run through the same three bad files. Each gives a box rather than
  // an error.
  for (auto item : {&ShoeViewer::menuInputCardsFile_Click, &ShoeViewer::menuAppendCardsFromFile_Click}) {
    for (const auto& f : files) {
      const std::string bytes = start.ReadFile(std::string("DeckShoe/") + f.name);
      dialogs->Choose(In(f.name));
      // ErrorOf returns 0 here, so no error is raised; the box below names the file and the reason
      // instead.
      EXPECT_EQ(ErrorOf([&] { (w.*item)(); }), 0) << f.name;
      ASSERT_FALSE(boxes->Shown().empty()) << f.name;
      EXPECT_EQ(boxes->Shown().back(),
                (rt::MessageBoxRequest{"Palvuren Card-Shoe Viewer", In(f.name) + " gave no cards: " + f.why,
                                       rt::MsgIcon::Exclamation, rt::MsgButtons::OKOnly}));
      EXPECT_EQ(w.CardFile(), file) << f.name;
      EXPECT_EQ(Raws(*w.CardFile()), RawsOf(52)) << f.name;
      EXPECT_EQ(w.CardsFileName(), In("One.Cards")) << f.name;
      EXPECT_EQ(Panel(2), "One.Cards") << f.name;
      EXPECT_EQ(ShownPlaces(), 52) << f.name;
      EXPECT_EQ(w.ElementsLoaded(), loaded) << f.name;
      // The bad file's bytes are unchanged.
      EXPECT_EQ(start.ReadFile(std::string("DeckShoe/") + f.name), bytes) << f.name;
      EXPECT_TRUE(palvuren::testing::SharedCardFileClosed());
    }
  }
  // Two menu items times three files give six boxes.
  EXPECT_EQ(boxes->Shown().size(), 6u);
  // A whole card file that holds no card is shown as it is: an empty grid under its name.
  WriteCardsFile(deckshoe / "None.Cards", Cards(0));
  dialogs->Choose(In("None.Cards"));
  w.menuInputCardsFile_Click();
  EXPECT_EQ(boxes->Shown().size(), 6u);
  EXPECT_EQ(Panel(2), "None.Cards");
  EXPECT_EQ(ShownPlaces(), 0);
}

// A file cut short after some of its cards gives them, and says so over them: Input shows
// them in place of the cards, Append below them.
TEST_F(Files, AChosenFileCutShortAfterSomeCardsGivesThemAndSaysHowManyOfItsHeaderCount) {
  WriteCardsFile(deckshoe / "One.Cards", Cards(52));
  WriteCardsFile(deckshoe / "Whole.Cards", Cards(52, 53));
  const std::string whole = start.ReadFile("DeckShoe/Whole.Cards");
  // The header length is what is left of the file once its 52 records are taken away.
  const size_t header = whole.size() - 52 * ulvarine::kCardDataLength;
  const struct {
    const char* name;
    size_t cut;  // the bytes kept after the header
  } files[] = {{"Half.Cards", 26 * ulvarine::kCardDataLength},
               {"HalfAndAPiece.Cards", 26 * ulvarine::kCardDataLength + 50},
               {"AllButOne.Cards", 51 * ulvarine::kCardDataLength + 131}};
  ShoeViewer& w = Window();
  for (const auto& f : files) {
    start.WriteFile(std::string("DeckShoe/") + f.name, whole.substr(0, header + f.cut));
    // Integer division drops the partial record, so the 50 bytes added to 26 records still give 26
    // cards.
    const int held = static_cast<int>(f.cut / ulvarine::kCardDataLength);
    const std::string told = In(f.name) + " holds " + std::to_string(held) +
                             " of the 52 cards its header counts: the file is cut short.";
    for (bool append : {false, true}) {
      dialogs->Choose(In("One.Cards"));
      // Each pass first reloads One.Cards, so Append has 52 cards to add below.
      w.menuInputCardsFile_Click();
      const size_t boxesBefore = boxes->Shown().size();
      // Append shows the 52 earlier cards plus the ones the cut file gives, while Input shows only
      // those.
      const int shownWith = append ? 52 + held : held;
      int shownAtTheBox = -1;
      // Records how many places are shown when the box appears, which proves the cards are laid
      // out before the box is shown.
      boxes->AnswerWith([&](const rt::MessageBoxRequest&) {
        shownAtTheBox = ShownPlaces();
        return rt::MsgResult::OK;
      });
      dialogs->Choose(In(f.name));
      EXPECT_EQ(ErrorOf([&] { append ? w.menuAppendCardsFromFile_Click() : w.menuInputCardsFile_Click(); }), 0);
      ASSERT_EQ(boxes->Shown().size(), boxesBefore + 1) << f.name << append;
      EXPECT_EQ(boxes->Shown().back(), (rt::MessageBoxRequest{"Palvuren Card-Shoe Viewer", told,
                                                             rt::MsgIcon::Exclamation, rt::MsgButtons::OKOnly}));
      EXPECT_EQ(shownAtTheBox, shownWith) << f.name << append;
      // The cut file's cards start at card 53, because Whole.Cards was written from Cards(52, 53).
      std::vector<int16_t> want = append ? RawsOf(52) : std::vector<int16_t>{};
      for (int16_t r : RawsOf(held, 53)) want.push_back(r);
      EXPECT_EQ(Raws(*w.CardFile()), want) << f.name << append;
      // Even on Append, the file name and panel change to the cut file.
      EXPECT_EQ(w.CardsFileName(), In(f.name));
      EXPECT_EQ(Panel(2), f.name);
      EXPECT_EQ(w.CurrentShoeSize(), shownWith);
      EXPECT_EQ(ShownPlaces(), shownWith);
      EXPECT_TRUE(palvuren::testing::SharedCardFileClosed());
    }
  }
  // A whole file says nothing.
  const size_t boxesBefore = boxes->Shown().size();
  dialogs->Choose(In("Whole.Cards"));
  w.menuInputCardsFile_Click();
  // A whole file shows no box.
  EXPECT_EQ(boxes->Shown().size(), boxesBefore);
  EXPECT_EQ(Raws(*w.CardFile()), RawsOf(52, 53));
}

// Every prompt looks in DeckShoe: without it no dialog opens and the folder it misses is
// named, in the run time's box when a menu item or its key asks.
TEST_F(Files, WithoutDeckShoeEveryPromptNamesTheMissingFolderAndOpensNoDialog) {
  WriteCardsFile(deckshoe / "One.Cards", Cards(52));
  dialogs->Choose(In("One.Cards"));
  ShoeViewer& w = Window();
  // A card file is loaded first, so that Append and Save also reach their prompts.
  w.menuInputCardsFile_Click();  // a card file, so that Append and Save prompt too
  std::filesystem::rename(deckshoe, start.Path() / "Elsewhere");
  // The message expected when DeckShoe is missing: it names the folder's full path.
  const std::string missing = "Path not found: " + deckshoe.string();
  for (auto item : {&ShoeViewer::menuInputCardsFile_Click, &ShoeViewer::menuInputDealtCardsFile_Click,
                    &ShoeViewer::menuAppendCardsFromFile_Click, &ShoeViewer::menuLoadSHO_Click,
                    &ShoeViewer::menuSaveCardsFile_Click}) {
    // Each item must raise PathNotFound. If the call returns instead, the test fails.
    try {
      (w.*item)();
      ADD_FAILURE() << "nothing was raised";
    } catch (const rt::RuntimeError& e) {
      EXPECT_EQ(e.Number(), rt::err::PathNotFound);
      EXPECT_EQ(e.Description(), missing);
    }
  }
  // Only the dialog from the first load was shown. The current folder, name and cards are all
  // unchanged.
  EXPECT_EQ(dialogs->Shown().size(), 1u);
  EXPECT_EQ(rt::CurDir(), start.Path());
  EXPECT_EQ(w.CardsFileName(), In("One.Cards"));
  EXPECT_EQ(Raws(*w.CardFile()), RawsOf(52));
  w.show();
  w.activateWindow();
  // The window must be active before the key click, or the key would not reach it.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  // Through the keyboard, the error does not reach the test. It is recorded as unhandled, with the
  // window's caption as its title.
  QTest::keyClick(&w, Qt::Key_I, Qt::ControlModifier);
  const std::vector<rt::UnhandledError> errors = rt::testing::TakeUnhandledErrors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].number, rt::err::PathNotFound);
  EXPECT_EQ(errors[0].description, missing);
  EXPECT_EQ(errors[0].title, "Palvuren Card-Shoe Viewer");
  EXPECT_EQ(dialogs->Shown().size(), 1u);
  // Back in place, the prompt opens again.
  std::filesystem::rename(start.Path() / "Elsewhere", deckshoe);
  dialogs->Choose(In("One.Cards"));
  w.menuInputCardsFile_Click();
  EXPECT_EQ(dialogs->Shown().size(), 2u);
}

}  // namespace
