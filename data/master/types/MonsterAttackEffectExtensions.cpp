/*
 * Builds an effect's prefab path from its name in the member table, with one fixed path as the
 * fallback.
 */
#include "data/master/types/MonsterAttackEffectExtensions.h"

namespace Korvane::Scripts::MasterData::Types {

std::string MonsterAttackEffectExtensions::GetPrefabPath(MonsterAttackEffect effect) {
    const int value = static_cast<int>(effect);
    if (value >= static_cast<int>(MonsterAttackEffect::Scratch1) && value <= static_cast<int>(MonsterAttackEffect::Boss7)) {
        // Magic2 is 6, inside 2 to 13, and gives "Prefabs/AttackMagic2.prefab".
        return "Prefabs/Attack" + std::string(EnumMemberName(effect)) + ".prefab";
    }
    return "Prefabs/AttackBlow1.prefab";
}

} // namespace Korvane::Scripts::MasterData::Types
