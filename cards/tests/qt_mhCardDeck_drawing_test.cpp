// The drawable card on the forms layer's picture boxes and picture clip: the cell it
// picks lands in a real box, the card faces the build draws show up, boxes stack and
// turn as the card asks.
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>
#include <filesystem>
#include <memory>

#include "forms/picture.h"
#include "rt/file.h"
#include "screenshot.h"
#include "testfaces.h"
#include "ulvarine/mhCardDeck.h"

using ulvarine::mhCardDeck;

namespace {

constexpr int kCellW = 64;
constexpr int kCellH = 90;

// Every cell a solid colour of its own: red = 4 x cell, green = 0x30, blue = 0x90.
uint32_t CellColour(int cell) { return 0xFF000000u | (static_cast<uint32_t>(4 * cell) << 16) | 0x3090u; }
int32_t CellOle(int cell) { return 0x00903000 | (4 * cell); }

rt::Image TestBitmap() {
  rt::Image img(14 * kCellW, 4 * kCellH);
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) img.At(x, y) = CellColour((y / kCellH) * 14 + x / kCellW);
  return img;
}

// A form with picture boxes on it and one clip, as a host would have them.
struct DrawableCardOnPictureBoxes : ::testing::Test {
  QWidget form;
  std::shared_ptr<forms::PictureClip> clip = std::make_shared<forms::PictureClip>();
  std::vector<std::shared_ptr<forms::PictureBox>> boxes;

  DrawableCardOnPictureBoxes() { form.resize(480, 220); }
  ~DrawableCardOnPictureBoxes() override {
    // The form must not delete the boxes the cards still share.
    for (auto& b : boxes) b->setParent(nullptr);
  }
  std::shared_ptr<forms::PictureBox> Box() {
    boxes.push_back(std::make_shared<forms::PictureBox>(&form));
    return boxes.back();
  }
};

}  // namespace

TEST_F(DrawableCardOnPictureBoxes, TheCellOfTheCardLandsInThePictureBox) {
  clip->Picture(TestBitmap());
  auto box = Box();
  mhCardDeck card;
  card.GiveMeAPictureClip(clip);
  card.CreatePicture(box);
  EXPECT_EQ(box->Picture(), clip->GraphicCell(0));  // a new card shows back design 0's cell

  struct Case {
    int16_t value, suit;
    int cell;
  };
  for (Case c : {Case{12, 2, 54}, Case{1, 1, 1}, Case{7, 3, 21}, Case{13, 4, 41}}) {
    card.MakeAndDrawThisCard(c.value, c.suit);
    EXPECT_EQ(box->Picture(), clip->GraphicCell(static_cast<int16_t>(c.cell))) << c.value << " of " << c.suit;
    EXPECT_EQ(box->Point(5, 5), CellOle(c.cell));
    EXPECT_EQ(box->Point(63, 89), CellOle(c.cell));
  }
  card.CardBack(2);
  card.Value(0);
  EXPECT_EQ(box->Point(30, 40), CellOle(14));
  card.MakeThisCard(9, 4);
  card.DisplayFaceDown();
  EXPECT_EQ(box->Point(30, 40), CellOle(14));
  EXPECT_EQ(clip->ClipWidth(), 62);
  EXPECT_EQ(clip->ClipHeight(), 88);
}

TEST_F(DrawableCardOnPictureBoxes, ScreenshotOfCardsDrawnFromTheBuiltFaces) {
  forms::testing::BuiltFaces faces("csdh");
  clip->LoadPicture("Stuff\\Cards.Bmp");
  QImage bitmap(QString::fromStdString((forms::testing::BuiltFacesFolder() / "csdh/Stuff/Cards.Bmp").string()));
  ASSERT_FALSE(bitmap.isNull());

  struct Shown {
    int16_t value, suit, cardBack;
    int cell;
  };
  const Shown hand[] = {{1, 3, 0, 15}, {12, 2, 0, 54}, {10, 4, 0, 38}, {7, 1, 0, 7}, {0, 0, 2, 14}, {0, 0, 1, 0}};
  std::vector<std::unique_ptr<mhCardDeck>> cards;
  int16_t x = 8;
  for (const Shown& s : hand) {
    auto card = std::make_unique<mhCardDeck>();
    card->HereIsYourData(10, x, 90, 64, 0);
    card->GiveMeAPictureClip(clip);
    card->CreatePicture(Box());
    card->CardBack(s.cardBack);
    card->MakeAndDrawThisCard(s.value, s.suit);
    card->ShowYourSelf();
    QImage expected = bitmap.copy((s.cell % 14) * kCellW, (s.cell / 14) * kCellH, kCellW, kCellH);
    EXPECT_EQ(forms::ToQImage(boxes.back()->Picture()).convertToFormat(QImage::Format_RGB888),
              expected.convertToFormat(QImage::Format_RGB888))
        << "cell " << s.cell;
    cards.push_back(std::move(card));
    x = static_cast<int16_t>(x + 76);
  }
  // A second row: a card turned over shows the back of cell 14 after its own face is
  // redrawn over it, so turn one down and leave it down.
  auto down = std::make_unique<mhCardDeck>();
  down->HereIsYourData(116, 8, 90, 64, 0);
  down->GiveMeAPictureClip(clip);
  down->CreatePicture(Box());
  down->MakeThisCard(13, 1);
  down->DisplayFaceDown();
  cards.push_back(std::move(down));

  form.show();
  QString path = forms::testing::SaveScreenshot(form, "ulvarine_drawable_cards");
  QImage shot(path);
  ASSERT_FALSE(shot.isNull());
  // The queen of hearts (second card) is where the card put it.
  QImage queen = bitmap.copy(12 * kCellW, 3 * kCellH, kCellW, kCellH).convertToFormat(QImage::Format_RGB888);
  EXPECT_EQ(shot.copy(84, 10, kCellW, kCellH).convertToFormat(QImage::Format_RGB888), queen);
}

TEST_F(DrawableCardOnPictureBoxes, TheCardOnTopIsTheOneYouSee) {
  clip->Picture(TestBitmap());
  mhCardDeck under, over;
  for (mhCardDeck* c : {&under, &over}) c->GiveMeAPictureClip(clip);
  under.HereIsYourData(10, 10, 90, 64, 0);
  over.HereIsYourData(30, 30, 90, 64, 0);
  under.CreatePicture(Box());
  over.CreatePicture(Box());
  under.MakeAndDrawThisCard(2, 1);
  over.MakeAndDrawThisCard(3, 1);
  form.show();
  QPoint overlap(40, 40);
  EXPECT_EQ(form.childAt(overlap), boxes[1].get());
  under.ShowTheCardOnTop();
  EXPECT_EQ(form.childAt(overlap), boxes[0].get());
  under.ShowTheCardBelow();
  EXPECT_EQ(form.childAt(overlap), boxes[1].get());
  over.HideYourSelf();
  EXPECT_EQ(form.childAt(overlap), boxes[0].get());
  over.ShowYourSelf();
  over.ZOrder(0);
  EXPECT_EQ(form.childAt(overlap), boxes[1].get());
  EXPECT_EQ(boxes[1]->geometry(), QRect(30, 30, 64, 90));
  over.RepositionCard(-5, 7);
  EXPECT_EQ(boxes[1]->geometry(), QRect(25, 37, 64, 90));
}

TEST_F(DrawableCardOnPictureBoxes, AQuarterTurnOfTheCard) {
  forms::testing::BuiltFaces faces("csdh");
  clip->LoadPicture("Stuff\\Cards.Bmp");
  auto cardBox = Box();
  auto scratch = Box();
  scratch->Visible(false);
  mhCardDeck card;
  card.HereIsYourData(10, 10, 90, 64, 0);
  card.GiveMeAPictureClip(clip);
  card.CreatePicture(cardBox);
  card.MakeAndDrawThisCard(12, 2);
  rt::Image upright = cardBox->Picture();
  cardBox->ScaleTop(3);  // the card box in a scale of its own; the turn works in pixels
  card.RotateTheCard(scratch);

  EXPECT_EQ(cardBox->Width(), 90);
  EXPECT_EQ(cardBox->Height(), 64);
  EXPECT_EQ(scratch->Picture(), upright);
  EXPECT_EQ(cardBox->ScaleMode(), rt::ScaleUnits::User);
  EXPECT_DOUBLE_EQ(cardBox->ScaleTop(), 3);
  EXPECT_EQ(scratch->ScaleMode(), rt::ScaleUnits::Pixels);
  cardBox->ScaleMode(rt::ScaleUnits::Pixels);
  // Counter-clockwise: the upright card's right edge becomes the top edge, every pixel.
  int wrong = 0;
  for (int x = 0; x < 64; ++x)
    for (int y = 0; y < 90; ++y)
      if (cardBox->Point(y, x) != scratch->Point(63 - x, y)) ++wrong;
  EXPECT_EQ(wrong, 0);
  EXPECT_EQ(cardBox->Point(0, 63), scratch->Point(0, 0));
  form.show();
  forms::testing::SaveScreenshot(form, "ulvarine_drawable_card_turned");
}

TEST_F(DrawableCardOnPictureBoxes, EnabledAndVisibleReachTheBox) {
  clip->Picture(TestBitmap());
  auto box = Box();
  mhCardDeck card;
  card.CreatePicture(box);
  form.show();
  card.Visible(false);
  EXPECT_FALSE(box->isVisible());
  card.Visible(true);
  EXPECT_TRUE(box->isVisible());
  card.Enabled(false);
  EXPECT_FALSE(box->isEnabled());
  card.Enabled(true);
  EXPECT_TRUE(box->isEnabled());
  EXPECT_NE(card.DeviceContext(), 0);
  EXPECT_EQ(card.DeviceContext(), box->hDC());
}
