#pragma once
// The record fields by name ("Player.hp_current"), and the kinds' enumerators by name
// ("SEA_KING"), for tools that read and write the game's state from outside.
#include <optional>
#include <string_view>
#include <vector>

namespace murk {

// What a tool may write into a field that no table is indexed by: far beyond any value the
// rules bring a field to (negative attributes and HP above the maximum included), and small
// enough that the rules' sums stay far from the ends of an int.
constexpr int FIELD_LIMIT = 1'000'000;

struct RecordField {
  std::string_view record;  // "Player", "Global", "Enemy" or "Room"
  std::string_view field;   // "hp_current"
  int* value;
  // The values the game's tables are indexed by (a kind, a tier, a level) keep within the
  // tables; every other field keeps within plus or minus FIELD_LIMIT.
  int lowest = -FIELD_LIMIT;
  int highest = FIELD_LIMIT;
};

// Every field of Player, Global, Enemy and Room, record by record in declaration order.
const std::vector<RecordField>& record_fields();

// The value of an enumerator of any of the game's kinds; no two kinds give one name two
// different values.
std::optional<int> enumerator_value(std::string_view name);

}  // namespace murk
