#pragma once
// The persistent part of a playing strategy: one 5,776-byte record of the strategy
// database, numbered by strategy number, and the table-entry encoding shared by the files.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "rt/fields.h"

namespace pellarow {

struct StrategyRecord {
  static constexpr size_t kLength = 5776;
  static constexpr size_t kTableOffset = 576;

  int16_t StrategyID = 0;
  int16_t Reserved1 = 0;
  std::string StrategyText = std::string(128, '\0');  // exactly 128 characters
  bool RecordWritten = false;
  std::array<uint8_t, 10> Reserved2{};
  int16_t PlayingStrategyIs = 0;
  std::array<uint8_t, 2> Reserved3{};
  int32_t TableEntriesRepresent = 0;
  std::array<uint8_t, 24> Reserved4{};
  int32_t DataTableScope = 0;
  float StartingCount = 0;
  int32_t TrueCountUnit = 0;
  std::array<float, 14 * 4> CountValues{};    // [card 0..13][column 1..4], columns of a card together
  std::array<float, 41> BetProgression{};     // entries -20..20
  std::array<int32_t, 1300> StrategyTable{};  // [first 1..10][second 1..10][up 1..13], first fastest

  // Index helpers; an index outside the bounds raises 9.
  static size_t TableIndex(int32_t first, int32_t second, int32_t up);
  static size_t CountIndex(int32_t card, int32_t column);
  static size_t ProgressionIndex(int32_t which);

  RT_FIELDS(StrategyID, Reserved1, rt::FixedText<128>(StrategyText), RecordWritten, Reserved2, PlayingStrategyIs,
            Reserved3, TableEntriesRepresent, Reserved4, DataTableScope, StartingCount, TrueCountUnit, CountValues,
            BetProgression, StrategyTable)
  bool operator==(const StrategyRecord&) const = default;
};
static_assert(rt::RecordSize<StrategyRecord> == StrategyRecord::kLength);

// The seven-digit table entry F CC S cc T taken apart (third choice 0 reads 2).
struct ParsedEntry {
  int16_t FirstChoice = 0;
  int16_t SecondChoice = 0;
  int16_t ThirdChoice = 0;
  int16_t CountOne = 0;
  int16_t CountTwo = 0;
};
ParsedEntry ParseEntry(int32_t TableEntry);

// A four-digit file play code F S CC turned into a table entry (column 11: the index CC).
int32_t PlayCodeToEntry(int16_t code, int32_t column, bool duplicateCounts);

}  // namespace pellarow
