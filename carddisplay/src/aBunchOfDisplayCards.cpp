/*
 * Shows a bunch of cards as overlapping images. picDisplayCard is a control array whose element 0
 * is a hidden template. MakeThePictures fills elements 1 to kMaximumCards from cards_, drawing
 * each face through the hidden visual card OLDpicDisplayCard(0), and leaves them hidden;
 * ShowYourCards then places and shows them in rows. Count holds how many cards the bunch has, and
 * imageMade_ marks which elements exist. HereIsABunchOfCards, HereIsACard and
 * GiveMeYourBunchOfCards keep these in step by removing old pictures before they change the count.
 * Layout settings are saved through a static property table.
 */
#include "tessivar/aBunchOfDisplayCards.h"

#include <map>
#include <utility>

#include "forms/design.h"
#include "forms/extender.h"
#include "forms/font.h"
#include "tessivar/VisualCardObject.h"
#include "rt/arith.h"
#include "rt/error.h"
#include "rt/pump.h"
#include "visualcard.h"

namespace tessivar {

namespace {

// The template's rect; each new element copies its geometry in MakeThePictures.
constexpr forms::TwipsRect kTemplate{0, 0, 1125, 1455};

// Returns the fraction of a card's width that each later card in a row shifts right. With a
// 1125-twip card, medium gives 0.39 × 1125 = 438.75 twips; any value other than medium or wide
// gives 0.27.
double SpacingFactor(int32_t spacing) {
  switch (spacing) {
    case static_cast<int32_t>(GamingCardDisplaySpacing::UseMediumSpacing): return 0.39;
    case static_cast<int32_t>(GamingCardDisplaySpacing::UseWideSpacing): return 0.51;
    default: return 0.27;
  }
}

}  // namespace

aBunchOfDisplayCards::aBunchOfDisplayCards(QWidget* parent) : forms::UserControl(parent) {
  resize(forms::SizeTwips(6150, 4830));
  // The template is marked as made, but RemoveThePictures starts at 1, so element 0 is never
  // removed.
  forms::Make(picDisplayCard, 0, this, kTemplate)->setVisible(false);
  imageMade_[0] = true;
  // This hidden card is the drawer MakeThePictures uses to produce face pixmaps.
  OLDpicDisplayCard.Add(0, detail::MakeVisualCard(this, "OLDpicDisplayCard", {1320, 0, 1170, 1575}))->setVisible(false);
  OLDpicDisplayCard(0).ReadProperties(forms::PropertyBag());

  labelNameOfControl_ = forms::Make<forms::Label>(this, "labelNameOfControl", {0, 480, 1500, 495});
  labelNameOfControl_->Caption("?????");
  labelNameOfControl_->Font(forms::StdFont::Create("Comic Sans MS", 12, true));

  // Both extra visual cards get the same rect at the lower right and default properties.
  for (const char* name : {"VisualCardObject1", "VisualCardObject2"})
    detail::MakeVisualCard(this, name, {4920, 3360, 1215, 1455})->ReadProperties(forms::PropertyBag());
}

aBunchOfDisplayCards::~aBunchOfDisplayCards() = default;

harrowel::IntegerData& aBunchOfDisplayCards::Count() {
  if (!cardCount_) cardCount_ = std::make_unique<harrowel::IntegerData>();
  return *cardCount_;
}

harrowel::IntegerData& aBunchOfDisplayCards::NextImage() {
  if (!nextImage_) nextImage_ = std::make_unique<harrowel::IntegerData>();
  return *nextImage_;
}

// ---------------------------------------------------------------- properties

void aBunchOfDisplayCards::CardBunchType(CardBunchPossibilities v) {
  cardBunchType_ = static_cast<int32_t>(v);
  Announce("CardBunchType");
  NameTheLabel();
}

void aBunchOfDisplayCards::CardsPerRow(GamingCardsPerRow v) {
  cardsPerRow_ = static_cast<int32_t>(v);
  Announce("CardsPerRow");
}

void aBunchOfDisplayCards::DisplayCardSpacing(GamingCardDisplaySpacing v) {
  // The spacing is announced before it is stored, and the cards are laid out again at once;
  // CardsPerRow, by contrast, lays out nothing.
  Announce("DisplayCardSpacing");
  displayCardSpacing_ = static_cast<int32_t>(v);
  ShowYourCards();
}

// ---------------------------------------------------------------- cards and pictures

void aBunchOfDisplayCards::RemoveThePictures() {
  // Walks 1 to min(Count, kMaximumCards) and removes only flagged elements. Callers must run this
  // before they change Count, because it reads the old count.
  const int16_t count = Count().Value();
  for (int32_t i = 1; i <= count && i <= kMaximumCards; ++i) {
    if (!imageMade_[static_cast<size_t>(i)]) continue;
    picDisplayCard.Remove(i);
    imageMade_[static_cast<size_t>(i)] = false;
  }
}

std::shared_ptr<ulvarine::aBunchOfCards> aBunchOfDisplayCards::GiveMeYourBunchOfCards() {
  RemoveThePictures();
  // The control lays out nothing more until it is handed cards again.
  Count().Value(0);
  std::shared_ptr<ulvarine::aBunchOfCards> given = std::move(cards_);
  cards_.reset();
  // Hands over the held bunch, or a new empty one when none is held.
  return given ? given : ulvarine::NewBunchOfCards();
}

void aBunchOfDisplayCards::HereIsABunchOfCards(const std::shared_ptr<ulvarine::aBunchOfCards>& TheBunchOfCards) {
  // The old pictures go first, so a null bunch raises only after they are gone, and before the
  // count or cards_ change.
  RemoveThePictures();
  rt::Need(TheBunchOfCards);
  Count().Value(TheBunchOfCards->NumberOfCards());
  NextImage().Value(1);
  cards_ = TheBunchOfCards;
  MakeThePictures();
}

void aBunchOfDisplayCards::HereIsACard(const std::shared_ptr<ulvarine::playCard>& ThisCard) {
  // A missing card (an empty shoe's deal) is refused before the collection takes it.
  rt::Need(ThisCard);
  if (!cards_) cards_ = ulvarine::NewBunchOfCards();
  cards_->HereIsACard(ThisCard);
  // Every added card rebuilds all the pictures from index 1.
  Count().Increment();
  MakeThePictures();
}

void aBunchOfDisplayCards::MakeThePictures() {
  harrowel::IntegerData& next = NextImage();
  // Numbering restarts at 1 on every pass, so elements follow the bunch's enumeration order.
  next.Value(1);
  if (!cards_) return;
  VisualCardObject& drawer = OLDpicDisplayCard(0);
  const forms::Image& model = picDisplayCard(0);
  // A pass draws each card face once: a shoe of several decks repeats every face, and
  // each draw changes folders and cuts the face anew.
  std::map<std::pair<int16_t, int16_t>, QPixmap> drawn;
  for (const auto& card : cards_->NewEnum()) {
    rt::Need(card);
    const int16_t i = next.Value();
    // An index above kMaximumCards raises before any element is added or flagged.
    if (i < 0 || i > kMaximumCards) rt::Raise(rt::err::SubscriptOutOfRange);
    if (!picDisplayCard.Exists(i)) {
      // A new element starts as a copy of the template: its place, size and hidden state.
      auto* image = picDisplayCard.Add(i, new forms::Image(this));
      image->setGeometry(model.geometry());
      image->setVisible(false);
    }
    imageMade_[static_cast<size_t>(i)] = true;
    next.Value(static_cast<int16_t>(i + 1));
    forms::Image& picture = picDisplayCard(i);
    if (card->RawValue() != 0) {
      // The face key is the last two decimal digits of RawValue plus the suit, so raw 312 draws
      // value 12. A card with raw value 0 keeps its element but gets no new picture.
      const std::pair<int16_t, int16_t> face(static_cast<int16_t>(card->RawValue() % 100), card->Suit());
      auto known = drawn.find(face);
      if (known == drawn.end()) {
        drawer.MakeThisCardA(face.first, face.second);
        known = drawn.emplace(face, drawer.ActualPicture()).first;
      }
      picture.Picture(known->second);
    }
    // The images stay hidden here; only PlacePicture, through ShowYourCards, shows them.
    picture.setVisible(false);
  }
}

void aBunchOfDisplayCards::ShowYourCards() {
  // Layout happens only for the horizontal direction; any other direction leaves the images where
  // and as they are.
  if (displayCardDirection_ != static_cast<int32_t>(GamingCardDisplayPossibilities::DisplayCardsHorizontal)) return;
  // No row can hold fewer than one card; the enumeration's smallest row is 13.
  const int32_t perRow = cardsPerRow_ >= 1 ? cardsPerRow_ : 13;
  // Rows start at 1, 1+perRow, and so on. With Count 30 and perRow 26, the rows start at 1 and 27,
  // and the second row places 27 to 30. DoEvents runs for every slot, including the empty slots
  // past the count.
  for (int32_t s = 1; s <= Count().Value(); s += perRow) {
    for (int32_t j = 1; j <= perRow; ++j) {
      const int32_t k = s + j - 1;
      if (k <= Count().Value()) PlacePicture(static_cast<int16_t>(k), s, j);
      rt::DoEvents();
    }
  }
}

void aBunchOfDisplayCards::PlacePicture(int16_t k, int32_t rowStart, int32_t place) {
  forms::Extender model(picDisplayCard(0));
  forms::Image& picture = picDisplayCard(k);
  forms::Extender e(picture);
  const double f = SpacingFactor(displayCardSpacing_);
  // Spacing uses the width of element k-1; for k=1 that is the template.
  const double w = forms::Extender(picDisplayCard(k - 1)).Width();
  e.Left(static_cast<float>(model.Left() + (place - 1) * f * w));
  // rowStart/13 is integer division: a row starting at 1 stays at the template's top, and one
  // starting at 27 drops 2 × 0.15 = 0.3 card heights.
  e.Top(static_cast<float>(model.Top() + (rowStart / 13) * 0.15 * e.Height()));
  e.ToolTipText("Card # " + std::to_string(k));
  // Raising each card as it is placed leaves later cards on top of earlier ones.
  picture.raise();
  e.Visible(true);
}

// False both when no bunch is held and when the bunch is empty.
bool aBunchOfDisplayCards::ThereAreCardsOnTheTable() const { return cards_ && cards_->NumberOfCards() >= 1; }

// ---------------------------------------------------------------- label and colours

void aBunchOfDisplayCards::NameTheLabel() {
  if (Ambient().UserMode) {
    labelNameOfControl_->setVisible(false);
    return;
  }
  static const char* const kNames[] = {"ShoeCards", "DisCards", "TableCards", "PlayerCards", "DealerCards"};
  if (cardBunchType_ >= 1 && cardBunchType_ <= 5) labelNameOfControl_->Caption(kNames[cardBunchType_ - 1]);
}

void aBunchOfDisplayCards::ApplyAmbientColours() {
  forms::AmbientProperties a = Ambient();
  BackColor(a.BackColor);
  ForeColor(a.ForeColor);
}

void aBunchOfDisplayCards::AmbientChanged(const std::string& PropertyName) {
  (void)PropertyName;
  ApplyAmbientColours();
}

// ---------------------------------------------------------------- life cycle

void aBunchOfDisplayCards::InitProperties() { ApplyAmbientColours(); }

// The table is built once and shared. Absent entries default to 0, except CardDisplayDirection,
// which defaults to 1, and CardsPerRow, which defaults to 26.
const forms::PropertyTable<aBunchOfDisplayCards>& aBunchOfDisplayCards::Properties() {
  using T = aBunchOfDisplayCards;
  static const auto table =
      forms::PropertyTable<T>()
          .Add<int32_t>("CardBunchType", 0, [](const T& c) { return c.cardBunchType_; },
                        [](T& c, int32_t v) { c.cardBunchType_ = v; })
          .Add<int32_t>("CardDisplayDirection", 1, [](const T& c) { return c.displayCardDirection_; },
                        [](T& c, int32_t v) { c.displayCardDirection_ = v; })
          .Add<int32_t>("DisplayCardSpacing", 0, [](const T& c) { return c.displayCardSpacing_; },
                        [](T& c, int32_t v) { c.displayCardSpacing_ = v; })
          .Add<int32_t>("CardsPerRow", 26, [](const T& c) { return c.cardsPerRow_; },
                        [](T& c, int32_t v) { c.cardsPerRow_ = v; });
  return table;
}

void aBunchOfDisplayCards::ReadProperties(const forms::PropertyBag& PropBag) {
  Properties().Read(*this, PropBag);
  // After the stored values are read, the image numbering, label and colours are refreshed to
  // match them.
  NextImage().Value(1);
  NameTheLabel();
  ApplyAmbientColours();
}

void aBunchOfDisplayCards::WriteProperties(forms::PropertyBag& PropBag) { Properties().Write(*this, PropBag); }

void aBunchOfDisplayCards::Terminate() {
  // These are dropped here; the next Count() or NextImage() call makes fresh ones.
  cardCount_.reset();
  nextImage_.reset();
  cards_.reset();
}

}  // namespace tessivar
