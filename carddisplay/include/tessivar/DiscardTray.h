#pragma once
// The discard tray: the casino's discards, drawn as a bar in one of the 16 palette colours
// whose height tells how full the tray is against the decks in play (100 units, a unit a
// pixel, for eight full decks; the bar grows up from its design bottom). The discards can
// be cut: a yellow marker moved with a vertical scroll bar (or placed by the host or by an
// automatic player type) shows where, the "Cut Cards" button cuts there, and the cut is
// handed back as the cards themselves or as their card index numbers, by event. The same
// scroll bar peeks at any discard, whose face shows in a small picture beside the tray.
#include <cstdint>
#include <memory>
#include <string>

#include "forms/commandbutton.h"
#include "forms/image.h"
#include "forms/label.h"
#include "forms/line.h"
#include "forms/propertytable.h"
#include "forms/scrollbar.h"
#include "forms/usercontrol.h"
#include "tessivar/VisualCardObject.h"
#include "ulvarine/aBunchOfCardIndexes.h"
#include "ulvarine/aDiscardTrayOfCards.h"
#include "ulvarine/playCard.h"

namespace tessivar {

enum class DiscardPEEKPossibilities : int32_t { DiscardPEEKIsNotAllowed = 0, DiscardPEEKIsAllowed = 1 };
enum class DiscardTrayColorPossibilities : int32_t { theDiscardsAreBlue = 1, theDiscardsAreRed = 4 };
enum class DiscardTraySendBackPossibilities : int32_t {
  noSendBackAllowed = 0,
  SendBackActualCards = 1,
  SendBackCardIndexes = 2,
};
enum class DiscardTrayAdvancedDisplayPossibilities : int32_t {
  noAdvancedDiscardTrayOptions = 0,
  DiscardTrayDeckCountDisplay = 1,
  DiscardTrayCutpointDisplay = 2,
};

class DiscardTray : public forms::UserControl {
  Q_OBJECT

 public:
  explicit DiscardTray(QWidget* parent = nullptr);
  ~DiscardTray() override;

  static constexpr int kWidthTwips = 2280;
  static constexpr int kHeightTwips = 2280;
  // The bar's design place, in its units (pixels).
  static constexpr int kBarDesignTop = 10;
  static constexpr int kBarDesignHeight = 100;
  static constexpr const char* kBarTag = "-Decks)";

  // Which extra label shows: 0 none, 1 the deck count, 2 the cut point.
  void AdvancedDisplayOptions(DiscardTrayAdvancedDisplayPossibilities v);
  // Places the cut for an automatic player type and cuts.
  void AIPlayerCutsTheCards(int16_t& AIPlayerType);
  // The scroll bar to its middle value, and the cut card there.
  void CenterYourself();
  // -1 and 1 stay, 0 is -1 or 1 at random, anything else is 0.
  int16_t CutCardPlacementDirection(int16_t& WhichWayToGo);
  // Once cards have arrived: a manual cut is prepared with the cut card at the top;
  // before that the cut controls are put away. The peek picture follows PeekATDiscards.
  void CutTheCards();
  // Positions the cut card at thisPosition (a cut at the last discard becomes 0.8 of the
  // count, and thisPosition with it) and cuts there.
  void CutTheCardsAt(int16_t& thisPosition);
  DiscardTrayColorPossibilities DeckColor() const { return static_cast<DiscardTrayColorPossibilities>(deckColor_); }
  // A palette colour number, 0 to 15 (another: 5); the bar takes it at once.
  void DeckColor(DiscardTrayColorPossibilities v);
  int16_t DeckCount() const { return deckCount_; }
  // Stores the count, keeps the discard count within that many decks, and redraws.
  void DeckCount(int16_t v);
  // The tray's count at this moment.
  int16_t DiscardCount();
  // Refused with the box "DiscardCount is RDOnly!".
  void DiscardCount(int16_t v);
  bool DisplayNumberOfDecks() const { return displayNumberOfDecks_; }
  void DisplayNumberOfDecks(bool v);
  void EnableTheCutCard();
  void FinishManualCutCard();
  // Every discard, in order; the tray starts empty. The drawing stays.
  std::shared_ptr<ulvarine::aBunchOfCards> GiveMeYourBunchOfCards();
  // The given bunch is emptied into the tray.
  void HereAreSomeCards(const std::shared_ptr<ulvarine::iCardStack>& MyBunchOfCards);
  // The tray holds this bunch from now on.
  void HereIsABunchOfCards(const std::shared_ptr<ulvarine::aBunchOfCards>& MyBunchOfCards);
  void HereIsACard(const std::shared_ptr<ulvarine::playCard>& ThisCard);
  DiscardPEEKPossibilities PeekATDiscards() const { return static_cast<DiscardPEEKPossibilities>(peekATDiscards_); }
  void PeekATDiscards(DiscardPEEKPossibilities v);
  void PeekAtTheDiscards();
  int16_t PositionCutcardAT() const { return cutPosition_; }
  void PositionCutcardAT(int16_t v) { cutPosition_ = v; }
  void PrepareForManualCutCard();
  DiscardTraySendBackPossibilities SendBack() const { return sendBack_; }
  void SendBack(DiscardTraySendBackPossibilities v) { sendBack_ = v; }
  void SimulationMode(const bool& v) { simulationMode_ = v; }
  void TogglePeekOption();
  bool ZoomFactor() const { return zoomFactor_; }
  void ZoomFactor(bool v);

  // What the bar shows now, in its units (pixels).
  int16_t BarHeight() const { return barHeight_; }
  // The marker's row and the deck scale it is drawn for.
  int16_t MarkerRow() const { return markerRow_; }
  int16_t DisplayDecks() const { return displayDecks_; }

  void InitProperties() override;
  void ReadProperties(const forms::PropertyBag& PropBag) override;
  void WriteProperties(forms::PropertyBag& PropBag) override;
  void Terminate() override;

 signals:
  void TheseCardsHaveBeenCut(std::shared_ptr<ulvarine::aBunchOfCards> CutCards, int16_t CutCardPositionedAt);
  void HereAreTheCardCutIndexes(std::shared_ptr<ulvarine::aBunchOfCardIndexes> CutCardIndexes);
  void WasClicked();

 protected:
  void AmbientChanged(const std::string& PropertyName) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  static const forms::PropertyTable<DiscardTray>& Properties();
  ulvarine::aDiscardTrayOfCards& Tray();
  void DrawTheTray();
  void CardsArrived();
  void PositionTheCutCardAt(int16_t& pos);
  void PeekAtTheDiscardAt(int16_t pos);
  void ApplyThePeekPictureRule();
  void UpdateTheExtraLabels();
  void Cut();
  void FollowTheHost();
  // Sets the scroll bar without its change positioning the cut card: the caller does.
  void SetTheBar(int16_t min, int16_t max, int16_t value);
  void Announce(const char* name) { emit PropertyChanged(QString::fromLatin1(name)); }

  forms::Label* DiscardTray_;
  forms::Label* YellowCutCard_;
  forms::ScrollBar* scrlCutCard_;
  forms::CommandButton* cmdCutCards_;
  forms::Label* labelCutpoint_;
  forms::Label* labelDeckCount_;
  forms::Image* imagePeekCard_;
  VisualCardObject* CutDisplayCard_;
  forms::Line* DiscardTrayBottom_;
  forms::Line* DiscardTraySide_;

  std::shared_ptr<ulvarine::aDiscardTrayOfCards> tray_;
  std::shared_ptr<ulvarine::playCard> peekedCard_;
  std::shared_ptr<ulvarine::aBunchOfCardIndexes> indexList_;
  int16_t peekATDiscards_ = 0;
  int16_t trayStatus_ = 0;
  int16_t deckColor_ = 0;
  DiscardTraySendBackPossibilities sendBack_ = DiscardTraySendBackPossibilities::noSendBackAllowed;
  int16_t cutPosition_ = 0;
  bool simulationMode_ = false;
  int16_t discardCount_ = 0;
  int16_t displayDecks_ = 0;
  bool zoomFactor_ = false;
  int16_t barHeight_ = 0;
  int16_t deckCount_ = 0;
  int16_t barBottom_ = 0;
  int16_t designBarHeight_ = 0;
  int16_t markerRow_ = 0;
  bool displayNumberOfDecks_ = false;
  int16_t advancedDisplayOptions_ = 0;
  bool settingTheBar_ = false;
};

}  // namespace tessivar
