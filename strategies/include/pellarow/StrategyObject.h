#pragma once
// One playing strategy: a table giving, for every two-card hand against every dealer
// up-card, up to three plays with two count thresholds between them, plus the count
// values, bet progression and starting count of its counting system. The host fills the
// hand state, asks DecidePlay, and gets a play that the table rules allow.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "pellarow/Enumerations.h"
#include "pellarow/StrategyRecord.h"
#include "rt/array.h"
#include "rt/collection.h"
#include "rt/variant.h"

namespace pellarow {

// The hand being played (booleans are 16-bit truth values).
struct StrategyCard {
  int16_t NumberOfCards = 0;
  int16_t StrategyType = 0;
  int16_t StrategyIndex = 0;
  int16_t PlayerStatus = 0;
  int16_t HandStatus = 0;
  int16_t HandType = 0;
  int16_t IllegalPlay = 0;
  int16_t RunningCount = 0;
  int16_t RateOfChange = 0;
  int16_t UpCardValue = 0;
  int16_t HolecardValue = 0;
  int16_t PlayingStep = 0;
  int16_t HandNumber = 0;
  int16_t HandLimit = 0;
  int16_t Hard9Double = 0;
  int16_t Hard10Double = 0;
  int16_t Hard11Double = 0;
  int16_t DoubleSplit = 0;
  int16_t Double3Plus = 0;
  int16_t DoubleAny2Cards = 0;
  int16_t SplitDifferentTens = 0;
  int16_t ReSplitAces = 0;
  int16_t DrawSplitAces = 0;
  int16_t EarlySurrender = 0;
  int16_t LateSurrender = 0;
  int16_t TrueCount = 0;
  int16_t HardTotal = 0;
  int16_t SoftTotal = 0;
  int16_t Card1 = 0;
  int16_t Card2 = 0;
};

// The hand's card values, item 1 dealt first.
using HandCardCollection = rt::Collection<rt::Variant>;

class StrategyObject {
 public:
  StrategyObject() = default;

#define PELLAROW_INT_PROPERTY(Name)                       \
  int16_t Name() const { return card_.Name; }           \
  void Name(int16_t v) { card_.Name = v; }
#define PELLAROW_FLAG_PROPERTY(Name, Field)               \
  bool Name() const { return card_.Field != 0; }        \
  void Name(bool v) { card_.Field = v ? -1 : 0; }
  PELLAROW_INT_PROPERTY(NumberOfCards)
  PELLAROW_INT_PROPERTY(StrategyIndex)
  PELLAROW_INT_PROPERTY(PlayerStatus)
  PELLAROW_INT_PROPERTY(HandStatus)
  PELLAROW_INT_PROPERTY(HandType)
  PELLAROW_INT_PROPERTY(IllegalPlay)
  PELLAROW_INT_PROPERTY(RunningCount)
  PELLAROW_INT_PROPERTY(UpCardValue)
  PELLAROW_INT_PROPERTY(HolecardValue)
  PELLAROW_INT_PROPERTY(PlayingStep)
  PELLAROW_INT_PROPERTY(HandNumber)
  PELLAROW_INT_PROPERTY(HandLimit)
  PELLAROW_INT_PROPERTY(TrueCount)
  PELLAROW_INT_PROPERTY(HardTotal)
  PELLAROW_INT_PROPERTY(SoftTotal)
  PELLAROW_INT_PROPERTY(Card1)
  PELLAROW_INT_PROPERTY(Card2)
  PELLAROW_FLAG_PROPERTY(Hard9Double, Hard9Double)
  PELLAROW_FLAG_PROPERTY(Hard10Double, Hard10Double)
  PELLAROW_FLAG_PROPERTY(Hard11Double, Hard11Double)
  PELLAROW_FLAG_PROPERTY(DoubleSplit, DoubleSplit)
  PELLAROW_FLAG_PROPERTY(Double3Plus, Double3Plus)
  PELLAROW_FLAG_PROPERTY(DoubleAny2Cards, DoubleAny2Cards)
  PELLAROW_FLAG_PROPERTY(SplitDifferentTens, SplitDifferentTens)
  PELLAROW_FLAG_PROPERTY(ReSplitAces, ReSplitAces)
  PELLAROW_FLAG_PROPERTY(DrawToSplitAces, DrawSplitAces)
  PELLAROW_FLAG_PROPERTY(EarlySurrender, EarlySurrender)
  PELLAROW_FLAG_PROPERTY(LateSurrender, LateSurrender)
#undef PELLAROW_INT_PROPERTY
#undef PELLAROW_FLAG_PROPERTY
  int16_t StrategyType() const { return card_.StrategyType; }
  void StrategyType(int16_t v) {
    card_.StrategyType = v;
    typeFlag_ = false;
  }
  const StrategyCard& Hand() const { return card_; }

  // Decision and advice.
  int16_t DecidePlay();
  rt::Variant PlayingAdvice(int16_t StrategyToLookUp, int16_t EvaluationStrategy);
  int16_t InsuranceRecomendation() const;
  bool MakeSideBetDetermination(int16_t StrategyType, int16_t SideBetValue);
  int16_t OurStartingCountIS() const;
  int16_t ComputedTrueCount(int16_t CardsRemaining) const;

  // Validity of plays.
  bool RequestedPlayIsValid(int16_t PlayRequest) const;
  bool SurrenderIsValid() const;
  bool SplitIsValid() const;
  bool PairCzech(int16_t Card1, int16_t Card2, int16_t NumberOfCards) const;
  bool APairOf(uint8_t CardType) const;
  bool HardDoubleIsValid() const;
  bool SoftDoubleIsValid(bool DoubleAny2CardsAllowed, bool DoubleAfterSplitAllowed) const;
  bool HitIsValid() const;
  int16_t SoftKard() const;

  // Hand cards.
  void HereAreMyCards(const rt::Array<rt::Variant>& MyCards);
  void HereIsACard(const rt::Variant& ThisCard);
  void HereIsMyCardCollection(const std::shared_ptr<HandCardCollection>& MyCards) { hand_ = MyCards; }
  const std::shared_ptr<HandCardCollection>& HandCards() const { return hand_; }
  void BumpNumberOfCards();
  void FinishThePlay(int16_t thePlayerHandResult, int16_t LastCardDealt);

  // Tables and values.
  int32_t StrategyTableEntry(int16_t FirstCard, int16_t SecondCard, int16_t UPcard) const;
  void StrategyTableEntry(int16_t FirstCard, int16_t SecondCard, int16_t UPcard, int32_t v);
  rt::Variant ThisTableEntry() const { return rt::Variant(thisTableEntry_); }
  void ParseSDTEntry(int32_t TableEntry, int16_t& FirstChoice, int16_t& SecondChoice, int16_t& ThirdChoice,
                     int16_t& CountOne, int16_t& CountTwo) const;
  int16_t CardValueEntry(int16_t WhichCard) const;
  void CardValueEntry(int16_t WhichCard, int16_t v);
  void HereAreCardCountValues(const rt::Array<int16_t>& CountValues);
  void GiveMeTheCountValues(rt::Array<int16_t>& CountValues) const;
  int16_t BetProgressionEntry(int16_t WhichProg) const;
  void BetProgressionEntry(int16_t WhichProg, int16_t v);
  float StartingCount() const { return record_.StartingCount; }
  void StartingCount(float v) { record_.StartingCount = v; }
  int16_t DataTableScope() const;
  void DataTableScope(int32_t v) { record_.DataTableScope = v; }
  int16_t TableEntriesRepresent() const;
  void TableEntriesRepresent(int32_t v) { record_.TableEntriesRepresent = v; }
  void PlayingStrategyIs(int16_t v) { record_.PlayingStrategyIs = v; }
  void UseDuplicateCounts(bool v) { useDuplicateCounts_ = v; }
  const std::string& SDTFileName() const { return sdtFileName_; }
  void SDTFileName(const std::string& v) { sdtFileName_ = v; }
  int16_t StrategyID() const { return record_.StrategyID; }
  void StrategyID(int16_t v) { record_.StrategyID = v; }
  void ZAPYourData() { record_ = StrategyRecord{}; }

  // The strategy files (channel 1, opened and closed within each call).
  void InputSDTData();
  void InputSTFFile();
  void InputStrategyDefinitionFile(const std::string& StratName);
  // Open channel 1 and leave it held by this object (CloseTheStrategyFile ends it). False
  // when the existence prompt was cancelled: nothing opened.
  bool OpenSDFile(const std::string& StrategyName, int16_t StrategyLength, bool FileShouldExist);
  bool OpenStrategyFile(const std::string& StrategyName, int16_t StrategyLength, bool FileShouldExist);
  void CloseTheStrategyFile();
  void OutPutSDTData();
  // Writes the record on channel 1 while this object holds it; else 52 (54 when it holds
  // the file to read only). The record is replaced whole or not at all, every other
  // record byte for byte: on a failure the numbered error is raised, the file and
  // RecordWritten stay as they were. Channel 1 then reads the file as written.
  void OutPutSDTRecord();

  // The persistent record and the working state the tests and the support module read.
  const StrategyRecord& Record() const { return record_; }
  StrategyRecord& Record() { return record_; }
  const ParsedEntry& Choices() const { return choices_; }
  int16_t DecidedPlay() const { return decidedPlay_; }
  const std::string& StrategyFilePath() const { return strategyFilePath_; }
  bool StrategyFileIsOpen() const { return strategyFileIsOpen_; }
  int16_t CountValueColumn() const { return countValueColumn_; }

 private:
  void ReduceTheHand();
  std::string StrategyFolder() const;
  // Opens a strategy file that is there for reading on channel 1, held by this object, as
  // OpenSDFile would without asking; false, with nothing opened, when it is not there.
  bool OpenPresentFileToRead(const std::string& StrategyName, int16_t StrategyLength);

  StrategyCard card_;
  StrategyRecord record_;
  std::shared_ptr<HandCardCollection> hand_;
  int32_t thisTableEntry_ = 0;
  ParsedEntry choices_;
  int16_t decidedPlay_ = 0;
  std::string sdtFileName_;
  std::string strategyFilePath_;
  std::string databasePath_;
  bool strategyFileIsOpen_ = false;
  bool strategyFileIsWritable_ = false;
  bool useDuplicateCounts_ = false;
  bool typeFlag_ = false;
  int16_t countValueColumn_ = 1;
};

// Refuses (5) a strategy name that would leave the strategy folder: a path separator,
// ".." or a drive.
void CheckStrategyName(const std::string& name);
bool StrategyNameIsSafe(const std::string& name);

}  // namespace pellarow
