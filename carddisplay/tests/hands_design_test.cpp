// The second playing card, the reader, the two hands and the card-effect panels as
// designed (golden dumps and the fit check), and a picture of each at work.
#include <gtest/gtest.h>

#include "screenshot.h"
#include "tessivar/tessivar.h"
#include "tessivar_test_support.h"

using namespace tessivar;
using namespace tessivar_test;

namespace {

struct Designed : ::testing::Test {
  rt::testing::TempStartFolder folder;
  forms::HostWindow host;
  Designed() { WriteFaces(folder, "Stuff/Cards.Bmp", 1); }

  template <class T>
  void Check(const char* name, const std::vector<forms::testing::Overlap>& allowed = {}) {
    auto* c = host.Place<T>(std::string(name).append("1"), 0, 0);
    c->ReadProperties(forms::PropertyBag());
    forms::testing::CheckDesign(*c, name, allowed);
  }
};

// The reader's picture lies under all of its parts, its border lines meet at the corners,
// and the activate button sits over the tops of the lights and the top border.
const std::vector<forms::testing::Overlap> kReaderOverlaps = {
    {"picCardReader", "lblCardReaderRedLight"}, {"picCardReader", "lblCardReaderGreenLight"},
    {"picCardReader", "labelACEButton"},        {"picCardReader", "labelTENButton"},
    {"picCardReader", "checkActivate"},         {"checkActivate", "lblCardReaderRedLight"},
    {"checkActivate", "lblCardReaderGreenLight"}, {"CardReaderBorder(*)", "CardReaderBorder(*)"},
    {"checkActivate", "CardReaderBorder(1)"}};

}  // namespace

TEST_F(Designed, SecondPlayingCard) {
  // The image lies on the card area, the picture box below it until InitProperties.
  // As designed the picture box lies 88 pixels down, below the 90-pixel card.
  Check<aPlayingCard2>("aPlayingCard2", {{"imgPictureCard", "picPictureCard(0)"},
                                         {"picPictureCard(0)", forms::testing::kPastEdge}});
}
TEST_F(Designed, CardReader) { Check<CardReader>("CardReader", kReaderOverlaps); }
TEST_F(Designed, DealerDisplayCards) {
  std::vector<forms::testing::Overlap> allowed = {{"DealerCard(*)", "DealerCard(*)"}, {"DealerCard(*)", "CardReader"}};
  for (auto& o : kReaderOverlaps) allowed.push_back(o);
  Check<DealerDisplayCards>("DealerDisplayCards", allowed);
}
TEST_F(Designed, PlayerDisplayCards) { Check<PlayerDisplayCards>("PlayerDisplayCards", {{"PlayerCard(*)", "PlayerCard(*)"}}); }
TEST_F(Designed, CardEffectCardData) { Check<CardEffectCardData>("CardEffectCardData"); }
TEST_F(Designed, CardValuePanel) { Check<CardValuePanel>("CardValuePanel"); }
// Each count label tucks a pixel under its header.
TEST_F(Designed, CardDenomCounts) { Check<CardDenomCounts>("CardDenomCounts", {{"labelCardHeader(*)", "labelCardCount(*)"}}); }

// ---------------------------------------------------------------- pictures

TEST(HandPictures, TheDealerDuringTheReading) {
  rt::testing::TempStartFolder temp;
  BuiltFaces faces;
  forms::HostWindow host;
  host.BackColor(0x00306000u);
  host.resize(690, 160);
  auto* dealer = host.Place<DealerDisplayCards>("DealerDisplayCards1", 150, 150);
  dealer->BackColor(0x00306000u);
  dealer->ReadProperties(forms::PropertyBag());
  dealer->SetupCardObjects();
  dealer->HereIsADealerCard(MakeCard(110, 1));
  dealer->HereIsADealerCard(MakeCard(301, 2));
  host.show();
  int waits = 0;
  {
    PumpHook hook([&] {
      // The reader's second wait: the verdict is lit and the hole card under the reader.
      if (++waits == 5) forms::testing::SaveScreenshot(host, "tessivar_DealerDisplayCards_reading");
    });
    dealer->CheckYourHoleCard();
  }
  EXPECT_EQ(waits, 8);  // seven waits and the hole card's redraw
  dealer->HereIsADealerCard(MakeCard(205, 1));
  forms::testing::SaveScreenshot(host, "tessivar_DealerDisplayCards_blackjack");
}

TEST(HandPictures, ThePlayerWithADoubledCard) {
  rt::testing::TempStartFolder temp;
  BuiltFaces faces;
  forms::HostWindow host;
  auto* player = host.Place<PlayerDisplayCards>("PlayerDisplayCards1", 0, 0);
  player->ReadProperties(forms::PropertyBag());
  player->SetupCardObjects();
  player->HereIsAPlayerCard(MakeCard(406));
  player->HereIsAPlayerCard(MakeCard(205));
  player->HereIsAPlayerCard(MakeCard(310, 3));
  host.resize(player->size());
  host.show();
  forms::testing::SaveScreenshot(host, "tessivar_PlayerDisplayCards_doubled");
}

TEST(HandPictures, TheSecondCardAndTheReader) {
  rt::testing::TempStartFolder temp;
  BuiltFaces faces;
  forms::HostWindow host;
  host.resize(200, 110);
  auto* card = host.Place<aPlayingCard2>("PlayingCard21", 150, 150);
  card->InitProperties();
  card->HereIsACard(MakeCard(312));
  card->ReDisplayCardImage();
  auto* reader = host.Place<CardReader>("CardReader1", 1500, 600);
  reader->ReadProperties(forms::PropertyBag());
  reader->TurnGreenLightOn();
  host.show();
  forms::testing::SaveScreenshot(host, "tessivar_aPlayingCard2_and_CardReader");
}

TEST(HandPictures, TheCardEffectPanels) {
  forms::HostWindow host;
  host.resize(660, 450);
  auto* panel = host.Place<CardValuePanel>("CardValuePanel1", 0, 0);
  panel->CardEffectClumpValue(1, CardEffectClumpPossibilities::CardEffectClumpLO);
  auto* counts = host.Place<CardDenomCounts>("CardDenomCounts1", 0, 4650);
  for (int16_t r : {1, 1, 1, 5, 10, 13}) {
    int16_t v = r;
    counts->BumpTheCardCount(v);
  }
  auto* single = host.Place<CardEffectCardData>("CardEffectCardData1", 6000, 0);
  single->ReadProperties(forms::PropertyBag());
  host.show();
  forms::testing::SaveScreenshot(host, "tessivar_CardEffect_panels");
}
