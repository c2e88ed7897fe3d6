// Where the viewer's cards come from and go: .Cards files, .SHO shoe files, the cut, the
// shoe made of the cards, and the save.
#include <array>
#include <memory>
#include <span>
#include <string>
#include <utility>

#include "palvuren/ShoeViewer.h"
#include "rt/error.h"
#include "rt/msgbox.h"
#include "rt/path.h"
#include "ulvarine/CardPersistence.h"
#include "ulvarine/playCard.h"
#include "wystrel/EmbeddedDiskIO.h"

namespace palvuren {

namespace {

constexpr const char* kDeckShoe = "\\DeckShoe";

// Whether the shared card file starts with the stamps of a .Cards header, of either
// layout the card library reads.
bool HoldsACardsHeader() {
  if (ulvarine::SharedCardFileLength() < 8) return false;
  std::array<uint8_t, 8> bytes{};
  ulvarine::SharedCardFileSeek(1);
  ulvarine::SharedCardFileGet(bytes);
  ulvarine::SharedCardFileSeek(1);
  rt::RecordReader in(std::span<const uint8_t>(bytes.data(), bytes.size()));
  const auto id = rt::ReadRecord<ulvarine::CardsFileIDBlock>(in);
  const int32_t stamp = id.CardsFileStamp;
  return id.OrvaneFileStamp == ulvarine::kOrvaneFileStamp &&
         (stamp == static_cast<int32_t>(ulvarine::CardsFileGoodies::CardsFileStampID2004) ||
          stamp == static_cast<int32_t>(ulvarine::CardsFileGoodies::CardsFileStampID));
}

// Reads under the chosen name; a read that fails or takes nothing gives the earlier name
// back.
template <class Read>
void UnderChosenName(std::string& current, const std::string& chosen, Read read) {
  if (chosen.empty()) return;
  const std::string before = std::exchange(current, chosen);
  try {
    if (!read()) current = before;
  } catch (...) {
    current = before;
    throw;
  }
}

void Tell(const std::string& text, const std::string& title) {
  rt::MsgBox(text, rt::MsgButtons::OKOnly, rt::MsgIcon::Exclamation, title);
}

// The named file read into a card file of its own, with the shared card file closed on
// every path, and what a person is to be told of it. A file that gives no card because it
// is empty, cut short or no card file at all is named in a box with the reason, and gives
// nullptr; a file cut short that gives some of its cards gives them, with the box's text.
struct ReadFile {
  std::shared_ptr<ulvarine::aCardsFile> file;
  std::string told;
};
ReadFile ReadCardFile(const std::string& name, const std::string& title) {
  auto file = std::make_shared<ulvarine::aCardsFile>();
  std::string told;
  {
    ulvarine::SharedCardFileScope shared(name);
    file->LoadYourSelf();
    told = ulvarine::LoadedCardsFileMessage(name, file->NumberOfCards());
  }
  if (file->NumberOfCards() > 0 || told.empty()) return {file, told};
  Tell(told, title);
  return {};
}

}  // namespace

template <class P>
std::string ShoeViewer::Prompt(P prompt) {
  // The prompt opens no dialog and says nothing when it finds no folder to look in: the
  // folder it misses is named instead.
  const std::string folder = rt::CurDir().string() + kDeckShoe;
  if (!rt::FolderExists(folder))
    rt::Raise(rt::err::PathNotFound, "",
              rt::StandardErrorText(rt::err::PathNotFound) + ": " + rt::ResolvePath(folder).string());
  // A fresh name for every prompt: a cancel then hands back nothing, not the last file.
  fileIOShoeFiles_->FileName("");
  return ((*diskIO_).*prompt)(kDeckShoe, fileIOShoeFiles_);
}

void ShoeViewer::menuInputCardsFile_Click() {
  UnderChosenName(cardsFileName_, Prompt(&wystrel::EmbeddedDiskIO::PromptForACARDSFile), [this] { return ReloadTheCardsFile(); });
}

void ShoeViewer::menuInputDealtCardsFile_Click() {
  UnderChosenName(cardsFileName_, Prompt(&wystrel::EmbeddedDiskIO::PromptForACARDSDEALTFile), [this] { return ReloadTheCardsFile(); });
}

bool ShoeViewer::ReloadTheCardsFile() {
  if (cardsFileName_.empty()) return true;
  // Read into a new card file first: a file that fails leaves the grid as it was.
  ReadFile read = ReadCardFile(cardsFileName_, Caption());
  if (!read.file) return false;
  UnloadAnyOldDisplayCards();
  DisplayCardsFileName(cardsFileName_);
  cardFile_ = read.file;
  menuWhatToDisplay_->Enabled(false);
  HereIsABunchOfCards(cardFile_);
  LayOutTheDisplayCards();
  // Said over the cards the file gave.
  if (!read.told.empty()) Tell(read.told, Caption());
  return true;
}

void ShoeViewer::menuAppendCardsFromFile_Click() {
  // Nothing to append to before a card file was read.
  if (!cardFile_) return;
  UnderChosenName(cardsFileName_, Prompt(&wystrel::EmbeddedDiskIO::PromptForACARDSFile), [this] { return AppendTheCardsFile(); });
}

bool ShoeViewer::AppendTheCardsFile() {
  if (cardsFileName_.empty()) return true;
  ReadFile second = ReadCardFile(cardsFileName_, Caption());
  if (!second.file) return false;
  UnloadAnyOldDisplayCards();
  DisplayCardsFileName(cardsFileName_);
  cardFile_->AppendThisBunchOfCardsToOurCards(second.file->GiveMeYourBunchOfCards());
  menuWhatToDisplay_->Enabled(false);
  HereIsABunchOfCards(cardFile_);
  LayOutTheDisplayCards();
  if (!second.told.empty()) Tell(second.told, Caption());
  return true;
}

void ShoeViewer::menuLoadSHO_Click() {
  const std::string name = Prompt(&wystrel::EmbeddedDiskIO::PromptForASHOFile);
  if (name.empty()) return;
  // The shoe is read first: a file that fails leaves shoe, card file and grid as they were.
  auto shoe = std::make_shared<ulvarine::aShoeOfCards>();
  std::shared_ptr<ulvarine::aBunchOfCards> cards = shoe->ReadInTheShoe(name);
  cardsFileName_ = name;
  UnloadAnyOldDisplayCards();
  cardFile_ = std::make_shared<ulvarine::aCardsFile>();
  DisplayCardsFileName(name);
  shoe_ = shoe;
  cardFile_->HereAreSomeCards(cards);
  HereIsABunchOfCards(cardFile_);
  LayOutTheDisplayCards();
  menuWhatToDisplay_->Enabled(true);
}

void ShoeViewer::menuDisplayCardsFrom_Click(int16_t Index) {
  if (whatToDisplay_ != 0) menuDisplayCardsFrom(whatToDisplay_).Checked(false);
  menuDisplayCardsFrom(Index).Checked(true);
  whatToDisplay_ = Index;
  if (Index == 1 || Index == 3) {
    if (!shoe_) shoe_ = std::make_shared<ulvarine::aShoeOfCards>();
    std::shared_ptr<ulvarine::aBunchOfCards> part = Index == 1 ? shoe_->RetrieveTheShoe() : shoe_->RetrieveTheDiscards();
    UnloadAnyOldDisplayCards();
    HereIsABunchOfCards(part);
  }
  LayOutTheDisplayCards();
}

void ShoeViewer::menuMakeAShoeFile_Click() {
  if (!cardFile_) return;
  if (!shoe_) shoe_ = std::make_shared<ulvarine::aShoeOfCards>();
  const int16_t n = cardFile_->NumberOfCards();
  for (int16_t i = 1; i <= n; ++i) shoe_->HereIsACard(cardFile_->Item(i));
}

void ShoeViewer::menuCutTheCardsAtPosition_Click(int16_t Index) {
  if (!cardFile_) return;
  // The item's index is the card position of the cut, whatever the number of cards.
  cardFile_->CutTheCards(Index);
  HereIsABunchOfCards(cardFile_);
  LayOutTheDisplayCards();
}

void ShoeViewer::menuSaveCardsFile_Click() {
  if (!cardFile_) return;
  // The open prompt, as designed: the file chosen is overwritten.
  const std::string name = Prompt(&wystrel::EmbeddedDiskIO::PromptForACARDSFile);
  if (name.empty()) return;
  saveFileName_ = name;
  SaveThisCardsFile(saveFileName_);
  emit TheseCardsWereJustSaved(cardFile_);
}

void ShoeViewer::SaveThisCardsFile(const std::string& CardsFileName) {
  if (!cardFile_) return;
  ulvarine::SharedCardFileScope shared(CardsFileName);
  cardFile_->SaveYourSelf();
}

void ShoeViewer::ConvertCardsFiles2001() {
  struct Back {
    std::filesystem::path folder = rt::CurDir();
    ~Back() {
      try {
        rt::ChDir(folder.string());
      } catch (const rt::RuntimeError&) {
        // The folder went away meanwhile; the current one stays.
      }
    }
  } back;
  rt::ChDir(rt::CurDir().string() + kDeckShoe);
  const std::string pattern = ulvarine::aCardsFile().StarDotCards();
  for (const std::string& name : rt::FilesMatching(rt::CurDir(), pattern)) {
    auto file = std::make_shared<ulvarine::aCardsFile>();
    {
      ulvarine::SharedCardFileScope shared(name);
      // A file with a .Cards header is in a layout the library reads already; read as
      // bare records it would be rewritten as garbage.
      if (HoldsACardsHeader()) continue;
      file->ReadYourCards();
      // The read stops at the most cards a bunch takes; a file with cards beyond them is
      // left as it is rather than rewritten without them.
      if (ulvarine::SharedCardFileRemaining() >= ulvarine::kCardDataLength) continue;
    }
    cardFile_ = file;
    SaveThisCardsFile(name);
  }
}

void ShoeViewer::HereIsACardsFile(const std::shared_ptr<ulvarine::aBunchOfCards>& TheBunchOfCards) {
  rt::Need(TheBunchOfCards);
  const std::shared_ptr<ulvarine::aBunchOfCards> bunch = TheBunchOfCards;
  auto file = std::make_shared<ulvarine::aCardsFile>();
  for (const std::shared_ptr<ulvarine::playCard>& card : bunch->NewEnum())
    if (card->RawValue() != 0) file->HereIsACard(card);
  cardFile_ = file;
}

}  // namespace palvuren
