// The card grid: the cards' pictures on the canvas, their places in rows, the canvas size
// and the scroll bars.
#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "forms/label.h"
#include "forms/picture.h"
#include "forms/scrollbar.h"
#include "forms/statusbar.h"
#include "ilvestra/VisualCardObject.h"
#include "palvuren/ShoeViewer.h"
#include "rt/arith.h"
#include "rt/error.h"
#include "rt/format.h"
#include "rt/path.h"
#include "rt/pump.h"

namespace palvuren {

namespace {

// Share of a card's width between the left edges of neighbours.
double SpacingFactor(int32_t spacing) {
  switch (spacing) {
    case 2: return 0.39;
    case 4: return 0.51;
    default: return 0.27;
  }
}

// Makes the caller's folder current again on every way out.
struct FolderBack {
  std::filesystem::path folder = rt::CurDir();
  ~FolderBack() {
    try {
      rt::ChDir(folder.string());
    } catch (const rt::RuntimeError&) {
      // The folder went away meanwhile; the current one stays.
    }
  }
};

}  // namespace

forms::Image* ShoeViewer::DisplayCard(int16_t index) const {
  return picDisplayCard.Exists(index) ? picDisplayCard.Item(index) : nullptr;
}

bool ShoeViewer::PlaceLoaded(int16_t index) const {
  return index >= 0 && index <= kGridPlaces && loaded_[static_cast<size_t>(index)];
}

void ShoeViewer::HereIsABunchOfCards(const std::shared_ptr<ulvarine::aBunchOfCards>& TheBunchOfCards) {
  rt::Need(TheBunchOfCards);
  // A copy: the bunch may be the card file, which is replaced below.
  const std::shared_ptr<ulvarine::aBunchOfCards> bunch = TheBunchOfCards;
  // The card bitmap lies in Stuff; a missing folder fails before anything changes.
  FolderBack back;
  rt::ChDir(rt::CurDir().string() + "\\Stuff");
  // The grid has 416 places: a bigger bunch shows its first 416 cards.
  const int16_t n = std::min<int16_t>(bunch->NumberOfCards(), kGridPlaces);
  currentShoeSize_.Value(n);
  gridCounter_.Value(1);
  cardValues_.clear();
  blankPlace_.fill(false);
  auto file = std::make_shared<ulvarine::aCardsFile>();
  cardFile_ = file;
  // Every card of a kind shows the same picture: it is made once a call.
  std::map<std::pair<int16_t, int16_t>, QPixmap> made;
  int16_t taken = 0;
  for (const std::shared_ptr<ulvarine::playCard>& card : bunch->NewEnum()) {
    if (taken == n) break;
    ++taken;
    const int16_t p = gridCounter_.Value();
    if (loaded_[static_cast<size_t>(p)]) gridCounter_.Increment();
    else LoadAnotherDisplayCard();
    cardValues_.push_back(card->ActualValue());
    file->HereIsACard(card);
    forms::Image& element = picDisplayCard(p);
    if (card->RawValue() != 0) {
      const std::pair<int16_t, int16_t> kind(static_cast<int16_t>(card->RawValue() % 100), card->Suit());
      auto it = made.find(kind);
      if (it == made.end()) {
        invisiblepicDisplayCard_->MakeThisCardA(kind.first, kind.second);
        it = made.emplace(kind, invisiblepicDisplayCard_->ActualPicture()).first;
      }
      const QPixmap& picture = it->second;
      element.Picture(picture);
      // An image takes its picture's size.
      if (!picture.isNull()) element.resize(picture.size());
    } else {
      blankPlace_[static_cast<size_t>(p)] = true;
      element.hide();
    }
  }
  // Places still loaded beyond these cards show cards of an earlier bunch: hidden.
  for (int16_t p = static_cast<int16_t>(n + 1); p <= kGridPlaces; ++p)
    if (loaded_[static_cast<size_t>(p)]) picDisplayCard(p).hide();
}

void ShoeViewer::LoadAnotherDisplayCard() {
  const int16_t p = gridCounter_.Value();
  // A new element is a hidden copy of the template, without a picture.
  forms::Image& templ = picDisplayCard(0);
  auto* element = picDisplayCard.Add(p, new forms::Image(cardPalette_));
  element->setGeometry(templ.geometry());
  element->hide();
  loaded_[static_cast<size_t>(p)] = true;
  ++elementsLoaded_;
  gridCounter_.Increment();
}

void ShoeViewer::UnloadAnyOldDisplayCards() {
  labelLoadingAndRendering_->show();
  labelLoadingAndRendering_->raise();
  // Every loaded place goes, also those a smaller bunch left behind.
  for (int16_t p = 1; p <= kGridPlaces; ++p) {
    if (!loaded_[static_cast<size_t>(p)]) continue;
    picDisplayCard.Remove(p);
    loaded_[static_cast<size_t>(p)] = false;
  }
  ++gridGeneration_;
}

void ShoeViewer::LayOutTheDisplayCards() {
  labelLoadingAndRendering_->hide();
  const uint64_t generation = ++gridGeneration_;
  const int32_t r = cardsPerRow_;
  // Events run after every place: what they change (an unload, another layout) is seen
  // at once, and a layout started meanwhile ends this one.
  for (int32_t s = 1; s <= CurrentShoeSize(); s += r) {
    for (int32_t c = 1; c <= r; ++c) {
      const int32_t k = s + c - 1;
      if (k <= CurrentShoeSize() && loaded_[static_cast<size_t>(k)])
        PlaceThisDisplayCard(static_cast<int16_t>(k), s, static_cast<int16_t>(k - 1), c);
      rt::DoEvents();
      if (generation != gridGeneration_) return;
    }
  }
}

void ShoeViewer::PlaceThisDisplayCard(int16_t k, int32_t rowStart, int16_t neighbour, int32_t column) {
  const double f = SpacingFactor(cardSpacing_);
  forms::Image& templ = picDisplayCard(0);
  forms::Image& element = picDisplayCard(k);
  forms::Image& left = PlaceLoaded(neighbour) ? picDisplayCard(neighbour) : templ;
  const double x = templ.x() + (column - 1) * (left.width() * f);
  const double y = templ.y() + (element.height() * 0.17) * (rowStart / 13);
  element.move(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
  element.ToolTipText("Card #" + rt::SignedStr(k));
  element.raise();
  // A card without a value leaves its place empty.
  if (!blankPlace_[static_cast<size_t>(k)]) element.show();
}

void ShoeViewer::SizeTheCardPalette() {
  static constexpr int kWidths[3][3] = {{740, 1020, 1250}, {1140, 1415, 1770}, {1340, 1820, 2290}};
  const int spacing = cardSpacing_ == 0 ? 0 : cardSpacing_ == 2 ? 1 : cardSpacing_ == 4 ? 2 : -1;
  const int row = cardsPerRow_ == 26 ? 0 : cardsPerRow_ == 39 ? 1 : cardsPerRow_ == 52 ? 2 : -1;
  if (cardsPerRow_ == 13) cardPalette_->Width(703);
  else if (row >= 0 && spacing >= 0) cardPalette_->Width(kWidths[row][spacing]);
  SetTheScrollBars();
}

void ShoeViewer::SetTheScrollBars() {
  auto set = [](forms::ScrollBar& bar, int canvas, int frame) {
    const int16_t max = rt::CInt(static_cast<double>(canvas - frame));
    bar.Min(0);
    bar.Max(max);
    bar.LargeChange(static_cast<int16_t>(std::abs(max / 4)));
  };
  set(*scrollHorizontally_, cardPalette_->width(), boundingFrame_->width());
  set(*scrollVertically_, cardPalette_->height(), boundingFrame_->height());
}

void ShoeViewer::CheckTheCardsPerRowMenu() {
  for (int16_t i : {13, 26, 39, 52}) menuCardsPerRow(i).Checked(false);
  menuCardsPerRow(cardsPerRow_).Checked(true);
}

void ShoeViewer::CheckTheCardSpacingMenu() {
  for (int16_t i : {0, 2, 4}) menuCardSpacing(i).Checked(false);
  menuCardSpacing(cardSpacing_).Checked(true);
}

void ShoeViewer::CheckTheViewCardsAsMenu() {
  for (int16_t i : {5, 3, 1, 7}) menuViewCardsAs(i).Checked(false);
  menuViewCardsAs(viewCardsAs_).Checked(true);
}

void ShoeViewer::CardsPerRow(int32_t v) {
  if (v != 13 && v != 26 && v != 39 && v != 52) rt::Raise(rt::err::InvalidPropertyValue);
  cardsPerRow_ = v;
  CheckTheCardsPerRowMenu();
  lblCardsPerRow_->Caption(lblCardsPerRow_->property("Tag").toString().toStdString() + rt::SignedStr(v));
}

void ShoeViewer::CardSpacing(int32_t v) {
  if (v != 0 && v != 2 && v != 4) rt::Raise(rt::err::InvalidPropertyValue);
  cardSpacing_ = v;
  CheckTheCardSpacingMenu();
}

int16_t ShoeViewer::ShoeCardValue(int16_t CardNumber) const {
  if (CardNumber < 1 || static_cast<size_t>(CardNumber) > cardValues_.size())
    rt::Raise(rt::err::SubscriptOutOfRange);
  return cardValues_[static_cast<size_t>(CardNumber - 1)];
}

void ShoeViewer::ShowOrvaneCards() {
  menuWhatToDisplay_->Enabled(false);
  LayOutTheDisplayCards();
}

void ShoeViewer::menuCardsPerRow_Click(int16_t Index) {
  cardsPerRow_ = Index;
  CheckTheCardsPerRowMenu();
  SizeTheCardPalette();
  LayOutTheDisplayCards();
}

void ShoeViewer::menuCardSpacing_Click(int16_t Index) {
  cardSpacing_ = Index;
  CheckTheCardSpacingMenu();
  SizeTheCardPalette();
  LayOutTheDisplayCards();
}

void ShoeViewer::menuViewCardsAs_Click(int16_t Index) {
  viewCardsAs_ = Index;
  CheckTheViewCardsAsMenu();
}

void ShoeViewer::menuRefresh_Click() { LayOutTheDisplayCards(); }

}  // namespace palvuren
