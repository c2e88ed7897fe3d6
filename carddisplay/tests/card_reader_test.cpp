// The hole-card reader: its verdicts with the buttons it presses, the lights and their
// toggles, the border, and how it starts in a running host and in a designer.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "tessivar/CardReader.h"
#include "tessivar_test_support.h"

using namespace tessivar;
using namespace tessivar_test;

namespace {

using Light = CardReaderLightPossibilities;
// Shorthands for the two light states; the red light is read and set with these same values, so
// kOn and kOff serve for both lights.
constexpr Light kOn = Light::CardReaderGreenLightIsOn;
constexpr Light kOff = Light::CardReaderGreenLightIsOff;

// Each test gets a fresh host with one reader placed at its origin. Piece returns the reader's
// child label of that name. BorderLine returns element i of the CardReaderBorder array, which the
// tests address as 1 to 4.
struct ReaderOnAHost : ::testing::Test {
  forms::HostWindow host;
  CardReader* reader;

  ReaderOnAHost() { reader = host.Place<CardReader>("CardReader1", 0, 0); }
  forms::Label& Piece(const char* name) const { return forms::testing::Child<forms::Label>(*reader, name); }
  forms::Line& BorderLine(int i) const { return forms::testing::Element<forms::Line>(*reader, "CardReaderBorder", i); }
};

}  // namespace

// Each case gives the up card (1 for an ace, 10 for a ten, cast to BlackjackCheckPossibilities),
// the raw hole card, the verdict expected and the button label that should show pressed while the
// check runs.
TEST_F(ReaderOnAHost, TheVerdictTable) {
  struct Case {
    int32_t up;
    int16_t holeRaw;
    bool blackjack;
    const char* button;
  };
  const Case cases[] = {{1, 112, true, "labelACEButton"},   // ace up, a queen in the hole
                        {10, 301, true, "labelTENButton"},  // ten up, an ace in the hole
                        {1, 201, false, "labelACEButton"},  // ace with ace
                        {10, 410, false, "labelTENButton"}, // ten with ten
                        {1, 109, false, "labelACEButton"}};
  for (const Case& c : cases) {
    // Both lights go dark and the wait log empties before each case, so light states and pauses
    // from the case before cannot leak into this one.
    reader->CardReaderReset();
    rt::ClearWaitLog();
    // The spies are made after the reset, so their counts cover this case only.
    QSignalSpy red(reader, &CardReader::theDealerHasBlackjack);
    QSignalSpy green(reader, &CardReader::theDealerDoesNotHaveBlackjack);
    std::vector<uint32_t> buttonDuringWaits;
    std::vector<Light> redDuringWaits;
    {
      // The hook runs at each wait during the check and samples the button colour and the red
      // light. This gives one sample per PauseAndYield entry, two in all.
      PumpHook hook([&] {
        buttonDuringWaits.push_back(Piece(c.button).BackColor());
        redDuringWaits.push_back(reader->RedLightIs());
      });
      // The hook's scope closes after this call, so the expectations below take no samples.
      reader->CheckThisHoleCardForBlackjack(MakeCard(c.holeRaw), static_cast<BlackjackCheckPossibilities>(c.up));
    }
    // The raw hole value is attached to any failure so the failing case can be told apart.
    SCOPED_TRACE(c.holeRaw);
    EXPECT_EQ(red.count(), c.blackjack ? 1 : 0);
    EXPECT_EQ(green.count(), c.blackjack ? 0 : 1);
    EXPECT_EQ(reader->RedLightIs(), c.blackjack ? kOn : kOff);
    EXPECT_EQ(reader->GreenLightIs(), c.blackjack ? kOff : kOn);
    EXPECT_EQ(Piece("lblCardReaderRedLight").BackColor(), c.blackjack ? CardReader::kRedLit : CardReader::kLightOff);
    EXPECT_EQ(Piece("lblCardReaderGreenLight").BackColor(), c.blackjack ? CardReader::kLightOff : CardReader::kGreenLit);
    // Pressed through both waits, white again afterwards; the verdict comes between them.
    EXPECT_EQ(buttonDuringWaits, (std::vector<uint32_t>{CardReader::kButtonPressed, CardReader::kButtonPressed}));
    // The red light is still off at the first pause and shows the verdict by the second, so the
    // lights change between the 1.0 s and the 0.5 s pauses.
    EXPECT_EQ(redDuringWaits, (std::vector<Light>{kOff, c.blackjack ? kOn : kOff}));
    EXPECT_EQ(Piece(c.button).BackColor(), CardReader::kButtonWhite);
    EXPECT_EQ(Seconds(rt::WaitLog(), "PauseAndYield"), (std::vector<double>{1.0, 0.5}));
  }
}

// Turning the green light on first shows that an up card of 5 leaves it lit. The error comes
// before any pause, signal or button press.
TEST_F(ReaderOnAHost, AnUpCardOtherThanAnAceOrATenFailsBeforeAnythingChanges) {
  reader->TurnGreenLightOn();
  QSignalSpy green(reader, &CardReader::theDealerDoesNotHaveBlackjack);
  EXPECT_EQ(ErrorOf([&] { reader->CheckThisHoleCardForBlackjack(MakeCard(110), BlackjackCheckPossibilities{5}); }),
            rt::err::ObjectNotSet);
  EXPECT_TRUE(rt::WaitLog().empty());
  EXPECT_EQ(green.count(), 0);
  EXPECT_EQ(reader->GreenLightIs(), kOn);
  EXPECT_EQ(Piece("labelACEButton").BackColor(), CardReader::kButtonWhite);
  EXPECT_EQ(Piece("labelTENButton").BackColor(), CardReader::kButtonWhite);

  // A missing hole card fails after the button was pressed, which stays pressed.
  EXPECT_EQ(ErrorOf([&] { reader->CheckThisHoleCardForBlackjack(nullptr, BlackjackCheckPossibilities::CheckForTenUpBlackjack); }),
            rt::err::ObjectNotSet);
  EXPECT_EQ(Piece("labelTENButton").BackColor(), CardReader::kButtonPressed);
}

// An empty bag in a host left in user mode lights both lights. The toggles below show that turning
// one light on turns the other off, while turning a light off leaves the other as it is.
TEST_F(ReaderOnAHost, TheLightsAndTheirToggles) {
  reader->ReadProperties(forms::PropertyBag());  // a running host: both lit
  EXPECT_EQ(reader->RedLightIs(), kOn);
  EXPECT_EQ(reader->GreenLightIs(), kOn);
  EXPECT_TRUE(reader->isVisibleTo(&host));
  reader->ToggleRedLight();
  EXPECT_EQ(reader->RedLightIs(), kOff);
  EXPECT_EQ(reader->GreenLightIs(), kOn);
  reader->ToggleRedLight();
  EXPECT_EQ(reader->RedLightIs(), kOn);
  EXPECT_EQ(reader->GreenLightIs(), kOff);
  reader->ToggleGreenLight();
  EXPECT_EQ(reader->GreenLightIs(), kOn);
  EXPECT_EQ(reader->RedLightIs(), kOff);
  reader->ToggleGreenLight();
  EXPECT_EQ(reader->GreenLightIs(), kOff);
  // The lets paint black for anything but 1.
  reader->RedLightIs(static_cast<Light>(7));
  EXPECT_EQ(Piece("lblCardReaderRedLight").BackColor(), CardReader::kLightOff);
  reader->RedLightIs(kOn);
  EXPECT_EQ(Piece("lblCardReaderRedLight").BackColor(), CardReader::kRedLit);
  reader->CardReaderReset();
  EXPECT_EQ(reader->RedLightIs(), kOff);
  EXPECT_EQ(reader->GreenLightIs(), kOff);

  // The verdict members light and raise.
  QSignalSpy red(reader, &CardReader::theDealerHasBlackjack);
  // DealerHasBlackjack raises theDealerHasBlackjack once and lights red, without a hole card or
  // any pause.
  reader->DealerHasBlackjack();
  EXPECT_EQ(red.count(), 1);
  EXPECT_EQ(reader->RedLightIs(), kOn);
}

TEST_F(ReaderOnAHost, InADesignerTheLightsAreDarkAndTheReaderHidden) {
  // With user mode off, reading the empty bag acts as in a designer.
  host.UserMode(false);
  reader->ReadProperties(forms::PropertyBag());
  EXPECT_EQ(reader->RedLightIs(), kOff);
  EXPECT_EQ(reader->GreenLightIs(), kOff);
  EXPECT_FALSE(reader->Extender().Visible());
}

TEST_F(ReaderOnAHost, TheBorderHidesAndComesBackInItsColour) {
  // By default the border shows in 0x00C0C0C0. A colour set while the border is hidden is kept
  // apart from the lines: hidden lines take 0x8000000F, and showing the border again paints them
  // in the stored 0x000000FF.
  EXPECT_TRUE(reader->Border());
  EXPECT_EQ(reader->BorderColor(), 0x00C0C0C0u);
  reader->BorderColor(0x000000FFu);
  reader->Border(false);
  EXPECT_FALSE(reader->Border());
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(BorderLine(i).BorderColor(), 0x8000000Fu) << i;
  reader->Border(true);
  EXPECT_TRUE(reader->Border());
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(BorderLine(i).BorderColor(), 0x000000FFu) << i;
}

TEST_F(ReaderOnAHost, TheBorderLinesLieAlongTheEdgesInPixels) {
  // The default size is 38 x 34 pixels. lines[0] is empty so the array index matches the 1-based
  // element index. The bottom line lies at y 33 (height - 1) and the right line at x 37 (width -
  // 1); the top and left lines run the full width and height.
  EXPECT_EQ(reader->size(), QSize(38, 34));
  struct Expected {
    QPointF from, to;
  };
  const Expected lines[5] = {{}, {{0, 0}, {38, 0}}, {{0, 33}, {38, 33}}, {{0, 0}, {0, 34}}, {{37, 0}, {37, 33}}};
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(BorderLine(i).PixelStart(), lines[i].from) << i;
    EXPECT_EQ(BorderLine(i).PixelEnd(), lines[i].to) << i;
  }
  // Move takes twips at 15 per pixel, so 900 x 600 is 60 x 40 pixels. The bottom line moves to y
  // 39 and the right line ends at (59, 39), so the lines follow a resize.
  reader->Extender().Move(0, 0, 900, 600);  // 60 x 40 pixels
  EXPECT_EQ(BorderLine(2).PixelStart(), QPointF(0, 39));
  EXPECT_EQ(BorderLine(4).PixelEnd(), QPointF(59, 39));
}

TEST_F(ReaderOnAHost, TheActivateButton) {
  auto& check = forms::testing::Child<forms::CheckBox>(*reader, "checkActivate");
  // Disabling also clears the check box's value to 0; enabling sets it back to 1.
  reader->ActivateButtonEnabled(false);
  EXPECT_FALSE(reader->ActivateButtonEnabled());
  EXPECT_EQ(check.Value(), 0);
  reader->ActivateButtonEnabled(true);
  EXPECT_TRUE(check.isEnabled());
  EXPECT_EQ(check.Value(), 1);
  reader->ActivateButtonVisibility(false);
  EXPECT_FALSE(reader->ActivateButtonVisibility());
  // Its top in twips, drawn on the pixel grid and read back as set.
  reader->ActivateButtonIs(CardReaderActivateButtonPossibilities::CardReaderActivateButtonNotPressed);
  EXPECT_EQ(check.y(), 1);
  EXPECT_EQ(static_cast<int32_t>(reader->ActivateButtonIs()), 21);
  // The status is only kept.
  reader->CardReaderStatus(CardReaderStatusPossibilities::CardReaderInvisible);
  EXPECT_EQ(reader->CardReaderStatus(), CardReaderStatusPossibilities::CardReaderInvisible);
  EXPECT_TRUE(reader->Extender().Visible());
}
