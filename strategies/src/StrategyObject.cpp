/*
 * Keeps one player's hand and a loaded strategy record, and turns them into a play code from 1 to
 * 5. The hand arrives either as a whole array or one card at a time. ReduceTheHand folds it into
 * the two values in card_. DecidePlay looks those values up with the up card in
 * record_.StrategyTable, parses the entry into three choices and two count thresholds, and walks
 * the choices until one passes RequestedPlayIsValid. PlayingAdvice runs the same decision under
 * another strategy number and restores the cards and type afterwards, while the remaining methods
 * read and write the table, count values and bet progression held in record_.
 */
#include "pellarow/StrategyObject.h"

#include <cmath>
#include <cstdlib>

#include "pellarow/DLLGoodies.h"
#include "rt/arith.h"
#include "rt/error.h"

namespace pellarow {

namespace {
// Play codes as stored in table choices and returned by DecidePlay; RequestedPlayIsValid rejects
// any other value, including 0.
constexpr int16_t kHit = 1, kStand = 2, kSplit = 3, kDouble = 4, kSurrender = 5;

// Truncates the card's numeric value toward zero before rt::CheckInt16 narrows it, so 9.7 gives 9
// and -2.3 gives -2.
int16_t WholeValue(const rt::Variant& v) { return rt::CheckInt16(static_cast<int64_t>(std::trunc(v.ToDouble()))); }
}  // namespace

// ---- Hand cards --------------------------------------------------------------------

void StrategyObject::HereAreMyCards(const rt::Array<rt::Variant>& MyCards) {
  // The new collection is filled completely before it replaces hand_, so the previous hand stays
  // until then; an array whose UBound is below its LBound leaves an empty hand.
  auto cards = std::make_shared<HandCardCollection>();
  for (int32_t i = MyCards.LBound(); i <= MyCards.UBound(); ++i) cards->Add(MyCards(i));
  hand_ = std::move(cards);
}

void StrategyObject::HereIsACard(const rt::Variant& ThisCard) {
  // The hand is created on the first single card, so cards can arrive this way without a prior
  // HereAreMyCards.
  if (!hand_) hand_ = std::make_shared<HandCardCollection>();
  hand_->Add(ThisCard);
}

void StrategyObject::BumpNumberOfCards() { card_.NumberOfCards = rt::Add16(card_.NumberOfCards, 1); }

// Folds the last card dealt into the two reduced values, keeping each at most 10 where it can.
// With 3 and 4 and a 9 dealt, 3+4=7 fits, so Card1 becomes 7 and Card2 the 9. With 6 and 5 and a 3
// dealt, 6+5 is 11, so the 3 joins Card1 to make 9. If no sum fits, both values stay as they were.
void StrategyObject::FinishThePlay(int16_t thePlayerHandResult, int16_t LastCardDealt) {
  // A broken hand is left untouched.
  if (thePlayerHandResult == static_cast<int16_t>(PlayerStatusPossibilities::PlayerBreaks)) return;
  int16_t& c1 = card_.Card1;
  int16_t& c2 = card_.Card2;
  if (rt::Add16(c1, c2) <= 10) {
    c1 = rt::Add16(c1, c2);
    c2 = LastCardDealt;
  } else if (rt::Add16(c1, LastCardDealt) <= 10) {
    c1 = rt::Add16(c1, LastCardDealt);
  } else if (rt::Add16(c2, LastCardDealt) <= 10) {
    c2 = rt::Add16(c2, LastCardDealt);
  }
}

// A two-card hand is taken as it is. Otherwise cards fill the first value until adding one would
// pass 10: the excess goes to the second value and the first is fixed at 10, and later cards add
// to the second. The last card always lands in the second, capped at 10. Cards 3, 5, 4, 6 give 3,
// then 8, then 12, which splits into 10 and 2, and finally 2+6, ending at (10, 8).
void StrategyObject::ReduceTheHand() {
  int16_t first = 0, second = 0;
  // Without a hand n is 0 and both values stay 0; a single card ends up in the second value only,
  // capped at 10.
  const int32_t n = hand_ ? hand_->Count() : 0;
  if (n == 2) {
    // Items are indexed from 1.
    first = WholeValue(hand_->Item(1));
    second = WholeValue(hand_->Item(2));
  } else {
    for (int32_t i = 1; i <= n; ++i) {
      const int16_t v = WholeValue(hand_->Item(i));
      if (i == n) {
        second = std::min<int16_t>(rt::Add16(second, v), 10);
      } else if (first == 10) {
        second = rt::Add16(second, v);
      } else if (rt::Add16(first, v) > 10) {
        second = rt::Sub16(rt::Add16(first, v), 10);
        first = 10;
      } else {
        first = rt::Add16(first, v);
      }
    }
  }
  card_.Card1 = first;
  card_.Card2 = second;
}

// ---- Decision ----------------------------------------------------------------------

int16_t StrategyObject::DecidePlay() {
  // ReduceTheHand overwrites Card1 and Card2 on every call, which is why PlayingAdvice saves and
  // restores them around this method.
  ReduceTheHand();
  int16_t& c1 = card_.Card1;
  int16_t& c2 = card_.Card2;
  const int16_t up = card_.UpCardValue;
  if (c1 > 1 && c2 > 1 && up > 0) {
    // A several-card hand that reduced to a pair is no pair: look it up one apart.
    if (c1 == c2 && c1 < 10 && card_.NumberOfCards > 2) {
      // For a three-card hand reduced to 4 and 4, the lookup uses 5 and 3, keeping the total of 8.
      c1 = static_cast<int16_t>(c1 + 1);
      c2 = static_cast<int16_t>(c2 - 1);
    }
    // TableIndex raises a subscript error if either value is above 10 or the up card is above 13.
    thisTableEntry_ = record_.StrategyTable[StrategyRecord::TableIndex(c1, c2, up)];
  } else if (c1 > 0 && c2 > 0 && up > 0) {
    thisTableEntry_ = record_.StrategyTable[StrategyRecord::TableIndex(c1, c2, up)];
  }
  choices_ = ParseEntry(thisTableEntry_);

  enum Step { A, B, C } step = A;
  const int16_t type = card_.StrategyType;
  const int32_t represents = record_.TableEntriesRepresent;
  // Count thresholds apply only to strategy types 11 to 55 whose entries represent counts: 1
  // compares the running count, 2 the true count. In every other case the first choice is tried
  // first.
  if (type >= 11 && type <= 55 && (represents == 1 || represents == 2)) {
    const int16_t count = represents == 1 ? card_.RunningCount : card_.TrueCount;
    // A count of 3 against CountOne 2 starts at the first choice. A count of 0 with CountOne 2 and
    // CountTwo -1 starts at the second. Below both thresholds, only the third choice and the
    // fallbacks remain.
    step = count >= choices_.CountOne ? A : count >= choices_.CountTwo ? B : C;
  }
  // In the first two steps, a soft total above 8 forces a stand before any choice is consulted.
  const bool soft19 = card_.SoftTotal > 8;
  int16_t play = 0;
  if (step == A) {
    if (soft19) play = kStand;
    else if (RequestedPlayIsValid(choices_.FirstChoice)) play = choices_.FirstChoice;
    else step = B;
  }
  // Reached either when the count picked B or when the first choice was invalid.
  if (play == 0 && step == B) {
    if (soft19) play = kStand;
    else if (RequestedPlayIsValid(choices_.SecondChoice)) play = choices_.SecondChoice;
    else step = C;
  }
  // Runs for step C and for any earlier step that ended without a valid choice. The order is: the
  // third choice if valid, then a hit when the second choice was a double, then a stand on a hard
  // total above 16, then hit or stand by IllegalPlay.
  if (play == 0) {
    if (RequestedPlayIsValid(choices_.ThirdChoice)) play = choices_.ThirdChoice;
    else if (choices_.SecondChoice == kDouble) play = kHit;
    else if (card_.HardTotal > 16) play = kStand;
    else if (card_.IllegalPlay == 1) play = kHit;
    else play = kStand;
  }
  decidedPlay_ = play;
  return play;
}

rt::Variant StrategyObject::PlayingAdvice(int16_t StrategyToLookUp, int16_t EvaluationStrategy) {
  // Uses the lookup number if it is at least 1, else the evaluation number if it is at least 1,
  // else 4.
  const int16_t number = StrategyToLookUp >= 1 ? StrategyToLookUp : EvaluationStrategy >= 1 ? EvaluationStrategy : 4;
  // Card1, Card2 and the strategy type go onto the detail stack and come off in reverse order
  // after DecidePlay, so the caller's cards and type survive the advice; the three pops must
  // mirror these pushes.
  detail::Push(card_.Card1);
  detail::Push(card_.Card2);
  detail::Push(card_.StrategyType);
  StrategyType(number);
  DLLGoodies().ConditionallyLoadStrategy(number);
  const int16_t play = DecidePlay();
  StrategyType(detail::Pop());
  card_.Card2 = detail::Pop();
  card_.Card1 = detail::Pop();
  return rt::Variant(play);
}

// Reads the cell for cards (1, 1) and up card 11, flat index 1000, rather than a play entry.
int16_t StrategyObject::InsuranceRecomendation() const {
  return rt::CheckInt16(record_.StrategyTable[StrategyRecord::TableIndex(1, 1, 11)]);
}

// Reads the cell for cards (1, 3) and up card 1, flat index 20.
int16_t StrategyObject::OurStartingCountIS() const {
  return rt::CheckInt16(record_.StrategyTable[StrategyRecord::TableIndex(1, 3, 1)]);
}

// Parses the cell for cards (1, 4) and up card 1 (index 30) into choices_, overwriting what
// DecidePlay left there. Inside this method the parameter StrategyType hides the member of that
// name. A side bet value above CountOne selects FirstChoice, otherwise SecondChoice, and only a
// choice of 1 returns true.
bool StrategyObject::MakeSideBetDetermination(int16_t StrategyType, int16_t SideBetValue) {
  detail::Library& lib = detail::Lib();
  card_.StrategyIndex = lib.StrategySlots(StrategyType).StrategyIndex;
  choices_ = ParseEntry(record_.StrategyTable[StrategyRecord::TableIndex(1, 4, 1)]);
  const int16_t choice = SideBetValue > choices_.CountOne ? choices_.FirstChoice : choices_.SecondChoice;
  return choice == 1;
}

// The number of decks comes from CardsRemaining divided by 13, 26 or 52, for TrueCountUnit 25, 50
// or anything else. It is never below 1, so the last division never divides by zero. With 52, 156
// cards give 3 decks, and a running count of 7 then gives 2 because integer division truncates. 20
// cards give 0 decks, which is raised to 1.
int16_t StrategyObject::ComputedTrueCount(int16_t CardsRemaining) const {
  const int32_t divisor = record_.TrueCountUnit == 25 ? 13 : record_.TrueCountUnit == 50 ? 26 : 52;
  int16_t decks = rt::CInt(static_cast<double>(CardsRemaining) / divisor);
  if (decks < 1) decks = 1;
  return static_cast<int16_t>(card_.RunningCount / decks);
}

// ---- Validity ----------------------------------------------------------------------

bool StrategyObject::RequestedPlayIsValid(int16_t PlayRequest) const {
  // Stand is always valid, hit only below a hard total of 21, and any code outside 1 to 5 is
  // invalid.
  switch (PlayRequest) {
    case kSurrender:
      // Surrender is refused for a hand with HandStatus 2, or any hand but the first, before
      // SurrenderIsValid is asked.
      if (card_.HandStatus == 2 || card_.HandNumber != 1) return false;
      return SurrenderIsValid();
    case kSplit:
      return SplitIsValid();
    case kDouble:
      // A soft hand is checked with the any-two-cards and double-after-split rules passed in; a
      // hard hand uses its own rules.
      return card_.SoftTotal > 0 ? SoftDoubleIsValid(DoubleAny2Cards(), DoubleSplit()) : HardDoubleIsValid();
    case kHit:
      return card_.HardTotal < 21;
    case kStand:
      return true;
    default:
      return false;
  }
}

bool StrategyObject::SurrenderIsValid() const {
  // Needs exactly two cards in the first hand, HandStatus not 2, and either late or early
  // surrender allowed.
  return card_.HandStatus != 2 && card_.HandNumber == 1 && card_.NumberOfCards == 2 &&
         (LateSurrender() || EarlySurrender());
}

bool StrategyObject::SplitIsValid() const {
  // PairCzech ignores its arguments and reads card_; a split also needs HandNumber below
  // HandLimit.
  if (!PairCzech(card_.Card1, card_.Card2, card_.NumberOfCards) || !(card_.HandNumber < card_.HandLimit)) return false;
  const bool splitAces = card_.HandStatus == 2 && card_.Card1 <= 1;
  // An even hard total up to 20 splits unless this is a split hand of aces (HandStatus 2 and Card1
  // at most 1), so a pair of 8s, hard 16, passes here. Every other pair needs one of the ace-split
  // rules.
  if (card_.HardTotal % 2 == 0 && card_.HardTotal <= 20 && !splitAces) return true;
  return ReSplitAces() || DrawToSplitAces();
}

// The three parameters are unnamed and unused, so the check reads card_. Two equal cards form a
// pair, and two cards both at least 10 form one only when SplitDifferentTens allows.
bool StrategyObject::PairCzech(int16_t, int16_t, int16_t) const {
  if (card_.NumberOfCards != 2) return false;
  return card_.Card1 == card_.Card2 || (card_.Card1 >= 10 && card_.Card2 >= 10 && SplitDifferentTens());
}

bool StrategyObject::APairOf(uint8_t CardType) const {
  // Compares the requested card with Card1 only; PairCzech then checks that Card2 matches.
  if (CardType != card_.Card1) return false;
  return PairCzech(card_.Card1, card_.Card2, card_.NumberOfCards);
}

bool StrategyObject::HardDoubleIsValid() const {
  // Soft hands and hands of fewer than two cards never double hard. Only the first hand, or a hand
  // of HandType 2 under DoubleSplit, may double.
  if (card_.SoftTotal != 0 || card_.NumberOfCards < 2) return false;
  if (!((card_.HandType == 2 && DoubleSplit()) || card_.HandNumber == 1)) return false;
  // Three or more cards depend only on Double3Plus. With two cards, DoubleAny2Cards allows every
  // total; without it, only hard 9, 10 and 11 have their own rules.
  if (card_.NumberOfCards > 2) return Double3Plus();
  if (DoubleAny2Cards()) return true;
  switch (card_.HardTotal) {
    case 9: return Hard9Double();
    case 10: return Hard10Double();
    case 11: return Hard11Double();
    default: return false;
  }
}

bool StrategyObject::SoftDoubleIsValid(bool DoubleAny2CardsAllowed, bool DoubleAfterSplitAllowed) const {
  // Allows soft totals from 2 to 10 on exactly two cards, in the first hand or when PlayerStatus
  // is 2 and doubling after a split is allowed.
  return DoubleAny2CardsAllowed && card_.SoftTotal >= 2 && card_.SoftTotal <= 10 && card_.NumberOfCards == 2 &&
         ((card_.PlayerStatus == 2 && DoubleAfterSplitAllowed) || card_.HandNumber == 1);
}

bool StrategyObject::HitIsValid() const {
  // Hitting is refused only for a pair of aces (Card1 of 1) that is a split hand or already at 21
  // or more, and then only when DrawToSplitAces is off; every other hand may hit.
  const bool splitOrDone = card_.HandStatus == 2 || card_.HardTotal >= 21;
  return !(splitOrDone && APairOf(1) && !DrawToSplitAces());
}

int16_t StrategyObject::SoftKard() const {
  // Returns the non-ace card of a soft two-card hand. Card2 is checked for the ace first, so two
  // aces give Card1, which is 1. Hard hands and hands of three or more cards give 0.
  if (card_.SoftTotal == 0 || card_.NumberOfCards > 2) return 0;
  if (card_.Card2 == 1) return card_.Card1;
  if (card_.Card1 == 1) return card_.Card2;
  return 0;
}

// ---- Tables and values -------------------------------------------------------------

int32_t StrategyObject::StrategyTableEntry(int16_t FirstCard, int16_t SecondCard, int16_t UPcard) const {
  return record_.StrategyTable[StrategyRecord::TableIndex(FirstCard, SecondCard, UPcard)];
}

void StrategyObject::StrategyTableEntry(int16_t FirstCard, int16_t SecondCard, int16_t UPcard, int32_t v) {
  record_.StrategyTable[StrategyRecord::TableIndex(FirstCard, SecondCard, UPcard)] = v;
}

void StrategyObject::ParseSDTEntry(int32_t TableEntry, int16_t& FirstChoice, int16_t& SecondChoice,
                                   int16_t& ThirdChoice, int16_t& CountOne, int16_t& CountTwo) const {
  // Same decoding as ParseEntry, unpacked into the five out parameters.
  ParsedEntry p = ParseEntry(TableEntry);
  FirstChoice = p.FirstChoice;
  SecondChoice = p.SecondChoice;
  ThirdChoice = p.ThirdChoice;
  CountOne = p.CountOne;
  CountTwo = p.CountTwo;
}

int16_t StrategyObject::CardValueEntry(int16_t WhichCard) const {
  // Reads column 1 only.
  return rt::CInt(record_.CountValues[StrategyRecord::CountIndex(WhichCard, 1)]);
}

void StrategyObject::CardValueEntry(int16_t WhichCard, int16_t v) {
  // Writes column 1 only, while HereAreCardCountValues fills all four columns.
  record_.CountValues[StrategyRecord::CountIndex(WhichCard, 1)] = v;
}

void StrategyObject::HereAreCardCountValues(const rt::Array<int16_t>& CountValues) {
  // Arrays not bounded exactly 1 to 10 are ignored without an error, and card rows 0 and 11 to 13
  // are never written here.
  if (CountValues.LBound() != 1 || CountValues.UBound() != 10) return;
  for (int16_t i = 1; i <= 10; ++i)
    for (int16_t col = 1; col <= 4; ++col) record_.CountValues[StrategyRecord::CountIndex(i, col)] = CountValues(i);
}

void StrategyObject::GiveMeTheCountValues(rt::Array<int16_t>& CountValues) const {
  if (CountValues.LBound() != 1 || CountValues.UBound() != 10) return;
  // Each value comes back from column 1.
  for (int16_t i = 1; i <= 10; ++i) CountValues(i) = rt::CInt(record_.CountValues[StrategyRecord::CountIndex(i, 1)]);
}

int16_t StrategyObject::BetProgressionEntry(int16_t WhichProg) const {
  // Progressions are indexed from -20 to 20.
  return rt::CInt(record_.BetProgression[StrategyRecord::ProgressionIndex(WhichProg)]);
}

void StrategyObject::BetProgressionEntry(int16_t WhichProg, int16_t v) {
  record_.BetProgression[StrategyRecord::ProgressionIndex(WhichProg)] = v;
}

int16_t StrategyObject::DataTableScope() const { return rt::CheckInt16(record_.DataTableScope); }
int16_t StrategyObject::TableEntriesRepresent() const { return rt::CheckInt16(record_.TableEntriesRepresent); }

}  // namespace pellarow
