/*
 * Keeps the latest cards in a buffer whose index range CardPredictionType sets, and predicts from
 * clumps of high or low cards. Type 1 holds hit cards at 1 to 4, with the newest at 1. Type 2
 * holds the current card at 1 and four earlier cards at -1 to -4, with -1 the most recent. Any
 * other type empties the buffer, and Add then stores nothing. CardPredictionType therefore has to
 * come before Add and the predictions.
 */
#include "pellarow/ClumpCardBuffer.h"

#include "rt/arith.h"

namespace pellarow {

namespace {
// These are the selectors CheckCard accepts.
constexpr int16_t kLow = -1, kHigh = 1, kNeutral = 100, kTen = 10;
}

void aClumpCardBuffer::CardPredictionType(int32_t v) {
  type_ = v;
  if (v == 1) buffer_.Make(1, 4);
  else if (v == 2) buffer_.Make(-4, 1);
  else buffer_ = BoundedBuffer{};
}

void aClumpCardBuffer::Add(int16_t CardToBeAdded) {
  if (type_ == 1) {
    for (int32_t i = 4; i >= 2; --i) buffer_(i) = buffer_(i - 1);
    buffer_(1) = CardToBeAdded;
  } else if (type_ == 2) {
    // A negative card replaces slot 1 without shifting; HitCardisDrawn later turns it positive.
    if (CardToBeAdded >= 0) {
      // The card before moves into the history, so -1 holds it and nothing is lost.
      for (int32_t i = -4; i <= -2; ++i) buffer_(i) = buffer_(i + 1);
      buffer_(-1) = buffer_(1);
    }
    buffer_(1) = CardToBeAdded;
  }
}

bool aClumpCardBuffer::CheckCard(int16_t CardValue, int16_t HighLowCheck) {
  switch (HighLowCheck) {
    case kLow: return CardValue >= 1 && CardValue <= 6;
    // The value 1 counts as low, high and neutral alike, and 6 and 8 each fall in two sets.
    case kHigh: return CardValue == 8 || CardValue == 9 || CardValue == 10 || CardValue == 1;
    case kNeutral: return CardValue == 6 || CardValue == 7 || CardValue == 8 || CardValue == 1;
    case kTen: return CardValue == 10;
    default: return false;
  }
}

int16_t aClumpCardBuffer::CheckLastHitCards(int16_t HighLowCheck) const {
  int16_t n = 0;
  for (int32_t i = 1; i <= 4; ++i) {
    const int16_t card = buffer_(i);
    // Any selector other than low or high counts nothing and returns 0.
    if (HighLowCheck == kLow || HighLowCheck == kHigh) n = static_cast<int16_t>(n + CheckCard(card, HighLowCheck));
  }
  return n;
}

int16_t aClumpCardBuffer::CheckLastHoleCards(int16_t HighLowCheck) const {
  int16_t n = 0;
  for (int32_t i = -1; i >= -4; --i) {
    const int16_t card = buffer_(i);
    if (HighLowCheck == kLow || HighLowCheck == kHigh || HighLowCheck == kTen)
      n = static_cast<int16_t>(n + CheckCard(card, HighLowCheck));
  }
  return n;
}

int16_t aClumpCardBuffer::ConfirmHoleCard(int16_t HoleCardSetting) const {
  const int16_t card = buffer_(1);
  // With no positive card at slot 1 the setting stands. Otherwise it survives only if the card
  // matches, so a neutral setting gives 0.
  if (card <= 0) return HoleCardSetting;
  if (HoleCardSetting == kLow) return CheckCard(card, kLow) ? kLow : 0;
  if (HoleCardSetting == kHigh) return CheckCard(card, kHigh) ? kHigh : 0;
  return 0;
}

void aClumpCardBuffer::HitCardisDrawn() {
  int16_t& card = buffer_(1);
  if (card < 0) card = rt::Neg16(card);
}

int16_t aClumpCardBuffer::HitCardPrediction() const {
  const int16_t e1 = buffer_(1), e2 = buffer_(2), e3 = buffer_(3), e4 = buffer_(4);
  // Rules are tried in order, and the first match wins. The final check is an alternating run of
  // four, which continues the alternation: a newest low card gives 1.
  if (CheckCard(e1, kHigh) && CheckCard(e2, kHigh)) return 1;
  if (CheckCard(e1, kLow) && CheckCard(e2, kLow)) return -1;
  if (CheckLastHitCards(kHigh) >= 3) return 1;
  if (CheckLastHitCards(kLow) >= 3) return -1;
  if (CheckCard(e4, kHigh) && CheckCard(e3, kLow) && CheckCard(e2, kHigh) && CheckCard(e1, kLow)) return 1;
  if (CheckCard(e4, kLow) && CheckCard(e3, kHigh) && CheckCard(e2, kLow) && CheckCard(e1, kHigh)) return -1;
  return 0;
}

int16_t aClumpCardBuffer::HoleCardPrediction() const {
  const int16_t e1 = buffer_(1), m1 = buffer_(-1), m2 = buffer_(-2), m3 = buffer_(-3), m4 = buffer_(-4);
  // Pairs the current card with the history card two back. Only the first five rules go through
  // ConfirmHoleCard.
  if (CheckCard(e1, kHigh) && CheckCard(m2, kHigh)) return ConfirmHoleCard(1);
  if (CheckCard(e1, kLow) && CheckCard(m2, kLow)) return ConfirmHoleCard(-1);
  if (CheckCard(e1, kNeutral) && CheckCard(m2, kNeutral)) return ConfirmHoleCard(100);
  if (CheckLastHoleCards(kHigh) >= 3) return ConfirmHoleCard(1);
  if (CheckLastHoleCards(kLow) >= 3) return ConfirmHoleCard(-1);
  if (CheckCard(m4, kHigh) && CheckCard(m3, kLow) && CheckCard(m2, kHigh) && CheckCard(m1, kLow)) return 1;
  if (CheckCard(m4, kLow) && CheckCard(m3, kHigh) && CheckCard(m2, kLow) && CheckCard(m1, kHigh)) return -1;
  return 0;
}

bool aClumpCardBuffer::LocalTensRatio() const {
  int n = 0;
  // Returns true when at least two of the four slots hold a value above 9.
  for (int32_t i = 1; i <= 4; ++i) n += buffer_(i) > 9;
  return n >= 2;
}

void aClumpCardBuffer::ResetHitCardBuffer() {
  for (int32_t i = 1; i <= 4; ++i) buffer_(i) = 0;
}

void aClumpCardBuffer::ResetHoleCardBuffer() {
  // Clears slot 0 and the current card at 1 as well as the history.
  for (int32_t i = -4; i <= 1; ++i) buffer_(i) = 0;
}

}  // namespace pellarow
