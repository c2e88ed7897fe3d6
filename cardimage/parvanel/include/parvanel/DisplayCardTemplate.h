#pragma once
// A plain value class of the library's public surface: five whole numbers, all 0 at
// first. The bumps add to a coordinate; a sum beyond 16 bits raises 6 and keeps it.
#include <cstdint>

namespace parvanel {

class DisplayCardTemplate {
 public:
  int16_t YCord() const { return yCord_; }
  void YCord(int16_t v) { yCord_ = v; }
  void BumpXCord(int16_t vData);
  void BumpYCord(int16_t vData);
  int16_t XCord() const { return xCord_; }
  void XCord(int16_t v) { xCord_ = v; }
  int16_t CardNumber() const { return cardNumber_; }
  void CardNumber(int16_t v) { cardNumber_ = v; }
  int16_t TypeOfCard() const { return typeOfCard_; }
  void TypeOfCard(int16_t v) { typeOfCard_ = v; }
  // The default member.
  int16_t ValueOfCard() const { return valueOfCard_; }
  void ValueOfCard(int16_t v) { valueOfCard_ = v; }

 private:
  int16_t valueOfCard_ = 0;
  int16_t typeOfCard_ = 0;
  int16_t cardNumber_ = 0;
  int16_t xCord_ = 0;
  int16_t yCord_ = 0;
};

}  // namespace parvanel
