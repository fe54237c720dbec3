/*
 * Chooses which attribute or skill a drain falls on, reading the record without changing it.
 */
#include "core/drains.h"

#include "core/records.h"

namespace murk {

namespace {
// The order alone decides: the first skill above level 0 is taken, however high the others are.
constexpr int DRAIN_ORDER[] = {SkillTable::REGENERATOR,     SkillTable::DEADLY_AURA,
                               SkillTable::IRON_SKIN,       SkillTable::CRITICAL_EYE,
                               SkillTable::FOCUS,           SkillTable::WHIRLWIND,
                               SkillTable::CRITICAL_STRIKE, SkillTable::DOUBLE_STRIKE,
                               SkillTable::BASH,            SkillTable::QUICK_STRIKE};
}  // namespace

int attribute_to_drain(const PlayerRecord& player) {
  int highest = PlayerRecord::STRENGTH;
  for (int kind = PlayerRecord::DEXTERITY; kind <= PlayerRecord::ENDURANCE; ++kind) {
    // Strictly greater, so a tie keeps the earlier kind: 3, 5, 5, 2 gives DEXTERITY, and four
    // equal values give STRENGTH.
    if (player.attribute(kind) > player.attribute(highest)) highest = kind;
  }
  return highest;
}

int skill_to_drain(const PlayerRecord& player) {
  for (int skill : DRAIN_ORDER) {
    if (player.skill_level(skill) > 0) return skill;
  }
  return NO_SKILL;
}

}  // namespace murk
