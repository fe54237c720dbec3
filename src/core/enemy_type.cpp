#include <array>
#include <cassert>

#include "core/records.h"
#include "platform/random.h"

namespace murk {

namespace {
// The two enemies of the first region's ordinary levels, drawn alike.
constexpr std::array<int, 2> CELLAR_ENEMIES{EnemyTable::GIANT_RAT, EnemyTable::SKELETON};
// The four enemies of the ordinary levels of each region from the second on, from the rarest
// (one draw in ten) to the most common (four in ten).
constexpr std::array<std::array<int, 4>, 6> REGION_ENEMIES{{
    {},
    {},
    {EnemyTable::GIANT_RAT, EnemyTable::SKELETON, EnemyTable::RAT_KING, EnemyTable::REVENANT},
    {EnemyTable::REVENANT, EnemyTable::SKELETON_LORD, EnemyTable::VIPER_BAT,
     EnemyTable::TWISTED_ENT},
    {EnemyTable::VIPER_BAT, EnemyTable::TWISTED_ENT, EnemyTable::MAMMOTH, EnemyTable::ICE_GOLEM},
    {EnemyTable::MAMMOTH, EnemyTable::ICE_GOLEM, EnemyTable::STORM_GIANT, EnemyTable::KRAKEN},
}};
}  // namespace

std::vector<int> EnemyTable::met_in_region(int region) {
  assert(region >= GlobalState::CELLAR && region <= GlobalState::ENDLESS_SEA && "regions run from 1 to 5");
  std::vector<int> kinds =
      region == GlobalState::CELLAR
          ? std::vector<int>(CELLAR_ENEMIES.begin(), CELLAR_ENEMIES.end())
          : std::vector<int>(REGION_ENEMIES[region].begin(), REGION_ENEMIES[region].end());
  kinds.push_back(region_boss[region]);
  return kinds;
}

bool EnemyTable::is_boss_level(int level) { return level % GlobalState::LEVELS_PER_REGION == 0; }

int EnemyTable::get_type(Random& random) {
  const int level = Global.current_level;
  assert(level >= 1 && level <= GlobalState::LAST_LEVEL && "levels run from 1 to 50");
  if (level <= 2) return GIANT_RAT;
  if (level == 3) return SKELETON;
  if (level < GlobalState::LEVELS_PER_REGION) {
    return CELLAR_ENEMIES[static_cast<std::size_t>(random.randi_range(0, 1))];
  }
  const int region = (level - 1) / GlobalState::LEVELS_PER_REGION + 1;
  if (is_boss_level(level)) return region_boss[region];
  const auto& kinds = REGION_ENEMIES[region];
  const int n = random.randi_range(1, 10);
  if (n == 1) return kinds[0];
  if (n <= 3) return kinds[1];
  if (n <= 6) return kinds[2];
  return kinds[3];
}

}  // namespace murk
