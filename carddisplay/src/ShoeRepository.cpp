/*
 * Presents the shoe's cards in a display panel backed by a lazily made card store, with a
 * three-digit count beside load, save and shuffle buttons. Added cards go to both the panel and
 * the store, a taken card leaves both, and the count label is refreshed after each change. Load
 * and Save prompt for a cards file in the shoe folder and work on the store while a card-file
 * scope is open on that name. The shuffle button is enabled only after a load. A right click on it
 * opens a menu whose entry index selects one of five shuffle types.
 */
#include "tessivar/ShoeRepository.h"

#include <QEvent>
#include <QMouseEvent>

#include "forms/design.h"
#include "forms/font.h"
#include "irvolant/SMBOXObject.h"
#include "rt/collection.h"
#include "rt/error.h"
#include "rt/format.h"
#include "rt/random.h"
#include "ulvarine/CardPersistence.h"
#include "wystrel/EmbeddedDiskIO.h"

namespace tessivar {

namespace {

constexpr const char* kShoeFolder = "\\DeckShoe";

// A right button released over the shuffle button pops up the shuffle-type menu.
class PopUpOnRightRelease : public QObject {
 public:
  PopUpOnRightRelease(QObject* owner, forms::MenuItem* menu) : QObject(owner), menu_(menu) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonRelease) {
      auto* e = static_cast<QMouseEvent*>(event);
      // A disabled button hears no mouse, as on the platform.
      if (e->button() == Qt::RightButton && static_cast<QWidget*>(watched)->isEnabled())
        forms::PopupMenu(*menu_, e->globalPosition().toPoint());
    }
    // The event is passed on unfiltered, so the button still sees its release.
    return QObject::eventFilter(watched, event);
  }

 private:
  forms::MenuItem* menu_;
};

}  // namespace

ShoeRepository::ShoeRepository(QWidget* parent) : forms::UserControl(parent) {
  resize(forms::SizeTwips(12000, 2790));
  panelShoeRepository_ = forms::Make<forms::Panel3D>(this, "panelShoeRepository", {0, 0, 12000, 2790});
  panelShoeRepository_->Caption("Shoe --- Repository");
  panelShoeRepository_->CaptionAlignment(Qt::AlignHCenter | Qt::AlignTop);
  panelShoeRepository_->Font(forms::StdFont::Create("Comic Sans MS", 9.75f, true));

  CardDisplayPanel_ = forms::Make<CardDisplayPanel>(panelShoeRepository_, "CardDisplayPanel",
                                                    {60, 300, CardDisplayPanel::kWidthTwips, CardDisplayPanel::kHeightTwips});
  CardDisplayPanel_->ReadProperties(forms::PropertyBag());

  const auto buttonFont = [] { return forms::StdFont::Create("MS Sans Serif", 8.25f, true); };
  // Each entry binds a reference to a member pointer, so the loop below fills the members
  // themselves.
  struct Button {
    forms::CommandButton*& button;
    const char* name;
    const char* caption;
    int top;
  };
  const Button buttons[] = {{cmdLoadTheShoe_, "cmdLoadTheShoe", "&L O A D", 300},
                            {cmdSaveTheShoe_, "cmdSaveTheShoe", "&S A V E", 780},
                            {cmdShuffleCards_, "cmdShuffleCards", "Sh&uffle", 1260}};
  for (const Button& b : buttons) {
    b.button = forms::Make<forms::CommandButton>(panelShoeRepository_, b.name, {10200, b.top, 1680, 420});
    b.button->Caption(b.caption);
    b.button->Font(buttonFont());
  }
  // Shuffling waits until a shoe has been loaded.
  cmdShuffleCards_->setEnabled(false);

  Label2_ = forms::Make<forms::Label>(panelShoeRepository_, "Label2", {10140, 1800, 1800, 255});
  Label2_->Caption("Cards in the Shoe");
  Label2_->Alignment(forms::LabelAlignment::Center);
  Label2_->Font(buttonFont());
  labelCardsInShoe_ = forms::Make<forms::Label>(panelShoeRepository_, "labelCardsInShoe", {10620, 2100, 840, 345});
  labelCardsInShoe_->Caption("NNN");
  labelCardsInShoe_->Alignment(forms::LabelAlignment::Center);
  labelCardsInShoe_->Font(forms::StdFont::Create("MS Sans Serif", 12, true));

  scrollWindowCards_ = forms::Make<forms::ScrollBar>(panelShoeRepository_, "scrollWindowCards", {60, 2190, 9855, 255});
  Line1_ = forms::Make<forms::Line>(panelShoeRepository_, "Line1", {10110, 300, 15, 2250});
  Line2_ = forms::Make<forms::Line>(panelShoeRepository_, "Line2", {10125, 1710, 1815, 15});

  RepositoryDialogBOX_ = std::make_shared<rt::CommonDialog>();
  // A cancelled prompt must give no name: without this the dialog hands back the name of
  // its last use, and a cancel would load or save that file again.
  RepositoryDialogBOX_->CancelError(true);

  menuShuffleTheCards_ = new forms::MenuItem(this, "menuShuffleTheCards", "&Shuffle The Cards");
  const char* const entries[] = {"&No Shuffle", "&Strip the Cards", "S-&Thru Shuffle", "&Use the SM-Box Shuffler",
                                 "&Random Shuffle"};
  for (int16_t i = 0; i < 5; ++i) {
    // Entry i selects shuffle type i, matching the cases of ShuffleTheCards.
    forms::MenuItem* entry = menuShuffleTheCards_->AddItem("menuShuffleType", entries[i]);
    entry->setProperty("forms_index", QVariant(static_cast<int>(i)));
    connect(entry, &forms::MenuItem::Click, this, [this, i] { ChooseShuffleType(i); });
    menuShuffleType_.push_back(entry);
  }
  cmdShuffleCards_->installEventFilter(new PopUpOnRightRelease(this, menuShuffleTheCards_));

  // The buttons' errors reach the run time unchanged, which reports them.
  connect(cmdLoadTheShoe_, &forms::CommandButton::Click, this, &ShoeRepository::LoadTheShoe);
  connect(cmdSaveTheShoe_, &forms::CommandButton::Click, this, &ShoeRepository::SaveTheShoe);
  connect(cmdShuffleCards_, &forms::CommandButton::Click, this, &ShoeRepository::ShuffleTheCards);
}

ShoeRepository::~ShoeRepository() = default;

ulvarine::aCardsFile& ShoeRepository::TheStore() {
  if (!store_) store_ = std::make_unique<ulvarine::aCardsFile>();
  return *store_;
}

const ulvarine::aCardsFile& ShoeRepository::Store() { return TheStore(); }

// Pads to three digits, so 52 cards show as 052.
void ShoeRepository::ShowTheCount() { labelCardsInShoe_->Caption(rt::Format(TheStore().NumberOfCards(), "000")); }

// ---------------------------------------------------------------- cards

std::shared_ptr<ulvarine::playCard> ShoeRepository::GiveMeTheLastCard() {
  auto card = CardDisplayPanel_->GiveMeTheLastCard();
  // An empty panel gives no card: refuse it before the store drops its last card, which a
  // loaded store that the panel never showed would otherwise lose.
  rt::Need(card);
  ulvarine::aCardsFile& store = TheStore();
  // The store's last card goes, matching the panel's last card just taken.
  store.Remove(store.NumberOfCards());
  card->CardHasBeenMovedBack();
  ShowTheCount();
  return card;
}

void ShoeRepository::HereIsACard(const std::shared_ptr<ulvarine::playCard>& ThisCard) {
  rt::Need(ThisCard);
  ThisCard->CardHasBeenMovedTo(ulvarine::CardLocationPossibilities::CardLocationIsInShoeRepositoryWindow);
  CardDisplayPanel_->HereIsACard(ThisCard);
  // Panel and store both hold the card, so GiveMeTheLastCard can take it back from each.
  TheStore().HereIsACard(ThisCard);
  ShowTheCount();
}

void ShoeRepository::LoadYourself(const std::string& FileToSaveTo) {
  (void)FileToSaveTo;
  TheStore().LoadYourSelf();
  ShowTheCount();
  cmdShuffleCards_->setEnabled(true);
}

void ShoeRepository::SaveYourself(const std::string& FileToSaveTo) {
  (void)FileToSaveTo;
  TheStore().SaveYourSelf();
}

// ---------------------------------------------------------------- buttons

void ShoeRepository::LoadTheShoe() {
  wystrel::EmbeddedDiskIO io;
  fileName_ = io.PromptForACARDSFile(kShoeFolder, RepositoryDialogBOX_);
  // An empty name ends the load with the store untouched.
  if (fileName_.empty()) return;
  // The scope lasts until the method returns, so it covers the whole load.
  ulvarine::SharedCardFileScope file(fileName_);
  LoadYourself(fileName_);
}

void ShoeRepository::SaveTheShoe() {
  wystrel::EmbeddedDiskIO io;
  fileName_ = io.PromptForACARDSSaveFile(kShoeFolder, RepositoryDialogBOX_);
  if (fileName_.empty()) return;
  ulvarine::SharedCardFileScope file(fileName_);
  SaveYourself(fileName_);
}

void ShoeRepository::ChooseShuffleType(int16_t i) {
  // The previous type's entry is unchecked before the new one is checked, so one entry stays
  // checked.
  menuShuffleType_[static_cast<size_t>(shuffleType_)]->Checked(false);
  menuShuffleType_[static_cast<size_t>(i)]->Checked(true);
  shuffleType_ = i;
}

void ShoeRepository::ShuffleTheCards() {
  ulvarine::aCardsFile& store = TheStore();
  rt::RandomNumberSource& random = rt::LibraryRandom("tessivar").Get();
  switch (shuffleType_) {
    case 1:
      // Three strip passes, each chosen by a draw from 1 to 10: 1 to 3 strips small, 4 to 5
      // medium, 6 to 8 large, and 9 to 10 reverses the cards.
      for (int pass = 1; pass <= 3; ++pass) {
        int16_t r = random.RandomBetween(1, 10);
        if (r >= 1 && r <= 3) store.StripYourself(ulvarine::CardStripSpecifics::Small);
        else if (r >= 4 && r <= 5) store.StripYourself(ulvarine::CardStripSpecifics::Medium);
        else if (r >= 6 && r <= 8) store.StripYourself(ulvarine::CardStripSpecifics::Large);
        else if (r >= 9 && r <= 10) store.StripYourself(ulvarine::CardStripSpecifics::ReverseTheCards);
      }
      break;
    case 2: {
      int16_t cut = 0;
      // The cut point is drawn from 1 to the card count and drawn again while it is below 1. The
      // store is then cut there and shuffled perfectly.
      do cut = random.RandomBetween(1, store.NumberOfCards());
      while (cut < 1);
      store.CutTheCards(cut);
      store.ShuffleCardsPerfectly();
      break;
    }
    case 3: {
      // The box takes the store's very card objects and gives them back in its order.
      auto list = store.GiveMeYourCardCollection();
      auto items = std::make_shared<rt::Collection<rt::Variant>>();
      for (const auto& card : *list) items->Add(rt::Variant(std::static_pointer_cast<rt::Object>(card)));
      irvolant::SMBOXObject box;
      box.SwitchThePowerON(irvolant::VarurozEzivadUnit::AVarurozEzivadBoxUnit);
      box.ShuffleTheseCards(items);
      // The list is emptied and refilled in the box's order before going back to the store.
      list->Clear();
      for (const auto& item : *items) list->Add(item.As<ulvarine::playCard>());
      store.HereIsACardCollection(list);
      break;
    }
    // The seed is the card count, so a 312-card shoe is ordered with seed 312.
    case 4: store.RandomlyOrderYourCardsUsingThisSeed(store.NumberOfCards()); break;
    // Type 0, No Shuffle, and any other value leave the order as it is.
    default: break;
  }
}

// Drops the store; TheStore makes a fresh empty one on next use.
void ShoeRepository::Terminate() { store_.reset(); }

}  // namespace tessivar
