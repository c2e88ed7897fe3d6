#pragma once
// The deck count of a game: option buttons for 1 to 12 decks on a three-D panel, and a
// right-click menu that sets the count typical of a casino region. Counts 3 and 11 have
// no button; 7, 9, 10 and 12 are shown disabled (wide) or hidden (narrow) but the host
// can still set them.
#include <cstdint>

#include "forms/controlarray.h"
#include "forms/optionbutton.h"
#include "forms/panel3d.h"
#include "forms/popupmenu.h"
#include "forms/usercontrol.h"

namespace fenmorrow {

enum class ObjectWidthPossibilities : int32_t {
  NarrowObject = 1,
  WideObject = 2,
};

// The indexes of the region menu's items.
enum class CasinoDeckDefaults : int32_t {
  deckDefaultResetDecks = 0,
  deckdefaultAtlanticCity = 10,
  deckdefaultLasVegasStrip = 20,
  deckdefaultLasVegasDowntown = 25,
  deckdefaultReno = 30,
  deckdefaultTahoe = 40,
  deckdefaultLaughlin = 50,
  deckdefaultRiverBoats = 60,
  deckdefaultCruiseShips = 70,
  deckdefaultAustrailia = 80,
  deckdefaultEurope = 90,
};

// For hosts; the control itself takes plain counts.
enum class NumberOfBlackjackDeckPossibilities : int32_t {
  BJZeroDecks = 0,
  BJOneDeck = 1,
  BJTwoDecks = 2,
  BJThreeDecks = 3,
  BJFourDecks = 4,
  BJFiveDecks = 5,
  BJSixDecks = 6,
  BJSevenDecks = 7,
  BJEightDecks = 8,
  BJNineDecks = 9,
  BJTenDecks = 10,
  BJElevenDecks = 11,
  BJTwelveDecks = 12,
};

class DeckButtons : public forms::UserControl {
  Q_OBJECT

 public:
  explicit DeckButtons(QWidget* parent = nullptr);

  int16_t NumberOfDecks() const { return numberOfDecks_; }
  // A count that has a button selects it (raising NumberOfDecksChanged when it was not
  // selected); 0 runs ResetButtons; any other count beeps and changes nothing.
  void NumberOfDecks(int16_t v);
  ObjectWidthPossibilities ObjectWidth() const { return objectWidth_; }
  // Stored; 1 and 2 arrange the buttons, other values arrange nothing.
  void ObjectWidth(ObjectWidthPossibilities v);
  // Clears every button but 7 and 9; the count stays and no event is raised.
  void ResetButtons();

 signals:
  void NumberOfDecksChanged(int16_t theNumberOfDecks);

 protected:
  void MouseDown(int16_t Button, int16_t Shift, float X, float Y) override;
  void Resize() override;

 private:
  void OptionClicked(int16_t n);
  void RegionChosen(int16_t i);
  void ArrangeWide();
  void ArrangeNarrow();

  int16_t numberOfDecks_ = 0;
  ObjectWidthPossibilities objectWidth_ = static_cast<ObjectWidthPossibilities>(0);
  int16_t lastRegion_ = 0;
  forms::Panel3D* panelDeckCount_;
  forms::ControlArray<forms::OptionButton> optDeckCount{"optDeckCount"};
  forms::MenuItem* menuDefaultMenu_;
  forms::MenuItem* menuLikelyDefaults_;
  forms::ControlArray<forms::MenuItem> menuCasinoDefaults{"menuCasinoDefaults"};
};

}  // namespace fenmorrow
