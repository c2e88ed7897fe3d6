// The discard tray: the bar against the decks in play, the cut card moved by the scroll
// bar, the three ways a cut is handed back, the automatic players' cuts, peeking, the
// saved colour and the property page.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "contrast.h"
#include "fenmorrow/DeckButtons.h"
#include "forms/commandbutton.h"
#include "forms/image.h"
#include "forms/label.h"
#include "forms/optionbutton.h"
#include "forms/scrollbar.h"
#include "forms/spinbutton.h"
#include "forms/textbox.h"
#include "forms/units.h"
#include "rt/msgbox.h"
#include "rt/pump.h"
#include "rt/unhandled.h"
#include "screenshot.h"
#include "tessivar/DiscardTray.h"
#include "tessivar/DiscardTrayPages.h"
#include "tessivar_test_support.h"

using namespace tessivar;
using namespace tessivar_test;
using Call = rt::ScriptedRandomSource::Call;

namespace {

// Card number n of a shoe: raw values running through the suits, CardInShoe n.
std::shared_ptr<ulvarine::playCard> Discard(int n) {
  // suit = (n-1)/13 % 4 + 1 and value = (n-1) % 13 + 1. For example, n = 1 gives 101, n = 14 gives
  // 201, and n = 53 gives 101 again with CardInShoe 53.
  auto c = std::make_shared<ulvarine::playCard>();
  int suit = (n - 1) / 13 % 4 + 1, value = (n - 1) % 13 + 1;
  c->RawValue(static_cast<int16_t>(suit * 100 + value));
  c->Suit(static_cast<int16_t>(suit));
  c->CardInShoe(static_cast<int16_t>(n));
  return c;
}

struct Tray : ::testing::Test {
  rt::testing::TempStartFolder folder;
  forms::HostWindow host;
  DiscardTray* tray;
  std::shared_ptr<rt::ScriptedMessageBoxService> boxes = std::make_shared<rt::ScriptedMessageBoxService>();

  // Faces go both in the folder root and in Stuff. Message boxes are recorded, not shown.
  Tray() {
    WriteFaces(folder, "Cards.Bmp", 1);
    WriteFaces(folder, "Stuff/Cards.Bmp", 2);
    rt::InstallMessageBoxes(boxes);
    tray = host.Place<DiscardTray>("DiscardTray1", 0, 0);
    tray->InitProperties();
    tray->ReadProperties(forms::PropertyBag());
  }
  void Discards(int count) {
    // Cards arrive numbered 1 to count, so CardInShoe matches arrival order.
    for (int n = 1; n <= count; ++n) tray->HereIsACard(Discard(n));
  }
  template <class T>
  T& Piece(const char* name) const {
    return forms::testing::Child<T>(*tray, name);
  }
  forms::Label& Bar() const { return Piece<forms::Label>("DiscardTray"); }
  forms::ScrollBar& ScrollBar() const { return Piece<forms::ScrollBar>("scrlCutCard"); }
  // Lists CardInShoe in the bunch's enumeration order, so cut orders can be compared as plain
  // numbers.
  std::vector<int> InShoe(const std::shared_ptr<ulvarine::aBunchOfCards>& b) const {
    std::vector<int> v;
    for (const auto& c : b->NewEnum()) v.push_back(c->CardInShoe());
    return v;
  }
};

}  // namespace

TEST_F(Tray, TheBarFillsAgainstTheDecksInPlay) {
  EXPECT_EQ(tray->DeckColor(), DiscardTrayColorPossibilities::theDiscardsAreRed);
  EXPECT_EQ(Bar().BackColor(), forms::QBColor(4));
  EXPECT_EQ(tray->BarHeight(), 0);
  // 104 cards make two decks in play. On the default scale of 8 decks, the bar height is 2 / 8 ×
  // 100 = 25.
  Discards(104);
  EXPECT_EQ(tray->DiscardCount(), 104);
  EXPECT_EQ(tray->DeckCount(), 2);
  EXPECT_EQ(tray->BarHeight(), 25);  // two decks full: CInt(2 / 8 x 100)
  EXPECT_EQ(Bar().height(), 25);
  // It grows upward from its design bottom.
  EXPECT_EQ(Bar().y(), DiscardTray::kBarDesignTop + DiscardTray::kBarDesignHeight + 3 - 25);
  tray->DeckCount(6);
  // 104 / 312 × 100 = 33.3, rounded to 33. Then 6 / 8 × 33 = 24.75, rounded to 25.
  EXPECT_EQ(tray->BarHeight(), 25);  // CInt(6 / 8 x CInt(104 / 312 x 100))
  tray->DisplayNumberOfDecks(true);
  EXPECT_EQ(Bar().Caption(), " (6-Decks)");
  tray->ZoomFactor(true);
  EXPECT_EQ(tray->DisplayDecks(), 8);
  EXPECT_EQ(tray->BarHeight(), 25);  // the let does not redraw
  // The next arrival redraws on the zoomed scale.
  tray->HereIsACard(Discard(105));
  EXPECT_EQ(tray->BarHeight(), 100);
  EXPECT_EQ(Bar().Caption(), " (8-Decks)");
  tray->ZoomFactor(false);
  EXPECT_EQ(tray->DisplayDecks(), 2);  // the deck count the last arrival set
}

TEST_F(Tray, TheDiscardCountIsReadOnly) {
  Discards(3);
  // The setter only shows a message box; the count stays at 3.
  tray->DiscardCount(50);
  ASSERT_EQ(boxes->Shown().size(), 1u);
  EXPECT_EQ(boxes->Shown()[0].text, "DiscardCount is RDOnly!");
  EXPECT_EQ(boxes->Shown()[0].buttons, rt::MsgButtons::OKOnly);
  EXPECT_EQ(tray->DiscardCount(), 3);
}

TEST_F(Tray, TheScrollBarAtItsMaximumCutsAtFourFifths) {
  Discards(300);
  tray->ZoomFactor(false);  // the marker drawn for the five decks in play
  tray->CutTheCards();
  EXPECT_EQ(ScrollBar().Min(), 1);
  EXPECT_EQ(ScrollBar().Max(), 300);
  EXPECT_TRUE(ScrollBar().isVisibleTo(tray));
  ScrollBar().Value(100);
  EXPECT_EQ(tray->PositionCutcardAT(), 100);
  EXPECT_EQ(tray->MarkerRow(), 50);  // 100 \ (5 \ 2)
  auto& marker = Piece<forms::Label>("YellowCutCard");
  EXPECT_EQ(marker.y(), qRound(50 * 5 / 8.0));
  EXPECT_EQ(Piece<forms::Label>("labelCutpoint").Caption(), "100");
  // The scroll bar's maximum of 300 maps to a cut at 300 × 4 / 5 = 240.
  ScrollBar().Value(300);
  EXPECT_EQ(tray->PositionCutcardAT(), 240);
  EXPECT_EQ(Piece<forms::Label>("labelCutpoint").Caption(), "240");
  EXPECT_EQ(tray->MarkerRow(), 50);  // the marker stays on its row
  // Each placement pauses 0.05 s.
  ASSERT_FALSE(rt::WaitLog().empty());
  EXPECT_EQ(rt::WaitLog().back(), (rt::WaitRecord{"DelayTimer", "Delay", 0.05f}));
}

TEST_F(Tray, ACutIsHandedBackAsCardsAsIndexesOrNotAtAll) {
  // Registers the shared_ptr types with Qt's meta-type system so they can travel as signal
  // arguments.
  qRegisterMetaType<std::shared_ptr<ulvarine::aBunchOfCards>>();
  qRegisterMetaType<std::shared_ptr<ulvarine::aBunchOfCardIndexes>>();
  // A cut at 3 of 10 cards puts cards 4 to 10 first and then 1 to 3.
  const std::vector<int> cut = {4, 5, 6, 7, 8, 9, 10, 1, 2, 3};
  struct Case {
    DiscardTraySendBackPossibilities mode;
    int cardEvents, indexEvents, left;
  };
  for (Case c : {Case{DiscardTraySendBackPossibilities::SendBackActualCards, 1, 0, 0},
                 Case{DiscardTraySendBackPossibilities::SendBackCardIndexes, 0, 1, 0},
                 Case{DiscardTraySendBackPossibilities::noSendBackAllowed, 0, 0, 10}}) {
    // Emptying the tray first keeps each case from starting with the previous case's cards.
    tray->GiveMeYourBunchOfCards();
    Discards(10);
    const int16_t bar = tray->BarHeight();
    tray->SendBack(c.mode);
    std::shared_ptr<ulvarine::aBunchOfCards> cards;
    int16_t at = 0;
    std::vector<int> indexes;
    int cardEvents = 0, indexEvents = 0;
    auto a = QObject::connect(tray, &DiscardTray::TheseCardsHaveBeenCut, [&](std::shared_ptr<ulvarine::aBunchOfCards> b, int16_t p) {
      ++cardEvents;
      cards = b;
      at = p;
    });
    auto b = QObject::connect(tray, &DiscardTray::HereAreTheCardCutIndexes, [&](std::shared_ptr<ulvarine::aBunchOfCardIndexes> list) {
      ++indexEvents;
      for (auto i : list->NewEnum()) indexes.push_back(static_cast<int>(i));
    });
    int16_t position = 3;
    tray->CutTheCardsAt(position);
    // The connections are dropped so that the lambdas, which capture this iteration's locals, are
    // not called by later cases.
    QObject::disconnect(a);
    QObject::disconnect(b);
    EXPECT_EQ(cardEvents, c.cardEvents);
    EXPECT_EQ(indexEvents, c.indexEvents);
    // When cards or indexes are sent back, the tray is left empty. With no send-back, it keeps all
    // ten cards, reordered.
    EXPECT_EQ(tray->DiscardCount(), c.left);
    EXPECT_EQ(tray->BarHeight(), bar);  // a cut does not redraw
    if (c.cardEvents) {
      EXPECT_EQ(InShoe(cards), cut);
      EXPECT_EQ(at, 3);
    }
    if (c.indexEvents) {
      EXPECT_EQ(indexes, cut);
    }
    if (c.left) {
      EXPECT_EQ(InShoe(tray->GiveMeYourBunchOfCards()), cut);
    }
  }
}

TEST_F(Tray, AutomaticPlayersCutAtTheirOwnOffsets) {
  struct Case {
    int16_t type;
    int16_t at;  // from a cut position of 50
  };
  for (Case c : {Case{1, 45}, Case{2, 6}, Case{3, 38}, Case{4, 4}, Case{48, 24}, Case{5, 81}, Case{13, 93},
                 Case{16, 85}, Case{26, 67}}) {
    tray->GiveMeYourBunchOfCards();
    Discards(100);
    // Each listed type moves a cut set at 50 of 100 discards to its own fixed position.
    tray->PositionCutcardAT(50);
    int16_t type = c.type;
    tray->AIPlayerCutsTheCards(type);
    EXPECT_EQ(tray->PositionCutcardAT(), c.at) << c.type;
  }
  // Any other type: a draw between 10 and ten short of the count.
  auto draws = rt::testing::ScriptDraws("tessivar", {33});
  int16_t other = 7;
  tray->AIPlayerCutsTheCards(other);
  EXPECT_EQ(tray->PositionCutcardAT(), 33);
  // The draw runs from 10 to 100 - 10 = 90.
  EXPECT_EQ(draws->Calls(), (std::vector<Call>{{Call::Between, 10, 90}}));
}

TEST_F(Tray, AnUnlistedPlayerCutsAmongTenDiscardsOrFewer) {
  auto draws = rt::testing::ScriptDraws("tessivar");
  struct Case {
    int discards;
    std::vector<int16_t> draw;
    std::vector<Call> calls;
    int16_t at;
  };
  // With 15 discards, the bounds 10 and 5 are passed high-first as they stand. With 10 discards,
  // drawing the last card cuts at 0.8 × 10 = 8. With 0 discards nothing is drawn and the cut stays
  // at 1. In every case the discard count is unchanged.
  for (const Case& c : {Case{15, {7}, {{Call::Between, 10, 5}}, 7},  // as given: the bounds either way
                        Case{10, {10}, {{Call::Between, 1, 10}}, 8},  // the last discard: 0.8 of the count
                        Case{5, {2}, {{Call::Between, 1, 5}}, 2},
                        Case{1, {1}, {{Call::Between, 1, 1}}, 1},  // CInt(0.8)
                        Case{0, {}, {}, 1}}) {
    tray->GiveMeYourBunchOfCards();
    Discards(c.discards);
    auto fresh = rt::testing::ScriptDraws("tessivar", c.draw);
    int16_t type = 99;
    tray->AIPlayerCutsTheCards(type);
    EXPECT_EQ(fresh->Calls(), c.calls) << c.discards;
    EXPECT_EQ(tray->PositionCutcardAT(), c.at) << c.discards;
    EXPECT_EQ(tray->DiscardCount(), c.discards);
  }
}

TEST_F(Tray, ThePlacementDirection) {
  auto draws = rt::testing::ScriptDraws("tessivar", {0, 0, -1});
  for (auto [asked, given] : std::vector<std::pair<int16_t, int16_t>>{{-1, -1}, {1, 1}, {2, 0}, {-7, 0}}) {
    int16_t w = asked;
    // -1 and 1 are kept. Any other non-zero value gives 0 without drawing.
    EXPECT_EQ(tray->CutCardPlacementDirection(w), given) << asked;
  }
  EXPECT_TRUE(draws->Calls().empty());
  int16_t random = 0;
  // A 0 draws until the result is non-zero. The script gives 0, 0 and -1, so there are three draws
  // and the result is -1.
  EXPECT_EQ(tray->CutCardPlacementDirection(random), -1);
  EXPECT_EQ(draws->Calls().size(), 3u);  // drawn again until not 0
}

TEST_F(Tray, PeekingTogglesAndShowsTheDiscardsFace) {
  auto& picture = Piece<forms::Image>("imagePeekCard");
  EXPECT_EQ(tray->PeekATDiscards(), DiscardPEEKPossibilities::DiscardPEEKIsNotAllowed);
  QSignalSpy changed(tray, &forms::UserControl::PropertyChanged);
  // Each toggle raises PropertyChanged. With no discards, the scroll bar stays hidden.
  tray->TogglePeekOption();  // before any card: the cut controls stay away
  EXPECT_EQ(tray->PeekATDiscards(), DiscardPEEKPossibilities::DiscardPEEKIsAllowed);
  EXPECT_TRUE(picture.isVisibleTo(tray));
  EXPECT_FALSE(ScrollBar().isVisibleTo(tray));
  tray->TogglePeekOption();
  EXPECT_EQ(tray->PeekATDiscards(), DiscardPEEKPossibilities::DiscardPEEKIsNotAllowed);
  EXPECT_FALSE(picture.isVisibleTo(tray));
  EXPECT_EQ(changed.count(), 2);

  Discards(20);
  const auto before = rt::CurDir();
  // With 20 discards, turning peek on shows the scroll bar and marker and puts the cut at 1.
  tray->TogglePeekOption();
  EXPECT_TRUE(ScrollBar().isVisibleTo(tray));
  EXPECT_TRUE(Piece<forms::Label>("YellowCutCard").isVisibleTo(tray));
  EXPECT_EQ(tray->PositionCutcardAT(), 1);
  // The Ace of Clubs, from the faces of the current folder, fetched inside Stuff.
  QImage shown = picture.Picture().toImage();
  ASSERT_FALSE(shown.isNull());
  EXPECT_EQ(qRed(shown.pixel(0, 0)) / 4, 1);
  EXPECT_EQ(qGreen(shown.pixel(0, 0)) / 0x20, 1);
  // The face is read inside Stuff, and the current directory is restored afterwards.
  EXPECT_EQ(rt::CurDir(), before);
  // A click on the picture toggles too.
  host.show();
  QTest::mouseClick(&picture, Qt::LeftButton);
  EXPECT_EQ(tray->PeekATDiscards(), DiscardPEEKPossibilities::DiscardPEEKIsNotAllowed);
  // Peeking past the discards: the tray's error.
  tray->PeekATDiscards(DiscardPEEKPossibilities::DiscardPEEKIsAllowed);
  int16_t beyond = 25;
  // Cutting at 25 when only 20 discards are held raises an error.
  EXPECT_NE(ErrorOf([&] { tray->CutTheCardsAt(beyond); }), 0);
  // The user scrolling onto discards the tray no longer holds: the error goes to the run
  // time's report of unhandled errors, and the peek stays allowed.
  tray->GiveMeYourBunchOfCards();
  // The End key scrolls to the maximum of a tray that is now empty. The resulting error reaches
  // the runtime's list of unhandled errors once.
  QTest::keyClick(ScrollBar().findChild<QScrollBar*>(), Qt::Key_End);
  EXPECT_EQ(rt::testing::TakeUnhandledErrors().size(), 1u);
  EXPECT_EQ(tray->PeekATDiscards(), DiscardPEEKPossibilities::DiscardPEEKIsAllowed);
}

TEST_F(Tray, PreparingAndFinishingAManualCut) {
  // With no discards, the cut button is hidden.
  tray->CutTheCards();  // nothing arrived yet: the cut controls go away
  EXPECT_FALSE(Piece<forms::CommandButton>("cmdCutCards").isVisibleTo(tray));
  Discards(60);
  tray->CutTheCards();
  auto& button = Piece<forms::CommandButton>("cmdCutCards");
  EXPECT_TRUE(button.isVisibleTo(tray));
  EXPECT_TRUE(button.Default());
  EXPECT_EQ(ScrollBar().Value(), 1);
  EXPECT_EQ(tray->PositionCutcardAT(), 1);
  tray->CenterYourself();
  EXPECT_EQ(tray->PositionCutcardAT(), 30);  // 1 + (60 - 1) \ 2
  tray->FinishManualCutCard();
  EXPECT_FALSE(ScrollBar().isVisibleTo(tray));
  // Emptied since: still a manual cut, on an empty scale.
  tray->GiveMeYourBunchOfCards();
  tray->CutTheCards();
  EXPECT_TRUE(ScrollBar().isVisibleTo(tray));

  // In simulation the bar and marker hide while positioning, and the button is no default.
  tray->HereIsACard(Discard(1));
  button.Default(false);
  const bool sim = true;
  // The mode is taken by a named const, and the next CutTheCards applies it.
  tray->SimulationMode(sim);
  tray->CutTheCards();
  EXPECT_FALSE(button.Default());
  EXPECT_FALSE(Bar().isVisibleTo(tray));
  EXPECT_FALSE(Piece<forms::Label>("YellowCutCard").isVisibleTo(tray));
  // The button cuts where the cut card is.
  tray->SendBack(DiscardTraySendBackPossibilities::SendBackActualCards);
  QSignalSpy cuts(tray, &DiscardTray::TheseCardsHaveBeenCut);
  host.show();
  tray->SimulationMode(false);
  tray->CutTheCards();
  // The button was made default again by the non-simulation CutTheCards. A click cuts once and
  // raises one TheseCardsHaveBeenCut.
  QTest::mouseClick(&button, Qt::LeftButton);
  EXPECT_EQ(cuts.count(), 1);
}

TEST_F(Tray, TheExtraLabelsAndTheClick) {
  Discards(312);
  tray->AdvancedDisplayOptions(DiscardTrayAdvancedDisplayPossibilities::DiscardTrayDeckCountDisplay);
  // 312 discards show as 6 decks.
  EXPECT_EQ(Piece<forms::Label>("labelDeckCount").Caption(), "6-Deck");
  EXPECT_TRUE(Piece<forms::Label>("labelDeckCount").isVisibleTo(tray));
  tray->AdvancedDisplayOptions(DiscardTrayAdvancedDisplayPossibilities::DiscardTrayCutpointDisplay);
  EXPECT_TRUE(Piece<forms::Label>("labelCutpoint").isVisibleTo(tray));
  // The undeclared value 5 also shows the cut-point label.
  tray->AdvancedDisplayOptions(static_cast<DiscardTrayAdvancedDisplayPossibilities>(5));
  EXPECT_TRUE(Piece<forms::Label>("labelCutpoint").isVisibleTo(tray));
  tray->AdvancedDisplayOptions(DiscardTrayAdvancedDisplayPossibilities::noAdvancedDiscardTrayOptions);
  EXPECT_FALSE(Piece<forms::Label>("labelCutpoint").isVisibleTo(tray));
  EXPECT_FALSE(Piece<forms::Label>("labelDeckCount").isVisibleTo(tray));

  QSignalSpy clicks(tray, &DiscardTray::WasClicked);
  host.show();
  QTest::mouseClick(&Bar(), Qt::LeftButton);
  // A click on the bar and a click near the tray's top-right corner each raise WasClicked.
  QTest::mouseClick(tray, Qt::LeftButton, {}, QPoint(tray->width() - 3, 3));
  EXPECT_EQ(clicks.count(), 2);
}

TEST_F(Tray, TheColourAndPeekAreSavedTheCountsFollowTheTray) {
  QSignalSpy changed(tray, &forms::UserControl::PropertyChanged);
  tray->DeckColor(DiscardTrayColorPossibilities::theDiscardsAreBlue);
  EXPECT_EQ(Bar().BackColor(), forms::QBColor(1));
  EXPECT_EQ(changed.count(), 1);
  // 16 lies outside the accepted colours and raises InvalidCall.
  EXPECT_EQ(ErrorOf([&] { tray->DeckColor(static_cast<DiscardTrayColorPossibilities>(16)); }), rt::err::InvalidCall);
  tray->PeekATDiscards(DiscardPEEKPossibilities::DiscardPEEKIsAllowed);
  forms::PropertyBag bag;
  tray->WriteProperties(bag);
  // Only the colour and the peek setting are written; the counts follow the cards.
  EXPECT_EQ(bag.Names(), (std::vector<std::string>{"DeckColor", "PeekATDiscards"}));
  host.SaveControls(folder.Path() / "host.frm");

  forms::HostWindow again;
  auto* reloaded = again.Place<DiscardTray>("DiscardTray1", 0, 0);
  // Reloading the saved form restores both values and repaints the bar, with no message box shown.
  again.LoadControls(folder.Path() / "host.frm");
  EXPECT_EQ(reloaded->DeckColor(), DiscardTrayColorPossibilities::theDiscardsAreBlue);
  EXPECT_EQ(forms::testing::Child<forms::Label>(*reloaded, "DiscardTray").BackColor(), forms::QBColor(1));
  EXPECT_EQ(reloaded->PeekATDiscards(), DiscardPEEKPossibilities::DiscardPEEKIsAllowed);
  EXPECT_TRUE(boxes->Shown().empty());
}

TEST_F(Tray, ThePropertyPageEditsTheTray) {
  Discards(100);
  tray->DeckCount(2);
  tray->DeckColor(DiscardTrayColorPossibilities::theDiscardsAreBlue);
  auto* general = new Properties();
  auto* appearance = new Appearance();
  EXPECT_EQ(general->Caption(), "General");
  forms::PropertyPagesDialog dialog({general, appearance}, {tray});
  auto& blue = forms::testing::Element<forms::OptionButton>(*general, "optDeckColor", 1);
  auto& red = forms::testing::Element<forms::OptionButton>(*general, "optDeckColor", 4);
  auto& text = forms::testing::Child<forms::TextBox>(*general, "txtCardsInTray");
  auto& decks = forms::testing::Child<fenmorrow::DeckButtons>(*general, "DeckButtons");
  EXPECT_TRUE(blue.Value());
  EXPECT_FALSE(red.Value());
  // The page opens with the tray's current colour, count and decks, and unchanged.
  EXPECT_EQ(text.Text(), "100");
  EXPECT_EQ(decks.NumberOfDecks(), 2);
  EXPECT_FALSE(general->Changed());

  // The spin steps within the decks' cards, wrapping at both ends.
  auto& spin = forms::testing::Child<forms::SpinButton>(*general, "spnCardsInTray");
  emit spin.SpinUp();
  EXPECT_EQ(text.Text(), "101");
  EXPECT_TRUE(general->Changed());
  text.Text("104");
  // Two decks hold 104 cards, so stepping up from 104 wraps to 1 and stepping down from 1 wraps
  // back to 104.
  emit spin.SpinUp();
  EXPECT_EQ(text.Text(), "1");
  emit spin.SpinDown();
  EXPECT_EQ(text.Text(), "104");

  red.Value(true);
  decks.NumberOfDecks(4);
  dialog.show();
  // Apply sets the colour and the decks. Setting the count is refused through the tray's read-only
  // message box, and the page is marked unchanged again.
  QTest::mouseClick(dialog.ApplyButton(), Qt::LeftButton);
  EXPECT_EQ(tray->DeckColor(), DiscardTrayColorPossibilities::theDiscardsAreRed);
  EXPECT_EQ(tray->DeckCount(), 4);
  ASSERT_EQ(boxes->Shown().size(), 1u);  // the count is refused
  EXPECT_EQ(boxes->Shown()[0].text, "DiscardCount is RDOnly!");
  EXPECT_EQ(tray->DiscardCount(), 100);
  EXPECT_FALSE(general->Changed());
  forms::testing::SaveScreenshot(dialog, "tessivar_DiscardTray_Properties");
}

TEST_F(Tray, APageCountTypedPastSixteenBitsRaisesTheOverflowAndTheCountStays) {
  Discards(10);
  tray->DeckCount(1);
  auto* general = new Properties();
  forms::PropertyPagesDialog dialog({general}, {tray});
  auto& text = forms::testing::Child<forms::TextBox>(*general, "txtCardsInTray");
  auto& spin = forms::testing::Child<forms::SpinButton>(*general, "spnCardsInTray");
  text.Text("3276");
  text.end(false);
  // 32768 is one more than the largest 16-bit signed value, 32767.
  QTest::keyClick(&text, Qt::Key_8);  // 32768
  EXPECT_EQ(text.Text(), "32768");
  std::vector<rt::UnhandledError> errors = rt::testing::TakeUnhandledErrors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].number, rt::err::Overflow);
  // The count is the last one that fitted.
  emit spin.SpinDown();
  // Stepping down starts from 3276, the last typed value that fitted, and gives 3275.
  EXPECT_EQ(text.Text(), "3275");
}

TEST(TrayDesign, GoldenDumpFitAndScreenshot) {
  rt::testing::TempStartFolder temp;
  BuiltFaces faces;
  forms::HostWindow host;
  auto* tray = host.Place<DiscardTray>("DiscardTray1", 120, 120);
  tray->InitProperties();
  tray->ReadProperties(forms::PropertyBag());
  EXPECT_EQ(forms::testing::CompareWithGolden(*tray, forms::testing::GoldenDir(), "DiscardTray"), "");
  Properties page;
  forms::testing::CheckDesign(page, "DiscardTrayProperties");

  // 180 discards on 6 decks, with the cut card at 90, give the screenshot a bar, a marker, a peek
  // card and a cut-point label.
  for (int n = 1; n <= 180; ++n) tray->HereIsACard(Discard(n));
  tray->DeckCount(6);
  tray->DisplayNumberOfDecks(true);
  tray->ZoomFactor(false);
  tray->AdvancedDisplayOptions(DiscardTrayAdvancedDisplayPossibilities::DiscardTrayCutpointDisplay);
  tray->TogglePeekOption();
  tray->CutTheCards();
  forms::testing::Child<forms::ScrollBar>(*tray, "scrlCutCard").Value(90);
  auto problems = forms::testing::FitProblems(*tray, {{"DiscardTray", "YellowCutCard"},
                                                      {"DiscardTraySide", "DiscardTrayBottom"},
                                                      {"DiscardTrayBottom", "YellowCutCard"},
                                                      {"DiscardTraySide", "YellowCutCard"},
                                                      {"imagePeekCard", "CutDisplayCard"}});
  EXPECT_TRUE(problems.empty()) << problems.front();
  host.resize(tray->width() + 20, tray->height() + 20);
  host.show();
  forms::testing::SaveScreenshot(host, "tessivar_DiscardTray");
}

// The bar's caption, " (6-Decks)", reads on every colour the bar can take: the sixteen of
// the palette, the design's red and the page's blue among them.
TEST(TrayDesign, TheCaptionReadsOnEveryColourOfTheBar) {
  rt::testing::TempStartFolder temp;
  BuiltFaces faces;
  forms::HostWindow host;
  std::vector<DiscardTray*> trays;
  const int width = DiscardTray::kWidthTwips, height = DiscardTray::kHeightTwips;
  for (int16_t colour = 0; colour <= 15; ++colour) {
    // Sixteen trays are tiled eight to a row: column colour % 8 and row colour / 8, with positions
    // in twips.
    auto* tray = host.Place<DiscardTray>("DiscardTray" + std::to_string(colour + 1), static_cast<float>(colour % 8 * width),
                                         static_cast<float>(colour / 8 * height));
    tray->InitProperties();
    tray->DeckColor(static_cast<DiscardTrayColorPossibilities>(colour));
    for (int n = 1; n <= 6 * 52; ++n) tray->HereIsACard(Discard(n));
    tray->DisplayNumberOfDecks(true);
    trays.push_back(tray);
  }
  host.resize(forms::TwipsToPixels(8 * width), forms::TwipsToPixels(2 * height));
  host.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
  forms::testing::SaveScreenshot(host, "tessivar_DiscardTray_colours");
  const QImage shown = host.grab().toImage();
  for (int16_t colour = 0; colour <= 15; ++colour) {
    const auto& bar = forms::testing::Child<forms::Label>(*trays[static_cast<size_t>(colour)], "DiscardTray");
    ASSERT_EQ(bar.Caption(), " (6-Decks)");
    const QColor back = forms::FromOleColor(forms::QBColor(colour));
    // 4.5 is the least ratio the test accepts between the caption's colour and the bar.
    EXPECT_GE(forms::testing::ContrastRatio(forms::FromOleColor(bar.ForeColor()), back), 4.5) << colour;
    // In the picture: the bar is its colour below the caption, and the caption's ink (the
    // pixel most unlike the bar) stands out from it as much.
    const QRect drawn(bar.mapTo(&host, QPoint(0, 0)), bar.size());
    // The pixel two in from the bar's bottom-left corner is below the caption and must be the
    // bar's own colour.
    EXPECT_EQ(shown.pixelColor(drawn.bottomLeft() + QPoint(2, -2)), back) << colour;
    // Contrast ratios start at 1 for identical colours, so 1 is the starting maximum.
    double ink = 1;
    for (int y = drawn.top(); y <= drawn.bottom(); ++y)
      for (int x = drawn.left(); x <= drawn.right(); ++x)
        ink = std::max(ink, forms::testing::ContrastRatio(shown.pixelColor(x, y), back));
    EXPECT_GE(ink, 4.5) << colour;
  }
}
