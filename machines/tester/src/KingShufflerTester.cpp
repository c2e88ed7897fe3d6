#include "gastrove/KingShufflerTester.h"

#include <QIcon>

#include "forms/application.h"
#include "forms/design.h"
#include "forms/paint.h"
#include "gastrove/DisplayShoe.h"
#include "nembrook/KingShufflerShoe.h"
#include "nembrook/paint/MachinePictures.h"
#include "rt/error.h"
#include "rt/msgbox.h"
#include "rt/path.h"
#include "rt/random.h"
#include "ulvarine/CardPersistence.h"
#include "ulvarine/aCardsFile.h"

namespace gastrove {

namespace {
constexpr const char* kCaption = "VarurozEzivad ZODE Zozuvuvo - Mechanism Tester - Version 1.13";

// What a person is told of the named card file (nothing when it is whole), and whether it
// gives cards.
struct Judged {
  std::string told;
  bool givesCards = false;
};
Judged JudgeCardFile(const std::string& name) {
  ulvarine::aCardsFile file;
  ulvarine::SharedCardFileScope shared(name);
  file.LoadYourSelf();
  return {ulvarine::LoadedCardsFileMessage(rt::ResolvePath(name).string(), file.NumberOfCards()),
          file.NumberOfCards() > 0};
}
}  // namespace

forms::MenuItem* KingShufflerTester::Item(forms::MenuItem* menu, const char* name, const char* caption,
                                          const char* keys) {
  forms::MenuItem* item = menu->AddItem(name, caption);
  if (*keys) item->Shortcut(keys);
  return item;
}

KingShufflerTester::KingShufflerTester(QWidget* parent) : forms::Form(parent) {
  setObjectName("KingShufflerTester");
  Caption(kCaption);
  setWindowIcon(QIcon(forms::PaintedPixmap(nembrook::paint::MachineIcon{})));
  EndsTheProgram(true);

  // ---- menus
  menuFile_ = new forms::MenuItem(this, "menuFile", "&File");
  menuInputAFile_ = menuFile_->AddItem("menuInputAFile", "&Input a .Cards File");
  menuInputFile.Add(40, Item(menuInputAFile_, "menuInputFile", "&4-Decks", "Ctrl+F4"));
  menuInputFile.Add(45, Item(menuInputAFile_, "menuInputFile", "-"));
  menuInputFile.Add(50, Item(menuInputAFile_, "menuInputFile", "&5-Decks", "Ctrl+F5"));
  menuFile_->AddSeparator();
  menuQuit_ = Item(menuFile_, "menuQuit", "&Quit", "Ctrl+Q");

  menuView_ = new forms::MenuItem(this, "menuView", "&View");
  menuViewInputHopper_ = Item(menuView_, "menuViewInputHopper", "View Input &Hopper", "Ctrl+H");
  menuView_->AddSeparator();
  menuViewShelfMechanism_ = Item(menuView_, "menuViewShelfMechanism", "View &Shelf Mechanism", "Ctrl+S");
  menuView_->AddSeparator();
  menuViewCardShoe_ = Item(menuView_, "menuViewCardShoe", "View &CardShoe attachment", "Ctrl+C");
  for (auto* m : {menuViewInputHopper_, menuViewShelfMechanism_, menuViewCardShoe_}) m->Checked(true);

  menuOptions_ = new forms::MenuItem(this, "menuOptions", "&Options");
  menuShelveVisibly_ = Item(menuOptions_, "menuShelveVisibly", "Shelve Cards &Visibily", "Ctrl+V");
  menuOptions_->AddSeparator();
  menuOKToMoveShelves_ = Item(menuOptions_, "menuOKToMoveShelves", "&OK to Move Shelves", "Ctrl+O");
  menuOptions_->AddSeparator();
  menuShelfTips_ = Item(menuOptions_, "menuShelfTips", "View Shelt-&Tip Messages", "Ctrl+T");

  menuRun_ = new forms::MenuItem(this, "menuRun", "&Run");
  menuRunCardsFile_ = Item(menuRun_, "menuRunCardsFile", "&Run the .Cards File", "Ctrl+R");
  menuRunCardsFile_->Enabled(false);

  menuHelp_ = new forms::MenuItem(this, "menuHelp", "&Help");
  menuAbout_ = Item(menuHelp_, "menuAbout", "&About Box Shuffler Demonstration", "Ctrl+A");

  for (auto* m : {menuFile_, menuView_, menuOptions_, menuRun_, menuHelp_}) AddMenu(m);
  // Nothing shows the Run menu.
  menuRun_->Visible(false);

  // ---- controls
  QWidget* client = ClientArea();
  ClientSizeTwips(8280, 8865);
  KingShufflerFramework_ = Place<nembrook::ShuffleFramework>("KingShufflerFramework", 0, 0, client);
  forms::MoveTwips(*KingShufflerFramework_, 0, 0, 8295, 8895);
  panelControlButtons_ = forms::Make<forms::Panel3D>(client, "panelControlButtons", {3120, 4710, 5175, 1575});
  auto button = [&](const char* name, const char* caption, int left, int width) {
    auto* b = forms::Make<forms::CommandButton>(panelControlButtons_, name, {left, 160, width, 1260});
    b->Caption(caption);
    b->Font(forms::StdFont::Create("Comic Sans MS", 12));
    b->setEnabled(false);
    return b;
  };
  commandShelveCards_ = button("commandShelveCards", "Send Cards to &Shelves", 160, 1455);
  commandDisplayShoeCards_ = button("commandDisplayShoeCards", "&Display Shoe Cards", 1760, 1455);
  commandStackCards_ = button("commandStackCards", "Send &Cards to Shoe", 3380, 1575);
  for (int16_t i : {1, 2}) {
    auto* line = lineSeparator.Add(i, new forms::Line(panelControlButtons_));
    line->BorderWidth(5);
    float x = i == 1 ? 1680 : 3300;
    line->SetPoints(x, 180, x, 1400);
  }

  // ---- handlers
  for (int16_t index : {40, 50})
    connect(&menuInputFile(index), &forms::MenuItem::Click, this,
            [this, index] { menuInputFile_Click(index); });
  connect(menuQuit_, &forms::MenuItem::Click, this, [this] { close(); });
  connect(menuViewInputHopper_, &forms::MenuItem::Click, this,
          [this] { ToggleCheck(menuViewInputHopper_, &nembrook::ShuffleFramework::InputHopperVisibility); });
  connect(menuViewShelfMechanism_, &forms::MenuItem::Click, this,
          [this] { ToggleCheck(menuViewShelfMechanism_, &nembrook::ShuffleFramework::ShelfMechanismVisibility); });
  connect(menuViewCardShoe_, &forms::MenuItem::Click, this, [this] {
    ToggleCheck(menuViewCardShoe_, &nembrook::ShuffleFramework::DealingShoeMechanismVisibility);
  });
  connect(menuShelveVisibly_, &forms::MenuItem::Click, this,
          [this] { ToggleCheck(menuShelveVisibly_, &nembrook::ShuffleFramework::WeShouldUseTimeDelays); });
  connect(menuOKToMoveShelves_, &forms::MenuItem::Click, this,
          [this] { ToggleCheck(menuOKToMoveShelves_, &nembrook::ShuffleFramework::OKToMoveShelves); });
  connect(menuShelfTips_, &forms::MenuItem::Click, this, [this] {
    ToggleCheck(menuShelfTips_, &nembrook::ShuffleFramework::ShelfTipMessages);
    tipFlag_ = menuShelfTips_->Checked();
  });
  connect(menuRunCardsFile_, &forms::MenuItem::Click, this,
          [this] { KingShufflerFramework_->LoadTheShelves(); });
  connect(menuAbout_, &forms::MenuItem::Click, this, [this] { menuAbout_Click(); });
  connect(KingShufflerFramework_, &nembrook::ShuffleFramework::CardsFileNameIs, this,
          [this](const std::string&) { commandShelveCards_->setEnabled(true); });
  connect(commandShelveCards_, &forms::CommandButton::Click, this, [this] { commandShelveCards_Click(); });
  connect(commandStackCards_, &forms::CommandButton::Click, this, [this] { commandStackCards_Click(); });
  connect(commandDisplayShoeCards_, &forms::CommandButton::Click, this, [this] { commandDisplayShoeCards_Click(); });

  // The start-up runs outside any event; what it lets escape is reported as an event
  // handler's would be, and the window opens all the same.
  forms::Dispatch(this, [&] { Form_Load(); });
  CentreOnScreen();
}

void KingShufflerTester::Form_Load() {
  rt::LibraryRandom("nembrook").Get().Seed(static_cast<int32_t>(std::time(nullptr) & 0x7FFFFFFF));
  KingShufflerFramework_->DealingShoeMechanismVisibility(menuViewCardShoe_->Checked());
  KingShufflerFramework_->ShelfMechanismVisibility(menuViewShelfMechanism_->Checked());
  KingShufflerFramework_->InputHopperVisibility(menuViewInputHopper_->Checked());
  ToggleCheck(menuShelveVisibly_, &nembrook::ShuffleFramework::WeShouldUseTimeDelays);
  startFolder_ = rt::CurDir();
  try {
    rt::ChDir("Deckshoe");
  } catch (const rt::RuntimeError& e) {
    // The bare number does not tell a user where the card files were looked for.
    throw rt::RuntimeError(e.Number(), e.Source(), e.Description() + ": " + (startFolder_ / "Deckshoe").string());
  }
}

void KingShufflerTester::ToggleCheck(forms::MenuItem* item, void (nembrook::ShuffleFramework::*set)(bool)) {
  item->Checked(!item->Checked());
  (KingShufflerFramework_->*set)(item->Checked());
}

void KingShufflerTester::menuInputFile_Click(int16_t Index) {
  // The card library makes a card file that it is asked to read and does not find; the
  // program only reads here, so it looks first and names the file it misses.
  const char* name = Index == 40 ? "King4DeckOrder1.Cards" : "King5DeckOrder1.Cards";
  if (!rt::FileExists(name))
    rt::Raise(rt::err::FileNotFound, "",
              rt::StandardErrorText(rt::err::FileNotFound) + ": " + rt::ResolvePath(name).string());
  // A file that gives no card because it is empty, cut short or no card file is named
  // with the reason, and the hopper keeps what it holds; one cut short that gives some of
  // its cards fills the hopper with them, and says so.
  const Judged judged = JudgeCardFile(name);
  auto tell = [&] {
    rt::MsgBox(judged.told, rt::MsgButtons::OKOnly, rt::MsgIcon::Exclamation, Caption());
  };
  if (!judged.givesCards && !judged.told.empty()) {
    tell();
    return;
  }
  {
    // Shelving is offered only for cards in the hopper, also when reading the file fails.
    struct After {
      KingShufflerTester* self;
      ~After() { self->commandShelveCards_->setEnabled(self->KingShufflerFramework_->CardsInHopper() > 0); }
    } after{this};
    KingShufflerFramework_->InputACardsFile(static_cast<int16_t>(Index / 10));
  }
  if (!judged.told.empty()) tell();
}

void KingShufflerTester::commandShelveCards_Click() {
  commandDisplayShoeCards_->setEnabled(false);
  commandShelveCards_->setEnabled(false);
  // A load the shelves stop (every place taken) is shown; what is on the shelves can
  // still go to the shoe.
  struct After {
    KingShufflerTester* self;
    ~After() {
      self->commandStackCards_->setEnabled(true);
      self->cardsShelved_ = true;
    }
  } after{this};
  KingShufflerFramework_->LoadTheShelves();
}

void KingShufflerTester::commandStackCards_Click() {
  commandStackCards_->setEnabled(false);
  try {
    KingShufflerFramework_->UnloadYourShelves();
  } catch (const rt::RuntimeError& e) {
    // The unload writes the shoe's cards to their file, and the run time's file errors
    // (52 to 76) do not say which file that is; the error goes on as it came otherwise.
    if (e.Number() < rt::err::BadFileNameOrNumber || e.Number() > rt::err::PathNotFound) throw;
    // The shoe keeps the cards the file refused; displaying them is what empties it before
    // the next run's write.
    commandDisplayShoeCards_->setEnabled(true);
    throw rt::RuntimeError(e.Number(), e.Source(),
                           e.Description() + ": " + rt::ResolvePath(nembrook::kShoeCardsFile).string());
  }
  commandDisplayShoeCards_->setEnabled(true);
}

void KingShufflerTester::commandDisplayShoeCards_Click() {
  if (!cards_) cards_ = std::make_shared<ulvarine::aCardsFile>();
  if (cardsShelved_) {
    // An empty shoe gives nothing to append: the cards already held are shown.
    if (auto shuffled = KingShufflerFramework_->PleaseGiveMeTheShuffledCards()) cards_->HereAreSomeCards(shuffled);
  }
  std::shared_ptr<DisplayShoe> display = NewDisplayShoe();
  if (!display) return;
  const std::filesystem::path current = rt::CurDir();
  struct Restore {
    const std::filesystem::path& folder;
    ~Restore() {
      try {
        rt::ChDir(folder.string());
      } catch (const rt::RuntimeError&) {
        // The folder went away meanwhile: the viewer's folder stays current.
      }
    }
  } restore{current};
  display->ShowThisShoeOfCards(cards_, startFolder_.string());
}

void KingShufflerTester::menuAbout_Click() {
  if (!about_) about_ = new formAboutBOX(this);
  about_->show();
  about_->CentreOnOwner();
  about_->raise();
}

}  // namespace gastrove
