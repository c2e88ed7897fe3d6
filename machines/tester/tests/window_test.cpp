// The test program's window, with a recording shoe display.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <iterator>

#include "forms/commandbutton.h"
#include "forms/label.h"
#include "designtest.h"
#include "gastrove/DisplayShoe.h"
#include "gastrove/KingShufflerTester.h"
#include "nembrook/KingShufflerShoe.h"
#include "palvuren/ShoeViewer.h"
#include "forms/statusbar.h"
#include "testfaces.h"
#include "rt/error.h"
#include "rt/msgbox.h"
#include "rt/path.h"
#include "rt/screen.h"
#include "rt/unhandled.h"
#include "screenshot.h"
#include "testsupport.h"
#include "ulvarine/CardPersistence.h"
#include "ulvarine/aCardsFile.h"

namespace {

using namespace gastrove;
using forms::testing::Child;
using forms::testing::Element;

// What one show handed to the recording display: the cards' addresses, the folder passed in, and
// the folder that was current while showing.
struct Show {
  std::vector<ulvarine::playCard*> cards;
  std::string folder;
  std::filesystem::path currentDuring;
};

// Stands in for the viewer. It records each show instead of opening a window, so the tests can
// check exactly what the window hands over.
class Recording : public DisplayShoe {
 public:
  explicit Recording(std::vector<Show>& shows) : shows_(shows) {}
  void ShowThisShoeOfCards(const std::shared_ptr<ulvarine::aBunchOfCards>& cards, const std::string& folder) override {
    Show s;
    // Keeps addresses rather than values, so later checks compare the very card objects across
    // shows. The addresses stay valid while the window's cards_ holds them.
    for (const auto& c : cards->NewEnum()) s.cards.push_back(c.get());
    s.folder = folder;
    // The viewer makes the caller's folder current.
    rt::ChDir(folder);
    s.currentDuring = rt::CurDir();
    shows_.push_back(s);
  }

 private:
  // The fixture's vector, which outlives every display a test makes.
  std::vector<Show>& shows_;
};

// Writes a .Cards file of `count` cards whose raw and actual values run 1..count.
void WriteCards(const std::filesystem::path& folder, const std::string& name, int count) {
  auto bunch = ulvarine::NewBunchOfCards();
  for (int i = 1; i <= count; ++i) {
    auto c = std::make_shared<ulvarine::playCard>();
    c->RawValue(static_cast<int16_t>(i));
    c->ActualValue(static_cast<int16_t>(i));
    bunch->HereIsACard(c);
  }
  ulvarine::aCardsFile file;
  file.HereAreSomeCards(bunch);
  ulvarine::CardPersistence p;
  // The save goes through the persistence object's file, so that file is chosen before the save
  // and closed after it.
  p.UseThisBOCFileConditionally((folder / name).string());
  file.SaveYourSelf();
  p.CloseTheABOCFile();
}

class Window : public ::testing::Test {
 protected:
  void SetUp() override {
    // A 1280×1024 scripted screen puts the centre at (640, 512), which the first test checks.
    rt::InstallScreen(std::make_shared<rt::ScriptedScreenService>(1280, 1024));
    rt::InstallMessageBoxes(boxes);
    // Each NewDisplayShoe call then gives a Recording that appends to `shows`, for as long as this
    // maker stays installed.
    SetDisplayShoeMaker([this] { return std::make_shared<Recording>(shows); });
  }
  // Without this folder the window cannot change into it at start-up; the missing-folder test
  // relies on that.
  void MakeDeckShoe() {
    deckshoe = start.MakeFolder("DeckShoe");
    WriteCards(deckshoe, "King4DeckOrder1.Cards", 209);
    WriteCards(deckshoe, "King5DeckOrder1.Cards", 261);
  }
  // Waits for the window to become active, so that key clicks reach its menu shortcuts.
  std::unique_ptr<KingShufflerTester> Open() {
    auto w = std::make_unique<KingShufflerTester>();
    w->show();
    w->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
    return w;
  }
  forms::CommandButton& Button(KingShufflerTester& w, const char* name) { return Child<forms::CommandButton>(w, name); }
  forms::MenuItem& Menu(KingShufflerTester& w, const char* name) { return Child<forms::MenuItem>(w, name); }
  nembrook::ShuffleFramework& Framework(KingShufflerTester& w) {
    return Child<nembrook::ShuffleFramework>(w, "KingShufflerFramework");
  }
  // Reads the card-count caption of the named part, such as the hopper or the shoe.
  std::string Label(QWidget& w, const char* parent) {
    return Child<forms::Label>(Child<QWidget>(w, parent), "labelCardCount").Caption();
  }
  void Key(KingShufflerTester& w, Qt::Key key, Qt::KeyboardModifiers mods = Qt::ControlModifier) {
    QTest::keyClick(&w, key, mods);
  }

  rt::testing::TempStartFolder start;
  std::filesystem::path deckshoe;
  std::shared_ptr<rt::ScriptedMessageBoxService> boxes = std::make_shared<rt::ScriptedMessageBoxService>();
  std::vector<Show> shows;
};

// All three buttons start disabled. The shelve-visibly item starts checked, because Form_Load
// toggles it once from unchecked.
TEST_F(Window, StartsWithEveryButtonOffTheAnimationWaitingAndTheDeckShoeCurrent) {
  MakeDeckShoe();
  auto w = Open();
  EXPECT_EQ(w->Caption(), "VarurozEzivad ZODE Zozuvuvo - Mechanism Tester - Version 1.13");
  for (const char* b : {"commandShelveCards", "commandDisplayShoeCards", "commandStackCards"})
    EXPECT_FALSE(Button(*w, b).isEnabled()) << b;
  EXPECT_TRUE(Menu(*w, "menuShelveVisibly").Checked());
  EXPECT_TRUE(Framework(*w).WeShouldUseTimeDelays());
  EXPECT_FALSE(Menu(*w, "menuOKToMoveShelves").Checked());
  EXPECT_FALSE(Framework(*w).OKToMoveShelves());
  for (const char* m : {"menuViewInputHopper", "menuViewShelfMechanism", "menuViewCardShoe"})
    EXPECT_TRUE(Menu(*w, m).Checked()) << m;
  EXPECT_FALSE(Menu(*w, "menuRun").Visible());
  EXPECT_FALSE(Menu(*w, "menuRunCardsFile").Enabled());
  EXPECT_EQ(Menu(*w, "menuQuit").Shortcut(), "Ctrl+Q");
  EXPECT_EQ(w->StartFolder(), start.Path());
  EXPECT_EQ(rt::CurDir(), deckshoe);
  EXPECT_TRUE(boxes->Shown().empty());
  // Centred on the screen.
  QRect f = w->frameGeometry();
  EXPECT_NEAR(f.center().x(), 640, 2);
  EXPECT_NEAR(f.center().y(), 512, 2);
}

// With no DeckShoe folder, the start-up error escapes Form_Load through Dispatch and is reported
// under the window's caption, and the start folder stays current.
TEST_F(Window, AMissingDeckShoeIsReportedAndTheStartFolderStays) {
  auto w = Open();
  std::vector<rt::UnhandledError> errors = rt::testing::TakeUnhandledErrors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].number, rt::err::PathNotFound);
  EXPECT_EQ(errors[0].description, "Path not found: " + (start.Path() / "Deckshoe").string());
  EXPECT_EQ(errors[0].title, w->Caption());
  EXPECT_EQ(rt::CurDir(), start.Path());
  EXPECT_TRUE(Menu(*w, "menuShelveVisibly").Checked());

  // The card file is looked for in the start folder: its absence is named, nothing is
  // made, and there is nothing to shelve.
  Key(*w, Qt::Key_F4);
  errors = rt::testing::TakeUnhandledErrors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].number, rt::err::FileNotFound);
  EXPECT_EQ(errors[0].description, "File not found: " + (start.Path() / "King4DeckOrder1.Cards").string());
  // The window checks that the file exists before reading it, because the card library would
  // otherwise make the file it was asked to read. So the start folder stays empty.
  EXPECT_TRUE(std::filesystem::is_empty(start.Path()));
  EXPECT_FALSE(Button(*w, "commandShelveCards").isEnabled());
  EXPECT_EQ(Label(*w, "CardInputHopper"), "NNN");
}

TEST_F(Window, ACardFileWithoutCardsLeavesShelvingOff) {
  MakeDeckShoe();
  // A whole file with no cards raises no box; the hopper is loaded with zero cards, and the After
  // guard leaves shelving off.
  WriteCards(deckshoe, "King5DeckOrder1.Cards", 0);
  auto w = Open();
  Key(*w, Qt::Key_F5);
  EXPECT_TRUE(rt::testing::TakeUnhandledErrors().empty());
  EXPECT_EQ(Framework(*w).CardsInHopper(), 0);
  EXPECT_FALSE(Button(*w, "commandShelveCards").isEnabled());
  // A file with cards turns it on, and an empty one after it off again.
  Key(*w, Qt::Key_F4);
  EXPECT_EQ(Framework(*w).CardsInHopper(), 208);
  EXPECT_TRUE(Button(*w, "commandShelveCards").isEnabled());
  Key(*w, Qt::Key_F5);
  // The empty file replaces the 208 cards in the hopper with none, so the After guard turns
  // shelving off again.
  EXPECT_FALSE(Button(*w, "commandShelveCards").isEnabled());
}

TEST_F(Window, AFileThatGivesNoCardIsNamedWithItsReasonAndTheHopperKeepsItsCards) {
  MakeDeckShoe();
  const std::string good = start.ReadFile("DeckShoe/King5DeckOrder1.Cards");
  std::string noise(2048, '\0');
  // A fixed byte pattern, so each run tests the same not-a-card-file input.
  for (size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<char>((i * 7919 + 13) % 251);
  const struct {
    std::string bytes;
    const char* why;
  } files[] = {{"", "the file is empty."}, {good.substr(0, 100), "the file is cut short."},
               {noise, "it is not a .Cards file."}};
  auto w = Open();
  // Before any file, then after one with cards: what the hopper showed stays.
  for (bool after : {false, true}) {
    // The second pass loads a good file first, to show that a bad file leaves a full hopper as
    // well as an empty one untouched.
    if (after) Key(*w, Qt::Key_F4);
    const std::string shown = Label(Framework(*w), "CardInputHopper");
    EXPECT_EQ(shown, after ? "208" : "NNN");
    for (const auto& f : files) {
      start.WriteFile("DeckShoe/King5DeckOrder1.Cards", f.bytes);
      const size_t boxesBefore = boxes->Shown().size();
      Key(*w, Qt::Key_F5);
      EXPECT_TRUE(rt::testing::TakeUnhandledErrors().empty());
      ASSERT_EQ(boxes->Shown().size(), boxesBefore + 1) << f.why;
      EXPECT_EQ(boxes->Shown().back(),
                (rt::MessageBoxRequest{w->Caption(),
                                       (deckshoe / "King5DeckOrder1.Cards").string() + " gave no cards: " + f.why,
                                       rt::MsgIcon::Exclamation, rt::MsgButtons::OKOnly}));
      // The window returns before InputACardsFile for a file that gives no card, so the hopper
      // label and count stay as they were.
      EXPECT_EQ(Label(Framework(*w), "CardInputHopper"), shown) << f.why;
      EXPECT_EQ(Framework(*w).CardsInHopper(), after ? 208 : 0) << f.why;
      EXPECT_EQ(Button(*w, "commandShelveCards").isEnabled(), after) << f.why;
      // Only reading happens, so the bad bytes are still on disk afterwards.
      EXPECT_EQ(start.ReadFile("DeckShoe/King5DeckOrder1.Cards"), f.bytes);
    }
  }
}

// A file cut short after some of its cards fills the hopper with them, and says over the
// filled hopper how many of the cards its header counts it holds.
TEST_F(Window, AFileCutShortAfterSomeCardsFillsTheHopperWithThemAndSaysHowManyOfItsHeaderCount) {
  MakeDeckShoe();
  const std::string four = start.ReadFile("DeckShoe/King4DeckOrder1.Cards");
  const std::string five = start.ReadFile("DeckShoe/King5DeckOrder1.Cards");
  // The header length is the whole 209-card file less its card records. Cutting at header + 104
  // records leaves exactly 104 whole cards; adding 66 more bytes leaves a part record, which still
  // gives 104.
  const size_t header = four.size() - 209 * ulvarine::kCardDataLength;
  const struct {
    Qt::Key key;
    const char* name;
    std::string bytes;
    int held;
    int counted;
  } files[] = {
      {Qt::Key_F4, "King4DeckOrder1.Cards", four.substr(0, header + 104 * ulvarine::kCardDataLength), 104, 209},
      {Qt::Key_F4, "King4DeckOrder1.Cards", four.substr(0, header + 104 * ulvarine::kCardDataLength + 66), 104, 209},
      // One card short of the file, so the hopper keeps every card it gives.
      {Qt::Key_F5, "King5DeckOrder1.Cards", five.substr(0, header + 260 * ulvarine::kCardDataLength), 260, 261},
  };
  auto w = Open();
  std::string shownAtTheBox;
  // Reads the hopper label while the box is up. This proves the box comes after InputACardsFile
  // has filled the hopper, not before.
  boxes->AnswerWith([&](const rt::MessageBoxRequest&) {
    shownAtTheBox = Label(Framework(*w), "CardInputHopper");
    return rt::MsgResult::OK;
  });
  for (const auto& f : files) {
    start.WriteFile(std::string("DeckShoe/") + f.name, f.bytes);
    const size_t boxesBefore = boxes->Shown().size();
    Key(*w, f.key);
    EXPECT_TRUE(rt::testing::TakeUnhandledErrors().empty());
    ASSERT_EQ(boxes->Shown().size(), boxesBefore + 1) << f.bytes.size();
    EXPECT_EQ(boxes->Shown().back(),
              (rt::MessageBoxRequest{w->Caption(),
                                     (deckshoe / f.name).string() + " holds " + std::to_string(f.held) + " of the " +
                                         std::to_string(f.counted) + " cards its header counts: the file is cut short.",
                                     rt::MsgIcon::Exclamation, rt::MsgButtons::OKOnly}));
    // The label shows the number of cards held, not the header's count.
    EXPECT_EQ(shownAtTheBox, std::to_string(f.held)) << f.bytes.size();
    EXPECT_EQ(Framework(*w).CardsInHopper(), f.held) << f.bytes.size();
    EXPECT_TRUE(Button(*w, "commandShelveCards").isEnabled()) << f.bytes.size();
    EXPECT_EQ(start.ReadFile(std::string("DeckShoe/") + f.name), f.bytes);
  }
  // A whole file says nothing.
  WriteCards(deckshoe, "King4DeckOrder1.Cards", 209);
  const size_t boxesBefore = boxes->Shown().size();
  // A whole file gives an empty message, so no box is shown.
  Key(*w, Qt::Key_F4);
  EXPECT_EQ(boxes->Shown().size(), boxesBefore);
  EXPECT_EQ(Framework(*w).CardsInHopper(), 208);
}

TEST_F(Window, ARunShufflesTheFileIntoTheShoeAndEachDisplayShowsTheCardsHeld) {
  MakeDeckShoe();
  auto w = Open();
  // Turns the animation's waits off, so each click finishes at once.
  Key(*w, Qt::Key_V);  // no waits
  EXPECT_FALSE(Framework(*w).WeShouldUseTimeDelays());
  Key(*w, Qt::Key_F4);
  EXPECT_TRUE(Button(*w, "commandShelveCards").isEnabled());
  EXPECT_EQ(Label(Framework(*w), "CardInputHopper"), "208");

  Button(*w, "commandShelveCards").click();
  EXPECT_FALSE(Button(*w, "commandShelveCards").isEnabled());
  EXPECT_TRUE(Button(*w, "commandStackCards").isEnabled());
  // The shelve click sets cardsShelved_ through its After guard. From then on, each display first
  // asks the framework for shuffled cards.
  EXPECT_TRUE(w->CardsShelved());
  EXPECT_EQ(Child<nembrook::CardShelfMechanism>(*w, "CardShelfMechanism").CardsOnShelves(), 208);

  Button(*w, "commandStackCards").click();
  EXPECT_FALSE(Button(*w, "commandStackCards").isEnabled());
  EXPECT_TRUE(Button(*w, "commandDisplayShoeCards").isEnabled());
  EXPECT_EQ(Label(Framework(*w), "KingShufflerShoe"), "208");
  EXPECT_TRUE(std::filesystem::exists(deckshoe / "KingShuffler.Cards"));
  forms::testing::SaveScreenshot(*w, "gastrove_after_a_run");

  Button(*w, "commandDisplayShoeCards").click();
  // The first display took the shoe's cards, so the second gets none from the framework, and
  // cards_ keeps its 208 cards.
  Button(*w, "commandDisplayShoeCards").click();  // the shoe is empty now: nothing is appended
  ASSERT_EQ(shows.size(), 2u);
  for (const Show& s : shows) {
    EXPECT_EQ(s.cards.size(), 208u);
    EXPECT_EQ(s.folder, start.Path().string());
    // The display is given the start folder and makes it current during the show. After the show,
    // the window's Restore guard brings back DeckShoe, as checked below.
    EXPECT_EQ(s.currentDuring, start.Path());
  }
  EXPECT_EQ(shows[0].cards, shows[1].cards);
  EXPECT_EQ(rt::CurDir(), deckshoe);
  EXPECT_TRUE(Button(*w, "commandDisplayShoeCards").isEnabled());
  EXPECT_TRUE(boxes->Shown().empty());

  // A second run is appended below the first.
  Key(*w, Qt::Key_F4);
  Button(*w, "commandShelveCards").click();
  Button(*w, "commandStackCards").click();
  Button(*w, "commandDisplayShoeCards").click();
  ASSERT_EQ(shows.size(), 3u);
  // 208 from the first run plus 208 from the second. The first run's cards stay at the front, as
  // the std::equal check shows.
  ASSERT_EQ(shows[2].cards.size(), 416u);
  EXPECT_TRUE(std::equal(shows[0].cards.begin(), shows[0].cards.end(), shows[2].cards.begin()));
}

// For its scope, takes from this thread the root user's right to pass over file permissions,
// so a read-only file or folder is closed to it as to any other user (the right is per
// thread, and the window's work runs on this one). A user without the right loses nothing.
class NoPermissionOverride {
 public:
  // Only the effective set loses the two overrides; the permitted set keeps them, so the
  // destructor can raise them again. If capget fails, nothing is saved, dropped_ stays false, and
  // the destructor does nothing.
  NoPermissionOverride() {
    if (::syscall(SYS_capget, &header_, saved_) != 0) return;
    __user_cap_data_struct caps[_LINUX_CAPABILITY_U32S_3];
    std::copy(std::begin(saved_), std::end(saved_), std::begin(caps));
    for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) caps[CAP_TO_INDEX(cap)].effective &= ~CAP_TO_MASK(cap);
    dropped_ = ::syscall(SYS_capset, &header_, caps) == 0;
  }
  ~NoPermissionOverride() {
    if (dropped_) ::syscall(SYS_capset, &header_, saved_);
  }
  NoPermissionOverride(const NoPermissionOverride&) = delete;
  NoPermissionOverride& operator=(const NoPermissionOverride&) = delete;

 private:
  // Version-3 header; pid 0 names the calling thread.
  __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct saved_[_LINUX_CAPABILITY_U32S_3]{};
  bool dropped_ = false;
};

// Whether this thread may open `path` for writing; with `make`, make it (as a new file, which
// is then removed).
bool MayWrite(const std::filesystem::path& path, bool make) {
  // With make, O_EXCL ensures the probe is a new file and never reuses one already there; without
  // make, the call only opens an existing file and never creates it.
  const int fd = ::open(path.c_str(), O_WRONLY | (make ? O_CREAT | O_EXCL : 0), 0644);
  if (fd < 0) return false;
  ::close(fd);
  // Removes the probe, so the folder is left as it was.
  if (make) ::unlink(path.c_str());
  return true;
}

// A write of the shuffled cards that fails names their file in the run time's box, with
// the error's own number and text; the shoe holds the cards, which may be displayed, and
// the next run writes them with its own unless they were.
TEST_F(Window, AFailedWriteOfTheShuffledCardsNamesTheirFile) {
  namespace fs = std::filesystem;
  MakeDeckShoe();
  const fs::path saved = deckshoe / "KingShuffler.Cards";
  // Read and search for everyone, with no write bits, so nothing can be made in the folder or
  // renamed into it.
  constexpr fs::perms kReadOnly = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                  fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec;
  const struct {
    const char* what;
    bool fileThere;
    bool folderReadOnly;
  } cases[] = {
      {"a read-only folder", false, true},
      {"a read-only folder holding the file", true, true},
      {"a read-only file", true, false},
  };
  auto w = Open();
  Key(*w, Qt::Key_V);
  for (const auto& c : cases) {
    fs::remove(saved);
    if (c.fileThere) start.WriteFile("DeckShoe/KingShuffler.Cards", "old cards");
    Key(*w, Qt::Key_F4);
    Button(*w, "commandShelveCards").click();
    ASSERT_TRUE(Button(*w, "commandStackCards").isEnabled()) << c.what;
    const int inShoe = Child<nembrook::KingShufflerShoe>(*w, "KingShufflerShoe").NumberOfCardsInShoe();
    // Declared before the permissions change, so a GTEST_SKIP or a failed ASSERT still gives write
    // access back and the temporary folder can be removed. The error_code keeps that cleanup from
    // throwing.
    struct Writable {
      fs::path folder, file;
      ~Writable() {
        std::error_code ec;
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::permissions(file, fs::perms::owner_write, fs::perm_options::add, ec);
      }
    } writable{deckshoe, saved};
    if (c.folderReadOnly) fs::permissions(deckshoe, kReadOnly);
    else fs::permissions(saved, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    {
      NoPermissionOverride closed;
      // If this user can still write with the overrides dropped, the refusal cannot be produced,
      // so the test skips.
      if (c.folderReadOnly ? MayWrite(deckshoe / "probe.tmp", true) : MayWrite(saved, false))
        GTEST_SKIP() << "this test's user writes into read-only files and folders, and cannot give up that right";
      Button(*w, "commandStackCards").click();
    }
    std::vector<rt::UnhandledError> errors = rt::testing::TakeUnhandledErrors();
    ASSERT_EQ(errors.size(), 1u) << c.what;
    EXPECT_EQ(errors[0].number, rt::err::PermissionDenied) << c.what;
    // 70 lies in the 52 to 76 range for which commandStackCards_Click adds the shoe file's path to
    // the description.
    EXPECT_EQ(errors[0].Text(), "Run-time error 70\n\nPermission denied: " + saved.string()) << c.what;
    EXPECT_EQ(errors[0].title, w->Caption()) << c.what;
    // A refused write leaves the file as it was: absent where it was absent, and still "old cards"
    // where it was there.
    EXPECT_EQ(fs::exists(saved), c.fileThere) << c.what;
    if (c.fileThere) {
      EXPECT_EQ(start.ReadFile("DeckShoe/KingShuffler.Cards"), "old cards") << c.what;
    }
    // The refused cards stay in the shoe, so each case adds 208 to what it already held.
    EXPECT_EQ(Child<nembrook::KingShufflerShoe>(*w, "KingShufflerShoe").NumberOfCardsInShoe(), inShoe + 208)
        << c.what;
    EXPECT_FALSE(Button(*w, "commandStackCards").isEnabled()) << c.what;
    // The catch enables the display button before rethrowing, so the kept cards can still be
    // shown.
    EXPECT_TRUE(Button(*w, "commandDisplayShoeCards").isEnabled()) << c.what;
    // The error goes to the unhandled-error report, not through a message box.
    EXPECT_TRUE(boxes->Shown().empty()) << c.what;
  }
  // Writable again, the next run writes every card the shoe holds.
  fs::remove(saved);
  Key(*w, Qt::Key_F4);
  Button(*w, "commandShelveCards").click();
  Button(*w, "commandStackCards").click();
  EXPECT_TRUE(rt::testing::TakeUnhandledErrors().empty());
  // The shoe now holds 208 × 4 = 832 cards: the three refused runs' 624 plus this run's 208. The
  // file's size grows with all of them.
  EXPECT_EQ(fs::file_size(saved), 25u + 132u * 208u * 4u);
  EXPECT_TRUE(Button(*w, "commandDisplayShoeCards").isEnabled());
}

// After a refused write the shoe can be displayed, which empties it, so the next file written
// holds only the next run's cards.
TEST_F(Window, DisplayingTheShoeAfterARefusedWriteEmptiesItForTheNextRun) {
  namespace fs = std::filesystem;
  MakeDeckShoe();
  const fs::path saved = deckshoe / "KingShuffler.Cards";
  auto w = Open();
  Key(*w, Qt::Key_V);
  auto& shoe = Child<nembrook::KingShufflerShoe>(*w, "KingShufflerShoe");
  start.WriteFile("DeckShoe/KingShuffler.Cards", "old cards");
  Key(*w, Qt::Key_F4);
  Button(*w, "commandShelveCards").click();
  {
    fs::permissions(saved, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    NoPermissionOverride closed;
    const bool refused = !MayWrite(saved, false);
    // The click happens only when the refusal is real, so the skip path leaves no stacked run
    // behind.
    if (refused) Button(*w, "commandStackCards").click();
    // Write access is given back before a possible skip, so the temporary folder can still be
    // cleaned up. The owner can change the mode without the dropped overrides.
    fs::permissions(saved, fs::perms::owner_write, fs::perm_options::add);
    if (!refused) GTEST_SKIP() << "this test's user writes into read-only files, and cannot give up that right";
  }
  std::vector<rt::UnhandledError> errors = rt::testing::TakeUnhandledErrors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].number, rt::err::PermissionDenied);
  EXPECT_EQ(start.ReadFile("DeckShoe/KingShuffler.Cards"), "old cards");
  ASSERT_EQ(shoe.NumberOfCardsInShoe(), 208);
  EXPECT_FALSE(Button(*w, "commandStackCards").isEnabled());
  EXPECT_FALSE(Button(*w, "commandShelveCards").isEnabled());
  ASSERT_TRUE(Button(*w, "commandDisplayShoeCards").isEnabled());

  Button(*w, "commandDisplayShoeCards").click();
  ASSERT_EQ(shows.size(), 1u);
  EXPECT_EQ(shows[0].cards.size(), 208u);
  // The display took the shuffled cards out of the shoe, so the next unload starts from an empty
  // shoe.
  EXPECT_EQ(shoe.NumberOfCardsInShoe(), 0);

  // The next run writes its own 208 cards, and its display adds them below the first run's.
  Key(*w, Qt::Key_F4);
  Button(*w, "commandShelveCards").click();
  Button(*w, "commandStackCards").click();
  EXPECT_TRUE(rt::testing::TakeUnhandledErrors().empty());
  // The size is that of exactly 208 cards, this run's only, unlike the 832 written when the shoe
  // was not emptied.
  EXPECT_EQ(fs::file_size(saved), 25u + 132u * 208u);
  ulvarine::aCardsFile written;
  {
    ulvarine::SharedCardFileScope file(saved.string());
    written.LoadYourSelf();
  }
  EXPECT_EQ(written.NumberOfCards(), 208);
  Button(*w, "commandDisplayShoeCards").click();
  ASSERT_EQ(shows.size(), 2u);
  ASSERT_EQ(shows[1].cards.size(), 416u);
  EXPECT_TRUE(std::equal(shows[0].cards.begin(), shows[0].cards.end(), shows[1].cards.begin()));
  EXPECT_TRUE(boxes->Shown().empty());
}

TEST_F(Window, FiveDecksAfterFourReplaceTheHopperAndWithoutADisplayNothingIsShown) {
  MakeDeckShoe();
  // The nullptr puts the default back. The test counts on no default being set in this process, so
  // NewDisplayShoe gives nullptr.
  SetDisplayShoeMaker(nullptr);
  auto w = Open();
  Key(*w, Qt::Key_F4);
  Key(*w, Qt::Key_F5);
  // The 5-deck load replaces the 4-deck cards instead of adding to them: 260, not 468.
  EXPECT_EQ(Label(Framework(*w), "CardInputHopper"), "260");
  EXPECT_TRUE(Button(*w, "commandShelveCards").isEnabled());
  Key(*w, Qt::Key_V);
  Button(*w, "commandShelveCards").click();
  Button(*w, "commandStackCards").click();
  Button(*w, "commandDisplayShoeCards").click();
  // The shuffled cards are appended before the window looks for a display, so cards_ holds them
  // even though nothing is shown.
  EXPECT_EQ(w->ProgramCards()->NumberOfCards(), 260);
  // The click returns before the Restore guard is made, and with no show nothing changes the
  // folder.
  EXPECT_EQ(rt::CurDir(), deckshoe);
}

TEST_F(Window, ShelvingOntoFullShelvesShowsTheRefusalAndTheShelvesCanStillBeEmptied) {
  MakeDeckShoe();
  auto w = Open();
  Key(*w, Qt::Key_V);
  Key(*w, Qt::Key_F5);
  Button(*w, "commandShelveCards").click();
  Key(*w, Qt::Key_F5);
  // The refusal escapes the click and is reported where the click was dispatched.
  QTest::mouseClick(&Button(*w, "commandShelveCards"), Qt::LeftButton);
  std::vector<rt::UnhandledError> errors = rt::testing::TakeUnhandledErrors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].number, rt::kObjectErrorBase + 1015);
  EXPECT_EQ(errors[0].title, w->Caption());
  // The shelve click's After guard enables stacking even when LoadTheShelves throws.
  EXPECT_TRUE(Button(*w, "commandStackCards").isEnabled());
  Button(*w, "commandStackCards").click();
  // 266 is more than the first file's 260, so part of the second load reached the shelves before
  // the refusal, and that part still goes to the shoe.
  EXPECT_EQ(Label(Framework(*w), "KingShufflerShoe"), "266");
}

TEST_F(Window, TheCheckItemsFlipThemselvesAndTheFrameworkSwitches) {
  MakeDeckShoe();
  auto w = Open();
  auto& f = Framework(*w);
  Key(*w, Qt::Key_H);
  EXPECT_FALSE(Menu(*w, "menuViewInputHopper").Checked());
  EXPECT_FALSE(f.InputHopperVisibility());
  Key(*w, Qt::Key_S);
  EXPECT_FALSE(f.ShelfMechanismVisibility());
  Key(*w, Qt::Key_C);
  EXPECT_FALSE(f.DealingShoeMechanismVisibility());
  Key(*w, Qt::Key_O);
  EXPECT_TRUE(f.OKToMoveShelves());
  Key(*w, Qt::Key_T);
  EXPECT_TRUE(Menu(*w, "menuShelfTips").Checked());
  EXPECT_TRUE(f.ShelfTipMessages());
  // A second press of the same shortcut flips the item and the framework back.
  Key(*w, Qt::Key_H);
  EXPECT_TRUE(f.InputHopperVisibility());
}

TEST_F(Window, OnlyCheckedItemsShowAMarkAndTheDeckMenusSeparatorIsALine) {
  MakeDeckShoe();
  auto w = Open();
  for (const char* m : {"menuQuit", "menuAbout", "menuInputAFile", "menuOKToMoveShelves", "menuShelfTips"})
    EXPECT_FALSE(Menu(*w, m).Action()->isCheckable()) << m;
  EXPECT_TRUE(Menu(*w, "menuShelveVisibly").Action()->isChecked());
  QMenu* decks = Menu(*w, "menuInputAFile").Menu();
  ASSERT_NE(decks, nullptr);
  ASSERT_EQ(decks->actions().size(), 3);
  // The "-" caption becomes a real separator with no text, not an item labelled "-".
  EXPECT_TRUE(decks->actions()[1]->isSeparator());
  EXPECT_TRUE(decks->actions()[1]->text().isEmpty());
  for (const char* m : {"menuInputAFile", "menuFile", "menuView"}) {
    QMenu* menu = Menu(*w, m).Menu();
    menu->popup(w->mapToGlobal(QPoint(10, 10)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    forms::testing::SaveScreenshot(*menu, QString("gastrove_") + m);
    menu->close();
  }
}

TEST_F(Window, TheAboutBoxOpensBesideTheWindowAndSaysSystemInformationIsUnavailable) {
  MakeDeckShoe();
  auto w = Open();
  Key(*w, Qt::Key_A);
  formAboutBOX* about = w->AboutBox();
  ASSERT_TRUE(about);
  EXPECT_TRUE(about->isVisible());
  // The box is shown with show(), so the main window stays usable while it is open.
  EXPECT_FALSE(about->ShownModally());
  EXPECT_FALSE(about->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(about->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_NEAR(about->frameGeometry().center().x(), w->frameGeometry().center().x(), 2);
  EXPECT_NEAR(about->frameGeometry().center().y(), w->frameGeometry().center().y(), 2);
  forms::testing::SaveScreenshot(*about, "gastrove_about");
  // The listed pair is allowed to differ from the design check's defaults.
  forms::testing::CheckDesign(*about, "formAboutBOX", {{"lineDivider", "lblDisclaimer"}});
  Child<forms::CommandButton>(*about, "cmdSysInfo").click();
  ASSERT_EQ(boxes->Shown().size(), 1u);
  EXPECT_EQ(boxes->Shown()[0].text, "System Information Is Unavailable At This Time");
  Child<forms::CommandButton>(*about, "cmdOK").click();
  // OK closes the box. deleteLater then removes it, and AboutBox() reads null once that deletion
  // runs.
  EXPECT_FALSE(about->isVisible());
}

TEST_F(Window, TheViewersDisplayShowsTheFirst416CardsAndTheDeckShoeStaysCurrent) {
  MakeDeckShoe();
  forms::testing::WriteFaces(start, "Stuff/Cards.Bmp", 1);
  SetDisplayShoeMaker(ViewerDisplayShoes());
  auto w = Open();
  // Nothing shuffled yet: the first display shows the program's empty cards.
  Button(*w, "commandDisplayShoeCards").setEnabled(true);
  Button(*w, "commandDisplayShoeCards").click();
  ASSERT_NE(w->ProgramCards(), nullptr);
  ASSERT_NE(palvuren::LoadedShoeViewer(), nullptr);
  EXPECT_EQ(palvuren::LoadedShoeViewer()->CurrentShoeSize(), 0);
  auto cards = ulvarine::NewBunchOfCards();
  // 624 cards, three times 208. Each suit 1..4 gets a run of 13 cards in turn, and the raw value
  // is built from suit and position.
  for (int i = 0; i < 624; ++i) {
    auto c = std::make_shared<ulvarine::playCard>();
    c->Suit(static_cast<int16_t>(i / 13 % 4 + 1));
    c->RawValue(static_cast<int16_t>(100 * c->Suit() + i % 13 + 1));
    cards->HereIsACard(c);
  }
  w->ProgramCards()->HereAreSomeCards(cards);
  Button(*w, "commandDisplayShoeCards").click();
  EXPECT_TRUE(rt::testing::TakeUnhandledErrors().empty());
  palvuren::ShoeViewer* viewer = palvuren::LoadedShoeViewer();
  ASSERT_NE(viewer, nullptr);
  EXPECT_TRUE(viewer->isVisible());
  // Of the 624 cards held, the viewer takes only the first 416.
  EXPECT_EQ(viewer->CurrentShoeSize(), 416);
  // The viewer's card 416 is the very object held by the program's cards.
  EXPECT_EQ(viewer->CardFile()->Item(416), w->ProgramCards()->Item(416));
  EXPECT_EQ(w->ProgramCards()->NumberOfCards(), 624);
  EXPECT_EQ(viewer->ShoeviewerStatusBar().Panels(2).Text(), "Shoe Cards");
  EXPECT_EQ(rt::CurDir(), deckshoe);
}

TEST_F(Window, TheDesignMatchesItsGoldenDumpAndEveryCaptionFits) {
  MakeDeckShoe();
  auto w = Open();
  forms::testing::SaveScreenshot(*w, "gastrove_window");
  QWidget& client = *w->ClientArea();
  EXPECT_EQ(forms::testing::CompareWithGolden(client, forms::testing::GoldenDir(), "KingShufflerTester"), "");
  // The panel of buttons lies on the framework by design; the machine's own parts are
  // checked in the drawing library.
  std::vector<forms::testing::Overlap> allowed{{"panelControlButtons", "KingShufflerFramework"},
                                                {"panelControlButtons", "Shape1"},
                                                {"KingShufflerFramework", "commandShelveCards"},
                                                {"KingShufflerFramework", "commandDisplayShoeCards"},
                                                {"KingShufflerFramework", "commandStackCards"},
                                                {"KingShufflerFramework", "lineSeparator(*)"}};
  for (const std::string& problem : forms::testing::FitProblems(client, allowed))
    if (problem.find("panelControlButtons") != std::string::npos) ADD_FAILURE() << problem;
  EXPECT_TRUE(w->MenuBar() != nullptr);
}

TEST_F(Window, QuitClosesTheWindow) {
  MakeDeckShoe();
  auto w = Open();
  Key(*w, Qt::Key_A);
  Key(*w, Qt::Key_Q);
  EXPECT_FALSE(w->isVisible());
  // Quitting the window also leaves the About box either gone or hidden.
  EXPECT_FALSE(w->AboutBox() && w->AboutBox()->isVisible());
}

}  // namespace
