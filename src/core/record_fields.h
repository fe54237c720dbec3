#pragma once
// The record fields by name ("Player.hp_current"), and the kinds' enumerators by name
// ("SEA_KING"), for tools that read and write the game's state from outside.
#include <optional>
#include <string_view>
#include <vector>

namespace murk {

struct RecordField {
  std::string_view record;  // "Player", "Global", "Enemy" or "Room"
  std::string_view field;   // "hp_current"
  int* value;
};

// Every field of Player, Global, Enemy and Room, record by record in declaration order.
const std::vector<RecordField>& record_fields();

// The value of an enumerator of any of the game's kinds; no two kinds give one name two
// different values.
std::optional<int> enumerator_value(std::string_view name);

}  // namespace murk
