#pragma once
// Seat numbers of a blackjack table of up to ten seats, as the seat controls report them.
#include <cstdint>

namespace fenmorrow {

enum class SeatSelectionPossibilities : int32_t {
  noSeatWasSelected = 0,
  Seat1WasSelected = 1,
  Seat2WasSelected = 2,
  Seat3WasSelected = 3,
  Seat4WasSelected = 4,
  Seat5WasSelected = 5,
  Seat6WasSelected = 6,
  Seat7WasSelected = 7,
  Seat8WasSelected = 8,
  Seat9WasSelected = 9,
  Seat10WasSelected = 10,
};

enum class SeatSpreadPossibilities : int32_t {
  noSpreadSeats = 0,
  SpreadToSeat1Requested = 1,
  SpreadToSeat2Requested = 2,
  SpreadToSeat3Requested = 3,
  SpreadToSeat4Requested = 4,
  SpreadToSeat5Requested = 5,
  SpreadToSeat6Requested = 6,
  SpreadToSeat7Requested = 7,
  SpreadToSeat8Requested = 8,
  SpreadToSeat9Requested = 9,
  SpreadToSeat10Requested = 10,
};

}  // namespace fenmorrow
