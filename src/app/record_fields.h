#pragma once
// The record fields by name ("Player.hp_current"), and the kinds' enumerators by name
// ("SEA_KING"), for tools that read and write the game's state from outside.
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

namespace murk {

struct RecordField {
  std::string_view record;  // "Player", "Global", "Enemy" or "Room"
  std::string_view field;   // "hp_current"
  int* value;
  // The values the game's tables are indexed by (a kind, a tier, a level) keep within the
  // tables; every other field may take any value the rules can bring it to, and more.
  int lowest = std::numeric_limits<int>::min();
  int highest = std::numeric_limits<int>::max();
};

// Every field of Player, Global, Enemy and Room, record by record in declaration order.
const std::vector<RecordField>& record_fields();

// The value of an enumerator of any of the game's kinds; no two kinds give one name two
// different values.
std::optional<int> enumerator_value(std::string_view name);

}  // namespace murk
